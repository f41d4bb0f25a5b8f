// The cutting window's sketches are drawn once and kept, each in a file of
// its own: a later session reads them with the pixels drawn, and reads only
// the one it shows.
#include "kit/kept_pictures.h"
#include "kit/picture.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

namespace {

// Each id is also the file name looked for in the cache folder, and both tests walk this list, so
// a sketch left out of it goes unchecked.
const QStringList kSketches = {QStringLiteral("cutting-turning"),   QStringLiteral("cutting-drilling"),
                               QStringLiteral("cutting-milling"),   QStringLiteral("cutting-threading"),
                               QStringLiteral("cutting-roughness"), QStringLiteral("cutting-drill-point"),
                               QStringLiteral("cutting-chip")};

// Every test starts with an empty cache folder of its own, so no file from an earlier run can pass
// for a fresh drawing.
class CuttingSketches : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        kit::setCacheFolder(m_folder.path());
        kit::forgetKeptPictures();
    }
    void TearDown() override
    {
        // The folder setting outlives the fixture, so it is reset here, before m_folder's
        // destructor deletes the directory.
        kit::forgetKeptPictures();
        kit::setCacheFolder(QString());
    }
    QTemporaryDir m_folder;
};

TEST_F(CuttingSketches, AreReadAtTheNextSessionAsDrawn)
{
    for (const QString& id : kSketches) {
        SCOPED_TRACE(id.toStdString());
        const QImage drawn = kit::picture(id).pixmap().toImage();
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(kit::keptPicturesFrom(id), kit::KeptFrom::Drawing);
        EXPECT_TRUE(QFileInfo::exists(QDir(m_folder.path()).filePath(id)));
    }
    // Forgetting stands in for a new session: the files stay on disk, so the second pass has to
    // report File, not Drawing.
    kit::forgetKeptPictures();
    for (const QString& id : kSketches) {
        SCOPED_TRACE(id.toStdString());
        const QImage read = kit::picture(id).pixmap().toImage();
        EXPECT_EQ(kit::keptPicturesFrom(id), kit::KeptFrom::File);
        // QImage equality also compares the pixel format, so both sides are brought to one format
        // first.
        EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  kit::drawPictureAfresh(id).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

TEST_F(CuttingSketches, OneShownReadsNoOther)
{
    // With the folder empty this one is drawn; the others must stay NotYet, neither drawn nor
    // read.
    kit::picture(QStringLiteral("cutting-roughness")).pixmap();
    for (const QString& id : kSketches) {
        if (id == QStringLiteral("cutting-roughness")) continue;
        EXPECT_EQ(kit::keptPicturesFrom(id), kit::KeptFrom::NotYet) << id.toStdString();
    }
}

}  // namespace
