/*
 * Computes the area and masses of a batch of sheets; the area is divided by the unit factor and
 * the masses multiply by it again, so they do not depend on the unit.
 */
#include "stock/sheets_calc.h"

#include "shell/shared/constants.h"
#include "stock/sheet_materials.h"

namespace stock {

const std::array<RibbedSheetRow, 8> ribbedSheets{{
    {"2,5", 2.5, 21, 20.1},
    {"3", 3, 25.1, 24.2},
    {"4", 4, 33.5, 32.2},
    {"5", 5, 41.8, 40.5},
    {"6", 6, 50, 48.5},
    {"8", 8, 66, 64.9},
    {"10", 10, 83, 80.9},
    {"12", 12, 99.3, 96.8},
}};

const RibbedSheetRow* ribbedSheetRow(double t)
{
    // Exact comparison works here: 2.5 and the whole numbers have exact binary values. A thickness
    // of 7 finds no row.
    for (const auto& row : ribbedSheets)
        if (row.thickness == t) return &row;
    return nullptr;
}

double sheetsArea(double count, double length, double width, double f) { return count * (length * width) / f; }

// Factors multiplied in the order of the shop formula.
double plainSheetsMass(double area, double t, double rho, double f) { return area * t * rho * f / 1000 / 1000; }

double ribbedSheetsMass(double area, double massPerSquareMetre, double rho, double f)
{
    return area * massPerSquareMetre / Модуль1::ПлотностьСтали * rho * f / 1000 / 1000;
}

}  // namespace stock
