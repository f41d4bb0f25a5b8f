// Limit deviations of the hole-basis system: the standard tolerances IT5 to
// IT17, the fundamental deviations of the shafts, the fields offered for each
// grade, and the two deviations of a field for an interval of nominal sizes;
// the fit of a hole field and a shaft field in either system, with the limit
// sizes of a nominal size.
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

// ---- the fit

// How a row of the standard's hole deviations enters a grade.
enum class HoleRule {
    EveryGrade,  // A to H: EI = value, ES = EI + IT
    OneGrade,    // J6, J7, J8: ES = value for that grade alone, EI = ES - IT
    UpToIT8,     // K, M, N: ES = value + Δ up to IT8, `above` over IT8 (none: not given); EI = ES - IT
    UpToIT7,     // P to ZC: ES = value + Δ up to IT7, value over IT7; EI = ES - IT
};

struct HoleRow {
    std::string_view letters;  // "A", "CD", "J", "ZC"
    HoleRule rule;
    int value;                 // µm: EI of A to H, ES of the others
    std::optional<int> above;  // UpToIT8: ES over IT8
    int grade;                 // OneGrade: its grade; UpToIT8: a grade whose ES the standard sets apart (0: none)
    int gradeES;               // µm, that grade's ES
    int over;                  // mm: given only for sizes over this one (0: every size of the interval)
};

// The standard's intervals, as intervalRows holds them, in the same order:
// over `from` up to `to` mm (the first holds every size up to 3 mm), their
// Δ of IT5 to IT8 and their rows of holeRows.
struct HoleInterval {
    int from, to;
    std::array<int, 4> delta;
    int first, count;
};
extern const std::array<HoleInterval, 25> holeIntervals;
extern const std::array<HoleRow, 644> holeRows;

// The interval of a nominal size in mm by the standard's bounds (30 lies in
// "св. 24 до 30", 30,01 in "св. 30 до 40"), or null outside 0 < d <= 500.
const IntervalRow* intervalOfSize(double mm);

// A field's two limit deviations, µm.
struct Limits {
    double upper, lower;
};

// The deviations of a hole field (letters as drawings write them: "H",
// "JS", "ZC") of a grade 5 to 17 for an interval; none where the standard
// defines no such field there. Sizes up to `over` of a row are not judged
// here (fit() does).
std::optional<Limits> holeDeviations(const IntervalRow& row, std::string_view letters, int grade);

// The same for a shaft field of the window's tables ("h", "js", a to g, k to
// z), at every grade 5 to 17: given where the hole field of its letter is,
// k at IT8 and above on the zero line.
std::optional<Limits> shaftDeviations(const IntervalRow& row, std::string_view letters, int grade);

// The fields of the fit block, named as drawings write them, letter first
// ("H7", "JS7", "k6", "js6"), by letter from A to ZC (a to z) and within a
// letter by grade 5 to 17: those the tables give for the interval (none: for
// some interval).
std::vector<std::string> holeFieldNames(const IntervalRow* row = nullptr);
std::vector<std::string> shaftFieldNames(const IntervalRow* row = nullptr);

struct Fit {
    enum Outcome {
        Values,           // the deviations, the kind and the clearances or interferences it has
        NoInterval,       // no size, and the interval text is none of the items
        SizeNotPositive,  // a size of 0 or less
        SizeOver500,      // a size over 500 mm
        NoHole,           // the hole text is no field the tables give anywhere
        NoShaft,          // the shaft text is no field the tables give anywhere (j6: the tables hold no j)
        HoleNotHeld,      // a hole field the tables do not give for this interval or size
        ShaftNotHeld,     // a shaft field likewise
        SizeTooSmall,     // a limit size would be 0 or less
    };
    enum Kind { Clearance, Transition, Interference };
    Outcome outcome = Values;
    Kind kind = Clearance;
    Limits hole{}, shaft{};  // µm
    // With a size: the limit sizes, mm.
    std::optional<Limits> holeSize{}, shaftSize{};
    // µm. A clearance fit has no interference, an interference fit no
    // clearance, and a transition fit only the greatest of each.
    std::optional<double> greatestClearance{}, leastClearance{}, greatestInterference{}, leastInterference{};
    // HoleNotHeld, ShaftNotHeld: the sizes that have the field ("св. 24",
    // "до 10"), in whole mm.
    std::string heldFor{};
    // SizeTooSmall: the size, mm, above which both least limit sizes stay
    // above 0.
    double leastSize = 0;
};

// The fit of a hole field and a shaft field, both named as drawings write
// them, letter first (the hole's letters Latin capitals): for the interval
// the size lies in when there is one, else for the interval text; checked
// in the order of the outcomes.
Fit fit(std::string_view interval, std::string_view hole, std::string_view shaft,
        std::optional<double> size = std::nullopt);

}  // namespace tolerances
