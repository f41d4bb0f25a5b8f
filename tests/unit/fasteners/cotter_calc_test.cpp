// Cotter pin tables and formulas: the rows against the printed length lists,
// the wire length with its leg term, the batch mass against the wire's section
// counted on a grid, the designation and the rounding ladder at its bounds.
#include "fasteners/cotter_calc.h"
#include "kit/numtext.h"
#include "shell/shared/module1.h"

#include "cotter_printed.h"

#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <string>

namespace {

using namespace fasteners;

// The view is turned into a QString by its own length, since a string_view need not end in a zero
// byte.
double число(std::string_view s) { return kit::parseTableNumber(QString::fromUtf8(s.data(), qsizetype(s.size()))); }

TEST(CotterCalc, RowsGiveThePrintedLengthLists)
{
    // Position in the printed list. The pointer comparison below needs the printed list and the
    // table in one order, and a look-up that returns the table's own row, not a copy.
    int n = 0;
    for (const auto& п : печатныеДлиныШплинтов) {
        SCOPED_TRACE(п.диаметр);
        const auto* р = строкаШплинта(п.диаметр);
        ASSERT_NE(р, nullptr);
        EXPECT_EQ(р, &строкиШплинтов[size_t(n)]);  // list order
        ++n;
        // The list is rebuilt from the row's two bounds. Its count and both ends are compared with
        // the printed ones; the lengths between are not.
        const auto длины = длиныШплинта(число(р->длинаМин), число(р->длинаМакс));
        ASSERT_EQ(int(длины.size()), п.длин);
        EXPECT_EQ(длины.front(), п.первая);
        EXPECT_EQ(длины.back(), п.последняя);
        // The wire is thinner than the nominal, the eye wider than the wire.
        EXPECT_LT(число(р->проволока), число(р->диаметр));
        EXPECT_GT(число(р->ушкоШирина), число(р->проволока));
    }
    // Fails if the printed list gains or loses a row. The look-ups after it take the exact text
    // only: "0,60" is not "0,6", and a beginning such as "2," finds nothing.
    EXPECT_EQ(n, 16);
    EXPECT_EQ(строкаШплинта("0,60"), nullptr);
    EXPECT_EQ(строкаШплинта("2,"), nullptr);
    EXPECT_EQ(строкаШплинта(""), nullptr);
}

TEST(CotterCalc, WireLengthAddsTheLegTermAboveThirteenOnly)
{
    struct Случай {
        double длина, ушко, номинал, отгиб, ждём;
    };
    // Up to a nominal of 13 the wire is length plus eye: 71 + 26 = 97. Above it a part of the last
    // input is added: 112 + 32 + 2.52 = 146.52 at 16, where 2.52 is 0.4 of 6.3, and 280 + 40 +
    // 3.15 = 323.15 at 20, where 3.15 is half of it.
    const Случай случаи[] = {
        {4, 2, 0.6, 1.6, 6},        {20, 12.6, 6.3, 4, 32.6},   {71, 26, 13, 6.3, 97},
        {112, 32, 16, 6.3, 146.52}, {280, 40, 20, 6.3, 323.15},
    };
    for (const auto& с : случаи) EXPECT_NEAR(длинаПроволокиШплинта(с.длина, с.ушко, с.номинал, с.отгиб), с.ждём, 1e-9);
}

// A rod of the wire's section, its area counted on a grid.
double массаСтержня(double d, double L, double плотность)
{
    // The section's area by counting a fine grid across it.
    const int k = 400;
    int внутри = 0;
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j) {
            // Cell centres, measured from the middle of the section, so the grid lies evenly about
            // the circle.
            const double x = (i + 0.5) / k * d - d / 2, y = (j + 0.5) / k * d - d / 2;
            if (x * x + y * y <= d * d / 4) ++внутри;
        }
    // The share of cells inside, times the square d by d, is the area without using pi.
    const double объём = double(внутри) / (double(k) * k) * d * d * L;  // mm3
    // Density is in g/cm3: a thousandth turns mm3 into cm3 and another turns grams into kilograms.
    // For 5.9 by 32.6 at 7.85, about 891 mm3 gives 0.0070 kg.
    return объём * плотность / 1e6;                                     // kg
}

