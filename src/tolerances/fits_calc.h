// Limit deviations of the hole-basis system: the standard tolerances IT5 to
// IT17, the fundamental deviations of the shafts, the fields offered for each
// grade, and the two deviations of a field for an interval of nominal sizes;
// the fit of a basic hole and a shaft field.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolerances {

// The basic hole is the Cyrillic capital EN, not the Latin H.
inline constexpr std::string_view basicHole = "Н";

inline constexpr int lowestGrade = 5, highestGrade = 17;
inline constexpr std::array<std::string_view, 13> gradeTexts{"5",  "6",  "7",  "8",  "9",  "10", "11",
                                                             "12", "13", "14", "15", "16", "17"};

// Shaft letters a..g (upper deviation es) and k..z (lower deviation ei).
inline constexpr std::array<std::string_view, 7> upperLetters{"a", "b", "c", "d", "e", "f", "g"};
inline constexpr std::array<std::string_view, 11> lowerLetters{"k", "m", "n", "p", "r", "s", "t", "u", "v", "x", "z"};

struct IntervalRow {
    std::string_view text;      // as the interval list shows it
    int group;                  // size group of the standard tolerances, 0..12
    std::array<int, 7> upper;   // es of a..g, µm
    std::array<int, 11> lower;  // ei of k..z, µm (cells the grade decides hold 0)
};
extern const std::array<IntervalRow, 25> intervalRows;

// [size group][grade - 5], µm.
extern const std::array<std::array<int, 13>, 13> standardTolerances;

struct FieldList {
    int count;
    std::array<std::string_view, 18> items;
};
// [grade - 5]: the fields offered for the grade, the basic hole first.
extern const std::array<FieldList, 13> fieldLists;

// The row of an interval text, or null when the text is none of the items.
const IntervalRow* intervalRow(std::string_view text);
// The grade of a grade text, or 0 when the text is none of the items.
int gradeOf(std::string_view text);
// Whether the grade offers this field.
bool offersField(int grade, std::string_view field);

struct Deviations {
    enum Outcome {
        Values,       // upper and lower hold the deviations, µm
        NoSuchField,  // the field exists in neither table for this size and grade: "--"
        NoInterval,   // the interval text is none of the items
        NoGrade,      // the grade text is none of the items
        NoField,      // the field text is none of the grade's fields
    };
    Outcome outcome = Values;
    double upper = 0, lower = 0;
};

// The deviations of a field for the three texts of the window's lists,
// checked in that order.
Deviations limitDeviations(std::string_view interval, std::string_view grade, std::string_view field);

// The fit of a basic hole and a shaft field, both named as drawings write
// them, letter first ("H7", "k6", "js6"; the hole's H is the Latin letter).
// The basic holes of every grade, in ascending order.
std::vector<std::string> holeFieldNames();
// The shaft fields whose deviations the tables give for the interval (none:
// for some interval), by letter from a to z and within a letter by grade.
std::vector<std::string> shaftFieldNames(const IntervalRow* row = nullptr);

struct Fit {
    enum Outcome {
        Values,        // the kind and the clearances or interferences it has
        NoInterval,    // the interval text is none of the items
        NoHole,        // the hole text is none of the basic holes
        NoShaft,       // the shaft text is no field the tables give anywhere
        ShaftNotHeld,  // a shaft field the tables do not give for this interval
    };
    enum Kind { Clearance, Transition, Interference };
    Outcome outcome = Values;
    Kind kind = Clearance;
    // µm. A clearance fit has no interference, an interference fit no
    // clearance, and a transition fit only the greatest of each.
    std::optional<double> greatestClearance{}, leastClearance{}, greatestInterference{}, leastInterference{};
    // ShaftNotHeld: the first interval that gives the field.
    std::string_view heldFrom{};
};

// The fit for the texts of the interval list and the two field lists,
// checked in that order.
Fit fit(std::string_view interval, std::string_view hole, std::string_view shaft);

}  // namespace tolerances
