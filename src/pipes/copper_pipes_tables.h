// Tables of the copper pipes window: grades, diameter lists, the walls of
// each diameter by method, and the code letters of the designation scheme.
// Texts are UTF-8, written as the lists show them.
#pragma once

#include <string_view>
#include <vector>

namespace pipes {

// The walls of the diameters least..greatest (a single diameter: both equal).
struct CopperWallRow {
    int least, greatest;
    std::vector<std::string_view> walls;
};
// A code letter and the explanation it shows.
struct CodeText {
    std::string_view code, text;
};

extern const std::vector<std::string_view> copperDrawnGrades, copperPressedGrades;
extern const std::vector<std::string_view> copperL96Diameters, copperDrawnDiameters, copperPressedDiameters;
extern const std::vector<CopperWallRow> copperDrawnWalls, copperPressedWalls;
extern const std::vector<CodeText> copperAccuracyCodes, copperStateCodes, copperLengthCodes, copperSpecialCodes;

// The row holding a diameter (rounded to a whole number, a half to the even
// one); null outside every row.
const CopperWallRow* copperRow(const std::vector<CopperWallRow>& rows, double diameter);
// The explanation of a code; null when no item has that text.
const CodeText* codeText(const std::vector<CodeText>& codes, std::string_view code);

// Density of a grade in g/cm³.
double copperDensity(std::string_view grade);

}  // namespace pipes
