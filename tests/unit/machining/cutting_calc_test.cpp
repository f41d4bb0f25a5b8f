// Cutting conditions: the worked examples of a machinist's handbook, each
// figure to the thousandth it is given to; the spindle speed and the
// cutting speed inverse to each other; an inch cut the same cut as its
// metric twin once every size is converted by the inch's definition.
#include "machining/cutting_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace cutting = machining::cutting;
using cutting::Units;

constexpr double kThousandth = 5e-4;

TEST(CuttingCalc, WorkedExamples)
{
    // Turning Ø50 at 120 m/min, f 0,2, ap 2 over 200: kc 2000, η 0,8.
    const double n = cutting::spindleSpeed(120, 50, Units::Metric);
    EXPECT_NEAR(n, 763.944, kThousandth);
    const double vf = cutting::feedRate(0.2, n);
    EXPECT_NEAR(vf, 152.789, kThousandth);
    const double T = cutting::cuttingTime(200, 1, vf);
    EXPECT_NEAR(T, 1.309, kThousandth);
    EXPECT_NEAR(T * 60, 78.5, 0.05);  // 1 min 18,5 s
    const double Q = cutting::turningRemoval(120, 2, 0.2, Units::Metric);
    EXPECT_NEAR(Q, 48, 1e-12);
    const double Pc = cutting::cuttingPower(Q, 2000, Units::Metric);
    EXPECT_NEAR(Pc, 1.6, 1e-12);
    EXPECT_NEAR(cutting::motorPower(Pc, 0.8), 2, 1e-12);

    // Drilling Ø10 at 25 m/min, f 0,15: the volume of the hole a minute
    // deepens, D·f·v/4 once π cancels.
    const double nd = cutting::spindleSpeed(25, 10, Units::Metric);
    EXPECT_NEAR(nd, 795.775, kThousandth);
    const double vfd = cutting::feedRate(0.15, nd);
    EXPECT_NEAR(vfd, 119.366, kThousandth);
    EXPECT_NEAR(cutting::drillingRemoval(10, vfd, Units::Metric), 10 * 0.15 * 25 / 4.0, 1e-12);
    EXPECT_NEAR(cutting::drillingRemoval(10, vfd, Units::Metric), 9.375, 1e-12);

    // Milling with a four-tooth Ø16 at 100 m/min, fz 0,05.
    const double nm = cutting::spindleSpeed(100, 16, Units::Metric);
    EXPECT_NEAR(nm, 1989.437, kThousandth);
    EXPECT_NEAR(cutting::millingFeedRate(0.05, 4, nm), 397.887, kThousandth);
    EXPECT_NEAR(cutting::millingRemoval(8, 2, 397.887, Units::Metric), 8 * 2 * 397.887 / 1000, 1e-12);

    // Tapping M10 × 1,5 at 300 rev/min: the tap advances a pitch a turn.
    EXPECT_NEAR(cutting::feedRate(1.5, 300), 450, 1e-12);

    // 300 surface feet a minute on a 1" bar.
    EXPECT_NEAR(cutting::spindleSpeed(300, 1, Units::Inch), 1145.916, kThousandth);
}

// A machine limited to 1500 rev/min turns the Ø16 cutter at 1500, not at
// the 1989 its 100 m/min asks, and so cuts at 75,398 m/min; below the
// limit, or without one, the speeds are the cut's own.
TEST(CuttingCalc, TheMachinesLimitHoldsTheSpindleBack)
{
    const cutting::Speeds held = cutting::fromCuttingSpeed(100, 16, 1500, Units::Metric);
    EXPECT_TRUE(held.limited);
    EXPECT_EQ(held.n, 1500);
    EXPECT_NEAR(held.v, 75.398, kThousandth);
    EXPECT_NEAR(held.v, M_PI * 16 * 1500 / 1000, 1e-12);

    const cutting::Speeds free = cutting::fromCuttingSpeed(100, 16, 2000, Units::Metric);
    EXPECT_FALSE(free.limited);
    EXPECT_NEAR(free.n, 1989.437, kThousandth);
    EXPECT_EQ(free.v, 100);
    EXPECT_FALSE(cutting::fromCuttingSpeed(100, 16, std::nullopt, Units::Metric).limited);
    // On the limit exactly nothing is held back.
    const double n = cutting::spindleSpeed(100, 16, Units::Metric);
    EXPECT_FALSE(cutting::fromCuttingSpeed(100, 16, n, Units::Metric).limited);

    const cutting::Speeds typed = cutting::fromSpindleSpeed(2000, 16, 1500, Units::Metric);
    EXPECT_TRUE(typed.limited);
    EXPECT_EQ(typed.n, 1500);
    EXPECT_NEAR(typed.v, held.v, 1e-12);
    const cutting::Speeds given = cutting::fromSpindleSpeed(1000, 16, 1500, Units::Metric);
    EXPECT_FALSE(given.limited);
    EXPECT_EQ(given.n, 1000);
    EXPECT_NEAR(given.v, M_PI * 16 / 1000 * 1000, 1e-12);
}

