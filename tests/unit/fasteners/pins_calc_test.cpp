// Pin tables and formulas: every stored row against the row and fields the
// tables print, the length lists, the mass values by diameter, the batch
// masses against the bodies they stand for, and the pins ladder.
#include "fasteners/pins_calc.h"
#include "fasteners/pins_ladder.h"
#include "fasteners/pins_pictures.h"
#include "kit/numtext.h"
#include "shell/shared/packed_row.h"

#include "pins_printed_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace {

using namespace fasteners;

// This value falls short of the full π by about 3e-15, far below the 1e-12 tolerance of the
// tightest mass comparison that uses it.
constexpr double пи = 3.14159265358979;

// The length is passed on because a string_view need not end in a zero byte. Decoding also turns
// UTF-8 bytes into characters, the unit in which row widths and field columns are counted here.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Turns a printed field name into the place of that field in a standard's layout. A name missing
// from the map makes at() throw, so a misspelt name fails the test instead of being passed over.
// The result refers into п, which must outlive it.
const ПолеШтифта& поле(const ПоляШтифта& п, const std::string& имя)
{
    static const std::map<std::string, ПолеШтифта ПоляШтифта::*> члены{
        {"chamfer", &ПоляШтифта::фаска},
        {"rounding", &ПоляШтифта::скругление},
        {"neck", &ПоляШтифта::шейка},
        {"thread", &ПоляШтифта::резьба},
        {"thread depth", &ПоляШтифта::глубинаРезьбы},
        {"stem length", &ПоляШтифта::цапфа},
        {"bore depth", &ПоляШтифта::глубинаОтверстия},
        {"bore diameter", &ПоляШтифта::диаметрОтверстия},
        {"end-view size", &ПоляШтифта::торец},
        {"shortest length", &ПоляШтифта::мин},
        {"longest length", &ПоляШтифта::макс},
    };
    return п.*члены.at(имя);
}

TEST(PinsCalc, StoredRowsCutToThePrintedFields)
{
    // Distinct diameters stored for each standard, indexed 0 to 5. Together they make 22 + 22 + 11
    // + 11 + 12 + 10 = 88, the count of printed rows expected below.
    const int ключей[6] = {22, 22, 11, 11, 12, 10};
    int n = 0;
    for (const auto& п : печатныеСтрокиШтифтов) {
        SCOPED_TRACE(std::to_string(п.стандарт) + " " + п.диаметр);
        const СтандартШтифта& ст = стандартыШтифтов[size_t(п.стандарт)];
        const auto* с = строкаШтифта(п.стандарт, п.диаметр);
        // A missing row ends the test here, since the next lines dereference the pointer.
        ASSERT_NE(с, nullptr);
        ++n;
        EXPECT_EQ(с->строка, std::string_view(п.строка));
        // The width is compared after decoding: in bytes, a row holding a Cyrillic letter would
        // come out longer than its columns.
        EXPECT_EQ(int(q(с->строка).size()), ст.ширина);
        const ПоляШтифта& места = поляШтифтов[size_t(п.стандарт)];
        for (size_t k = 0; k < 6; ++k) {
            const std::string имя = именаПолейШтифтов[size_t(п.стандарт)][k];
            // An empty name marks one of the six slots that this standard does not use.
            if (имя.empty()) continue;
            const ПолеШтифта& f = поле(места, имя);
            EXPECT_EQ(shared::fieldText(q(с->строка), f.начало, f.ширина), QString::fromUtf8(п.поля[k])) << имя;
        }
    }
    // Guards against a shortened printed table, which would let the loop pass with fewer rows
    // checked. The sizes on the next line catch the opposite case, a stored row that no printed
    // row covers.
    EXPECT_EQ(n, 88);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(int(стандартыШтифтов[size_t(i)].строки.size()), ключей[i]) << i;
    // The same row for two keys, and two rows that differ.
    EXPECT_EQ(строкаШтифта(Ш3128, "1,5")->строка, строкаШтифта(Ш3128, "1,6")->строка);
    EXPECT_EQ(строкаШтифта(Ш3129, "30")->строка, строкаШтифта(Ш3129, "32")->строка);
    EXPECT_NE(строкаШтифта(Ш9464, "30")->строка, строкаШтифта(Ш9464, "32")->строка);
    // Keys compare as text.
    EXPECT_EQ(строкаШтифта(Ш3128, "2.5"), nullptr);
    // Equal in value to the key "2,5" but different as text, so it finds nothing.
    EXPECT_EQ(строкаШтифта(Ш3128, "2,50"), nullptr);
    EXPECT_EQ(строкаШтифта(Ш9464, "5"), nullptr);
    // One past the last standard: the lookup has to answer null rather than index beyond the six
    // tables.
    EXPECT_EQ(строкаШтифта(6, "5"), nullptr);
}

