// The data file's saves and the per-user data folder, as root and as an
// ordinary user: what another user planted is never taken for the user's
// own, nothing is made above the program's own folders, and the single-copy
// lock finds a folder of the user's own without a session runtime folder.
#include "each_user.h"
#include "kit/datafile.h"
#include "kit/platform.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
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
// fails no save, and an unwritable folder fails it and changes nothing.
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
        EXPECT_EQ(modeOf(file), 0640u);
        EXPECT_EQ(entries(base), QStringList{kit::datafile::fileName()}) << "the killed save's file stays";

        kit::datafile::setFolderSync(failedSync);
        EXPECT_TRUE(kit::datafile::writeBytes(2, QByteArray("y"))) << "the file was replaced";
        kit::datafile::setFolderSync(nullptr);
        EXPECT_EQ(bytesOf(file), QByteArray("zyab\0q", 6));

        if (u.uid != 0) {
            ASSERT_EQ(::chmod(QFile::encodeName(base).constData(), 0500), 0);
            EXPECT_FALSE(kit::datafile::writeBytes(1, QByteArray("w")));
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
        {"S/torvin/torvin the user's own link to P", false,
         [](const User& u, const QString& s, const QString& p) {
             return mk(s, 0700, u.uid) && mk(s + "/torvin", 0700, u.uid) && ln(p, s + "/torvin/torvin", u.uid);
         }},
        {"S/torvin the user's, open to all", false,
         [](const User& u, const QString& s, const QString&) {
             return mk(s, 0700, u.uid) && mk(s + "/torvin", 0777, u.uid);
         }},
        {"S the user's, open to all", false,
         [](const User& u, const QString& s, const QString&) { return mk(s, 0777, u.uid); }},
        {"S the user's link to a folder of theirs", false,
         [](const User& u, const QString& s, const QString& p) {
             return mk(p + "/data", 0700, u.uid) && ln(p + "/data", s, u.uid);
         }},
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
    };
    const Case cases[] = {
        {"the data folder in HOME", nullptr},
        {"XDG_DATA_HOME in HOME", "/home/.local/share"},
        {"a relative XDG_DATA_HOME", "relative-data-home"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        each_user::forEach(nullptr, [&](const User&, const QString& base) {
            const Env data("XDG_DATA_HOME", xdgDataHome(c.xdg, base));
            const Env home("HOME", QFile::encodeName(base + "/home"));
            const ProgramFolder restore(QString{});
            EXPECT_EQ(kit::userDataFolder(), QString());
            EXPECT_EQ(kit::chooseProgramFolder(QString()), QString());
            EXPECT_FALSE(kit::datafile::writeBytes(1, QByteArray("x")));
            EXPECT_EQ(entries(base), QStringList());
            EXPECT_FALSE(QFileInfo::exists(QStringLiteral("relative-data-home")));
        });
    }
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

}  // namespace