TEST(CotterCalc, MassIsTheWireRodOfSteelScaledByTheMaterial)
{
    EXPECT_NEAR(массаШплинтов(1000, 0.5, 6, 1), 0.009248, 5e-7);
    EXPECT_NEAR(массаШплинтов(100, 2.3, 25, 1), 0.081537, 5e-7);
    EXPECT_NEAR(массаШплинтов(10, 19.3, 323.15, 1), 7.421271, 5e-6);
    EXPECT_NEAR(массаШплинтов(1, 15.4, 146.52, 0.356), 0.076269, 5e-7);
    for (const auto& м : материалыШплинтов) {
        const double m = массаШплинтов(1, 5.9, 32.6, м.множитель);
        // A ratio, because the grid only approximates the circle and the masses differ by
        // material; 2e-3 leaves room for the counting error.
        EXPECT_NEAR(m / массаСтержня(5.9, 32.6, 7.85 * м.множитель), 1.0, 2e-3);
    }
    EXPECT_EQ(массаШплинтов(0, 2.3, 25, 1), 0);
}

TEST(CotterCalc, Designations)
{
    struct Случай {
        const char *диаметр, *длина, *материал, *покрытие, *толщина, *ждём;
    };
    // Material "0" is left out, and coating and thickness are joined without a point: "01" and "6"
    // give ".016". A thickness without a coating is dropped, as in the row with "8".
    const Случай случаи[] = {
        {"0,6", "4", "0", "", "", "Шплинт 0,6x4 ГОСТ 397-79"},
        {"2,5", "20", "0", "01", "6", "Шплинт 2,5x20.016 ГОСТ 397-79"},
        {"2,5", "20", "2", "", "", "Шплинт 2,5x20.2 ГОСТ 397-79"},
        {"2,5", "20", "3", "13", "9", "Шплинт 2,5x20.3.139 ГОСТ 397-79"},
        {"2,5", "20", "0", "05", "12", "Шплинт 2,5x20.0512 ГОСТ 397-79"},
        {"2,5", "20", "0", "", "8", "Шплинт 2,5x20 ГОСТ 397-79"},
        {"20", "280", "4", "10", "", "Шплинт 20x280.4.10 ГОСТ 397-79"},
    };
    for (const auto& с : случаи)
        EXPECT_EQ(обозначениеШплинта(с.диаметр, с.длина, с.материал, с.покрытие, с.толщина), с.ждём);
}

TEST(CotterCalc, MaterialsOfferTheirCoatingsAndEveryCoatingHasAName)
{
    ASSERT_NE(материалШплинта("0"), nullptr);
    EXPECT_EQ(материалШплинта("0")->множитель, 1);
    EXPECT_EQ(материалШплинта("4")->множитель, 0.356);
    EXPECT_EQ(материалШплинта(""), nullptr);
    EXPECT_EQ(материалШплинта("1"), nullptr);
    EXPECT_EQ(материалШплинта("0")->покрытий, 6);
    // Only the first покрытий entries of a material's coatings are read.
    for (const auto& м : материалыШплинтов)
        for (int i = 0; i < м.покрытий; ++i) EXPECT_NE(покрытиеШплинта(м.покрытия[size_t(i)]), nullptr);
    EXPECT_EQ(покрытиеШплинта("0"), nullptr);
}

TEST(CotterCalc, LadderAtItsBounds)
{
    using namespace Модуль1;
    struct Случай {
        double m, ждём;
    };
    // The decimals kept shrink as the mass grows: 0.0123456 keeps three, 9.994 two, 99.445 one,
    // 100.187 none. 99.445 must be rounded in one step: by way of 99.45 it could end at 99.5. The
    // smallest case rounds up to 0.00001 and does not vanish.
    const Случай случаи[] = {
        {0.0092480634, 0.0092},
        {0.01, 0.01},
        {0.0099449, 0.0099},
        {0.0123456, 0.012},
        {0.00099996, 0.001},
        {0.00012345, 0.00012},
        {0.000009248, 0.00001},
        {0.9994, 0.999},
        {9.994, 9.99},
        {99.445, 99.4},
        {100, 100},
        {100.187, 100},
        {0, 0},
    };
    for (const auto& с : случаи) EXPECT_DOUBLE_EQ(ОкруглитьПоВеличине(с.m, ЛестницаЗаклепок), с.ждём) << с.m;
}

}  // namespace
