// Tables of the pipe windows by standard: pipeline, oil-line,
// machining-blank and electric-welded pipes.
// Texts are UTF-8, written as the lists show them.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace pipes {

// The walls offered for the diameters of a row (no diameters: every other).
struct WallRow {
    std::span<const double> diameters;
    std::span<const std::string_view> walls;
};
// The walls offered for the diameters least..greatest.
struct BandRow {
    double least, greatest;
    std::span<const std::string_view> walls;
};

// ---- pipeline pipes (ГОСТ 20295-85) ----
struct OilGasType {
    std::string_view caption, digit;
    double factor;
};
extern const std::array<OilGasType, 3> oilGasTypes;
extern const std::array<std::span<const std::string_view>, 3> oilGasDiameters;
extern const std::span<const WallRow> oilGasWalls;
extern const std::array<std::string_view, 7> oilGasClasses;
// The steel of the first two classes, and of the others.
extern const std::array<std::string_view, 2> oilGasSteels;
extern const std::array<std::string_view, 4> oilGasTreatments;
extern const std::array<std::string_view, 4> oilGasTreatmentCodes;
// The walls of a diameter: its row, or the last row when none names it.
std::span<const std::string_view> oilGasWallsOf(double diameter);

// ---- oil-line pipes (ГОСТ 19277-73) ----
struct OilLineGrade {
    std::string_view grade, range;
    double factor;
};
extern const std::span<const OilLineGrade> oilLineGrades;
extern const std::span<const std::string_view> oilLineDiameters;
extern const std::span<const BandRow> oilLineWalls;
const OilLineGrade* oilLineGrade(std::string_view grade);
// The walls of a diameter; empty outside every row.
std::vector<std::string_view> bandWalls(std::span<const BandRow> rows, double diameter);

// ---- machining blanks (ГОСТ 23270-89) ----
// The range code of the walls of the diameters least..greatest, and the
// number of walls it offers.
struct CodeRow {
    double least, greatest;
    std::string_view code;
    int walls;
};
extern const std::span<const std::string_view> blankHotDiameters, blankColdDiameters;
extern const std::span<const std::string_view> blankHotWalls, blankColdWalls;
extern const std::span<const std::string_view> blankHotGrades, blankColdGrades;
extern const std::span<const CodeRow> blankHotCodes, blankColdCodes;
// The row holding a diameter; null outside every row.
const CodeRow* codeRow(std::span<const CodeRow> rows, double diameter);

// ---- electric-welded pipes (ГОСТ 10704-91, 10706-76, 10707-80, 8696-74) ----
extern const std::span<const std::string_view> weld10704Diameters, weld10706Diameters, weld10707Diameters,
    weld8696Diameters;
extern const std::span<const std::string_view> weld10707Walls, weld8696Walls;
// A row of ГОСТ 10704-91 walls: the diameters above `least` (or from it,
// when included) up to `greatest`.
struct WeldRow {
    double least;
    bool leastIncluded;
    double greatest;
    std::span<const std::string_view> walls;
};
extern const std::span<const WeldRow> weld10704Rows;
extern const std::span<const CodeRow> weld10707Codes, weld8696Codes;
// The walls of the first row holding a diameter; empty outside every row.
std::vector<std::string_view> weld10704WallsOf(double diameter);

// ---- corrosion-resistant pipes (ГОСТ 9941-81, 10498-82, 11068-81) ----
// A text looked up by its key, exactly.
struct KeyText {
    std::string_view key, text;
};
extern const std::span<const std::string_view> stainlessSeamlessGrades, stainlessWeldedGrades;
// Densities in g/cm3, written with the comma.
extern const std::span<const KeyText> stainlessDensities;
extern const std::span<const std::string_view> stainless9941Diameters, stainless10498Diameters, stainless11068Diameters;
extern const std::span<const std::string_view> stainless9941Walls;
// The range code of each ГОСТ 9941-81 diameter, keyed by its padded text.
extern const std::span<const KeyText> stainless9941Codes;
extern const std::span<const WeldRow> stainless10498Rows;
// A band of ГОСТ 11068-81 walls: the base list, and a tail that some grades lack.
struct TailRow {
    double least;
    bool leastIncluded;
    double greatest;
    std::span<const std::string_view> base, tail;
};
extern const std::span<const TailRow> stainless11068Rows;
// The text of a key; empty when no key is the same text.
std::string_view textOf(std::span<const KeyText> table, std::string_view key);
// The first row of a banded table holding a diameter; null outside every row.
const WeldRow* rowOf(std::span<const WeldRow> rows, double diameter);
const TailRow* rowOf(std::span<const TailRow> rows, double diameter);

}  // namespace pipes
