// Holes for tapping metric threads: the table against the standard's data
// file row by row, every diameter and pitch the window lists from 1 mm on
// found in it, and the fields each column serves.
#include "threads/tap_drill_table.h"
#include "threads/thread_calc.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace threads;

std::vector<std::string> cells(const std::string& line)
{
    std::vector<std::string> out;
    std::string cell;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        else if (c == ',' && !quoted) {
            out.push_back(cell);
            cell.clear();
        } else cell += c;
    }
    out.push_back(cell);
    return out;
}

// The data file's numbers are written with a point, whatever the locale.
double number(const std::string& s)
{
    double v = std::nan("");
    if (!s.empty()) std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

TEST(TapDrills, EveryRowAsTheDataFileGivesIt)
{
    std::ifstream in(TORVIN_SHARED_DATA "/gost/gost_19257-73_tap_drills.csv");
    if (!in) GTEST_SKIP() << "no data folder beside the checkout";
    std::string line;
    std::getline(in, line);
    ASSERT_EQ(cells(line)[0], "d_mm");
    std::size_t i = 0;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const auto c = cells(line);
        ASSERT_LT(i, отверстияПодРезьбу.size());
        const TapDrillRow& r = отверстияПодРезьбу[i++];
        SCOPED_TRACE(line);
        EXPECT_EQ(r.d, number(c[0]));
        EXPECT_EQ(r.P, number(c[1]));
        EXPECT_EQ(r.holeH, number(c[3]));
        EXPECT_EQ(r.holeG, number(c[4]));
        if (c[5].empty()) EXPECT_TRUE(std::isnan(r.deviation6H));
        else EXPECT_EQ(r.deviation6H, number(c[5]));
    }
    EXPECT_EQ(i, отверстияПодРезьбу.size());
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
        for (std::string_view p : metric::finePitches(tableValue(text))) listed.insert({tableValue(text), tableValue(p)});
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
    const Case cases[] = {
        {"6H", 10, 1.5, true, 8.43, 0.22},  {"7H", 10, 1.5, true, 8.43, 0.22}, {"5H", 10, 1.5, true, 8.43, 0.22},
        {"6G", 10, 1.5, true, 8.50, 0.22},  {"7G", 10, 1.5, true, 8.50, 0.22}, {"6H", 20, 2.5, true, 17.35, 0.40},
        {"6H", 20, 1.5, true, 18.43, 0.22}, {"4H", 10, 1.5, false, 0, 0},      {"8H", 10, 1.5, false, 0, 0},
        {"4G", 10, 1.5, false, 0, 0},       {"6h", 10, 1.5, false, 0, 0},      {"6H", 10, 1.75, false, 0, 0},
        {"6H", 70, 6, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.d) + " x " + std::to_string(c.P));
        const auto t = metric::tapDrill(c.field, c.d, c.P);
        ASSERT_EQ(t.has_value(), c.given);
        if (!t) continue;
        EXPECT_EQ(t->hole, c.hole);
        EXPECT_EQ(t->deviation6H, c.deviation);
    }
    // A drill of 8,5 lies within M10's band for 6H.
    const auto m10 = *metric::tapDrill("6H", 10, 1.5);
    EXPECT_TRUE(m10.hole <= 8.5 && 8.5 <= m10.hole + m10.deviation6H);
    EXPECT_TRUE(std::isnan(metric::tapDrill("6H", 5, 0.8)->deviation6H));
}

}  // namespace
