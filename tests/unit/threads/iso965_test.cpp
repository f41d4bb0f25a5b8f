// The limits of d2 of metric external threads against ISO 965-1: the basic
// d2 as the standard's tables of basic sizes print it, es and Td2 as read
// in the data file's rows, the limits worked out here from them; and the
// limits the published tables of limits of size print for a few threads.
// Then the nut's D1 limits and where a drill stands against them.
#include "threads/iso965.h"
#include "threads/thread_calc.h"
#include "threads/thread_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace threads;

// A thread with the figures for its pitch and diameter range: the basic
// d2 (µm), es of g, and Td2 of the grades 4, 6 and 8 (0: the file has none).
struct Thread {
    const char* name;
    double d, P;
    long long d2;
    int esG, td2Of4, td2Of6, td2Of8;
};

constexpr Thread threadsRead[] = {
    {"M3", 3, 0.5, 2675, -20, 48, 75, 0},
    {"M5", 5, 0.8, 4480, -24, 60, 95, 150},
    {"M6", 6, 1, 5350, -26, 71, 112, 180},
    {"M8", 8, 1.25, 7188, -28, 75, 118, 190},
    {"M10", 10, 1.5, 9026, -32, 85, 132, 212},
    {"M12", 12, 1.75, 10863, -34, 95, 150, 236},
    {"M16x1,5", 16, 1.5, 15026, -32, 90, 140, 224},
    {"M20", 20, 2.5, 18376, -42, 106, 170, 265},
    {"M36", 36, 4, 33402, -60, 140, 224, 355},
};

TEST(Iso965, PitchDiameterLimitsOfTheCommonClasses)
{
    struct Class {
        const char* name;
        bool g;
        int Thread::*td2;
    };
    const Class classes[] = {
        {"4h", false, &Thread::td2Of4},
        {"6g", true, &Thread::td2Of6},
        {"6h", false, &Thread::td2Of6},
        {"8g", true, &Thread::td2Of8},
    };
    for (const Thread& t : threadsRead) {
        EXPECT_EQ(iso965::basicPitchDiameter(t.d, t.P), t.d2) << t.name;
        for (const Class& c : classes) {
            const auto got = iso965::externalPitchDiameter(c.name, t.d, t.P);
            const int td2 = t.*c.td2;
            if (td2 == 0) {
                EXPECT_FALSE(got) << t.name << "-" << c.name;
                continue;
            }
            const long long max = t.d2 + (c.g ? t.esG : 0);
            ASSERT_TRUE(got) << t.name << "-" << c.name;
            EXPECT_EQ(got->max, max) << t.name << "-" << c.name;
            EXPECT_EQ(got->min, max - td2) << t.name << "-" << c.name;
        }
    }
}

// As the published limits of size print them.
TEST(Iso965, PublishedLimitsOfSize)
{
    struct Case {
        const char* cls;
        double d, P;
        long long max, min;
    };
    const Case cases[] = {
        {"6g", 10, 1.5, 8994, 8862},
        {"6g", 20, 2.5, 18334, 18164},
        {"6g", 3, 0.5, 2655, 2580},
        {"6h", 10, 1.5, 9026, 8894},
    };
    for (const Case& c : cases) {
        const auto got = iso965::externalPitchDiameter(c.cls, c.d, c.P);
        ASSERT_TRUE(got) << c.cls << " " << c.d;
        EXPECT_EQ(got->max, c.max) << c.cls << " " << c.d;
        EXPECT_EQ(got->min, c.min) << c.cls << " " << c.d;
    }
}