TEST(CuttingCalc, SpindleSpeedAndCuttingSpeedAreInverse)
{
    for (Units u : {Units::Metric, Units::Inch})
        for (double D : {0.5, 1.0, 10.0, 16.0, 50.0, 333.3, 2500.0})
            for (double v : {0.1, 8.0, 25.0, 120.0, 300.0, 1500.0}) {
                const double n = cutting::spindleSpeed(v, D, u);
                EXPECT_NEAR(cutting::cuttingSpeed(n, D, u), v, 1e-12 * v) << D << " " << v;
                EXPECT_NEAR(cutting::spindleSpeed(cutting::cuttingSpeed(n, D, u), D, u), n, 1e-12 * n) << D << " " << v;
            }
}

// The same cut measured in inches: 2 in Ø at 400 ft/min, f 0,01 in/rev, ap
// 0,1 in, a 3/4" cutter of 3 teeth, fz 0,004 in, ae 0,3 in. Every figure
// converted to mm and m/min and computed metric must agree, the volume by
// 25,4³ mm³ to the cubic inch.
TEST(CuttingCalc, AnInchCutIsItsMetricTwin)
{
    constexpr double in = 25.4, ft = 0.3048;       // mm, m
    const double cubicInch = in * in * in / 1000;  // cm³
    const double D = 2, v = 400, f = 0.01, ap = 0.1;
    const double n = cutting::spindleSpeed(v, D, Units::Inch);
    EXPECT_NEAR(n, cutting::spindleSpeed(v * ft, D * in, Units::Metric), 1e-9 * n);
    const double vf = cutting::feedRate(f, n);
    EXPECT_NEAR(vf * in, cutting::feedRate(f * in, n), 1e-9 * vf * in);

    const double Qin = cutting::turningRemoval(v, ap, f, Units::Inch);
    const double Qmm = cutting::turningRemoval(v * ft, ap * in, f * in, Units::Metric);
    EXPECT_NEAR(Qin * cubicInch, Qmm, 1e-9 * Qmm);
    EXPECT_NEAR(cutting::cuttingPower(Qin, 2100, Units::Inch), cutting::cuttingPower(Qmm, 2100, Units::Metric),
                1e-9 * Qmm);

    const double vfd = cutting::feedRate(0.006, cutting::spindleSpeed(90, 0.5, Units::Inch));
    EXPECT_NEAR(cutting::drillingRemoval(0.5, vfd, Units::Inch) * cubicInch,
                cutting::drillingRemoval(0.5 * in, vfd * in, Units::Metric), 1e-9);

    const double Dm = 0.75, fz = 0.004, ae = 0.3;
    const double vfm = cutting::millingFeedRate(fz, 3, cutting::spindleSpeed(350, Dm, Units::Inch));
    EXPECT_NEAR(vfm * in, cutting::millingFeedRate(fz * in, 3, cutting::spindleSpeed(350 * ft, Dm * in, Units::Metric)),
                1e-9 * vfm * in);
    EXPECT_NEAR(cutting::millingRemoval(ae, ap, vfm, Units::Inch) * cubicInch,
                cutting::millingRemoval(ae * in, ap * in, vfm * in, Units::Metric), 1e-9);
}

}  // namespace
