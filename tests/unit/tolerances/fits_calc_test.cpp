// Limit deviations against ISO 286: every interval, grade and field that the
// window's lists offer, compared with the standard tolerance plus the
// fundamental deviation of the standard; the fit of every basic hole with
// every shaft field, against the limit sizes from the same standard.
#include "tolerances/fits_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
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
// a..g, ei of k..z (k as for IT4 to IT7, the grades that offer it here).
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
    const int fd = isoFundamental.at(field)[std::size_t(interval)];
    if (fd == none) return {false, 0, 0};
    if (field < "h") return {true, double(fd), fd - IT};
    return {true, fd + IT, double(fd)};
}

// The fields the program withholds although the standard lists them.
bool keptRefusal(int interval, int grade, const std::string& field)
{
    return (field == "js" && grade == 8) || (interval == 0 && grade == 7 && (field == "k" || field == "m"));
}

TEST(LimitDeviations, EveryOfferedFieldAgreesWithIso286ButTheKeptRefusals)
{
    int compared = 0, refused = 0;
    for (int i = 0; i < 25; ++i) {
        for (int grade = tolerances::lowestGrade; grade <= tolerances::highestGrade; ++grade) {
            const auto& list = tolerances::fieldLists[std::size_t(grade - 5)];
            for (int f = 0; f < list.count; ++f) {
                const std::string field(list.items[std::size_t(f)]);
                SCOPED_TRACE(std::string(tolerances::intervalRows[std::size_t(i)].text) + " " + std::to_string(grade)
                             + field);
                const auto d = tolerances::limitDeviations(tolerances::intervalRows[std::size_t(i)].text,
                                                           tolerances::gradeTexts[std::size_t(grade - 5)], field);
                const Expected e = iso(i, grade, field);
                if (!e.exists || keptRefusal(i, grade, field)) {
                    EXPECT_EQ(d.outcome, tolerances::Deviations::NoSuchField);
                    refused += e.exists;
                    continue;
                }
                ASSERT_EQ(d.outcome, tolerances::Deviations::Values);
                EXPECT_EQ(d.upper, e.upper);
                EXPECT_EQ(d.lower, e.lower);
                ++compared;
            }
        }
    }
    EXPECT_EQ(refused, 25 + 2);  // js8 in every interval, k7 and m7 up to 3 mm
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
        {"от 1 до 3", "8", "js", D::NoSuchField},
        {"от 1 до 3", "7", "k", D::NoSuchField},
        {"от 1 до 3", "7", "m", D::NoSuchField},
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

// A hole field and a shaft field that the standard gives, by interval: the
// basic holes of every grade, and every shaft field the window offers whose
// deviations ISO 286 defines there (bar the kept refusals).
std::vector<std::string> isoShafts(int interval)
{
    const char* letters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "js", "k",
                             "m", "n", "p", "r", "s", "t", "u", "v", "x",  "z"};
    std::vector<std::string> names;
    for (const std::string letter : letters)
        for (int grade = 5; grade <= 17; ++grade) {
            if (!tolerances::offersField(grade, letter)) continue;
            if (!iso(interval, grade, letter).exists || keptRefusal(interval, grade, letter)) continue;
            names.push_back(letter + std::to_string(grade));
        }
    return names;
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

BySizes bySizes(int interval, int holeGrade, const std::string& shaft)
{
    const std::array<double, 25> upperBound{3,   6,   10,  14,  18,  24,  30,  40,  50,  65,  80,  100, 120,
                                            140, 160, 180, 200, 225, 250, 280, 315, 355, 400, 450, 500};
    const double D = upperBound[std::size_t(interval)] * 1000;
    const Expected hole = iso(interval, holeGrade, std::string(tolerances::basicHole));
    const auto [letter, grade] = split(shaft);
    const Expected s = iso(interval, grade, letter);
    const double holeMax = D + hole.upper, holeMin = D + hole.lower;
    const double shaftMax = D + s.upper, shaftMin = D + s.lower;
    if (holeMin >= shaftMax) return {Fit::Clearance, holeMax - shaftMin, holeMin - shaftMax, {}, {}};
    if (shaftMin >= holeMax) return {Fit::Interference, {}, {}, shaftMax - holeMin, shaftMin - holeMax};
    return {Fit::Transition, holeMax - shaftMin, {}, shaftMax - holeMin, {}};
}

}  // namespace

