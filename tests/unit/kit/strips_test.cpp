// Tall pictures and scroll bars are drawn in strips (so that Qt keeps each
// blend on the painting thread); the strips must give the very pixels that
// one draw gives.
#include "kit/picture.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A picture with a different colour in every pixel, half transparent in places.
QPixmap patterned(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixelColor(x, y, QColor((x * 7) % 256, (y * 5) % 256, (x + y) % 256, (x * y) % 3 ? 255 : 128));
    return QPixmap::fromImage(img);
}

}  // namespace

TEST(Strips, PixmapDrawnInStripsMatchesOneDraw)
{
    // Heights below, at and above a strip and the pool's 96 rows; clips of
    // one rectangle and of several a row.
    for (int h : {7, 20, 21, 96, 130, 257}) {
        const QPixmap pm = patterned(45, h);
        QRegion holes(QRect(0, 0, 80, 300));
        holes -= QRegion(10, 30, 8, 90);
        holes -= QRegion(30, 5, 4, 250);
        for (const QRegion& clip : {QRegion(QRect(0, 0, 80, 300)), holes}) {
            QImage one(80, 300, QImage::Format_RGB32), strips(80, 300, QImage::Format_RGB32);
            one.fill(QColor(30, 200, 90));
            strips.fill(QColor(30, 200, 90));
            {
                QPainter p(&one);
                p.setClipRegion(clip);
                p.drawPixmap(QPoint(5, 9), pm);
            }
            {
                QPainter p(&strips);
                p.setClipRegion(clip);
                kit::drawPixmapInStrips(p, QPoint(5, 9), pm);
            }
            EXPECT_EQ(one, strips) << "height " << h << ", clip of " << clip.rectCount() << " rectangles";
        }
    }
}

TEST(Strips, ScrollBarsLookAsFusionDrawsThem)
{
    // The program's style draws a tall scroll bar strip by strip; Fusion
    // draws it whole.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (Qt::Orientation o : {Qt::Vertical, Qt::Horizontal})
        for (int length : {19, 21, 97, 150, 301})
            for (int value : {0, 3, 100})
                for (bool enabled : {true, false}) {
                    QImage shown[2];
                    for (int k = 0; k < 2; ++k) {
                        QScrollBar bar(o);
                        if (k == 1) bar.setStyle(fusion.get());
                        bar.setRange(0, 100);
                        bar.setPageStep(20);
                        bar.setValue(value);
                        bar.setEnabled(enabled);
                        bar.resize(o == Qt::Vertical ? QSize(17, length) : QSize(length, 17));
                        QImage img(bar.width() + 6, bar.height() + 6, QImage::Format_RGB32);
                        img.fill(QColor(200, 120, 40));
                        bar.render(&img, QPoint(3, 3));
                        shown[k] = img;
                    }
                    EXPECT_EQ(shown[0], shown[1]) << (o == Qt::Vertical ? "vertical " : "horizontal ") << length
                                                  << " px, value " << value << (enabled ? "" : ", disabled");
                }
}
