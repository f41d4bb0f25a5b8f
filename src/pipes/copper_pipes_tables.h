// Tables of the copper pipes window: grades, diameter lists, the walls of
// each diameter by method, and the code letters of the designation scheme.
// Texts are UTF-8, written as the lists show them.
#pragma once

#include <span>
#include <string_view>

namespace pipes {

// The walls of the diameters least..greatest (a single diameter: both equal).
struct CopperWallRow {
    int least, greatest;
    std::span<const std::string_view> walls;
};
// A code letter and the explanation it shows.
struct CodeText {
    std::string_view code, text;
};

extern const std::span<const std::string_view> copperDrawnGrades, copperPressedGrades;
extern const std::span<const std::string_view> copperL96Diameters, copperDrawnDiameters, copperPressedDiameters;
extern const std::span<const CopperWallRow> copperDrawnWalls, copperPressedWalls;
extern const std::span<const CodeText> copperAccuracyCodes, copperStateCodes, copperLengthCodes, copperSpecialCodes;

// The row holding a diameter (rounded to a whole number, a half to the even
// one); null outside every row.
const CopperWallRow* copperRow(std::span<const CopperWallRow> rows, double diameter);
// The explanation of a code; null when no item has that text.
const CodeText* codeText(std::span<const CodeText> codes, std::string_view code);

// Density of a grade in g/cm³.
double copperDensity(std::string_view grade);

}  // namespace pipes
