// Walking a path from the root so that no other user can choose what it
// leads to: each name opened from the folder holding it, each folder's
// owner, mode and access list read, each link followed only when it is
// one of the trusted owners'.
#pragma once

#include <QByteArray>
#include <span>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

namespace kit {

// Whom a walk takes for owners no other user can act as, and the file
// systems it takes their word from.
struct Trust {
    uid_t user;  // the folder a walk reaches must be theirs
    uid_t root;  // theirs too where root's is allowed (a file the program loads)
    // File systems whose owners the kernel does not vouch for (statfs's
    // f_type): with some named, nothing on one of them is taken.
    std::span<const long> unvouched;

    bool owns(uid_t uid) const { return uid == user || uid == root; }
    // The running user and root; no file system refused.
    static Trust usual();
    // The same, refusing the file systems whose owners a process or
    // another machine claims (FUSE, 9p, SMB): for what the program loads.
    static Trust forLoading();
};

// A folder opened by walking its path from the root, each name opened from
// the folder holding it, so that what is judged is what is opened and no
// name is looked up twice. Every folder on the way must belong to a trusted
// owner and let no one else replace its entries: writable by no one else,
// or sticky with the entry taken from it a trusted owner's. A link is
// followed only when it is a trusted owner's; its target is walked by the
// same rule. The folder reached must be the user's (or root's, with
// `rootsToo`) and writable by no one else. With `make`, a folder missing
// in one the user owns is made for the user alone; never `keep` nor any
// folder above it, nor on the way to a link's target.
class PathWalk {
public:
    PathWalk(const Trust& trust, bool make, QByteArray keep = {}, bool rootsToo = false);
    ~PathWalk();
    PathWalk(const PathWalk&) = delete;
    PathWalk& operator=(const PathWalk&) = delete;

    // The folder opened for reading, -1 when refused (see why()).
    int open(const QByteArray& path);
    // The folder refused and the reason, for the user.
    QByteArray why() const { return m_why; }
    // Whether it was refused for a name that is not there.
    bool missing() const { return m_missing; }
    // The path of the folder opened, every link on the way resolved.
    QByteArray reached() const { return m_reached; }

private:
    struct Folder;
    int refuse(const QByteArray& path, const char* reason);
    // Takes the folder opened as the next on the way; false when its file
    // system does not vouch for its owners.
    bool enter(int fd, const QByteArray& path, const struct stat& st);

    Trust m_trust;
    bool m_make;
    bool m_rootsToo;
    QByteArray m_keep;
    QByteArray m_why;
    bool m_missing = false;
    QByteArray m_reached;
    std::vector<Folder> m_folders;
};

namespace pathwalk {
// Whether anyone the trust does not name may write the file or folder
// (opened, O_PATH will do): its mode, and its access list read.
enum class Writers { None, ByMode, ByAccessList, Unknown };
Writers othersWrite(int fd, const struct stat& st, const Trust& trust);
// Why a folder with such writers is refused, for the user.
const char* whyOthers(Writers w);
// Whether the file system of the entry opened is one whose owners the
// trust takes; false when it cannot be told.
bool vouched(int fd, const Trust& trust);
// Why an entry on such a file system is refused.
constexpr const char* kUnvouched = "its file system does not vouch for its owners";
// As many links as the kernel follows in one path.
constexpr int kMostLinks = 40;
}  // namespace pathwalk

}  // namespace kit
