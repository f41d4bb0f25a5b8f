// Limit deviations against ISO 286: every interval, grade and field that the
// window's lists offer, compared with the standard tolerance plus the
// fundamental deviation of the standard; the hole fields against the
// standard's data file row by row and against the limit deviations ISO 286-2
// tabulates; the fit of every hole field with the shaft fields, against the
// limit sizes from the same standard, and the limit sizes of a nominal size.
#include "tolerances/fits_calc.h"
#include "csv_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int none = 99999;  // the standard has no such field in this interval

// ISO 286-1 standard tolerances, µm, by grade, size groups up to 3, 3-6,
// 6-10, 10-18, 18-30, 30-50, 50-80, 80-120, 120-180, 180-250, 250-315,
// 315-400, 400-500.
const std::map<int, std::array<int, 13>> isoIT{
    {5, {4, 5, 6, 8, 9, 11, 13, 15, 18, 20, 23, 25, 27}},
    {6, {6, 8, 9, 11, 13, 16, 19, 22, 25, 29, 32, 36, 40}},
    {7, {10, 12, 15, 18, 21, 25, 30, 35, 40, 46, 52, 57, 63}},
    {8, {14, 18, 22, 27, 33, 39, 46, 54, 63, 72, 81, 89, 97}},
    {9, {25, 30, 36, 43, 52, 62, 74, 87, 100, 115, 130, 140, 155}},
    {10, {40, 48, 58, 70, 84, 100, 120, 140, 160, 185, 210, 230, 250}},
    {11, {60, 75, 90, 110, 130, 160, 190, 220, 250, 290, 320, 360, 400}},
    {12, {100, 120, 150, 180, 210, 250, 300, 350, 400, 460, 520, 570, 630}},
    {13, {140, 180, 220, 270, 330, 390, 460, 540, 630, 720, 810, 890, 970}},
    {14, {250, 300, 360, 430, 520, 620, 740, 870, 1000, 1150, 1300, 1400, 1550}},
    {15, {400, 480, 580, 700, 840, 1000, 1200, 1400, 1600, 1850, 2100, 2300, 2500}},
    {16, {600, 750, 900, 1100, 1300, 1600, 1900, 2200, 2500, 2900, 3200, 3600, 4000}},
    {17, {1000, 1200, 1500, 1800, 2100, 2500, 3000, 3500, 4000, 4600, 5200, 5700, 6300}},
};

// The size group of each of the 25 intervals.
const std::array<int, 25> groupOf{0, 1, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10, 11, 11, 12, 12};

// ISO 286-1 fundamental deviations of the shafts, µm, by interval: es of
// a..g, ei of k..z (k as for IT4 to IT7; above IT7 k is 0).
const std::map<std::string, std::array<int, 25>> isoFundamental{
    {"a", {-270, -270, -280, -290, -290, -300, -300, -310,  -320,  -340,  -360,  -380, -410,
           -460, -520, -580, -660, -740, -820, -920, -1050, -1200, -1350, -1500, -1650}},
    {"b", {-140, -140, -150, -150, -150, -160, -160, -170, -180, -190, -200, -220, -240,
           -260, -280, -310, -340, -380, -420, -480, -540, -600, -680, -760, -840}},
    {"c", {-60,  -70,  -80,  -95,  -95,  -110, -110, -120, -130, -140, -150, -170, -180,
           -200, -210, -230, -240, -260, -280, -300, -330, -360, -400, -440, -480}},
    {"d", {-20,  -30,  -40,  -50,  -50,  -65,  -65,  -80,  -80,  -100, -100, -120, -120,
           -145, -145, -145, -170, -170, -170, -190, -190, -210, -210, -230, -230}},
    {"e", {-14, -20, -25, -32,  -32,  -40,  -40,  -50,  -50,  -60,  -60,  -72, -72,
           -85, -85, -85, -100, -100, -100, -110, -110, -125, -125, -135, -135}},
    {"f", {-6,  -10, -13, -16, -16, -20, -20, -25, -25, -30, -30, -36, -36,
           -43, -43, -43, -50, -50, -50, -56, -56, -62, -62, -68, -68}},
    {"g", {-2,  -4,  -5,  -6,  -6,  -7,  -7,  -9,  -9,  -10, -10, -12, -12,
           -14, -14, -14, -15, -15, -15, -17, -17, -18, -18, -20, -20}},
    {"k", {0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 5, 5}},
    {"m", {2, 4, 6, 7, 7, 8, 8, 9, 9, 11, 11, 13, 13, 15, 15, 15, 17, 17, 17, 20, 20, 21, 21, 23, 23}},
    {"n", {4, 8, 10, 12, 12, 15, 15, 17, 17, 20, 20, 23, 23, 27, 27, 27, 31, 31, 31, 34, 34, 37, 37, 40, 40}},
    {"p", {6, 12, 15, 18, 18, 22, 22, 26, 26, 32, 32, 37, 37, 43, 43, 43, 50, 50, 50, 56, 56, 62, 62, 68, 68}},
    {"r", {10, 15, 19, 23, 23, 28, 28, 34, 34, 41, 43, 51, 54, 63, 65, 68, 77, 80, 84, 94, 98, 108, 114, 126, 132}},
    {"s",
     {14, 19, 23, 28, 28, 35, 35, 43, 43, 53, 59, 71, 79, 92, 100, 108, 122, 130, 140, 158, 170, 190, 208, 232, 252}},
    {"t", {none, none, none, none, none, none, 41,  48,  54,  66,  75,  91, 104,
           122,  134,  146,  166,  180,  196,  218, 240, 268, 294, 330, 360}},
    {"u", {18,  23,  28,  33,  33,  41,  48,  60,  70,  87,  102, 124, 144,
           170, 190, 210, 236, 258, 284, 315, 350, 390, 435, 490, 540}},
    {"v", {none, none, none, none, 39,  47,  55,  68,  81,  102, 120, 146, 172,
           202,  228,  252,  284,  310, 340, 385, 425, 475, 530, 595, 660}},
    {"x", {20,  28,  34,  40,  45,  54,  64,  80,  97,  122, 146, 178, 210,
           248, 280, 310, 350, 385, 425, 475, 525, 590, 660, 740, 820}},
    {"z", {26,  35,  42,  50,  60,  73,  88,  112, 136, 172,  210,  258, 310,
           365, 415, 465, 520, 575, 640, 710, 790, 900, 1000, 1100, 1250}},
};

struct Expected {
    bool exists;
    double upper, lower;
};

