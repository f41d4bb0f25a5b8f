// The ranges results are held to: the end named is in, one step of the
// last digit shown past it is out, and a figure off its end by rounding
// alone is on it; in millimetres and in inches.
#include "machining/cutting_ranges.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace cutting = machining::cutting;
namespace ranges = machining::cutting::ranges;
using cutting::Quantity;
using cutting::Units;

TEST(CuttingRanges, EachResultsEndIsInAndAStepPastIsOut)
{
    struct Case {
        const char* name;
        const ranges::Предел& range;
        double end, past;
    } const cases[] = {
        {"vf, the most", ranges::минутные, 100000, 100000.001},
        {"vf, the least", ranges::минутные, 0.001, 0.000999},
        {"Q", ranges::съёмы, 100000, 100000.001},
        {"Pc", ranges::мощности, 10000, 10000.0001},
        {"M", ranges::моменты, 1000000, 1000000.001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double least = c.range.наименьшее, most = c.range.наибольшее;
        EXPECT_TRUE(ranges::вПределе(c.end, c.range, least, most));
        EXPECT_FALSE(ranges::вПределе(c.past, c.range, least, most));
        // a figure computed a rounding off its end is on it
        const double off = c.end == most ? 1 + 1e-14 : 1 - 1e-14;
        EXPECT_TRUE(ranges::вПределе(c.end * off, c.range, least, most));
    }
    // no least below the results but vf: the least figure is in
    EXPECT_TRUE(ranges::вПределе(1e-300, ranges::мощности, 0, 10000));
}

TEST(CuttingRanges, InInchesTheEndsAreTheSameSizes)
{
    // 100000 mm/min is 3937,00787401575 in/min; 0,001 mm/min is 3,937E-05
    const double most = ranges::вЕдиницах(ranges::минутные.наибольшее, Quantity::Length, Units::Inch);
    const double least = ranges::вЕдиницах(ranges::минутные.наименьшее, Quantity::Length, Units::Inch);
    EXPECT_DOUBLE_EQ(most, 100000 / 25.4);
    EXPECT_DOUBLE_EQ(least, 0.001 / 25.4);
    EXPECT_TRUE(ranges::вПределе(100000 / 25.4, ranges::минутные, least, most));
    EXPECT_FALSE(ranges::вПределе(3937.008, ranges::минутные, least, most));
    EXPECT_FALSE(ranges::вПределе(3.937e-5, ranges::минутные, least, most));
    // a speed's in feet, a pitch's in mm either way
    EXPECT_DOUBLE_EQ(ranges::вЕдиницах(10000, Quantity::Speed, Units::Inch), 10000 / 0.3048);
    EXPECT_EQ(ranges::вЕдиницах(50, Quantity::Pitch, Units::Inch), 50);
}

TEST(CuttingRanges, TheLongestCutTakesLessThanTheLongestTime)
{
    // the least feed rate and the most passes: the length named keeps the
    // time under 1E+12 min, a millimetre more does not
    for (const double point : {0.0, 3004.303095137802}) {
        SCOPED_TRACE(point);
        const double vf = ranges::минутные.наименьшее, i = ranges::проходы.наибольшее;
        const double L = std::floor(cutting::lengthForTime(ranges::kДольшеНельзя * (1 - 2e-9), i, vf) - point);
        EXPECT_LT(cutting::cuttingTime(L + point, i, vf), ranges::kДольшеНельзя * (1 - 1e-9));
        EXPECT_GE(cutting::cuttingTime(L + 1 + point, i, vf), ranges::kДольшеНельзя * (1 - 1e-9));
        EXPECT_GE(L, ranges::длины.наименьшее);
    }
}

}  // namespace
