// Round steel pipes: the wall groups and ranges against the standards' own
// counts, the shop mass formula against printed table values, the readers
// of table texts in both locales, and what the scenarios cannot see.
#include "kit/numtext.h"
#include "kit/vb.h"
#include "pipes/pipe_text.h"
#include "pipes/round_pipe_mass.h"
#include "pipes/round_pipes_tables.h"
#include "pipes/round_pipes_window.h"
#include "shown_window.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string_view>

namespace {

TEST(RoundPipesTables, EveryHotDiameterGroupOffersItsRunOfWalls)
{
    // The number of walls with the first and last of them pins down a group without repeating its
    // whole list. Where two diameters share the same three values, they are the two ends of one
    // group.
    struct Case {
        std::string_view diameter;
        size_t walls;
        double first, last;
    };
    // The first and last diameter of each group, with the group's counted walls.
    const Case cases[] = {
        {"20", 7, 2.5, 4},     {"22", 7, 2.5, 4},    {"25", 15, 2.5, 8},   {"40", 15, 2.5, 8},   {"42", 19, 2.5, 10},
        {"50", 19, 2.5, 10},   {"51", 16, 3, 10},    {"54", 17, 3, 11},    {"57", 19, 3, 13},    {"60", 20, 3, 14},
        {"63,5", 20, 3, 14},   {"68", 21, 3, 15},    {"70", 21, 3, 15},    {"73", 25, 3, 19},    {"76", 25, 3, 19},
        {"82,5", 23, 3.5, 19}, {"83", 23, 3.5, 19},  {"89", 26, 3.5, 24},  {"102", 26, 3.5, 24}, {"104", 25, 4, 24},
        {"108", 27, 4, 26},    {"121", 27, 4, 26},   {"127", 29, 4, 30},   {"133", 30, 4, 32},   {"140", 32, 4.5, 36},
        {"159", 32, 4.5, 36},  {"165", 31, 5, 36},   {"168", 35, 5, 45},   {"194", 35, 5, 45},   {"203", 35, 6, 50},
        {"219", 35, 6, 50},    {"245", 34, 6.5, 50}, {"273", 34, 6.5, 50}, {"299", 38, 7.5, 75}, {"325", 38, 7.5, 75},
        {"351", 37, 8, 75},    {"356", 37, 8, 75},   {"377", 35, 9, 75},   {"550", 35, 9, 75},
    };
    for (const Case& c : cases) {
        const auto walls = pipes::hotWallsOf(c.diameter);
        // Stops the test on a wrong count, so front and back are not called on an empty list.
        ASSERT_EQ(walls.size(), c.walls) << c.diameter;
        EXPECT_EQ(walls.front(), c.first) << c.diameter;
        EXPECT_EQ(walls.back(), c.last) << c.diameter;
    }
    // A diameter without a group gives an empty list and raises no error.
    EXPECT_TRUE(pipes::hotWallsOf("21.3").empty());
    EXPECT_TRUE(pipes::hotWallsOf("").empty());
}

TEST(RoundPipesTables, ColdRangesReadInBothLocalesAndCountTheirWalls)
{
    struct Case {
        std::string_view diameter;
        int walls;
    };
    // The keys are the list's own texts with their leading blanks, and the number of blanks
    // varies: "    5" has four, "  12" two, "100" none. The lookup compares them as they are, so
    // the bare "5" at the end of this test finds nothing.
    const Case cases[] = {{"    5", 9}, {"    6", 12}, {"  12", 9},  {"  13", 19}, {"  16", 21}, {"  20", 23},
                          {"  21", 22}, {"  24", 23},  {"  25", 24}, {"  30", 26}, {"  38", 28}, {"  42", 24},
                          {"  45", 26}, {"  50", 28},  {"  80", 27}, {"100", 28},  {"110", 30},  {"140", 29},
                          {"150", 28},  {"160", 27},   {"170", 28},  {"190", 25},  {"200", 24},  {"240", 20}};
    for (const QChar sign : {QLatin1Char(','), QLatin1Char('.')}) {
        kit::setDecimalSign(sign);
        for (const Case& c : cases) {
            // Only the pointer is passed, so the text is read up to its closing zero and the range
            // must end in one.
            const QString range = QString::fromUtf8(pipes::coldRange(c.diameter).data());
            // The range is one packed text: the least wall in places 1-3 and the greatest right
            // after it in places 4-8.
            const double least = pipes::tableNumberAt(range, 1, 3), greatest = pipes::tableNumberAt(range, 4, 5);
            int n = 0;
            for (std::string_view w : pipes::coldWalls) {
                const double v = pipes::tableNumber(w);
                // Adds one for a wall inside the range, both ends included.
                n += least <= v && v <= greatest;
            }
            EXPECT_EQ(n, c.walls) << c.diameter;
        }
    }
    kit::setDecimalSignFromSystem();
    EXPECT_TRUE(pipes::coldRange("5").empty());
}

TEST(RoundPipesTables, WaterGasLookupKeepsBracketedBoresToTheLightSeries)
{
    // The bracket holds the wall, and the bore with its bracket is a key of its own: 2,35 for "15
    // (2,35)". Other series do not know this key and answer nullopt.
    EXPECT_EQ(pipes::waterGasOuter("легкая", "15 (2,35)"), "21,3");
    EXPECT_EQ(pipes::waterGasWall("легкая", "15 (2,35)"), "2,35");
    EXPECT_EQ(pipes::waterGasOuter("обыкновенная", "15 (2,35)"), std::nullopt);
    EXPECT_EQ(pipes::waterGasOuter("под накатку резьбы", "6"), std::nullopt);
    EXPECT_EQ(pipes::waterGasOuter("под накатку резьбы", "10"), "16");
    EXPECT_EQ(pipes::waterGasWall("под накатку резьбы", "10"), "2");
    EXPECT_EQ(pipes::waterGasWall("усиленная", "150"), "5,5");
    // A designation names the bore alone, so the bracket is cut off; a bore without one passes
    // unchanged.
    EXPECT_EQ(pipes::waterGasDesignationBore("легкая", "20 (2,5)"), "20");
    EXPECT_EQ(pipes::waterGasDesignationBore("обыкновенная", "20"), "20");
}

TEST(RoundPipeMass, ReproducesThePrintedMassesPerMetre)
{
    // Mass of 1 m of pipe as the hot-deformed standard prints it, to 0.005 kg.
    struct Case {
        double D, s, kgPerMetre;
    };
    // A worked check for 20 x 2,5: (20 - 2,5) * 2,5 * π * 7,85 / 1000 = 1,079 kg, printed as 1,08.
    const Case cases[] = {{20, 2.5, 1.08}, {21.3, 3.5, 1.54}};
    for (const Case& c : cases) EXPECT_NEAR(pipes::roundPipeMass(c.D, c.s, 1000, 1), c.kgPerMetre, 0.005) << c.D;
    // The length of a mass inverts the mass of a length.
    EXPECT_NEAR(pipes::roundPipeLength(20, 2.5, pipes::roundPipeMass(20, 2.5, 1234, 3), 3), 1234, 1e-9);
    // The round trip uses two pipes, so a count applied in only one of the two formulas would
    // show.
    EXPECT_NEAR(pipes::boredPipeLength(8, 3, pipes::boredPipeMass(8, 3, 777, 2), 2), 777, 1e-9);
    // The bore formula is the area of the annulus times the steel density.
    EXPECT_NEAR(pipes::boredPipeMass(6, 1.6, 1000, 1), (36 - 2.56) * std::acos(-1.0) / 4 * 7.85 / 1000, 1e-12);
    // A count of zero raises nothing: the result is just not finite, and a caller has to test for
    // that before showing it.
    EXPECT_FALSE(std::isfinite(pipes::roundPipeLength(20, 2.5, 1, 0)));
}

TEST(PipeText, CutsAtPlacesAndReadsEitherSign)
{
    EXPECT_EQ(pipes::cut(QStringLiteral(" 10 x 1"), 7, 3), QStringLiteral("1"));
    // The text has seven characters, so place 8 is just past the end and gives an empty text, not
    // an error.
    EXPECT_EQ(pipes::cut(QStringLiteral(" 10 x 1"), 8, 3), QString());
    EXPECT_EQ(pipes::cut(QStringLiteral("0,32"), 4, 5), QStringLiteral("2"));
    for (const QChar sign : {QLatin1Char(','), QLatin1Char('.')}) {
        kit::setDecimalSign(sign);
        EXPECT_EQ(pipes::tableNumber(QStringLiteral("0,8 ")), 0.8);
        // A point is accepted here along with the comma, in both locales. The packed-row reader
        // differs: it refuses "12.75" as a table number.
        EXPECT_EQ(pipes::tableNumber(QStringLiteral("2.57")), 2.57);
        EXPECT_EQ(pipes::tableNumberAt(QStringLiteral("  12 \u0445    6 \u0445   1"), 1, 4), 12);
        EXPECT_EQ(pipes::tableNumberAt(QStringLiteral("19,5 \u0445  2,5 \u0445 0,4 "), 8, 4), 2.5);
        // Blank texts, a lone sign and a second comma must all raise the error; none may be read
        // as zero or in part.
        for (const char* bad : {"", " ", ",", "1,2,3", "x"}) {
            try {
                pipes::tableNumber(QString::fromUtf8(bad));
                // Records the failure without leaving the test, so the remaining texts are still
                // tried.
                ADD_FAILURE() << bad;
            } catch (const kit::RuntimeError& e) {
                EXPECT_EQ(e.number(), 13) << bad;
            }
        }
    }
    kit::setDecimalSignFromSystem();
}

struct RoundPipesWindowTest : WindowsTest {};

TEST_F(RoundPipesWindowTest, TheLightSeriesWidensTheBoreListToTheLeft)
{
    auto& f = shown<RoundPipesWindow>("Форма15");
    // The right edge is at 3980 + 700 = 4680. The wide list starts at 3480 and is 1200 wide, which
    // ends at 4680 too: left and width have to change together to hold that edge.
    EXPECT_EQ(f.Комбо3.Left(), 3980);
    EXPECT_EQ(f.Комбо3.Width(), 700);
    f.Комбо2.setText(QStringLiteral("легкая"));
    EXPECT_EQ(f.Комбо3.Left(), 3480);
    EXPECT_EQ(f.Комбо3.Width(), 1200);
    f.Комбо2.setText(QStringLiteral("под накатку резьбы"));
    EXPECT_EQ(f.Комбо3.Left() + f.Комбо3.Width(), 4680);
    EXPECT_EQ(f.Комбо3.Width(), 700);
    EXPECT_TRUE(f.onTop());
}

}  // namespace