Expected iso(int interval, int grade, const std::string& field)
{
    const double IT = isoIT.at(grade)[std::size_t(groupOf[std::size_t(interval)])];
    if (field == tolerances::basicHole) return {true, IT, 0};
    if (field == "h") return {true, 0, -IT};
    if (field == "js") return {true, IT / 2, -IT / 2};
    const int fd = field == "k" && grade > 7 ? 0 : isoFundamental.at(field)[std::size_t(interval)];
    if (fd == none) return {false, 0, 0};
    if (field < "h") return {true, double(fd), fd - IT};
    return {true, fd + IT, double(fd)};
}

// The frame shows what the fit block does: "--" only where the standard has
// no such field.
TEST(LimitDeviations, EveryOfferedFieldAgreesWithIso286)
{
    int compared = 0, refused = 0;
    for (int i = 0; i < 25; ++i) {
        for (int grade = tolerances::lowestGrade; grade <= tolerances::highestGrade; ++grade) {
            const auto& list = tolerances::fieldLists[std::size_t(grade - 5)];
            for (int f = 0; f < list.count; ++f) {
                const std::string field(list.items[std::size_t(f)]);
                SCOPED_TRACE(std::string(tolerances::intervalRows[std::size_t(i)].text) + " " + std::to_string(grade)
                             + field);
                const std::string_view gradeText = tolerances::gradeTexts[std::size_t(grade - 5)];
                const auto d = tolerances::limitDeviations(tolerances::intervalRows[std::size_t(i)].text, gradeText,
                                                           field);
                const Expected e = iso(i, grade, field);
                if (!e.exists) {
                    EXPECT_EQ(d.outcome, tolerances::Deviations::NoSuchField);
                    ++refused;
                    continue;
                }
                ASSERT_EQ(d.outcome, tolerances::Deviations::Values);
                EXPECT_EQ(d.upper, e.upper);
                EXPECT_EQ(d.lower, e.lower);
                // The same field in the fit block: the basic hole as the
                // hole H, a shaft field with it.
                const bool basic = field == tolerances::basicHole;
                std::string hole = "H", shaft = basic ? "h" : field;
                hole += gradeText;
                shaft += gradeText;
                const auto fit = tolerances::fit(tolerances::intervalRows[std::size_t(i)].text, hole, shaft);
                ASSERT_EQ(fit.outcome, tolerances::Fit::Values);
                EXPECT_EQ(basic ? fit.hole.upper : fit.shaft.upper, e.upper);
                EXPECT_EQ(basic ? fit.hole.lower : fit.shaft.lower, e.lower);
                ++compared;
            }
        }
    }
    EXPECT_EQ(refused, 6 * 4 + 4 * 3);  // t5 to t8 up to 24 mm, v6 to v8 up to 14 mm
    EXPECT_GT(compared, 2000);
}

TEST(LimitDeviations, CasesAsTheWindowShowsThem)
{
    struct Case {
        const char* interval;
        const char* grade;
        const char* field;
        double upper, lower;
    };
    const Case cases[] = {
        {"св. 18 до 24", "7", "Н", 21, 0},      {"от 1 до 3", "6", "h", 0, -6},
        {"от 1 до 3", "9", "js", 12.5, -12.5},  {"от 1 до 3", "11", "a", -270, -330},
        {"св. 30 до 40", "8", "d", -80, -119},  {"св. 450 до 500", "8", "z", 1347, 1250},
        {"св. 140 до 160", "7", "u", 230, 190}, {"св. 3 до 6", "7", "k", 13, 1},
        {"св. 3 до 6", "6", "k", 9, 1},         {"от 1 до 3", "6", "m", 8, 2},
        {"св. 24 до 30", "7", "t", 62, 41},     {"св. 14 до 18", "7", "v", 57, 39},
        {"св. 14 до 18", "8", "v", 66, 39},     {"св. 400 до 450", "17", "js", 3150, -3150},
        // As ISO 286-2 gives them, and the fit block beside the frame.
        {"от 1 до 3", "7", "k", 10, 0},         {"от 1 до 3", "7", "m", 12, 2},
        {"от 1 до 3", "8", "js", 7, -7},        {"св. 30 до 40", "8", "js", 19.5, -19.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.interval) + " " + c.grade + c.field);
        const auto d = tolerances::limitDeviations(c.interval, c.grade, c.field);
        ASSERT_EQ(d.outcome, tolerances::Deviations::Values);
        EXPECT_EQ(d.upper, c.upper);
        EXPECT_EQ(d.lower, c.lower);
    }
}

TEST(LimitDeviations, WithheldFieldsAndTextsThatAreNoItem)
{
    using D = tolerances::Deviations;
    struct Case {
        const char* interval;
        const char* grade;
        const char* field;
        D::Outcome outcome;
    };
    const Case cases[] = {
        {"от 1 до 3", "6", "t", D::NoSuchField},
        {"от 1 до 3", "8", "t", D::NoSuchField},
        {"св. 18 до 24", "8", "t", D::NoSuchField},
        {"св. 10 до 14", "7", "v", D::NoSuchField},
        {"св. 10 до 14", "8", "v", D::NoSuchField},
        {"не выбрано", "7", "Н", D::NoInterval},
        {"св. 18 до 2", "7", "Н", D::NoInterval},
        {"", "7", "Н", D::NoInterval},
        {"св. 18 до 24", "1", "Н", D::NoGrade},
        {"св. 18 до 24", "", "Н", D::NoGrade},
        {"св. 18 до 24", " 7", "Н", D::NoGrade},
        {"св. 18 до 24", "7", "j", D::NoField},
        {"св. 18 до 24", "7", "", D::NoField},
        {"св. 18 до 24", "7", "H", D::NoField},  // the Latin H is not the basic hole
        {"св. 18 до 24", "7", "a", D::NoField},  // a is offered at grades 9 and 11 only
        {"не выбрано", "x", "", D::NoInterval},  // the interval is asked for first
        {"св. 18 до 24", "x", "", D::NoGrade},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.interval) + "|" + c.grade + "|" + c.field);
        EXPECT_EQ(tolerances::limitDeviations(c.interval, c.grade, c.field).outcome, c.outcome);
    }
}

