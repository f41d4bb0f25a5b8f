// A program killed while it saves leaves the data file as it was before the
// save or as it is after it, never a mixture: a child process saves the
// prism window's block and the main window's width over and over and is
// killed at random moments. Nothing such a save began is left for good.
#include "geometry/prism_block.h"
#include "kit/datafile.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <random>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

using namespace geometry::prism;

namespace {

// Every field tells which save wrote it.
БлокПризмы запись(int номер)
{
    static const QString материалы[] = {QStringLiteral("Сталь"), QStringLiteral("Алюминий"), QStringLiteral("Медь")};
    return {QString::number(номер), номер % 2, материалы[номер % 3] + QString::number(номер),
            QString::number(номер % 1000).rightJustified(6, QLatin1Char('0'))};
}

void сохранить(int номер)
{
    ASSERT_TRUE(записатьБлок(запись(номер)));
    kit::datafile::writeDouble(1001, номер);
}

// Saves from номер on until killed.
[[noreturn]] void сохранятьБезКонца(int номер, int готов)
{
    const char c = 1;
    if (::write(готов, &c, 1) != 1) ::_exit(1);
    for (;; ++номер) {
        записатьБлок(запись(номер));
        kit::datafile::writeDouble(1001, номер);
    }
}

class PrizmaBlockCrash : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = kit::programFolder();
        kit::setProgramFolder(m_dir.path());
    }
    void TearDown() override { kit::setProgramFolder(m_saved); }
    // In memory where it can be: a killed process loses nothing the kernel
    // holds, so the disk's flush would only slow the test.
    static QString where()
    {
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        return shm.isDir() && shm.isWritable() ? QStringLiteral("/dev/shm/torvin-XXXXXX")
                                               : QDir::tempPath() + QStringLiteral("/torvin-XXXXXX");
    }
    QTemporaryDir m_dir{where()};
    QString m_saved;
};

TEST_F(PrizmaBlockCrash, AKilledSaveLeavesTheOldRecordOrTheNewOneWhole)
{
    // The moments spread over a few saves, however long a save takes here.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) сохранить(i);
    const auto save = (std::chrono::steady_clock::now() - start) / 5;
    int longest = int(std::chrono::duration_cast<std::chrono::microseconds>(save * 4).count()) + 200;

    std::mt19937 random(20261216);
    int последний = 4;
    double прежняяШирина = 4;
    int записано = 0;  // saves that reached the file between kills
    for (int kill = 0; kill < 200; ++kill) {
        int готов[2];
        ASSERT_EQ(::pipe(готов), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(готов[0]);
            сохранятьБезКонца(последний + 1, готов[1]);
        }
        ::close(готов[1]);
        char c = 0;
        const bool started = ::read(готов[0], &c, 1) == 1;
        ::close(готов[0]);
        ::usleep(useconds_t(std::uniform_int_distribution<int>(0, longest)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(started);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill " << kill;

        const ПрочитанныйБлок р = прочитатьБлок();
        ASSERT_TRUE(р.высота && р.сохранять && р.материал) << "kill " << kill;
        bool ok = false;
        const int номер = р.высота->toInt(&ok);
        ASSERT_TRUE(ok) << "kill " << kill << ": " << р.высота->toStdString();
        ASSERT_GE(номер, последний) << "kill " << kill;
        const БлокПризмы ждали = запись(номер);
        ASSERT_EQ(*р.сохранять, ждали.сохранять) << "kill " << kill << ", save " << номер;
        ASSERT_EQ(*р.материал, ждали.материал) << "kill " << kill << ", save " << номер;
        ASSERT_EQ(kit::datafile::readBytes(791, 6), ждали.текст2.toLatin1()) << "kill " << kill << ", save " << номер;
        // The width is a save of its own, after the block's: the block's
        // number, or the one before it, or as it was when this child began.
        const double ширина = kit::datafile::readDouble(1001);
        ASSERT_TRUE(ширина == номер || ширина == номер - 1 || ширина == прежняяШирина)
            << "kill " << kill << ": block " << номер << ", width " << ширина << ", before " << прежняяШирина;
        прежняяШирина = ширина;
        ASSERT_EQ(QFileInfo(kit::datafile::path()).size(), 1008);
        // A child that saved nothing was killed too early for this machine
        // as it is now (a loaded or instrumented build starts slower): later
        // moments from here on.
        if (номер > последний) ++записано;
        else longest += longest / 4;
        последний = номер;
    }
    // Most kills came after some saves: the moments were not all too early.
    EXPECT_GT(записано, 50);

    // The next start's save leaves the file alone in its folder: nothing
    // the killed saves began stays behind.
    сохранить(последний + 1);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{kit::datafile::fileName()});
}

}  // namespace
