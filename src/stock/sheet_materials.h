// The short material list of the sheet and bar windows: three metals by
// name, anything else typed is taken as a density.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace stock {

struct SheetMaterial {
    std::string_view name;  // UTF-8, as the list shows it
    double density;         // g/cm3, the same number in kg/dm3
};

// `МатериалыЛист`, in list order.
extern const std::array<SheetMaterial, 3> МатериалыЛист;

// The density of a listed name (whole text, case-sensitive), else nothing.
std::optional<double> listedSheetDensity(std::string_view name);

}  // namespace stock
