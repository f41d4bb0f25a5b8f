// Data of the module Метиз: the stud and the bolt-and-screw length series,
// the coarse pitches, the nut heights and the washer thicknesses, in mm.
#pragma once

#include <array>
#include <string_view>

namespace fasteners {

struct ШагРезьбы {
    double d, P;
};

struct РазмерМетиза {
    std::string_view стандарт;
    double d, значение;
};

// Also the studs window's length list: one series for both.
extern const std::array<double, 54> рядШпилек;
extern const std::array<double, 49> рядБолтов;
extern const std::array<ШагРезьбы, 26> шагиКрупные;
extern const std::array<РазмерМетиза, 228> высотыГаек;
extern const std::array<РазмерМетиза, 101> толщиныШайб;

}  // namespace fasteners
