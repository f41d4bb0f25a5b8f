// Thread tables and profile formulas against the standards' published
// values and the worked examples of the windows.
#include "threads/thread_calc.h"
#include "shell/shared/module1.h"
#include "threads/thread_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <span>
#include <string>
#include <vector>

using namespace threads;

namespace {

// Rounds x to k decimals with the program's own rounding, so that computed sizes can be held
// against the three-decimal figures the standards print.
double r(double x, int k) { return Модуль1::ОкруглитьДо(x, k); }

// Copies the views into owned strings, since a span has no comparison of its own; two vectors
// compare by length, order and text, so a pitch out of its place fails as surely as a missing one.
std::vector<std::string> texts(std::span<const std::string_view> v) { return {v.begin(), v.end()}; }

}  // namespace

// The series keep their sizes as texts with a decimal comma, and coarsePitch both takes and
// returns such a text. The counts and the end entries notice a row lost or added anywhere in a
// table, even where no case below looks it up.
TEST(MetricSeries, CountsEndsAndCoarsePitches)
{
    EXPECT_EQ(крупныйРяд.size(), 51u);
    EXPECT_EQ(крупныйРяд.front().diameter, "0,25");
    EXPECT_EQ(крупныйРяд.back().diameter, "68");
    EXPECT_EQ(мелкийРяд.size(), 136u);
    EXPECT_EQ(мелкийРяд.front(), "1");
    EXPECT_EQ(мелкийРяд.back(), "600");
    const struct {
        const char* d;
        const char* P;
    } cases[] = {
        {"0,25", "0,075"}, {"0,9", "0,225"}, {"10", "1,5"}, {"12", "1,75"}, {"68", "6"}, {"5", "0,8"}, {"4,5", "0,75"},
    };
    for (const auto& c : cases) EXPECT_EQ(metric::coarsePitch(c.d), c.P) << c.d;
    // A diameter outside the coarse series gives an empty text, not the pitch of its neighbour 5;
    // its fine pitch is found in the next test.
    EXPECT_EQ(metric::coarsePitch("5,5"), "");
}

// Here the diameter goes in as a number, and the pitches come back as texts in ascending order.
TEST(MetricSeries, FinePitchesOfEveryRow)
{
    using V = std::vector<std::string>;
    // The lists don't simply grow with the diameter, so no chain of upper limits can give them: 10
    // has 1,25 while 11 stops at 1, 15 lacks the 0,5 and 0,75 of both 12 and 16, and 78 has 2
    // alone between 75 with four pitches and 80 with seven. A change to the selection has to keep
    // these exceptions as well as the ranges around them.
    const struct {
        double d;
        V pitches;
    } cases[] = {
        {1, {"0,2"}},
        {1.8, {"0,2"}},
        {2, {"0,25"}},
        {2.2, {"0,25"}},
        {2.5, {"0,35"}},
        {3.5, {"0,35"}},
        {4, {"0,5"}},
        {5.5, {"0,5"}},
        {6, {"0,5", "0,75"}},
        {7, {"0,5", "0,75"}},
        {8, {"0,5", "0,75", "1"}},
        {11, {"0,5", "0,75", "1"}},
        {10, {"0,5", "0,75", "1", "1,25"}},
        {12, {"0,5", "0,75", "1", "1,25", "1,5"}},
        {16, {"0,5", "0,75", "1", "1,25", "1,5"}},
        {15, {"1", "1,25", "1,5"}},
        {17, {"1", "1,25", "1,5"}},
        {18, {"0,5", "0,75", "1", "1,25", "1,5", "2"}},
        {22, {"0,5", "0,75", "1", "1,25", "1,5", "2"}},
        {24, {"0,75", "1", "1,25", "1,5", "2"}},
        {27, {"0,75", "1", "1,25", "1,5", "2"}},
        {25, {"1", "1,25", "1,5", "2"}},
        {28, {"1", "1,25", "1,5", "2"}},
        {26, {"1,5"}},
        {35, {"1,5"}},
        {38, {"1,5"}},
        {30, {"0,75", "1", "1,25", "1,5", "2", "3"}},
        {33, {"0,75", "1", "1,25", "1,5", "2", "3"}},
        {32, {"1,5", "2"}},
        {36, {"1", "1,25", "1,5", "2", "3"}},
        {39, {"1", "1,25", "1,5", "2", "3"}},
        {40, {"1,5", "2", "3"}},
        {50, {"1,5", "2", "3"}},
        {42, {"1", "1,25", "1,5", "2", "3", "4"}},
        {68, {"1", "1,25", "1,5", "2", "3", "4"}},
        {55, {"1,5", "2", "3", "4"}},
        {65, {"1,5", "2", "3", "4"}},
        {75, {"1,5", "2", "3", "4"}},
        {70, {"1,5", "2", "3", "4", "6"}},
        {85, {"1,5", "2", "3", "4", "6"}},
        {150, {"1,5", "2", "3", "4", "6"}},
        {72, {"1", "1,25", "1,5", "2", "3", "4", "6"}},
        {80, {"1", "1,25", "1,5", "2", "3", "4", "6"}},
        {78, {"2"}},
        {82, {"2"}},
        {155, {"2", "3", "4", "6"}},
        {200, {"2", "3", "4", "6"}},
        {205, {"3", "4", "6"}},
        {300, {"3", "4", "6"}},
        {310, {"4", "6"}},
        {400, {"4", "6"}},
        {410, {"6"}},
        {600, {"6"}},
    };
    for (const auto& c : cases) EXPECT_EQ(texts(metric::finePitches(c.d)), c.pitches) << c.d;
    // Every diameter of the fine series has pitches.
    for (std::string_view d : мелкийРяд) EXPECT_FALSE(metric::finePitches(tableValue(d)).empty()) << d;
    // Below the first fine diameter, 1, the answer is an empty list.
    EXPECT_TRUE(metric::finePitches(0.25).empty());
}

