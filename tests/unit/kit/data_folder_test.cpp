// The data file's saves and the per-user data folder, as root and as an
// ordinary user: what another user planted is never taken for the user's
// own, nothing is made above the program's own folders, and the single-copy
// lock finds a folder of the user's own without a session runtime folder.
#include "each_user.h"
#include "kit/datafile.h"
#include "kit/copy_lock.h"
#include "standard_error.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtEndian>

#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using each_user::Env;
using each_user::User;

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

mode_t modeOf(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

int failedSync(int)
{
    errno = EIO;
    return -1;
}

// The program folder pointed at a folder for a scope.
class ProgramFolder {
public:
    explicit ProgramFolder(const QString& folder) : m_saved(kit::programFolder()) { kit::setProgramFolder(folder); }
    ~ProgramFolder() { kit::setProgramFolder(m_saved); }

private:
    QString m_saved;
};

// Every way a save goes, for each user: the first save makes the file, a
// later one replaces it keeping its permissions and removes what killed
// saves left, a folder that cannot be flushed after the file was replaced
// fails no save, and an unwritable folder fails it, changes nothing and
// says so once.
TEST(DataFileSave, EveryPathWorksForEachUser)
{
    each_user::forEach(nullptr, [](const User& u, const QString& base) {
        const ProgramFolder folder(base);
        const QString file = kit::datafile::path();
        ASSERT_EQ(file, QDir(base).filePath(kit::datafile::fileName()));

        EXPECT_TRUE(kit::datafile::writeBytes(3, QByteArray("ab")));
        EXPECT_EQ(bytesOf(file), QByteArray("\0\0ab", 4));
        EXPECT_EQ(entries(base), QStringList{kit::datafile::fileName()});

        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
        const QString left = QDir(base).filePath(QLatin1Char('.') + kit::datafile::fileName() + QStringLiteral(".x7"));
        QFile leftover(left);
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        EXPECT_TRUE(kit::datafile::writePieces({{1, QByteArray("z")}, {6, QByteArray("q")}}));
        EXPECT_EQ(bytesOf(file), QByteArray("z\0ab\0q", 6));
        EXPECT_EQ(modeOf(file), 0600u) << "saved over a file of 0640";
        EXPECT_EQ(entries(base), QStringList{kit::datafile::fileName()}) << "the killed save's file stays";

        kit::datafile::setFolderSync(failedSync);
        EXPECT_TRUE(kit::datafile::writeBytes(2, QByteArray("y"))) << "the file was replaced";
        kit::datafile::setFolderSync(nullptr);
        EXPECT_EQ(bytesOf(file), QByteArray("zyab\0q", 6));

        if (u.uid != 0) {
            ASSERT_EQ(::chmod(QFile::encodeName(base).constData(), 0500), 0);
            EXPECT_EQ(stderrOf([] { EXPECT_FALSE(kit::datafile::writeBytes(1, QByteArray("w"))); }),
                      "torvin: " + QFile::encodeName(file) + ": it cannot be saved; what is changed is not kept\n");
            EXPECT_EQ(stderrOf([] { EXPECT_FALSE(kit::datafile::writeBytes(1, QByteArray("v"))); }), QByteArray())
                << "said once";
            EXPECT_EQ(bytesOf(file), QByteArray("zyab\0q", 6));
            ASSERT_EQ(::chmod(QFile::encodeName(base).constData(), 0700), 0);
            EXPECT_EQ(entries(base), QStringList{kit::datafile::fileName()});
        }
    });
}

// Made as root for the user `owner` (the test's user when not root).
bool mk(const QString& path, mode_t mode, uid_t owner)
{
    const QByteArray p = QFile::encodeName(path);
    if (::mkdir(p.constData(), mode) != 0 || ::chmod(p.constData(), mode) != 0) return false;
    return owner == ::geteuid() || ::lchown(p.constData(), owner, owner) == 0;
}

bool ln(const QString& target, const QString& path, uid_t owner)
{
    const QByteArray p = QFile::encodeName(path);
    if (::symlink(QFile::encodeName(target).constData(), p.constData()) != 0) return false;
    return owner == ::geteuid() || ::lchown(p.constData(), owner, owner) == 0;
}

// A data folder another user could choose is no data folder: S stands for
// the data folder named by XDG_DATA_HOME, P for a folder of the user's own
// with a file in it; nothing is made or removed in either.
TEST(DataFolder, NoOneElseCanChooseIt)
{
    struct Case {
        const char* what;
        bool needsRoot;  // to plant another user's folders
        std::function<bool(const User&, const QString& s, const QString& p)> plant;
    };
    const Case cases[] = {
        {"S open to all (root's, sticky), S/torvin another user's open to all, S/torvin/torvin their link to P", true,
         [](const User& u, const QString& s, const QString& p) {
             return mk(s, 01777, 0) && mk(s + "/torvin", 0777, u.other) && ln(p, s + "/torvin/torvin", u.other);
         }},
        {"S the user's, S/torvin another user's", true,
         [](const User& u, const QString& s, const QString&) {
             return mk(s, 0700, u.uid) && mk(s + "/torvin", 0755, u.other) && mk(s + "/torvin/torvin", 0700, u.uid);
         }},
        {"S/torvin the user's, open to all", false,
         [](const User& u, const QString& s, const QString&) {
             return mk(s, 0700, u.uid) && mk(s + "/torvin", 0777, u.uid);
         }},
        {"S the user's, open to all", false,
         [](const User& u, const QString& s, const QString&) { return mk(s, 0777, u.uid); }},
    };
    const QString marker = QLatin1Char('.') + kit::datafile::fileName() + QStringLiteral(".x");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && ::geteuid() != 0) continue;
        each_user::forEach(
            [&](const User& u, const QString& base) {
                const QString p = base + "/P";
                ASSERT_TRUE(mk(p, 0700, u.uid));
                QFile f(p + "/" + marker);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.close();
                ASSERT_EQ(::chown(QFile::encodeName(f.fileName()).constData(), u.uid, u.gid), 0);
                ASSERT_TRUE(c.plant(u, base + "/S", p));
            },
            [&](const User&, const QString& base) {
                const Env data("XDG_DATA_HOME", QFile::encodeName(base + "/S"));
                const QString p = base + "/P";
                const QStringList before = entries(p);
                EXPECT_EQ(kit::userDataFolder(), QString());
                EXPECT_EQ(entries(p), before);
                EXPECT_FALSE(QFileInfo::exists(base + "/S/torvin/torvin/torvin"));
            });
    }
    // A data folder of the user's own: the program's two folders are made in
    // it, for the user alone, and the data file is saved there.
    each_user::forEach(nullptr, [](const User&, const QString& base) {
        ASSERT_TRUE(QDir().mkdir(base + "/S"));
        ASSERT_EQ(::chmod(QFile::encodeName(base + "/S").constData(), 0700), 0);
        const Env data("XDG_DATA_HOME", QFile::encodeName(base + "/S"));
        const QString folder = kit::userDataFolder();
        EXPECT_EQ(folder, base + "/S/torvin/torvin");
        EXPECT_EQ(modeOf(base + "/S/torvin"), 0700u);
        EXPECT_EQ(modeOf(base + "/S/torvin/torvin"), 0700u);
        const ProgramFolder program(folder);
        EXPECT_TRUE(kit::datafile::writeBytes(1, QByteArray("k")));
        EXPECT_EQ(bytesOf(folder + "/" + kit::datafile::fileName()), QByteArray("k"));
        // Opened to others later, it is no longer used.
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        EXPECT_EQ(kit::userDataFolder(), QString());
    });
}