// Every row's bounds are members of its series, the shortest below the
// longest, and the list runs from one to the other with at least three lengths.
TEST(PinsCalc, LengthListsRunFromTheShortestToTheLongest)
{
    for (int i = 0; i < 6; ++i)
        for (const СтрокаШтифта& с : стандартыШтифтов[size_t(i)].строки) {
            SCOPED_TRACE(std::to_string(i) + " " + std::string(с.диаметр));
            const ПоляШтифта& п = поляШтифтов[size_t(i)];
            const double мин = shared::fieldNumber(q(с.строка), п.мин.начало, п.мин.ширина);
            const double макс = shared::fieldNumber(q(с.строка), п.макс.начало, п.макс.ширина);
            const auto длины = длиныШтифта(i, мин, макс);
            // This must stop the test, not merely record a failure: front() and back() below need
            // a list that is not empty.
            ASSERT_GE(длины.size(), 3u);
            EXPECT_EQ(длины.front(), мин);
            EXPECT_EQ(длины.back(), макс);
            // The strict comparison rules out repeated lengths as well as wrong order.
            for (size_t k = 1; k < длины.size(); ++k) EXPECT_LT(длины[k - 1], длины[k]);
        }
    // Each case gives the number of lengths and both ends. Diameter "0,6" of Ш3128, for example,
    // must offer 7 lengths from 2 to 8. The count catches a length lost or added in the middle,
    // which the ends alone would not show.
    const struct {
        int стандарт;
        const char* диаметр;
        size_t длин;
        double первая, последняя;
    } случаи[] = {
        {Ш3128, "0,6", 7, 2, 8},    {Ш3128, "1", 10, 2.5, 16},  {Ш3128, "1,2", 15, 2.5, 25}, {Ш3129, "16", 22, 40, 280},
        {Ш9464, "30", 15, 60, 200}, {Ш9464, "32", 15, 70, 250}, {Ш9465, "5", 3, 40, 50},     {Ш9465, "20", 4, 120, 190},
        {Ш9465, "50", 6, 220, 400}, {Ш10774, "2", 7, 6, 20},    {Ш10774, "25", 15, 45, 200}, {Ш12207, "25", 9, 60, 200},
        {Ш12207, "32", 9, 60, 200},
    };
    for (const auto& с : случаи) {
        SCOPED_TRACE(std::to_string(с.стандарт) + " " + с.диаметр);
        const ПоляШтифта& п = поляШтифтов[size_t(с.стандарт)];
        const QString ряд = q(строкаШтифта(с.стандарт, с.диаметр)->строка);
        const auto длины = длиныШтифта(с.стандарт, shared::fieldNumber(ряд, п.мин.начало, п.мин.ширина),
                                       shared::fieldNumber(ряд, п.макс.начало, п.макс.ширина));
        EXPECT_EQ(длины.size(), с.длин);
        EXPECT_EQ(длины.front(), с.первая);
        EXPECT_EQ(длины.back(), с.последняя);
    }
    // 18 is not a rivet-pin length; 190 only a threaded-stem one, 125 only an internal-thread one.
    EXPECT_EQ(длиныШтифта(Ш10774, 16, 20), (std::vector<double>{16, 20}));
    // Both bounds belong to the result, and 190 appears between them, while the same bounds for
    // Ш3128 below give 180 and 200 instead.
    EXPECT_EQ(длиныШтифта(Ш9465, 160, 220), (std::vector<double>{160, 190, 220}));
    EXPECT_EQ(длиныШтифта(Ш12207, 120, 140), (std::vector<double>{120, 125, 140}));
    EXPECT_EQ(длиныШтифта(Ш3128, 160, 220), (std::vector<double>{160, 180, 200, 220}));
}

