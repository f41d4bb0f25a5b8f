/*
 * Checks the conversion between an eccentricity and its shim in both directions, first by figures,
 * then by a round trip. The checked entry points shimFor and eccentricityFor must refuse the same
 * inputs and otherwise return exactly what the bare formulas give.
 */
#include "blanks/eccentric_calc.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    double D, e, t;
};

TEST(EccentricShim, ShimOfAnEccentricityAndEccentricityOfAShim)
{
    // Both rows fit t = 1.5e + √(R² - 0.75e²) - R with R = D / 2: for 50 and 10, 15 + 23.452 - 25
    // = 13.452.
    for (const Case c : {Case{100, 5, 7.312}, Case{50, 10, 13.452}}) {
        EXPECT_NEAR(blanks::eccentricShim(c.D, c.e), c.t, 5e-4) << c.D << " " << c.e;
        EXPECT_NEAR(blanks::eccentricityOfShim(c.D, c.t), c.e, 5e-4) << c.D << " " << c.t;
    }
}

TEST(EccentricShim, ModesAreInverse)
{
    // The ratios stop short of 0.5, where shim and eccentricity meet at half the diameter; the
    // tolerance grows with D.
    for (double D : {10.0, 50.0, 100.0, 333.0})
        for (double ratio : {0.01, 0.1, 0.25, 0.4, 0.49}) {
            const double e = D * ratio;
            EXPECT_NEAR(blanks::eccentricityOfShim(D, blanks::eccentricShim(D, e)), e, 1e-9 * D) << D << " " << e;
        }
}

// Nothing past half the diameter: the given value refused, the value of the
// formula kept inside.
TEST(EccentricShim, GivenValueBetweenNoneAndHalfTheDiameter)
{
    using blanks::EccentricFault;
    // One table serves both directions because they share the limit, and half itself is refused.
    // With D = 0 the value 5 is also past half, yet the diameter is the fault named.
    const struct {
        double D, x;
        EccentricFault fault;
    } cases[] = {
        {50, 30, EccentricFault::Half},    {50, 25, EccentricFault::Half},  {50, 24.99, EccentricFault::None},
        {10, 5, EccentricFault::Half},     {10, 4.9, EccentricFault::None}, {10, 0, EccentricFault::Given},
        {10, -1, EccentricFault::Given},   {0, 5, EccentricFault::Diameter}, {-10, 1, EccentricFault::Diameter},
    };
    for (const auto& c : cases) {
        const blanks::Eccentric shim = blanks::shimFor(c.D, c.x), e = blanks::eccentricityFor(c.D, c.x);
        EXPECT_EQ(shim.fault, c.fault) << c.D << " " << c.x;
        EXPECT_EQ(e.fault, c.fault) << c.D << " " << c.x;
        if (c.fault == EccentricFault::None) {
            EXPECT_EQ(shim.value, blanks::eccentricShim(c.D, c.x));
            EXPECT_EQ(e.value, blanks::eccentricityOfShim(c.D, c.x));
        }
    }
}

}  // namespace