// The access list `entries` (tag, permissions, id) set on a folder, as
// the kernel keeps it; false where it cannot be set.
enum AclTag : quint16 {
    UserObj = 0x01,
    NamedUser = 0x02,
    GroupObj = 0x04,
    NamedGroup = 0x08,
    Mask = 0x10,
    Other = 0x20
};
using AclEntry = std::array<quint32, 3>;
bool setAccessList(const QString& path, const std::vector<AclEntry>& entries)
{
    QByteArray acl(4 + 8 * qsizetype(entries.size()), '\0');
    qToLittleEndian<quint32>(2, acl.data());
    char* at = acl.data() + 4;
    for (const auto& [tag, perm, id] : entries) {
        qToLittleEndian<quint16>(quint16(tag), at);
        qToLittleEndian<quint16>(quint16(perm), at + 2);
        qToLittleEndian<quint32>(id, at + 4);
        at += 8;
    }
    return ::setxattr(QFile::encodeName(path).constData(), "system.posix_acl_access", acl.constData(),
                      size_t(acl.size()), 0)
        == 0;
}

// Whether the temporary folder's file system keeps access lists.
bool accessListsKept()
{
    QTemporaryDir dir;
    return setAccessList(dir.path(), {{UserObj, 7, 0}, {GroupObj, 5, 0}, {Other, 5, 0}}) || errno != EOPNOTSUPP;
}

// The folders named `torvin` anywhere below the folder, links not followed.
QStringList madeBelow(const QString& folder)
{
    QStringList made;
    QDirIterator it(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() == QLatin1String("torvin")) made << path;
    }
    return made;
}

// The user's ~/.local/share, below a home and ~/.local of theirs, with the
// access list `entries`.
bool sharedAs(const User& u, const QString& base, const std::vector<AclEntry>& entries)
{
    const QString share = base + "/H/.local/share";
    return mk(base + "/H", 0700, u.uid) && mk(base + "/H/.local", 0700, u.uid) && mk(share, 0755, u.uid)
        && setAccessList(share, entries);
}

// With HOME and XDG_DATA_HOME (null: none) from the base, the data file is
// kept in the folder `keptIn` from the base, or with a null `keptIn`
// nowhere, and nothing is made.
void expectKeptIn(const QString& base, const char* homeFolder, const char* xdg, const char* keptIn)
{
    const Env home("HOME", QFile::encodeName(base + "/" + homeFolder));
    const Env data("XDG_DATA_HOME", xdg ? QFile::encodeName(base) + xdg : QByteArray());
    const QString folder =
        xdg ? base + xdg + "/torvin/torvin" : base + "/" + homeFolder + "/.local/share/torvin/torvin";
    const ProgramFolder restore(QString{});
    if (!keptIn) {
        EXPECT_EQ(kit::chooseProgramFolder(QString()), QString());
        EXPECT_FALSE(kit::datafile::writeBytes(1, QByteArray("x")));
        EXPECT_EQ(madeBelow(base), QStringList());
        return;
    }
    EXPECT_EQ(kit::chooseProgramFolder(QString()), folder);
    EXPECT_TRUE(kit::datafile::writeBytes(3, QByteArray("kept")));
    const QString file = base + "/" + keptIn + "/" + kit::datafile::fileName();
    EXPECT_EQ(bytesOf(file), QByteArray("\0\0kept", 6));
    EXPECT_EQ(modeOf(base + "/" + keptIn), 0700u);
}