// The diameter ranges are over their lower end up to their upper one; a
// position or grade the file lacks, or no class at all, gives no limits.
TEST(Iso965, RangeEndsAndClassesWithoutFigures)
{
    struct Case {
        const char* cls;
        double d, P;
        bool given;
        long long max, min;
    };
    const Case cases[] = {
        // 2,8 to 5,6 has the pitch 0,5; 5,6 to 11,2 has not: d2 5,275, es −20, Td2 75.
        {"6g", 5.6, 0.5, true, 5255, 5180},
        {"6g", 5.7, 0.5, false, 0, 0},
        // Over 0,99: d2 0,838, es −18, Td2 53.
        {"6g", 1, 0.25, true, 820, 767},
        {"6g", 0.99, 0.25, false, 0, 0},
        {"6g", 0.8, 0.2, false, 0, 0},
        // The largest range ends at 355.
        {"6h", 355, 6, true, 351103, 351103 - 315},
        {"6h", 356, 6, false, 0, 0},
        // f at 1,5 is in the file (es −45); at 1,25 it is not.
        {"6f", 10, 1.5, true, 8981, 8849},
        {"6f", 8, 1.25, false, 0, 0},
        // e at 1,5: es −67.
        {"6e", 10, 1.5, true, 8959, 8827},
        // Grade 7 stops short of the finest pitches: 1,4 to 2,8 at 0,2 has none.
        {"6h", 2, 0.2, true, 1870, 1820},
        {"7h", 2, 0.2, false, 0, 0},
        // A pitch below the file's least.
        {"6g", 0.5, 0.125, false, 0, 0},
        // Only the external positions; no class.
        {"6H", 10, 1.5, false, 0, 0},
        {"6G", 10, 1.5, false, 0, 0},
        {"6", 10, 1.5, false, 0, 0},
        {"", 10, 1.5, false, 0, 0},
        {"10g", 10, 1.5, false, 0, 0},
        {"6x", 10, 1.5, false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto got = iso965::externalPitchDiameter(c.cls, c.d, c.P);
        ASSERT_EQ(got.has_value(), c.given) << c.cls << " " << c.d << "x" << c.P;
        if (!got) continue;
        EXPECT_EQ(got->max, c.max) << c.cls << " " << c.d << "x" << c.P;
        EXPECT_EQ(got->min, c.min) << c.cls << " " << c.d << "x" << c.P;
    }
}

// Every thread of the coarse series from 1 to 68 mm has the limits of 6g
// and 6h: a range end read wrongly leaves some size without them.
TEST(Iso965, TheCoarseSeriesHasTheMiddleClasses)
{
    int seen = 0;
    for (const CoarseRow& r : крупныйРяд) {
        const double d = tableValue(r.diameter), P = tableValue(r.pitch);
        if (d < 1 || d > 68) continue;
        ++seen;
        for (const char* cls : {"6g", "6h"}) {
            const auto got = iso965::externalPitchDiameter(cls, d, P);
            ASSERT_TRUE(got) << "M" << r.diameter << "-" << cls;
            EXPECT_GT(got->max, got->min) << "M" << r.diameter;
            EXPECT_LE(got->max, iso965::basicPitchDiameter(d, P)) << "M" << r.diameter;
        }
    }
    EXPECT_GT(seen, 30);
}

// D1 of the basic profile (M10 8,376, M20 17,294, M3 2,459) with the
// deviations the window shows for the field (its TD1 rounded to 0,01:
// 0,13 for M3 6H, where 965-1 prints 0,14).
TEST(MetricMinor, LimitsAndADrillAgainstThem)
{
    struct Case {
        const char* field;
        double d, P;
        long long min, max;
    };
    const Case cases[] = {
        {"6H", 10, 1.5, 8376, 8376 + 310},
        {"6G", 10, 1.5, 8376 + 30, 8376 + 340},
        {"7H", 10, 1.5, 8376, 8376 + 380},
        {"7H", 20, 2.5, 17294, 17294 + 550},
        {"6H", 3, 0.5, 2459, 2459 + 130},
    };
    for (const Case& c : cases) {
        const metric::MinorLimits got = metric::minorLimits(c.field, c.d, c.P);
        EXPECT_EQ(got.min, c.min) << c.field << " " << c.d;
        EXPECT_EQ(got.max, c.max) << c.field << " " << c.d;
    }
    // As shown to the micrometre: 8,756 is no more than 8,756.
    const metric::MinorLimits m10{8376, 8756};
    struct Drill {
        double drill;
        metric::Against expected;
    };
    const Drill drills[] = {
        {8.75649, metric::Against::Within},   {8.75651, metric::Against::AboveMax},
        {8.37551, metric::Against::Within},   {8.37549, metric::Against::BelowMin},
        {8.5, metric::Against::Within},       {10, metric::Against::AboveMax},
        {8.0513, metric::Against::BelowMin},
    };
    for (const Drill& x : drills) EXPECT_EQ(metric::against(x.drill, m10), x.expected) << x.drill;
    // The percents the shop names for M10 7H: 60 % too large a drill, 90 % too small.
    EXPECT_EQ(metric::against(metric::drillForPercent(10, 1.5, 60), m10), metric::Against::AboveMax);
    EXPECT_EQ(metric::against(metric::drillForPercent(10, 1.5, 75), m10), metric::Against::Within);
    EXPECT_EQ(metric::against(metric::drillForPercent(10, 1.5, 90), m10), metric::Against::BelowMin);
}

}  // namespace
