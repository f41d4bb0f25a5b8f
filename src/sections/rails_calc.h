// Railway and crane rails: their masses per metre.
#pragma once

#include <array>
#include <string_view>

namespace sections {

struct RailRow {
    std::string_view designation;  // "Р-8", "КР70"
    double massPerMetre;           // kg/m
};

extern const std::array<RailRow, 10> railwayRails;  // list order
extern const std::array<RailRow, 5> craneRails;     // list order

// The row of `rails` whose designation is exactly `designation`, else nullptr.
template <std::size_t N>
const RailRow* findRail(const std::array<RailRow, N>& rails, std::string_view designation)
{
    for (const RailRow& row : rails)
        if (row.designation == designation) return &row;
    return nullptr;
}

}  // namespace sections
