// The limits of d2 of metric external threads against ISO 965-1: the basic
// d2 as the standard's tables of basic sizes print it, es and Td2 as read
// in the data file's rows, the limits worked out here from them; and the
// limits the published tables of limits of size print for a few threads.
// Then the deviations of the bolt's d and the nut's D1 and D2, the nut's D1
// limits and where a drill stands against them.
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
        // f at 1,5 (es −45) and at 1,25 (−42, one source) is in the file; below 0,35 it is not.
        {"6f", 10, 1.5, true, 8981, 8849},
        {"6f", 8, 1.25, true, 7146, 7028},
        {"6f", 1.4, 0.3, false, 0, 0},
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

// The bolt's d and the nut's D1 and D2 by the tables: es or EI as the
// file gives it, with Td of the grade the classes pair with d2's (7h6h,
// 5h4h, 9g8g), TD1 and TD2 of the nut's own grade; none where a table
// lacks the grade at the pitch or the size is outside the standard.
TEST(Iso965, DeviationsOfTheOtherDiameters)
{
    using F = std::optional<iso965::Deviations> (*)(std::string_view, double, double);
    struct Case {
        const char* what;
        F f;
        const char* cls;
        double d, P;
        bool given;
        long long upper, lower;
    };
    const Case cases[] = {
        // Td(6) at 1,5: 236; Td(4) 150; Td(8) 375; es g −32.
        {"d", iso965::boltMajor, "6g", 10, 1.5, true, -32, -32 - 236},
        {"d", iso965::boltMajor, "7h", 10, 1.5, true, 0, -236},
        {"d", iso965::boltMajor, "5h", 10, 1.5, true, 0, -150},
        {"d", iso965::boltMajor, "4h", 10, 1.5, true, 0, -150},
        {"d", iso965::boltMajor, "9g", 10, 1.5, true, -32, -32 - 375},
        {"d", iso965::boltMajor, "8g", 30, 2, true, -38, -38 - 450},
        // Td has no grade 8 below the pitch 0,8.
        {"d", iso965::boltMajor, "8g", 3, 0.5, false, 0, 0},
        {"d", iso965::boltMajor, "6g", 5, 0.8, true, -24, -24 - 150},
        // Td goes by the pitch, but the standard's sizes are over 0,99 up to 355.
        {"d", iso965::boltMajor, "4h", 0.8, 0.2, false, 0, 0},
        {"d", iso965::boltMajor, "4h", 1, 0.2, true, 0, -36},
        {"d", iso965::boltMajor, "6h", 355, 6, true, 0, -600},
        {"d", iso965::boltMajor, "6h", 356, 6, false, 0, 0},
        {"d", iso965::boltMajor, "6H", 10, 1.5, false, 0, 0},
        {"d2", iso965::boltPitch, "8g", 30, 2, true, -38, -38 - 265},
        {"d2", iso965::boltPitch, "7h", 10, 1.5, true, 0, -170},
        // TD1(6) at 1,5: 300, TD1(7) 375; EI G +32.
        {"D1", iso965::nutMinor, "6H", 10, 1.5, true, 300, 0},
        {"D1", iso965::nutMinor, "6G", 10, 1.5, true, 32 + 300, 32},
        {"D1", iso965::nutMinor, "7H", 10, 1.5, true, 375, 0},
        {"D1", iso965::nutMinor, "9H", 10, 1.5, false, 0, 0},
        // TD1 of grade 6 begins at the pitch 0,3.
        {"D1", iso965::nutMinor, "6H", 1, 0.25, false, 0, 0},
        {"D1", iso965::nutMinor, "5H", 1, 0.25, true, 56, 0},
        {"D1", iso965::nutMinor, "6g", 10, 1.5, false, 0, 0},
        // TD2(6) 5,6 to 11,2 at 1,5: 180; 11,2 to 22,4 at 2,5, grade 7: 280.
        {"D2", iso965::nutPitch, "6H", 10, 1.5, true, 180, 0},
        {"D2", iso965::nutPitch, "7G", 20, 2.5, true, 42 + 280, 42},
        {"D2", iso965::nutPitch, "9G", 20, 2.5, false, 0, 0},
        {"D2", iso965::nutPitch, "6H", 0.9, 0.2, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " M" + std::to_string(c.d) + "x" + std::to_string(c.P) + "-" + c.cls);
        const auto got = c.f(c.cls, c.d, c.P);
        ASSERT_EQ(got.has_value(), c.given);
        if (!got) continue;
        EXPECT_EQ(got->upper, c.upper);
        EXPECT_EQ(got->lower, c.lower);
    }
}

// D1 of the basic profile to the micrometre (M10 8,376, M20 17,294, M3
// 2,459, M6 4,917) with the field's deviations from the tables (TD1 of
// 6H at 1,5 300, of 7H 375; EI of 6G 32).
TEST(MetricMinor, LimitsAndADrillAgainstThem)
{
    struct Case {
        const char* field;
        double d, P;
        long long min, max;
    };
    const Case cases[] = {
        {"6H", 10, 1.5, 8376, 8676}, {"6G", 10, 1.5, 8408, 8708}, {"7H", 10, 1.5, 8376, 8751},
        {"7H", 20, 2.5, 17294, 17854}, {"6H", 3, 0.5, 2459, 2599},  {"6H", 6, 1, 4917, 5153},
    };
    for (const Case& c : cases) {
        const auto got = iso965::internalMinorDiameter(c.field, c.d, c.P);
        ASSERT_TRUE(got) << c.field << " " << c.d;
        EXPECT_EQ(got->min, c.min) << c.field << " " << c.d;
        EXPECT_EQ(got->max, c.max) << c.field << " " << c.d;
    }
    EXPECT_FALSE(iso965::internalMinorDiameter("9H", 10, 1.5));
    // As shown to the micrometre: 8,751 is no more than 8,751.
    const iso965::Limits m10 = *iso965::internalMinorDiameter("7H", 10, 1.5);
    struct Drill {
        double drill;
        metric::Against expected;
    };
    const Drill drills[] = {
        {8.75149, metric::Against::Within},   {8.75151, metric::Against::AboveMax},
        {8.37551, metric::Against::Within},   {8.37549, metric::Against::BelowMin},
        {8.5, metric::Against::Within},       {10, metric::Against::AboveMax},
        {8.0513, metric::Against::BelowMin},
    };
    for (const Drill& x : drills) EXPECT_EQ(metric::against(x.drill, m10), x.expected) << x.drill;
    // The percents the shop names for M10 7H: 60 % too large a drill, and
    // 63,84 % (8,756) still past 8,751; 75 % within, 90 % too small.
    EXPECT_EQ(metric::against(metric::drillForPercent(10, 1.5, 60), m10), metric::Against::AboveMax);
    EXPECT_EQ(metric::against(metric::drillForPercent(10, 1.5, 63.84), m10), metric::Against::AboveMax);
    EXPECT_EQ(metric::against(metric::drillForPercent(10, 1.5, 75), m10), metric::Against::Within);
    EXPECT_EQ(metric::against(metric::drillForPercent(10, 1.5, 90), m10), metric::Against::BelowMin);
}

}  // namespace
