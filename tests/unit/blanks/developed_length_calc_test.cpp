#include "blanks/developed_length_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double pi = 3.14159265358979;

TEST(DevelopedLength, NeutralLayerBands)
{
    struct Case {
        double r, x;
    };
    for (const Case c : {Case{0.9, 0.5}, Case{1, 0.41}, Case{1.5, 0.44}, Case{2, 0.45}, Case{5, 0.48},
                         Case{9.99, 0.49996}, Case{10, 0.5}, Case{1.75, 0.445}, Case{3, 0.46}})
        EXPECT_NEAR(blanks::neutralLayer(c.r), c.x, 1e-12) << c.r;
}

TEST(DevelopedLength, WorkedCases)
{
    const double r90 = pi / 2;
    EXPECT_NEAR(blanks::arcLength(10, 2, 0.48, r90), 17.2, 0.05);
    EXPECT_NEAR(blanks::arcLength(10, 10, 0.5, r90), 23.6, 0.05);
    EXPECT_NEAR(blanks::sheetBendsLength(1, 3, 2, 0.44, 90), 86.1, 0.05);
    EXPECT_NEAR(blanks::pipeBendsLength(1, 30, 20, 90), 52.7, 0.05);
    EXPECT_NEAR(blanks::sheetBendsLength(2, 4, 2, 0.45, 120), 111.4, 0.05);
    EXPECT_NEAR(blanks::pipeBendsLength(4, 15, 10, 190), 115.6, 0.05);
    EXPECT_NEAR(blanks::inclinedRunLength(30 * pi / 180, 10, 10, 200, 40, 40), 217.5, 0.05);
    const auto v = blanks::invertedVLength(5, 2, 0.455, 60 * pi / 180, 100);
    ASSERT_TRUE(v.ok);
    EXPECT_NEAR(v.length, 188.1, 0.05);
    EXPECT_FALSE(blanks::invertedVLength(5, 2, 0.455, 60 * pi / 180, 1).ok);
}

TEST(DevelopedLength, SheetBendsAreArcsPlusStraightRuns)
{
    // One 90° bend: the legs' straight parts (outside size less S + R) plus a
    // quarter of the neutral circle.
    const double R = 6, S = 3, x = 0.43 + 0.01 * 2, h = 40, L1 = 60;
    const double byParts = (h - S - R) + (L1 - S - R) + 2 * pi * (R + x * S) / 4;
    EXPECT_NEAR(blanks::sheetBendsLength(1, R, S, x, h + L1), byParts, 1e-12);
}

}  // namespace
