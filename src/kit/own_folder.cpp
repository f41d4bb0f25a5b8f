#include "kit/own_folder.h"

#include "kit/descriptor.h"
#include "kit/path_walk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <set>

// Where the install puts the menu entry, from the executable's folder.
#ifndef TORVIN_INSTALL_MARK
#define TORVIN_INSTALL_MARK "../share/applications/torvin.desktop"
#endif

namespace kit {

namespace {
QByteArray native(const QString& path) { return QFile::encodeName(path); }

// The folder opened when no one else can choose it (kit/path_walk.h: the
// user's, the way to it the user's or root's), -1 otherwise (with the
// reason in `why`).
int openOwnPath(const QString& folder, bool make, const QByteArray& keep = {}, QByteArray* why = nullptr)
{
    PathWalk walk(Trust::usual(), make, keep);
    const int fd = walk.open(native(QDir::cleanPath(folder)));
    if (fd < 0 && why) *why = walk.why();
    return fd;
}

// The executable's folder opened when it fits the data file, -1 otherwise.
int openExecutablesFolder(const QString& folder)
{
    Descriptor dir(openOwnPath(folder, false));
    if (!dir.ok() || ::faccessat(dir.get(), ".", W_OK | X_OK, AT_EACCESS) != 0) return -1;
    // An installed copy keeps nothing beside itself: where its menu entry
    // was installed with it, or where that cannot be told.
    struct stat st;
    if (::fstatat(dir.get(), TORVIN_INSTALL_MARK, &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT) return -1;
    return dir.release();
}

// One of the user's own folders by the XDG base-directory rule: torvin/torvin
// in the folder `variable` names when that is an absolute path (a relative
// one is ignored, as the rule has it), else in `underHome` in HOME; opened
// as userDataFolder says, -1 when there is none. `folder` is its path. Why
// it is refused is said once, with what is `lost` then.
int openUserFolder(const char* variable, const char* underHome, const char* lost, QString& folder)
{
    const QString home = QFile::decodeName(qgetenv("HOME"));
    const QByteArray keep = QDir::isAbsolutePath(home) ? native(QDir::cleanPath(home)) : QByteArray();
    QString path = QFile::decodeName(qgetenv(variable));
    if (!QDir::isAbsolutePath(path)) {
        if (keep.isEmpty()) return -1;
        path = home + QLatin1Char('/') + QLatin1String(underHome);
    }
    // An empty name leaves a double slash, which the cleaning takes out.
    for (const QString& name : {QCoreApplication::organizationName(), QCoreApplication::applicationName()})
        path += QLatin1Char('/') + name;
    folder = QDir::cleanPath(path);
    QByteArray why;
    const int fd = openOwnPath(folder, true, keep, &why);
    if (fd < 0) ownfolder::sayOnce(why, lost);
    return fd;
}

// The per-user data folder opened (see userDataFolder).
int openDataFolder(QString& folder)
{
    return openUserFolder("XDG_DATA_HOME", ".local/share", "no data file is kept", folder);
}
}  // namespace

namespace ownfolder {
int executablesFolder(const QString& folder) { return openExecutablesFolder(folder); }
int dataFolder(QString& folder) { return openDataFolder(folder); }

void sayOnce(const QByteArray& what, const char* outcome)
{
    static std::set<QByteArray> said;
    const QByteArray line = "torvin: " + what + "; " + outcome + '\n';
    if (said.insert(line).second) std::fputs(line.constData(), stderr);
}
}  // namespace ownfolder

int openOwnFolder(const QString& folder) { return openOwnPath(folder, false); }

int openUserCacheFolder()
{
    QString folder;
    return openUserFolder("XDG_CACHE_HOME", ".cache", "no cache is kept", folder);
}

int openUserDataFolder()
{
    QString folder;
    return openDataFolder(folder);
}

bool fitsTheDataFile(const QString& folder) { return Descriptor(openExecutablesFolder(folder)).ok(); }

QString userDataFolder()
{
    QString folder;
    return Descriptor(openDataFolder(folder)).ok() ? folder : QString();
}

}  // namespace kit
