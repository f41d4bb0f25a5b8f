// The material list of the fastener windows (bolts, nuts, washers, screws,
// studs): steel and three metals given as multiples of steel; any other
// text in the list's box is a typed density.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace fasteners {

// Density of steel: the tabulated and computed masses are steel masses,
// scaled by density / 7.85.
inline constexpr double плотностьСтали = 7.85;

struct МатериалМетиза {
    std::string_view имя;  // UTF-8, as the list shows it
    double плотность;      // g/cm3 (= kg/dm3)
};

// `МатериалыМетиз` in list order: сталь 7.85, алюминий 7.85·0.356,
// бронза 7.85·0.97, латунь 7.85·1.08.
extern const std::array<МатериалМетиза, 4> МатериалыМетиз;

// The density of a listed name (whole text, case-sensitive), else nothing.
std::optional<double> плотностьМетиза(std::string_view имя);

}  // namespace fasteners
