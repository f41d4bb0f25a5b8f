// The designation example's pictures: the product's name, then the
// designation as a fraction, all of it inside the picture, the fraction bar
// clear of the name.
#include "kit/picture.h"
#include "kit/sketch.h"
#include "sections/designation_example_data.h"
#include "shell/shared/window_helpers.h"

#include <gtest/gtest.h>
#include <QImage>

namespace {

// The longest run of dark pixels in any row: the fraction bar.
struct DarkRun {
    int y = -1, left = 0, right = -1;
};

DarkRun longestDarkRun(const QImage& img)
{
    DarkRun best;
    for (int y = 0; y < img.height(); ++y) {
        int start = -1;
        for (int x = 0; x <= img.width(); ++x) {
            const bool dark = x < img.width() && qGray(img.pixel(x, y)) < 128;
            if (dark && start < 0) start = x;
            if (!dark && start >= 0) {
                if (x - 1 - start > best.right - best.left) best = {y, start, x - 1};
                start = -1;
            }
        }
    }
    return best;
}

TEST(DesignationPictures, NameAndFractionStandInsideTheirPicture)
{
    for (std::size_t i = 0; i < sections::designationPictures.size(); ++i) {
        const auto& d = sections::designationPictures[i];
        const QString name = shared::qs(d.name), upper = shared::qs(d.upper), lower = shared::qs(d.lower);
        SCOPED_TRACE(name.toStdString() + " " + upper.toStdString());
        kit::SketchTextLog log;
        const QImage img = kit::drawPictureAfresh(QStringLiteral("sections-designation-%1").arg(i + 1)).toImage();
        ASSERT_FALSE(img.isNull());
        const QRectF picture(0, 0, img.width(), img.height());
        QStringList nameLines;
        double nameRight = 0, fractionLeft = img.width(), fractionRight = 0, upperBottom = 0, lowerTop = img.height();
        for (const kit::SketchText& t : log.texts()) {
            SCOPED_TRACE(t.text.toStdString());
            EXPECT_TRUE(picture.contains(t.box));
            if (t.text == upper || t.text == lower) {
                fractionLeft = std::min(fractionLeft, t.box.left());
                fractionRight = std::max(fractionRight, t.box.right());
                if (t.text == upper) upperBottom = t.box.bottom();
                else lowerTop = t.box.top();
            } else {
                nameLines << t.text;
                nameRight = std::max(nameRight, t.box.right());
            }
        }
        EXPECT_EQ(nameLines.join(QLatin1Char(' ')), name);
        EXPECT_LT(nameRight, fractionLeft);
        // The bar spans the fraction between its lines and stays clear of the name.
        const DarkRun bar = longestDarkRun(img);
        EXPECT_GT(bar.left, nameRight + 1);
        EXPECT_LE(bar.left, fractionLeft);
        EXPECT_GE(bar.right, fractionRight - 1);
        EXPECT_LT(bar.right, img.width() - 1);
        EXPECT_GT(bar.y, upperBottom - 3);
        EXPECT_LT(bar.y, lowerTop + 3);
    }
}

}  // namespace
