// Tolerances of angles by interval of lengths and degree of accuracy: texts
// in degrees, minutes and seconds, written with a comma in every locale.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tolerances {

struct AngleRow {
    std::string_view interval;               // as the interval list shows it
    std::array<std::string_view, 17> cells;  // degrees 1..17; "-" where there is no tolerance
};
extern const std::array<AngleRow, 13> angleRows;

// The cell of an interval text and a degree, or nothing when the pair
// matches no cell.
std::optional<std::string_view> angleTolerance(std::string_view interval, double degree);

}  // namespace tolerances