// With H = P·√3/2 = 2,598 for P = 3, the pitch diameter is 24 − 3H/4 = 22,051, the nut's minor
// diameter 24 − 5H/4 = 20,752 and the root radius H/6 = 0,433. The bolt's minor diameter is
// smaller than the nut's by H/6, which gives 20,319.
TEST(MetricProfile, PublishedDimensionsOfM24)
{
    EXPECT_DOUBLE_EQ(r(metric::pitchDiameter(24, 3), 3), 22.051);
    EXPECT_DOUBLE_EQ(r(metric::minorInternal(24, 3), 3), 20.752);
    EXPECT_DOUBLE_EQ(r(metric::minorExternal(24, 3), 3), 20.319);
    EXPECT_DOUBLE_EQ(r(metric::rootRadius(3), 3), 0.433);
}

// The flag tells the side: true is the nut with its capital letter, false the bolt with its small
// one. The same grade and letter in the wrong case is refused, and so is a grade without a letter.
TEST(MetricTolerances, FieldsOfEachSide)
{
    EXPECT_TRUE(metric::isField("6g", false));
    EXPECT_FALSE(metric::isField("6G", false));
    EXPECT_TRUE(metric::isField("6G", true));
    EXPECT_FALSE(metric::isField("6", true));
}

TEST(InstrumentSeries, DiametersAndPitches)
{
    EXPECT_EQ(рядПрибор.size(), 271u);
    EXPECT_EQ(рядПрибор.front().diameter, "3,5");
    EXPECT_EQ(рядПрибор.back().diameter, "400");
    using V = std::vector<std::string>;
    // The diameter is looked up by its text, and neighbours may differ widely: 9 and 10 have the
    // single pitch 0,35 while 9,5 between them has four, and 63 has three where 64 has one.
    const struct {
        const char* d;
        V pitches;
    } cases[] = {
        {"3,5", {"0,5"}},
        {"4", {"0,25", "0,35"}},
        {"6,5", {"0,25", "0,35", "0,5", "0,75"}},
        {"9", {"0,35"}},
        {"9,5", {"0,35", "0,5", "0,75", "1"}},
        {"10", {"0,35"}},
        {"63", {"0,75", "1", "1,5"}},
        {"64", {"0,75"}},
        {"150", {"1"}},
        {"152", {"1,5"}},
        {"200", {"1,5"}},
        {"202", {"2"}},
        {"400", {"2"}},
    };
    for (const auto& c : cases) EXPECT_EQ(texts(instrument::pitches(c.d)), c.pitches) << c.d;
}

