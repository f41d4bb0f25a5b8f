// The style draws with one palette for each set of colours, whatever object
// a control holds: a window opened again draws under the keys it drew with
// before, and the style's cache of drawings keeps no keys of windows gone.
#include "kit/app.h"

#include <gtest/gtest.h>
#include <QPalette>

namespace {

TEST(ProgramStyle, OnePaletteForEachSetOfColours)
{
    QPalette a;
    a.setColor(QPalette::Base, QColor(255, 255, 192));
    QPalette b;  // another object, the same colours
    b.setColor(QPalette::Base, QColor(255, 255, 192));
    ASSERT_NE(a.cacheKey(), b.cacheKey());
    EXPECT_EQ(kit::drawingPalette(a).cacheKey(), kit::drawingPalette(b).cacheKey());
    QPalette c = b;
    c.setColor(QPalette::Disabled, QPalette::Text, QColor(1, 2, 3));
    EXPECT_NE(kit::drawingPalette(c).cacheKey(), kit::drawingPalette(a).cacheKey());
    EXPECT_EQ(kit::drawingPalette(c).color(QPalette::Disabled, QPalette::Text), QColor(1, 2, 3));
}

}  // namespace
