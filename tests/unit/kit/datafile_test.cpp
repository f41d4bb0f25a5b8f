#include "kit/datafile.h"

#include "read_only_file.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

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

}  // namespace
