/*
 * Finds volume, areas and mass or height from the base; a pyramid holds a third of the prism's
 * volume, so the same mass needs three times the height.
 */
#include "geometry/prism_calc.h"

#include <cmath>

namespace geometry::prism {

std::optional<Итог> рассчитать(bool призма, bool поВысоте, double L, double P, double S, double ρ)
{
    Итог и;
    double h = L;
    if (поВысоте) {
        // For a prism, S 100, L 50 and ρ 8 give 0.04 kg.
        и.пятый = призма ? ((S * L) * ρ) / 1e6 : (((S * L) * ρ) / 3) / 1e6;
    } else {
        if (S * ρ == 0) return std::nullopt;
        h = призма ? (L * 1e6) / (S * ρ) : ((L * 3) * 1e6) / (S * ρ);
        и.пятый = h;
    }
    и.объем = призма ? h * S : (h * S) / 3;
    if (призма) {
        и.двеОснования = 2 * S;
        и.боковая = P * h;
        и.полная = (P * h) + 2 * S;
    }
    for (double x : {и.двеОснования, и.боковая, и.полная, и.объем, и.пятый})
        if (!std::isfinite(x)) return std::nullopt;
    return и;
}

}  // namespace geometry::prism
