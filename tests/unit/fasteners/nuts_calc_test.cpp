// Tables of the nuts window checked against the rows the tables print, the
// size lists against the table keys, and the fine-pitch corrections against
// the thread geometry they come from.
#include "fasteners/nuts_calc.h"
#include "shell/shared/module1.h"
#include "threads/thread_tables.h"

#include "nuts_washers_printed_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace fasteners;

// A number written with a comma, whatever the C library's locale.
double number(std::string s)
{
    std::replace(s.begin(), s.end(), ',', '.');
    const auto b = s.find_first_not_of(' ');
    const auto e = s.find_last_not_of(' ');
    double v = 0;
    if (b != std::string::npos) std::from_chars(s.data() + b, s.data() + e + 1, v);
    return v;
}

// A field of a record, 1-based by characters (the mass tag of two special
// standards is the Cyrillic М, two bytes in UTF-8).
double field(std::string_view row, size_t start, size_t length)
{
    std::string r(row);
    for (size_t i; (i = r.find("М")) != std::string::npos;) r.replace(i, 2, 1, 'M');
    return number(r.substr(start - 1, length));
}

// Records whose printed mass is mended, with what is stored instead.
const std::map<std::pair<std::string_view, std::string_view>, std::string_view> mended = {
    {{"2524-70", "М42"}, "S 60H 34M483,1"},        {{"2524-70", "М42х3"}, "S 60H 34M483,1"},
    {{"15521-70", "М42"}, "S 60H 34M483,1"},       {{"15521-70", "М42х3"}, "S 60H 34M483,1"},
    {{"8918-69", "7003-0305"}, "D16S24H24M0,068"},
};

std::string_view expected(const PrintedNutRow& p)
{
    const auto it = mended.find({p.standard, p.size});
    return it == mended.end() ? p.record : it->second;
}

TEST(HexNutTable, EveryPrintedRowIsFoundAsPrinted)
{
    ASSERT_EQ(std::size(printedHexNutRows), 402u);
    for (const auto& p : printedHexNutRows)
        EXPECT_EQ(записьГайки(p.standard, p.size), expected(p)) << p.standard << " " << p.size;
}

TEST(HexNutTable, EachListOffersExactlyTheKeysOfItsStandardInOrder)
{
    std::map<std::string_view, std::vector<std::string_view>> keys;
    for (const auto& p : printedHexNutRows) keys[p.standard].push_back(p.size);
    ASSERT_EQ(keys.size(), 13u);
    for (const auto& с : стандартыГаек) {
        std::vector<std::string_view> offered = размерыГаек("крупный", с.номер);
        if (!толькоКрупныйШаг(с.номер)) {
            const auto fine = размерыГаек("мелкий", с.номер);
            offered.insert(offered.end(), fine.begin(), fine.end());
        }
        EXPECT_EQ(offered, keys[с.номер]) << с.номер;
    }
}

TEST(HexNutTable, LookupsOutsideTheTableFindNothing)
{
    const std::pair<std::string_view, std::string_view> none[] = {
        {"5915-70", "М4х0,5"},  {"2524-70", "М6"},     {"15526-70", "М20х1,5"}, {"5915-70", "M20"},
        {"5915-70", "М20x1,5"}, {"5915-7", "М20"},     {"5915-70", ""},         {"", "М20"},
        {"15522-70", "М3"},     {"5927-70", "М4х0,5"},
    };
    for (const auto& [с, р] : none) EXPECT_TRUE(записьГайки(с, р).empty()) << с << " " << р;
    // An unknown standard still lists the common run, and is cut by the 3-character layout.
    EXPECT_EQ(размерыГаек("крупный", "x").size(), 14u);
    EXPECT_EQ(размерыГаек("мелкий", "x").size(), 14u);
    EXPECT_TRUE(размерыГаек("мелкий", "15526-70").empty());
    EXPECT_EQ(поляГайки("x").M, 10);
}

TEST(HexNutTable, EveryRecordKeepsTheLayoutOfItsStandard)
{
    for (const auto& p : printedHexNutRows) {
        const auto п = поляГайки(p.standard);
        const std::string_view r = expected(p);
        EXPECT_EQ(r[0], 'S') << p.standard << " " << p.size;
        EXPECT_EQ(r[size_t(п.H - 2)], 'H') << p.standard << " " << p.size;
        EXPECT_EQ(r[size_t(п.M - 2)], 'M') << p.standard << " " << p.size;
        EXPECT_LE(r.size() - size_t(п.M - 1), size_t(п.длинаM));
        EXPECT_GT(field(r, size_t(п.S), 3), 0);
        EXPECT_GT(field(r, size_t(п.H), size_t(п.длинаH)), 0);
        EXPECT_GT(field(r, size_t(п.M), 10), 0);
    }
}

