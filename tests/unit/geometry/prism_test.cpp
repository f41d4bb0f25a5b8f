/*
 * Checks how the prism window's block lies in the data file, byte by byte, and how the calculation
 * turns a height into a mass and back. The block tests work in a temporary program folder: they
 * save with записатьБлок, look at fixed positions through kit::datafile and read back with
 * прочитатьБлок. Positions count from 1, and restoring stops at the first record that does not
 * fit. The calculation test touches no file.
 */
#include "geometry/prism_block.h"
#include "geometry/prism_calc.h"
#include "kit/datafile.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

using namespace geometry::prism;

namespace {

class PrizmaBlock : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old folder has to be noted before it is replaced, because TearDown puts it back for
        // whatever runs later in the process.
        m_saved = kit::programFolder();
        kit::setProgramFolder(m_dir.path());
    }
    void TearDown() override { kit::setProgramFolder(m_saved); }
    static QByteArray bytes(qint64 position, int count) { return kit::datafile::readBytes(position, count); }
    static qint64 size() { return QFileInfo(kit::datafile::path()).size(); }
    QTemporaryDir m_dir;
    QString m_saved;
};

TEST_F(PrizmaBlock, HeightCheckedAndMaterialAsTheTableGivesThem)
{
    ASSERT_TRUE(записатьБлок({QStringLiteral("100"), 1, QStringLiteral("Медь"), QStringLiteral("Текст2")}));
    // A text record is the marker 8, a length, a count of two characters and the text: "100" has 3
    // characters, so the length is 2 + 3 = 5. The explicit size is needed because the bytes
    // contain zeros.
    EXPECT_EQ(bytes(701, 9), QByteArray("\x08\x00\x05\x00 3100", 9));
    EXPECT_EQ(bytes(731, 4), QByteArray("\x02\x00\x01\x00", 4));
    // cp1251: М е д ь
    EXPECT_EQ(bytes(741, 10), QByteArray("\x08\x00\x06\x00 4\xCC\xE5\xE4\xFC", 10));
    EXPECT_EQ(bytes(791, 6), QByteArray("\xD2\xE5\xEA\xF1\xF2\x32", 6));
    EXPECT_EQ(size(), 796);
    const ПрочитанныйБлок р = прочитатьБлок();
    EXPECT_EQ(р.высота, QStringLiteral("100"));
    EXPECT_EQ(р.сохранять, 1);
    EXPECT_EQ(р.материал, QStringLiteral("Медь"));
}

TEST_F(PrizmaBlock, TwoDigitCountHasNoBlankAndTheRecordsStayInTheirRoom)
{
    ASSERT_TRUE(записатьБлок({QStringLiteral("1234567890"), 0, QString(), QString()}));
    EXPECT_EQ(bytes(705, 12), QByteArray("101234567890"));
    EXPECT_EQ(bytes(745, 2), QByteArray(" 0"));

    // Whatever lies between and after the records stays.
    kit::datafile::writeBytes(735, QByteArray(6, 'x'));
    kit::datafile::writeDouble(1001, 5432.0);
    const QString высота(30, QLatin1Char('9'));
    const QString материал(50, QLatin1Char('7'));
    ASSERT_TRUE(записатьБлок({высота, 1, материал, QString()}));
    // The height is cut to 24 characters, so the length is 2 + 24 = 26 = 0x1A, and 705 + 26 - 1 =
    // 730 is the last byte before the integer record.
    EXPECT_EQ(bytes(703, 2), QByteArray("\x1A\x00", 2));
    EXPECT_EQ(bytes(705, 2), QByteArray("24"));
    EXPECT_EQ(bytes(730, 1), QByteArray("9"));
    EXPECT_EQ(bytes(731, 2), QByteArray("\x02\x00", 2));
    EXPECT_EQ(bytes(735, 6), QByteArray(6, 'x'));
    EXPECT_EQ(bytes(745, 2), QByteArray("44"));
    EXPECT_EQ(bytes(790, 1), QByteArray("7"));
    EXPECT_EQ(kit::datafile::readDouble(1001), 5432.0);
    const ПрочитанныйБлок р = прочитатьБлок();
    EXPECT_EQ(р.высота, высота.left(НаибольшаяВысота));
    EXPECT_EQ(р.материал, материал.left(НаибольшийМатериал));
}

