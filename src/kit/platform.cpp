#include "kit/platform.h"

#include "kit/datafile.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QWidget>
#include <memory>

namespace kit {

namespace {
QString g_lockFolder;
std::unique_ptr<QLockFile> g_lock;
bool g_urlCapture = false;
QUrl g_lastUrl;
int g_trayOverride = -1;
int g_iconsShown = 0;
QString g_printFile;
}  // namespace

namespace {
// The lock's folder: one no other user may write, so that no one else can
// plant a lock there: the session's runtime folder when it is the user's
// own, else the per-user data folder, else the runtime folder Qt makes and
// checks for the user (theirs, 0700). Empty when there is none.
QString lockFolder()
{
    if (!g_lockFolder.isEmpty()) return g_lockFolder;
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (QDir::isAbsolutePath(runtime) && isOwnFolder(runtime)) return runtime;
    if (const QString data = userDataFolder(); !data.isEmpty()) return data;
    const QString own = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir::isAbsolutePath(own) && isOwnFolder(own) && !QFileInfo(own).isSymLink() ? own : QString();
}
}  // namespace

bool anotherCopyRunning()
{
    if (g_lock && g_lock->isLocked()) return false;
    const QString folder = lockFolder();
    // Without a folder of the user's own there is no lock to trust: this
    // copy runs.
    if (folder.isEmpty()) return false;
    g_lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("torvin.lock")));
    g_lock->setStaleLockTime(0);
    if (g_lock->tryLock(0)) return false;
    // Only a live holder counts: a stale lock from a crashed copy is removed,
    // and a lock that cannot be made at all stops nothing.
    if (g_lock->error() != QLockFile::LockFailedError || (g_lock->removeStaleLockFile() && g_lock->tryLock(0))) {
        return false;
    }
    g_lock.reset();
    return true;
}

void setLockFolder(const QString& folder)
{
    releaseCopyLock();
    g_lockFolder = folder;
}

void releaseCopyLock() { g_lock.reset(); }

QString clipboardText() { return QGuiApplication::clipboard()->text(); }
void setClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
void clearClipboard() { QGuiApplication::clipboard()->clear(); }

void openUrl(const QUrl& url)
{
    g_lastUrl = url;
    if (!g_urlCapture) QDesktopServices::openUrl(url);
}
QUrl lastOpenedUrl() { return g_lastUrl; }
void setUrlCapture(bool on)
{
    g_urlCapture = on;
    g_lastUrl = QUrl();
}

// ---------------------------------------------------------------- NotifyIcon

void setNotifyAreaAvailable(bool on) { g_trayOverride = on ? 1 : 0; }

bool NotifyIcon::available()
{
    if (g_trayOverride >= 0) return g_trayOverride == 1;
    return QSystemTrayIcon::isSystemTrayAvailable();
}

NotifyIcon::NotifyIcon() = default;

NotifyIcon::~NotifyIcon()
{
    hide();
    delete m_icon;
}

void NotifyIcon::setToolTip(const QString& tip)
{
    m_tip = tip;
    if (m_icon) m_icon->setToolTip(tip);
}

void NotifyIcon::setIcon(const QIcon& icon)
{
    m_qicon = icon;
    if (m_icon) m_icon->setIcon(icon);
}

void NotifyIcon::show()
{
    if (m_shown) return;
    m_shown = true;
    ++g_iconsShown;
    if (g_trayOverride >= 0 || !QSystemTrayIcon::isSystemTrayAvailable()) return;
    if (!m_icon) {
        m_icon = new QSystemTrayIcon(m_qicon);
        m_icon->setToolTip(m_tip);
        QObject::connect(m_icon, &QSystemTrayIcon::activated, m_icon, [this](QSystemTrayIcon::ActivationReason r) {
            if (!onMouse) return;
            if (r == QSystemTrayIcon::Trigger) onMouse(1);
            else if (r == QSystemTrayIcon::DoubleClick) onMouse(3);
            else if (r == QSystemTrayIcon::Context) onMouse(4);
        });
    }
    m_icon->show();
}

void NotifyIcon::hide()
{
    if (!m_shown) return;
    m_shown = false;
    --g_iconsShown;
    if (m_icon) m_icon->hide();
}

void NotifyIcon::simulate(int code)
{
    if (m_shown && onMouse) onMouse(code);
}

int NotifyIcon::shownCount() { return g_iconsShown; }

// ---------------------------------------------------------------- printing

void setPrintToFile(const QString& pdfPath) { g_printFile = pdfPath; }

namespace {
QImage g_lastPrinted;
}

QImage lastPrintedImage() { return g_lastPrinted; }
void clearLastPrintedImage() { g_lastPrinted = QImage(); }

bool printWidget(QWidget* w)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!g_printFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(g_printFile);
    }
    QPainter p;
    if (!p.begin(&printer)) return false;
    const QPixmap shot = w->grab();
    g_lastPrinted = shot.toImage();
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double scale = qMin(double(page.width()) / shot.width(), double(page.height()) / shot.height());
    const double s = qMin(scale, printer.resolution() / 96.0);
    p.scale(s, s);
    p.drawPixmap(0, 0, shot);
    p.end();
    return true;
}

}  // namespace kit
