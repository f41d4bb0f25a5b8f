// Rounding to decimals without Qt: the half decided on the digits a box
// would show, both with halves away from zero and as Fix(t + 0.5) takes them.
#include "kit/decimal_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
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

// Degrees, minutes and seconds off the angle's 15 digits: a true half
// second rounds up even where the double's own seconds lie below it.
TEST(DecimalSteps, SexagesimalPartsReadOffTheShownDigits)
{
    struct Case {
        double size, degrees, minutes, seconds;
    };
    const Case cases[] = {
        {26.00125, 26, 0, 5},   // 4,5": from the double 4,49999999999591
        {-26.00125, 26, 0, 5},  // the size: the caller adds the sign
        {120.00125, 120, 0, 5},
        {0.00375, 0, 0, 14},  // 13,5"
        {10.0125, 10, 0, 45},
        {10.001249999, 10, 0, 4},
        {5 + 44 / 60.0 + 21.2 / 3600, 5, 44, 21},
        {5 + 44 / 60.0 + 20.6 / 3600, 5, 44, 21},
        {10.0165277777778, 10, 0, 60},   // 59,50000000008": a whole minute, for the caller to carry
        {10.9998611111112, 10, 59, 60},  // 59' 59,50000000032"
        {10.9998611111111, 10, 59, 59},  // 59' 59,49999999996"
        {359.999861111112, 359, 59, 60},
        {0.5, 0, 30, 0},
        {1e-5, 0, 0, 0},               // 0,036"
        {0.000138888888889, 0, 0, 1},  // 0,5"
        {123456.789, 123456, 47, 20},  // 20,4"
        {1e15, 1e15, 0, 0},
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.size);
        const kit::Sexagesimal s = kit::sexagesimal(c.size);
        EXPECT_EQ(s.degrees, c.degrees);
        EXPECT_EQ(s.minutes, c.minutes);
        EXPECT_EQ(s.seconds, c.seconds);
    }
    // Over three degrees, every half second that the digits hold exactly
    // (each 4,5") rounds up, and every whole second stays.
    for (int halves = 0; halves <= 3 * 7200; ++halves) {
        if (halves % 2 == 1 && halves % 9 != 0) continue;
        const kit::Sexagesimal s = kit::sexagesimal(17 + halves / 7200.0);
        ASSERT_EQ(s.degrees * 3600 + s.minutes * 60 + s.seconds, 17 * 3600 + (halves + 1) / 2) << halves;
    }
}

// The seconds to a tenth or a thousandth, halves up on the shown digits,
// 60 left for the caller to carry, and far below a second the wide
// arithmetic holding the small angle's many places.
TEST(DecimalSteps, SexagesimalSecondsToDecimals)
{
    struct Case {
        double size;
        int places;
        double degrees, minutes, seconds;
    };
    const Case cases[] = {
        {2.86240522611175, 1, 2, 51, 44.7},  // 44,65881...
        {26.00125, 1, 26, 0, 4.5},
        {26.000125, 1, 26, 0, 0.5},  // 0,45" exactly: up
        {26.0001249, 1, 26, 0, 0.4},
        {1 + 59 / 60.0 + 59.96 / 3600, 1, 1, 59, 60},
        {2.5e-7, 3, 0, 0, 0.001},  // 0,0009"
        {1e-12, 3, 0, 0, 0},
        {45, 1, 45, 0, 0},
        {5.724810452223496, 3, 5, 43, 29.318},  // 29,31762...
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.size);
        const kit::Sexagesimal s = kit::sexagesimal(c.size, c.places);
        EXPECT_EQ(s.degrees, c.degrees);
        EXPECT_EQ(s.minutes, c.minutes);
        EXPECT_DOUBLE_EQ(s.seconds, c.seconds);
    }
}

}  // namespace
