// Semi-tubular rivet tables and formulas: every stored row against the rows
// the tables print, the executions and length lists they give, each row's
// mass against the rivet's own volume, and the interpolated mass.
#include "fasteners/semitubular_rivets_calc.h"
#include "fasteners/rivets_calc.h"
#include "shell/shared/module1.h"
#include "shell/shared/packed_row.h"

#include "semitubular_rivets_printed_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace fasteners;
using З = Полупустотелая;

constexpr double kПи = 3.14159265358979;

// The whole text is passed as one field that starts at column 1, so a diameter such as "1,6" goes
// through the same number reader as the columns of the packed rows.
double число(std::string_view текст) { return shared::fieldNumber(текст, 1, int(текст.size())); }

// Walks the printed rows and finds each stored row by standard and diameter text. The packed text
// must match first, then its four fields must cut to the printed numbers, and the length list must
// follow from those limits.
TEST(SemitubularRivetsCalc, StoredRowsCutToThePrintedNumbersListsAndExecutions)
{
    int n = 0;
    for (const auto& п : печатныеСтрокиПолупустотелых) {
        SCOPED_TRACE(std::to_string(п.стандарт) + " " + п.диаметр);
        const З з = З(п.стандарт);
        const auto* с = строкаПолупустотелой(з, п.диаметр);
        // A missing row ends the test here, before the pointer is read below.
        ASSERT_NE(с, nullptr);
        ++n;
        EXPECT_EQ(с->масса, std::string_view(п.строка));
        // The fields are 2 + 2 + 6 + 6 characters wide: shortest length, longest length, then the
        // mass at each of them.
        EXPECT_EQ(с->масса.size(), 16u);
        EXPECT_DOUBLE_EQ(shared::fieldNumber(с->масса, 1, 2), п.дМин);
        EXPECT_DOUBLE_EQ(shared::fieldNumber(с->масса, 3, 2), п.дМакс);
        EXPECT_DOUBLE_EQ(shared::fieldNumber(с->масса, 5, 6), п.мМин);
        EXPECT_DOUBLE_EQ(shared::fieldNumber(с->масса, 11, 6), п.мМакс);
        const auto длины = длиныПолупустотелой(з, п.дМин, п.дМакс);
        EXPECT_EQ(int(длины.size()), п.длин);
        EXPECT_EQ(с->длин, п.длин);
        EXPECT_EQ(длины.front(), int(п.дМин));
        EXPECT_EQ(длины.back(), int(п.дМакс));
        // Length 19 belongs to one standard's series alone, and only where the row's range spans
        // it.
        EXPECT_EQ(std::count(длины.begin(), длины.end(), 19) > 0, з == З::Г12641 && п.дМин <= 19 && п.дМакс >= 19);
        // The list offers "2" exactly where the execution has its head row.
        const bool два = естьИсполнение2(з, число(с->диаметр));
        // The row count printed for executions, the diameter rule and the presence of a second
        // head row must all tell the same story, otherwise a choice could be offered that has no
        // dimensions behind it.
        EXPECT_EQ(два ? 2 : 1, п.исполнений);
        EXPECT_EQ(!с->головка2.empty(), два);
    }
    // The counter proves that the loop really visited 38 rows, since a shortened printed table
    // would otherwise pass unnoticed.
    EXPECT_EQ(n, 38);
    EXPECT_EQ(диаметрыПолупустотелых(З::Г12641).size(), 12u);
    EXPECT_EQ(диаметрыПолупустотелых(З::Г12642).size(), 13u);
    EXPECT_EQ(строкаПолупустотелой(З::Г12641, "1,4"), nullptr);
    // The diameter is a text key and not a number: a dot for the comma or a trailing zero finds no
    // row.
    EXPECT_EQ(строкаПолупустотелой(З::Г12642, "1.2"), nullptr);
    EXPECT_EQ(строкаПолупустотелой(З::Г12642, "1,20"), nullptr);
}