// One rule for every folder on the way to the data folder, through the
// links followed and whatever the user: the user's own links lead on, into
// folders judged as any other; a sticky folder lets the user's or root's
// entry be taken from it; an access list is read. The data file is kept
// where the data folder really is, or nowhere and nothing is made.
TEST(DataFolder, EveryFolderOnTheWayIsJudged)
{
    struct Case {
        const char* what;
        bool needsRoot;    // to plant another user's or root's entries
        bool accessList;   // needs a file system that keeps access lists
        const char* home;  // HOME, from the base
        const char* xdg;   // XDG_DATA_HOME from the base, or none
        std::function<bool(const User&, const QString& base)> plant;
        const char* keptIn;  // the data folder's real place, from the base; null: none
    };
    // The user's ~/.local/share with an access list that names one more
    // entry, under the mask.
    const auto shareWith = [](const User& u, const QString& base, AclEntry named, quint16 mask) {
        const bool user = named[0] == NamedUser;
        std::vector<AclEntry> entries{{UserObj, 7, 0}, {GroupObj, 5, 0}, {Mask, mask, 0}, {Other, 5, 0}};
        entries.insert(entries.begin() + (user ? 1 : 2), named);
        return sharedAs(u, base, entries);
    };
    // An access list of 200 entries (1 604 bytes), the last of them `last`.
    const auto longList = [](quint16 last) {
        std::vector<AclEntry> entries{{UserObj, 7, 0}};
        for (quint32 id = 2000; id < 2196; ++id) entries.push_back({NamedUser, 5, id});
        entries.push_back({NamedUser, last, 2196});
        entries.insert(entries.end(), {{GroupObj, 5, 0}, {Mask, 7, 0}, {Other, 5, 0}});
        return entries;
    };
    const Case cases[] = {
        {"S/torvin/torvin the user's own link to P", false, false, "H", "/S",
         [](const User& u, const QString& b) {
             return mk(b + "/S", 0700, u.uid) && mk(b + "/S/torvin", 0700, u.uid) && mk(b + "/P", 0700, u.uid)
                 && ln(b + "/P", b + "/S/torvin/torvin", u.uid);
         },
         "P"},
        {"S the user's link to a folder of theirs", false, false, "H", "/S",
         [](const User& u, const QString& b) {
             return mk(b + "/P", 0700, u.uid) && mk(b + "/P/data", 0700, u.uid) && ln(b + "/P/data", b + "/S", u.uid);
         },
         "P/data/torvin/torvin"},
        {"~/.local the user's own link to a folder of theirs on another disk", false, false, "H", nullptr,
         [](const User& u, const QString& b) {
             return mk(b + "/H", 0700, u.uid) && mk(b + "/D", 0755, u.uid) && mk(b + "/D/local", 0700, u.uid)
                 && ln(b + "/D/local", b + "/H/.local", u.uid);
         },
         "D/local/share/torvin/torvin"},
        {"~/.local the user's own link, relative", false, false, "H", nullptr,
         [](const User& u, const QString& b) {
             return mk(b + "/H", 0700, u.uid) && mk(b + "/D", 0755, u.uid) && mk(b + "/D/local", 0700, u.uid)
                 && ln("./../D/local", b + "/H/.local", u.uid);
         },
         "D/local/share/torvin/torvin"},
        {"HOME the user's own link to a folder of theirs", false, false, "H", nullptr,
         [](const User& u, const QString& b) { return mk(b + "/R", 0700, u.uid) && ln(b + "/R", b + "/H", u.uid); },
         "R/.local/share/torvin/torvin"},
        {"HOME in a sticky folder of root's", true, false, "T/H", nullptr,
         [](const User& u, const QString& b) { return mk(b + "/T", 01777, 0) && mk(b + "/T/H", 0700, u.uid); },
         "T/H/.local/share/torvin/torvin"},
        {"~/.local the user's link into a folder others may write", false, false, "H", nullptr,
         [](const User& u, const QString& b) {
             return mk(b + "/H", 0700, u.uid) && mk(b + "/O", 0777, u.uid) && mk(b + "/O/local", 0700, u.uid)
                 && ln(b + "/O/local", b + "/H/.local", u.uid);
         },
         nullptr},
        {"~/.local the user's link to itself", false, false, "H", nullptr,
         [](const User& u, const QString& b) {
             return mk(b + "/H", 0700, u.uid) && ln(".local", b + "/H/.local", u.uid);
         },
         nullptr},
        {"~/.local another user's link to a folder of the user's", true, false, "H", nullptr,
         [](const User& u, const QString& b) {
             return mk(b + "/H", 0700, u.uid) && mk(b + "/D", 0700, u.uid) && ln(b + "/D", b + "/H/.local", u.other);
         },
         nullptr},
        {"S root's link into a root folder others may write", true, false, "H", "/S",
         [](const User& u, const QString& b) {
             return mk(b + "/W", 0777, 0) && mk(b + "/W/data", 0700, u.uid) && ln(b + "/W/data", b + "/S", 0);
         },
         nullptr},
        {"S root's link into a root folder only root may write", true, false, "H", "/S",
         [](const User& u, const QString& b) {
             return mk(b + "/W", 0755, 0) && mk(b + "/W/data", 0700, u.uid) && ln(b + "/W/data", b + "/S", 0);
         },
         "W/data/torvin/torvin"},
        {"HOME another user's, in a sticky folder of root's", true, false, "T/H", nullptr,
         [](const User& u, const QString& b) { return mk(b + "/T", 01777, 0) && mk(b + "/T/H", 0700, u.other); },
         nullptr},
        {"~/.local/share with an access list that lets another user write", true, true, "H", nullptr,
         [&](const User& u, const QString& b) {
             return shareWith(u, b, {NamedUser, 7, u.other}, 7);
         },
         nullptr},
        {"~/.local/share with an access list that lets root write", false, true, "H", nullptr,
         [&](const User& u, const QString& b) {
             return shareWith(u, b, {NamedUser, 7, 0}, 7);
         },
         "H/.local/share/torvin/torvin"},
        {"~/.local/share with an access list whose mask keeps another user from writing", true, true, "H", nullptr,
         [&](const User& u, const QString& b) {
             return shareWith(u, b, {NamedUser, 7, u.other}, 5);
         },
         "H/.local/share/torvin/torvin"},
        {"~/.local/share with an access list that lets a group not the user's write", false, true, "H", nullptr,
         [&](const User& u, const QString& b) {
             return shareWith(u, b, {NamedGroup, 7, u.gid == 0 ? 65534u : 0u}, 7);
         },
         nullptr},
        {"~/.local/share with an access list over 1 024 bytes that lets no one else write", false, true, "H", nullptr,
         [&](const User& u, const QString& b) { return sharedAs(u, b, longList(5)); }, "H/.local/share/torvin/torvin"},
        {"~/.local/share with an access list over 1 024 bytes whose last entry lets another user write", false, true,
         "H", nullptr, [&](const User& u, const QString& b) { return sharedAs(u, b, longList(7)); }, nullptr},
    };
    const bool aclKept = accessListsKept();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && ::geteuid() != 0) continue;
        if (c.accessList && !aclKept) {
            std::printf("note: %s keeps no access lists: \"%s\" skipped\n", qPrintable(QDir::tempPath()), c.what);
            continue;
        }
        each_user::forEach([&](const User& u, const QString& base) { ASSERT_TRUE(c.plant(u, base)); },
                           [&](const User&, const QString& base) { expectKeptIn(base, c.home, c.xdg, c.keptIn); });
    }
}