TEST(LimitDeviations, ShaftDeviationsGrowWithSize)
{
    // A mistyped cell of the tables usually breaks the order along a column.
    for (std::size_t c = 0; c < 7; ++c) {
        int last = 0;
        for (const auto& row : tolerances::intervalRows) {
            EXPECT_LE(row.upper[c], last) << tolerances::upperLetters[c] << " " << row.text;
            last = row.upper[c];
        }
    }
    for (std::size_t c = 0; c < 11; ++c) {
        int last = 0;
        for (const auto& row : tolerances::intervalRows) {
            EXPECT_GE(row.lower[c], last) << tolerances::lowerLetters[c] << " " << row.text;
            last = row.lower[c];
        }
    }
    // Along a row the shaft fields lie further from the zero line letter by letter.
    for (const auto& row : tolerances::intervalRows) {
        for (std::size_t c = 1; c < 7; ++c) EXPECT_GT(row.upper[c], row.upper[c - 1]) << row.text;
        for (std::size_t c = 1; c < 11; ++c)
            if (row.lower[c] && row.lower[c - 1]) {
                EXPECT_GT(row.lower[c], row.lower[c - 1]) << row.text;
            }
    }
}

}  // namespace

// ------------------------------------------------------------------- fits

namespace {

using tolerances::Fit;

// The shaft fields that the standard gives, by interval: every letter of the
// window's tables at every grade 5 to 17 where ISO 286 defines it.
std::vector<std::string> isoShafts(int interval)
{
    const char* letters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "js", "k",
                             "m", "n", "p", "r", "s", "t", "u", "v", "x",  "z"};
    std::vector<std::string> names;
    for (const std::string letter : letters)
        for (int grade = 5; grade <= 17; ++grade) {
            if (!iso(interval, grade, letter).exists) continue;
            names.push_back(letter + std::to_string(grade));
        }
    return names;
}

// A field's designation: its letters, then its grade.
std::string field(std::string letters, int grade)
{
    letters += std::to_string(grade);
    return letters;
}

std::pair<std::string, int> split(const std::string& field)
{
    const auto digit = field.find_first_of("0123456789");
    return {field.substr(0, digit), std::stoi(field.substr(digit))};
}

// The fit judged from the limit sizes of hole and shaft at a nominal size of
// the interval, µm: a clearance fit where the smallest hole takes the
// largest shaft, an interference fit where the smallest shaft does not pass
// the largest hole.
struct BySizes {
    Fit::Kind kind;
    std::optional<double> Smax, Smin, Nmax, Nmin;
};

BySizes bySizes(int interval, const Expected& hole, const std::string& shaft)
{
    const std::array<double, 25> upperBound{3,   6,   10,  14,  18,  24,  30,  40,  50,  65,  80,  100, 120,
                                            140, 160, 180, 200, 225, 250, 280, 315, 355, 400, 450, 500};
    const double D = upperBound[std::size_t(interval)] * 1000;
    const auto [letter, grade] = split(shaft);
    const Expected s = iso(interval, grade, letter);
    const double holeMax = D + hole.upper, holeMin = D + hole.lower;
    const double shaftMax = D + s.upper, shaftMin = D + s.lower;
    if (holeMin >= shaftMax) return {Fit::Clearance, holeMax - shaftMin, holeMin - shaftMax, {}, {}};
    if (shaftMin >= holeMax) return {Fit::Interference, {}, {}, shaftMax - holeMin, shaftMin - holeMax};
    return {Fit::Transition, holeMax - shaftMin, {}, shaftMax - holeMin, {}};
}

}  // namespace

// What a fit of each kind has, and its order.
void expectShapeOfItsKind(const Fit& f)
{
    switch (f.kind) {
    case Fit::Clearance:
        ASSERT_TRUE(f.greatestClearance && f.leastClearance);
        EXPECT_GE(*f.leastClearance, 0);
        EXPECT_GT(*f.greatestClearance, *f.leastClearance);
        EXPECT_FALSE(f.greatestInterference || f.leastInterference);
        break;
    case Fit::Interference:
        ASSERT_TRUE(f.greatestInterference && f.leastInterference);
        EXPECT_GE(*f.leastInterference, 0);
        EXPECT_GT(*f.greatestInterference, *f.leastInterference);
        EXPECT_FALSE(f.greatestClearance || f.leastClearance);
        break;
    case Fit::Transition:
        ASSERT_TRUE(f.greatestClearance && f.greatestInterference);
        EXPECT_GT(*f.greatestClearance, 0);
        EXPECT_GT(*f.greatestInterference, 0);
        EXPECT_FALSE(f.leastClearance || f.leastInterference);
        break;
    }
}

TEST(Fits, EveryBasicHoleWithEveryShaftFieldAgreesWithTheLimitSizes)
{
    int pairs = 0;
    int kinds[3] = {};
    for (int i = 0; i < 25; ++i) {
        const auto& row = tolerances::intervalRows[std::size_t(i)];
        const auto shafts = tolerances::shaftFieldNames(&row);
        EXPECT_EQ(shafts, isoShafts(i)) << row.text;
        for (int grade = 5; grade <= 17; ++grade) {
            const std::string hole = field("H", grade);
            for (const auto& shaft : shafts) {
                SCOPED_TRACE(std::string(row.text) + " " + hole + "/" + shaft);
                const Fit f = tolerances::fit(row.text, hole, shaft);
                ASSERT_EQ(f.outcome, Fit::Values);
                const BySizes e = bySizes(i, iso(i, grade, std::string(tolerances::basicHole)), shaft);
                EXPECT_EQ(f.kind, e.kind);
                EXPECT_EQ(f.greatestClearance, e.Smax);
                EXPECT_EQ(f.leastClearance, e.Smin);
                EXPECT_EQ(f.greatestInterference, e.Nmax);
                EXPECT_EQ(f.leastInterference, e.Nmin);
                expectShapeOfItsKind(f);
                ++kinds[f.kind];
                ++pairs;
            }
        }
    }
    EXPECT_GT(pairs, 25000);
    for (int k : kinds) EXPECT_GT(k, 1000);
}

