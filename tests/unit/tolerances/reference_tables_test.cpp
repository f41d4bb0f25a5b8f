// Tables of the angle-tolerance and roughness windows: their shape, the
// regularities of the standards behind them, and the keyed lookups.
#include "tolerances/angle_calc.h"
#include "tolerances/roughness_by_machining_calc.h"
#include "tolerances/roughness_calc.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Walks the angle-tolerance and roughness tables cell by cell and holds them against the lookup
// functions that read them. An angle tolerance is found by the text of its interval and its
// degree, a roughness by a key joined from the positions of kind, method and stage. The loops
// prove that each combination has an entry and that the tables keep their regularities; the
// shorter tests pin single values, so that a shift of a whole row or column shows too.
TEST(AngleTolerances, EveryPairHasItsCellAndTheTableKeepsItsSteps)
{
    const auto& rows = tolerances::angleRows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (int d = 1; d <= 17; ++d) {
            const auto cell = tolerances::angleTolerance(rows[i].interval, d);
            ASSERT_TRUE(cell);
            // Degrees count from 1 and columns from 0, so degree 17 is read from cells[16].
            EXPECT_EQ(*cell, rows[i].cells[std::size_t(d - 1)]);
            // No tolerance only for degrees 1 to 3 above 630 mm.
            EXPECT_EQ(*cell == "-", i >= 10 && d <= 3) << rows[i].interval << " " << d;
            // Fractions take a comma and seconds are two apostrophes, as in 2,5''; a point or a
            // double quote would be a slip in the table's text.
            EXPECT_EQ(cell->find('.'), std::string_view::npos);
            EXPECT_EQ(cell->find('"'), std::string_view::npos);
        }
        // Two intervals further down and one degree higher: the same angle.
        for (int d = 1; d + 1 <= 15 && i + 2 < rows.size(); ++d) {
            // Degree d of row i meets degree d + 1 of row i + 2. The loop ends at d = 14, whose
            // partner is degree 15, because the coarser degrees follow the groups below instead.
            const auto a = rows[i].cells[std::size_t(d - 1)], b = rows[i + 2].cells[std::size_t(d)];
            // A dash has no angle to compare: degree 2 of row 8 would meet degree 3 of row 10,
            // which has no tolerance.
            if (a != "-" && b != "-") {
                EXPECT_EQ(a, b) << rows[i].interval << " " << d;
            }
        }
    }
    // Degrees 16 and 17 hold one value for each group of intervals.
    const std::size_t groups[][2] = {{0, 0}, {1, 3}, {4, 6}, {7, 9}, {10, 12}};
    // Both ends of a group are included, and d is a column here, so 15 and 16 mean degrees 16 and
    // 17.
    for (const auto& g : groups)
        for (std::size_t i = g[0]; i <= g[1]; ++i)
            for (std::size_t d : {15u, 16u}) EXPECT_EQ(rows[i].cells[d], rows[g[0]].cells[d]);
}

TEST(AngleTolerances, Lookups)
{
    EXPECT_EQ(tolerances::angleTolerance("до 10", 8), "4'");
    EXPECT_EQ(tolerances::angleTolerance("свыше 100 до 160", 1), "2,5''");
    // A dash is a found cell, unlike the empty results at the end of this test.
    EXPECT_EQ(tolerances::angleTolerance("свыше 630 до 1000", 3), "-");
    EXPECT_EQ(tolerances::angleTolerance("свыше 630 до 1000", 4), "4''");
    EXPECT_EQ(tolerances::angleTolerance("свыше 10 до 16", 15), "1°20'");
    // Degree 16 is smaller than degree 15 of the same interval, since it takes the value of its
    // group.
    EXPECT_EQ(tolerances::angleTolerance("свыше 10 до 16", 16), "1°");
    EXPECT_EQ(tolerances::angleTolerance("до 10", 17), "4°");
    EXPECT_EQ(tolerances::angleTolerance("свыше 1600 до 2500", 17), "20'");
    // The interval must match whole: this text is only the beginning of "свыше 10 до 16".
    EXPECT_FALSE(tolerances::angleTolerance("свыше 10 до 1", 5));
    EXPECT_FALSE(tolerances::angleTolerance("до 10", 0));
    EXPECT_FALSE(tolerances::angleTolerance("до 10", 18));
    // A degree between two whole ones is refused, not rounded to a neighbour.
    EXPECT_FALSE(tolerances::angleTolerance("до 10", 1.5));
}

