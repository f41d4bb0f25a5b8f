// Cutting conditions: the worked examples of a machinist's handbook, each
// figure to the thousandth it is given to; the spindle speed and the
// cutting speed inverse to each other; an inch cut the same cut as its
// metric twin once every size is converted by the inch's definition.
#include "machining/cutting_calc.h"

#include "kit/numtext.h"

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

// ---------------------------------------------------------------- the torque and the horsepower

// The turning example: 1,6 kW at 763,944 rev/min is 20 N·m, the power over
// the angular speed 2π·n/60.
TEST(CuttingCalc, TorqueIsThePowerOverTheAngularSpeed)
{
    const double n = cutting::spindleSpeed(120, 50, Units::Metric);
    EXPECT_NEAR(cutting::spindleTorque(1.6, n), 20, 1e-12);
    for (double Pc : {0.01, 1.6, 37.5})
        for (double rpm : {0.5, 100.0, 763.944, 24000.0})
            EXPECT_NEAR(cutting::spindleTorque(Pc, rpm), Pc * 1000 / (2 * M_PI * rpm / 60),
                        1e-12 * cutting::spindleTorque(Pc, rpm));
}

// A horsepower is 550 foot-pounds-force a second: 550 · 0,3048 m ·
// 0,45359237 kg · 9,80665 m/s².
TEST(CuttingCalc, AHorsepowerIs550FootPoundsForceASecond)
{
    const double hp = 550 * 0.3048 * 0.45359237 * 9.80665;  // W
    EXPECT_NEAR(cutting::horsepower(hp / 1000), 1, 1e-15);
    EXPECT_NEAR(cutting::horsepower(1.6), 1600 / hp, 1e-14);
}

// ---------------------------------------------------------------- turning: the finish a feed leaves

// f 0,2 with a nose radius of 0,8: Rz 6,25 µm, Ra 1,60375074774896 µm;
// Ra 1,6 is left by f 0,199765989613815.
TEST(CuttingCalc, RoughnessOfAFeedAndFeedOfARoughnessAgreeInBothUnits)
{
    EXPECT_NEAR(cutting::roughnessRz(0.2, 0.8, Units::Metric), 6.25, 1e-13);
    EXPECT_NEAR(cutting::roughnessRa(0.2, 0.8, Units::Metric), 1.60375074774896, 1e-14);
    EXPECT_NEAR(cutting::feedForRoughness(1.6, 0.8, Units::Metric), 0.199765989613815, 1e-15);
    // The same cut in inches gives the same micrometres.
    EXPECT_NEAR(cutting::roughnessRa(0.2 / 25.4, 0.8 / 25.4, Units::Inch), 1.60375074774896, 1e-13);
    EXPECT_NEAR(cutting::feedForRoughness(1.6, 0.8 / 25.4, Units::Inch) * 25.4, 0.199765989613815, 1e-14);
}

// The nose leaves arcs of radius r a feed apart. Their height from crest to
// valley is r − √(r² − f²/4), which the parabola f²/(8r) follows to f⁴; the
// mean deviation of that parabola from its mean line, integrated, is Ra.
TEST(CuttingCalc, RzAndRaAreTheCuspsOfTheNose)
{
    for (double r : {0.2, 0.8, 1.6})
        for (double f : {0.01, 0.05, 0.2, 0.4}) {
            const double exact = (r - std::sqrt(r * r - f * f / 4)) * 1000;
            EXPECT_NEAR(cutting::roughnessRz(f, r, Units::Metric), exact, 1000 * std::pow(f, 4) / (r * r * r)) << f;

            constexpr int steps = 200000;
            const auto y = [&](double x) { return x * x / (2 * r); };
            double mean = 0, deviation = 0;
            for (int k = 0; k < steps; ++k) mean += y(-f / 2 + (k + 0.5) * f / steps);
            mean /= steps;
            for (int k = 0; k < steps; ++k) deviation += std::fabs(y(-f / 2 + (k + 0.5) * f / steps) - mean);
            const double Ra = deviation / steps * 1000;
            EXPECT_NEAR(cutting::roughnessRa(f, r, Units::Metric), Ra, 1e-6 * Ra) << f;
            EXPECT_NEAR(cutting::feedForRoughness(Ra, r, Units::Metric), f, 1e-6 * f) << f;
        }
}

// ---------------------------------------------------------------- milling: the chip and the scallop

// A typed feed rate over the teeth and the turns: 397,887 mm/min on four
// teeth at 1989,437 rev/min is 0,05 a tooth.
TEST(CuttingCalc, TheChipLoadOfAFeedRate)
{
    const double n = cutting::spindleSpeed(100, 16, Units::Metric);
    EXPECT_NEAR(cutting::chipLoad(cutting::millingFeedRate(0.05, 4, n), 4, n), 0.05, 1e-15);
    EXPECT_NEAR(cutting::chipLoad(400, 4, 2000), 0.05, 1e-15);
}