TEST(Fits, CasesByHand)
{
    constexpr double none = -1;
    struct Case {
        const char* interval;
        const char* hole;
        const char* shaft;
        Fit::Kind kind;
        double Smax, Smin, Nmax, Nmin;
    };
    const Case cases[] = {
        {"св. 50 до 65", "H7", "k6", Fit::Transition, 28, none, 21, none},
        {"св. 30 до 40", "H7", "g6", Fit::Clearance, 50, 9, none, none},
        {"св. 40 до 50", "H7", "g6", Fit::Clearance, 50, 9, none, none},
        {"св. 30 до 40", "H7", "p6", Fit::Interference, none, none, 42, 1},
        {"св. 18 до 24", "H7", "h6", Fit::Clearance, 34, 0, none, none},  // the least clearance nought
        {"от 1 до 3", "H7", "r6", Fit::Interference, none, none, 16, 0},  // ei = ES: the least interference nought
        {"от 1 до 3", "H7", "p6", Fit::Transition, 4, none, 12, none},    // p6 is no press fit up to 3 mm
        {"от 1 до 3", "H9", "js9", Fit::Transition, 37.5, none, 12.5, none},
        {"св. 30 до 40", "H7", "n6", Fit::Transition, 8, none, 33, none},
        {"от 1 до 3", "H11", "a11", Fit::Clearance, 390, 270, none, none},
        {"св. 80 до 100", "H7", "s6", Fit::Interference, none, none, 93, 36},
        {"св. 140 до 160", "H7", "u7", Fit::Interference, none, none, 230, 150},
        {"св. 450 до 500", "H17", "js17", Fit::Transition, 9450, none, 3150, none},
        {"св. 3 до 6", "H5", "z7", Fit::Interference, none, none, 47, 30},
        // As ISO 286-2 gives them up to 3 mm: k7 +10/0, m7 +12/+2.
        {"от 1 до 3", "H7", "k7", Fit::Transition, 10, none, 10, none},
        // k above IT7 on the zero line: k8 +18/0 over 3 to 6 mm, as K8 is offered.
        {"св. 3 до 6", "H8", "k8", Fit::Transition, 18, none, 18, none},
        {"св. 3 до 6", "K8", "h8", Fit::Transition, 23, none, 13, none},
        {"св. 30 до 40", "H11", "k11", Fit::Transition, 160, none, 160, none},
        {"от 1 до 3", "H7", "m7", Fit::Transition, 8, none, 12, none},
        {"св. 30 до 40", "H8", "js8", Fit::Transition, 58.5, none, 19.5, none},
    };
    const auto opt = [](double v) { return v == none ? std::optional<double>() : std::optional<double>(v); };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.interval) + " " + c.hole + "/" + c.shaft);
        const Fit f = tolerances::fit(c.interval, c.hole, c.shaft);
        ASSERT_EQ(f.outcome, Fit::Values);
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_EQ(f.greatestClearance, opt(c.Smax));
        EXPECT_EQ(f.leastClearance, opt(c.Smin));
        EXPECT_EQ(f.greatestInterference, opt(c.Nmax));
        EXPECT_EQ(f.leastInterference, opt(c.Nmin));
    }
}

TEST(Fits, TextsThatNameNoFieldAndFieldsNotGivenForTheInterval)
{
    struct Case {
        const char* interval;
        const char* hole;
        const char* shaft;
        Fit::Outcome outcome;
        const char* heldFor;
    };
    const Case cases[] = {
        {"не выбрано", "H7", "k6", Fit::NoInterval, ""},
        {"св. 3 до ", "H7", "k6", Fit::NoInterval, ""},
        {"не выбрано", "x", "y", Fit::NoInterval, ""},  // the interval is asked for first
        {"от 1 до 3", "H", "k6", Fit::NoHole, ""},
        {"от 1 до 3", "H1", "k6", Fit::NoHole, ""},
        {"от 1 до 3", "H4", "k6", Fit::NoHole, ""},
        {"от 1 до 3", "H18", "k6", Fit::NoHole, ""},
        {"от 1 до 3", "H07", "k6", Fit::NoHole, ""},
        {"от 1 до 3", "Н7", "k6", Fit::NoHole, ""},  // the Cyrillic letter
        {"от 1 до 3", "h7", "k6", Fit::NoHole, ""},
        {"от 1 до 3", "Js7", "k6", Fit::NoHole, ""},
        {"от 1 до 3", "J5", "k6", Fit::NoHole, ""},  // J is given for grades 6 to 8 alone
        {"от 1 до 3", "J9", "k6", Fit::NoHole, ""},
        {"от 1 до 3", "Q7", "k6", Fit::NoHole, ""},
        {"от 1 до 3", "7H", "k6", Fit::NoHole, ""},
        {"от 1 до 3", "", "t6", Fit::NoHole, ""},  // the hole before the shaft
        {"от 1 до 3", "H7", "", Fit::NoShaft, ""},
        {"от 1 до 3", "H7", "k", Fit::NoShaft, ""},
        {"от 1 до 3", "H7", "j", Fit::NoShaft, ""},
        {"от 1 до 3", "H7", "js1", Fit::NoShaft, ""},
        {"от 1 до 3", "H7", "js18", Fit::NoShaft, ""},
        {"от 1 до 3", "H7", "H7", Fit::NoShaft, ""},
        {"от 1 до 3", "H7", "Js7", Fit::NoShaft, ""},
        {"от 1 до 3", "H7", "q7", Fit::NoShaft, ""},
        // Shaft fields the window's tables do not hold, refused alike in
        // either system.
        {"от 1 до 3", "H7", "j6", Fit::NoShaft, ""},
        {"св. 30 до 40", "H8", "j7", Fit::NoShaft, ""},
        {"св. 30 до 40", "J7", "j6", Fit::NoShaft, ""},
        {"св. 30 до 40", "H7", "zc8", Fit::NoShaft, ""},
        {"св. 3 до 6", "H7", "cd7", Fit::NoShaft, ""},
        {"от 1 до 3", "H7", "t6", Fit::ShaftNotHeld, "св. 24"},
        {"св. 18 до 24", "H7", "t8", Fit::ShaftNotHeld, "св. 24"},
        {"св. 10 до 14", "H7", "v6", Fit::ShaftNotHeld, "св. 14"},
        {"от 1 до 3", "H7", "v8", Fit::ShaftNotHeld, "св. 14"},
        {"от 1 до 3", "T7", "h6", Fit::HoleNotHeld, "св. 24"},
        {"св. 14 до 18", "Y6", "h6", Fit::HoleNotHeld, "св. 18"},
        {"св. 10 до 14", "V8", "h6", Fit::HoleNotHeld, "св. 14"},
        {"св. 10 до 14", "CD7", "h6", Fit::HoleNotHeld, "до 10"},  // given up to 10 mm alone
        {"св. 3 до 6", "K9", "h6", Fit::HoleNotHeld, "до 3"},      // K over IT8: up to 3 mm alone
        {"св. 10 до 14", "CD7", "t6", Fit::HoleNotHeld, "до 10"},  // the hole before the shaft
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.interval) + "|" + c.hole + "|" + c.shaft);
        const Fit f = tolerances::fit(c.interval, c.hole, c.shaft);
        EXPECT_EQ(f.outcome, c.outcome);
        EXPECT_EQ(f.heldFor, c.heldFor);
        EXPECT_FALSE(f.greatestClearance || f.leastClearance || f.greatestInterference || f.leastInterference);
    }
}

