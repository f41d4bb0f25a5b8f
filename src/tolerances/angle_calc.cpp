/*
 * Finds a tolerance text in angleRows by the exact interval text and a whole degree from 1 to 17.
 */
#include "tolerances/angle_calc.h"

namespace tolerances {

std::optional<std::string_view> angleTolerance(std::string_view interval, double degree)
{
    for (const auto& row : angleRows) {
        if (row.interval != interval) continue;
        // Degree 8 reads cells[7]; 8.5 equals no d and ends as nullopt.
        for (int d = 1; d <= 17; ++d)
            if (degree == d) return row.cells[std::size_t(d - 1)];
    }
    return std::nullopt;
}

}  // namespace tolerances