// D 16, ae 2, fz 0,05: hex 0,0330718913883074; hex 0,05 wants fz
// 0,0755928946018454. The tooth meets the work over an angle φ with
// cos φ = 1 − 2·ae/D, and the chip is thickest where it leaves: fz·sin φ.
TEST(CuttingCalc, TheChipThinsInANarrowCut)
{
    EXPECT_NEAR(cutting::thinnedChip(0.05, 2, 16), 0.0330718913883074, 1e-16);
    EXPECT_NEAR(cutting::feedForChip(0.05, 2, 16), 0.0755928946018454, 1e-16);
    for (double D : {6.0, 16.0, 80.0})
        for (double ae : {0.001, 0.1, 1.0, 2.0, 2.999, 3.0})
            if (ae < D / 2) {
                const double φ = std::acos(1 - 2 * ae / D);
                EXPECT_NEAR(cutting::thinnedChip(0.1, ae, D), 0.1 * std::sin(φ), 1e-9 * 0.1 * std::sin(φ)) << D << ae;
                EXPECT_NEAR(cutting::feedForChip(cutting::thinnedChip(0.1, ae, D), ae, D), 0.1, 1e-15) << D << ae;
            }
    // From half the cutter on, the tooth cuts its whole feed somewhere.
    for (double ae : {8.0, 10.0, 16.0}) {
        EXPECT_EQ(cutting::chipThinning(ae, 16), 1) << ae;
        EXPECT_EQ(cutting::thinnedChip(0.05, ae, 16), 0.05) << ae;
    }
}

// Two passes of a ball of radius R a step s apart cross at √(R² − (s/2)²)
// below the centres; the scallop is what is left above that. A fine step
// keeps its digits: s²/(8R) for s far below R.
TEST(CuttingCalc, TheScallopOfABallNoseCutter)
{
    for (double D : {2.0, 10.0, 16.0})
        for (double s : {0.1, 0.5, 1.0, 2.0}) {
            const double R = D / 2, crossing = std::sqrt(R * R - s * s / 4);
            EXPECT_NEAR(cutting::scallopHeight(D, s), R - crossing, 1e-13) << D << " " << s;
        }
    EXPECT_NEAR(cutting::scallopHeight(10, 10), 5, 1e-15);
    EXPECT_NEAR(cutting::scallopHeight(16, 1e-4), 1e-8 / (8 * 8), 1e-20);
}

// ---------------------------------------------------------------- drilling: the point and the countersink

// D 10 at 118°: a point 3,0043030951378 long; Dк 12 at 90° over a 6,6
// hole is 2,7 deep, from its point 6.
TEST(CuttingCalc, TheDrillsPointAndTheCountersinksDepth)
{
    EXPECT_NEAR(cutting::drillPointLength(10, 118), 3.0043030951378, 1e-13);
    EXPECT_NEAR(cutting::countersinkDepth(12, 6.6, 90), 2.7, 1e-14);
    EXPECT_NEAR(cutting::countersinkDepth(12, 0, 90), 6, 1e-14);
    // The cone's half angle, seen from its length and radius, is the one
    // given; a flat point has no length.
    for (double σ : {60.0, 90.0, 118.0, 135.0, 140.0})
        EXPECT_NEAR(2 * std::atan2(5, cutting::drillPointLength(10, σ)) * 180 / M_PI, σ, 1e-12) << σ;
    EXPECT_NEAR(cutting::drillPointLength(10, 180), 0, 1e-14);
}

// The windows take a figure within 1E-12 of its range's end, or of the
// limit another box sets it, as on it. A flat point is no cone at any
// diameter (π's digits once left a Ø10000 drill 8E-12 long at 180°, shown
// so), nor a negative one a hair past 180°; near 180° the length keeps its
// digits, the tangent of the small angle the point lacks of flat. A
// countersink a hair narrower than its hole has no depth, not a negative
// one; a step a hair wider than the ball leaves its radius, not NaN.
TEST(CuttingCalc, OnTheEndsOfTheirRangesTheSizesStaySound)
{
    for (double D : {0.01, 10.0, 10000.0}) {
        EXPECT_EQ(cutting::drillPointLength(D, 180), 0) << D;
        EXPECT_EQ(cutting::drillPointLength(D, 180 * (1 + 1e-13)), 0) << D;
        EXPECT_EQ(cutting::countersinkDepth(2 * D, D, 180), 0) << D;
        EXPECT_EQ(cutting::countersinkDepth(D * (1 - 5e-13), D, 60), 0) << D;
        EXPECT_EQ(cutting::countersinkDepth(D * (1 - 5e-13), D, 180 * (1 + 1e-13)), 0) << D;
        EXPECT_NEAR(cutting::scallopHeight(D, D * (1 + 1e-13)), D / 2, 1e-15 * D) << D;
    }
    // 179,99999999° on Ø10000: half of what it lacks of 180°, in radians,
    // is the tangent to 1E-21 of itself.
    const double σ = 179.99999999, lacks = (180 - σ) / 2 * M_PI / 180;
    EXPECT_NEAR(cutting::drillPointLength(10000, σ), 5000 * lacks, 1e-13 * 5000 * lacks);
    EXPECT_NEAR(cutting::countersinkDepth(10000, 0, σ), 5000 * lacks, 1e-13 * 5000 * lacks);
    // A step just short of the cutter: the root of the difference of two
    // near squares, kept to its digits.
    const double R = 500, half = R * (1 - 1e-13);
    EXPECT_NEAR(cutting::scallopHeight(2 * R, 2 * half), R - std::sqrt((R - half) * (R + half)), 4e-16 * R);
}

