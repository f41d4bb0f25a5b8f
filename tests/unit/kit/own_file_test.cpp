// A file the program loads (the print module) only from where no other
// user could have put or changed it: the folders from the root down and
// the file the user's or root's, writable by no one else, each link the
// user's or root's and resolved. As root and as an ordinary user.
#include "each_user.h"
#include "kit/own_file.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <functional>
#include <string>

#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using each_user::User;

// Plants real folders, files and links on disk, asks kit::ownFile or kit::PathWalk for a path
// among them, and compares the path given back, the reason of a refusal and whether the entry was
// missing. In the table of cases a Planter builds the entries under a base folder in one callback
// of each_user::forEach, and a second callback does the asking. The later tests work straight on
// the root folder, on a relative path or in a folder from each_user::ownFolder, and skip when
// there is no such folder. What is planted must come before what is asked, and a folder before its
// contents.
QByteArray native(const QString& path) { return QFile::encodeName(path); }

// Whom a planted entry belongs to: the user the check runs for, or another.
enum class Owner { User, Other };

// Every step returns whether it worked, so a case chains them with && and stops at the first that
// fails. Names are taken from the base and parents are not made, so "ww" has to be planted before
// "ww/lib". It holds the User by reference and must not outlive it.
struct Planter {
    const User& u;
    QString base;
    // Where there is no other user, u.other is uid_t(-1), which lchown takes as "leave the owner
    // as it is": the call could succeed and plant nothing foreign. Cases with Owner::Other must
    // therefore be skipped before they get here.
    uid_t uidOf(Owner o) const { return o == Owner::User ? u.uid : u.other; }
    bool own(const QString& path, Owner o) const
    {
        const uid_t uid = uidOf(o);
        // An entry just made already belongs to the effective user, so an ordinary user needs no
        // change of owner, which only root could make. lchown changes a link itself, where chown
        // would change what it points to. The other user's number serves as the group too.
        return uid == ::geteuid() || ::lchown(native(path).constData(), uid, uid == u.uid ? u.gid : uid) == 0;
    }
    bool folder(const QString& name, mode_t mode, Owner o = Owner::User) const
    {
        const QString path = base + QLatin1Char('/') + name;
        // The mode is set by chmod afterwards because mkdir takes the umask off: 0777 under a
        // umask of 022 would come out as 0755, and the cases of folders open to others would test
        // nothing.
        return ::mkdir(native(path).constData(), 0700) == 0 && own(path, o)
            && ::chmod(native(path).constData(), mode) == 0;
    }
    bool file(const QString& name, mode_t mode, Owner o = Owner::User) const
    {
        const QString path = base + QLatin1Char('/') + name;
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write("module") != 6) return false;
        f.close();
        return own(path, o) && ::chmod(native(path).constData(), mode) == 0;
    }
    // The target is stored as written, so a relative one counts from the folder holding the link,
    // not from the base. No mode is set, since chmod would follow the link and change its target.
    bool link(const QString& target, const QString& name, Owner o = Owner::User) const
    {
        const QString path = base + QLatin1Char('/') + name;
        return ::symlink(native(target).constData(), native(path).constData()) == 0 && own(path, o);
    }
};