// The band decides the pitch from the diameter: 10 still has 1, 12 to 24 have 1,5 and 27 has 2. It
// is returned by pointer, so the series is first checked to have a band for each of its diameters.
TEST(TaperThread, BandsAndPublishedDiameters)
{
    EXPECT_EQ(рядКонический.size(), 21u);
    for (std::string_view d : рядКонический) EXPECT_NE(taper::band(tableValue(d)), nullptr) << d;
    EXPECT_EQ(taper::band(10)->P, 1);
    EXPECT_EQ(taper::band(12)->P, 1.5);
    EXPECT_EQ(taper::band(24)->P, 1.5);
    EXPECT_EQ(taper::band(27)->P, 2);
    // МК20x1,5 by the standard: d2 19,026, d1 18,376.
    EXPECT_DOUBLE_EQ(r(taper::pitchDiameter(20, 1.5), 3), 19.026);
    EXPECT_DOUBLE_EQ(r(taper::minorDiameter(20, 1.5), 3), 18.376);
    // The working height (d - d1)/2.
    for (double P : {1.0, 1.5, 2.0})
        EXPECT_NEAR(taper::workingHeight(P), (20 - taper::minorDiameter(20, P)) / 2, 1e-12);
    // The height depends on the pitch alone, about 0,5413·P; the 20 in the loop above cancels out.
    EXPECT_DOUBLE_EQ(r(taper::workingHeight(1), 3), 0.541);
    EXPECT_DOUBLE_EQ(r(taper::workingHeight(2), 3), 1.083);
}

// Each listed diameter must find its row, and the pitch preselected there is the first of the row.
TEST(TrapezoidalThread, PitchRowsAndClearance)
{
    for (std::string_view d : трапецияДиаметры) {
        const PitchRow* row = trapezoid::row(tableValue(d));
        // The assertion leaves the test at once, before the missing row would be read through a
        // null pointer.
        ASSERT_NE(row, nullptr) << d;
        EXPECT_EQ(row->preselected, row->pitches.front()) << d;
    }
    using V = std::vector<std::string>;
    const struct {
        double d;
        V pitches;
    } cases[] = {
        {8, {"1,5", "2"}},
        {10, {"1,5", "2"}},
        {44, {"3", "7", "8", "12"}},
        {140, {"6", "14", "16", "24"}},
        {240, {"8", "12", "22", "24", "36", "40"}},
        {320, {"12", "48"}},
        {400, {"12", "48"}},
        {420, {"16"}},
        {500, {"16"}},
        {620, {"24"}},
        {640, {"24"}},
    };
    for (const auto& c : cases) EXPECT_EQ(texts(trapezoid::row(c.d)->pitches), c.pitches) << c.d;
    // The clearance goes by steps of the pitch, and the cases stand on both sides of each step:
    // 0,15 at 1,5, then 0,25 from 2 to 5, 0,5 from 6 to 12 and 1 from 14 on.
    const struct {
        double P, ac;
    } clearances[] = {{1.5, 0.15}, {2, 0.25}, {5, 0.25}, {6, 0.5}, {12, 0.5}, {14, 1}, {48, 1}};
    for (const auto& c : clearances) EXPECT_EQ(trapezoid::clearance(c.P), c.ac) << c.P;
    // Tr36x6 by the standard: d2 = D2 33, d3 29, D1 30, D4 37.
    EXPECT_DOUBLE_EQ(trapezoid::pitchDiameter(36, 6), 33);
    // The clearance of P = 6 is 0,5 and enters twice: d3 = 36 − 6 − 2·0,5 = 29 and D4 = 36 + 2·0,5
    // = 37, while D1 = 36 − 6 = 30 is free of it.
    EXPECT_DOUBLE_EQ(trapezoid::minorExternal(36, 6), 29);
    EXPECT_DOUBLE_EQ(trapezoid::minorInternal(36, 6), 30);
    EXPECT_DOUBLE_EQ(trapezoid::majorInternal(36, 6), 37);
}