// The mended masses lie where every other nut of their standards lies: a
// hexagon prism S x H less its bore weighs a little more than the nut.
TEST(HexNutTable, MassesLieBelowTheirPrism)
{
    for (const auto& p : printedHexNutRows) {
        const auto п = поляГайки(p.standard);
        const std::string_view r = expected(p);
        const double S = field(r, 2, 3), H = field(r, size_t(п.H), size_t(п.длинаH)), M = field(r, size_t(п.M), 10);
        std::string size(p.size.substr(2));  // after the Cyrillic М
        size = size.substr(0, size.find("х"));
        const double d = number(size);
        const double prism = (std::sqrt(3.0) / 2 * S * S - M_PI / 4 * d * d) * H * 7.85e-3;  // kg per 1000
        EXPECT_LT(M / prism, 1.2) << p.standard << " " << p.size;
        if (d >= 8) {
            EXPECT_GT(M / prism, 0.75) << p.standard << " " << p.size;
        }
    }
}

TEST(FinePitchCorrections, AreThePrintedOnesAndFollowThePitchDiameters)
{
    ASSERT_EQ(std::size(printedFineCorrections), 17u);
    for (const auto& p : printedFineCorrections) {
        EXPECT_EQ(поправкаШага(p.size), p.c);
        // "М20х1,5": diameter 20, fine pitch 1,5; the coarse pitch of 20 from the thread tables.
        const std::string s(p.size.substr(2));
        const auto x = s.find("х");
        const double d = number(s.substr(0, x)), Pf = number(s.substr(x + 2));
        double Pc = 0;
        for (const auto& row : threads::крупныйРяд)
            if (number(std::string(row.diameter)) == d) Pc = number(std::string(row.pitch));
        ASSERT_GT(Pc, 0) << p.size;
        const double d2f = d - 0.649519053 * Pf, d2c = d - 0.649519053 * Pc;
        EXPECT_NEAR(number(std::string(p.c)), 7.85 * M_PI / 4 * (d2f * d2f - d2c * d2c) / 1000, 1e-12) << p.size;
    }
    // Every fine size offered has its correction; coarse sizes have none.
    for (const auto& с : стандартыГаек) {
        for (auto р : размерыГаек("мелкий", с.номер)) EXPECT_FALSE(поправкаШага(р).empty()) << р;
        for (auto р : размерыГаек("крупный", с.номер)) EXPECT_TRUE(поправкаШага(р).empty()) << р;
    }
}

TEST(HexNutMass, BatchMassByDensityAndCount)
{
    const double c = number("0,14977708509287");
    struct Case {
        double M, H, c, ρ, N, mass;
    } cases[] = {
        {71.44, 18, 0, 7.85, 1000, 71.44},   {71.44, 18, c, 7.85, 1000, 68.744012468283},
        {71.44, 18, 0, 7.85, 1, 0.07144},    {71.44, 18, 0, 7.85 * 0.356, 1000, 25.43264},
        {1780.7, 71, 0, 7.85, 1000, 1780.7}, {71.44, 18, 0, 7.85, 0, 0},
    };
    for (const auto& k : cases) EXPECT_NEAR(массаПартииГаек(k.M, k.H, k.c, k.ρ, k.N), k.mass, 1e-9) << k.M;
}

TEST(HexNutChoices, ExecutionsAndDesignations)
{
    const std::pair<std::string_view, int> executions[] = {
        {"5915-70", 2}, {"5916-70", 2}, {"15522-70", 2}, {"15526-70", 3}, {"2524-70", 0}, {"5931-70", 0}, {"x", 0}};
    for (const auto& [с, n] : executions) EXPECT_EQ(исполненийГайки(с), n) << с;
    EXPECT_EQ(обозначениеГайки(1, "М20", "5915-70"), "Гайка М20 ГОСТ 5915-70");
    EXPECT_EQ(обозначениеГайки(2, "М12х1,25", "5915-70"), "Гайка 2М12х1,25 ГОСТ 5915-70");
    EXPECT_EQ(обозначениеГайки(3, "М20", "15526-70"), "Гайка 3М20 ГОСТ 15526-70");
    // The two blanks of 15522-70's title and the apostrophes around под ключ.
    EXPECT_EQ(стандартГайки("15522-70")->подсказка,
              "Гайки шестигранные низкие  с уменьшенным размером ''под ключ'' (нормальной точности)");
    EXPECT_EQ(стандартГайки("5915-7"), nullptr);
}

