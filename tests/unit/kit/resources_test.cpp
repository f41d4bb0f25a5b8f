// What the program holds on to and how it talks to the platform: the
// bounded cache of drawn pictures, the style's own arrow.
#include "kit/app.h"
#include "kit/picture.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

std::map<QString, int> g_drawn;

// A 100 x 100 picture (40 000 bytes) whose colour depends on its id.
QPixmap drawn(const QString& id, QColor colour)
{
    ++g_drawn[id];
    QPixmap p(100, 100);
    p.fill(colour);
    return p;
}

TEST(PictureCache, LetsGoOfTheLeastRecentlyUsedAndDrawsThemAgainAlike)
{
    kit::trimPictureCache(0);
    const QString a = QStringLiteral("cache-test-a"), b = QStringLiteral("cache-test-b"), c = QStringLiteral("cache-test-c");
    kit::registerPicture(a, [a] { return drawn(a, Qt::red); });
    kit::registerPicture(b, [b] { return drawn(b, Qt::green); });
    kit::registerPicture(c, [c] { return drawn(c, Qt::blue); });
    g_drawn.clear();

    const QImage firstA = kit::picture(a).pixmap().toImage();
    kit::picture(b).pixmap();
    kit::picture(c).pixmap();
    kit::picture(a).pixmap();  // a is now the most recent, b the oldest
    EXPECT_EQ(g_drawn[a], 1);

    // Room for two of the three: b goes.
    EXPECT_EQ(kit::trimPictureCache(2 * 40000), 2 * 40000);
    kit::picture(a).pixmap();
    kit::picture(c).pixmap();
    EXPECT_EQ(g_drawn[a], 1);
    EXPECT_EQ(g_drawn[c], 1);

    // The size of a picture let go is known without drawing it again.
    EXPECT_EQ(kit::picture(b).width(), 100);
    EXPECT_EQ(kit::picture(b).height(), 100);
    EXPECT_EQ(g_drawn[b], 1);

    // Asked for again, it is drawn again, the same.
    EXPECT_EQ(kit::picture(b).pixmap().toImage(), drawn(b, Qt::green).toImage());
    kit::trimPictureCache(0);
    EXPECT_EQ(kit::picture(a).pixmap().toImage(), firstA);
    EXPECT_EQ(g_drawn[a], 2);
    kit::trimPictureCache(0);
}

// The program's style reads the menu bar's overflow arrow itself; it must be
// the arrow Fusion gives, at every size.
TEST(ProgramStyle, OverflowArrowsAreFusions)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (QStyle::StandardPixmap sp : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon ours = QApplication::style()->standardIcon(sp);
        const QIcon theirs = fusion->standardIcon(sp);
        ASSERT_FALSE(theirs.availableSizes().isEmpty());
        EXPECT_EQ(ours.availableSizes(), theirs.availableSizes());
        for (const QSize& s : theirs.availableSizes()) EXPECT_EQ(ours.pixmap(s).toImage(), theirs.pixmap(s).toImage()) << sp;
        for (const QSize& s : {QSize(12, 12), QSize(24, 15)}) EXPECT_EQ(ours.pixmap(s).toImage(), theirs.pixmap(s).toImage()) << sp;
        auto painted = [](const QIcon& icon, QIcon::Mode mode) {
            QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            icon.paint(&p, QRect(3, 2, 20, 14), Qt::AlignCenter, mode);
            return image;
        };
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
            EXPECT_EQ(painted(ours, mode), painted(theirs, mode)) << sp << " mode " << mode;
    }
}

}  // namespace
