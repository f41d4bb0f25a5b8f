/*
 * Unrolls a truncated cone into a sector of a ring: the sizes are judged first, then the sector is
 * found, and the sizes of either layout are derived from it.
 */
#include "blanks/cone_calc.h"

#include "shell/shared/constants.h"

#include <cmath>

namespace blanks {

using Модуль1::Пи;

ConeFault coneFault(double D, double D1, double h)
{
    if (!(D > D1)) return ConeFault::Diameters;
    if (!(h > 0)) return ConeFault::Height;
    return ConeFault::None;
}

ConePattern conePattern(double D, double h, double halfSlope)
{
    const double f = std::atan(halfSlope);
    // With D 100, D1 40 and h 40 the half slope is 0.75, which gives R 83.3, l 50 and t 1.2π, or
    // 216 degrees.
    const double R = D / 2 / std::sin(f);
    return {R, h / std::cos(f), Пи * D / R};
}

double fanHeight(const ConePattern& p) { return p.R - (p.R - p.l) * std::cos(p.t / 2); }

double fanChord(const ConePattern& p) { return 2 * p.R * std::sin(p.t / 2); }

double ringHeight(const ConePattern& p) { return p.R + p.R * std::sin(p.t / 2 - Пи / 2); }

}  // namespace blanks
