#include "blanks/cone_calc.h"

#include "blanks/springs_calc.h"

#include <cmath>

namespace blanks {

ConePattern conePattern(double D, double h, double halfSlope)
{
    const double f = std::atan(halfSlope);
    const double R = D / 2 / std::sin(f);
    return {R, h / std::cos(f), пи * D / R};
}

double fanHeight(const ConePattern& p) { return p.R - (p.R - p.l) * std::cos(p.t / 2); }

double fanChord(const ConePattern& p) { return 2 * p.R * std::sin(p.t / 2); }

double ringHeight(const ConePattern& p) { return p.R + p.R * std::sin(p.t / 2 - пи / 2); }

}  // namespace blanks