// ---------------------------------------------------------------- millimetres and inches exactly

// A figure as the user types it, read exactly.
kit::Rational typed(const char* text) { return kit::parseExactNumber(kit::toLocaleSign(QString::fromUtf8(text))); }

// The exact product as the window shows it, rounded once: with the comma.
QString shown(const kit::Rational& x) { return kit::formatExact(x).replace(kit::decimalSign(), u','); }

TEST(CuttingCalc, AFigureIsConvertedExactly)
{
    using cutting::Quantity;
    constexpr Units mm = Units::Metric, in = Units::Inch;
    struct Case {
        const char* figure;
        Quantity quantity;
        Units from, to;
        const char* shown;
    };
    const Case cases[] = {
        {"50", Quantity::Length, mm, in, "1,96850393700787"},
        {"120", Quantity::Speed, mm, in, "393,700787401575"},
        {"0,2", Quantity::Length, mm, in, "0,0078740157480315"},
        {"1", Quantity::Length, in, mm, "25,4"},
        {"300", Quantity::Speed, in, mm, "91,44"},
        {"13", Quantity::Pitch, in, mm, "1,95384615384615"},
        {"1,5", Quantity::Pitch, mm, in, "16,9333333333333"},
        {"25,4", Quantity::Pitch, mm, in, "1"},
        // 5,0000000000025 in is 127,0000000000635 mm exactly: a half in the
        // sixteenth digit, rounded away from zero.
        {"5,0000000000025", Quantity::Length, in, mm, "127,000000000064"},
        {"-2", Quantity::Length, in, mm, "-50,8"},
        {"0", Quantity::Length, in, mm, "0"},
        {"0", Quantity::Pitch, in, mm, "0"},
        {"0,75", Quantity::Length, mm, mm, "0,75"},
        {"10000", Quantity::Length, mm, in, "393,700787401575"},
        // 20 digits typed are 20 digits converted
        {"1,0000000000000000005", Quantity::Length, in, mm, "25,4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(cutting::convert(typed(c.figure), c.quantity, c.from, c.to)), QString::fromUtf8(c.shown))
            << c.figure;
    EXPECT_EQ(shown(cutting::pitchOfThreadsPerInch(typed("13"))), QStringLiteral("0,0769230769230769"));
    // There and back is the figure itself, not its rounding.
    for (const char* f : {"50", "0,2", "1,96850393700787", "7"})
        for (Quantity q : {Quantity::Length, Quantity::Speed, Quantity::Pitch})
            EXPECT_EQ(cutting::convert(cutting::convert(typed(f), q, mm, in), q, in, mm), typed(f)) << f;
}

// A figure whose product lies past a double's range is converted as well;
// the window then keeps its text.
TEST(CuttingCalc, AFigurePastADoublesRangeIsConvertedToo)
{
    using cutting::Quantity;
    EXPECT_TRUE(
        std::isinf(kit::toDouble(cutting::convert(typed("1E+307"), Quantity::Length, Units::Inch, Units::Metric))));
    EXPECT_EQ(shown(cutting::convert(typed("1E-300"), Quantity::Length, Units::Inch, Units::Metric)),
              QStringLiteral("2,54E-299"));
    EXPECT_EQ(shown(cutting::convert(typed("1E+300"), Quantity::Pitch, Units::Metric, Units::Inch)),
              QStringLiteral("2,54E-299"));
}

// ---------------------------------------------------------------- the limit one figure sets another

// Each figure that keeps another within its limit gives that limit back
// when put into the formula it came from, in both units: the diameter at
// which v turns at n, the teeth and the spindle speed of a chip load, the
// passes and the feed rate of a time.
TEST(CuttingCalc, ALimitPutBackGivesTheFigureItKeeps)
{
    for (Units u : {Units::Metric, Units::Inch})
        for (double v : {0.1, 15.7, 121.92, 10000.0})
            for (double n : {0.1, 318.3, 500000.0}) {
                const double D = cutting::diameterAt(v, n, u);
                EXPECT_NEAR(cutting::spindleSpeed(v, D, u), n, 1e-14 * n) << v << " " << n;
                EXPECT_NEAR(cutting::cuttingSpeed(n, D, u), v, 1e-14 * v) << v << " " << n;
            }
    for (double vf : {0.001, 20000.0, 100000.0})
        for (double fz : {0.0001, 0.05, 50.0})
            for (double n : {0.1, 100.0, 500000.0}) {
                const double z = cutting::teethForChipLoad(vf, fz, n);
                EXPECT_NEAR(cutting::chipLoad(vf, z, n), fz, 1e-14 * fz);
                EXPECT_NEAR(cutting::chipLoad(vf, z, cutting::spindleSpeedForChipLoad(vf, fz, z)), fz, 1e-14 * fz);
            }
    for (double L : {0.001, 99999.0, 1000000.0})
        for (double vf : {0.001, 530.516, 100000.0}) {
            const double T = 1e12;
            EXPECT_NEAR(cutting::cuttingTime(L, cutting::passesForTime(T, L, vf), vf), T, 1e-14 * T);
            EXPECT_NEAR(cutting::cuttingTime(L, 10000, cutting::feedRateForTime(T, L, 10000)), T, 1e-14 * T);
        }
}

// A finish Ra wants f = √(18·√3·r·Ra) of a nose r: the most radius is the
// one whose feed is the widest allowed, the least the one whose feed is
// its own width, 2·r; in inches the same micrometres.
TEST(CuttingCalc, TheNoseRadiiThatLeaveAFinish)
{
    for (double Ra : {0.001, 1.6, 102.6, 1000.0}) {
        const double most = cutting::radiusForRoughness(Ra, 50, Units::Metric);
        EXPECT_NEAR(cutting::feedForRoughness(Ra, most, Units::Metric), 50, 1e-13 * 50) << Ra;
        const double least = cutting::narrowestRadiusForRoughness(Ra, Units::Metric);
        EXPECT_NEAR(cutting::feedForRoughness(Ra, least, Units::Metric), 2 * least, 1e-13 * least) << Ra;
        EXPECT_NEAR(cutting::roughnessRa(2 * least, least, Units::Metric), Ra, 1e-13 * Ra) << Ra;
        EXPECT_NEAR(cutting::narrowestRadiusForRoughness(Ra, Units::Inch) * 25.4, least, 1e-13 * least) << Ra;
        EXPECT_NEAR(cutting::radiusForRoughness(Ra, 50 / 25.4, Units::Inch) * 25.4, most, 1e-12 * most) << Ra;
    }
    // Ra 1,6 on a 0,8 nose: f 0,19977; a nose of 0,8 is the most that
    // leaves 1,6 at that feed.
    EXPECT_NEAR(cutting::radiusForRoughness(1.6, 0.199765989613815, Units::Metric), 0.8, 1e-14);
}

// The width of cut at which the tooth's arc of contact, cos φ = 1 − 2·ae/D,
// leaves a chip fz·sin φ as thick as hex: from the angle, and back through
// the thinning; from half the cutter on the chip is the whole feed.
TEST(CuttingCalc, TheWidthAndTheDiameterOfAChip)
{
    for (double D : {6.0, 16.0, 10000.0})
        for (double t : {1e-6, 0.01, 0.6614378, 0.999}) {
            const double fz = 50, hex = t * fz;
            // (1 − cos φ) / 2 as sin²(φ/2), true to its digits for a small φ
            const double half = std::sin(std::asin(t) / 2), ae = half * half * D;
            EXPECT_NEAR(cutting::widthForChip(hex, fz, D), ae, 1e-9 * ae) << D << " " << t;
            EXPECT_NEAR(cutting::thinnedChip(fz, cutting::widthForChip(hex, fz, D), D), hex, 1e-12 * hex)
                << D << " " << t;
            const double most = cutting::diameterForChip(hex, fz, ae);
            EXPECT_NEAR(most, D, 1e-9 * D) << D << " " << t;
            EXPECT_NEAR(cutting::thinnedChip(fz, ae, most), hex, 1e-9 * hex) << D << " " << t;
        }
    // A thin chip keeps its digits: t² / 4 of the cutter.
    EXPECT_NEAR(cutting::widthForChip(1e-6, 1, 16), 16 * 1e-12 / 4, 16 * 1e-12 / 4 * 1e-9);
    EXPECT_EQ(cutting::widthForChip(50, 50, 16), 8);
    // A chip taken on its limit to the last digit, a hair over the feed.
    EXPECT_EQ(cutting::widthForChip(std::nextafter(50.0, 100.0), 50, 16), 8);
    EXPECT_EQ(cutting::diameterForChip(50, 50, 3), 6);
}

}  // namespace
