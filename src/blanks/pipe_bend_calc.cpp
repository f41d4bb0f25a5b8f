/*
 * Checks the inputs of pipe-bend cutting templates and computes the height of a cut at one point,
 * without any stored state.
 */
#include "blanks/pipe_bend_calc.h"

#include <cmath>

namespace blanks {

DivisionsFault divisionsFault(double n)
{
    // Negated so that NaN is refused too; 1 passes here but is Odd, as 1/2 is not whole.
    if (!(n >= 1)) return DivisionsFault::TooFew;
    if (n > mostDivisions) return DivisionsFault::TooMany;
    if (n / 2 != std::trunc(n / 2)) return DivisionsFault::Odd;
    return DivisionsFault::None;
}

SaddleFault saddleFault(double H1, double H2, double D)
{
    if (!(H1 > D / 2)) return SaddleFault::Radius;
    if (H2 < saddleDepth(H1, D)) return SaddleFault::Height;
    return SaddleFault::None;
}

// Needs H1 ≥ D/2 for a real root: H1 100 and D 120 give 100 − √6400 = 20.
double saddleDepth(double H1, double D) { return H1 - std::sqrt(H1 * H1 - D * D / 4); }

double высотаКосогоСреза(bool шаблон, double X, double R, double H1, double H2, double k)
{
    const double подъём = 1 - std::cos(X / R);
    if (шаблон) return H1 + (H2 - H1) / 2 * подъём;
    return H1 + k * R * подъём;
}

double арксинус(double x) { return std::atan(x / std::sqrt(1 - x * x)); }

double ординатаСедла(double C, double H1, double d, double φ, double α0)
{
    const double v = (d / 2 - (d / 2) * (1 - std::cos(φ))) / H1;
    return C - H1 * (std::cos(арксинус(v)) - std::cos(α0));
}

}  // namespace blanks
