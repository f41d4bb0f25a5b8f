// Pictures drawn once and kept in the cache folder: a start after the first
// reads them instead of drawing them, with the pixels drawn; any file they
// were not kept in as they are now is drawn anew and written again, never
// taken.
#include "kit/kept_pictures.h"
#include "each_user.h"
#include "kit/style.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <functional>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kFile = QStringLiteral("test-faces");
std::map<QString, int> g_drawn;

QFont boldWitness() { return kit::pixelFont(QStringLiteral("Arial"), 16, true); }
QFont plainWitness() { return kit::pixelFont(QStringLiteral("Arial"), 16, false); }

// Text in a font of its own size on a transparent ground, as the keys are
// drawn; and a half-transparent shape of another size.
QPixmap digit(const QString& id, int pixels)
{
    ++g_drawn[id];
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(kit::pixelFont(QStringLiteral("Arial"), pixels, true));
    p.setPen(QColor(20, 20, 20));
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("7"));
    return pm;
}

QPixmap arrow(const QString& id)
{
    ++g_drawn[id];
    QPixmap pm(30, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(170, 0, 0), 1.4));
    p.setBrush(QColor(255, 255, 255, 160));
    p.drawPolygon(QPolygonF({{2, 7}, {8, 1}, {27, 1}, {27, 13}, {8, 13}}));
    return pm;
}

const QString kSeven = QStringLiteral("kept-test.seven"), kSmall = QStringLiteral("kept-test.small"),
              kArrow = QStringLiteral("kept-test.arrow");

void registerSet(QFont (*witness)() = boldWitness, QSize arrowSize = QSize(30, 14))
{
    kit::registerKeptPictures(kFile, witness,
                              {{kSeven, QSize(16, 16), [] { return digit(kSeven, 15); }},
                               {kSmall, QSize(16, 16), [] { return digit(kSmall, 9); }},
                               {kArrow, arrowSize, [] { return arrow(kArrow); }}});
}

// What every picture of the set shows, in turn, at a start.
std::vector<QImage> shown()
{
    kit::forgetKeptPictures();
    std::vector<QImage> images;
    for (const QString& id : {kSeven, kSmall, kArrow}) images.push_back(kit::picture(id).pixmap().toImage());
    return images;
}

int drawnInAll() { return g_drawn[kSeven] + g_drawn[kSmall] + g_drawn[kArrow]; }

mode_t modeOf(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

struct KeptPictures : ::testing::Test {
    QTemporaryDir dir;
    QString file() const { return dir.filePath(kFile); }
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        kit::setCacheFolder(dir.path());
        registerSet();
        g_drawn.clear();
    }
    // Nothing is kept after: the folder goes with the test.
    void TearDown() override
    {
        kit::setCacheFolder(QString());
        kit::forgetKeptPictures();
    }
};

TEST_F(KeptPictures, TheNextStartReadsWhatTheFirstDrew)
{
    const std::vector<QImage> first = shown();
    EXPECT_EQ(kit::keptPicturesFrom(kFile), kit::KeptFrom::Drawing);
    // All drawn at the first use, each once, and kept for the user alone.
    EXPECT_EQ(g_drawn[kSeven], 1);
    EXPECT_EQ(g_drawn[kSmall], 1);
    EXPECT_EQ(g_drawn[kArrow], 1);
    EXPECT_EQ(modeOf(file()), 0600u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{kFile});

    const std::vector<QImage> second = shown();
    EXPECT_EQ(kit::keptPicturesFrom(kFile), kit::KeptFrom::File);
    EXPECT_EQ(drawnInAll(), 3);
    ASSERT_EQ(second.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(second[i].size(), first[i].size());
        EXPECT_EQ(second[i].convertToFormat(QImage::Format_ARGB32), first[i].convertToFormat(QImage::Format_ARGB32))
            << i;
    }
    // Drawn afresh for a check, they are what was kept.
    EXPECT_EQ(kit::drawPictureAfresh(kSeven).toImage().convertToFormat(QImage::Format_ARGB32),
              second[0].convertToFormat(QImage::Format_ARGB32));
}