TEST(Fits, ShaftListsLetterByLetter)
{
    // Any interval: every field some interval gives; the larger intervals give them all.
    const auto all = tolerances::shaftFieldNames();
    EXPECT_EQ(all, tolerances::shaftFieldNames(tolerances::intervalRow("св. 24 до 30")));
    EXPECT_EQ(all, tolerances::shaftFieldNames(tolerances::intervalRow("св. 450 до 500")));
    ASSERT_EQ(all.size(), 20u * 13);  // every letter of the tables at every grade, as the holes
    const std::vector<std::string> head(all.begin(), all.begin() + 3);
    EXPECT_EQ(head, (std::vector<std::string>{"a5", "a6", "a7"}));
    EXPECT_EQ(all[13], "b5");
    EXPECT_EQ(all.back(), "z17");
    // Up to 3 mm: no t or v; k7, m7, js8 and k8 are there.
    const auto smallest = tolerances::shaftFieldNames(tolerances::intervalRow("от 1 до 3"));
    EXPECT_EQ(smallest.size(), 20u * 13 - 2 * 13);
    for (const char* f : {"t5", "t8", "t17", "v6", "v8", "v17"})
        EXPECT_EQ(std::count(smallest.begin(), smallest.end(), f), 0) << f;
    for (const char* f : {"k7", "m7", "js8", "k8", "k17"})
        EXPECT_EQ(std::count(smallest.begin(), smallest.end(), f), 1) << f;
}

// ------------------------------------------------------------ hole fields

namespace {

// One row of the standard's data file of hole deviations.
struct HoleDataRow {
    int interval;  // index into intervalRows
    std::string letter, kind, rule, notes;
    int value;
};

struct HoleData {
    std::vector<HoleDataRow> rows;
    std::array<std::array<double, 6>, 25> delta{};  // Δ of IT3 to IT8 by interval
};

// Both data files as they stand (none: a failure).
std::optional<HoleData> readHoleData()
{
    std::ifstream holes(TORVIN_DATA "/iso286/iso_286-1_hole_deviations.csv");
    std::ifstream deltas(TORVIN_DATA "/iso286/iso_286-1_delta.csv");
    if (!holes || !deltas) {
        ADD_FAILURE() << "cannot read the data files in " TORVIN_DATA "/iso286";
        return std::nullopt;
    }
    HoleData d;
    std::vector<std::pair<int, int>> bounds;
    std::string line;
    std::getline(deltas, line);
    while (std::getline(deltas, line)) {
        if (line.empty()) continue;
        const auto c = csvCells(line);
        bounds.emplace_back(std::stoi(c[0]), std::stoi(c[1]));
        for (std::size_t g = 0; g < 6; ++g) d.delta[bounds.size() - 1][g] = std::stod(c[2 + g]);
    }
    EXPECT_EQ(bounds.size(), 25u);
    std::getline(holes, line);
    EXPECT_EQ(csvCells(line)[5], "rule");
    while (std::getline(holes, line)) {
        if (line.empty()) continue;
        const auto c = csvCells(line);
        const auto at = std::find(bounds.begin(), bounds.end(), std::pair{std::stoi(c[0]), std::stoi(c[1])});
        EXPECT_NE(at, bounds.end()) << line;
        d.rows.push_back({int(at - bounds.begin()), c[2], c[3], c[5], c[8], std::stoi(c[4])});
    }
    return d;
}

// The deviations of a row's field at a grade as its rule words them, with
// the standard tolerances above; none where the rule gives the grade none.
std::optional<Expected> byRule(const HoleDataRow& r, int grade, const HoleData& d)
{
    const double IT = isoIT.at(grade)[std::size_t(groupOf[std::size_t(r.interval)])];
    const double Δ = grade <= 8 ? d.delta[std::size_t(r.interval)][std::size_t(grade - 3)] : 0;
    const std::string& rule = r.rule;
    if (rule == "all grades: EI = value; ES = EI + ITn") return Expected{true, r.value + IT, double(r.value)};
    if (rule.starts_with("J")) {
        if (grade != r.letter[1] - '0') return std::nullopt;
        return Expected{true, double(r.value), r.value - IT};
    }
    if (rule.starts_with("up to IT8: ")) {
        double ES = 0;
        if (grade <= 8) {
            ES = r.value + (rule.find("+Δ;") != std::string::npos ? Δ : 0);
            // "SPECIAL CASE M6 here: ES = -9 instead of -11"
            const std::string special = "SPECIAL CASE " + r.letter + std::to_string(grade) + " here: ES = ";
            if (const auto at = r.notes.find(special); at != std::string::npos)
                ES = std::stoi(r.notes.substr(at + special.size()));
        } else {
            const std::string above = rule.substr(rule.find("above IT8: ") + 11);
            if (above.starts_with("not given")) return std::nullopt;
            ES = std::stoi(above);
        }
        return Expected{true, ES, ES - IT};
    }
    EXPECT_EQ(rule, "above IT7: ES = value; up to IT7: value + Δ; EI = ES - ITn");
    const double ES = grade <= 7 ? r.value + Δ : r.value;
    return Expected{true, ES, ES - IT};
}

// The letters the program names a row's field by: J6, J7 and J8 are the
// one letter J.
std::string lettersOf(const HoleDataRow& r) { return r.letter.starts_with("J") ? "J" : r.letter; }

const char* const holeLetters[] = {"A", "B", "C", "CD", "D", "E", "EF", "F", "FG", "G", "H", "J",  "JS", "K",
                                   "M", "N", "P", "R",  "S", "T", "U",  "V", "X",  "Y", "Z", "ZA", "ZB", "ZC"};

}  // namespace

