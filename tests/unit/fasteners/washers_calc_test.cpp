// The washer table checked against the records the table prints, the
// diameter lists against its blocks, the cut and the worked masses.
#include "fasteners/washers_calc.h"

#include "nuts_washers_printed_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace fasteners;

double number(std::string s)
{
    std::replace(s.begin(), s.end(), ',', '.');
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

double field(std::string_view row, int start, int length)
{
    return number(std::string(row.substr(size_t(start - 1), size_t(length))));
}

TEST(WasherTable, EveryPrintedRecordIsFound)
{
    ASSERT_EQ(std::size(printedWasherRows), 225u);
    for (const auto& p : printedWasherRows)
        EXPECT_EQ(записьШайбы(p.kind, p.position, p.diameter), p.record)
            << p.kind << " " << p.position << " " << p.diameter;
    EXPECT_EQ(записьШайбыНет, "00000000000");
}

TEST(WasherTable, EachListOffersExactlyTheKeysOfItsBlockInOrder)
{
    std::map<std::pair<int, int>, std::vector<std::string_view>> blocks;
    for (const auto& p : printedWasherRows) blocks[{p.kind, p.position}].push_back(p.diameter);
    ASSERT_EQ(blocks.size(), 10u);
    for (const auto& [key, keys] : blocks) {
        const auto classes = классыШайб(key.first);
        ASSERT_LT(size_t(key.second), classes.size());
        EXPECT_EQ(диаметрыШайб(key.first, key.second, classes[size_t(key.second)]), keys)
            << key.first << " " << key.second;
    }
    EXPECT_TRUE(записьШайбы(0, 0, "1,4").empty());
    EXPECT_TRUE(записьШайбы(2, 1, "3,5").empty());
    EXPECT_TRUE(записьШайбы(2, -1, "1").empty());
    EXPECT_TRUE(записьШайбы(2, 0, "1,").empty());
}

TEST(WasherTable, RecordsCutIntoTheirThreeFields)
{
    struct Case {
        int kind;
        std::string_view record;
        double d1, D, s;
    } cases[] = {
        {1, "1,1 2,50,3", 1.1, 2.5, 0.3},    {2, "13,520 2  ", 13.5, 20, 2},     {0, "37  1108  ", 37, 110, 8},
        {3, "10,215,22,5", 10.2, 15.2, 2.5}, {3, "48,568,510 ", 48.5, 68.5, 10}, {3, "14,220,63,2", 14.2, 20.6, 3.2},
    };
    for (const auto& c : cases) {
        const auto п = поляШайбы(c.kind);
        EXPECT_DOUBLE_EQ(field(c.record, п.d1, п.длинаd1), c.d1) << c.record;
        EXPECT_DOUBLE_EQ(field(c.record, п.D, п.длинаD), c.D) << c.record;
        EXPECT_DOUBLE_EQ(field(c.record, п.s, п.длинаs), c.s) << c.record;
    }
    // Every record is as long as its layout, and its fields read.
    for (const auto& p : printedWasherRows) {
        const auto п = поляШайбы(p.kind);
        EXPECT_EQ(int(p.record.size()), п.s + п.длинаs - 1) << p.record;
        const double d1 = field(p.record, п.d1, п.длинаd1), D = field(p.record, п.D, п.длинаD);
        EXPECT_GT(d1, number(std::string(p.diameter))) << p.record;
        EXPECT_GT(D, d1) << p.record;
        EXPECT_GT(field(p.record, п.s, п.длинаs), 0) << p.record;
    }
}

TEST(WasherMass, BatchMassOfTheRing)
{
    struct Case {
        double D, d1, s, k, N, mass, tolerance;
    } cases[] = {
        {3.5, 1.1, 0.3, 1, 1000, 0.0204197, 1e-7},
        {92, 50, 8, 1, 1000, 294.162, 1e-3},
        {145, 52, 10, 1, 1000, 1129.558, 1e-3},
        {16.2, 10.2, 3, 1, 1000, 2.9297, 1e-4},
        {3.5, 1.1, 0.3, 0.356, 1000, 0.0204197 * 0.356, 1e-7},
        {3.5, 1.1, 0.3, 1, 0, 0, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(массаШайб(c.D, c.d1, c.s, c.k, c.N), c.mass, c.tolerance) << c.D;
    const std::pair<int, double> factors[] = {{0, 1}, {1, 0.356}, {2, 0.97}, {3, 1.08}, {-1, 1}};
    for (const auto& [position, k] : factors) EXPECT_EQ(множительМатериалаШайб(position), k) << position;
}

TEST(WasherDesignation, SpringTypesAddTheirLetters)
{
    EXPECT_EQ(обозначениеШайбы(2, 0, "12"), "Шайба  12 ГОСТ 11371-78");
    EXPECT_EQ(обозначениеШайбы(0, 1, "48"), "Шайба  48 ГОСТ 6958-78");
    EXPECT_EQ(обозначениеШайбы(3, 0, "10"), "Шайба  10 ГОСТ 6402-70");
    EXPECT_EQ(обозначениеШайбы(3, 1, "10"), "Шайба  10Т ГОСТ 6402-70");
    EXPECT_EQ(обозначениеШайбы(3, 2, "10"), "Шайба  10ОТ ГОСТ 6402-70");
    EXPECT_EQ(обозначениеШайбы(3, 3, "2,5"), "Шайба  2,5Л ГОСТ 6402-70");
}

}  // namespace
