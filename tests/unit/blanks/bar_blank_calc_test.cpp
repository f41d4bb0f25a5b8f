/*
 * Pins the arithmetic of a bar blank with plain numbers: stock diameter, facing allowance, length,
 * masses, and whether a given blank still holds its parts. No state passes between the tests. The
 * length of 106 expected for one part of 100 at diameter 30 is the input of the mass and fit
 * cases.
 */
#include "blanks/bar_blank_calc.h"

#include <gtest/gtest.h>

namespace {

using namespace blanks;

TEST(BarBlankCalc, DiameterSeries)
{
    // A size between two of the series goes up to the next, but an excess of 0.000005 still counts
    // as 20, while 0.00002 moves to 22.
    const struct {
        double D, Db;
    } cases[] = {
        {9.3, 10},       {10, 10},       {10.5, 12}, {14.2, 15},       {16.4, 18},       {18.5, 20},
        {20.000005, 20}, {20.00002, 22}, {24.2, 25}, {17 * 1.155, 20}, {24 * 1.155, 28}, {71, 72},
    };
    for (const auto& c : cases) EXPECT_EQ(диаметрПроката(c.D), c.Db) << c.D;
}

TEST(BarBlankCalc, FacingAllowanceAndLength)
{
    // The allowance grows with the diameter up to a ceiling of 5, reached by 192.
    EXPECT_NEAR(торцовыйПрипуск(190), 4.975, 1e-3);
    EXPECT_LT(торцовыйПрипуск(190), 5);
    EXPECT_EQ(торцовыйПрипуск(192), 5);
    EXPECT_EQ(торцовыйПрипуск(300), 5);
    const struct {
        double Db, L;
        int n;
        double Lb;
    } cases[] = {
        {30, 100, 1, 106}, {80, 200, 2, 430}, {300, 1000, 3, 3068},
        {70, 100, 2, 212}, {72, 100, 2, 230},  // 200 + 10 + 2 × (3.77 + 6) = 229.54
        {30, 100, 0, 0},   {80, 200, 0, -9},
    };
    for (const auto& c : cases) EXPECT_EQ(длинаПроката(c.Db, c.L, c.n), c.Lb) << c.Db << " " << c.n;
}

// 15 × 128,7 + 90 is 2020,5, its double 2020,4999999999998.
TEST(BarBlankCalc, LengthOnAHalfRoundsUp)
{
    EXPECT_EQ(длинаПроката(30, 128.7, 15), 2021);
    EXPECT_EQ(длинаПроката(30, 129.7, 15), 2036);
}

TEST(BarBlankCalc, Masses)
{
    // π/4 × 30² × 106 × 7.85 / 10⁶ = 0.588.
    const double m = массаПроката(7.85, 30, 106);
    EXPECT_NEAR(m, 0.58818, 1e-5);
    // A part also carries 10 of length beyond the blank: 0.588 × 116 / 106 = 0.644.
    EXPECT_NEAR(массаНаДеталь(m, 106, 1), m * 116 / 106, 1e-12);
    EXPECT_NEAR(массаПроката(7.85, 300, 3068), 1702.38, 0.01);
}

TEST(BarBlankCalc, EditedBlankTooSmallForItsPartsNamesTheSize)
{
    using enum МалыйРазмер;
    // The length is held against the bare n × L: 199 fails for two parts of 100, 200 passes. Where
    // both sizes are short, the diameter is named.
    const struct {
        double Db, Lb, D, L;
        int n;
        МалыйРазмер size;
    } cases[] = {
        {30, 106, 30, 100, 1, нет},
        {30, 100, 30, 100, 1, нет},
        {30, 5, 30, 100, 1, длина},
        {30, 199, 30, 100, 2, длина},
        {30, 200, 30, 100, 2, нет},
        {29, 106, 30, 100, 1, диаметр},
        {25, 56, 22 * 1.155, 50, 1, диаметр},
        {26, 56, 22 * 1.155, 50, 1, нет},
        {0, 0, 30, 100, 1, диаметр},
        // A blank of no length holds not even parts of none.
        {30, 0, 30, 0, 1, длина},
        {30, 6, 30, 0, 1, нет},
    };
    for (const auto& c : cases)
        EXPECT_EQ(прокатМалДляДеталей(c.Db, c.Lb, c.D, c.L, c.n), c.size) << c.Db << " " << c.Lb << " n " << c.n;
}

}  // namespace