TEST(HoleDeviations, EveryRowOfTheDataFileAtEveryGradeItsRuleGives)
{
    const auto data = readHoleData();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->rows.size(), tolerances::holeRows.size());
    std::set<std::pair<int, std::string>> given;  // interval, letters
    int compared = 0, none = 0;
    for (const HoleDataRow& r : data->rows) {
        const auto& row = tolerances::intervalRows[std::size_t(r.interval)];
        given.insert({r.interval, lettersOf(r)});
        for (int grade = 5; grade <= 17; ++grade) {
            const auto e = byRule(r, grade, *data);
            // A J row speaks for its own grade alone; the others are rows of their own.
            if (!e && r.letter.starts_with("J")) continue;
            SCOPED_TRACE(std::string(row.text) + " " + r.letter + " grade " + std::to_string(grade));
            const auto d = tolerances::holeDeviations(row, lettersOf(r), grade);
            if (!e) {
                EXPECT_FALSE(d);
                ++none;
                continue;
            }
            ASSERT_TRUE(d);
            EXPECT_EQ(d->upper, e->upper);
            EXPECT_EQ(d->lower, e->lower);
            ++compared;
        }
    }
    // What the file leaves out is no field: T below 24 mm, CD over 10 mm, J
    // at other grades; JS is ±IT/2 everywhere.
    for (int i = 0; i < 25; ++i) {
        const auto& row = tolerances::intervalRows[std::size_t(i)];
        for (const std::string letters : holeLetters)
            for (int grade = 5; grade <= 17; ++grade) {
                SCOPED_TRACE(std::string(row.text) + " " + letters + std::to_string(grade));
                const auto d = tolerances::holeDeviations(row, letters, grade);
                if (letters == "JS") {
                    const double IT = isoIT.at(grade)[std::size_t(groupOf[std::size_t(i)])];
                    ASSERT_TRUE(d);
                    EXPECT_EQ(d->upper, IT / 2);
                    EXPECT_EQ(d->lower, -IT / 2);
                } else if (!given.count({i, letters}) || (letters == "J" && (grade < 6 || grade > 8))) {
                    EXPECT_FALSE(d);
                }
            }
        EXPECT_FALSE(tolerances::holeDeviations(row, "H", 4));
        EXPECT_FALSE(tolerances::holeDeviations(row, "H", 18));
        EXPECT_FALSE(tolerances::holeDeviations(row, "h", 7));
    }
    EXPECT_GT(compared, 7000);
    EXPECT_EQ(none, 24 * 9);  // K over IT8 above 3 mm
}

// The limit deviations ISO 286-2 tabulates, µm: where a published table of
// them was found (the data's spot check), its figures; the others (F8, G7
// over 80 mm, the rest at 250-280 mm) worked out by hand as ISO 286-1 does,
// from the fundamental deviation and the standard tolerance.
TEST(HoleDeviations, LimitDeviationsAsIso286_2TabulatesThem)
{
    struct Case {
        const char* interval;
        const char* letters;
        int grade;
        double ES, EI;
    };
    const Case cases[] = {
        {"св. 10 до 14", "F", 8, 43, 16},
        {"св. 30 до 40", "F", 8, 64, 25},
        {"св. 80 до 100", "F", 8, 90, 36},
        {"св. 250 до 280", "F", 8, 137, 56},
        {"св. 10 до 14", "G", 7, 24, 6},
        {"св. 30 до 40", "G", 7, 34, 9},
        {"св. 80 до 100", "G", 7, 47, 12},
        {"св. 250 до 280", "G", 7, 69, 17},
        {"св. 10 до 14", "JS", 7, 9, -9},
        {"св. 30 до 40", "JS", 7, 12.5, -12.5},
        {"св. 80 до 100", "JS", 7, 17.5, -17.5},
        {"св. 250 до 280", "JS", 7, 26, -26},
        {"св. 10 до 14", "K", 7, 6, -12},
        {"св. 30 до 40", "K", 7, 7, -18},
        {"св. 80 до 100", "K", 7, 10, -25},
        {"св. 250 до 280", "K", 7, 16, -36},
        {"св. 10 до 14", "M", 7, 0, -18},
        {"св. 30 до 40", "M", 7, 0, -25},
        {"св. 80 до 100", "M", 7, 0, -35},
        {"св. 250 до 280", "M", 7, 0, -52},
        {"св. 10 до 14", "N", 7, -5, -23},
        {"св. 30 до 40", "N", 7, -8, -33},
        {"св. 80 до 100", "N", 7, -10, -45},
        {"св. 250 до 280", "N", 7, -14, -66},
        {"св. 10 до 14", "P", 7, -11, -29},
        {"св. 30 до 40", "P", 7, -17, -42},
        {"св. 80 до 100", "P", 7, -24, -59},
        {"св. 250 до 280", "P", 7, -36, -88},
        {"св. 10 до 14", "R", 7, -16, -34},
        {"св. 30 до 40", "R", 7, -25, -50},
        {"св. 80 до 100", "R", 7, -38, -73},
        {"св. 250 до 280", "R", 7, -74, -126},
        {"св. 10 до 14", "S", 7, -21, -39},
        {"св. 30 до 40", "S", 7, -34, -59},
        {"св. 80 до 100", "S", 7, -58, -93},
        {"св. 250 до 280", "S", 7, -138, -190},
        // X over 355 to 400 mm, ES −660 above IT7 (the shaft x is +660 there).
        {"св. 355 до 400", "X", 8, -660, -749},
        {"св. 355 до 400", "X", 7, -639, -696},
        // The grade the standard sets apart: M6 over 250 to 315 mm.
        {"св. 250 до 280", "M", 6, -9, -41},
        {"св. 280 до 315", "M", 6, -9, -41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.interval) + " " + c.letters + std::to_string(c.grade));
        const auto d = tolerances::holeDeviations(*tolerances::intervalRow(c.interval), c.letters, c.grade);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->upper, c.ES);
        EXPECT_EQ(d->lower, c.EI);
    }
}

// The window's shaft table and the standard's hole data are one standard:
// by its general rule a shaft's fundamental deviation mirrors the hole's
// (es = −EI for a to g, ei = −ES for k to z as the rule words the hole's
// value, before any Δ), and the shaft field is where its hole field is (the
// table's t and v hold 0 where no T or V is).
TEST(HoleDeviations, TheWindowsShaftTableMirrorsTheHoleData)
{
    const auto data = readHoleData();
    ASSERT_TRUE(data);
    const auto value = [&](int interval, std::string_view letters) -> std::optional<int> {
        for (const HoleDataRow& r : data->rows)
            if (r.interval == interval && r.letter == letters) return r.value;
        return std::nullopt;
    };
    const auto capitals = [](std::string_view s) {
        std::string c(s);
        for (char& ch : c) ch = char(ch - 'a' + 'A');
        return c;
    };
    int compared = 0;
    for (int i = 0; i < 25; ++i) {
        const auto& row = tolerances::intervalRows[std::size_t(i)];
        SCOPED_TRACE(row.text);
        for (std::size_t u = 0; u < tolerances::upperLetters.size(); ++u) {
            const auto EI = value(i, capitals(tolerances::upperLetters[u]));
            ASSERT_TRUE(EI) << tolerances::upperLetters[u];
            EXPECT_EQ(row.upper[u], -*EI) << tolerances::upperLetters[u];
            ++compared;
        }
        for (std::size_t l = 0; l < tolerances::lowerLetters.size(); ++l) {
            const std::string_view letter = tolerances::lowerLetters[l];
            const auto ES = value(i, capitals(letter));
            const bool given = tolerances::shaftDeviations(row, letter, 8).has_value();
            EXPECT_EQ(given, ES.has_value()) << letter;
            EXPECT_EQ(row.lower[l], ES ? -*ES : 0) << letter;
            compared += ES.has_value();
        }
    }
    EXPECT_EQ(compared, 25 * 18 - 6 - 4);
}