// `body` in a child process that sees `passwd` and `group` as the user and
// group databases, in a mount namespace of its own; false where they
// cannot be put in place there.
bool withDatabases(const QByteArray& passwd, const QByteArray& group, const std::function<void()>& body)
{
    QTemporaryFile passwdFile, groupFile;
    for (auto [file, text] : {std::pair{&passwdFile, &passwd}, std::pair{&groupFile, &group}}) {
        if (!file->open() || file->write(*text) != text->size() || !file->flush()
            || ::fchmod(file->handle(), 0644) != 0)
            return false;
    }
    // Named here: the child could not name them for the mount.
    const QByteArray passwdPath = QFile::encodeName(passwdFile.fileName());
    const QByteArray groupPath = QFile::encodeName(groupFile.fileName());
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        const bool placed = ::unshare(CLONE_NEWNS) == 0
            && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
            && ::mount(passwdPath.constData(), "/etc/passwd", nullptr, MS_BIND, nullptr) == 0
            && ::mount(groupPath.constData(), "/etc/group", nullptr, MS_BIND, nullptr) == 0;
        if (placed) body();
        std::fflush(nullptr);
        each_user::keepCoverage();
        ::_exit(!placed ? 3 : ::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3) return false;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "with the databases given";
    return true;
}

// each_user::forEach, or for the one user of the id when not 0.
void forUsers(uid_t id, const std::function<void(const User&, const QString&)>& prepare,
              const std::function<void(const User&, const QString&)>& body)
{
    if (id == 0) {
        each_user::forEach(prepare, body);
        return;
    }
    const User u{id, gid_t(id), 65534, true};
    const auto dir = each_user::ownFolder(u);
    ASSERT_TRUE(dir);
    prepare(u, dir->path());
    each_user::runAs(u, [&] { body(u, dir->path()); });
}

