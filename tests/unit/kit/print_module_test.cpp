// The print module is loaded only when it is this program's, for this Qt,
// from where no other user could have put or changed it; any other is
// refused in one line of the program's, unloaded. The modules are the
// build's own test modules, each copied into a folder of the test's.
#include "each_user.h"
#include "kit/print.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

const QString kModule = QStringLiteral("libtorvin-print.so");

// A folder of the test's own, all the way from the root the user's or
// root's; null where the temporary folder is none such.
std::unique_ptr<QTemporaryDir> ownFolder() { return each_user::ownFolder(each_user::users().front()); }

// The build's test module of that kind (check-modules/<kind>), or the
// print module itself ("print"), copied in as the print module.
bool put(const QString& kind, const QString& folder)
{
    const QString from = kind == QLatin1String("print")
        ? QStringLiteral(TORVIN_PRINT_LIBRARY_FOLDER "/") + kModule
        : QStringLiteral(TORVIN_CHECK_MODULES "/") + kind + QLatin1Char('/') + kModule;
    return QFile::copy(from, folder + QLatin1Char('/') + kModule);
}

// What looking for the module in the folders said on standard error, and
// whether it printed with what it found.
struct Looked {
    std::string said;
    bool printed;
};
Looked lookIn(const QStringList& folders, const kit::Trust& trust = kit::Trust::forLoading())
{
    QTemporaryDir out;
    QPixmap page(8, 8);
    page.fill(Qt::white);
    kit::setPrintLibraryFolders(folders, trust);
    testing::internal::CaptureStderr();
    kit::hasDefaultPrinter();
    // Asked again, what was refused is not said again.
    const bool printed = kit::printShot(page, out.filePath(QStringLiteral("page.pdf")));
    Looked l{testing::internal::GetCapturedStderr(), printed};
    kit::setPrintLibraryFolders({QStringLiteral(TORVIN_PRINT_LIBRARY_FOLDER)});
    return l;
}

std::string line(const QString& folder, const char* why)
{
    return "torvin: " + QFile::encodeName(folder).toStdString() + "/libtorvin-print.so: " + why
        + "; printing is unavailable\n";
}

TEST(PrintModule, AnyOtherModuleIsRefusedInOneLineUnloaded)
{
    const struct {
        const char* kind;  // of check-modules; empty: a file of no bytes
        const char* why;
    } cases[] = {
        {"stale", "it is not a print module"},
        {"", "it is not a print module"},
        {"newer-qt", "it is built for another Qt"},
        {"next-qt", "it is built for another Qt"},
        {"other-version", "it is the print module of another version"},
        {"unloadable", "it cannot be loaded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto dir = ownFolder();
        if (!dir) GTEST_SKIP() << "no folder of the user's own in " << qPrintable(QDir::tempPath());
        if (*c.kind) {
            ASSERT_TRUE(put(QLatin1String(c.kind), dir->path()));
        } else {
            QFile empty(dir->filePath(kModule));
            ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        }
        // The marked modules say so on standard error when loaded.
        EXPECT_EQ(lookIn({dir->path()}).said, line(dir->path(), c.why));
    }
}

TEST(PrintModule, TheFirstFolderThatHoldsItDecides)
{
    const auto none = ownFolder(), other = ownFolder(), good = ownFolder(), dangling = ownFolder();
    if (!none || !other || !good || !dangling) GTEST_SKIP() << "no folder of the user's own";
    ASSERT_TRUE(put(QStringLiteral("other-version"), other->path()));
    ASSERT_TRUE(put(QStringLiteral("print"), good->path()));
    // A link to nothing holds nothing.
    ASSERT_EQ(::symlink("gone", QFile::encodeName(dangling->filePath(kModule)).constData()), 0);
    const Looked refused = lookIn({none->path(), dangling->path(), other->path(), good->path()});
    EXPECT_EQ(refused.said, line(other->path(), "it is the print module of another version"));
    EXPECT_FALSE(refused.printed);
    // A folder named by a relative path is passed over, even one that
    // holds a module; so is one that holds none, open to all as it is.
    ASSERT_EQ(::chmod(QFile::encodeName(none->path()).constData(), 0777), 0);
    const QString was = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QFileInfo(good->path()).path()));
    const Looked found = lookIn({QFileInfo(good->path()).fileName(), none->path(), good->path(), other->path()});
    QDir::setCurrent(was);
    EXPECT_EQ(found.said, "");
    EXPECT_TRUE(found.printed);
    const Looked unset = lookIn({none->path(), QStringLiteral("relative")});
    EXPECT_EQ(unset.said, "torvin: the print module (libtorvin-print.so) is not found; printing is unavailable\n");
    EXPECT_FALSE(unset.printed);
}