TEST(ButtressThread, PitchRowsAndPublishedDimensions)
{
    for (std::string_view d : упорнаяДиаметры) {
        const PitchRow* row = buttress::row(tableValue(d));
        ASSERT_NE(row, nullptr) << d;
        const std::string_view pre = buttress::preselected(*row);
        // The preselected pitch is worked out from the row, so it is only required to be one of
        // the row's own; a text that differs from them in any character would not be found.
        EXPECT_NE(std::find(row->pitches.begin(), row->pitches.end(), pre), row->pitches.end()) << d;
    }
    EXPECT_EQ(buttress::preselected(*buttress::row(540)), "20");
    EXPECT_EQ(buttress::preselected(*buttress::row(420)), "18");
    EXPECT_EQ(texts(buttress::row(22)->pitches), (std::vector<std::string>{"2", "3", "5", "6"}));
    EXPECT_EQ(texts(buttress::row(230)->pitches), (std::vector<std::string>{"8", "22", "36"}));
    // S50x8 by the standard: d2 44, d3 36,116, D1 38.
    EXPECT_DOUBLE_EQ(buttress::pitchDiameter(50, 8), 44);
    // Only d3 needs rounding: d2 = 50 − 0,75·8 and D1 = 50 − 1,5·8 come out whole.
    EXPECT_DOUBLE_EQ(r(buttress::minorExternal(50, 8), 3), 36.116);
    EXPECT_DOUBLE_EQ(buttress::minorInternal(50, 8), 38);
}

TEST(Buttress45Thread, PitchPairs)
{
    EXPECT_EQ(упорная45Диаметры.size(), 78u);
    // The texts are padded in front, two digits with four spaces and three with two, and the
    // padding is part of the entry.
    EXPECT_EQ(упорная45Диаметры.front(), "    80");
    EXPECT_EQ(упорная45Диаметры[4], "  100");
    EXPECT_EQ(упорная45Диаметры.back(), "2000");
    const struct {
        double from, to, Pf, Pc;
    } pairs[] = {
        {80, 125, 5, 8},     {130, 140, 5, 10},    {150, 180, 6, 10},    {190, 190, 6, 12},    {200, 300, 8, 12},
        {320, 450, 10, 16},  {470, 490, 12, 16},   {500, 630, 12, 20},   {650, 650, 12, 24},   {670, 780, 16, 24},
        {800, 1000, 16, 32}, {1060, 1320, 20, 40}, {1400, 1600, 24, 40}, {1700, 2000, 32, 40},
    };
    for (std::string_view t : упорная45Диаметры) {
        // The padding is cut off before the text is read as a number.
        const double d = tableValue(std::string(t).substr(t.find_first_not_of(' ')));
        int hits = 0;
        for (const auto& p : pairs)
            if (d >= p.from && d <= p.to) {
                ++hits;
                EXPECT_EQ(buttress45::finePitch(d), p.Pf) << d;
                EXPECT_EQ(buttress45::coarsePitch(d), p.Pc) << d;
            }
        // Exactly one range must hold each diameter. Without this count a diameter in a gap, say
        // between 125 and 130, would pass with neither pitch compared.
        EXPECT_EQ(hits, 1) << d;
    }
}

TEST(RoundThread, PitchBandsAndTiesOfTheHeight)
{
    EXPECT_EQ(круглаяДиаметры.size(), 64u);
    EXPECT_EQ(круглаяДиаметры.front(), "    8");
    EXPECT_EQ(круглаяДиаметры[2], "  10");
    EXPECT_EQ(круглаяДиаметры.back(), "200");
    // The diameters on both sides of each change of pitch: 12 and 14, 38 and 40, 100 and 105.
    const struct {
        double d, P;
    } bands[] = {{12, 2.54}, {14, 3.175}, {38, 3.175}, {40, 4.233}, {100, 4.233}, {105, 6.35}};
    for (const auto& b : bands) EXPECT_EQ(round::pitch(b.d), b.P) << b.d;
    // P/2 is a tie at the third decimal: away from zero, whichever side of it
    // the double falls.
    const struct {
        double d, external, internal;
    } ties[] = {
        {14, 1.588, 1.588}, {16, 1.588, 1.588}, {18, 1.588, 1.588}, {20, 1.588, 1.588},
        {34, 1.588, 1.588}, {36, 1.588, 1.588}, {38, 1.588, 1.588}, {40, 2.117, 2.117},
        {65, 2.117, 2.117}, {68, 2.117, 2.117}, {70, 2.117, 2.117}, {100, 2.117, 2.117},
    };
    // Half of 3,175 is 1,5875 and must give 1,588; half of 4,233 is 2,1165 and must give 2,117.
    // The heights also take the diameter, so one pitch is tried at several of them.
    for (const auto& t : ties) {
        const double P = round::pitch(t.d);
        EXPECT_EQ(r(round::heightExternal(t.d, P), 3), t.external) << t.d;
        EXPECT_EQ(r(round::heightInternal(t.d, P), 3), t.internal) << t.d;
    }
}
