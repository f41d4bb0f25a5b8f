// Holes for tapping metric threads: the table against the standard's data
// file row by row, every diameter and pitch the window lists from 1 mm on
// found in it, and the fields each column serves, read from the file's
// columns by their names.
#include "csv_cells.h"
#include "threads/tap_drill_table.h"
#include "threads/thread_calc.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace threads;

// The data file's numbers are written with a point, whatever the locale.
double number(const std::string& s)
{
    double v = std::nan("");
    if (!s.empty()) std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// The data file's rows, each cell by its column's name (none: a failure).
std::vector<std::map<std::string, std::string>> dataRows()
{
    const char* const path = TORVIN_DATA "/gost/gost_19257-73_tap_drills.csv";
    std::ifstream in(path);
    std::vector<std::map<std::string, std::string>> rows;
    std::string line;
    if (!std::getline(in, line)) {
        ADD_FAILURE() << "cannot read " << path;
        return rows;
    }
    const auto names = csvCells(line);
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const auto c = csvCells(line);
        std::map<std::string, std::string> row;
        for (std::size_t i = 0; i < names.size() && i < c.size(); ++i) row[names[i]] = c[i];
        rows.push_back(row);
    }
    return rows;
}

// A figure of the file, NaN for an empty cell, compared as such.
void expectFigure(double shown, const std::string& cell)
{
    if (cell.empty()) EXPECT_TRUE(std::isnan(shown)) << shown;
    else EXPECT_EQ(shown, number(cell));
}

TEST(TapDrills, EveryRowAsTheDataFileGivesIt)
{
    const auto rows = dataRows();
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(rows.size(), отверстияПодРезьбу.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& c = rows[i];
        const TapDrillRow& r = отверстияПодРезьбу[i];
        SCOPED_TRACE(c.at("d_mm") + " x " + c.at("P_mm"));
        EXPECT_EQ(r.d, number(c.at("d_mm")));
        EXPECT_EQ(r.P, number(c.at("P_mm")));
        EXPECT_EQ(r.holeH, number(c.at("hole_6H_mm")));
        EXPECT_EQ(r.holeG, number(c.at("hole_other_mm")));
        expectFigure(r.deviations[std::size_t(TapDeviation::Of4H5H5H)], c.at("deviation_4H5H_5H_mm"));
        expectFigure(r.deviations[std::size_t(TapDeviation::Of5H6H6H6G)], c.at("deviation_plus_mm"));
        expectFigure(r.deviations[std::size_t(TapDeviation::Of7H7G)], c.at("deviation_7H_7G_mm"));
    }
}

// Every field of the nut's list at every row of the file: the fields the
// standard's header names take the hole of their column («4H5H; 5H; 5H6H;
// 6H; 7H» or «6G; 7G») and the deviation of theirs («4H5H; 5H», «5H6H; 6H;
// 6G», «7H; 7G»); the others have none.
TEST(TapDrills, EveryFieldOfTheNutTakesItsColumnsOfTheFile)
{
    const auto rows = dataRows();
    ASSERT_FALSE(rows.empty());
    struct Columns {
        const char *hole, *deviation;
    };
    const std::map<std::string, Columns> named{
        {"5H", {"hole_6H_mm", "deviation_4H5H_5H_mm"}},  {"6H", {"hole_6H_mm", "deviation_plus_mm"}},
        {"6G", {"hole_other_mm", "deviation_plus_mm"}},  {"7H", {"hole_6H_mm", "deviation_7H_7G_mm"}},
        {"7G", {"hole_other_mm", "deviation_7H_7G_mm"}},
    };
    for (const auto& c : rows) {
        const double d = number(c.at("d_mm")), P = number(c.at("P_mm"));
        for (std::string_view field : поляГайки) {
            SCOPED_TRACE(std::string(field) + " " + c.at("d_mm") + " x " + c.at("P_mm"));
            const auto t = metric::tapDrill(field, d, P);
            const auto it = named.find(std::string(field));
            ASSERT_EQ(t.has_value(), it != named.end());
            if (!t) continue;
            EXPECT_EQ(t->hole, number(c.at(it->second.hole)));
            expectFigure(t->deviation, c.at(it->second.deviation));
        }
    }
}

// Each hole lies between the nut's minor diameter and d − 0,9·P, the G hole
// just above the H one; no diameter and pitch twice.
TEST(TapDrills, HolesLieWithinTheNutsMinorDiameterBand)
{
    std::set<std::pair<double, double>> seen;
    for (const TapDrillRow& r : отверстияПодРезьбу) {
        EXPECT_TRUE(seen.insert({r.d, r.P}).second) << r.d << " x " << r.P;
        EXPECT_GE(r.holeH + 1e-9, metric::minorInternal(r.d, r.P)) << r.d << " x " << r.P;
        EXPECT_LE(r.holeH, r.d - 0.9 * r.P + 1e-9) << r.d << " x " << r.P;
        EXPECT_GT(r.holeG, r.holeH) << r.d << " x " << r.P;
        EXPECT_LE(r.holeG - r.holeH, 0.1 + 1e-9) << r.d << " x " << r.P;
    }
}

