#include "blanks/tapers_calc.h"

#include "shell/shared/constants.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace blanks {

std::optional<FixedTaper> fixedTaper(const char* item)
{
    if (std::strcmp(item, "-") == 0) return FixedTaper{74, 37, "74°", "37°"};
    if (std::strcmp(item, "- ") == 0) return FixedTaper{89, 44.5, "89°", "44°30'"};
    return std::nullopt;
}

double taperSideAngle(double n, double k) { return std::atan(n / (2 * k)); }

double sideAngle(const TaperRow& row)
{
    if (const auto fixed = fixedTaper(row.item)) return fixed->sideDeg * Модуль1::Пи / 180;
    return taperSideAngle(row.n, row.k);
}

const TaperRow& nearestTaper(double side)
{
    const TaperRow* nearest = &нормальныеКонусности.front();
    for (const TaperRow& row : нормальныеКонусности)
        if (std::fabs(sideAngle(row) - side) < std::fabs(sideAngle(*nearest) - side)) nearest = &row;
    return *nearest;
}

PartTaper partTaper(double D, double d, double L)
{
    const double x = D == d ? std::numeric_limits<double>::infinity() : L / (D - d);
    return {x, std::atan((D - d) / (2 * L))};
}

double tailstockOffset(double D, double d, double L, double partLength) { return partLength * (D - d) / (2 * L); }

}  // namespace blanks
