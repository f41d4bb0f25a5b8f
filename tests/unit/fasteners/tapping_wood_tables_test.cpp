// Tables of the self-tapping and wood screw windows checked against the
// numbers the tables print: the mass cells against the grids, the length
// lists against the cells, every packed row cut against its printed numbers.
#include "fasteners/tapping_wood_calc.h"
#include "kit/numtext.h"
#include "kit/vb.h"
#include "shell/shared/module1.h"
#include "shell/shared/packed_row.h"

#include "tapping_wood_printed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <string>
#include <utility>

namespace {

using namespace fasteners;

// Reads the printed grid's decimal point whatever the locale. A text that does not start with a
// number leaves the result at 0, and a comma would end the reading early, so the diameter keys
// must not go through here.
double number(std::string_view s)
{
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// The order is that of the rows in the printed grids, and the texts are the very keys of the
// lookup, comma included.
const std::string_view диаметры[6] = {"2,5", "3", "4", "5", "6", "8"};

// Pairs one head shape with its stored cells and its printed grid. The tables are held by
// reference, not copied. A grid has 6 × 15 = 90 places for 60 stored cells, so the rest are blank.
struct Сетка {
    ГоловкаВинта головка;
    const std::array<ЯчейкаСаморезов, 60>& ячейки;
    const std::string_view (&печать)[6][15];
};

const Сетка сетки[] = {
    {ГоловкаВинта::Потайная, массыПотайных, printed::массыПотайных},
    {ГоловкаВинта::Полупотайная, массыПолупотайных, printed::массыПолупотайных},
    {ГоловкаВинта::Полукруглая, массыПолукруглых, printed::массыПолукруглых},
};

TEST(SelfTappingTables, EveryCellMatchesItsGridAndNoKeyRepeats)
{
    for (const Сетка& с : сетки) {
        std::set<std::pair<std::string_view, int>> ключи;
        // The insertion reports false for a diameter and length already met, which catches a
        // repeated cell that a lookup alone could hide.
        for (const auto& я : с.ячейки)
            EXPECT_TRUE(ключи.insert({я.диаметр, я.длина}).second) << я.диаметр << " " << я.длина;
        for (int d = 0; d < 6; ++d)
            for (int l = 0; l < 15; ++l) {
                // The mass starts from 0 for every place because the lookup writes only when it
                // finds a cell. A blank in the grid must therefore leave 0, and a value kept from
                // the previous place would spoil the check.
                double m = 0;
                массаСаморезов(с.головка, диаметры[d], printed::длиныСетки[l], m);
                const std::string_view p = с.печать[d][l];
                EXPECT_EQ(m, p.empty() ? 0.0 : number(p)) << диаметры[d] << " x " << printed::длиныСетки[l];
            }
    }
}

TEST(SelfTappingTables, LengthListsGiveExactlyTheKeysOfEveryTable)
{
    for (const Сетка& с : сетки) {
        std::set<std::pair<std::string_view, int>> изСписков, изТаблицы;
        // Only the first entries of each length array, as many as its counter says, are real
        // lengths.
        for (const auto& р : длиныСаморезов)
            for (int i = 0; i < р.сколько; ++i) изСписков.insert({р.диаметр, р.длины[size_t(i)]});
        for (const auto& я : с.ячейки) изТаблицы.insert({я.диаметр, я.длина});
        // Comparing whole sets works in both directions: a listed length without a mass fails, and
        // so does a mass that no list offers.
        EXPECT_EQ(изСписков, изТаблицы);
        EXPECT_EQ(изСписков.size(), 60u);
    }
}

TEST(SelfTappingTables, PointedStandardsShareThePlainOnesTables)
{
    // The standards mirror each other around the middle of the list: index i shares its head shape
    // with 5 − i, and the pointed ones are the upper three.
    EXPECT_EQ(головкаСтандарта(5), головкаСтандарта(0));  // 11652 / 10619
    EXPECT_EQ(головкаСтандарта(4), головкаСтандарта(1));  // 11651 / 10620
    EXPECT_EQ(головкаСтандарта(3), головкаСтандарта(2));  // 11650 / 10621
    for (int i = 0; i < 6; ++i) EXPECT_EQ(заостренный(i), i >= 3);
    double m = 0;
    массаСаморезов(ГоловкаВинта::Полукруглая, "6", 45, m);
    EXPECT_EQ(m, 8.99);
    массаСаморезов(ГоловкаВинта::Полукруглая, "8", 30, m);
    EXPECT_EQ(m, 9);
}

TEST(SelfTappingTables, LookupComparesTheDiameterAsTextAndTheLengthAsNumber)
{
    // "016" reads as 16; "2.5" names no row; no cell leaves the mass as it was.
    double m = 0;
    массаСаморезов(ГоловкаВинта::Потайная, "2,5", kit::parseNumber(QStringLiteral("016")), m);
    EXPECT_EQ(m, 0.49);
    m = 0;
    массаСаморезов(ГоловкаВинта::Потайная, "2.5", 16, m);
    EXPECT_EQ(m, 0);
    // Neither pair has a cell, so the 0 must survive both calls. A caller who reuses the variable
    // without resetting it would see the previous mass.
    массаСаморезов(ГоловкаВинта::Потайная, "2,5", 20, m);
    массаСаморезов(ГоловкаВинта::Потайная, "4", 6, m);
    EXPECT_EQ(m, 0);
    // An empty length fails to convert before any cell is compared.
    EXPECT_THROW(kit::parseNumber(QString()), kit::RuntimeError);
    // Rows by diameter: "2,5" by text, the rest by number.
    EXPECT_EQ(длиныДиаметра("2,5", false, 0)->сколько, 7);
    // The text "08" still finds the row of 8 through its number, whereas 2.5 given as a number
    // finds none, since that row answers only to the text "2,5".
    EXPECT_EQ(длиныДиаметра("08", true, 8)->сколько, 10);
    EXPECT_EQ(длиныДиаметра("2.5", true, 2.5), nullptr);
    EXPECT_EQ(шагДиаметра("8", true, 8)->мелкий, "2");
}

// Cuts each packed row by column and compares it with the printed row at the same index, so both
// tables must keep the same order.
TEST(WoodScrewTables, EveryPackedRowCutsToItsPrintedNumbers)
{
    struct Стандарт {
        СтандартШурупов стандарт;
        const double (*печать)[8];
        bool узкий;
    };
    const Стандарт стандарты[] = {
        {СтандартШурупов::Г1144, printed::шурупы1144, false},
        {СтандартШурупов::Г1145, printed::шурупы1145, false},
        {СтандартШурупов::Г1146, printed::шурупы1146, false},
        {СтандартШурупов::Г11473, printed::шурупы11473, true},
    };
    for (const auto& с : стандарты) {
        const auto строки = строкиШурупов(с.стандарт);
        // In the narrow layout the first mass field is 4 characters instead of 5, so every later
        // field begins one column earlier: the second mass at 5 instead of 6, the lengths at 10
        // and 12 instead of 11 and 13.
        const int n = с.узкий ? 1 : 0;
        for (size_t i = 0; i < строки.size(); ++i) {
            const auto& р = строки[i];
            const double* п = с.печать[i];
            SCOPED_TRACE(std::string(р.диаметр));
            EXPECT_EQ(shared::fieldNumber(р.массы, 1, 5 - n), п[0]);
            EXPECT_EQ(shared::fieldNumber(р.массы, 6 - n, 5), п[1]);
            EXPECT_EQ(shared::fieldNumber(р.массы, 11 - n, 2), п[2]);
            EXPECT_EQ(shared::fieldNumber(р.массы, 13 - n, 3), п[3]);
            // The shortest and longest length must select from the series as many entries as the
            // printed row counts.
            EXPECT_EQ(double(длиныШурупов(с.стандарт, п[2], int(п[3])).size()), п[4]);
            // The first head field is 2 characters in the narrow layout and 4 otherwise, which
            // moves the start of the second from 5 to 3.
            EXPECT_EQ(shared::fieldNumber(р.головка, 1, с.узкий ? 2 : 4), п[5]);
            EXPECT_EQ(shared::fieldNumber(р.головка, с.узкий ? 3 : 5, 4), п[6]);
            // The eighth printed number is compared for this standard alone.
            if (с.стандарт == СтандартШурупов::Г1146) {
                EXPECT_EQ(kit::parseTableNumber(QString::fromUtf8(р.f.data(), qsizetype(р.f.size()))), п[7]);
            }
            // Addresses are compared, not contents: the lookup must return the very element of the
            // stored table. A diameter entered twice would fail at its second row.
            EXPECT_EQ(строкаШурупов(с.стандарт, р.диаметр), &р);
        }
    }
    EXPECT_EQ(строкаШурупов(СтандартШурупов::Г1144, "2.5"), nullptr);
}

TEST(WoodScrewTables, LengthsIncludeBothEndsAndTheLineGivesTheRowsMasses)
{
    EXPECT_EQ(длиныШурупов(СтандартШурупов::Г1144, 18, 100).front(), 18);
    EXPECT_EQ(длиныШурупов(СтандартШурупов::Г1144, 18, 100).size(), 14u);
    EXPECT_EQ(длиныШурупов(СтандартШурупов::Г11473, 70, 200),
              (std::vector<int>{70, 80, 90, 100, 110, 120, 140, 160, 180, 200}));
    // The masses come first, then the two lengths, and the wanted length last. For 80 that is 80 −
    // 25 = 55 of the 115 mm span, so 11.2 + 14.87 = 26.07.
    EXPECT_DOUBLE_EQ(масса1000Шурупов(11.2, 42.3, 25, 140, 80), 11.2 + 55 * 31.1 / 115);
    EXPECT_DOUBLE_EQ(масса1000Шурупов(3.35, 17.54, 18, 100, 25), 3.35 + 7 * 14.19 / 82);
    EXPECT_EQ(исполненийШурупов(22), 4);
    EXPECT_EQ(исполненийШурупов(25), 2);
}

TEST(ScrewLadder, DecimalsBySize)
{
    using namespace Модуль1;
    // The steps lie at 0.01, 1, 10 and 100, and a value equal to a step already belongs to the
    // upper range with one decimal fewer.
    const std::pair<double, int> случаи[] = {{0.00999, 4}, {0.01, 3}, {0.99996, 3}, {1, 2},
                                             {9.996, 2},   {10, 1},   {99.96, 1},   {100, 0}};
    for (auto [x, k] : случаи) EXPECT_EQ(ЛестницаМассыШурупов.знаковДля(x), k) << x;
    EXPECT_DOUBLE_EQ(ОкруглитьПоВеличине(0.00999, ЛестницаМассыШурупов), 0.01);
    // The decimals are chosen from the value before rounding: 0.99996 still counts as below 1, is
    // rounded to three places and becomes 1.
    EXPECT_DOUBLE_EQ(ОкруглитьПоВеличине(0.99996, ЛестницаМассыШурупов), 1);
    EXPECT_DOUBLE_EQ(ОкруглитьПоВеличине(9.996, ЛестницаМассыШурупов), 10);
    EXPECT_DOUBLE_EQ(ОкруглитьПоВеличине(99.96, ЛестницаМассыШурупов), 100);
    // With no decimals left a half goes up, so 100.5 gives 101 and not the even 100.
    EXPECT_DOUBLE_EQ(ОкруглитьПоВеличине(100.5, ЛестницаМассыШурупов), 101);
}

}  // namespace