// A kept file that is not whole, not for these pictures or not for this
// rendering is drawn anew, and written again for the start after.
TEST_F(KeptPictures, AnyOtherFileIsDrawnAnewAndKeptAgain)
{
    shown();
    const QByteArray good = bytesOf(file());
    ASSERT_FALSE(good.isEmpty());
    const qsizetype keyAt = good.indexOf("build ");
    const qsizetype idAt = good.indexOf("kept-test.small");
    ASSERT_GT(keyAt, 0);
    ASSERT_GT(idAt, 0);
    struct Case {
        const char* what;
        std::function<QByteArray(QByteArray)> spoil;
    };
    const Case cases[] = {
        {"one byte short", [](QByteArray b) { return b.chopped(1); }},
        {"one byte more", [](QByteArray b) { return b + 'x'; }},
        {"empty", [](QByteArray) { return QByteArray(); }},
        {"another format", [](QByteArray b) { return b.replace(0, 6, "TORVIN"); }},
        {"another layout", [](QByteArray b) { return b.replace(7, 1, "\x09"); }},
        {"another stream version", [](QByteArray b) { return b.replace(11, 1, "\x7f"); }},
        {"another build", [&](QByteArray b) { return b.replace(keyAt + 6, 1, b.at(keyAt + 6) == '0' ? "1" : "0"); }},
        {"another picture", [&](QByteArray b) { return b.replace(idAt, 4, "KEPT"); }},
        {"a picture's size", [&](QByteArray b) { return b.replace(idAt - 12, 1, "\x11"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(file(), c.spoil(good));
        g_drawn.clear();
        shown();
        EXPECT_EQ(kit::keptPicturesFrom(kFile), kit::KeptFrom::Drawing);
        EXPECT_EQ(drawnInAll(), 3);
        EXPECT_EQ(bytesOf(file()), good);
        shown();
        EXPECT_EQ(kit::keptPicturesFrom(kFile), kit::KeptFrom::File);
    }
}

// The file is kept for the drawings as they are: a picture of another size
// now, or fonts that render otherwise, take nothing from it.
TEST_F(KeptPictures, APictureOrFontChangedSinceIsDrawnAnew)
{
    shown();
    registerSet(boldWitness, QSize(31, 14));
    g_drawn.clear();
    shown();
    EXPECT_EQ(kit::keptPicturesFrom(kFile), kit::KeptFrom::Drawing);
    // Its size is its maker's: the set is not kept while they disagree.
    shown();
    EXPECT_EQ(kit::keptPicturesFrom(kFile), kit::KeptFrom::Drawing);

    registerSet(boldWitness);
    shown();
    shown();
    EXPECT_EQ(kit::keptPicturesFrom(kFile), kit::KeptFrom::File);
    registerSet(plainWitness);
    shown();
    EXPECT_EQ(kit::keptPicturesFrom(kFile), kit::KeptFrom::Drawing);
    shown();
    EXPECT_EQ(kit::keptPicturesFrom(kFile), kit::KeptFrom::File);
}

// A link in the file's place is not followed: what it points at is neither
// read nor written, and the kept file takes its place.
TEST_F(KeptPictures, ALinkInItsPlaceIsNotFollowed)
{
    shown();
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("target"));
    ASSERT_TRUE(QFile::rename(file(), target));
    const QByteArray good = bytesOf(target);
    ASSERT_TRUE(QFile::link(target, file()));
    g_drawn.clear();
    shown();
    EXPECT_EQ(kit::keptPicturesFrom(kFile), kit::KeptFrom::Drawing);
    EXPECT_EQ(drawnInAll(), 3);
    EXPECT_FALSE(QFileInfo(file()).isSymLink());
    EXPECT_EQ(bytesOf(file()), good);
    EXPECT_EQ(bytesOf(target), good);
}

// A hard link in the file's place (another of the user's files, by a second
// name) is neither read nor closed to others: the kept file takes its place
// and the other file stays as it was, open to others as it was.
TEST_F(KeptPictures, AFileOfTwoNamesIsReplacedNotTouched)
{
    shown();
    const QByteArray good = bytesOf(file());
    const QString other = dir.filePath(QStringLiteral("notes.txt"));
    writeBytes(other, good);  // reads as a kept file would
    ASSERT_EQ(::chmod(QFile::encodeName(other).constData(), 0644), 0);
    ASSERT_TRUE(QFile::remove(file()));
    ASSERT_EQ(::link(QFile::encodeName(other).constData(), QFile::encodeName(file()).constData()), 0);
    g_drawn.clear();
    shown();
    EXPECT_EQ(kit::keptPicturesFrom(kFile), kit::KeptFrom::Drawing);
    EXPECT_EQ(drawnInAll(), 3);
    EXPECT_EQ(modeOf(other), 0644u);
    EXPECT_EQ(bytesOf(other), good);
    struct stat kept, notes;
    ASSERT_EQ(::stat(QFile::encodeName(file()).constData(), &kept), 0);
    ASSERT_EQ(::stat(QFile::encodeName(other).constData(), &notes), 0);
    EXPECT_NE(kept.st_ino, notes.st_ino);
    EXPECT_EQ(kept.st_nlink, 1u);
    EXPECT_EQ(modeOf(file()), 0600u);
    // Of one name again, it is read.
    shown();
    EXPECT_EQ(kit::keptPicturesFrom(kFile), kit::KeptFrom::File);
}

// The fresh files of writes a kill cut short (where the file system has no
// unnamed ones) are removed at the next write; the user's other files, of
// names alike, are not.
TEST_F(KeptPictures, WhatAKilledWriteLeftIsRemovedAtTheNextWrite)
{
    const QStringList leftovers{kFile + QStringLiteral(".a1B2c3"), kFile + QStringLiteral(".ZZZZZZ")};
    const QStringList kept{kFile + QStringLiteral(".a1B2c"), kFile + QStringLiteral(".a1B2c34"),
                           kFile + QStringLiteral(".a1B-c3"), kFile + QStringLiteral(".a1B_c3"),
                           kFile + QStringLiteral(".a1B~c3"), kFile + QStringLiteral("xa1B2c3"),
                           QStringLiteral("other.a1B2c3")};
    for (const QString& name : leftovers + kept) writeBytes(dir.filePath(name), "left");
    // Nor is a folder or a link of such a name, nor another user's file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(kFile + QStringLiteral(".q1w2e3")));
    const QString link = dir.filePath(kFile + QStringLiteral(".l1n2k3"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("other.a1B2c3")), link));
    const QString theirs = dir.filePath(kFile + QStringLiteral(".o1t2h3"));
    if (::geteuid() == 0) {
        writeBytes(theirs, "left");
        ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
    }
    shown();
    ASSERT_EQ(kit::keptPicturesFrom(kFile), kit::KeptFrom::Drawing);
    for (const QString& name : leftovers) EXPECT_FALSE(QFileInfo::exists(dir.filePath(name))) << qPrintable(name);
    for (const QString& name : kept) EXPECT_EQ(bytesOf(dir.filePath(name)), "left") << qPrintable(name);
    EXPECT_TRUE(QFileInfo(dir.filePath(kFile + QStringLiteral(".q1w2e3"))).isDir());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    if (::geteuid() == 0) {
        EXPECT_EQ(bytesOf(theirs), "left");
    }
    EXPECT_FALSE(bytesOf(file()).isEmpty());
}

// A kept file someone else could have written is never taken: drawn anew
// and written again for the user alone. One only others may read is
// taken, and closed to them.
TEST_F(KeptPictures, AFileOthersCouldWriteIsDrawnAnew)
{
    shown();
    const QByteArray good = bytesOf(file());
    // The seven drawn as the file has it, then a file whose seven is white.
    const QImage seven = kit::drawPictureAfresh(kSeven).toImage().convertToFormat(QImage::Format_ARGB32);
    QByteArray spoiled = good;
    const qsizetype sevenAt = good.indexOf("kept-test.seven") + qsizetype(strlen("kept-test.seven"));
    spoiled.replace(sevenAt, 16 * 16 * 4, QByteArray(16 * 16 * 4, '\xff'));
    ASSERT_EQ(spoiled.size(), good.size());
    struct Case {
        const char* what;
        mode_t mode;
        bool taken;
    };
    const Case cases[] = {
        {"written by the group", 0620, false}, {"by anyone", 0602, false},     {"by all", 0666, false},
        {"read by others", 0644, true},        {"the user's alone", 0600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(file(), spoiled);
        ASSERT_EQ(::chmod(QFile::encodeName(file()).constData(), c.mode), 0);
        g_drawn.clear();
        const std::vector<QImage> now = shown();
        EXPECT_EQ(kit::keptPicturesFrom(kFile), c.taken ? kit::KeptFrom::File : kit::KeptFrom::Drawing);
        EXPECT_EQ(now[0].convertToFormat(QImage::Format_ARGB32) == seven, !c.taken);
        EXPECT_EQ(bytesOf(file()), c.taken ? spoiled : good);
        EXPECT_EQ(modeOf(file()), 0600u);
    }
}

// As root: a kept file of another user's in root's folder is not taken
// (root may read and write anything, so ownership alone tells).
TEST_F(KeptPictures, AFileOfAnotherUserIsDrawnAnew)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    shown();
    const QByteArray good = bytesOf(file());
    ASSERT_EQ(::chown(QFile::encodeName(file()).constData(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(file()).constData(), 0600), 0);
    g_drawn.clear();
    shown();
    EXPECT_EQ(kit::keptPicturesFrom(kFile), kit::KeptFrom::Drawing);
    EXPECT_EQ(drawnInAll(), 3);
    EXPECT_EQ(QFileInfo(file()).ownerId(), 0u);
    EXPECT_EQ(modeOf(file()), 0600u);
    EXPECT_EQ(bytesOf(file()), good);
}

// The user's cache folder: torvin/torvin in XDG_CACHE_HOME (else in
// ~/.cache), made for the user alone; one others may write in keeps nothing.
TEST_F(KeptPictures, TheUsersCacheFolderIsTheirsAlone)
{
    const QString base = dir.filePath(QStringLiteral("base"));
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/home")));
    ::chmod(QFile::encodeName(base).constData(), 0700);
    const each_user::Env home("HOME", QFile::encodeName(base + QStringLiteral("/home")));
    const each_user::Env cache("XDG_CACHE_HOME", QByteArray());
    kit::setCacheFolder(std::nullopt);
    struct Case {
        const char* what;
        const char* xdg;  // from the base; null: none
        const char* folder;
    };
    const Case cases[] = {
        {"XDG_CACHE_HOME", "/xdg", "xdg/torvin/torvin"},
        {"no XDG_CACHE_HOME", nullptr, "home/.cache/torvin/torvin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.xdg) qputenv("XDG_CACHE_HOME", QFile::encodeName(base) + c.xdg);
        else qunsetenv("XDG_CACHE_HOME");
        const QString folder = base + QLatin1Char('/') + QLatin1String(c.folder);
        shown();
        EXPECT_EQ(modeOf(folder), 0700u);
        EXPECT_EQ(modeOf(folder + QLatin1Char('/') + kFile), 0600u);
        shown();
        EXPECT_EQ(kit::keptPicturesFrom(kFile), kit::KeptFrom::File);
    }
    const QString open = base + QStringLiteral("/open");
    ASSERT_TRUE(QDir().mkpath(open));
    ::chmod(QFile::encodeName(open).constData(), 0777);
    qputenv("XDG_CACHE_HOME", QFile::encodeName(open));
    shown();
    shown();
    EXPECT_EQ(kit::keptPicturesFrom(kFile), kit::KeptFrom::Drawing);
    EXPECT_FALSE(QFileInfo::exists(open + QStringLiteral("/torvin")));
}

}  // namespace
