#include "kit/own_file.h"

#include "kit/descriptor.h"

#include <fcntl.h>
#include <linux/limits.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <cerrno>

namespace kit {

namespace {
// The file judged (see ownFile), its path every link resolved; empty when
// refused.
QByteArray judgeFile(QByteArray path, QByteArray& why, bool& missing, const Trust& trust)
{
    for (int links = 0;; ++links) {
        if (links > pathwalk::kMostLinks) {
            why = path + ": too many links on the way";
            return {};
        }
        const qsizetype slash = path.lastIndexOf('/');
        const QByteArray name = path.mid(slash + 1);
        // Every path here is a full one: it has a slash. A name of a
        // folder ("." and "..") is told by its type below.
        if (name.isEmpty()) {
            why = path + ": it is not a file";
            return {};
        }
        PathWalk walk(trust, false, {}, true);
        const Descriptor folder(walk.open(slash == 0 ? QByteArray("/") : path.left(slash)));
        if (!folder.ok()) {
            why = walk.why();
            missing = walk.missing();
            return {};
        }
        const QByteArray here = (walk.reached() == "/" ? QByteArray() : walk.reached()) + '/' + name;
        int fd;
        do {
            fd = ::openat(folder.get(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        } while (fd < 0 && errno == EINTR);  // LCOV_EXCL_BR_LINE: a signal during the open
        const Descriptor file(fd);
        struct stat st;
        if (!file.ok()
            || ::fstat(fd, &st) != 0) {  // LCOV_EXCL_BR_LINE: fstat fails on an open descriptor only in the kernel
            missing = errno == ENOENT;
            why = here + (missing ? ": it does not exist" : ": it cannot be opened");
            return {};
        }
        if (!trust.owns(st.st_uid)) {
            why = here + (S_ISLNK(st.st_mode) ? ": it is a link of another user" : ": it belongs to another user");
            return {};
        }
        if (S_ISLNK(st.st_mode)) {
            QByteArray target(PATH_MAX, '\0');
            const ssize_t n = ::readlinkat(fd, "", target.data(), size_t(target.size()));
            // The kernel keeps a link's target 1 to PATH_MAX-1 bytes long.
            if (n <= 0 || n >= target.size()) {  // LCOV_EXCL_BR_LINE: a read only the kernel fails
                why = here + ": the link cannot be read";
                return {};
            }
            target.truncate(qsizetype(n));
            // Walked again from the root: the folders on the way to the
            // target are judged as the first ones were.
            path = target.startsWith('/') ? target : walk.reached() + '/' + target;
            continue;
        }
        if (!S_ISREG(st.st_mode)) {
            why = here + ": it is not a file";
            return {};
        }
        if (const pathwalk::Writers w = pathwalk::othersWrite(fd, st, trust); w != pathwalk::Writers::None) {
            why = here + ": " + (w == pathwalk::Writers::ByMode ? "other users may write it" : pathwalk::whyOthers(w));
            return {};
        }
        return here;
    }
}
}  // namespace

QString ownFile(const QString& path, QByteArray& why, bool& missing, const Trust& trust)
{
    missing = false;
    if (!QDir::isAbsolutePath(path)) {
        why = QFile::encodeName(path) + ": not a full path";
        return {};
    }
    return QFile::decodeName(judgeFile(QFile::encodeName(QDir::cleanPath(path)), why, missing, trust));
}

}  // namespace kit
