#include "kit/copy_lock.h"

#include "kit/own_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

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

}  // namespace kit
