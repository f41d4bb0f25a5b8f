#include "blanks/pipe_bend_calc.h"

#include <cmath>

namespace blanks {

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