TEST(OwnFile, OnlyWhereNoOtherUserCouldPutOrChangeIt)
{
    struct Case {
        const char* what;
        bool needsAnother;  // only root can plant another user's entries
        std::function<bool(const Planter&)> plant;
        const char* asked;     // from the base
        const char* resolved;  // from the base; null: refused
        const char* why;       // in the reason of a refusal
        // True only where an entry on the way is not there, be it the file, a folder or the target
        // of a link. Every other refusal, an overlong name included, must leave it false.
        bool missing;
    };
    // The last octal digit of a mode is what others may do: 0644 ends in 4, read only, and is
    // taken; 0646 ends in 6, read and write, and is refused.
    const Case cases[] = {
        {"the user's file in the user's folder", false,
         [](const Planter& p) { return p.folder("m", 0755) && p.file("m/mod", 0644); }, "m/mod", "m/mod", "", false},
        {"the same asked through ..", false,
         [](const Planter& p) { return p.folder("m", 0755) && p.folder("b", 0755) && p.file("m/mod", 0644); },
         "b/../m/mod", "m/mod", "", false},
        {"a file others may write", false,
         [](const Planter& p) { return p.folder("m", 0755) && p.file("m/mod", 0646); }, "m/mod", nullptr,
         "other users may write it", false},
        {"its folder writable by others", false,
         [](const Planter& p) { return p.folder("ww", 0777) && p.file("ww/mod", 0644); }, "ww/mod", nullptr,
         "/ww: other users may write in it", false},
        {"its folder writable by all, sticky", false,
         [](const Planter& p) { return p.folder("st", 01777) && p.file("st/mod", 0644); }, "st/mod", nullptr,
         "/st: other users may write in it", false},
        {"a folder on the way writable by others", false,
         [](const Planter& p) { return p.folder("ww", 0777) && p.folder("ww/lib", 0755) && p.file("ww/lib/mod", 0644); },
         "ww/lib/mod", nullptr, "/ww: other users may write in it", false},
        // As the temporary folder: what is taken from it is the user's.
        {"a sticky folder on the way, the user's folder in it", false,
         [](const Planter& p) { return p.folder("st", 01777) && p.folder("st/lib", 0755) && p.file("st/lib/mod", 0644); },
         "st/lib/mod", "st/lib/mod", "", false},
        {"the user's link to a file of theirs", false,
         [](const Planter& p) {
             // The answer is the file the link leads to, real/mod, not the m/mod asked for.
             return p.folder("m", 0755) && p.folder("real", 0755) && p.file("real/mod", 0644)
                 && p.link(p.base + "/real/mod", "m/mod");
         },
         "m/mod", "real/mod", "", false},
        {"a relative link through ..", false,
         [](const Planter& p) {
             // Counted from m, where the link lies: m/../real/mod is real/mod.
             return p.folder("m", 0755) && p.folder("real", 0755) && p.file("real/mod", 0644)
                 && p.link("../real/mod", "m/mod");
         },
         "m/mod", "real/mod", "", false},
        {"a folder reached by the user's link", false,
         [](const Planter& p) {
             // Here the link is a folder on the way: lib becomes real, and the rest of the path,
             // mod, is looked for there.
             return p.folder("real", 0755) && p.file("real/mod", 0644) && p.link(p.base + "/real", "lib");
         },
         "lib/mod", "real/mod", "", false},
        {"a link to a file in a folder others may write", false,
         [](const Planter& p) {
             // The link and its own folder are in order; the refusal names ww, so the folders a
             // link leads through are judged as well.
             return p.folder("m", 0755) && p.folder("ww", 0777) && p.file("ww/mod", 0644)
                 && p.link(p.base + "/ww/mod", "m/mod");
         },
         "m/mod", nullptr, "/ww: other users may write in it", false},
        {"a link to nothing", false,
         [](const Planter& p) { return p.folder("m", 0755) && p.link(p.base + "/m/gone", "m/mod"); }, "m/mod",
         nullptr, "/m/gone: it does not exist", true},
        {"nothing there", false, [](const Planter& p) { return p.folder("m", 0755); }, "m/mod", nullptr,
         "/m/mod: it does not exist", true},
        {"no such folder", false, [](const Planter&) { return true; }, "none/mod", nullptr,
         "/none: it does not exist", true},
        {"a folder in the file's place", false,
         [](const Planter& p) { return p.folder("m", 0755) && p.folder("m/mod", 0755); }, "m/mod", nullptr,
         "/m/mod: it is not a file", false},
        {"a link to itself", false, [](const Planter& p) { return p.folder("m", 0755) && p.link("mod", "m/mod"); },
         "m/mod", nullptr, "/m/mod: too many links on the way", false},
        {"a link to its folder", false, [](const Planter& p) { return p.folder("m", 0755) && p.link(".", "m/mod"); },
         "m/mod", nullptr, "/m/.: it is not a file", false},
        {"a link to the folder above", false,
         [](const Planter& p) { return p.folder("m", 0755) && p.link("..", "m/mod"); }, "m/mod", nullptr,
         "/m/..: it is not a file", false},
        {"a link to a folder, a slash after", false,
         [](const Planter& p) { return p.folder("m", 0755) && p.folder("d", 0755) && p.link(p.base + "/d/", "m/mod"); },
         "m/mod", nullptr, "/d/: it is not a file", false},
        {"a file on the way", false,
         [](const Planter& p) { return p.folder("m", 0755) && p.file("m/mod", 0644); }, "m/mod/x", nullptr,
         "/m/mod: it is not a folder", false},
        {"a name longer than a name can be", false, [](const Planter& p) { return p.folder("m", 0755); },
         "m/aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
         nullptr, ": it cannot be opened", false},
        {"a folder longer than a name can be on the way", false, [](const Planter& p) { return p.folder("m", 0755); },
         "m/aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa/mod",
         nullptr, ": it cannot be opened", false},
        {"another user's link to their file", true,
         [](const Planter& p) {
             // Link, folder and file are all the other user's, yet the reason names the link: it
             // is judged before it is followed.
             return p.folder("m", 0755) && p.folder("theirs", 0755, Owner::Other)
                 && p.file("theirs/mod", 0644, Owner::Other) && p.link(p.base + "/theirs/mod", "m/mod", Owner::Other);
         },
         "m/mod", nullptr, "/m/mod: it is a link of another user", false},
        {"another user's file", true,
         [](const Planter& p) { return p.folder("m", 0755) && p.file("m/mod", 0644, Owner::Other); }, "m/mod",
         nullptr, "/m/mod: it belongs to another user", false},
        {"another user's folder on the way", true,
         [](const Planter& p) {
             // Everything below o is the user's, but the owner of o could put another m in its
             // place, so one foreign folder above is enough to refuse.
             return p.folder("o", 0755, Owner::Other) && p.folder("o/m", 0755) && p.file("o/m/mod", 0644);
         },
         "o/m/mod", nullptr, "/o: it belongs to another user", false},
        {"another user's link on the way", true,
         [](const Planter& p) {
             // What the link leads to is wholly the user's; the link's owner alone decides, as he
             // could point it elsewhere.
             return p.folder("real", 0755) && p.file("real/mod", 0644) && p.link(p.base + "/real", "lib", Owner::Other);
         },
         "lib/mod", nullptr, "/lib: it is a link of another user", false},
        {"another user's folder", true,
         [](const Planter& p) { return p.folder("m", 0755, Owner::Other) && p.file("m/mod", 0644); }, "m/mod",
         nullptr, "/m: it belongs to another user", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        each_user::forEach(
            [&](const User& u, const QString& base) {
                if (c.needsAnother && u.other == uid_t(-1)) return;
                // A failed ASSERT leaves only this callback, not the test.
                ASSERT_TRUE(c.plant(Planter{u, base}));
            },
            [&](const User& u, const QString& base) {
                // The same condition as in the planting: without it a case that planted nothing
                // would be asked about and fail.
                if (c.needsAnother && u.other == uid_t(-1)) return;
                QByteArray why;
                bool missing = false;
                const QString got = kit::ownFile(base + QLatin1Char('/') + QLatin1String(c.asked), why, missing);
                EXPECT_EQ(got, c.resolved ? base + QLatin1Char('/') + QLatin1String(c.resolved) : QString());
                EXPECT_EQ(missing, c.missing);
                if (!c.resolved) {
                    // Only a part is looked for, because the reason starts with the full path and
                    // the base differs from run to run.
                    EXPECT_TRUE(why.contains(c.why)) << why.constData();
                }
            });
    }
}

TEST(OwnFile, TheRootFolderIsNoFileAFileInItIsLookedForThere)
{
    QByteArray why;
    bool missing = true;
    EXPECT_EQ(kit::ownFile(QStringLiteral("/"), why, missing), QString());
    EXPECT_EQ(why, "/: it is not a file");
    // It was true before the call, so false shows that a refusal sets it rather than leaving it
    // alone.
    EXPECT_FALSE(missing);
    // A file in it is looked for there.
    EXPECT_EQ(kit::ownFile(QStringLiteral("/no-such-module.so"), why, missing), QString());
    EXPECT_EQ(why, "/no-such-module.so: it does not exist");
    EXPECT_TRUE(missing);
}

// A file whose access list lets another user write it is refused; one that
// names only the user, or names another to read, is taken.
TEST(OwnFile, TheFilesAccessListIsRead)
{
    const auto dir = each_user::ownFolder(each_user::users().front());
    if (!dir) GTEST_SKIP() << "no folder of the user's own";
    const QString file = dir->filePath(QStringLiteral("mod"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const std::string me = std::to_string(::geteuid());
    // The mask m::rw- limits named users and groups, and stands in the group bits of the file's
    // mode, so by its mode alone the file looks group-writable in all four cases. Only the list
    // tells them apart: 4242 with r-- under the mask can read, with rw- it can write.
    const struct {
        std::string list;
        const char* why;  // null: taken
    } cases[] = {
        {"u::rw-,u:" + me + ":rw-,g::r--,m::rw-,o::r--", nullptr},
        {"u::rw-,u:4242:r--,g::r--,m::rw-,o::r--", nullptr},
        {"u::rw-,u:4242:rw-,g::r--,m::rw-,o::r--", "its access list lets other users write in it"},
        {"u::rw-,g::r--,g:4242:rw-,m::rw-,o::r--", "its access list lets other users write in it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const acl_t acl = ::acl_from_text(c.list.c_str());
        ASSERT_NE(acl, nullptr);
        // Replaces the whole access list, so nothing of the case before remains on the file.
        const int set = ::acl_set_file(QFile::encodeName(file).constData(), ACL_TYPE_ACCESS, acl);
        ::acl_free(acl);
        if (set != 0 && errno == EOPNOTSUPP) GTEST_SKIP() << "the file system keeps no access lists";
        ASSERT_EQ(set, 0);
        QByteArray why;
        bool missing = false;
        const QString got = kit::ownFile(file, why, missing);
        EXPECT_EQ(got, c.why ? QString() : file);
        if (c.why) {
            EXPECT_EQ(why, QFile::encodeName(file) + ": " + c.why);
        }
    }
}

// The folder a walk reaches is the user's, or root's where asked: the
// test's own folder taken for root's, trusting the root folder's owner as
// the user (as root, nobody is the user).
TEST(PathWalk, TheFolderReachedIsTheUsersOrRootsWhereAsked)
{
    const auto dir = each_user::ownFolder(each_user::users().front());
    if (!dir) GTEST_SKIP() << "no folder of the user's own";
    const uid_t me = ::geteuid();
    // The first owner is taken for the user, the second for root. Run as uid 1000 this is {0,
    // 1000}: the root folder counts as the user's and the test's folder as root's. Run as root it
    // is {65534, 0}, and both count as root's.
    const kit::Trust rootsMine{me == 0 ? uid_t(65534) : uid_t(0), me, {}};
    const QByteArray path = QFile::encodeName(dir->path());
    kit::PathWalk kept(rootsMine, false);
    EXPECT_EQ(kept.open(path), -1);
    EXPECT_EQ(kept.why(), path + ": it belongs to another user");
    // The last argument lets the folder reached be root's; without it, as above, root's folders
    // are accepted on the way but not at the end.
    kit::PathWalk loaded(rootsMine, false, {}, true);
    const int fd = loaded.open(path);
    EXPECT_GE(fd, 0);
    // The descriptor is the caller's to close.
    if (fd >= 0) ::close(fd);
    EXPECT_EQ(loaded.reached(), path);
}

// With nothing to keep, every folder missing in the user's own is made,
// for the user alone.
TEST(PathWalk, WithNothingToKeepEachMissingFolderIsMadeTheUsersAlone)
{
    const auto dir = each_user::ownFolder(each_user::users().front());
    if (!dir) GTEST_SKIP() << "no folder of the user's own";
    const QByteArray path = QFile::encodeName(dir->path()) + "/made/too";
    // True has the walk make what is missing, here two levels, made and then too.
    kit::PathWalk walk(kit::Trust::usual(), true);
    const int fd = walk.open(path);
    EXPECT_GE(fd, 0) << walk.why().constData();
    if (fd >= 0) ::close(fd);
    EXPECT_EQ(walk.reached(), path);
    for (const QByteArray& made : {QFile::encodeName(dir->path()) + "/made", path}) {
        struct stat st;
        ASSERT_EQ(::stat(made.constData(), &st), 0) << made.constData();
        // 07777 takes in the setuid, setgid and sticky bits too, so none of them may be set
        // either.
        EXPECT_EQ(st.st_mode & 07777, 0700u) << made.constData();
    }
}

// The walk itself: a relative path is none to walk; ".." at the root is
// the root.
TEST(PathWalk, ARelativePathIsRefusedTheRootHasNothingAbove)
{
    kit::PathWalk relative(kit::Trust::usual(), false);
    EXPECT_EQ(relative.open("tmp"), -1);
    EXPECT_EQ(relative.why(), "tmp: not a full path");
    // The walk ends at the root folder, which is root's to an ordinary user, so that has to be
    // allowed here.
    kit::PathWalk above(kit::Trust::usual(), false, {}, true);
    const int fd = above.open("/../..");
    EXPECT_GE(fd, 0);
    if (fd >= 0) ::close(fd);
    EXPECT_EQ(above.reached(), "/");
}

TEST(OwnFile, ARelativePathIsRefused)
{
    QByteArray why;
    bool missing = true;
    EXPECT_EQ(kit::ownFile(QStringLiteral("lib/mod"), why, missing), QString());
    // A relative path is refused for its form and must not pass for a file that is not there; the
    // flag starts true to show it is cleared.
    EXPECT_FALSE(missing);
    EXPECT_TRUE(why.contains("not a full path"));
}

}  // namespace