// The mass reads v from the row: the four characters from the stem range's
// hyphen on, which the value table prints as minus the whole upper bound.
TEST(PinsCalc, StemRangeGivesTheValueTablesV)
{
    for (const СтрокаШтифта& с : стандартыШтифтов[Ш9465].строки) {
        SCOPED_TRACE(std::string(с.диаметр));
        const auto* з = значенияМассыШтифта(с.диаметр);
        ASSERT_NE(з, nullptr);
        // The hyphen is read as a minus sign, so v is negative and L - v in the mass formula adds
        // the bound to the length. A NaN would fail this equality by itself; m0 and c are compared
        // with nothing and need their own checks.
        EXPECT_EQ(kit::parseTableNumber(shared::cutField(q(с.строка), 13, 4)), з->v);
        EXPECT_FALSE(std::isnan(з->m0));
        EXPECT_FALSE(std::isnan(з->c));
    }
    for (const СтрокаШтифта& с : стандартыШтифтов[Ш9464].строки)
        EXPECT_FALSE(std::isnan(значенияМассыШтифта(с.диаметр)->k));
    // One value record serves a diameter across standards, with NaN for what is not given.
    // Diameter "5" has m0 and c for Ш9465 but no k, and "32" has k for Ш9464 but no m0. A diameter
    // with no values at all gives null.
    EXPECT_TRUE(std::isnan(значенияМассыШтифта("5")->k));
    EXPECT_TRUE(std::isnan(значенияМассыШтифта("32")->m0));
    EXPECT_EQ(значенияМассыШтифта("2,5"), nullptr);
}

// The window's inputs of a row, as its calculation reads them.
ВходМассыШтифтов вход(int ст, const char* диаметр, double L, double N)
{
    // The diameter must be a key of this standard, as the lookup is dereferenced unchecked.
    const QString ряд = q(строкаШтифта(ст, диаметр)->строка);
    const ПоляШтифта& п = поляШтифтов[size_t(ст)];
    auto число = [&](const ПолеШтифта& f) { return shared::fieldNumber(ряд, f.начало, f.ширина); };
    ВходМассыШтифтов в;
    в.d = kit::parseTableNumber(QString::fromUtf8(диаметр));
    в.L = L;
    в.N = N;
    // A field of zero width is one the standard lacks, and its input keeps the default. The first
    // character of the thread field is dropped because only the rest is a number.
    if (п.резьба.ширина) в.t = kit::parseTableNumber(shared::fieldText(ряд, п.резьба.начало, п.резьба.ширина).mid(1));
    if (п.глубинаРезьбы.ширина) в.h = число(п.глубинаРезьбы);
    // Thread depth and bore depth share the input h. Were a layout to give both, the bore depth
    // would win, being read last.
    if (п.глубинаОтверстия.ширина) в.h = число(п.глубинаОтверстия);
    if (п.диаметрОтверстия.ширина) в.b = число(п.диаметрОтверстия);
    в.Lmin = число(п.мин);
    if (ст == Ш9465) в.v = kit::parseTableNumber(shared::cutField(ряд, 13, 4));
    // A diameter without a value record leaves k, m0 and c at their defaults.
    if (const auto* з = значенияМассыШтифта(диаметр)) {
        в.k = з->k;
        в.m0 = з->m0;
        в.c = з->c;
    }
    return в;
}