TEST(Roughness, EveryReachableChoiceHasItsStagesAndRa)
{
    std::set<std::string_view> keys;
    int triples = 0;
    for (int k = 0; k < int(tolerances::surfaceKinds.size()); ++k) {
        const auto& kind = tolerances::surfaceKinds[std::size_t(k)];
        for (int m = 0; m < kind.count; ++m) {
            // The key without a stage leads to the list of stages; with a stage added it leads to
            // the roughness.
            const auto* stages = tolerances::stagesOf(tolerances::choiceKey(k, m));
            ASSERT_TRUE(stages) << k << " " << m;
            // The placeholder stands alone, and only there is the list hidden.
            if (stages->items[0] == "0") {
                EXPECT_EQ(stages->count, 1);
            }
            for (int s = 0; s < stages->count; ++s) {
                EXPECT_EQ(stages->items[std::size_t(s)].size() > 2, stages->items[0] != "0");
                const std::string key = tolerances::choiceKey(k, m, s);
                const auto ra = tolerances::roughnessOf(key);
                ASSERT_TRUE(ra) << key;
                EXPECT_NE(ra->find('-'), std::string_view::npos) << key;
                ++triples;
            }
        }
    }
    for (const auto& r : tolerances::roughnessTexts) EXPECT_TRUE(keys.insert(r.key).second) << r.key;
    // Every combination found a row above and no key repeats, so equal counts mean that no row is
    // left that the lists cannot reach, as long as two combinations do not share a key.
    EXPECT_EQ(triples, int(tolerances::roughnessTexts.size()));
}

TEST(Roughness, KeysAsTheListsPositionsRead)
{
    EXPECT_EQ(tolerances::choiceKey(0, 8, 0), "080");
    EXPECT_EQ(tolerances::choiceKey(0, 10, 1), "0101");
    EXPECT_EQ(tolerances::choiceKey(2, 11, 0), "2110");
    // Positions are joined without separators, so kind 0, method 1, stage 0 would read "010" as
    // well. The two do not clash because stages and roughness are looked up apart.
    EXPECT_EQ(tolerances::choiceKey(0, 10), "010");
    EXPECT_EQ(tolerances::roughnessOf("080"), "0,16 - 2,5");
    EXPECT_EQ(tolerances::roughnessOf("0101"), "0,02 - 0,4");
    EXPECT_EQ(tolerances::roughnessOf("2110"), "0,1 - 1,6");
    EXPECT_EQ(tolerances::roughnessOf("210"), "2,5 - 8,0");
    EXPECT_EQ(tolerances::roughnessOf("000"), "4,0 - 16,0");
    EXPECT_EQ(tolerances::roughnessOf("112"), "0,5 - 0,25");
    EXPECT_FALSE(tolerances::roughnessOf("0110"));
    EXPECT_EQ(tolerances::stagesOf("010")->count, 2);  // kind 0, method 10
}

TEST(RoughnessByMachiningWindow, KindsWithoutCharactersAndAchievableValues)
{
    const std::set<int> without{3, 5, 6, 7, 14, 19};
    for (int k = 0; k < 20; ++k) {
        const auto& kind = tolerances::machiningKinds[std::size_t(k)];
        EXPECT_EQ(!tolerances::hasCharacters(kind), without.count(k) == 1) << kind.name;
        if (!tolerances::hasCharacters(kind)) {
            // A kind without characters still has one entry, which carries its values, so the loop
            // below checks it like the others.
            EXPECT_EQ(kind.count, 1);
        }
        for (int c = 0; c < kind.count; ++c) EXPECT_FALSE(kind.characters[std::size_t(c)].economical.empty());
    }
    EXPECT_EQ(tolerances::machiningKinds[0].characters[2].achievable, "Ra1,25");
    EXPECT_EQ(tolerances::machiningKinds[1].characters[2].achievable, "Ra1,25");
    EXPECT_EQ(tolerances::machiningKinds[10].characters[2].achievable, "Ra0,63 - Ra0,16");
    // The constant is a position in the table; checking the name there catches rows that moved
    // without it.
    EXPECT_EQ(tolerances::machiningKinds[tolerances::scrapingKind].name, "Шабрение");
    EXPECT_EQ(tolerances::machiningKinds[tolerances::scrapingKind].count, 5);
}

}  // namespace
