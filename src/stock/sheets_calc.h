// Sheets: area of a batch of sheets and the masses of plain and ribbed sheet.
#pragma once

#include <array>
#include <string_view>

namespace stock {

// Mass of one square metre of steel sheet with ribbing, by thickness.
struct RibbedSheetRow {
    std::string_view thicknessText;  // as the thickness list shows it
    double thickness;                // mm
    double rhombic;                  // kg/m2, rhombic ribbing
    double lentil;                   // kg/m2, lentil ribbing
};

// One row per item of the thickness list, in list order.
extern const std::array<RibbedSheetRow, 8> ribbedSheets;

// The row whose thickness equals t (numerically), else nullptr.
const RibbedSheetRow* ribbedSheetRow(double t);

// Area unit factor: square millimetres per unit of the shown area.
inline constexpr double squareMetreFactor = 1e6;
inline constexpr double squareMillimetreFactor = 1;

// Total area of n sheets of length x width mm, in the unit of factor f.
double sheetsArea(double count, double length, double width, double f);

// Mass in kg of plain sheets of thickness t mm and density rho g/cm3, from
// the area in the unit of factor f.
double plainSheetsMass(double area, double t, double rho, double f);

// Mass in kg of ribbed sheets from the tabulated mass per square metre
// (for steel), scaled to the density rho.
double ribbedSheetsMass(double area, double massPerSquareMetre, double rho, double f);

}  // namespace stock
