// What the program holds on to: the bounded cache of drawn pictures.
#include "kit/picture.h"

#include <gtest/gtest.h>
#include <QImage>
#include <map>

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
    const QString a = QStringLiteral("cache-test-a"), b = QStringLiteral("cache-test-b"),
                  c = QStringLiteral("cache-test-c");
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

}  // namespace
