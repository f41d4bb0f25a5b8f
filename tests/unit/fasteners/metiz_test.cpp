// The shared look-ups of the length windows: series roundings, coarse pitch,
// nut heights and washer thicknesses, and their agreement with the records of
// the nuts and washers windows.
#include "fasteners/metiz.h"
#include "fasteners/metiz_tables.h"
#include "fasteners/nuts_calc.h"
#include "fasteners/stud_tables.h"
#include "fasteners/washers_calc.h"
#include "shell/shared/packed_row.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>

namespace {

using namespace fasteners;
using Opt = std::optional<double>;
// The expected result where a look-up must find nothing, as distinct from a found zero.
const Opt нет = std::nullopt;
const double NaN = std::numeric_limits<double>::quiet_NaN();

// One input and its result, shared by the two series tests and the pitch test. Results are
// compared exactly, with no tolerance.
struct Case {
    double x;
    Opt expected;
};

TEST(MetizCalc, StudSeriesRoundsUpStrictBelowInclusiveAbove)
{
    // A length between two members goes up to the next, however small the excess: 10.001 gives 12,
    // while 10 stays 10. Zero and negative lengths give nothing rather than the first member, and
    // so does anything above 500. NaN fails every ordering comparison, so it is tried on its own.
    const Case cases[] = {{0, нет}, {-5, нет},  {0.1, 10},  {10, 10},   {10.001, 12},  {10.5, 12}, {41, 42},
                          {47, 48}, {121, 130}, {125, 130}, {500, 500}, {500.01, нет}, {NaN, нет}, {INFINITY, нет}};
    for (const auto& c : cases) EXPECT_EQ(ДлинаШпилькиПоРяду(c.x), c.expected) << c.x;
    // A member of the series must come back unchanged, or a length already rounded would grow when
    // rounded again.
    for (double v : рядШпилек) EXPECT_EQ(ДлинаШпилькиПоРяду(v), v);
}

TEST(MetizCalc, BoltSeriesRoundsUpStrictBelowInclusiveAbove)
{
    // The two series differ, so their results must not be swapped: 121 goes to 125 here but to 130
    // for studs, and 41 goes to 45 here but to 42 for studs.
    const Case cases[] = {{0, нет}, {-1, нет},  {0.1, 3},   {3, 3},       {7, 8},    {41, 45},
                          {42, 45}, {121, 125}, {300, 300}, {300.5, нет}, {NaN, нет}};
    for (const auto& c : cases) EXPECT_EQ(ДлинаБолтаПоРяду(c.x), c.expected) << c.x;
    for (double v : рядБолтов) EXPECT_EQ(ДлинаБолтаПоРяду(v), v);
}

TEST(MetizCalc, SeriesAsGiven)
{
    const double stud[] = {10,  12,  14,  16,  18,  20,  22,  25,  28,  30,  32,  35,  38,  40,  42,  45,  48,  50,
                           55,  60,  65,  70,  75,  80,  85,  90,  95,  100, 105, 110, 115, 120, 130, 140, 150, 160,
                           170, 180, 190, 200, 220, 240, 260, 280, 300, 320, 340, 360, 380, 400, 420, 450, 480, 500};
    const double bolt[] = {3,   4,   5,   6,   8,   10,  12,  14,  16,  18,  20,  22,  25,  28,  30,  32,  35,
                           38,  40,  45,  50,  55,  60,  65,  70,  75,  80,  85,  90,  95,  100, 105, 110, 115,
                           120, 125, 130, 140, 150, 160, 170, 180, 190, 200, 220, 240, 260, 280, 300};
    // The sizes are asserted before the loops, which index both arrays by the table's size and
    // would otherwise read past the end of the shorter one.
    ASSERT_EQ(std::size(stud), рядШпилек.size());
    ASSERT_EQ(std::size(bolt), рядБолтов.size());
    for (size_t i = 0; i < рядШпилек.size(); ++i) EXPECT_EQ(рядШпилек[i], stud[i]);
    for (size_t i = 0; i < рядБолтов.size(); ++i) EXPECT_EQ(рядБолтов[i], bolt[i]);
}

TEST(MetizCalc, CoarsePitchByExactDiameter)
{
    // Both the values and the number of rows are compared, so a diameter added to the pitch table
    // has to be added here too.
    const Case rows[] = {{1, 0.25},  {1.2, 0.25}, {1.4, 0.3}, {1.6, 0.35}, {2, 0.4},  {2.5, 0.45}, {3, 0.5},
                         {3.5, 0.6}, {4, 0.7},    {5, 0.8},   {6, 1},      {8, 1.25}, {10, 1.5},   {12, 1.75},
                         {14, 2},    {16, 2},     {18, 2.5},  {20, 2.5},   {22, 2.5}, {24, 3},     {27, 3},
                         {30, 3.5},  {33, 3.5},   {36, 4},    {42, 4.5},   {48, 5}};
    ASSERT_EQ(std::size(rows), шагиКрупные.size());
    for (const auto& c : rows) EXPECT_EQ(ШагКрупный(c.x), c.expected) << c.x;
    // A diameter read from its table text matches the decimal's double.
    EXPECT_EQ(ШагКрупный(kit::parseTableNumber("1,2")), 0.25);
    EXPECT_EQ(ШагКрупный(kit::parseTableNumber("2,5")), 0.45);
    // The match is exact, with no nearest or next diameter: 8.0001 and 2.49 miss although 8 and
    // 2.5 are in the table.
    for (double d : {39.0, 45.0, 8.0001, 0.0, -6.0, 2.49, NaN}) EXPECT_EQ(ШагКрупный(d), нет) << d;
    // илиНоль turns a miss into 0, so a sum or product can go on without a pitch: for 39 three
    // pitches come to 0.
    EXPECT_EQ(илиНоль(ШагКрупный(39)) * 3, 0);
}

TEST(MetizCalc, NutHeightsExactLookup)
{
    struct H {
        const char* std;
        double d;
        Opt h;
    };
    // A miss can come from either half of the key. 2524-70 has 8 but not 6, and 5915-70 has
    // neither 1.4 nor 39. The standard must match to the last character, so a trailing space
    // misses, and 6402-70, which belongs to the washers, finds no nut.
    const H cases[] = {{"5915-70", 1.6, 1.3}, {"5916-70", 1, 0.8},   {"5927-70", 1, 1},      {"5927-70", 1.4, 1},
                       {"2524-70", 6, нет},   {"2524-70", 8, 6.5},   {"15526-70", 2.5, нет}, {"15526-70", 3, 3.4},
                       {"5931-70", 22, 32},   {"5931-70", 48, 71},   {"15525-70", 22, 32},   {"15525-70", 48, 71},
                       {"5915-70", 1.4, нет}, {"5915-70 ", 10, нет}, {"", 10, нет},          {"6402-70", 10, нет},
                       {"5915-70", 0, нет},   {"5915-70", -10, нет}, {"5915-70", 100, нет},  {"5915-70", 39, нет}};
    for (const auto& c : cases) EXPECT_EQ(ВысотаГайки(c.std, c.d), c.h) << c.std << " " << c.d;
}

TEST(MetizCalc, WasherThicknessesExactLookup)
{
    struct S {
        const char* std;
        double d;
        Opt s;
    };
    // The same diameter may be present in one standard and absent in another: 7 is found in
    // 6402-70 but not in 6958-78 or 11371-78, and 33 in 11371-78 but not in 10450-78. 2.500001
    // shows that a diameter is not rounded before the search.
    const S cases[] = {{"6958-78", 1.4, нет},  {"6958-78", 1.2, 0.3},      {"6958-78", 1.6, 0.3},
                       {"6402-70", 7, 2},      {"6402-70", 45, 9.5},       {"6402-70", 1.6, нет},
                       {"6958-78", 7, нет},    {"10450-78", 45, нет},      {"11371-78", 7, нет},
                       {"11371-78", 33, 5},    {"10450-78", 33, нет},      {"6402-70 ", 10, нет},
                       {"", 10, нет},          {"5915-70", 10, нет},       {"11371-78", 0, нет},
                       {"11371-78", 100, нет}, {"11371-78", 2.500001, нет}};
    for (const auto& c : cases) EXPECT_EQ(ТолщинаШайбы(c.std, c.d), c.s) << c.std << " " << c.d;
}

TEST(MetizCalc, TablesHaveNoRepeatedKeyAndNeverDecrease)
{
    // Generic, because the nut and washer tables are different arrays whose rows share the fields
    // стандарт, d and значение.
    const auto check = [](const auto& table) {
        std::set<std::pair<std::string, double>> keys;
        for (size_t i = 0; i < table.size(); ++i) {
            // insert reports false for a key already present. The set also catches a repeat in
            // rows that are far apart, which the comparison of neighbours below cannot see.
            EXPECT_TRUE(keys.insert({std::string(table[i].стандарт), table[i].d}).second);
            // Order is required only within a run of one standard; the diameters start afresh with
            // the next.
            if (i > 0 && table[i].стандарт == table[i - 1].стандарт) {
                EXPECT_LT(table[i - 1].d, table[i].d);
                // Equal neighbours are allowed: in 6958-78 both 1.2 and 1.6 have a thickness of
                // 0.3.
                EXPECT_LE(table[i - 1].значение, table[i].значение);
            }
        }
    };
    check(высотыГаек);
    check(толщиныШайб);
}

TEST(MetizCalc, RowsPerStandard)
{
    // Counting by standard shows which one lost or gained a row, even when two changes cancel out
    // in the total.
    const auto count = [](const auto& table, std::string_view std) {
        int n = 0;
        for (const auto& r : table) n += r.стандарт == std;
        return n;
    };
    for (const char* s : {"2524-70", "2526-70", "5931-70", "15521-70", "15522-70", "15525-70"})
        EXPECT_EQ(count(высотыГаек, s), 14) << s;
    for (const char* s : {"15523-70", "15524-70", "15526-70"}) EXPECT_EQ(count(высотыГаек, s), 18) << s;
    EXPECT_EQ(count(высотыГаек, "5915-70"), 21);
    for (const char* s : {"5916-70", "5927-70", "5929-70"}) EXPECT_EQ(count(высотыГаек, s), 23) << s;
    EXPECT_EQ(count(толщиныШайб, "6402-70"), 25);
    EXPECT_EQ(count(толщиныШайб, "6958-78"), 24);
    EXPECT_EQ(count(толщиныШайб, "10450-78"), 25);
    EXPECT_EQ(count(толщиныШайб, "11371-78"), 27);
}

// The heights are the H of the nuts window's records, row for row.
TEST(MetizCalc, HeightsAgreeWithNutRecords)
{
    // Counts the records compared. The final check against the table's size catches heights that
    // have no record, which the loop alone would pass over.
    int matched = 0;
    for (const auto& row : строкиГаек) {
        // The thread letter is removed after decoding, so it goes as one character however many
        // bytes it takes.
        const QString size = QString::fromUtf8(row.крупный.data(), qsizetype(row.крупный.size())).mid(1);
        const double d = kit::parseTableNumber(size);
        // Where H stands in the packed record depends on the standard, so start and length are
        // asked for each row.
        const auto f = поляГайки(row.стандарт);
        const QString rec = QString::fromUtf8(row.запись.data(), qsizetype(row.запись.size()));
        const double H = shared::fieldNumber(rec, f.H, f.длинаH);
        EXPECT_EQ(ВысотаГайки(row.стандарт, d), H) << row.стандарт << " " << row.крупный;
        ++matched;
    }
    EXPECT_EQ(matched, int(высотыГаек.size()));
}

// The thicknesses are the s of the washers window's blocks "A" and "нормальные"
// (42 and 48 of 6958-78 and 10450-78 are printed in block "C" only).
TEST(MetizCalc, ThicknessesAgreeWithWasherRecords)
{
    // The order matters: the index in this array is the washer kind passed to записьШайбы,
    // поляШайбы, диаметрыШайб and классыШайб.
    const std::string_view standards[видовШайб] = {"6958-78", "10450-78", "11371-78", "6402-70"};
    for (const auto& row : толщиныШайб) {
        // An unknown standard makes find return the end, which gives видовШайб; the assertion then
        // stops the test before that index is used.
        const int вид = int(std::find(std::begin(standards), std::end(standards), row.стандарт) - standards);
        ASSERT_LT(вид, видовШайб);
        // Records are looked up by the diameter as text with a decimal comma, so 2.5 becomes
        // "2,5".
        const std::string диаметр = kit::formatNumberComma(row.d).toStdString();
        std::string_view rec = записьШайбы(вид, 0, диаметр);
        // The second block is tried only for these two diameters of the first two kinds. Any other
        // diameter missing from the first block must fail below, not be found elsewhere.
        if (rec.empty() && вид <= 1 && (row.d == 42 || row.d == 48)) rec = записьШайбы(вид, 1, диаметр);
        ASSERT_FALSE(rec.empty()) << row.стандарт << " " << диаметр;
        const auto f = поляШайбы(вид);
        const double s = shared::fieldNumber(QString::fromUtf8(rec.data(), qsizetype(rec.size())), f.s, f.длинаs);
        EXPECT_EQ(row.значение, s) << row.стандарт << " " << диаметр;
    }
    // And every diameter the blocks offer has its thickness here.
    for (int вид = 0; вид < видовШайб; ++вид)
        for (std::string_view диаметр : диаметрыШайб(вид, 0, классыШайб(вид)[0]))
            EXPECT_TRUE(ТолщинаШайбы(
                standards[вид], kit::parseTableNumber(QString::fromUtf8(диаметр.data(), qsizetype(диаметр.size())))))
                << standards[вид] << " " << диаметр;
}

}  // namespace

