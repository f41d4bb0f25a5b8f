// Solid rivet tables and formulas: every stored row against the row the
// tables print, the growth of each row by its shank, the length lists, the
// batch mass and the rivet ladder.
#include "fasteners/rivets_calc.h"
#include "shell/shared/module1.h"
#include "shell/shared/packed_row.h"

#include "rivets_printed_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace fasteners;

// Looks each printed row up by standard and diameter, then checks the stored text, the numbers cut
// from it and the lengths those numbers span.
TEST(RivetsCalc, StoredRowsCutToThePrintedNumbersAndLengthCounts)
{
    int n = 0;
    for (const auto& п : печатныеСтрокиЗаклепок) {
        SCOPED_TRACE(std::to_string(п.стандарт) + " " + п.диаметр);
        const auto* с = строкаЗаклепки(Заклепка(п.стандарт), п.диаметр);
        ASSERT_NE(с, nullptr);
        ++n;
        // This one row is stored with another text than the printed one, so the text comparison is
        // skipped for it and its largest mass is expected to be 565.3. Its other fields are still
        // held to the printed values.
        const bool исправлена = п.стандарт == 0 && std::string(п.диаметр) == "22";
        if (!исправлена) {
            EXPECT_EQ(с->масса, std::string_view(п.строка));
        }
        // The mass row packs four fields, counted from 1: shortest length in 1-2, longest in 3-5,
        // and their masses in 6-10 and 11-17.
        const QString ряд = QString::fromUtf8(с->масса.data(), qsizetype(с->масса.size()));
        EXPECT_DOUBLE_EQ(shared::fieldNumber(ряд, 1, 2), п.дМин);
        EXPECT_DOUBLE_EQ(shared::fieldNumber(ряд, 3, 3), п.дМакс);
        EXPECT_DOUBLE_EQ(shared::fieldNumber(ряд, 6, 5), п.мМин);
        EXPECT_DOUBLE_EQ(shared::fieldNumber(ряд, 11, 7), исправлена ? 565.3 : п.мМакс);
        // The list is built from the two bounds and includes both. Its size must agree with the
        // printed count and with the count stored beside the row.
        const auto длины = длиныЗаклепки(п.дМин, п.дМакс);
        EXPECT_EQ(int(длины.size()), п.длин);
        EXPECT_EQ(с->длин, п.длин);
        EXPECT_EQ(длины.front(), int(п.дМин));
        EXPECT_EQ(длины.back(), int(п.дМакс));
    }
    // Guards against a printed table that has lost rows, which the loop alone would pass.
    EXPECT_EQ(n, 77);
}

// Between its two lengths a rivet gains only its shank: 7,85·π/4·d² g per mm.
TEST(RivetsCalc, EveryRowGrowsByItsShankWithinHalfAPercent)
{
    for (int k = 0; k < 5; ++k)
        for (const СтрокаЗаклепки& с : строкиЗаклепок[size_t(k)]) {
            SCOPED_TRACE(std::to_string(k) + " " + std::string(с.диаметр));
            const QString ряд = QString::fromUtf8(с.масса.data(), qsizetype(с.масса.size()));
            const double d =
                shared::fieldNumber(QString::fromUtf8(с.диаметр.data(), qsizetype(с.диаметр.size())), 1, 9);
            // Mass gained per millimetre between the shortest and the longest length; the head is
            // in both masses and cancels out.
            const double прирост = (shared::fieldNumber(ряд, 11, 7) - shared::fieldNumber(ряд, 6, 5))
                / (shared::fieldNumber(ряд, 3, 3) - shared::fieldNumber(ряд, 1, 2));
            const double стержень = 7.85e-3 * 3.14159265358979 / 4 * d * d;
            // The ratio makes the half percent relative, so thin and thick rivets are held to the
            // same limit.
            EXPECT_NEAR(прирост / стержень, 1.0, 0.005);
        }
}

TEST(RivetsCalc, MassOnTheLineThenScaledByDensity)
{
    // Halfway between lengths 2 and 8 the mass is halfway too: 0.019 + 3·0.037/6 = 0.0375.
    EXPECT_NEAR(масса1000Заклепок(5, 2, 8, 0.019, 0.056), 0.0375, 1e-12);
    // Length 100 is 62 past the shortest, and the slope is (565.3 − 171.4)/132, about 2.984 per
    // millimetre.
    EXPECT_NEAR(масса1000Заклепок(100, 38, 170, 171.4, 565.3), 171.4 + 62 * 2.984, 0.01);
    // The tabulated mass is for density 7.85, so another density scales it by their ratio; a
    // density of 0 gives 0.
    EXPECT_NEAR(массаПартииЗаклепок(36.4, 1000, 2.65), 36.4 * 2.65 / 7.85, 1e-12);
    EXPECT_EQ(массаПартииЗаклепок(36.4, 1000, 0), 0);
    // Groups are found by their whole key: "3" finds nothing although "38" exists. A miss gives
    // null here and for a row.
    EXPECT_EQ(группаЗаклепки("3"), nullptr);
    EXPECT_EQ(группаЗаклепки("38")->плотность, 8.95);
    EXPECT_EQ(строкаЗаклепки(Заклепка::Г10300, "1.2"), nullptr);
}

TEST(RivetsCalc, RivetLadderAtItsBounds)
{
    using namespace Модуль1;
    // Each step includes its lower bound: 0.001 already takes four decimals, while 0.000999 still
    // takes five. Between 0.01 and 1 there is a single step of three decimals.
    const struct {
        double x;
        int k;
    } случаи[] = {
        {0, 5}, {0.000999, 5}, {0.001, 4}, {0.00999, 4}, {0.01, 3}, {0.1, 3},  {0.999, 3},
        {1, 2}, {9.99, 2},     {10, 1},    {99.9, 1},    {100, 0},  {1719, 0},
    };
    for (const auto& с : случаи) EXPECT_EQ(ЛестницаЗаклепок.знаковДля(с.x), с.k) << с.x;
    // 0.0375 takes three decimals and gives 0.038; 0.000019 takes five and gives 0.00002.
    EXPECT_DOUBLE_EQ(ОкруглитьПоВеличине(0.0375, ЛестницаЗаклепок), 0.038);
    EXPECT_DOUBLE_EQ(ОкруглитьПоВеличине(0.000019, ЛестницаЗаклепок), 0.00002);
}

}  // namespace
