// The channel, angle and rail tables: list contents, the packed angle
// records, and every mass per metre against the section's own geometry.
#include "sections/angles_calc.h"
#include "sections/channels_calc.h"
#include "sections/mass_block_calc.h"
#include "sections/rails_calc.h"
#include "shell/shared/constants.h"
#include "shell/shared/packed_row.h"

#include <gtest/gtest.h>

#include <charconv>

#include <cmath>
#include <set>
#include <span>
#include <string>

namespace {

using sections::ChannelSeries;

// Read with std::from_chars: std::stod follows the C library's locale and
// reads "6,5"/"6.5" as 6 under ru_RU.
double commaNumber(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        if (c == ',') c = '.';
    // std::from_chars does not skip leading blanks, and the texts may be padded on the left.
    const auto b = s.find_first_not_of(' ');
    double v = 0;
    // Reading stops at the first character that is not part of the number. A blank or unreadable
    // text leaves v at 0, so a spoilt table entry shows up as a failed comparison, not as an
    // exception.
    if (b != std::string::npos) std::from_chars(s.data() + b, s.data() + s.size(), v);
    return v;
}

// "R6,5 max", "4,75 max" -> 6.5, 4.75; "-" -> 0.
double radius(std::string_view text)
{
    if (text == "-") return 0;
    // The С rows write the radius without the letter, so the R is optional: "R6,5 max" and "4,75
    // max" both go on from the digit.
    if (text.substr(0, 1) == "R") text.remove_prefix(1);
    // The text must have at least four characters here; with fewer the subtraction wraps round and
    // substr throws. The expectation does not stop the function, so a wrong ending is reported and
    // the rest still read.
    EXPECT_EQ(text.substr(text.size() - 4), " max");
    return commaNumber(text.substr(0, text.size() - 4));
}

TEST(ChannelTable, SeriesListsInOrder)
{
    // The counts catch a row lost from a series or filed under another one, which the checks that
    // walk over the table would not notice.
    const std::pair<ChannelSeries, std::size_t> counts[] = {{ChannelSeries::U, 18},
                                                            {ChannelSeries::P, 18},
                                                            {ChannelSeries::E, 16},
                                                            {ChannelSeries::L, 9},
                                                            {ChannelSeries::S, 17}};
    for (auto [series, n] : counts) EXPECT_EQ(sections::channelDesignations(series).size(), n);
    EXPECT_EQ(sections::channelDesignations(ChannelSeries::L).front(), "12Л");
    const auto s = sections::channelDesignations(ChannelSeries::S);
    // The first four rows pin that 14Са follows 14С directly instead of being sorted to the end.
    EXPECT_EQ(std::vector<std::string_view>(s.begin(), s.begin() + 4),
              (std::vector<std::string_view>{"8С", "14С", "14Са", "16С"}));
    EXPECT_EQ(s.back(), "30Сб");
    // insert gives false for a designation already seen. Lookups go by designation alone, so a
    // repeated one would hide a row.
    std::set<std::string_view> unique;
    for (const auto& row : sections::channelTable)
        EXPECT_TRUE(unique.insert(row.designation).second) << row.designation;
}

TEST(ChannelTable, RowsFollowTheSeriesRules)
{
    for (const auto& row : sections::channelTable) {
        SCOPED_TRACE(std::string(row.designation));
        // h is ten times the number of the designation ("6,5" -> 65).
        EXPECT_DOUBLE_EQ(row.h,
                         10 * commaNumber(row.designation.substr(0, row.designation.find_first_not_of("0123456789,"))));
        // Compares addresses: the lookup has to return the row inside channelTable, not an equal
        // row elsewhere.
        EXPECT_EQ(sections::findChannel(row.designation), &row);
        // How r is written depends on the series: a dash for L, a bare number for S, a leading R
        // for the rest. radius() above accepts these three forms.
        switch (row.series) {
        case ChannelSeries::L: EXPECT_EQ(row.r, "-"); break;
        case ChannelSeries::S: EXPECT_NE(row.r.substr(0, 1), "R"); break;
        default: EXPECT_EQ(row.r.substr(0, 1), "R");
        }
        EXPECT_EQ(row.R.substr(0, 1), "R");
    }
    // П repeats У but for r; Э repeats the h, b, t and r of У but at 5Э and 6,5Э.
    const auto u = sections::channelDesignations(ChannelSeries::U);
    for (std::string_view d : u) {
        // The letter takes more than one byte in UTF-8, so its encoded size is cut off, not one
        // character: "6,5У" leaves "6,5".
        const std::string number(d.substr(0, d.size() - std::string_view("У").size()));
        const auto* U = sections::findChannel(d);
        const auto* P = sections::findChannel(number + "П");
        // Stops the test here, because P is dereferenced next.
        ASSERT_NE(P, nullptr) << number;
        EXPECT_EQ(std::tie(P->h, P->b, P->s, P->t, P->R, P->massPerMetre),
                  std::tie(U->h, U->b, U->s, U->t, U->R, U->massPerMetre));
        // The E list is shorter (16 rows against 18), so a size without an Э row is skipped. s, R
        // and the mass are not compared, since those may differ from У.
        if (const auto* E = sections::findChannel(number + "Э")) {
            EXPECT_EQ(E->h, U->h);
            EXPECT_EQ(E->b, U->b);
            EXPECT_EQ(E->t, number == "6,5" ? "7,5" : U->t) << number;
            EXPECT_EQ(E->r, number == "5" ? "R5,5 max" : U->r) << number;
        }
    }
    EXPECT_EQ(sections::findChannel("14С")->r, "4,75 max");
    EXPECT_EQ(sections::findChannel("14Са")->massPerMetre, 16.72);
    EXPECT_EQ(sections::findChannel("16С")->massPerMetre, 17.53);
    // The lookup is exact: a lower-case letter or a trailing blank finds nothing.
    EXPECT_EQ(sections::findChannel("5у"), nullptr);
    EXPECT_EQ(sections::findChannel("5У "), nullptr);
}

TEST(ChannelTable, MassesAgreeWithTheSectionArea)
{
    // t of 6,5Э and 14Л are the shown values, not the ones the mass was rolled to.
    const std::set<std::string_view> exceptions{"6,5Э", "14Л"};
    for (const auto& row : sections::channelTable) {
        if (exceptions.count(row.designation)) continue;
        const double t = commaNumber(row.t), R = radius(row.R), r = radius(row.r);
        // Web h·s, two flanges t·(b − s), then the roundings. 0.4292 is twice 1 − π/4, the share
        // of a square left outside its quarter circle: the two inner radii R add that metal, the
        // two flange tips r take it away.
        const double area = row.h * row.s + 2 * t * (row.b - row.s) + 0.4292 * (R * R - r * r);
        // Dividing by 100 turns mm2 into cm2, and 1 cm2 of steel weighs 0,785 kg a metre; 1000 mm2
        // give 7,85.
        const double mass = 0.785 * area / 100;
        // The tolerance is relative, two per cent of the calculated mass, so light and heavy
        // channels are held to the same accuracy.
        EXPECT_NEAR(row.massPerMetre, mass, 0.02 * mass) << row.designation;
    }
}

// ---- angles ------------------------------------------------------------------

const sections::AngleRow* findAngle(std::string_view d, bool* equal = nullptr)
{
    // Searches the equal list first, then the unequal one. Both are viewed as spans so that the
    // conditional has one type.
    for (bool eq : {true, false})
        for (const auto& row : eq ? std::span<const sections::AngleRow>(sections::equalAngles)
                                  : std::span<const sections::AngleRow>(sections::unequalAngles))
            if (row.designation == d) {
                // Written on a match only; when nothing is found the caller's flag keeps its old
                // value and the result is null.
                if (equal) *equal = eq;
                return &row;
            }
    return nullptr;
}

TEST(AngleTable, ListsInOrder)
{
    EXPECT_EQ(sections::equalAngles.size(), 89u);
    EXPECT_EQ(sections::unequalAngles.size(), 62u);
    EXPECT_EQ(sections::equalAngles.front().designation, "20x20x3");
    EXPECT_EQ(sections::equalAngles.back().designation, "250x250x35");
    EXPECT_EQ(sections::unequalAngles.front().designation, "25x16x3");
    EXPECT_EQ(sections::unequalAngles.back().designation, "200x125x16");
    // One set serves both lists, so a designation may not appear in both either. findAngle relies
    // on this, as it returns the first match.
    std::set<std::string_view> unique;
    for (const auto& row : sections::equalAngles) EXPECT_TRUE(unique.insert(row.designation).second);
    for (const auto& row : sections::unequalAngles) EXPECT_TRUE(unique.insert(row.designation).second);
    // Sizes of the standards that the lists leave out.
    for (std::string_view absent : {"60x60x4", "25x25x5", "150x150x10", "75x60x5"})
        EXPECT_EQ(findAngle(absent), nullptr) << absent;
}

TEST(AngleTable, RecordsAsPrinted)
{
    // A record is a row of right-aligned fields three characters wide with no separator, followed
    // by the mass. " 20  33,51,20,89" is " 20", "  3", "3,5", "1,2", "0,89"; an unequal angle has
    // a second leg after the first.
    const struct {
        std::string_view designation, record, mass;
    } printed[] = {
        {"20x20x3", " 20  33,51,20,89", "0,89"},         {"35x35x3", " 35  34,51,51,6", "1,6"},
        {"70x70x4,5", " 704,5  82,74,87", "4,87"},       {"75x75x9", " 75  9  9  310,07", "10,07"},
        {"100x100x6,5", "1006,5 12  410,06", "10,06"},   {"250x250x28", "250 28 24  8104,5", "104,5"},
        {"250x250x35", "250 35 24  8128,51", "128,51"},  {"25x16x3", " 25 16  33,51,20,91", "0,91"},
        {"40x30x4", " 40 30  4  41,32,26", "2,26"},      {"40x30x5", " 40 30  5  41,32,46", "2,46"},
        {"56x36x4", " 56 36  4  6  22,81", "2,81"},      {"56x36x5", " 56 36  5  6  23,46", "3,46"},
        {"90x56x5,5", " 90 565,5  9  36,17", "6,17"},    {"125x80x7", "125 80  7 113,711,04", "11,04"},
        {"125x80x8", "125 80  8 113,712,53", "12,53"},   {"125x80x10", "125 80 10 113,715,47", "15,47"},
        {"125x80x12", "125 80 12 113,718,34", "18,34"},  {"160x100x9", "160100  9 134,317,96", "17,96"},
        {"200x125x16", "200125 16 144,739,07", "39,07"},
    };
    for (const auto& p : printed) {
        // Filled in by findAngle and passed on to angleRecord, which needs the kind to know
        // whether to write the second leg.
        bool equal = false;
        const auto* row = findAngle(p.designation, &equal);
        ASSERT_NE(row, nullptr) << p.designation;
        EXPECT_EQ(sections::angleRecord(*row, equal), p.record) << p.designation;
        // Compared as text, so the printed form of the mass counts and not just its value.
        EXPECT_EQ(row->massPerMetre, p.mass) << p.designation;
    }
}

// Every record cuts back into the designation's numbers and the row's radii
// and mass, whatever the decimal sign of the locale the tests run under.
TEST(AngleTable, RecordsCutBackIntoTheirFields)
{
    for (bool equal : {true, false}) {
        const auto& layout = equal ? sections::equalAngleLayout : sections::unequalAngleLayout;
        auto check = [&](const sections::AngleRow& row) {
            SCOPED_TRACE(std::string(row.designation));
            const std::string record = sections::angleRecord(row, equal);
            // Four fields of three characters for an equal angle, five for an unequal one, then
            // the mass without padding: 20x20x3 with "0,89" makes 16.
            EXPECT_EQ(record.size(), (equal ? 12 : 15) + row.massPerMetre.size());
            std::string d = std::string(row.designation);
            const double first = commaNumber(d.substr(0, d.find('x')));
            // Drops the part already read, so the next 'x' found is the second one: "40x30x5"
            // becomes "30x5".
            d = d.substr(d.find('x') + 1);
            const double second = commaNumber(d.substr(0, d.find('x')));
            const double t = commaNumber(d.substr(d.find('x') + 1));
            constexpr int n = sections::AngleRecordLayout::fieldLength;
            EXPECT_EQ(shared::fieldNumber(record, layout.firstLeg, n), first);
            if (!equal) {
                EXPECT_EQ(shared::fieldNumber(record, layout.secondLeg, n), second);
            }
            if (equal) {
                // An equal record holds one leg, so the second can be checked against the
                // designation only.
                EXPECT_EQ(first, second);
            }
            EXPECT_EQ(shared::fieldNumber(record, layout.t, n), t);
            EXPECT_EQ(shared::fieldNumber(record, layout.R, n), commaNumber(row.R));
            EXPECT_EQ(shared::fieldNumber(record, layout.r, n), commaNumber(row.r));
            // The mass has its own length because it ranges from "1,6" to "128,51", wider than the
            // other fields.
            EXPECT_EQ(shared::fieldNumber(record, layout.mass, sections::AngleRecordLayout::massLength),
                      commaNumber(row.massPerMetre));
        };
        if (equal)
            for (const auto& row : sections::equalAngles) check(row);
        else
            for (const auto& row : sections::unequalAngles) check(row);
    }
}

TEST(AngleTable, MassesAgreeWithTheSectionArea)
{
    // The window's own values: its masses at 40x30.
    const std::set<std::string_view> exceptions{"40x30x4", "40x30x5"};
    auto check = [&](const sections::AngleRow& row, bool equal) {
        // Leaves the lambda for this row; the loops below go on with the next.
        if (exceptions.count(row.designation)) return;
        std::string d(row.designation);
        const double B = commaNumber(d.substr(0, d.find('x')));
        d = d.substr(d.find('x') + 1);
        const double b = commaNumber(d.substr(0, d.find('x')));
        const double t = commaNumber(d.substr(d.find('x') + 1));
        const double R = commaNumber(row.R), r = commaNumber(row.r);
        // Two legs sharing one t·t corner, plus the inner rounding R, minus the two tips r, with
        // 0.2146 = 1 − π/4. For 20x20x3: 3·37 + 0,2146·(12,25 − 2,88) = 113,0 mm2, which gives
        // 0,887 kg against the listed 0,89.
        const double mass = 0.785 * (t * (B + b - t) + 0.2146 * (R * R - 2 * r * r)) / 100;
        EXPECT_NEAR(commaNumber(row.massPerMetre), mass, 0.01 * mass)
            << row.designation << (equal ? " equal" : " unequal");
    };
    for (const auto& row : sections::equalAngles) check(row, true);
    for (const auto& row : sections::unequalAngles) check(row, false);
}

// The radii of ГОСТ 8510-86 at 56x36, and the area they give: 3,58 cm2 for
// the 4 mm angle, the 2,81 kg/m the standard lists.
TEST(AngleTable, RadiiOf56x36AsTheStandardGivesThem)
{
    const struct {
        std::string_view designation, R, r;
        double area;
    } published[] = {{"56x36x4", "6", "2", 3.58}, {"56x36x5", "6", "2", 4.41}};
    for (const auto& p : published) {
        const auto* row = findAngle(p.designation);
        ASSERT_NE(row, nullptr) << p.designation;
        EXPECT_EQ(row->R, p.R) << p.designation;
        EXPECT_EQ(row->r, p.r) << p.designation;
        const double t = p.designation == "56x36x4" ? 4 : 5, R = commaNumber(row->R), r = commaNumber(row->r);
        // For 4 mm: 4·88 + 0,2146·(36 − 8) = 358,0 mm2, or 3,58 cm2. The tolerance is half of the
        // last published decimal.
        EXPECT_NEAR((t * (56 + 36 - t) + 0.2146 * (R * R - 2 * r * r)) / 100, p.area, 0.005) << p.designation;
    }
}

// ---- rails and the mass block --------------------------------------------------------

TEST(RailTable, ListsAndLookups)
{
    EXPECT_EQ(sections::railwayRails.front().designation, "Р-8");
    EXPECT_EQ(sections::railwayRails.back().designation, "Р-75");
    EXPECT_EQ(sections::craneRails.back().designation, "КР140");
    EXPECT_EQ(sections::findRail(sections::railwayRails, "Р-38")->massPerMetre, 38.416);
    // The two rail tables are searched separately, so a railway rail is not found among the crane
    // rails.
    EXPECT_EQ(sections::findRail(sections::craneRails, "Р-38"), nullptr);
    // The beginning of a designation is not enough for a match.
    EXPECT_EQ(sections::findRail(sections::railwayRails, "Р-3"), nullptr);
}

TEST(MassBlockCalc, MassAndLengthAreInverse)
{
    // Mass by length and length by mass give each other back, from m1 and from A.
    const struct {
        double k, l, m1;
    } cases[] = {{1, 1000, 4.84}, {3, 2500, 38.416}, {7, 1234.5, 0.89}, {1, 1, 141.7}};
    for (const auto& c : cases) {
        const double m = sections::massByLength(c.k, c.l, c.m1);
        // The argument order differs: massByLength takes count, length, mass per metre, while
        // lengthByMass takes mass, mass per metre, count. They are plain numbers, so a mix-up
        // shows here and not at compile time.
        EXPECT_NEAR(sections::lengthByMass(m, c.m1, c.k), c.l, 1e-9 * c.l);
        // Turns round m1 = area · density / 1000, so the two functions that start from an area
        // must give the same mass and length as the two that start from m1.
        const double area = c.m1 * 1000 / Модуль1::ПлотностьСтали;  // mm2 that weigh m1 per metre
        EXPECT_NEAR(sections::massByLengthFromArea(c.k, c.l, area), m, 1e-9 * m);
        EXPECT_NEAR(sections::lengthByMassFromArea(m, area, c.k), c.l, 1e-9 * c.l);
    }
    EXPECT_DOUBLE_EQ(sections::massByLength(0, 1000, 4.84), 0);
    // A count of 0 divides by zero and gives infinity, or NaN for 0 / 0 below. Neither throws, so
    // a caller has to test the result with std::isfinite before showing it.
    EXPECT_FALSE(std::isfinite(sections::lengthByMass(1, 4.84, 0)));
    EXPECT_FALSE(std::isfinite(sections::lengthByMassFromArea(0, 100, 0)));
}

}  // namespace
