#include "welding/bar_joint_calc.h"

#include "shell/shared/constants.h"
#include "welding/consumables.h"

#include <cmath>

namespace welding {

using Модуль1::Пи;

BarEdges barEdges(double d)
{
    if (d <= 8) return {1, 0.5, 2};
    if (d <= 14) return {1.5, 1, 2};
    if (d <= 28) return {2.5, 1.5, 2.5};
    if (d <= 40) return {3, 1.5, 2.5};
    if (d <= 60) return {3.5, 2, 2.5};
    return {3.5, 2, 3.5};
}

namespace {
double tanDeg(double a) { return std::tan(a * Пи / 180); }
}  // namespace

double barSeamWidth(double d, double c, double angleDeg, double b) { return (d - c) * tanDeg(angleDeg) + b + 4; }

// An estimate: the groove as the bar's cross-section times the mean gap,
// the reinforcement as 0.75·e·g swept round the bar.
double barSeamVolume(double d, double c, double angleDeg, double b, double e, double g)
{
    const double t = tanDeg(angleDeg);
    return Пи * (d * d - c * c) / 4 * (b + (d - c) * t / 2) + Пи * 0.75 * e * g * (d + g);
}

}  // namespace welding
