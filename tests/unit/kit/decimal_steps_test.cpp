// Rounding to decimals without Qt: the half decided on the digits a box
// would show, both with halves away from zero and as Fix(t + 0.5) takes them.
#include "kit/decimal_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

TEST(DecimalSteps, HalvesAwayAndHalvesUpOnTheShownDigits)
{
    struct Case {
        double value;
        int places;
        double away, literal;
    };
    const Case cases[] = {
        {1.005, 2, 101, 101},  // the double lies below 1,005
        {-1.005, 2, -101, -100},
        {0.35 * 3, 1, 11, 11},  // 1,0499999999999998 shows as 1,05
        {434.99999999999994, -1, 44, 44},
        {-1.25, 1, -13, -12},
        {-1.24, 1, -12, -11},  // Fix(-12,4 + 0,5) is -11
        {-1.26, 1, -13, -12},
        {-12, 0, -12, -11},
        {-1.6, 0, -2, -1},
        {-0.7, 0, -1, 0},
        {-0.3, 0, 0, 0},
        {12350, -2, 124, 124},
        {2.4, 0, 2, 2},
        {0, 3, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kit::decimalSteps(c.value, c.places), c.away) << c.value << " at " << c.places;
        EXPECT_EQ(kit::decimalStepsLiteral(c.value, c.places), c.literal) << c.value << " at " << c.places;
    }
    EXPECT_FALSE(std::signbit(kit::decimalSteps(-0.0, 2)));
    EXPECT_FALSE(std::signbit(kit::decimalStepsLiteral(-0.3, 0)));
}

// Away from a half the literal steps are Fix(t + 0.5) of the double itself,
// of either sign: only a number lying on a half may round otherwise.
TEST(DecimalSteps, LiteralStepsAreFixOfTheHalfAddedAwayFromAHalf)
{
    std::mt19937_64 random(67);
    std::uniform_real_distribution<double> size(-5, 7);
    int compared = 0;
    for (int i = 0; i < 20000; ++i) {
        const double value = std::copysign(std::pow(10.0, size(random)), i % 2 ? 1.0 : -1.0);
        for (int places : {-2, 0, 1, 3}) {
            const double t = value * std::pow(10.0, places);
            if (std::abs(t) > 1e12 || std::abs(t - std::floor(t) - 0.5) < 1e-6) continue;
            ASSERT_EQ(kit::decimalStepsLiteral(value, places), std::trunc(t + 0.5) + 0.0) << value << " at " << places;
            ++compared;
        }
    }
    EXPECT_GT(compared, 50000);
}

TEST(DecimalSteps, NoNumberStaysNoNumberAndTooManyStepsAreInfinite)
{
    EXPECT_TRUE(std::isnan(kit::decimalSteps(NAN, 2)));
    EXPECT_TRUE(std::isnan(kit::decimalStepsLiteral(NAN, 2)));
    EXPECT_EQ(kit::decimalSteps(INFINITY, 1), INFINITY);
    EXPECT_EQ(kit::decimalStepsLiteral(-INFINITY, 1), -INFINITY);
    EXPECT_EQ(kit::decimalSteps(1e300, 200), INFINITY);
    EXPECT_EQ(kit::decimalSteps(-1e300, 200), -INFINITY);
    EXPECT_EQ(kit::decimalSteps(1.5e300, -300), 2);
}

}  // namespace