namespace {

TEST(MetizCalc, NutListsByDiameter)
{
    using V = std::vector<std::string_view>;
    // The offer grows with the diameter: four standards at 2 and 2.5, seven from 3, all thirteen
    // from 8. Comparing vectors fixes the order as well as the contents. The steps agree with the
    // height table, where 15526-70 has no 2.5 but has 3, and 2524-70 has no 6 but has 8.
    const V four = {"5915-70", "5916-70", "5927-70", "5929-70"};
    const V seven = {"5915-70", "5916-70", "5927-70", "5929-70", "15523-70", "15524-70", "15526-70"};
    const V all = {"2524-70",  "2526-70",  "5915-70",  "5916-70",  "5927-70",  "5929-70", "5931-70",
                   "15521-70", "15522-70", "15523-70", "15524-70", "15525-70", "15526-70"};
    EXPECT_EQ(fasteners::гайкиДляДиаметра(2), four);
    EXPECT_EQ(fasteners::гайкиДляДиаметра(2.5), four);
    EXPECT_EQ(fasteners::гайкиДляДиаметра(3), seven);
    EXPECT_EQ(fasteners::гайкиДляДиаметра(6), seven);
    EXPECT_EQ(fasteners::гайкиДляДиаметра(8), all);
    EXPECT_EQ(fasteners::гайкиДляДиаметра(48), all);
    // Every nut offered has a height, every washer a thickness, for every stud thread.
    for (std::string_view размер : fasteners::размерыШпилекКрупные) {
        // The size without its leading letter, read as a number, is the key for the three look-ups
        // below. A new stud size therefore needs a coarse pitch, a thickness for each washer
        // offered and a height for each nut offered at that diameter.
        const double d = kit::parseTableNumber(QString::fromUtf8(размер.data() + 1, qsizetype(размер.size() - 1)));
        for (std::string_view г : fasteners::гайкиДляДиаметра(d)) EXPECT_TRUE(fasteners::ВысотаГайки(г, d)) << г << d;
        for (const auto& ш : fasteners::шайбыДлины) EXPECT_TRUE(fasteners::ТолщинаШайбы(ш.номер, d)) << ш.номер << d;
        EXPECT_TRUE(fasteners::ШагКрупный(d)) << d;
    }
}

}  // namespace
