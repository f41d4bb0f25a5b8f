#include "kit/print.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

// The print library's file, and where the install puts it (from the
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
QString g_libraryFolder;

using PrintFunction = bool (*)(const QPixmap& shot, const QString& pdfFile);

// Whether a file or folder could have been put or changed by another user:
// it is neither the user's nor root's, or others may write it.
bool othersCouldChange(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return true;
    return (st.st_uid != 0 && st.st_uid != ::geteuid()) || (st.st_mode & (S_IWGRP | S_IWOTH));
}

// The library's print function, loaded on the first call; null when it is
// not found, or lies where another user could have put it.
PrintFunction printFunction()
{
    static PrintFunction loaded = nullptr;
    static bool tried = false;
    if (tried) return loaded;
    tried = true;
    const QString own = QCoreApplication::applicationDirPath();
    const QString installed = QStringLiteral(TORVIN_PRINT_FOLDER);
    const QStringList folders = g_libraryFolder.isEmpty()
        ? QStringList{QDir::isAbsolutePath(installed) ? installed : QDir::cleanPath(own + QLatin1Char('/') + installed),
                      own}
        : QStringList{g_libraryFolder};
    for (const QString& folder : folders) {
        const QString file = folder + QStringLiteral("/" TORVIN_PRINT_LIBRARY);
        if (!QDir::isAbsolutePath(file) || !QFile::exists(file)) continue;
        if (othersCouldChange(file) || othersCouldChange(folder)) {
            std::fprintf(stderr, "torvin: %s is not loaded: another user could have put it there\n",
                         QFile::encodeName(file).constData());
            continue;
        }
        QLibrary library(file);
        loaded = reinterpret_cast<PrintFunction>(library.resolve("torvin_print_shot"));
        if (loaded) return loaded;
        std::fprintf(stderr, "torvin: %s\n", library.errorString().toLocal8Bit().constData());
    }
    std::fprintf(stderr, "torvin: the print library (" TORVIN_PRINT_LIBRARY ") is not found\n");
    return nullptr;
}
}  // namespace

PrintTarget* setPrintTarget(PrintTarget* target) { return std::exchange(g_printTarget, target); }

void setPrintLibraryFolder(const QString& folder) { g_libraryFolder = folder; }

bool printShot(const QPixmap& shot, const QString& pdfFile)
{
    const PrintFunction print = printFunction();
    return print && print(shot, pdfFile);
}

bool printWidget(QWidget* w)
{
    const QPixmap shot = w->grab();
    if (g_printTarget) return g_printTarget->print(shot);
    return printShot(shot);
}

}  // namespace kit