// The data's intervals are the window's, and their Δ the step of the
// window's standard tolerances from the grade below (up to 3 mm the data
// has none: K, M and N are one there at every grade).
TEST(HoleDeviations, TheDataFilesIntervalsAreTheWindows)
{
    for (std::size_t i = 0; i < 25; ++i) {
        const auto& in = tolerances::holeIntervals[i];
        const std::string text =
            i == 0 ? "от 1 до 3" : "св. " + std::to_string(in.from) + " до " + std::to_string(in.to);
        EXPECT_EQ(tolerances::intervalRows[i].text, text);
        if (i > 0) {
            EXPECT_EQ(in.from, tolerances::holeIntervals[i - 1].to);
        }
        for (int grade = 6; grade <= 8; ++grade)
            EXPECT_EQ(
                in.delta[std::size_t(grade - 5)],
                i == 0 ? 0 : isoIT.at(grade)[std::size_t(groupOf[i])] - isoIT.at(grade - 1)[std::size_t(groupOf[i])])
                << text << " Δ" << grade;
        EXPECT_EQ(in.first,
                  i == 0 ? 0 : tolerances::holeIntervals[i - 1].first + tolerances::holeIntervals[i - 1].count);
    }
}

// The hole list of an interval: every field the data gives there, by letter
// as the standard orders them, each letter by grade.
TEST(HoleDeviations, TheHoleListOfEachInterval)
{
    const auto data = readHoleData();
    ASSERT_TRUE(data);
    std::vector<std::string> any;
    for (int i = 0; i < 25; ++i) {
        const auto& row = tolerances::intervalRows[std::size_t(i)];
        std::vector<std::string> expected;
        for (const std::string letters : holeLetters)
            for (int grade = 5; grade <= 17; ++grade) {
                bool given = letters == "JS";
                for (const HoleDataRow& r : data->rows)
                    if (r.interval == i && lettersOf(r) == letters && byRule(r, grade, *data)) given = true;
                if (given) expected.push_back(field(letters, grade));
            }
        EXPECT_EQ(tolerances::holeFieldNames(&row), expected) << row.text;
        for (const auto& f : expected)
            if (std::find(any.begin(), any.end(), f) == any.end()) any.push_back(f);
    }
    // No interval: every field some interval gives, in the same order.
    const auto all = tolerances::holeFieldNames();
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()), std::set<std::string>(any.begin(), any.end()));
    const std::vector<std::string> jays{"J6", "J7", "J8", "JS5"};
    const auto j = std::find(all.begin(), all.end(), "J6");
    ASSERT_NE(j, all.end());
    EXPECT_EQ(std::vector<std::string>(j, j + 4), jays);
    EXPECT_EQ(all.front(), "A5");
    EXPECT_EQ(all.back(), "ZC17");
    const auto small = tolerances::holeFieldNames(tolerances::intervalRow("от 1 до 3"));
    for (const char* f : {"CD7", "K9", "K17", "N9", "J6"}) EXPECT_EQ(std::count(small.begin(), small.end(), f), 1) << f;
    const auto mid = tolerances::holeFieldNames(tolerances::intervalRow("св. 10 до 14"));
    for (const char* f : {"CD7", "K9", "T7", "V7", "Y7"}) EXPECT_EQ(std::count(mid.begin(), mid.end(), f), 0) << f;
}

// Shaft-basis fits: every hole field with every basic shaft, each interval,
// judged from the limit sizes of the fields as the data file gives them.
TEST(Fits, EveryHoleFieldWithEveryBasicShaftAgreesWithTheLimitSizes)
{
    const auto data = readHoleData();
    ASSERT_TRUE(data);
    int pairs = 0;
    int kinds[3] = {};
    for (const HoleDataRow& r : data->rows) {
        const auto& row = tolerances::intervalRows[std::size_t(r.interval)];
        for (int grade = 5; grade <= 17; ++grade) {
            const auto hole = byRule(r, grade, *data);
            if (!hole) continue;
            const std::string name = field(lettersOf(r), grade);
            for (int shaftGrade = 5; shaftGrade <= 17; ++shaftGrade) {
                const std::string shaft = field("h", shaftGrade);
                SCOPED_TRACE(std::string(row.text) + " " + name + "/" + shaft);
                const Fit f = tolerances::fit(row.text, name, shaft);
                ASSERT_EQ(f.outcome, Fit::Values);
                EXPECT_EQ(f.hole.upper, hole->upper);
                EXPECT_EQ(f.hole.lower, hole->lower);
                const BySizes e = bySizes(r.interval, *hole, shaft);
                EXPECT_EQ(f.kind, e.kind);
                EXPECT_EQ(f.greatestClearance, e.Smax);
                EXPECT_EQ(f.leastClearance, e.Smin);
                EXPECT_EQ(f.greatestInterference, e.Nmax);
                EXPECT_EQ(f.leastInterference, e.Nmin);
                expectShapeOfItsKind(f);
                EXPECT_FALSE(f.holeSize || f.shaftSize);  // no size, no limit sizes
                ++kinds[f.kind];
                ++pairs;
            }
        }
    }
    EXPECT_GT(pairs, 90000);
    for (int k : kinds) EXPECT_GT(k, 1000);
}

// ------------------------------------------------------------ a nominal size

TEST(Fits, ASizeFallsInTheIntervalOfTheStandardsBounds)
{
    struct Case {
        double mm;
        const char* interval;  // "": none
    };
    const Case cases[] = {
        {0.001, "от 1 до 3"},
        {1, "от 1 до 3"},
        {3, "от 1 до 3"},
        {3.0001, "св. 3 до 6"},
        {30, "св. 24 до 30"},
        {30.01, "св. 30 до 40"},
        {100, "св. 80 до 100"},
        {450, "св. 400 до 450"},
        {450.5, "св. 450 до 500"},
        {500, "св. 450 до 500"},
        {500.0000001, ""},
        {0, ""},
        {-1, ""},
        {std::nan(""), ""},
        {1e300, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mm);
        const tolerances::IntervalRow* row = tolerances::intervalOfSize(c.mm);
        EXPECT_EQ(row ? std::string(row->text) : std::string(), c.interval);
    }
}