TEST(SemitubularRivetsCalc, HeadRowsCutToTheirPrintedValues)
{
    int n = 0;
    for (const auto& п : печатныеГоловкиПолупустотелых) {
        SCOPED_TRACE(std::to_string(п.стандарт) + "/" + std::to_string(п.исполнение) + " " + п.диаметр);
        const auto ряд = головкаПолупустотелой(З(п.стандарт), п.исполнение, п.диаметр);
        ASSERT_EQ(ряд, std::string_view(п.строка));
        ++n;
        // The last field starts at column 11 and is asked for five characters, while the row ends
        // at 13 or 14, so it takes the two or three that remain. The rows are not padded.
        EXPECT_TRUE(ряд.size() == 13 || ряд.size() == 14);
        EXPECT_DOUBLE_EQ(shared::fieldNumber(ряд, 1, 4), п.h);
        EXPECT_DOUBLE_EQ(shared::fieldNumber(ряд, 5, 3), п.dо);
        EXPECT_DOUBLE_EQ(shared::fieldNumber(ряд, 8, 3), п.lо);
        EXPECT_DOUBLE_EQ(shared::fieldNumber(ряд, 11, 5), п.D);
    }
    EXPECT_EQ(n, 60);
    // A head that does not exist comes back as an empty text, whether the diameter lacks that
    // execution or the execution number is out of range.
    EXPECT_TRUE(головкаПолупустотелой(З::Г12641, 2, "8,0").empty());
    EXPECT_TRUE(головкаПолупустотелой(З::Г12642, 3, "2,0").empty());
    EXPECT_TRUE(головкаПолупустотелой(З::Г12642, 0, "2,0").empty());
}

// The table masses against the rivet itself: shank (its length under the
// head), head of execution 1 (a cap, a cylinder or a frustum) less the blind
// hole, in steel of 7,85. The rows agree within 20 % and grow between their
// lengths by the shank alone within 3 %.
TEST(SemitubularRivetsCalc, RowsAgreeWithShankHeadAndHole)
{
    for (int k = 0; k < 3; ++k)
        for (const СтрокаПолупустотелой& с : строкиПолупустотелых[size_t(k)]) {
            SCOPED_TRACE(std::to_string(k) + " " + std::string(с.диаметр));
            const double d = число(с.диаметр);
            const double h = shared::fieldNumber(с.головка1, 1, 4), dо = shared::fieldNumber(с.головка1, 5, 3);
            const double lо = shared::fieldNumber(с.головка1, 8, 3), D = shared::fieldNumber(с.головка1, 11, 5);
            // The table index selects the head shape. The cap is πh/6·(3a² + h²) with a = D/2,
            // which gives the 3D²/4 term; the last shape narrows from D at the top to d at the
            // shank.
            const double головка = k == 0 ? kПи * h / 6 * (3 * D * D / 4 + h * h)
                : k == 1                  ? kПи / 4 * D * D * h
                                          : kПи * h / 12 * (D * D + D * d + d * d);
            const auto масса = [&](double L) {
                // Volumes are in mm³ and 7.85e-3 is grams per mm³, so the result is grams for one
                // rivet, which is the same number as kilograms for a thousand. The hole is taken
                // as a plain cylinder dо wide and lо deep.
                return 7.85e-3 * (kПи / 4 * d * d * L + головка - kПи / 4 * dо * dо * lо);
            };
            const double дМин = shared::fieldNumber(с.масса, 1, 2), дМакс = shared::fieldNumber(с.масса, 3, 2);
            const double мМин = shared::fieldNumber(с.масса, 5, 6), мМакс = shared::fieldNumber(с.масса, 11, 6);
            EXPECT_NEAR(мМин / масса(дМин), 1.0, 0.2);
            EXPECT_NEAR(мМакс / масса(дМакс), 1.0, 0.2);
            // Head and hole cancel in the difference of the two masses, leaving only the shank's
            // mass per millimetre, which is why this limit can be much tighter than the 20 %
            // above.
            EXPECT_NEAR((мМакс - мМин) / (дМакс - дМин) / (7.85e-3 * kПи / 4 * d * d), 1.0, 0.03);
        }
}

