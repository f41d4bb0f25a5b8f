#include "kit/own_folder.h"

#include "kit/descriptor.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QtEndian>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <set>
#include <utility>
#include <vector>

// Where the install puts the menu entry, from the executable's folder.
#ifndef TORVIN_INSTALL_MARK
#define TORVIN_INSTALL_MARK "../share/applications/torvin.desktop"
#endif

namespace kit {

namespace {
QByteArray native(const QString& path) { return QFile::encodeName(path); }

// Whether another user has the group as their primary group; also when
// the user database cannot be read through.
bool primaryOfAnother(gid_t gid, uid_t me)
{
    QByteArray buffer(1024, '\0');
    passwd entry{};
    passwd* found = nullptr;
    bool another = false;
    ::setpwent();
    for (;;) {
        const int error = ::getpwent_r(&entry, buffer.data(), size_t(buffer.size()), &found);
        if (error == ERANGE && buffer.size() < (1 << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error == ENOENT) break;
        if (error != 0 || !found || (found->pw_gid == gid && found->pw_uid != me)) {
            another = true;
            break;
        }
    }
    ::endpwent();
    return another;
}

// Whether the group is the user's alone: the user's primary group, named
// as the user, which no other user has as a member or as their primary
// group.
bool isPrivateGroup(gid_t gid)
{
    if (gid != ::getegid()) return false;
    const uid_t me = ::geteuid();
    const passwd* user = ::getpwuid(me);
    if (!user) return false;
    const QByteArray userName(user->pw_name);
    const group* g = ::getgrgid(gid);
    if (!g || userName != g->gr_name) return false;
    for (char** member = g->gr_mem; *member; ++member) {
        if (userName != *member) return false;
    }
    return !primaryOfAnother(gid, me);
}

// Whom besides the user and root a folder lets write in it.
enum class Writers { None, ByMode, ByAccessList, Unknown };

// The folder's access list as the kernel keeps it, whole; empty when it
// has none. False when it cannot be read.
bool readAccessList(int fd, QByteArray& acl)
{
    static const char name[] = "system.posix_acl_access";
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    bool byName = false;
    const auto get = [&](char* buffer, size_t size) {
        ssize_t n = byName ? -1 : ::fgetxattr(fd, name, buffer, size);
        // A descriptor that only marks a place: read through its name in /proc.
        if (!byName && n < 0 && errno == EBADF) byName = true;
        if (byName) n = ::getxattr(self.constData(), name, buffer, size);
        return n;
    };
    // Its size asked first; a list that grew in between is asked again.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = get(nullptr, 0);
        if (size < 0) return errno == ENODATA || errno == EOPNOTSUPP;
        if (size > XATTR_SIZE_MAX) return false;
        QByteArray buffer(qsizetype(size), '\0');
        const ssize_t n = get(buffer.data(), size_t(size));
        if (n >= 0) {
            acl = buffer.left(qsizetype(n));
            return true;
        }
        if (errno != ERANGE) return errno == ENODATA || errno == EOPNOTSUPP;
    }
    return false;
}

// Whether anyone but the user and root may write in the folder. With an
// access list the group bits of the mode are its mask, and the entries
// under it are what counts.
Writers othersWrite(int fd, const struct stat& st)
{
    if (st.st_mode & S_IWOTH) return Writers::ByMode;
    // No write in the group bits: neither the group nor anyone the list
    // names may write.
    if (!(st.st_mode & S_IWGRP)) return Writers::None;
    QByteArray acl;
    if (!readAccessList(fd, acl)) return Writers::Unknown;
    if (acl.isEmpty()) return isPrivateGroup(st.st_gid) ? Writers::None : Writers::ByMode;
    // A version word, then entries of a tag, permissions and an id.
    enum : quint16 { User = 0x02, GroupObj = 0x04, Group = 0x08, Mask = 0x10, Write = 0x02 };
    if (acl.size() < 4 || (acl.size() - 4) % 8 != 0 || qFromLittleEndian<quint32>(acl.constData()) != 2) {
        return Writers::Unknown;
    }
    quint16 mask = 0x7;
    for (qsizetype at = 4; at < acl.size(); at += 8) {
        if (qFromLittleEndian<quint16>(acl.constData() + at) == Mask)
            mask = qFromLittleEndian<quint16>(acl.constData() + at + 2);
    }
    const uid_t me = ::geteuid();
    for (qsizetype at = 4; at < acl.size(); at += 8) {
        const quint16 tag = qFromLittleEndian<quint16>(acl.constData() + at);
        const quint16 perm = qFromLittleEndian<quint16>(acl.constData() + at + 2);
        const quint32 id = qFromLittleEndian<quint32>(acl.constData() + at + 4);
        if (!(perm & mask & Write)) continue;
        if ((tag == User && id != me && id != 0) || (tag == GroupObj && !isPrivateGroup(st.st_gid))
            || (tag == Group && !isPrivateGroup(gid_t(id)))) {
            return tag == GroupObj ? Writers::ByMode : Writers::ByAccessList;
        }
    }
    return Writers::None;
}

const char* whyOthers(Writers w)
{
    switch (w) {
    case Writers::ByMode: return "other users may write in it";
    case Writers::ByAccessList: return "its access list lets other users write in it";
    default: return "its access list cannot be read";
    }
}

// Whether `part` is `keep` or a folder above it.
bool isAtOrAbove(const QByteArray& part, const QByteArray& keep)
{
    return !keep.isEmpty() && (keep == part || keep.startsWith(part + '/'));
}

// As many links as the kernel follows in one path.
constexpr int kMostLinks = 40;

// A folder opened by walking its path from the root, each name opened from
// the folder holding it, so that what is judged is what is opened and no
// name is looked up twice. Every folder on the way must belong to the user
// or root and let no one else replace its entries: writable by no one else,
// or sticky with the entry taken from it the user's or root's. A link is
// followed only when it is the user's or root's; its target is walked by
// the same rule. The folder reached must be the user's (or root's, with
// `rootsToo`) and writable by no one else. With `make`, a folder missing in one the user owns is made for
// the user alone; never `keep` nor any folder above it, nor on the way to a
// link's target.
class Walk {
public:
    Walk(bool make, QByteArray keep, bool rootsToo = false)
        : m_make(make), m_rootsToo(rootsToo), m_keep(std::move(keep))
    {
    }
    ~Walk()
    {
        for (const Folder& f : m_folders) ::close(f.fd);
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    // The folder opened for reading, -1 when refused (see why()).
    int open(const QByteArray& path);
    // The folder refused and the reason, for the user.
    QByteArray why() const { return m_why; }
    // Whether it was refused for a name that is not there.
    bool missing() const { return m_missing; }
    // The path of the folder opened, every link on the way resolved.
    QByteArray reached() const { return m_reached; }

private:
    struct Folder {
        int fd;  // marks the place only
        QByteArray path;
        struct stat st;
        Writers others;
    };
    struct Name {
        QByteArray name;
        QByteArray part;  // the path asked up to the name; empty in a link's target
    };
    int refuse(const QByteArray& path, const char* reason)
    {
        m_why = path + ": " + reason;
        return -1;
    }
    static QByteArray inside(const QByteArray& folder, const QByteArray& name)
    {
        return folder.endsWith('/') ? folder + name : folder + '/' + name;
    }

    bool m_make;
    bool m_rootsToo;
    QByteArray m_keep;
    QByteArray m_why;
    bool m_missing = false;
    QByteArray m_reached;
    std::vector<Folder> m_folders;
};

int Walk::open(const QByteArray& path)
{
    if (!path.startsWith('/')) return refuse(path, "not a full path");
    const uid_t me = ::geteuid();
    std::deque<Name> todo;
    for (qsizetype from = 1; from < path.size();) {
        qsizetype to = path.indexOf('/', from);
        if (to < 0) to = path.size();
        todo.push_back({path.mid(from, to - from), path.left(to)});
        from = to + 1;
    }
    const int root = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (root < 0) return refuse("/", "it cannot be opened");
    m_folders.push_back({root, "/", {}, Writers::None});
    if (::fstat(root, &m_folders.back().st) != 0) return refuse("/", "it cannot be opened");
    m_folders.back().others = othersWrite(root, m_folders.back().st);
    if (m_folders.back().st.st_uid != 0 && m_folders.back().st.st_uid != me) {
        return refuse("/", "it belongs to another user");
    }
    int links = 0;
    while (!todo.empty()) {
        const Name next = todo.front();
        todo.pop_front();
        if (next.name.isEmpty() || next.name == ".") continue;
        if (next.name == "..") {
            if (m_folders.size() > 1) {
                ::close(m_folders.back().fd);
                m_folders.pop_back();
            }
            continue;
        }
        const Folder& at = m_folders.back();
        const QByteArray here = inside(at.path, next.name);
        const bool sticky = at.st.st_mode & S_ISVTX;
        // Whatever it holds another user could put there.
        if (at.others != Writers::None && !sticky) return refuse(at.path, whyOthers(at.others));
        int fd;
        do {
            fd = ::openat(at.fd, next.name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno == ENOENT && m_make && !next.part.isEmpty() && at.st.st_uid == me
            && !isAtOrAbove(next.part, m_keep)) {
            if (::mkdirat(at.fd, next.name.constData(), 0700) != 0 && errno != EEXIST) {
                return refuse(here, "it does not exist and cannot be made");
            }
            fd = ::openat(at.fd, next.name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        }
        if (fd < 0) {
            m_missing = errno == ENOENT;
            return refuse(here, m_missing ? "it does not exist" : "it cannot be opened");
        }
        Descriptor entry(fd);
        struct stat st;
        if (::fstat(fd, &st) != 0) return refuse(here, "it cannot be opened");
        if (st.st_uid != me && st.st_uid != 0) {
            return refuse(here, S_ISLNK(st.st_mode) ? "it is a link of another user" : "it belongs to another user");
        }
        if (S_ISLNK(st.st_mode)) {
            if (++links > kMostLinks) return refuse(here, "too many links on the way");
            QByteArray target(PATH_MAX, '\0');
            const ssize_t n = ::readlinkat(fd, "", target.data(), size_t(target.size()));
            if (n <= 0 || n >= target.size()) return refuse(here, "the link cannot be read");
            target.truncate(qsizetype(n));
            if (target.startsWith('/')) {
                while (m_folders.size() > 1) {
                    ::close(m_folders.back().fd);
                    m_folders.pop_back();
                }
            }
            QList<QByteArray> names = target.split('/');
            for (auto name = names.crbegin(); name != names.crend(); ++name) todo.push_front({*name, {}});
            continue;
        }
        if (!S_ISDIR(st.st_mode)) return refuse(here, "it is not a folder");
        m_folders.push_back({entry.release(), here, st, Writers::None});
        m_folders.back().others = othersWrite(fd, st);
    }
    const Folder& last = m_folders.back();
    if (last.st.st_uid != me && !(m_rootsToo && last.st.st_uid == 0))
        return refuse(last.path, "it belongs to another user");
    if (last.others != Writers::None) return refuse(last.path, whyOthers(last.others));
    m_reached = last.path;
    // Reopened for reading from the folder judged, which stays where it is.
    int fd;
    do {
        fd = ::openat(last.fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0) return fd;
    fd = last.fd;
    m_folders.pop_back();
    return fd;
}

// The folder opened when no one else can choose it, -1 otherwise (with the
// reason in `why`).
int openOwnPath(const QString& folder, bool make, const QByteArray& keep = {}, QByteArray* why = nullptr)
{
    Walk walk(make, keep);
    const int fd = walk.open(native(QDir::cleanPath(folder)));
    if (fd < 0 && why) *why = walk.why();
    return fd;
}

// A file no other user can choose nor change (see ownFile in the header).
QByteArray judgeFile(QByteArray path, QByteArray& why, bool& missing)
{
    const uid_t me = ::geteuid();
    missing = false;
    for (int links = 0;; ++links) {
        if (links > kMostLinks) {
            why = path + ": too many links on the way";
            return {};
        }
        const qsizetype slash = path.lastIndexOf('/');
        const QByteArray name = path.mid(slash + 1);
        if (slash < 0 || name.isEmpty() || name == "." || name == "..") {
            why = path + ": it is not a file";
            return {};
        }
        Walk walk(false, {}, true);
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
        } while (fd < 0 && errno == EINTR);
        const Descriptor file(fd);
        struct stat st;
        if (!file.ok() || ::fstat(fd, &st) != 0) {
            missing = errno == ENOENT;
            why = here + (missing ? ": it does not exist" : ": it cannot be opened");
            return {};
        }
        if (st.st_uid != me && st.st_uid != 0) {
            why = here + (S_ISLNK(st.st_mode) ? ": it is a link of another user" : ": it belongs to another user");
            return {};
        }
        if (S_ISLNK(st.st_mode)) {
            QByteArray target(PATH_MAX, '\0');
            const ssize_t n = ::readlinkat(fd, "", target.data(), size_t(target.size()));
            if (n <= 0 || n >= target.size()) {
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
        if (const Writers w = othersWrite(fd, st); w != Writers::None) {
            why = here + ": " + (w == Writers::ByMode ? "other users may write it" : whyOthers(w));
            return {};
        }
        return here;
    }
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
    for (const QString& name : {QCoreApplication::organizationName(), QCoreApplication::applicationName()}) {
        if (!name.isEmpty()) path += QLatin1Char('/') + name;
    }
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

int openOwnFolder(const QString& folder) { return folder.isEmpty() ? -1 : openOwnPath(folder, false); }

QString ownFile(const QString& path, QByteArray& why, bool& missing)
{
    missing = false;
    if (!QDir::isAbsolutePath(path)) {
        why = native(path) + ": not a full path";
        return {};
    }
    return QFile::decodeName(judgeFile(native(QDir::cleanPath(path)), why, missing));
}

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
