#include "kit/path_walk.h"

#include "kit/descriptor.h"

#include <acl/libacl.h>
#include <fcntl.h>
#include <grp.h>
#include <linux/limits.h>
#include <linux/magic.h>
#include <pwd.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <QList>
#include <cerrno>
#include <deque>
#include <memory>
#include <type_traits>
#include <utility>

// Not in every kernel's headers.
#ifndef CIFS_SUPER_MAGIC
#define CIFS_SUPER_MAGIC 0xFF534D42
#endif
#ifndef SMB2_SUPER_MAGIC
#define SMB2_SUPER_MAGIC 0xFE534D42
#endif
#ifndef FUSE_SUPER_MAGIC
#define FUSE_SUPER_MAGIC 0x65735546
#endif

namespace kit {

namespace {
// The owners a process serving the file system claims (FUSE), or another
// machine does with no say of this kernel's (9p, SMB).
constexpr long kClaimedOwners[] = {FUSE_SUPER_MAGIC, V9FS_MAGIC, SMB_SUPER_MAGIC, long(CIFS_SUPER_MAGIC),
                                   long(SMB2_SUPER_MAGIC)};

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
        if (error != 0 || !found  // LCOV_EXCL_BR_LINE: no entry and no error only from a broken database
            || (found->pw_gid == gid && found->pw_uid != me)) {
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


QByteArray inside(const QByteArray& folder, const QByteArray& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// Whether `part` is `keep` or a folder above it.
bool isAtOrAbove(const QByteArray& part, const QByteArray& keep)
{
    return !keep.isEmpty() && (keep == part || keep.startsWith(part + '/'));
}

int openAt(int folder, const char* name)
{
    int fd;
    do {
        fd = ::openat(folder, name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);  // LCOV_EXCL_BR_LINE: a signal during the open
    return fd;
}
}  // namespace

Trust Trust::usual() { return {::geteuid(), 0, {}}; }

Trust Trust::forLoading() { return {::geteuid(), 0, kClaimedOwners}; }

namespace pathwalk {
// With an access list the group bits of the mode are its mask, which lets
// write here: each entry's own permissions count. Without a list, the one
// the mode stands for is read.
Writers othersWrite(int fd, const struct stat& st, const Trust& trust)
{
    if (st.st_mode & S_IWOTH) return Writers::ByMode;
    // No write in the group bits: neither the group nor anyone the list
    // names may write.
    if (!(st.st_mode & S_IWGRP)) return Writers::None;
    // A descriptor that only marks a place is read through its name in /proc.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    const std::unique_ptr<std::remove_pointer_t<acl_t>, int (*)(void*)> list(
        ::acl_get_file(self.constData(), ACL_TYPE_ACCESS), ::acl_free);
    if (!list) return Writers::Unknown;  // LCOV_EXCL_BR_LINE: unread only out of memory or without /proc
    acl_entry_t entry;
    for (int which = ACL_FIRST_ENTRY; ::acl_get_entry(list.get(), which, &entry) == 1; which = ACL_NEXT_ENTRY) {
        // An entry the list hands out has a tag and permissions.
        acl_tag_t tag = ACL_UNDEFINED_TAG;
        acl_permset_t perms = nullptr;
        ::acl_get_tag_type(entry, &tag);
        ::acl_get_permset(entry, &perms);
        if (::acl_get_perm(perms, ACL_WRITE) != 1) continue;
        if (tag == ACL_GROUP_OBJ && !isPrivateGroup(st.st_gid)) return Writers::ByMode;
        if (tag == ACL_USER || tag == ACL_GROUP) {
            void* id = ::acl_get_qualifier(entry);
            if (!id) return Writers::Unknown;  // LCOV_EXCL_BR_LINE: only out of memory
            const bool other = tag == ACL_USER ? !trust.owns(*static_cast<uid_t*>(id))
                                               : !isPrivateGroup(*static_cast<gid_t*>(id));
            ::acl_free(id);
            if (other) return Writers::ByAccessList;
        }
    }
    return Writers::None;
}

const char* whyOthers(Writers w)
{
    switch (w) {
    case Writers::ByMode: return "other users may write in it";
    case Writers::ByAccessList: return "its access list lets other users write in it";
    default: return "its access list cannot be read";  // LCOV_EXCL_BR_LINE: only from the two failures above
    }
}

bool vouched(int fd, const Trust& trust)
{
    struct statfs fs;
    const bool told = ::fstatfs(fd, &fs) == 0;
    for (const long type : trust.unvouched) {
        if (!told || long(fs.f_type) == type) return false;  // LCOV_EXCL_BR_LINE: fstatfs fails only in the kernel
    }
    return true;
}
}  // namespace pathwalk

using pathwalk::Writers;

struct PathWalk::Folder {
    int fd;  // marks the place only
    QByteArray path;
    struct stat st;
    Writers others;
};

namespace {
// A name to walk, and the path asked up to it (empty in a link's target).
struct Name {
    QByteArray name;
    QByteArray part;
};
}  // namespace

PathWalk::PathWalk(const Trust& trust, bool make, QByteArray keep, bool rootsToo)
    : m_trust(trust), m_make(make), m_rootsToo(rootsToo), m_keep(std::move(keep))
{
}

PathWalk::~PathWalk()
{
    for (const Folder& f : m_folders) ::close(f.fd);
}

int PathWalk::refuse(const QByteArray& path, const char* reason)
{
    m_why = path + ": " + reason;
    return -1;
}

bool PathWalk::enter(int fd, const QByteArray& path, const struct stat& st)
{
    m_folders.push_back({fd, path, st, Writers::None});
    if (!pathwalk::vouched(fd, m_trust)) return false;
    m_folders.back().others = pathwalk::othersWrite(fd, st, m_trust);
    return true;
}

int PathWalk::open(const QByteArray& path)
{
    if (!path.startsWith('/')) return refuse(path, "not a full path");
    std::deque<Name> todo;
    for (qsizetype from = 1; from < path.size();) {
        qsizetype to = path.indexOf('/', from);
        if (to < 0) to = path.size();
        todo.push_back({path.mid(from, to - from), path.left(to)});
        from = to + 1;
    }
    const int root = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat rootSt;
    if (root < 0) return refuse("/", "it cannot be opened");  // LCOV_EXCL_BR_LINE: only out of descriptors
    if (::fstat(root, &rootSt) != 0) {  // LCOV_EXCL_BR_LINE: fstat fails on an open descriptor only in the kernel
        ::close(root);
        return refuse("/", "it cannot be opened");
    }
    if (!m_trust.owns(rootSt.st_uid)) {
        ::close(root);
        return refuse("/", "it belongs to another user");
    }
    if (!enter(root, "/", rootSt)) return refuse("/", pathwalk::kUnvouched);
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
        if (at.others != Writers::None && !sticky) return refuse(at.path, pathwalk::whyOthers(at.others));
        int fd = openAt(at.fd, next.name.constData());
        if (fd < 0 && errno == ENOENT && m_make && !next.part.isEmpty() && at.st.st_uid == m_trust.user
            && !isAtOrAbove(next.part, m_keep)) {
            if (::mkdirat(at.fd, next.name.constData(), 0700) != 0
                && errno != EEXIST) {  // LCOV_EXCL_BR_LINE: made by another copy at the same moment
                return refuse(here, "it does not exist and cannot be made");
            }
            fd = openAt(at.fd, next.name.constData());
        }
        if (fd < 0) {
            m_missing = errno == ENOENT;
            return refuse(here, m_missing ? "it does not exist" : "it cannot be opened");
        }
        Descriptor entry(fd);
        struct stat st;
        if (::fstat(fd, &st) != 0)  // LCOV_EXCL_BR_LINE: fstat fails on an open descriptor only in the kernel
            return refuse(here, "it cannot be opened");
        if (!m_trust.owns(st.st_uid))
            return refuse(here, S_ISLNK(st.st_mode) ? "it is a link of another user" : "it belongs to another user");
        if (S_ISLNK(st.st_mode)) {
            if (++links > pathwalk::kMostLinks) return refuse(here, "too many links on the way");
            QByteArray target(PATH_MAX, '\0');
            const ssize_t n = ::readlinkat(fd, "", target.data(), size_t(target.size()));
            // The kernel keeps a link's target 1 to PATH_MAX-1 bytes long.
            if (n <= 0 || n >= target.size())  // LCOV_EXCL_BR_LINE: a read only the kernel fails
                return refuse(here, "the link cannot be read");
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
        if (!enter(entry.release(), here, st)) return refuse(here, pathwalk::kUnvouched);
    }
    const Folder& last = m_folders.back();
    // A trusted owner's, as every folder entered: root's only where asked.
    if (!m_rootsToo && last.st.st_uid != m_trust.user) return refuse(last.path, "it belongs to another user");
    if (last.others != Writers::None) return refuse(last.path, pathwalk::whyOthers(last.others));
    m_reached = last.path;
    // Reopened for reading from the folder judged, which stays where it is.
    int fd;
    do {
        fd = ::openat(last.fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);  // LCOV_EXCL_BR_LINE: a signal during the open
    if (fd >= 0) return fd;
    fd = last.fd;
    m_folders.pop_back();
    return fd;
}

}  // namespace kit
