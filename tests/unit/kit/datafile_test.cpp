#include "kit/datafile.h"

#include "each_user.h"
#include "read_only_file.h"
#include "standard_error.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

class DataFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = kit::programFolder();
        kit::setProgramFolder(m_dir.path());
    }
    void TearDown() override { kit::setProgramFolder(m_saved); }
    qint64 size() const { return QFileInfo(kit::datafile::path()).size(); }
    QTemporaryDir m_dir;
    QString m_saved;
};

TEST_F(DataFile, NameHasTheTwoCyrillicLetters)
{
    const QString n = kit::datafile::fileName();
    ASSERT_EQ(n.size(), 8);
    EXPECT_EQ(n[3].unicode(), 0x0441);
    EXPECT_EQ(n[6].unicode(), 0x0430);
    EXPECT_EQ(n, QStringLiteral("Cal") + QChar(0x0441) + QStringLiteral(".d") + QChar(0x0430) + QStringLiteral("t"));
}

TEST_F(DataFile, ReadingCreatesAnEmptyFileAndGivesZero)
{
    EXPECT_FALSE(QFile::exists(kit::datafile::path()));
    EXPECT_EQ(kit::datafile::readDouble(1001), 0.0);
    EXPECT_TRUE(QFile::exists(kit::datafile::path()));
    EXPECT_EQ(size(), 0);
}

TEST_F(DataFile, WritingPastTheEndZeroFillsTheGap)
{
    kit::datafile::writeDouble(1001, 7350.0);
    EXPECT_EQ(size(), 1008);
    EXPECT_EQ(kit::datafile::readDouble(1001), 7350.0);
    EXPECT_EQ(kit::datafile::readBytes(1, 1000), QByteArray(1000, '\0'));
}

TEST_F(DataFile, OtherBytesStayAsTheyWere)
{
    kit::datafile::writeText(701, QStringLiteral("Сталь"), 10);
    kit::datafile::writeInt16(731, -1);
    kit::datafile::writeDouble(1001, 9000.5);
    kit::datafile::writeDouble(1001, 8000.25);
    EXPECT_EQ(kit::datafile::readText(701, 10), QStringLiteral("Сталь     "));
    EXPECT_EQ(kit::datafile::readInt16(731), -1);
    EXPECT_EQ(kit::datafile::readDouble(1001), 8000.25);
    EXPECT_EQ(size(), 1008);
}

TEST_F(DataFile, AShortFileReadsZeroPastItsEnd)
{
    kit::datafile::writeText(701, QStringLiteral("x"), 1);
    EXPECT_EQ(kit::datafile::readDouble(1001), 0.0);
    EXPECT_EQ(kit::datafile::readDouble(690), 0.0);
}

TEST_F(DataFile, AnUnwritableFolderIsNoError)
{
    kit::setProgramFolder(m_dir.filePath(QStringLiteral("no/such/folder")));
    EXPECT_EQ(kit::datafile::readDouble(1001), 0.0);
    kit::datafile::writeDouble(1001, 5.0);  // skipped
    EXPECT_EQ(kit::datafile::readDouble(1001), 0.0);
}

