/*
 * Linear searches in the copper pipe tables, where the first match wins, and the density by grade.
 */
#include "pipes/copper_pipes_tables.h"

#include <cmath>

namespace pipes {

const CopperWallRow* copperRow(std::span<const CopperWallRow> rows, double diameter)
{
    // In the default rounding mode 22.5 becomes 22 and 23.5 becomes 24.
    const double key = std::nearbyint(diameter);
    for (const CopperWallRow& r : rows)
        if (r.least <= key && key <= r.greatest) return &r;
    return nullptr;
}

const CodeText* codeText(std::span<const CodeText> codes, std::string_view code)
{
    for (const CodeText& c : codes)
        if (c.code == code) return &c;
    return nullptr;
}

double copperDensity(std::string_view grade) { return grade == "Л96" ? 8.85 : 8.9; }

}  // namespace pipes