TEST(PinsCalc, BatchMassesByStandardDiameterAndLength)
{
    // The first case by hand: π · 0,6² / 4 · 2 · 7.85e-6 · 1000 = 0.0044391 kg. Below 0,01 the
    // ladder keeps four decimals, which gives "0,0044". For Ш9465 "5", 40 is the shortest length,
    // so a thousand pins weigh m0 itself, 6,34.
    const struct {
        int стандарт;
        const char* диаметр;
        double L, N, масса;
        const char* показано;
    } случаи[] = {
        {Ш3128, "0,6", 2, 1000, 0.0044391, "0,0044"},
        {Ш3128, "50", 280, 100, 431.576, "432"},
        {Ш3129, "10", 100, 100, 7.398111, "7,4"},
        {Ш9464, "6", 16, 1000, 2.707399, "2,71"},
        {Ш9464, "10", 60, 100, 3.756933, "3,76"},
        {Ш9465, "5", 40, 1000, 6.34, "6,34"},
        {Ш9465, "10", 100, 100, 6.720326, "6,72"},
        {Ш10774, "2", 6, 1000, 0.1282398, "0,128"},
        {Ш10774, "10", 50, 100, 2.816344, "2,82"},
        // The cylinder d less 1,5 times its thread hole.
        {Ш12207, "4", 16, 1000, 1.289334, "1,29"},
        {Ш12207, "10", 50, 100, 2.749758, "2,75"},
    };
    for (const auto& с : случаи) {
        SCOPED_TRACE(std::to_string(с.стандарт) + " " + с.диаметр);
        const double m = массаШтифтов(с.стандарт, вход(с.стандарт, с.диаметр, с.L, с.N));
        // The tolerance is relative because the expected masses run from about 0,004 to over 430.
        EXPECT_NEAR(m, с.масса, с.масса * 1e-5);
        // The text drops trailing zeros: 7.398111 rounds to two decimals as 7,40 and is shown as
        // "7,4".
        EXPECT_EQ(kit::formatNumberComma(Модуль1::ОкруглитьПоВеличине(m, ЛестницаШтифтов)),
                  QString::fromUtf8(с.показано));
    }
    // The threaded-stem diameter of the added length.
    const auto в = вход(Ш9465, "10", 100, 100);
    // Worked from the inputs without calling массаШтифтов, so a wrong c, v or Lmin shows here
    // apart from the mass formula.
    EXPECT_NEAR(в.c * (в.d + (в.L - в.v) / 50 - (в.L - в.Lmin) / 100), 11.0929, 1e-9);
}

// What each mass stands for, computed apart: the taper pin as the frustum
// d .. d + L/50, the rivet pin as the cylinder less two bores, the pin with a
// threaded stem at its shortest length as m0; none of the internal-thread
// cylindrical pins outweighs its solid cylinder.
TEST(PinsCalc, MassesAgainstTheBodiesTheyStandFor)
{
    // Millimetres in, kilograms out: 7.85e-6 is the density of steel in kg per cubic millimetre.
    auto цилиндр = [](double d, double L) { return пи * d * d / 4 * L * 7.85e-6; };
    for (const СтрокаШтифта& с : стандартыШтифтов[Ш3129].строки) {
        const ПоляШтифта& п = поляШтифтов[Ш3129];
        for (const ПолеШтифта& f : {п.мин, п.макс}) {
            const double L = shared::fieldNumber(q(с.строка), f.начало, f.ширина);
            const auto в = вход(Ш3129, std::string(с.диаметр).c_str(), L, 1);
            const double D = в.d + в.L / 50;
            const double усечённый = пи * в.L / 12 * (в.d * в.d + в.d * D + D * D) * 7.85e-6;
            // The stored formula only approximates the frustum, hence the 2 % margin. For d = 10
            // and L = 100, D is 12 and the frustum weighs 0.07481 kg against 0.07398 from the
            // formula, a ratio of about 0.989.
            EXPECT_NEAR(массаШтифтов(Ш3129, в) / усечённый, 1, 0.02) << с.диаметр << " " << L;
        }
    }
    for (const СтрокаШтифта& с : стандартыШтифтов[Ш10774].строки) {
        // One length serves all diameters, even where the list ends sooner, as at 20 for "2": the
        // formula is under test here, not the choice of lengths.
        const auto в = вход(Ш10774, std::string(с.диаметр).c_str(), 60, 10);
        const double ожидается = 10 * (цилиндр(в.d, 60) - 2 * цилиндр(в.b, в.h));
        EXPECT_NEAR(массаШтифтов(Ш10774, в), ожидается, 1e-12) << с.диаметр;
    }
    for (const СтрокаШтифта& с : стандартыШтифтов[Ш9465].строки) {
        auto в = вход(Ш9465, std::string(с.диаметр).c_str(), 0, 250);
        // The shortest length is known only after the row has been read, so L starts as 0 and is
        // set here. With L equal to Lmin nothing is added to m0, which is the mass of a thousand
        // pins.
        в.L = в.Lmin;
        EXPECT_DOUBLE_EQ(массаШтифтов(Ш9465, в), 250 * в.m0 / 1000) << с.диаметр;
    }
    for (const СтрокаШтифта& с : стандартыШтифтов[Ш12207].строки)
        for (double L : стандартыШтифтов[Ш12207].ряд) {
            const auto в = вход(Ш12207, std::string(с.диаметр).c_str(), L, 1);
            EXPECT_LT(массаШтифтов(Ш12207, в), цилиндр(в.d, L)) << с.диаметр << " " << L;
        }
}