// A file the user may read but not write keeps what it holds: every record
// reads as saved, and a write changes nothing and says so.
TEST_F(DataFile, AReadOnlyFileIsReadAndLeftAsItIs)
{
    kit::datafile::writeText(701, QStringLiteral("Сталь"), 10);
    kit::datafile::writeDouble(1001, 11880.0);
    QFile file(kit::datafile::path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    ReadOnlyFile readOnly(kit::datafile::path());
    if (!readOnly.holds()) GTEST_SKIP() << "this process may write any file";
    EXPECT_EQ(kit::datafile::readDouble(1001), 11880.0);
    EXPECT_EQ(kit::datafile::readText(701, 10), QStringLiteral("Сталь     "));
    EXPECT_FALSE(kit::datafile::writeBytes(1001, QByteArray(8, '\x7f')));
    kit::datafile::writeDouble(2001, 1.0);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// ---- Only a regular file at the path itself is used.

QByteArray contentsOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every access the program makes: reads give zero, writes are refused.
void readAndWriteEverything()
{
    EXPECT_EQ(kit::datafile::readDouble(1001), 0.0);
    EXPECT_EQ(kit::datafile::readBytes(1, 24), QByteArray(24, '\0'));
    EXPECT_FALSE(kit::datafile::writeBytes(1001, QByteArray(8, '\x7f')));
    EXPECT_FALSE(kit::datafile::writePieces({{701, QByteArray("ab")}, {731, QByteArray("cd")}}));
    kit::datafile::writeDouble(1001, 8000.0);
    kit::datafile::writeText(701, QStringLiteral("Сталь"), 10);
    EXPECT_EQ(kit::datafile::readDouble(1001), 0.0);
}

// The user's own notes behind a link stay as they are: nothing is read from
// them and nothing written into them.
TEST_F(DataFile, ALinkToAFileOfTheUsersOwnIsLeftAsItIs)
{
    const QString notes = m_dir.filePath(QStringLiteral("notes.txt"));
    const QByteArray text("shopping: bolts M8, nuts");
    ASSERT_EQ(text.size(), 24);
    {
        QFile f(notes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    ASSERT_TRUE(QFile::link(notes, kit::datafile::path()));
    readAndWriteEverything();
    EXPECT_EQ(contentsOf(notes), text);
    EXPECT_EQ(QFileInfo(kit::datafile::path()).symLinkTarget(), notes);
}

TEST_F(DataFile, ADanglingLinkCreatesNothing)
{
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("planted"));
    ASSERT_TRUE(QFile::link(target, kit::datafile::path()));
    readAndWriteEverything();
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_TRUE(QFileInfo(kit::datafile::path()).isSymLink());
}

// A folder, a pipe or a link to a folder in the file's place: none is
// opened so as to block, read from or written into, and each stays.
TEST_F(DataFile, NoRegularFileInItsPlaceIsLeftAsItIs)
{
    const QByteArray path = QFile::encodeName(kit::datafile::path());
    const QString folder = m_dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkdir(folder));

    ASSERT_TRUE(QDir().mkdir(kit::datafile::path()));
    readAndWriteEverything();
    EXPECT_TRUE(QFileInfo(kit::datafile::path()).isDir());
    EXPECT_TRUE(
        QDir(kit::datafile::path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    ASSERT_TRUE(QDir().rmdir(kit::datafile::path()));

    ASSERT_TRUE(QFile::link(folder, kit::datafile::path()));
    readAndWriteEverything();
    EXPECT_EQ(QFileInfo(kit::datafile::path()).symLinkTarget(), folder);
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    ASSERT_TRUE(QFile::remove(kit::datafile::path()));

    // The test holds both ends of the pipe, so that nothing blocks even
    // where the pipe would be opened; what was written into it shows.
    ASSERT_EQ(::mkfifo(path.constData(), 0644), 0);
    const int pipe = ::open(path.constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(pipe, 0);
    readAndWriteEverything();
    char c;
    EXPECT_EQ(::read(pipe, &c, 1), -1) << "something was written into the pipe";
    ::close(pipe);
    struct stat st;
    ASSERT_EQ(::lstat(path.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// Another user's file in the folder is neither read nor written: what was
// planted there is not taken for the user's own.
TEST_F(DataFile, AFileOfAnotherUserIsNeitherReadNorWritten)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    kit::datafile::writeDouble(1001, 20000.0);
    kit::datafile::writeText(701, QStringLiteral("planted"), 7);
    const QByteArray path = QFile::encodeName(kit::datafile::path());
    ASSERT_EQ(::chown(path.constData(), 65534, 65534), 0);
    const QByteArray before = contentsOf(kit::datafile::path());
    readAndWriteEverything();
    EXPECT_EQ(kit::datafile::readText(701, 7), QString(7, QChar(0)));
    EXPECT_EQ(contentsOf(kit::datafile::path()), before);
    struct stat st;
    ASSERT_EQ(::lstat(path.constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A save replaces the file whole: its permissions stay, and nothing is left
// beside it.
TEST_F(DataFile, ASaveKeepsThePermissionsAndLeavesNothingBeside)
{
    kit::datafile::writeDouble(1001, 7000.0);
    const QByteArray path = QFile::encodeName(kit::datafile::path());
    ASSERT_EQ(::chmod(path.constData(), 0600), 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(kit::datafile::writePieces({{701, QByteArray(1, char('a' + i))}, {1001, QByteArray(8, char(i))}}));
    }
    EXPECT_EQ(kit::datafile::readBytes(701, 1), QByteArray("e"));
    EXPECT_EQ(kit::datafile::readBytes(1001, 8), QByteArray(8, '\4'));
    EXPECT_EQ(size(), 1008);
    struct stat st;
    ASSERT_EQ(::stat(path.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(entries(m_dir.path()), QStringList{kit::datafile::fileName()});
}

// The temporaries of saves a kill cut short go at the next save; files of
// other names, and another user's, stay.
TEST_F(DataFile, TheNextSaveRemovesWhatKilledSavesLeft)
{
    kit::datafile::writeDouble(1001, 7000.0);
    const QString stem = QLatin1Char('.') + kit::datafile::fileName() + QLatin1Char('.');
    const auto plant = [&](const QString& name) {
        QFile f(m_dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1008, 'x'));
        return QFile::encodeName(f.fileName());
    };
    plant(stem + QStringLiteral("1k3x9q0z"));
    plant(stem + QStringLiteral("b"));
    const QStringList kept{stem + QStringLiteral("keep-me"), QStringLiteral("notes.txt")};
    for (const QString& name : kept) plant(name);
    QStringList expected = kept;
    if (::geteuid() == 0) {
        const QString others = stem + QStringLiteral("other7");
        ASSERT_EQ(::chown(plant(others).constData(), 65534, 65534), 0);
        expected << others;
    }
    EXPECT_TRUE(kit::datafile::writeBytes(1001, QByteArray(8, '\1')));
    expected << kit::datafile::fileName();
    expected.sort();
    EXPECT_EQ(entries(m_dir.path()), expected);
    EXPECT_EQ(kit::datafile::readBytes(1001, 8), QByteArray(8, '\1'));
}

// ---- The executable's folder holds the file only for a copy the user
// keeps in a folder no other user may write.

// A temporary folder no other user can choose, null where there is none.
std::unique_ptr<QTemporaryDir> ownTemporaryFolder()
{
    return each_user::ownFolder({::geteuid(), ::getegid(), uid_t(-1), false});
}

TEST(DataFileFolder, AFolderOthersMayWriteIsNotUsed)
{
    const auto temporary = ownTemporaryFolder();
    if (!temporary) GTEST_SKIP() << "no folder of the user's own on a path no one else may change";
    QTemporaryDir& dir = *temporary;
    const QString own = dir.filePath(QStringLiteral("own"));
    const QByteArray o = QFile::encodeName(own);
    ASSERT_TRUE(QDir().mkdir(own));
    ASSERT_EQ(::chmod(o.constData(), 0755), 0);
    EXPECT_TRUE(kit::fitsTheDataFile(own));
    // The user's own folder open to others: what they leave there must not
    // be taken for the user's.
    ASSERT_EQ(::chmod(o.constData(), 0777), 0);
    EXPECT_FALSE(kit::fitsTheDataFile(own));
    ASSERT_EQ(::chmod(o.constData(), 01777), 0);
    EXPECT_FALSE(kit::fitsTheDataFile(own));
    ASSERT_EQ(::chmod(o.constData(), 0700), 0);
    EXPECT_TRUE(kit::fitsTheDataFile(own));
    EXPECT_FALSE(kit::fitsTheDataFile(dir.filePath(QStringLiteral("absent"))));

    if (::geteuid() == 0) {
        // A shared tools folder, a folder another user owns, and root's own
        // folder open to a group of others.
        struct Case {
            mode_t mode;
            uid_t owner;
            gid_t group;
            const char* what;
        };
        for (const Case& c :
             {Case{0777, 65534, 65534, "writable by everyone"},
              Case{01777, 65534, 65534, "writable by everyone, sticky"},
              Case{0775, 65534, 65534, "writable by a group"}, Case{0755, 65534, 65534, "writable by its owner"},
              Case{0775, 0, 65534, "root's, writable by another group"}}) {
            const QString shared = dir.filePath(QString::number(c.mode, 8) + QString::number(c.owner));
            const QByteArray f = QFile::encodeName(shared);
            ASSERT_TRUE(QDir().mkdir(shared));
            ASSERT_EQ(::chown(f.constData(), c.owner, c.group), 0);
            ASSERT_EQ(::chmod(f.constData(), c.mode), 0);
            EXPECT_FALSE(kit::fitsTheDataFile(shared)) << c.what;
        }
    } else {
        struct stat st;
        if (::stat("/tmp", &st) != 0 || st.st_uid == ::geteuid() || !(st.st_mode & S_IWOTH)) {
            GTEST_SKIP() << "no folder of another user open to everyone";
        }
        EXPECT_FALSE(kit::fitsTheDataFile(QStringLiteral("/tmp")));
    }
}

// An installed copy (its menu entry where the install put it) keeps nothing
// beside itself, even in a folder of the user's own.
TEST(DataFileFolder, AnInstalledCopyUsesThePerUserFolder)
{
    const auto own = ownTemporaryFolder();
    if (!own) GTEST_SKIP() << "no folder of the user's own on a path no one else may change";
    QTemporaryDir& prefix = *own;
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const QString applications = prefix.filePath(QStringLiteral("share/applications"));
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(QDir().mkpath(applications));
    EXPECT_TRUE(kit::fitsTheDataFile(bin));
    QFile entry(QDir(applications).filePath(QStringLiteral("torvin.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.close();
    EXPECT_FALSE(kit::fitsTheDataFile(bin));
    // Where it cannot be told (a file where its folder would be), neither.
    const QString other = prefix.filePath(QStringLiteral("other/bin"));
    ASSERT_TRUE(QDir().mkpath(other));
    QFile share(prefix.filePath(QStringLiteral("other/share")));
    ASSERT_TRUE(share.open(QIODevice::WriteOnly));
    share.close();
    EXPECT_FALSE(kit::fitsTheDataFile(other));
}

}  // namespace

namespace {
// The default access list, as the kernel keeps it, that hands every file
// made in the folder to user 12345 too; false where it cannot be set.
bool giveFilesToAnother(const QString& folder)
{
    const quint16 entries[][2] = {{0x01, 7}, {0x02, 7}, {0x04, 5}, {0x10, 7}, {0x20, 5}};
    QByteArray acl(4 + 8 * qsizetype(std::size(entries)), '\0');
    qToLittleEndian<quint32>(2, acl.data());
    char* at = acl.data() + 4;
    for (const auto& [tag, perm] : entries) {
        qToLittleEndian<quint16>(tag, at);
        qToLittleEndian<quint16>(perm, at + 2);
        qToLittleEndian<quint32>(tag == 0x02 ? 12345u : quint32(-1), at + 4);
        at += 8;
    }
    return ::setxattr(QFile::encodeName(folder).constData(), "system.posix_acl_default", acl.constData(),
                      size_t(acl.size()), 0)
        == 0;
}

mode_t modeOf(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

// The umask for one test, given back after it.
struct Umask {
    explicit Umask(mode_t m) : old(::umask(m)) {}
    ~Umask() { ::umask(old); }
    mode_t old;
};
}  // namespace

// Made by a read or by a first save, under umask 000 or a folder's default
// access list, the file and its temporary are the user's alone; a file
// already there, whatever its mode (0666, left by an earlier build), is the
// user's alone again after the next save.
TEST_F(DataFile, AFileMadeAnewIsTheUsersAloneWhateverTheUmask)
{
    const Umask open(0);
    EXPECT_EQ(kit::datafile::readDouble(1001), 0.0);
    EXPECT_EQ(modeOf(kit::datafile::path()), 0600u);
    ASSERT_TRUE(QFile::remove(kit::datafile::path()));
    EXPECT_TRUE(kit::datafile::writeBytes(1001, QByteArray(8, '\1')));
    EXPECT_EQ(modeOf(kit::datafile::path()), 0600u);
    for (const mode_t old : {0666u, 0640u, 0644u}) {
        ASSERT_EQ(::chmod(QFile::encodeName(kit::datafile::path()).constData(), old), 0);
        EXPECT_TRUE(kit::datafile::writeBytes(1001, QByteArray(8, char(old & 0xff))));
        EXPECT_EQ(modeOf(kit::datafile::path()), 0600u) << std::oct << old;
        EXPECT_EQ(kit::datafile::readBytes(1001, 8), QByteArray(8, char(old & 0xff)));
    }

    QTemporaryDir shared;
    if (!giveFilesToAnother(shared.path())) {
        std::printf("note: %s keeps no access lists: the default list is not tried\n", qPrintable(shared.path()));
        return;
    }
    kit::setProgramFolder(shared.path());
    EXPECT_EQ(kit::datafile::readDouble(1001), 0.0);
    EXPECT_EQ(modeOf(kit::datafile::path()), 0600u);
    ASSERT_TRUE(QFile::remove(kit::datafile::path()));
    EXPECT_TRUE(kit::datafile::writeBytes(1001, QByteArray(8, '\1')));
    EXPECT_EQ(modeOf(kit::datafile::path()), 0600u);
    // Saved over, under the same default list.
    ASSERT_EQ(::chmod(QFile::encodeName(kit::datafile::path()).constData(), 0666), 0);
    EXPECT_TRUE(kit::datafile::writeBytes(1001, QByteArray(8, '\2')));
    EXPECT_EQ(modeOf(kit::datafile::path()), 0600u);
}

// A file of the user's own that lets others in (left so by an older build)
// is the user's alone from the moment it is opened, whether the run saves
// or not: read, or saved with nothing changed, it keeps its records and its
// place (the same file, not a saved copy) and lets no one else in; the
// user's own permissions stay, so a read-only file stays read-only.
TEST_F(DataFile, AFileOpenToOthersIsTheUsersAloneOnceOpened)
{
    kit::datafile::writeDouble(1001, 7000.0);
    const QByteArray path = QFile::encodeName(kit::datafile::path());
    const QByteArray before = contentsOf(kit::datafile::path());
    struct stat was {};
    ASSERT_EQ(::stat(path.constData(), &was), 0);
    enum How { Read, SavedUnchanged };
    struct Case {
        mode_t mode, after;
        How how;
    };
    const Case cases[] = {
        {0666, 0600, Read},           {0644, 0600, Read},           {0640, 0600, Read},
        {0606, 0600, Read},           {0777, 0600, Read},           {0666, 0600, SavedUnchanged},
        {0644, 0600, SavedUnchanged}, {0444, 0400, Read},           {0600, 0600, Read},
        {0400, 0400, Read},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << c.mode << (c.how == Read ? " read" : " saved unchanged"));
        ASSERT_EQ(::chmod(path.constData(), c.mode), 0);
        if (c.how == Read) {
            EXPECT_EQ(kit::datafile::readDouble(1001), 7000.0);
        } else {
            QByteArray same(8, '\0');
            qToLittleEndian<double>(7000.0, same.data());
            EXPECT_TRUE(kit::datafile::writeBytes(1001, same));
        }
        EXPECT_EQ(modeOf(kit::datafile::path()), c.after);
        struct stat now {};
        ASSERT_EQ(::stat(path.constData(), &now), 0);
        EXPECT_EQ(now.st_ino, was.st_ino);
        EXPECT_EQ(contentsOf(kit::datafile::path()), before);
    }
    ASSERT_EQ(::chmod(path.constData(), 0600), 0);
}

// ---- What keeps the file from being used is said, once.

namespace {
const QByteArray kLeftAlone = "it is left as it is, and nothing is read from it or kept in it";

// What opened the entry at `path` (or anything in it) since the watch
// began; links are watched themselves, not followed.
class OpenWatch {
public:
    explicit OpenWatch(const QString& path) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        m_ok =
            m_fd >= 0 && ::inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN | IN_DONT_FOLLOW) >= 0;
    }
    ~OpenWatch() { ::close(m_fd); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;
    bool ok() const { return m_ok; }
    bool opened() const
    {
        alignas(inotify_event) char buffer[4096];
        return ::read(m_fd, buffer, sizeof buffer) > 0;
    }

private:
    int m_fd;
    bool m_ok = false;
};

bool plantSocket(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (size_t(name.size()) >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

bool plantFile(const QString& path, const QByteArray& contents)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(contents) == contents.size();
}
}  // namespace

// Whatever lies in the file's place that is not the user's own file is
// named on standard error with the path and why, at the first access (the
// main window's read at the start) and never again in the run, however
// often the program reads and saves; it is never opened.
TEST_F(DataFile, WhatLiesInItsPlaceIsNamedOnceAndNeverOpened)
{
    struct Case {
        const char* what;
        std::function<bool(const QString& path, const QString& folder)> plant;
        const char* why;
    };
    const Case cases[] = {
        {"a link to a file of the user's own",
         [](const QString& p, const QString& f) {
             return plantFile(f + "/notes.txt", "bolts M8") && QFile::link(f + "/notes.txt", p);
         },
         "it is a link"},
        {"a dangling link", [](const QString& p, const QString& f) { return QFile::link(f + "/planted", p); },
         "it is a link"},
        {"a folder", [](const QString& p, const QString&) { return QDir().mkdir(p); }, "it is a folder"},
        // Nothing holds the other end: a pipe opened to be read or written
        // would block the start.
        {"a pipe",
         [](const QString& p, const QString&) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
         "it is a pipe"},
        {"a socket", [](const QString& p, const QString&) { return plantSocket(p); }, "it is a socket"},
        {"a file of another user",
         [](const QString& p, const QString&) {
             return ::geteuid() == 0 && plantFile(p, QByteArray(1008, '\x7f'))
                 && ::chown(QFile::encodeName(p).constData(), 65534, 65534) == 0;
         },
         "it belongs to another user"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = m_dir.filePath(QString::number(++n));
        ASSERT_TRUE(QDir().mkdir(folder));
        kit::setProgramFolder(folder);
        const QString path = kit::datafile::path();
        if (!c.plant(path, folder)) {
            std::printf("note: %s cannot be made here: not tried\n", c.what);
            continue;
        }
        const OpenWatch entry(path);
        const OpenWatch notes(folder + "/notes.txt");
        ASSERT_TRUE(entry.ok());
        EXPECT_EQ(stderrOf([] { kit::datafile::readDouble(1001); }),
                  "torvin: " + QFile::encodeName(path) + ": " + c.why + "; " + kLeftAlone + "\n");
        EXPECT_EQ(stderrOf(readAndWriteEverything), QByteArray());
        EXPECT_FALSE(entry.opened());
        EXPECT_FALSE(notes.ok() && notes.opened());
    }
}

// A file the user may not write is read, and said once not to keep what
// changes.
TEST_F(DataFile, AReadOnlyFileIsSaidOnceNotToKeepWhatChanges)
{
    kit::datafile::writeDouble(1001, 11880.0);
    ReadOnlyFile readOnly(kit::datafile::path());
    if (!readOnly.holds()) GTEST_SKIP() << "this process may write any file";
    EXPECT_EQ(stderrOf([] { EXPECT_EQ(kit::datafile::readDouble(1001), 11880.0); }),
              "torvin: " + QFile::encodeName(kit::datafile::path())
                  + ": it may not be written; what is changed is not kept\n");
    EXPECT_EQ(stderrOf([] {
                  EXPECT_FALSE(kit::datafile::writeBytes(1001, QByteArray(8, '\x7f')));
                  kit::datafile::readDouble(1001);
              }),
              QByteArray());
}

// ---- A save copies the file in pieces.

namespace {
constexpr qint64 MiB = qint64(1) << 20;

// The `count` bytes (at most a MiB) the large test files hold from `at`
// where they hold data; never 0.
QByteArray patternAt(qint64 at, qsizetype count)
{
    static const QByteArray period = [] {
        QByteArray p(MiB + 251, '\0');
        for (qsizetype i = 0; i < p.size(); ++i) p[i] = char(1 + i % 251);
        return p;
    }();
    return period.mid(qsizetype(at % 251), count);
}

// What a large test file holds: data where an extent says so (zeros
// written as data where it says zeros), holes elsewhere.
struct Extent {
    qint64 from, size;
    bool zeros;
};

bool makeLarge(const QString& path, const std::vector<Extent>& extents, qint64 size)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QByteArray chunk;
    for (const Extent& e : extents) {
        for (qint64 at = e.from; at < e.from + e.size; at += chunk.size()) {
            const qsizetype n = qsizetype(std::min(MiB, e.from + e.size - at));
            chunk = e.zeros ? QByteArray(n, '\0') : patternAt(at, n);
            if (!f.seek(at) || f.write(chunk) != chunk.size()) return false;
        }
    }
    return f.resize(size);
}

// The bytes a large test file holds from `at`: its extents' with the
// pieces over them.
QByteArray expectedAt(const std::vector<Extent>& extents, const std::vector<kit::datafile::Piece>& pieces, qint64 at,
                      qsizetype count)
{
    QByteArray out(count, '\0');
    for (const Extent& e : extents) {
        const qint64 from = std::max(at, e.from), to = std::min(at + count, e.from + e.size);
        if (!e.zeros && from < to)
            out.replace(qsizetype(from - at), qsizetype(to - from), patternAt(from, qsizetype(to - from)));
    }
    for (const auto& p : pieces) {
        for (qsizetype i = 0; i < p.bytes.size(); ++i) {
            const qint64 o = p.position - 1 + i;
            if (o >= at && o < at + count) out[qsizetype(o - at)] = p.bytes[i];
        }
    }
    return out;
}

// A figure of /proc/self/status, in KiB; -1 when it cannot be read.
qint64 statusKib(const QByteArray& key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(key + ':')) return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The highest memory the process held, from now on, starts at what it holds.
bool resetPeakMemory()
{
    const int fd = ::open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::write(fd, "5", 1) == 1;
    if (fd >= 0) ::close(fd);
    return ok;
}

qint64 allocatedBytes(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? qint64(st.st_blocks) * 512 : -1;
}
}  // namespace

// However large the file, a save adds under 16 MiB of memory and takes no
// time to speak of; the file keeps its holes, and what it held stays, data
// beyond the first hole included. Zeros written as data may become holes.
TEST_F(DataFile, ASaveAddsBoundedMemoryAndKeepsTheHoles)
{
    struct Case {
        const char* what;
        std::vector<Extent> extents;
        qint64 size;
    };
    const Case cases[] = {
        {"1 GiB, 2,000 bytes of data then a hole, data at 600 MiB",
         {{0, 2000, false}, {600 * MiB + 5, 5000, false}},
         1024 * MiB},
        {"48 MiB of data, zeros among them",
         {{0, 16 * MiB, false}, {16 * MiB, 16 * MiB, true}, {32 * MiB, 16 * MiB, false}},
         48 * MiB},
    };
    const QString path = kit::datafile::path();
    ASSERT_TRUE(makeLarge(path, {}, MiB));
    const bool holes = allocatedBytes(path) == 0;
    if (!holes) std::printf("note: %s keeps no holes: only the memory is tried\n", qPrintable(m_dir.path()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(makeLarge(path, c.extents, c.size));
        const qint64 allocated = allocatedBytes(path);

        QByteArray width(8, '\0');
        qToLittleEndian<double>(8123.0, width.data());
        const std::vector<kit::datafile::Piece> pieces{{1001, width}, {c.size - 2, QByteArray("end")}};
        ASSERT_TRUE(resetPeakMemory());
        const qint64 held = statusKib("VmRSS");
        QElapsedTimer took;
        took.start();
        EXPECT_TRUE(kit::datafile::writePieces({pieces[0], pieces[1]}));
        const qint64 ms = took.elapsed();
        const qint64 added = statusKib("VmHWM") - held;
        ASSERT_GE(held, 0);
        EXPECT_LT(added, 16 * 1024) << "KiB added";
        EXPECT_LT(ms, 3000);

        EXPECT_EQ(QFileInfo(path).size(), c.size);
        if (holes) {
            EXPECT_LE(allocatedBytes(path), allocated + 64 * 1024) << "a block for each piece at most";
        }
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The data and the pieces, with a margin of hole around each; in a
        // file that keeps its holes, what else it holds are holes.
        std::vector<std::pair<qint64, qint64>> ranges;
        for (const Extent& e : c.extents) ranges.emplace_back(std::max<qint64>(0, e.from - 4096), e.size + 8192);
        for (const auto& p : pieces) ranges.emplace_back(std::max<qint64>(0, p.position - 4097), 8192);
        for (qint64 at = 0; at < c.size; at += 64 * MiB) ranges.emplace_back(at + 12345, 4096);
        for (const auto& [from, count] : ranges) {
            for (qint64 at = from; at < std::min(from + count, c.size); at += MiB) {
                const qsizetype n = qsizetype(std::min({MiB, from + count - at, c.size - at}));
                ASSERT_TRUE(f.seek(at));
                ASSERT_EQ(f.read(n), expectedAt(c.extents, pieces, at, n)) << "from " << at;
            }
        }
    }
}

// A save cut short by a kill leaves the file whole: as it was before the
// save or as the save made it, every piece of the save in it or none, and
// all else it held as it was. The next save removes what the kill left.
TEST_F(DataFile, AKillDuringASaveLeavesTheFileOldOrNew)
{
    const QString path = kit::datafile::path();
    constexpr qint64 size = MiB;
    ASSERT_TRUE(makeLarge(path, {{0, size, false}}, size));
    const auto piecesOf = [](quint64 n) {
        QByteArray b(8, '\0');
        qToLittleEndian<quint64>(n, b.data());
        return std::vector<kit::datafile::Piece>{{701, b}, {1001, b}};
    };
    {
        const auto first = piecesOf(0);
        ASSERT_TRUE(kit::datafile::writePieces({first[0], first[1]}));
    }
    quint64 last = 0;
    int cutShort = 0;
    for (int round = 0; round < 12; ++round) {
        std::fflush(nullptr);
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            for (quint64 n = last + 1;; ++n) {
                const auto p = piecesOf(n);
                kit::datafile::writePieces({p[0], p[1]});
            }
        }
        ::usleep(useconds_t(QRandomGenerator::global()->bounded(2000, 30000)));
        ASSERT_EQ(::kill(saver, SIGKILL), 0);
        int status = 0;
        while (::waitpid(saver, &status, 0) < 0 && errno == EINTR) {
        }
        ASSERT_TRUE(WIFSIGNALED(status));
        if (entries(m_dir.path()).size() > 1) ++cutShort;

        const QByteArray now = contentsOf(path);
        ASSERT_EQ(now.size(), size);
        const quint64 n = qFromLittleEndian<quint64>(now.constData() + 700);
        EXPECT_EQ(qFromLittleEndian<quint64>(now.constData() + 1000), n) << "one piece of a save without the other";
        EXPECT_GE(n, last);
        last = n;
        const auto p = piecesOf(n);
        EXPECT_TRUE(now == expectedAt({{0, size, false}}, p, 0, qsizetype(size)));
    }
    EXPECT_GT(cutShort, 0) << "no kill came during a save";
    EXPECT_TRUE(kit::datafile::writeBytes(1, QByteArray("x")));
    EXPECT_EQ(entries(m_dir.path()), QStringList{kit::datafile::fileName()});
}