// A group that may write in a folder, by the folder's mode or by a named
// entry of its access list, counts as the user's own only while it is the
// user's private group: named as the user and had by no other user, as a
// member or as their primary group.
TEST(DataFolder, AGroupIsTheUsersOnlyWhenNoOtherUserHasIt)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give the tests user and group databases of their own";
    const QByteArray users = "root:x:0:0::/root:/bin/sh\nnobody:x:65534:65534::/nonexistent:/bin/sh\n";
    struct Database {
        const char* what;
        QByteArray passwd, group;
        bool isPrivate;
        // A user of this id alone, where root and nobody are never missing
        // (a database module may make them up).
        uid_t stranger = 0;
    };
    const Database databases[] = {
        {"the user's own group", users, "root:x:0:\nnobody:x:65534:\n", true},
        {"another user has it as the primary group",
         users + "sharer:x:65533:0::/:/bin/sh\nsharer2:x:65532:65534::/:/bin/sh\n", "root:x:0:\nnobody:x:65534:\n",
         false},
        {"another user is a member", users + "sharer:x:65533:65533::/:/bin/sh\n",
         "root:x:0:sharer\nnobody:x:65534:sharer\nsharer:x:65533:\n", false},
        {"a group named otherwise", users, "wheel:x:0:\nnogroup:x:65534:\n", false},
        {"the user alone a member", users, "root:x:0:root\nnobody:x:65534:nobody\n", true},
        {"the user not in the user database", users, "root:x:0:\nnobody:x:65534:\nstranger:x:12345:\n", false, 12345},
        {"no group of the user's group id", users + "stranger:x:12345:12345::/:/bin/sh\n",
         "root:x:0:\nnobody:x:65534:\n", false, 12345},
        {"another user's entry longer than a first reading takes",
         users + "long:x:65533:65533:" + QByteArray(4000, 'a') + ":/:/bin/sh\n", "root:x:0:\nnobody:x:65534:\n", true},
        {"an entry too long to be read at all",
         users + "long:x:65533:65533:" + QByteArray(1 << 21, 'a') + ":/:/bin/sh\n", "root:x:0:\nnobody:x:65534:\n",
         false},
    };
    struct Grant {
        const char* what;
        bool accessList;
    };
    const Grant grants[] = {{"the group bits of the mode", false}, {"a named entry of the access list", true}};
    const bool aclKept = accessListsKept();
    for (const Database& d : databases) {
        for (const Grant& g : grants) {
            SCOPED_TRACE(std::string(d.what) + ", writing by " + g.what);
            if (g.accessList && !aclKept) {
                std::printf("note: %s keeps no access lists: \"%s\" skipped\n", qPrintable(QDir::tempPath()), g.what);
                continue;
            }
            const bool placed = withDatabases(d.passwd, d.group, [&] {
                forUsers(
                    d.stranger,
                    [&](const User& u, const QString& base) {
                        if (g.accessList) {
                            ASSERT_TRUE(sharedAs(u, base,
                                                 {{UserObj, 7, 0},
                                                  {GroupObj, 5, 0},
                                                  {NamedGroup, 7, u.gid},
                                                  {Mask, 7, 0},
                                                  {Other, 5, 0}}));
                            return;
                        }
                        const QString share = base + "/H/.local/share";
                        ASSERT_TRUE(mk(base + "/H", 0700, u.uid) && mk(base + "/H/.local", 0700, u.uid)
                                    && mk(share, 0775, u.uid));
                        ASSERT_EQ(::chown(QFile::encodeName(share).constData(), u.uid, u.gid), 0);
                    },
                    [&](const User&, const QString& base) {
                        expectKeptIn(base, "H", nullptr, d.isPrivate ? "H/.local/share/torvin/torvin" : nullptr);
                    });
            });
            if (!placed) {
                std::printf("note: no mount namespace of the tests' own: \"%s\" skipped\n", d.what);
                return;
            }
        }
    }
}

// A refused data folder is named once on standard error, with the reason;
// one that is used says nothing.
TEST(DataFolder, ARefusalIsSaidOnce)
{
    each_user::forEach(nullptr, [](const User& u, const QString& base) {
        ASSERT_TRUE(mk(base + "/S", 0777, u.uid));
        const Env data("XDG_DATA_HOME", QFile::encodeName(base + "/S"));
        const QByteArray said = stderrOf([] {
            kit::userDataFolder();
            kit::userDataFolder();
        });
        EXPECT_EQ(said,
                  "torvin: " + QFile::encodeName(base) + "/S: other users may write in it; no data file is kept\n");
        ASSERT_EQ(::chmod(QFile::encodeName(base + "/S").constData(), 0700), 0);
        EXPECT_EQ(stderrOf([] { EXPECT_FALSE(kit::userDataFolder().isEmpty()); }), QByteArray());
    });
}

// XDG_DATA_HOME for a case: none, from the base when it starts with /, else
// as it is.
QByteArray xdgDataHome(const char* xdg, const QString& base)
{
    if (!xdg) return QByteArray();
    return xdg[0] == '/' ? QFile::encodeName(base) + xdg : QByteArray(xdg);
}