TEST(SpecialNutTable, EveryPrintedRecordIsFoundAndListedInOrder)
{
    ASSERT_EQ(std::size(printedSpecialNutRows), 97u);
    std::map<std::string_view, std::vector<std::string_view>> keys;
    for (const auto& p : printedSpecialNutRows) keys[p.standard].push_back(p.size);
    for (int i = 0; i < 5; ++i) {
        const auto вид = СпецГайки(i);
        EXPECT_EQ(ключиСпецГаек(вид), keys[номерСпецГаек(вид)]) << i;
    }
    for (const auto& p : printedSpecialNutRows) {
        int вид = 0;
        while (номерСпецГаек(СпецГайки(вид)) != p.standard) ++вид;
        EXPECT_EQ(записьСпецГайки(СпецГайки(вид), p.size), expected(p)) << p.standard << " " << p.size;
        // The fields read where the layout says.
        const auto п = поляСпецГайки(СпецГайки(вид));
        const std::string_view r = expected(p);
        EXPECT_GT(field(r, size_t(п.H), size_t(п.длинаH)), 0) << r;
        EXPECT_GT(field(r, size_t(п.M), 10), 0) << r;
        if (п.D) {
            EXPECT_GT(field(r, size_t(п.D), size_t(п.длинаD)), 0) << r;
        }
        if (п.S) {
            EXPECT_GT(field(r, size_t(п.S), size_t(п.длинаS)), 0) << r;
        }
        if (п.L) {
            EXPECT_GT(field(r, size_t(п.L), size_t(п.длинаL)), 0) << r;
        }
    }
    // A size typed with look-alike letters (Latin M, Cyrillic х, small
    // letters) finds its record; a size the standard lacks finds none.
    for (const auto& p : printedSpecialNutRows) {
        int вид = 0;
        while (номерСпецГаек(СпецГайки(вид)) != p.standard) ++вид;
        std::string typed(p.size);
        if (typed.rfind("М", 0) == 0) typed.replace(0, std::string("М").size(), "m");
        if (const auto x = typed.find('x'); x != std::string::npos) typed.replace(x, 1, "х");
        EXPECT_EQ(записьСпецГайки(СпецГайки(вид), typed), expected(p)) << p.standard << " " << typed;
    }
    EXPECT_FALSE(записьСпецГайки(СпецГайки::Г6393, "М8х1").empty());
    EXPECT_EQ(записьСпецГайки(СпецГайки::Г6393, "М8х1"), записьСпецГайки(СпецГайки::Г6393, "М8x1"));
    EXPECT_TRUE(записьСпецГайки(СпецГайки::Г11860, "М14").empty());
    EXPECT_TRUE(записьСпецГайки(СпецГайки::Г11860, "М1").empty());
}

// The collar nuts' masses (one nut each) grow with the size once 7003-0305 is mended.
TEST(SpecialNutTable, CollarNutMassesGrow)
{
    double previous = 0;
    for (auto ключ : ключиСпецГаек(СпецГайки::Г8918)) {
        const double m = field(записьСпецГайки(СпецГайки::Г8918, ключ), 11, 10);
        EXPECT_GT(m, previous) << ключ;
        previous = m;
    }
}

TEST(SpecialNutMass, BatchMassFromTheMassOfAThousand)
{
    struct Case {
        double m1000, ρ, N, mass;
    } cases[] = {
        {1.52, 7.85 * 0.356, 1000, 0.54112}, {0.005 * 1000, 7.85, 1, 0.005}, {0.875, 7.85 * 0.97, 7, 0.00594125},
        {311, 7.85 * 1.08, 1000, 335.88},    {1235, 7.85, 1000, 1235},
    };
    for (const auto& k : cases) EXPECT_NEAR(массаПартииСпецГаек(k.m1000, k.ρ, k.N), k.mass, 1e-9) << k.m1000;
    EXPECT_EQ(обозначениеСпецГайки(СпецГайки::Г8918, "7003-0301"), "Гайка 7003-0301 ГОСТ 8918-69");
    EXPECT_EQ(множительМассыСпецГаек(СпецГайки::Г8918), 1000);
    EXPECT_EQ(множительМассыСпецГаек(СпецГайки::Г3032), 1);
}

TEST(NutMassLadder, EachBoundTakesTheCoarserStep)
{
    const auto& л = Модуль1::ЛестницаМассыПартии7;
    const std::pair<double, int> bounds[] = {{0.0099, 6}, {0.01, 5}, {0.1, 4}, {1, 3}, {10, 2}, {100, 1}, {1000, 0}};
    for (const auto& [x, k] : bounds) EXPECT_EQ(л.знаковДля(x), k) << x;
}

}  // namespace
