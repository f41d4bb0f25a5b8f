// Limit deviations against ISO 286: every interval, grade and field that the
// window's lists offer, compared with the standard tolerance plus the
// fundamental deviation of the standard.
#include "tolerances/fits_calc.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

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
