// The prism or pyramid on a plane base: areas, volume and mass or height.
#pragma once

#include <optional>

namespace geometry::prism {

struct Итог {
    double двеОснования = 0;  // prism only
    double боковая = 0;       // prism only
    double полная = 0;        // prism only
    double объем = 0;         // mm3
    double пятый = 0;         // mass, kg (by height) or height, mm (by mass)
};

// P perimeter (mm), S area (mm2) of the base, ρ density (kg/dm3); L is the
// height in mm (поВысоте) or the mass in kg. Empty on a division by zero or
// an overflow.
std::optional<Итог> рассчитать(bool призма, bool поВысоте, double L, double P, double S, double ρ);

}  // namespace geometry::prism
