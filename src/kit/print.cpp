#include "kit/print.h"

#include "kit/modal.h"
#include "kit/own_file.h"
#include "kit/print_module.h"
#include "kit/print_page.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonObject>
#include <QPdfWriter>
#include <QPixmap>
#include <QPluginLoader>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVersionNumber>
#include <QWidget>
#include <cstdio>
#include <utility>

#include <sys/stat.h>

// The print module's file, and where the install puts it (from the
// program's folder, unless a full path).
#ifndef TORVIN_PRINT_LIBRARY
#define TORVIN_PRINT_LIBRARY "libtorvin-print.so"
#endif
#ifndef TORVIN_PRINT_FOLDER
#define TORVIN_PRINT_FOLDER "../lib/torvin"
#endif

namespace kit {

namespace {
PrintTarget* g_printTarget = nullptr;
QStringList g_libraryFolders;
Trust g_trust = Trust::forLoading();
PrintModule* g_loaded = nullptr;
bool g_tried = false;

constexpr const char* kUnavailable = "printing is unavailable";

void say(const QByteArray& what) { std::fprintf(stderr, "torvin: %s; %s\n", what.constData(), kUnavailable); }

// What `ask` gives, Qt's warnings while it runs not shown.
template <typename Ask>
auto quietly(const Ask& ask)
{
    const QtMessageHandler was = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    auto got = ask();
    qInstallMessageHandler(was);
    return got;
}

// Whether anything lies at the path, a link too.
bool somethingAt(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// The module, loaded on the first call; null when it is not found, lies
// where another user could have put or changed it, or is not a module of
// this program's version for this Qt.
//
// The path is judged before anything of the file is read: every folder on
// the way from the root and the file itself the user's or root's and
// writable by no one else, each link on the way the user's or root's and
// resolved (kit/own_file.h). What is loaded is the path judged, every
// link resolved: no other user can change what it names in between, and
// the plugin loader reads the file by its name only (a descriptor's
// /proc name is no plugin file name to it).
PrintModule* printModule()
{
    if (g_tried) return g_loaded;
    g_tried = true;
    for (const QString& folder : printLibraryFolders()) {
        const QString file = folder + QStringLiteral("/" TORVIN_PRINT_LIBRARY);
        if (!QDir::isAbsolutePath(file) || !somethingAt(file)) continue;
        // The first place that holds it decides.
        QByteArray why;
        bool missing = false;
        const QString judged = ownFile(file, why, missing, g_trust);
        if (judged.isEmpty()) {
            if (missing) continue;
            say(why);
            return nullptr;
        }
        // Read off the file without loading it: a module of another
        // version's interface runs nothing of its own here. What is wrong
        // with a file that is no plugin of this Qt the loader says in its
        // own words (and the user's language), some of it on standard error
        // as it reads the file: only the program's one line is said.
        QPluginLoader module;
        const QJsonObject meta = quietly([&] {
            module.setFileName(judged);
            return module.metaData();
        });
        const QString iid = meta.value(QLatin1String("IID")).toString();
        if (iid.isEmpty()) {
            say(QFile::encodeName(judged) + ": it is not a print module");
            return nullptr;
        }
        if (iid != QLatin1String(TORVIN_PRINT_MODULE_IID)) {
            say(QFile::encodeName(judged) + ": it is the print module of another version");
            return nullptr;
        }
        // Qt loads a plugin built with its own major version, none newer.
        const int built = meta.value(QLatin1String("version")).toInt();
        const QVersionNumber running = QVersionNumber::fromString(QLatin1String(qVersion()));
        if ((built >> 16) != running.majorVersion() || ((built >> 8) & 0xff) > running.minorVersion()) {
            say(QFile::encodeName(judged) + ": it is built for another Qt");
            return nullptr;
        }
        g_loaded = qobject_cast<PrintModule*>(quietly([&] { return module.instance(); }));
        if (!g_loaded) say(QFile::encodeName(judged) + ": it cannot be loaded");
        return g_loaded;
    }
    say("the print module (" TORVIN_PRINT_LIBRARY ") is not found");
    return nullptr;
}
}  // namespace

PrintTarget* setPrintTarget(PrintTarget* target) { return std::exchange(g_printTarget, target); }

QStringList printLibraryFolders()
{
    if (!g_libraryFolders.isEmpty()) return g_libraryFolders;
    const QString own = QCoreApplication::applicationDirPath();
    return {QDir::cleanPath(QDir(own).absoluteFilePath(QStringLiteral(TORVIN_PRINT_FOLDER))), own};
}

void setPrintLibraryFolders(const QStringList& folders, const Trust& trust)
{
    g_libraryFolders = folders;
    g_trust = trust;
    g_tried = false;
    g_loaded = nullptr;
}

bool hasDefaultPrinter()
{
    PrintModule* const module = printModule();
    return module && module->hasDefaultPrinter();
}

bool printShot(const QPixmap& shot, const QString& pdfFile)
{
    PrintModule* const module = printModule();
    return module && module->printShot(shot, pdfFile);
}

QString suggestedPdfFile(const QString& name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir()) folder = QDir::homePath();
    QString file = name.trimmed();
    file.replace(QLatin1Char('/'), QLatin1Char('-'));
    file.remove(QChar(0));
    return QDir(folder).filePath(file + QStringLiteral(".pdf"));
}

QString askPdfFile(QWidget* over, const QString& suggested)
{
    QFileDialog dialog(nullptr, QStringLiteral("Принтер не найден: сохранить страницу в PDF"));
    // Qt's own dialog, not the desktop's: a window of the program's, kept
    // in sight as its boxes are (kit/modal.h) whatever the desktop. It asks
    // before it lets an existing file be chosen.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    const QFileInfo offered(suggested);
    dialog.setDirectory(offered.absolutePath());
    dialog.selectFile(offered.fileName());
    if (runModal(dialog, over) != QDialog::Accepted) return QString();
    // Qt's own dialog, accepted, names a file (or, none typed, its folder).
    return dialog.selectedFiles().value(0);
}

bool writePdf(const QPixmap& shot, const QString& file)
{
    // Written beside it and put in its place when whole: a failed write
    // leaves an old file as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    {
        QPdfWriter pdf(&out);
        QPainter p;
        if (!p.begin(&pdf)) return false;  // LCOV_EXCL_BR_LINE: Qt's PDF engine on an open device never refuses
        drawOnPage(p, pdf, shot);
        if (!p.end()) return false;  // LCOV_EXCL_BR_LINE: Qt's PDF engine never refuses its end
    }
    return out.commit();
}

PrintOutcome printPage(const QPixmap& shot, QWidget* over, const QString& name)
{
    PrintTarget* const target = g_printTarget;
    if (target ? target->hasPrinter() : hasDefaultPrinter())
        return {(target ? target->print(shot) : printShot(shot)) ? PrintOutcome::Printed : PrintOutcome::PrintFailed, {}};
    const QString suggested = suggestedPdfFile(name);
    const QString file = target ? target->askPdfFile(over, suggested) : askPdfFile(over, suggested);
    if (file.isEmpty()) return {PrintOutcome::Cancelled, {}};
    const QString path = QFileInfo(file).absoluteFilePath();
    return {writePdf(shot, path) ? PrintOutcome::Saved : PrintOutcome::SaveFailed, path};
}

}  // namespace kit