// None set, it is looked for where the install puts it beside the
// program's folder, then in the program's folder (a build's).
TEST(PrintModule, UnsetWhereTheInstallPutsItThenBesideTheProgram)
{
    kit::setPrintLibraryFolders({});
    const QString own = QCoreApplication::applicationDirPath();
    EXPECT_EQ(kit::printLibraryFolders(), (QStringList{QFileInfo(own).path() + QStringLiteral("/lib/torvin"), own}));
    kit::setPrintLibraryFolders({QStringLiteral(TORVIN_PRINT_LIBRARY_FOLDER)});
    EXPECT_EQ(kit::printLibraryFolders(), QStringList{QStringLiteral(TORVIN_PRINT_LIBRARY_FOLDER)});
}

// The owners the judge trusts given, so that the test's own folder stands
// for root's or for another user's: trusting whoever owns the root folder
// as the user, the test's user is root to it (as root, nobody is the user).
TEST(PrintModule, ARootsFolderMayHoldItAnotherUsersMayNot)
{
    const auto dir = ownFolder();
    if (!dir) GTEST_SKIP() << "no folder of the user's own";
    ASSERT_TRUE(put(QStringLiteral("other-version"), dir->path()));
    const uid_t me = ::geteuid();
    const uid_t someoneElse = me == 0 ? 65534 : 0;
    // Root's folder, root's file: judged, and refused for its version alone.
    const kit::Trust rootsMine{someoneElse, me, {}};
    EXPECT_EQ(lookIn({dir->path()}, rootsMine).said, line(dir->path(), "it is the print module of another version"));
    // Trusting only someone who owns nothing here, the root folder is the
    // first folder of another user's.
    const kit::Trust notMine{4242, 4242, {}};
    EXPECT_EQ(lookIn({dir->path()}, notMine).said,
              "torvin: /: it belongs to another user; printing is unavailable\n");
}

// A file system whose owners the kernel does not vouch for (FUSE and the
// like) claims whichever owner it likes: nothing on one is loaded. The
// test names the file system of the root folder as one such.
TEST(PrintModule, NothingOnAFileSystemThatClaimsItsOwnersIsLoaded)
{
    const auto dir = ownFolder();
    if (!dir) GTEST_SKIP() << "no folder of the user's own";
    ASSERT_TRUE(put(QStringLiteral("print"), dir->path()));
    struct statfs fs;
    ASSERT_EQ(::statfs("/", &fs), 0);
    const long types[] = {long(fs.f_type)};
    const Looked l = lookIn({dir->path()}, kit::Trust{::geteuid(), 0, types});
    EXPECT_EQ(l.said, "torvin: /: its file system does not vouch for its owners; printing is unavailable\n");
    EXPECT_FALSE(l.printed);
    // The kit's own list: the temporary folder is on none of them.
    EXPECT_TRUE(lookIn({dir->path()}, kit::Trust::forLoading()).printed);
}

// The same of a folder on the way below the root: the shared-memory
// folder, where its file system is another than the root's.
TEST(PrintModule, AFolderOnTheWayOnSuchAFileSystemRefusesIt)
{
    struct statfs root, shm;
    if (::statfs("/", &root) != 0 || ::statfs("/dev/shm", &shm) != 0 || root.f_type == shm.f_type
        || !each_user::rootsAllTheWay(QStringLiteral("/dev/shm")))
        GTEST_SKIP() << "no sticky /dev/shm of root's on a file system of its own";
    QTemporaryDir dir(QStringLiteral("/dev/shm/torvin-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(put(QStringLiteral("print"), dir.path()));
    // The first folder on the way on it.
    QString first = QStringLiteral("/dev");
    struct statfs dev;
    if (::statfs("/dev", &dev) != 0 || dev.f_type != shm.f_type) first = QStringLiteral("/dev/shm");
    const long types[] = {long(shm.f_type)};
    EXPECT_EQ(lookIn({dir.path()}, kit::Trust{::geteuid(), 0, types}).said,
              "torvin: " + first.toStdString()
                  + ": its file system does not vouch for its owners; printing is unavailable\n");
}

}  // namespace