// What is missing of the data folder below the first folder the user owns
// is made for the user alone; folders that are there keep their modes. The
// file saved there is read back at the next start. A relative
// XDG_DATA_HOME counts as none.
TEST(DataFolder, WhatIsMissingIsMadeForTheUserAlone)
{
    struct Case {
        const char* what;
        const char* xdg;  // XDG_DATA_HOME: from the base when it starts with /, else as it is
        std::vector<std::pair<const char*, mode_t>> had;  // folders there before, from the base
        const char* folder;                               // the data folder, from the base
        std::vector<std::pair<const char*, mode_t>> modes;
    };
    const Case cases[] = {
        {"no ~/.local", nullptr, {{"home", 0751}}, "home/.local/share/torvin/torvin",
         {{"home", 0751}, {"home/.local", 0700}, {"home/.local/share", 0700}, {"home/.local/share/torvin", 0700}}},
        {"no ~/.local/share", nullptr, {{"home", 0700}, {"home/.local", 0755}}, "home/.local/share/torvin/torvin",
         {{"home/.local", 0755}, {"home/.local/share", 0700}}},
        {"a home with its data folder", nullptr, {{"home", 0700}, {"home/.local", 0755}, {"home/.local/share", 0755}},
         "home/.local/share/torvin/torvin", {{"home/.local/share", 0755}, {"home/.local/share/torvin", 0700}}},
        {"an XDG_DATA_HOME not there yet", "/xdg/data", {{"home", 0700}}, "xdg/data/torvin/torvin",
         {{"xdg", 0700}, {"xdg/data", 0700}, {"xdg/data/torvin/torvin", 0700}}},
        {"a relative XDG_DATA_HOME", "relative-data-home", {{"home", 0700}}, "home/.local/share/torvin/torvin",
         {{"home/.local/share", 0700}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        each_user::forEach(nullptr, [&](const User&, const QString& base) {
            for (const auto& [folder, mode] : c.had) ASSERT_TRUE(mk(base + "/" + folder, mode, ::geteuid()));
            const Env data("XDG_DATA_HOME", xdgDataHome(c.xdg, base));
            const Env home("HOME", QFile::encodeName(base + "/home"));
            const QString expected = base + "/" + c.folder;
            const ProgramFolder restore(QString{});
            EXPECT_EQ(kit::chooseProgramFolder(QString()), expected);
            EXPECT_EQ(modeOf(expected), 0700u);
            for (const auto& [folder, mode] : c.modes) EXPECT_EQ(modeOf(base + "/" + folder), mode) << folder;
            EXPECT_TRUE(kit::datafile::writeBytes(3, QByteArray("kept")));
            EXPECT_EQ(bytesOf(expected + "/" + kit::datafile::fileName()), QByteArray("\0\0kept", 6));
            // The next start finds it again.
            kit::setProgramFolder(QString());
            EXPECT_EQ(kit::chooseProgramFolder(QString()), expected);
            EXPECT_EQ(kit::datafile::readBytes(3, 4), QByteArray("kept"));
            EXPECT_FALSE(QFileInfo::exists(QStringLiteral("relative-data-home")));
        });
    }
}

// Nothing is made at or above HOME: with HOME missing there is no data
// folder, whichever way it is named.
TEST(DataFolder, AMissingHomeIsNotMade)
{
    struct Case {
        const char* what;
        const char* xdg;  // XDG_DATA_HOME: from the base when it starts with /, else as it is
        const char* home = "/home";  // from the base
    };
    const Case cases[] = {
        {"the data folder in HOME", nullptr},
        {"XDG_DATA_HOME in HOME", "/home/.local/share"},
        {"a relative XDG_DATA_HOME", "relative-data-home"},
        {"a folder above HOME missing too", nullptr, "/above/home"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        each_user::forEach(nullptr, [&](const User&, const QString& base) {
            const Env data("XDG_DATA_HOME", xdgDataHome(c.xdg, base));
            const Env home("HOME", QFile::encodeName(base + QLatin1String(c.home)));
            const ProgramFolder restore(QString{});
            EXPECT_EQ(kit::userDataFolder(), QString());
            EXPECT_EQ(kit::chooseProgramFolder(QString()), QString());
            EXPECT_FALSE(kit::datafile::writeBytes(1, QByteArray("x")));
            EXPECT_EQ(entries(base), QStringList());
            EXPECT_FALSE(QFileInfo::exists(QStringLiteral("relative-data-home")));
        });
    }
}

// With no full path in HOME and none in XDG_DATA_HOME there is no data
// folder, and nothing to say of it.
TEST(DataFolder, NoFullPathToAHomeIsNoFolder)
{
    const Env data("XDG_DATA_HOME", QByteArray());
    const Env home("HOME", "relative-home");
    const ProgramFolder restore(QString{});
    QString folder;
    EXPECT_EQ(stderrOf([&] { folder = kit::userDataFolder(); }), QByteArray());
    EXPECT_EQ(folder, QString());
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("relative-home")));
}

// A link the user made to a folder that is not there leads nowhere: nothing
// is made on the way to its target, even with no home to keep (HOME not a
// full path).
TEST(DataFolder, NothingIsMadeOnTheWayToALinksTarget)
{
    each_user::forEach(nullptr, [](const User&, const QString& base) {
        ASSERT_EQ(::symlink(QFile::encodeName(base + "/gone/data").constData(), QFile::encodeName(base + "/S").constData()),
                  0);
        const Env data("XDG_DATA_HOME", QFile::encodeName(base + "/S"));
        const Env home("HOME", "relative-home");
        const ProgramFolder restore(QString{});
        EXPECT_EQ(kit::userDataFolder(), QString());
        EXPECT_EQ(entries(base), QStringList{"S"});
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("relative-home")));
    });
}