TEST(Fits, EveryPairOfFieldsAgreesWithTheLimitSizes)
{
    const auto holes = tolerances::holeFieldNames();
    ASSERT_EQ(holes.size(), 13u);
    int pairs = 0;
    int kinds[3] = {};
    for (int i = 0; i < 25; ++i) {
        const auto& row = tolerances::intervalRows[std::size_t(i)];
        const auto shafts = tolerances::shaftFieldNames(&row);
        EXPECT_EQ(shafts, isoShafts(i)) << row.text;
        for (int h = 0; h < 13; ++h) {
            EXPECT_EQ(holes[std::size_t(h)], "H" + std::to_string(5 + h));
            for (const auto& shaft : shafts) {
                SCOPED_TRACE(std::string(row.text) + " " + holes[std::size_t(h)] + "/" + shaft);
                const Fit f = tolerances::fit(row.text, holes[std::size_t(h)], shaft);
                ASSERT_EQ(f.outcome, Fit::Values);
                const BySizes e = bySizes(i, 5 + h, shaft);
                EXPECT_EQ(f.kind, e.kind);
                EXPECT_EQ(f.greatestClearance, e.Smax);
                EXPECT_EQ(f.leastClearance, e.Smin);
                EXPECT_EQ(f.greatestInterference, e.Nmax);
                EXPECT_EQ(f.leastInterference, e.Nmin);
                // What a fit of each kind has, and its order.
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
        const char* heldFrom;
    };
    const Case cases[] = {
        {"не выбрано", "H7", "k6", Fit::NoInterval, ""},
        {"св. 3 до ", "H7", "k6", Fit::NoInterval, ""},
        {"не выбрано", "x", "y", Fit::NoInterval, ""},  // the interval is asked for first
        {"от 1 до 3", "H", "k6", Fit::NoHole, ""},
        {"от 1 до 3", "H1", "k6", Fit::NoHole, ""},
        {"от 1 до 3", "H4", "k6", Fit::NoHole, ""},
        {"от 1 до 3", "H07", "k6", Fit::NoHole, ""},
        {"от 1 до 3", "Н7", "k6", Fit::NoHole, ""},  // the Cyrillic letter
        {"от 1 до 3", "h7", "k6", Fit::NoHole, ""},
        {"от 1 до 3", "", "t6", Fit::NoHole, ""},  // the hole before the shaft
        {"от 1 до 3", "H7", "", Fit::NoShaft, ""},
        {"от 1 до 3", "H7", "k", Fit::NoShaft, ""},
        {"от 1 до 3", "H7", "j", Fit::NoShaft, ""},
        {"от 1 до 3", "H7", "js1", Fit::NoShaft, ""},
        {"от 1 до 3", "H7", "k8", Fit::NoShaft, ""},  // k is offered up to grade 7
        {"от 1 до 3", "H7", "a7", Fit::NoShaft, ""},
        {"от 1 до 3", "H7", "H7", Fit::NoShaft, ""},
        {"св. 30 до 40", "H7", "js8", Fit::NoShaft, ""},  // given in no interval
        {"от 1 до 3", "H7", "t6", Fit::ShaftNotHeld, "св. 24 до 30"},
        {"св. 18 до 24", "H7", "t8", Fit::ShaftNotHeld, "св. 24 до 30"},
        {"от 1 до 3", "H7", "k7", Fit::ShaftNotHeld, "св. 3 до 6"},
        {"от 1 до 3", "H8", "m7", Fit::ShaftNotHeld, "св. 3 до 6"},
        {"св. 10 до 14", "H7", "v6", Fit::ShaftNotHeld, "св. 14 до 18"},
        {"от 1 до 3", "H7", "v8", Fit::ShaftNotHeld, "св. 14 до 18"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.interval) + "|" + c.hole + "|" + c.shaft);
        const Fit f = tolerances::fit(c.interval, c.hole, c.shaft);
        EXPECT_EQ(f.outcome, c.outcome);
        EXPECT_EQ(f.heldFrom, c.heldFrom);
        EXPECT_FALSE(f.greatestClearance || f.leastClearance || f.greatestInterference || f.leastInterference);
    }
}

TEST(Fits, ShaftListsLetterByLetter)
{
    // Any interval: every field some interval gives; the larger intervals give them all.
    const auto all = tolerances::shaftFieldNames();
    EXPECT_EQ(all, tolerances::shaftFieldNames(tolerances::intervalRow("св. 24 до 30")));
    EXPECT_EQ(all, tolerances::shaftFieldNames(tolerances::intervalRow("св. 450 до 500")));
    ASSERT_EQ(all.size(), 86u);  // 87 shaft fields offered by the grades, js8 given nowhere
    const std::vector<std::string> head(all.begin(), all.begin() + 8);
    EXPECT_EQ(head, (std::vector<std::string>{"a9", "a11", "b9", "b11", "b12", "c8", "c9", "c11"}));
    EXPECT_EQ(all.back(), "z8");
    // Up to 3 mm: no k7, m7, t or v.
    const auto smallest = tolerances::shaftFieldNames(tolerances::intervalRow("от 1 до 3"));
    EXPECT_EQ(smallest.size(), 86u - 2 - 4 - 3);
    for (const char* f : {"k7", "m7", "t5", "t6", "t7", "t8", "v6", "v7", "v8"})
        EXPECT_EQ(std::count(smallest.begin(), smallest.end(), f), 0) << f;
}
