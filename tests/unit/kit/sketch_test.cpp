#include "kit/sketch.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPixmap>

namespace {

void drawSample(kit::Sketch& s)
{
    s.circle(QPointF(30, 30), 20, kit::LineKind::Contour, QColor(200, 220, 240));
    s.line(QPointF(5, 70), QPointF(90, 55), kit::LineKind::Thin);
    s.dimDiameter(QPointF(30, 30), 20, 30, QStringLiteral("24,5"));
    s.text(QPointF(70, 20), QStringLiteral("Аб α=30°"), kit::Anchor::Centre, 90);
}

// The pixmap a picture is made into carries the very pixels that were drawn,
// on an opaque, a translucent and a transparent ground.
TEST(Sketch, MadePixmapHoldsTheDrawnPixels)
{
    for (const QColor& ground : {QColor(Qt::white), QColor(255, 240, 200, 128), QColor(Qt::transparent)}) {
        kit::Sketch drawn(100, 80, ground);
        drawSample(drawn);
        const QImage expected = drawn.image();

        const QImage made = kit::Sketch::make(100, 80, drawSample, ground)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(made.size(), expected.size()) << qPrintable(ground.name(QColor::HexArgb));
        EXPECT_TRUE(made == expected) << qPrintable(ground.name(QColor::HexArgb));
    }
}

}  // namespace