// The first folder the user owns, in a root folder that others may write
// and that has no sticky bit, could be swapped by them: neither a data
// folder nor the executable's folder below it is used, and nothing is made
// there. The same folder writable by root alone is fine.
TEST(DataFolder, AFolderInOneOthersMayReplaceIsRefused)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only root may make a root folder others may write";
    struct Case {
        mode_t mode;
        bool used;
    };
    for (const Case c : {Case{0775, false}, Case{0755, true}}) {
        SCOPED_TRACE("a root folder of mode " + std::to_string(c.mode));
        std::unique_ptr<QTemporaryDir> outside;
        QString srv;
        each_user::forEach(
            [&](const User& u, const QString& base) {
                // Root's own folders lie below root's alone; another user's
                // below the system's temporary folder.
                if (u.uid == 0) {
                    srv = base + "/srv";
                    ASSERT_TRUE(mk(srv, c.mode, 0));
                } else {
                    outside = std::make_unique<QTemporaryDir>();
                    srv = outside->path();
                    ASSERT_EQ(::chmod(QFile::encodeName(srv).constData(), c.mode), 0);
                }
                ASSERT_EQ(::chown(QFile::encodeName(srv).constData(), 0, u.other), 0);
                ASSERT_TRUE(mk(srv + "/me", 0700, u.uid));
                ASSERT_TRUE(mk(srv + "/me/bin", 0700, u.uid));
            },
            [&](const User&, const QString& base) {
                const Env data("XDG_DATA_HOME", QFile::encodeName(srv + "/me/data"));
                const Env home("HOME", QFile::encodeName(base));
                const ProgramFolder restore(QString{});
                EXPECT_EQ(kit::fitsTheDataFile(srv + "/me/bin"), c.used);
                EXPECT_EQ(kit::chooseProgramFolder(srv + "/me/bin"), c.used ? srv + "/me/bin" : QString());
                EXPECT_EQ(kit::userDataFolder(), c.used ? srv + "/me/data/torvin/torvin" : QString());
                if (!c.used) {
                    EXPECT_EQ(entries(srv + "/me"), QStringList{"bin"});
                }
            });
        outside.reset();
    }
}

// A folder swapped after the check is not followed: the save goes into the
// folder that was checked, wherever it went, and the new one gets nothing.
TEST(DataFolder, ASaveDoesNotFollowASwappedFolder)
{
    for (const char* swapped : {"S/torvin/torvin", "S/torvin", "S"}) {
        SCOPED_TRACE(std::string("swapped: ") + swapped);
        each_user::forEach(nullptr, [&](const User&, const QString& base) {
            const Env data("XDG_DATA_HOME", QFile::encodeName(base + "/S"));
            const ProgramFolder restore(QString{});
            const QString folder = kit::chooseProgramFolder(QString());
            ASSERT_EQ(folder, base + "/S/torvin/torvin");
            EXPECT_TRUE(kit::datafile::writeBytes(1, QByteArray("a")));

            const QString s = base + "/" + swapped;
            ASSERT_TRUE(QDir().rename(s, s + ".checked"));
            ASSERT_TRUE(QDir().mkpath(folder));
            const QString checked = (s + ".checked") + folder.mid(s.size());
            EXPECT_TRUE(kit::datafile::writeBytes(1, QByteArray("b")));
            EXPECT_EQ(kit::datafile::readBytes(1, 1), QByteArray("b"));
            EXPECT_EQ(bytesOf(checked + "/" + kit::datafile::fileName()), QByteArray("b"));
            EXPECT_EQ(entries(folder), QStringList()) << "the swapped-in folder";
        });
    }
}

// Nothing is made where the user may not make it: in root's folder, or in
// a folder of the user's own the user may not write; that folder is no
// executable's folder for the data file either. Root may write in both.
TEST(DataFolder, NothingIsMadeWhereTheUserMayNot)
{
    struct Case {
        const char* what;
        mode_t mode;
        bool roots;
    };
    for (const Case c : {Case{"root's folder", 0755, true}, Case{"the user's folder without write", 0500, false}}) {
        SCOPED_TRACE(c.what);
        each_user::forEach(
            [&](const User& u, const QString& base) { ASSERT_TRUE(mk(base + "/F", c.mode, c.roots ? 0 : u.uid)); },
            [&](const User& u, const QString& base) {
                const Env data("XDG_DATA_HOME", QFile::encodeName(base + "/F/data"));
                const Env home("HOME", QFile::encodeName(base));
                const bool made = u.uid == 0;
                EXPECT_EQ(kit::fitsTheDataFile(base + "/F"), made);
                QString folder;
                const QByteArray said = stderrOf([&] { folder = kit::userDataFolder(); });
                EXPECT_EQ(folder, made ? base + "/F/data/torvin/torvin" : QString());
                if (!made) {
                    EXPECT_EQ(said,
                              "torvin: " + QFile::encodeName(base) + "/F/data: it does not exist"
                                  + (c.roots ? "" : " and cannot be made") + "; no data file is kept\n");
                    EXPECT_EQ(entries(base + "/F"), QStringList());
                }
            });
    }
}

