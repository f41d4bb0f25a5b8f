#include "blanks/developed_length_calc.h"

#include "shell/shared/constants.h"

#include <cmath>

namespace blanks {

using Модуль1::Пи;

double neutralLayer(double r)
{
    if (r >= 1 && r <= 1.5) return 0.06 * r + 0.35;
    if (r > 1.5 && r < 2) return 0.02 * r + 0.41;
    if (r >= 2 && r <= 5) return 0.01 * r + 0.43;
    if (r > 5 && r < 10) return 0.004 * r + 0.46;
    return 0.5;
}

double arcLength(double R, double T, double x, double a) { return (R + x * T) * a; }

double sheetBendsLength(int bends, double R, double S, double x, double sizes)
{
    return (R + x * S) * (Пи / 2 * bends) + sizes - 2 * bends * (S + R);
}

double pipeBendsLength(int bends, double R, double D, double sizes)
{
    // Fixed coefficients of the shop rule (2 − π/2 and 2 − π/4, rounded).
    switch (bends) {
    case 1: return sizes - 0.43 * R - 1.22 * D;
    case 2: return sizes - 0.86 * R - 2.43 * D;
    default: return sizes - 1.72 * R - 4.86 * D;
    }
}

double inclinedRunLength(double a, double R1, double R2, double L, double L1, double L2)
{
    return (L1 + L2) + (R1 + R2) * a + (L - L1 - L2 - R1 * std::sin(a) - R2 * std::sin(a)) / std::cos(a);
}

VLength invertedVLength(double R, double T, double x, double a, double L)
{
    const double ρ = R + x * T;
    const double Lн = L - 2 * (T - x * T) * std::cos(a / 2);
    const double g = Lн / 2 - ρ * std::cos(a / 2);
    if (g < 0) return {false, 0};
    return {true, ρ * (Пи - a) + 2 * g / std::sin(a / 2)};
}

}  // namespace blanks