TEST(SemitubularRivetsCalc, ExecutionsAndLengthSeries)
{
    // The cases sit on both sides of each standard's limits: 2,0 is the first of them with
    // execution 2 in all three, while the upper end differs, 8,0 being allowed only for the second
    // standard.
    const struct {
        З з;
        const char* d;
        bool два;
    } случаи[] = {
        {З::Г12641, "1,6", false}, {З::Г12641, "2,0", true}, {З::Г12641, "6,0", true},  {З::Г12641, "8,0", false},
        {З::Г12642, "1,6", false}, {З::Г12642, "2,0", true}, {З::Г12642, "8,0", true},  {З::Г12642, "10,0", false},
        {З::Г12643, "1,6", false}, {З::Г12643, "2,0", true}, {З::Г12643, "8,0", false}, {З::Г12643, "10,0", false},
    };
    for (const auto& с : случаи) EXPECT_EQ(естьИсполнение2(с.з, число(с.d)), с.два) << int(с.з) << " " << с.d;
    // Over the same range the two series differ by one entry, the length 19.
    EXPECT_EQ(длиныПолупустотелой(З::Г12641, 2, 65).size(), 38u);
    EXPECT_EQ(длиныПолупустотелой(З::Г12643, 2, 65).size(), 37u);
    EXPECT_EQ(длиныПолупустотелой(З::Г12643, 15, 65).back(), 65);
    EXPECT_EQ(группаПолупустотелой("0"), nullptr);
    EXPECT_EQ(группаПолупустотелой("23")->плотность, 8.85);
    EXPECT_EQ(группаПолупустотелой("38")->плотность, 8.95);
}

TEST(SemitubularRivetsCalc, MassOnTheLineThenScaledByDensityAndRounded)
{
    using namespace Модуль1;
    // Second case traced: 0.336 + 5 · 1.943 / 35 = 0.6136 for a thousand in steel, times 2.65 /
    // 7.85 gives 0.2071, rounded to 0.207. A count of zero gives zero.
    const struct {
        double L, дМин, дМакс, мМин, мМакс, K, ρ, ждём;
    } случаи[] = {
        {2, 2, 6, 0.015, 0.039, 1000, 7.85, 0.015},   {10, 5, 40, 0.336, 2.279, 1000, 2.65, 0.207},
        {60, 16, 60, 12.98, 39.51, 1000, 8.95, 45},   {60, 16, 60, 12.98, 39.51, 10000, 8.95, 450},
        {50, 16, 50, 11.62, 32.59, 3000, 7.85, 97.8}, {2, 2, 6, 0.015, 0.039, 1, 2.65, 0.00001},
        {10, 4, 20, 0.191, 0.807, 1000, 7.85, 0.422}, {6, 2, 6, 0.015, 0.039, 0, 7.85, 0},
    };
    for (const auto& с : случаи) {
        const double m = масса1000Полупустотелых(с.L, с.дМин, с.дМакс, с.мМин, с.мМакс);
        // Rounding comes last, on the whole batch: 39.51 scaled to density 8.95 is 45.05 for a
        // thousand and shows as 45, while ten thousand give 450.5 and show as 450.
        EXPECT_DOUBLE_EQ(ОкруглитьПоВеличинеПоТексту(массаПартииЗаклепок(m, с.K, с.ρ), ЛестницаЗаклепок), с.ждём)
            << с.L;
    }
    EXPECT_NEAR(масса1000Полупустотелых(10, 5, 40, 0.336, 2.279), 0.336 + 5 * 1.943 / 35, 1e-12);
}

}  // namespace