// A folder of the user's own that the user may write and search but not
// list keeps the data file all the same.
TEST(DataFolder, AFolderTheUserMayNotListKeepsTheFile)
{
    each_user::forEach([](const User& u, const QString& base) { ASSERT_TRUE(mk(base + "/L", 0300, u.uid)); },
                       [](const User&, const QString& base) {
                           const ProgramFolder restore(QString{});
                           ASSERT_EQ(kit::chooseProgramFolder(base + "/L"), base + "/L");
                           EXPECT_TRUE(kit::datafile::writeBytes(1, QByteArray("a")));
                           EXPECT_TRUE(kit::datafile::writeBytes(2, QByteArray("b")));
                           EXPECT_EQ(kit::datafile::readBytes(1, 2), QByteArray("ab"));
                       });
}

// Without a session runtime folder and without a data folder of the user's
// own, the single-copy lock lies in the runtime folder Qt makes for the
// user: a second copy sees the first.
TEST(CopyLock, WithoutARuntimeFolderTheSecondCopySeesTheFirst)
{
    const QString harness = kit::programFolder();  // the tests' own lock folder too
    each_user::forEach(nullptr, [](const User& u, const QString& base) {
        ASSERT_TRUE(QDir().mkdir(base + "/open"));
        ASSERT_EQ(::chmod(QFile::encodeName(base + "/open").constData(), 0777), 0);
        ASSERT_TRUE(QDir().mkdir(base + "/tmp"));
        const Env runtime("XDG_RUNTIME_DIR", QByteArray());
        const Env data("XDG_DATA_HOME", QFile::encodeName(base + "/open"));
        const Env home("HOME", QFile::encodeName(base + "/open"));
        const Env tmp("TMPDIR", QFile::encodeName(base + "/tmp"));
        kit::setLockFolder(QString());
        const passwd* pw = ::getpwuid(u.uid);
        ASSERT_TRUE(pw);
        const QString lock = base + "/tmp/runtime-" + QString::fromLocal8Bit(pw->pw_name) + "/torvin.lock";

        int took[2], done[2];
        ASSERT_EQ(::pipe(took), 0);
        ASSERT_EQ(::pipe(done), 0);
        std::fflush(nullptr);
        const pid_t first = ::fork();
        ASSERT_GE(first, 0);
        if (first == 0) {
            const char ran = kit::anotherCopyRunning() ? 'n' : 'y';
            [[maybe_unused]] ssize_t n = ::write(took[1], &ran, 1);
            char c;
            n = ::read(done[0], &c, 1);
            kit::releaseCopyLock();
            ::_exit(0);
        }
        char ran = 0;
        ASSERT_EQ(::read(took[0], &ran, 1), 1);
        EXPECT_EQ(ran, 'y') << "the first copy runs";
        EXPECT_TRUE(QFileInfo::exists(lock)) << lock.toStdString();
        EXPECT_TRUE(kit::anotherCopyRunning()) << "the second copy sees the first";
        ASSERT_EQ(::write(done[1], "x", 1), 1);
        int status = 0;
        ::waitpid(first, &status, 0);
        EXPECT_FALSE(kit::anotherCopyRunning()) << "once the first copy ended";
        kit::releaseCopyLock();
        for (int fd : {took[0], took[1], done[0], done[1]}) ::close(fd);
    });
    kit::setLockFolder(harness);
}

// The session's runtime folder is judged as the data folder is: the
// user's own link to a folder of theirs holds the lock; one that others
// could swap is passed over for the data folder. The lock is taken on the
// file opened from the folder judged, and gone with the copy.
TEST(CopyLock, TheRuntimeFolderIsJudgedAsTheDataFolder)
{
    const QString harness = kit::programFolder();
    struct Case {
        const char* what;
        const char* runtime;  // XDG_RUNTIME_DIR, from the base
        std::function<bool(const QString& base)> plant;
        const char* lock;  // where the lock lies, from the base
    };
    const Case cases[] = {
        {"the user's own link to a folder of theirs", "R",
         [](const QString& b) {
             const uid_t me = ::geteuid();
             return mk(b + "/real", 0700, me) && ln(b + "/real", b + "/R", me);
         },
         "real"},
        {"a folder in one others may write", "O/rt",
         [](const QString& b) {
             const uid_t me = ::geteuid();
             return mk(b + "/O", 0777, me) && mk(b + "/O/rt", 0700, me);
         },
         "D/torvin/torvin"},
        {"the user's link into a folder others may write", "R",
         [](const QString& b) {
             const uid_t me = ::geteuid();
             return mk(b + "/O", 0777, me) && mk(b + "/O/rt", 0700, me) && ln(b + "/O/rt", b + "/R", me);
         },
         "D/torvin/torvin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        each_user::forEach(nullptr, [&](const User&, const QString& base) {
            ASSERT_TRUE(c.plant(base));
            ASSERT_TRUE(mk(base + "/D", 0700, ::geteuid()));
            const Env runtime("XDG_RUNTIME_DIR", QFile::encodeName(base + "/" + c.runtime));
            const Env data("XDG_DATA_HOME", QFile::encodeName(base + "/D"));
            kit::setLockFolder(QString());
            EXPECT_FALSE(kit::anotherCopyRunning());
            const QByteArray lock = QFile::encodeName(base + "/" + c.lock + "/torvin.lock");
            const int other = ::open(lock.constData(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(other, 0) << lock.constData();
            EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0) << "held by this copy";
            kit::releaseCopyLock();
            EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0) << "released";
            EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(lock))) << "removed with it";
            ::close(other);
        });
    }
    kit::setLockFolder(harness);
}

}  // namespace
