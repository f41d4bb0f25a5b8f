#include "blanks/cone_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ConePattern, GeneratrixHeightAndChordOfTheFan)
{
    const auto p = blanks::conePattern(200, 200, 50.0 / 200);
    EXPECT_NEAR(p.l, 206.16, 0.01);
    EXPECT_NEAR(blanks::fanHeight(p), 263.2, 0.05);
    EXPECT_NEAR(blanks::fanChord(p), 569.3, 0.05);
    const auto q = blanks::conePattern(200, 50, 50.0 / 50);
    EXPECT_NEAR(q.R, 141.42, 0.01);
    EXPECT_NEAR(blanks::ringHeight(q), 227.1, 0.05);
}

TEST(ConePattern, ArcLengthIsTheBaseCircumference)
{
    // The outer arc of the pattern is the cone's base rolled out.
    for (double slope : {0.1, 0.5, 1.0, 3.0}) {
        const auto p = blanks::conePattern(120, 80, slope);
        EXPECT_NEAR(p.R * p.t, 3.14159265358979 * 120, 1e-9) << slope;
    }
}

TEST(ConePattern, SectorAngleReachesPiAtThirtyDegrees)
{
    const double tan30 = std::tan(3.14159265358979 / 6);
    EXPECT_LT(blanks::conePattern(100, 100, tan30 * 0.999).t, 3.14159265358979);
    EXPECT_NEAR(blanks::conePattern(100, 100, tan30).t, 3.14159265358979, 1e-12);
}

// The sizes no truncated cone has, the diameters judged before the height;
// a full cone (D1 = 0) is a cone.
TEST(ConePattern, Faults)
{
    using F = blanks::ConeFault;
    const struct {
        double D, D1, h;
        F fault;
    } cases[] = {
        {200, 100, 50, F::None},     {200, 0, 50, F::None},    {100, 100, 50, F::Diameters},
        {100, 120, 0, F::Diameters}, {200, 100, 0, F::Height}, {200, 0, 0, F::Height},
    };
    for (const auto& c : cases)
        EXPECT_EQ(blanks::coneFault(c.D, c.D1, c.h), c.fault) << c.D << " " << c.D1 << " " << c.h;
}

}  // namespace
