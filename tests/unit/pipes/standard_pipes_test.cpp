// Pipes by standard: the range-code reader at its layouts, and the lists and
// wall tables against the standards' counts.
#include "pipes/pipe_text.h"
#include "pipes/range_code.h"
#include "pipes/standard_pipes_tables.h"

#include <gtest/gtest.h>

namespace {

using pipes::КодДиапазона;

TEST(RangeCode, EveryValueBetweenTheEndsInSeriesOrder)
{
    // The small sizes 0,2 and 1,0 stand after the large ones, so the series is not ascending and
    // the reader cannot stop at the first value above the upper end.
    const std::vector<std::string_view> series{"4", "5", "18", "19", "30", "31,5", "0,2", "1,0"};
    struct Case {
        const char* code;
        pipes::RangeLayout layout;
        std::vector<std::string_view> items;
    };
    // The layout holds the start and length of the first end, then of the second, with positions
    // counted from 1. With {1, 3, 5, 3} the code 0,2S1,0 gives 0,2 and 1,0 and skips the S at
    // position 4. Both ends are included and leading blanks are ignored. An end need not be in the
    // series itself: 3132 still yields 31,5, while 2029 has no value between its ends and yields
    // an empty list.
    const Case cases[] = {
        {" 418", {1, 2, 3, 2}, {"4", "5", "18"}},
        {"1930", {1, 2, 3, 2}, {"19", "30"}},
        {"0,2S1,0", {1, 3, 5, 3}, {"0,2", "1,0"}},
        {"0,51,0", {1, 3, 4, 3}, {"1,0"}},
        {"  4  5", {1, 3, 4, 3}, {"4", "5"}},
        {"3132", {1, 2, 3, 2}, {"31,5"}},
        {"2029", {1, 2, 3, 2}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(КодДиапазона(QString::fromUtf8(c.code), c.layout, series), c.items) << c.code;
}

TEST(RangeCode, ReadsEitherDecimalSign)
{
    // The code 0.50,6 splits into 0.5 and 0,6, and the 0.5 must match the 0,5 of the series. Items
    // come back in the spelling of the series, not that of the code.
    const std::vector<std::string_view> series{"0,5", "0,6", "1.0"};
    EXPECT_EQ(КодДиапазона(QStringLiteral("0.50,6"), {1, 3, 4, 3}, series),
              (std::vector<std::string_view>{"0,5", "0,6"}));
}

TEST(OilLinePipes, GradeRangesCoverTheSeriesAndEveryDiameterHasWalls)
{
    ASSERT_EQ(pipes::oilLineDiameters.size(), 40u);
    // The sum over the grades catches a range that grew or shrank without becoming empty.
    size_t offered = 0;
    for (const auto& g : pipes::oilLineGrades) {
        // The range is a string view, which need not end in a zero, so its length is passed to the
        // conversion.
        const auto items = КодДиапазона(QString::fromUtf8(g.range.data(), qsizetype(g.range.size())), {1, 2, 3, 2},
                                        pipes::oilLineDiameters);
        EXPECT_FALSE(items.empty()) << g.grade;
        offered += items.size();
    }
    // 20А and 30ХГСА 15 each, 9, 6, and three -ВД grades of 10.
    EXPECT_EQ(offered, 15u + 15 + 9 + 6 + 30);
    for (std::string_view d : pipes::oilLineDiameters) {
        // Exactly one row must hold each diameter: zero would be a gap and two an overlap. Both
        // bounds are inclusive, so a listed diameter that ended one row and also began the next
        // would be counted twice.
        int rows = 0;
        for (const auto& r : pipes::oilLineWalls)
            rows += r.least <= pipes::tableNumber(d) && pipes::tableNumber(d) <= r.greatest;
        EXPECT_EQ(rows, 1) << d;
    }
}

TEST(PipelinePipes, WallRowsByDiameter)
{
    EXPECT_EQ(pipes::oilGasWallsOf(159).size(), 7u);
    EXPECT_EQ(pipes::oilGasWallsOf(219).size(), 11u);
    // The first and last items are pinned along with the counts, because a list shifted by one
    // place could keep its size.
    EXPECT_EQ(pipes::oilGasWallsOf(377).front(), "4,5");
    EXPECT_EQ(pipes::oilGasWallsOf(820).size(), 12u);
    EXPECT_EQ(pipes::oilGasWallsOf(820).back(), "12");
    EXPECT_EQ(pipes::oilGasDiameters[1].size(), 12u);
}

}  // namespace

namespace {

TEST(BlankPipes, EveryDiameterInOneRowOfferingTheStatedWalls)
{
    struct Kind {
        std::span<const std::string_view> diameters;
        std::span<const pipes::CodeRow> rows;
        std::span<const std::string_view> walls;
        size_t count;
    };
    const Kind kinds[] = {{pipes::blankHotDiameters, pipes::blankHotCodes, pipes::blankHotWalls, 33},
                          {pipes::blankColdDiameters, pipes::blankColdCodes, pipes::blankColdWalls, 35}};
    for (const Kind& k : kinds) {
        EXPECT_EQ(k.diameters.size(), k.count);
        for (std::string_view d : k.diameters) {
            int rows = 0;
            for (const auto& r : k.rows)
                rows += r.least <= pipes::tableNumber(d) && pipes::tableNumber(d) <= r.greatest;
            // The same rule as for the oil line walls: no gap and no overlap at a listed diameter.
            EXPECT_EQ(rows, 1) << d;
        }
        for (const auto& r : k.rows) {
            const auto walls =
                КодДиапазона(QString::fromUtf8(r.code.data(), qsizetype(r.code.size())), {1, 3, 4, 3}, k.walls);
            // Each row states how many walls its code should give, so a mistyped end, or a wall
            // missing from the series, shows up as a different count.
            EXPECT_EQ(int(walls.size()), r.walls) << r.code;
            EXPECT_GE(walls.size(), 7u);
        }
    }
    EXPECT_EQ(pipes::blankHotWalls.size(), 39u);
    EXPECT_EQ(pipes::blankColdWalls.size(), 18u);
    // The length is taken after conversion to QString, so it counts characters. Three is also the
    // width of both ends in the {1, 3, 4, 3} layout that reads the codes of these tables.
    for (const auto* series : {&pipes::blankHotWalls, &pipes::blankColdWalls})
        for (std::string_view w : *series) EXPECT_EQ(QString::fromUtf8(w.data(), qsizetype(w.size())).size(), 3) << w;
}

}  // namespace

namespace {

TEST(WeldedPipes, EveryListedDiameterHasWalls)
{
    EXPECT_EQ(pipes::weld10704Diameters.size(), 74u);
    EXPECT_EQ(pipes::weld10706Diameters.size(), 10u);
    EXPECT_EQ(pipes::weld10707Diameters.size(), 66u);
    EXPECT_EQ(pipes::weld8696Diameters.size(), 21u);
    // Both lists take their walls from the same function, so a change to its rows has to suit the
    // diameters of both.
    for (const auto* list : {&pipes::weld10704Diameters, &pipes::weld10706Diameters})
        for (std::string_view d : *list) EXPECT_GE(pipes::weld10704WallsOf(pipes::tableNumber(d)).size(), 2u) << d;
    // A diameter without walls gives an empty list, not the walls of the nearest row.
    EXPECT_TRUE(pipes::weld10704WallsOf(17.5).empty());
    EXPECT_TRUE(pipes::weld10704WallsOf(1620).empty());
    struct Kind {
        std::span<const std::string_view> diameters;
        std::span<const pipes::CodeRow> rows;
        std::span<const std::string_view> walls;
    };
    // These two tables keep their walls as range codes, so they get the one-row check and the
    // stated-count check, which the function tested above does not need.
    const Kind kinds[] = {{pipes::weld10707Diameters, pipes::weld10707Codes, pipes::weld10707Walls},
                          {pipes::weld8696Diameters, pipes::weld8696Codes, pipes::weld8696Walls}};
    for (const Kind& k : kinds) {
        for (std::string_view d : k.diameters) {
            int rows = 0;
            for (const auto& r : k.rows)
                rows += r.least <= pipes::tableNumber(d) && pipes::tableNumber(d) <= r.greatest;
            EXPECT_EQ(rows, 1) << d;
        }
        for (const auto& r : k.rows) {
            const auto walls =
                КодДиапазона(QString::fromUtf8(r.code.data(), qsizetype(r.code.size())), {1, 3, 4, 3}, k.walls);
            EXPECT_EQ(int(walls.size()), r.walls) << r.code;
        }
    }
    EXPECT_EQ(pipes::weld10707Walls.size(), 21u);
    EXPECT_EQ(pipes::weld8696Walls.size(), 23u);
}

}  // namespace

#include "pipes/pipe_rounding.h"

namespace {

TEST(PipeRounding, BandEdgesOfBothLadders)
{
    using Модуль1::ОкруглитьПоВеличине;
    struct Case {
        double x;
        int stainless, copper;
    };
    // Each pair of values sits on either side of a band edge, and the edge belongs to the upper
    // band: 0.0999 keeps 4 places for stainless, 0.1 keeps 3. The copper ladder gives one place
    // fewer except between 0.1 and 10, where both agree, and from 1000 up, where both give none.
    const Case cases[] = {{0.00004, 4, 3}, {0.0999, 4, 3}, {0.1, 3, 3}, {0.999, 3, 3}, {1, 2, 2},   {9.99, 2, 2},
                          {10, 2, 1},      {99.9, 2, 1},   {100, 1, 0}, {999, 1, 0},   {1000, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(pipes::лестницаНержавеющих.знаковДля(c.x), c.stainless) << c.x;
        EXPECT_EQ(pipes::лестницаМедных.знаковДля(c.x), c.copper) << c.x;
    }
    // Four places are the most this ladder gives here, so 0.00004 rounds away to zero. By the same
    // band 0.0239766 becomes 0.0240, while 41707.27 keeps no decimals.
    EXPECT_EQ(ОкруглитьПоВеличине(0.00004, pipes::лестницаНержавеющих), 0);
    EXPECT_DOUBLE_EQ(ОкруглитьПоВеличине(0.0239766, pipes::лестницаНержавеющих), 0.024);
    EXPECT_DOUBLE_EQ(ОкруглитьПоВеличине(41707.27, pipes::лестницаНержавеющих), 41707);
}

TEST(StainlessPipes, ListsAndWallTablesAgainstTheirCounts)
{
    EXPECT_EQ(pipes::stainless9941Diameters.size(), 68u);
    EXPECT_EQ(pipes::stainless10498Diameters.size(), 129u);
    EXPECT_EQ(pipes::stainless11068Diameters.size(), 41u);
    EXPECT_EQ(pipes::stainless9941Codes.size(), 68u);
    EXPECT_EQ(pipes::stainlessDensities.size(), 31u);
    // The look-alike letters: Latin X, T, H in three welded grades, Cyrillic З in two seamless ones.
    EXPECT_EQ(pipes::stainlessWeldedGrades[3], "04X17T");
    EXPECT_EQ(pipes::stainlessWeldedGrades[5], "08X18T1");
    EXPECT_EQ(pipes::stainlessWeldedGrades[6], "08X22H6T");
    EXPECT_EQ(pipes::stainlessSeamlessGrades[2],
              "08\u0425"
              "17\u041d"
              "15\u041c\u0417\u0422");
    EXPECT_EQ(pipes::stainlessSeamlessGrades[11],
              "10\u0425"
              "17\u041d"
              "1\u0417\u041c"
              "2\u0422");
    // Densities are found by the text of the grade, so a grade spelled differently in the list and
    // in the density table would come back empty here.
    for (const auto* grades : {&pipes::stainlessSeamlessGrades, &pipes::stainlessWeldedGrades})
        for (std::string_view g : *grades) EXPECT_FALSE(pipes::textOf(pipes::stainlessDensities, g).empty()) << g;
    for (std::string_view d : pipes::stainless9941Diameters) {
        const std::string_view code = pipes::textOf(pipes::stainless9941Codes, d);
        ASSERT_FALSE(code.empty()) << d;
        // In this layout the first end takes positions 1 to 3 and the second positions 5 to 8,
        // leaving position 4 unread.
        EXPECT_GE(КодДиапазона(QString::fromUtf8(code.data(), qsizetype(code.size())), {1, 3, 5, 4},
                               pipes::stainless9941Walls)
                      .size(),
                  2u)
            << d;
    }
    for (std::string_view d : pipes::stainless10498Diameters)
        EXPECT_NE(pipes::rowOf(pipes::stainless10498Rows, pipes::tableNumber(d)), nullptr) << d;
    for (std::string_view d : pipes::stainless11068Diameters)
        EXPECT_NE(pipes::rowOf(pipes::stainless11068Rows, pipes::tableNumber(d)), nullptr) << d;
    // The lookup answers null for a diameter that no row holds, so callers have to test the
    // pointer before using the row.
    EXPECT_EQ(pipes::rowOf(pipes::stainless11068Rows, 23), nullptr);
    EXPECT_EQ(pipes::rowOf(pipes::stainless10498Rows, 3.5), nullptr);
}

}  // namespace