TEST(Fits, TheShopsFitsAtANominalSize)
{
    constexpr double none = -1e9;
    struct Case {
        double mm;
        const char* hole;
        const char* shaft;
        double ES, EI, es, ei;
        Fit::Kind kind;
        double Smax, Smin, Nmax, Nmin;
    };
    const Case cases[] = {
        // A bearing housing on a shaft h6, and the shaft-basis fits.
        {40, "K7", "h6", 7, -18, 0, -16, Fit::Transition, 23, none, 18, none},
        {30, "F8", "h7", 53, 20, 0, -21, Fit::Clearance, 74, 20, none, none},
        {50, "N7", "h6", -8, -33, 0, -16, Fit::Transition, 8, none, 33, none},
        {80, "P7", "h6", -21, -51, 0, -19, Fit::Interference, none, none, 51, 2},
        {12, "H7", "k7", 18, 0, 19, 1, Fit::Transition, 17, none, 19, none},
        {40, "H7", "k6", 25, 0, 18, 2, Fit::Transition, 23, none, 18, none},
        {2, "H7", "k7", 10, 0, 10, 0, Fit::Transition, 10, none, 10, none},
        {2, "H7", "m7", 10, 0, 12, 2, Fit::Transition, 8, none, 12, none},
        {20, "JS8", "js8", 16.5, -16.5, 16.5, -16.5, Fit::Transition, 33, none, 33, none},
    };
    const auto opt = [](double v) { return v == none ? std::optional<double>() : std::optional<double>(v); };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mm) + " " + c.hole + "/" + c.shaft);
        const Fit f = tolerances::fit("не выбрано", c.hole, c.shaft, c.mm);
        ASSERT_EQ(f.outcome, Fit::Values);
        EXPECT_EQ(f.hole.upper, c.ES);
        EXPECT_EQ(f.hole.lower, c.EI);
        EXPECT_EQ(f.shaft.upper, c.es);
        EXPECT_EQ(f.shaft.lower, c.ei);
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_EQ(f.greatestClearance, opt(c.Smax));
        EXPECT_EQ(f.leastClearance, opt(c.Smin));
        EXPECT_EQ(f.greatestInterference, opt(c.Nmax));
        EXPECT_EQ(f.leastInterference, opt(c.Nmin));
        // The limit sizes the inspector gauges to.
        ASSERT_TRUE(f.holeSize && f.shaftSize);
        EXPECT_NEAR(f.holeSize->upper, c.mm + c.ES / 1000, 1e-12);
        EXPECT_NEAR(f.holeSize->lower, c.mm + c.EI / 1000, 1e-12);
        EXPECT_NEAR(f.shaftSize->upper, c.mm + c.es / 1000, 1e-12);
        EXPECT_NEAR(f.shaftSize->lower, c.mm + c.ei / 1000, 1e-12);
    }
    // The size decides, not the interval text: 40 is in "св. 30 до 40".
    const Fit f = tolerances::fit("от 1 до 3", "H7", "k6", 40);
    ASSERT_EQ(f.outcome, Fit::Values);
    EXPECT_EQ(f.hole.upper, 25);
    EXPECT_DOUBLE_EQ(f.holeSize->upper, 40.025);
    EXPECT_DOUBLE_EQ(f.shaftSize->lower, 40.002);
}

TEST(Fits, SizesThatGiveNoFit)
{
    struct Case {
        double mm;
        const char* hole;
        const char* shaft;
        Fit::Outcome outcome;
        const char* heldFor;
        double leastSize;
    };
    const Case cases[] = {
        {0, "H7", "k6", Fit::SizeNotPositive, "", 0},
        {-40, "H7", "k6", Fit::SizeNotPositive, "", 0},
        {std::nan(""), "H7", "k6", Fit::SizeNotPositive, "", 0},
        {500.001, "H7", "k6", Fit::SizeOver500, "", 0},
        {1e300, "x", "y", Fit::SizeOver500, "", 0},  // the size before the fields
        {0.5, "x", "h6", Fit::NoHole, "", 0},
        {12, "T7", "h6", Fit::HoleNotHeld, "св. 24", 0},
        {24, "T7", "h6", Fit::HoleNotHeld, "св. 24", 0},
        {12, "CD7", "h6", Fit::HoleNotHeld, "до 10", 0},
        {12, "H7", "t6", Fit::ShaftNotHeld, "св. 24", 0},
        // A and B, a and b only over 1 mm.
        {0.5, "A11", "h11", Fit::HoleNotHeld, "св. 1", 0},
        {1, "B12", "h11", Fit::HoleNotHeld, "св. 1", 0},
        {0.5, "H11", "a11", Fit::ShaftNotHeld, "св. 1", 0},
        {1, "H12", "b12", Fit::ShaftNotHeld, "св. 1", 0},
        {0.5, "A11", "a11", Fit::HoleNotHeld, "св. 1", 0},  // the hole first
        // A least limit size of 0 or less: the size over which both stay above 0.
        {1.06, "ZC17", "h6", Fit::SizeTooSmall, "", 1.06},
        {0.1, "H7", "c11", Fit::SizeTooSmall, "", 0.12},
        {0.5, "JS17", "js17", Fit::SizeTooSmall, "", 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mm) + " " + c.hole + "/" + c.shaft);
        const Fit f = tolerances::fit("св. 30 до 40", c.hole, c.shaft, c.mm);
        EXPECT_EQ(f.outcome, c.outcome);
        EXPECT_EQ(f.heldFor, c.heldFor);
        EXPECT_DOUBLE_EQ(f.leastSize, c.leastSize);
        EXPECT_FALSE(f.holeSize || f.shaftSize || f.greatestClearance || f.greatestInterference);
    }
    // Just over those sizes the fits are there, every limit size above 0.
    const std::tuple<const char*, const char*, double> justOver[] = {
        {"A11", "h6", 1.0001}, {"H11", "a11", 1.0001}, {"ZC17", "h6", 1.0601}, {"JS17", "h6", 0.5001}};
    for (const auto& [hole, shaft, mm] : justOver) {
        SCOPED_TRACE(std::string(hole) + "/" + shaft);
        const Fit f = tolerances::fit("", hole, shaft, mm);
        ASSERT_EQ(f.outcome, Fit::Values);
        EXPECT_GT(f.holeSize->lower, 0);
        EXPECT_GT(f.shaftSize->lower, 0);
    }
}
