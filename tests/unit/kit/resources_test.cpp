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
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <thread>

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

// Pictures drawn ahead on a worker are the ones the GUI thread draws, each
// drawn once: one the worker is drawing is waited for, one it has not begun
// is drawn on the GUI thread at once instead.
TEST(DrawAhead, SamePicturesEachDrawnOnce)
{
    static std::atomic<int> calls[3];
    static std::atomic<bool> lastBegun, lastMayEnd;
    static std::thread::id drewFirst;
    const QString prefix = QStringLiteral("ahead-test.");
    for (int i = 0; i < 3; ++i) {
        calls[i] = 0;
        kit::registerPicture(prefix + QString::number(i), [i] {
            ++calls[i];
            if (i == 2) {
                lastBegun = true;
                while (!lastMayEnd) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            if (i == 0) drewFirst = std::this_thread::get_id();
            QPixmap p(40 + i, 30);
            p.fill(Qt::transparent);
            QPainter g(&p);
            g.setRenderHint(QPainter::Antialiasing);
            g.setFont(QFont(QStringLiteral("Liberation Sans"), 11, QFont::Bold));
            g.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("Ж%1").arg(i));
            g.drawEllipse(QRectF(2.5, 3.5, 20, 12));
            return p;
        });
    }
    lastMayEnd = true;
    std::map<QString, QImage> onGui;
    for (int i = 0; i < 3; ++i) onGui[prefix + QString::number(i)] = kit::picture(prefix + QString::number(i)).pixmap().toImage();
    kit::trimPictureCache(0);

    lastBegun = false;
    lastMayEnd = false;
    kit::drawAhead(prefix);
    // The worker begins at the end of the list.
    while (!lastBegun) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The first one, asked for while the worker still draws the last: not
    // waited for.
    EXPECT_EQ(kit::picture(prefix + QStringLiteral("0")).pixmap().toImage(), onGui[prefix + QStringLiteral("0")]);
    EXPECT_EQ(drewFirst, std::this_thread::get_id());
    lastMayEnd = true;
    // The last, which the worker is drawing: waited for.
    EXPECT_EQ(kit::picture(prefix + QStringLiteral("2")).pixmap().toImage(), onGui[prefix + QStringLiteral("2")]);
    kit::finishDrawingAhead();
    for (int i = 0; i < 3; ++i) {
        const QString id = prefix + QString::number(i);
        EXPECT_EQ(kit::picture(id).pixmap().toImage(), onGui[id]) << i;
        EXPECT_EQ(calls[i], 2) << i;  // once before, once with the worker about
    }
    kit::trimPictureCache(0);
}

// The pictures windows draw ahead (the main window's key faces with text in
// several fonts, the About window's rings, the figure thumbnails) come out of
// the worker pixel for pixel as the GUI thread draws them.
TEST(DrawAhead, WindowPicturesAlike)
{
    for (const QString prefix : {QStringLiteral("Форма1."), QStringLiteral("autor_"), QStringLiteral("figury_thumb_")}) {
        std::map<QString, QImage> onGui;
        kit::trimPictureCache(0);
        for (const QString& id : kit::pictureIds())
            if (id.startsWith(prefix)) onGui[id] = kit::picture(id).pixmap().toImage();
        ASSERT_GT(onGui.size(), 15u) << qPrintable(prefix);
        kit::trimPictureCache(0);
        kit::drawAhead(prefix);
        for (const auto& [id, image] : onGui) EXPECT_EQ(kit::picture(id).pixmap().toImage(), image) << qPrintable(id);
        kit::finishDrawingAhead();
        kit::trimPictureCache(0);
    }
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
