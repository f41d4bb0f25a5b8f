// Copper pipes: the diameter lists and wall tables against the standard's
// counts, the lookup of a diameter, and the code explanations.
#include "pipes/copper_pipes_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>

namespace {

// std::stoi takes no string_view, hence the copy. It reads whole diameters only: a fraction would
// be dropped silently.
int whole(std::string_view s) { return std::stoi(std::string(s)); }

TEST(CopperPipes, DiameterListsAndTheirWallRows)
{
    EXPECT_EQ(pipes::copperL96Diameters.size(), 27u);
    EXPECT_EQ(pipes::copperDrawnDiameters.size(), 126u);
    EXPECT_EQ(pipes::copperPressedDiameters.size(), 49u);
    // Л96 offers the first 27 drawn diameters: 3 to 28, then 30.
    EXPECT_TRUE(std::equal(pipes::copperL96Diameters.begin(), pipes::copperL96Diameters.end(),
                           pipes::copperDrawnDiameters.begin()));
    EXPECT_EQ(pipes::copperL96Diameters.back(), "30");
    // 3 to 28 makes 26 diameters and 30 is the 27th, so 29 has to be missing for the count and the
    // last item to agree.
    EXPECT_EQ(std::count(pipes::copperL96Diameters.begin(), pipes::copperL96Diameters.end(), "29"), 0);
    EXPECT_EQ(pipes::copperDrawnDiameters.back(), "360");
    EXPECT_EQ(pipes::copperPressedDiameters.front(), "30");
    EXPECT_EQ(pipes::copperPressedDiameters.back(), "280");

    // The drawn table answers exactly the drawn diameters, one row each.
    ASSERT_EQ(pipes::copperDrawnWalls.size(), 126u);
    for (size_t i = 0; i < pipes::copperDrawnWalls.size(); ++i) {
        // Rows are matched to diameters by index, so the wall table must keep the order of the
        // diameter list. Each row here covers a single diameter, hence least equals greatest.
        const pipes::CopperWallRow& r = pipes::copperDrawnWalls[i];
        EXPECT_EQ(r.least, r.greatest);
        EXPECT_EQ(r.least, whole(pipes::copperDrawnDiameters[i]));
    }
    // The pressed table: 41 rows, every listed diameter in exactly one.
    ASSERT_EQ(pipes::copperPressedWalls.size(), 41u);
    for (std::string_view d : pipes::copperPressedDiameters) {
        const int D = whole(d);
        // A pressed row may cover a range, which is how 49 diameters fit in 41 rows. Both ends
        // belong to the range, and a count of two would mean that rows overlap and the lookup
        // depends on their order.
        EXPECT_EQ(std::count_if(pipes::copperPressedWalls.begin(), pipes::copperPressedWalls.end(),
                                [D](const pipes::CopperWallRow& r) { return r.least <= D && D <= r.greatest; }),
                  1)
            << d;
    }
    // No wall twice in a row.
    for (const auto* t : {&pipes::copperDrawnWalls, &pipes::copperPressedWalls})
        for (const pipes::CopperWallRow& r : *t)
            EXPECT_EQ(std::set<std::string_view>(r.walls.begin(), r.walls.end()).size(), r.walls.size()) << r.least;
}

TEST(CopperPipes, WallsOfADiameter)
{
    using V = std::vector<std::string_view>;
    struct Case {
        const std::span<const pipes::CopperWallRow>* table;
        double diameter;
        V walls;
    };
    // Walls shared by all diameters of a range row: the first set is expected from 50 to 70, the
    // second from 200 to 240. The cases try both ends and a value between them.
    const V диапазон50{"5,0", "7,5", "10,0", "12,5", "15,0"}, диапазон200{"10,0", "15,0", "20,0", "25,0", "30,0"};
    const Case cases[] = {
        {&pipes::copperDrawnWalls, 3, {"0,8"}},
        {&pipes::copperDrawnWalls, 30, {"1,0", "1,5", "2,0", "2,5", "3,0", "3,5", "5,0"}},
        {&pipes::copperDrawnWalls, 21, {"3,0"}},
        {&pipes::copperDrawnWalls, 37, {"3,0"}},
        {&pipes::copperDrawnWalls, 86, {"3,0"}},
        {&pipes::copperDrawnWalls, 96, {"3,0"}},
        {&pipes::copperDrawnWalls, 360, {"5,0"}},
        {&pipes::copperPressedWalls, 30, {"5,0"}},
        {&pipes::copperPressedWalls, 140, {"10,0"}},
        {&pipes::copperPressedWalls, 50, диапазон50},
        {&pipes::copperPressedWalls, 53, диапазон50},
        {&pipes::copperPressedWalls, 70, диапазон50},
        {&pipes::copperPressedWalls, 200, диапазон200},
        {&pipes::copperPressedWalls, 225, диапазон200},
        {&pipes::copperPressedWalls, 240, диапазон200},
        {&pipes::copperPressedWalls, 280, {"10,0", "20,0", "30,0"}},
        // The key is the diameter rounded, a half to the even neighbour.
        {&pipes::copperPressedWalls, 70.5, диапазон50},
        {&pipes::copperPressedWalls, 49.6, диапазон50},
    };
    for (const Case& c : cases) {
        // 70.5 rounds to the even 70 and so stays in the row that ends there; rounded up to 71 it
        // would find no row, as the last loop shows. 49.6 becomes 50 and enters the same row from
        // below.
        const pipes::CopperWallRow* r = pipes::copperRow(*c.table, c.diameter);
        // A missing row is reported as a null pointer, so the test must stop here before the walls
        // are read.
        ASSERT_NE(r, nullptr) << c.diameter;
        EXPECT_EQ(V(r->walls.begin(), r->walls.end()), c.walls) << c.diameter;
    }
    // Diameters with no row offer no wall.
    for (double d : {44.0, 140.0, 29.0, 361.0}) EXPECT_EQ(pipes::copperRow(pipes::copperDrawnWalls, d), nullptr) << d;
    // 29 and 290 lie outside the whole pressed table, 71 and 245 just beyond the ends of range
    // rows: the lookup must not fall back to the nearest row.
    for (double d : {29.0, 71.0, 245.0, 290.0}) EXPECT_EQ(pipes::copperRow(pipes::copperPressedWalls, d), nullptr) << d;
}

TEST(CopperPipes, GradesDensitiesAndCodes)
{
    EXPECT_EQ(pipes::copperDrawnGrades.back(), "Л96");
    EXPECT_EQ(pipes::copperPressedGrades.size(), 6u);
    EXPECT_EQ(std::count(pipes::copperPressedGrades.begin(), pipes::copperPressedGrades.end(), "Л96"), 0);
    EXPECT_DOUBLE_EQ(pipes::copperDensity("Л96"), 8.85);
    EXPECT_DOUBLE_EQ(pipes::copperDensity("М1р"), 8.9);
    // Only the full grade "Л96" has the lower density. Its beginning "Л9" gets 8.9 like the other
    // grades, so the name is not matched by prefix.
    EXPECT_DOUBLE_EQ(pipes::copperDensity("Л9"), 8.9);
    // Explanations keep their LF CR; a text that is no code finds nothing.
    EXPECT_EQ(pipes::codeText(pipes::copperAccuracyCodes, "Н")->text, "Точность изготовления: \n\rнормальная");
    EXPECT_EQ(pipes::codeText(pipes::copperStateCodes, "Ч")->text, "Состояние: твердое повы- \n\rшенной прочности");
    EXPECT_EQ(pipes::codeText(pipes::copperLengthCodes, "БТ")->text, "Длина: в бухтах");
    EXPECT_EQ(pipes::codeText(pipes::copperSpecialCodes, "")->text, "");
    EXPECT_EQ(pipes::codeText(pipes::copperStateCodes, "X"), nullptr);  // Latin X
    // "Н" is a code in the accuracy table above, but each table is searched by itself, so it means
    // nothing among the lengths.
    EXPECT_EQ(pipes::codeText(pipes::copperLengthCodes, "Н"), nullptr);
}

}  // namespace