// Every coarse diameter from 1 mm on has its hole, and every row of the
// table is a diameter and pitch the window lists. The window's fine series
// offers a range of pitches beyond the standard's rows: those have none.
TEST(TapDrills, EveryRowIsOneTheWindowLists)
{
    std::set<std::pair<double, double>> listed;
    for (const CoarseRow& r : крупныйРяд) {
        const double d = tableValue(r.diameter), P = tableValue(r.pitch);
        listed.insert({d, P});
        EXPECT_EQ(metric::tapDrill("6H", d, P).has_value(), d >= 1) << d;
    }
    for (std::string_view text : мелкийРяд)
        for (std::string_view p : metric::finePitches(tableValue(text)))
            listed.insert({tableValue(text), tableValue(p)});
    for (const TapDrillRow& r : отверстияПодРезьбу) EXPECT_TRUE(listed.count({r.d, r.P})) << r.d << " x " << r.P;
}

TEST(TapDrills, EachFieldTakesItsColumn)
{
    struct Case {
        const char* field;
        double d, P;
        bool given;
        double hole, deviation;
    };
    // The standard's figures: M10 and M20 coarse and M20 x 1,5 fine.
    const Case cases[] = {
        {"6H", 10, 1.5, true, 8.43, 0.22},  {"7H", 10, 1.5, true, 8.43, 0.30},  {"5H", 10, 1.5, true, 8.43, 0.19},
        {"6G", 10, 1.5, true, 8.50, 0.22},  {"7G", 10, 1.5, true, 8.50, 0.30},  {"6H", 20, 2.5, true, 17.35, 0.40},
        {"7H", 20, 2.5, true, 17.35, 0.53}, {"5H", 20, 2.5, true, 17.35, 0.30}, {"6H", 20, 1.5, true, 18.43, 0.22},
        {"4H", 10, 1.5, false, 0, 0},       {"8H", 10, 1.5, false, 0, 0},       {"9H", 10, 1.5, false, 0, 0},
        {"4G", 10, 1.5, false, 0, 0},       {"5G", 10, 1.5, false, 0, 0},       {"6h", 10, 1.5, false, 0, 0},
        {"6H", 10, 1.75, false, 0, 0},      {"6H", 20, 1.25, false, 0, 0},      {"6H", 70, 6, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.d) + " x " + std::to_string(c.P));
        const auto t = metric::tapDrill(c.field, c.d, c.P);
        ASSERT_EQ(t.has_value(), c.given);
        if (!t) continue;
        EXPECT_EQ(t->hole, c.hole);
        EXPECT_EQ(t->deviation, c.deviation);
    }
    // A drill of 8,5 lies within M10's band for 6H.
    const auto m10 = *metric::tapDrill("6H", 10, 1.5);
    EXPECT_TRUE(m10.hole <= 8.5 && 8.5 <= m10.hole + m10.deviation);
    // M5 x 0,8 has a hole but no deviation in any column; up to a pitch of 0,45
    // the 7H one is not given.
    for (const char* field : {"5H", "6H", "7H", "7G"})
        EXPECT_TRUE(std::isnan(metric::tapDrill(field, 5, 0.8)->deviation));
    EXPECT_TRUE(std::isnan(metric::tapDrill("7H", 2, 0.4)->deviation));
    EXPECT_EQ(metric::tapDrill("6H", 2, 0.4)->deviation, 0.08);
}

}  // namespace

// The drill for a percent of thread: 100 % is twice three quarters of the
// sharp triangle's height H = P/(2·tg 30°); the percent a hole gives is the
// depth it leaves over that.
TEST(TapDrills, TheDrillForAPercentOfThread)
{
    const double fullDepth = 2 * 0.75 * 1.5 / (2 * std::tan(std::acos(-1.0) / 6));
    // M10 × 1,5 at 75 %; the shop's 8,53858213075 is the same rule with 2 · 0,649519053
    EXPECT_NEAR(metric::drillForPercent(10, 1.5, 75), 10 - 0.75 * fullDepth, 1e-13);
    EXPECT_NEAR(metric::drillForPercent(10, 1.5, 75), 8.53858213075, 5e-9);
    EXPECT_NEAR(metric::drillForPercent(10, 1.5, 100), 10 - fullDepth, 1e-13);
    EXPECT_NEAR(metric::percentOfThread(10, 1.5, 8.5), 76.98, 0.005);
    for (const TapDrillRow& r : отверстияПодРезьбу) {
        for (double p : {0.01, 50.0, 75.0, 100.0})
            EXPECT_NEAR(metric::percentOfThread(r.d, r.P, metric::drillForPercent(r.d, r.P, p)), p, 1e-9)
                << r.d << " x " << r.P;
        // The standard's holes leave from a half to near all of the thread.
        const double ofHole = metric::percentOfThread(r.d, r.P, r.holeH);
        EXPECT_GT(ofHole, 50) << r.d << " x " << r.P;
        EXPECT_LE(ofHole, 100) << r.d << " x " << r.P;
    }
}