TEST_F(PrizmaBlock, EmptyShortOrForeignFileRestoresNothing)
{
    ПрочитанныйБлок р = прочитатьБлок();
    EXPECT_FALSE(р.высота);
    EXPECT_TRUE(QFile::exists(kit::datafile::path()));

    kit::datafile::writeBytes(1, QByteArray(720, 'a'));  // ends inside the height record
    р = прочитатьБлок();
    EXPECT_FALSE(р.высота);
    EXPECT_FALSE(р.сохранять);

    // A good height record followed by no integer record stops there.
    записатьБлок({QStringLiteral("5"), 1, QStringLiteral("1"), QString()});
    kit::datafile::writeInt16(731, 0);
    р = прочитатьБлок();
    EXPECT_EQ(р.высота, QStringLiteral("5"));
    EXPECT_FALSE(р.сохранять);
    EXPECT_FALSE(р.материал);
}

// A block another user saved (planted in a folder open to others) is not
// the user's: nothing is restored, and the window keeps its defaults.
TEST_F(PrizmaBlock, AnotherUsersFileRestoresNothing)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    ASSERT_TRUE(записатьБлок({QStringLiteral("100"), 1, QStringLiteral("Медь"), QString()}));
    // Shows that the block can be restored under its own owner, so the empty result below comes
    // from the change of owner alone.
    ASSERT_TRUE(прочитатьБлок().высота);
    ASSERT_EQ(::chown(QFile::encodeName(kit::datafile::path()).constData(), 65534, 65534), 0);
    const ПрочитанныйБлок р = прочитатьБлок();
    EXPECT_FALSE(р.высота);
    EXPECT_FALSE(р.сохранять);
    EXPECT_FALSE(р.материал);
    EXPECT_FALSE(записатьБлок({QStringLiteral("5"), 0, QStringLiteral("1"), QString()}));
}

// The first flag picks prism or pyramid, the second tells whether the next number is the height or
// the mass. Volume 100 · 100 = 10000 gives 10000 · 7.85 / 1000000 = 0.0785; a pyramid, taking a
// third, needs height 300 for the same mass.
TEST(PrizmaCalc, PrismAndPyramidBothWays)
{
    // Square of side 10: P 40, S 100; steel 7,85.
    auto и = рассчитать(true, true, 100, 40, 100, 7.85);
    ASSERT_TRUE(и);
    EXPECT_DOUBLE_EQ(и->двеОснования, 200);
    EXPECT_DOUBLE_EQ(и->боковая, 4000);
    EXPECT_DOUBLE_EQ(и->полная, 4200);
    EXPECT_DOUBLE_EQ(и->объем, 10000);
    EXPECT_DOUBLE_EQ(и->пятый, 0.0785);
    и = рассчитать(true, false, 0.0785, 40, 100, 7.85);
    ASSERT_TRUE(и);
    EXPECT_NEAR(и->пятый, 100, 1e-9);
    EXPECT_NEAR(и->боковая, 4000, 1e-9);
    и = рассчитать(false, true, 300, 40, 100, 7.85);
    ASSERT_TRUE(и);
    EXPECT_DOUBLE_EQ(и->объем, 10000);
    EXPECT_NEAR(и->пятый, 0.0785, 1e-12);
    EXPECT_EQ(и->боковая, 0);
    и = рассчитать(false, false, 0.0785, 40, 100, 7.85);
    ASSERT_TRUE(и);
    EXPECT_NEAR(и->пятый, 300, 1e-9);
    // No density or no area: no height.
    EXPECT_FALSE(рассчитать(true, false, 1, 40, 100, 0));
    EXPECT_FALSE(рассчитать(false, false, 1, 40, 0, 7.85));
    // 1e300 · 1e300 overflows a double, and no result comes back instead of an infinite one.
    EXPECT_FALSE(рассчитать(true, true, 1e300, 1e300, 1e300, 7.85));
    // With the height given nothing is divided by the density, so 0 is accepted.
    EXPECT_TRUE(рассчитать(true, true, 1, 40, 100, 0));
}

}  // namespace
