#include "kit/platform.h"

#include "kit/datafile.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QWidget>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace kit {

namespace {
QString g_lockFolder;
constexpr char kLockName[] = "torvin.lock";
int g_lock = -1;  // the lock file this copy holds locked
int g_lockFolderFd = -1;
pid_t g_lockTaker = 0;
UrlOpener* g_urlOpener = nullptr;
NotifyArea* g_notifyArea = nullptr;
}  // namespace

namespace {
// The lock's folder opened: one no other user can choose, so that no one
// else can plant a lock there or swap a name under it: the session's
// runtime folder, else the per-user data folder, else the runtime folder
// Qt makes for the user, each judged as the data folder is. -1 when there
// is none.
int openLockFolder()
{
    if (!g_lockFolder.isEmpty())
        return ::open(QFile::encodeName(g_lockFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (QDir::isAbsolutePath(runtime)) {
        if (const int fd = openOwnFolder(runtime); fd >= 0) return fd;
    }
    if (const int fd = openUserDataFolder(); fd >= 0) return fd;
    const QString own = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir::isAbsolutePath(own) ? openOwnFolder(own) : -1;
}
}  // namespace

bool anotherCopyRunning()
{
    if (g_lock >= 0) return false;
    const int folder = openLockFolder();
    // Without a folder of the user's own there is no lock to trust: this
    // copy runs.
    if (folder < 0) return false;
    // The lock is held as long as the copy runs and goes with it however it
    // ends: a file left by a copy that crashed holds nothing. A lock that
    // cannot be taken at all stops nothing. A file removed by the copy that
    // held it, between its opening and its locking here, is opened anew.
    for (int attempt = 0; attempt < 8; ++attempt) {
        int fd;
        do {
            fd = ::openat(folder, kLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        } while (fd < 0 && errno == EINTR);
        struct stat st;
        if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) break;
        int locked;
        do {
            locked = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            const bool held = errno == EWOULDBLOCK;
            ::close(fd);
            ::close(folder);
            return held;
        }
        struct stat now;
        if (::fstatat(folder, kLockName, &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == st.st_dev
            && now.st_ino == st.st_ino) {
            g_lock = fd;
            g_lockFolderFd = folder;
            g_lockTaker = ::getpid();
            return false;
        }
        ::close(fd);
    }
    ::close(folder);
    return false;
}

void setLockFolder(const QString& folder)
{
    releaseCopyLock();
    g_lockFolder = folder;
}

void releaseCopyLock()
{
    if (g_lock < 0) return;
    // Removed while still locked, and only by the process that took it (a
    // child forked from it shares the lock, not the right to end it).
    if (g_lockTaker == ::getpid()) ::unlinkat(g_lockFolderFd, kLockName, 0);
    ::close(g_lock);
    ::close(g_lockFolderFd);
    g_lock = -1;
    g_lockFolderFd = -1;
}

namespace {
// The lock goes with the copy at its end.
struct LockAtExit {
    ~LockAtExit() { releaseCopyLock(); }
} g_lockAtExit;
}  // namespace

QString clipboardText() { return QGuiApplication::clipboard()->text(); }
void setClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
void clearClipboard() { QGuiApplication::clipboard()->clear(); }

UrlOpener* setUrlOpener(UrlOpener* opener) { return std::exchange(g_urlOpener, opener); }

void openUrl(const QUrl& url)
{
    if (g_urlOpener) g_urlOpener->open(url);
    else QDesktopServices::openUrl(url);
}

// ---------------------------------------------------------------- NotifyIcon

NotifyArea* setNotifyArea(NotifyArea* area) { return std::exchange(g_notifyArea, area); }

bool NotifyIcon::available()
{
    if (g_notifyArea) return g_notifyArea->available();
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
    if (m_shown && m_area) m_area->changed(*this);
}

void NotifyIcon::setIcon(const QIcon& icon)
{
    m_qicon = icon;
    if (m_icon) m_icon->setIcon(icon);
    if (m_shown && m_area) m_area->changed(*this);
}

void NotifyIcon::show()
{
    if (m_shown) return;
    m_shown = true;
    if (g_notifyArea) {
        m_area = g_notifyArea;
        m_area->show(*this);
        return;
    }
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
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
    if (m_area) std::exchange(m_area, nullptr)->hide(*this);
    if (m_icon) m_icon->hide();
}

}  // namespace kit