TEST(PinsCalc, PinsLadderAtItsBounds)
{
    const struct {
        double x;
        int k;
    } случаи[] = {
        {-0.5, 0},  {0, 6}, {0.0000099, 6}, {0.00001, 5}, {0.000999, 5}, {0.001, 4}, {0.00999, 4}, {0.01, 3},
        {0.999, 3}, {1, 2}, {9.99, 2},      {10, 1},      {99.99, 1},    {100, 0},   {1719, 0},
    };
    // A value on a bound takes the coarser step: 0.000999 keeps five decimals, 0.001 keeps four.
    // Zero gets the finest step, a negative value none.
    for (const auto& с : случаи) EXPECT_EQ(ЛестницаШтифтов.знаковДля(с.x), с.k) << с.x;
    using Модуль1::ОкруглитьПоВеличине;
    EXPECT_DOUBLE_EQ(ОкруглитьПоВеличине(0.0000088, ЛестницаШтифтов), 0.000009);
    EXPECT_DOUBLE_EQ(ОкруглитьПоВеличине(0.000044391, ЛестницаШтифтов), 0.00004);
    EXPECT_DOUBLE_EQ(ОкруглитьПоВеличине(0.00044391, ЛестницаШтифтов), 0.00044);
    EXPECT_DOUBLE_EQ(ОкруглитьПоВеличине(103.58, ЛестницаШтифтов), 104);
}

TEST(PinsCalc, ClassesAndDrawingsByStandardAndExecution)
{
    // Standards count from 0 and executions from 1. An empty class or a drawing of -1 means there
    // is none, and the two are independent: standard 1 with execution 3 has a class but no
    // drawing.
    const struct {
        int стандарт, исполнение;
        const char* класс;
        int чертёж;
    } случаи[] = {
        {0, 1, "(Класс точности А)", 0},
        {0, 2, "(Класс точности B)", 1},
        {0, 3, "(Класс точности C)", 2},
        {1, 2, "(Класс точности B)", 4},
        {1, 3, "(Класс точности C)", -1},
        {3, 1, "(Класс точности А)", 7},
        {4, 1, "(Класс точности В)", 9},
        {4, 2, "(Класс точности С)", 10},
        {4, 3, "", -1},
        {5, 1, "(Класс точности А, незакаленные)", 11},
        {5, 2, "(Класс точности А, закаленные)", 11},
        {5, 3, "", -1},
        {2, 0, "", -1},
    };
    for (const auto& с : случаи) {
        EXPECT_EQ(классШтифта(с.стандарт, с.исполнение), std::string_view(с.класс)) << с.стандарт << с.исполнение;
        EXPECT_EQ(pictures::чертежШтифта(с.стандарт, с.исполнение), с.чертёж) << с.стандарт << с.исполнение;
    }
    // B and C of the first four standards are Latin, those of 10774-80 Cyrillic.
    EXPECT_TRUE(классШтифта(0, 2).ends_with(" B)"));
    EXPECT_TRUE(классШтифта(2, 3).ends_with(" C)"));
    // Escapes are used because the Cyrillic letters look just like Latin B and C in the source.
    EXPECT_TRUE(классШтифта(4, 1).ends_with(" \u0412)"));
    EXPECT_TRUE(классШтифта(4, 2).ends_with(" \u0421)"));
}

}  // namespace
