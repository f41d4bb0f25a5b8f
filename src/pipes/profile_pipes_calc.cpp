/*
 * Adds straight walls and corner or end arcs into a section area in mm2, and turns that area into
 * a mass or back into the length of one piece.
 */
#include "pipes/profile_pipes_calc.h"

#include "shell/shared/constants.h"

namespace pipes {

namespace {
using Модуль1::Пи;
using Модуль1::ПлотностьСтали;
constexpr double threePi = 9.42477796076937;
}  // namespace

double areaRectPipe(double a, double b, double s)
{
    return 2 * s * (a - 3 * s) + 2 * s * (b - 3 * s) + Модуль1::ДваПи * s * s;
}

double areaClosedProfile(double a, double b, double s)
{
    return 2 * s * (a - 4 * s) + 2 * s * (b - 4 * s) + threePi * s * s;
}

double areaSquareProfile(double a, double s, double r)
{
    // The four corners form one ring of mean radius r + s/2, hence 2π(r + s/2) times the wall s.
    return s * (4 * (a - 2 * s - 2 * r) + Модуль1::ДваПи * (r + s / 2));
}

double areaRectProfile(double a, double b, double s, double r)
{
    return 2 * s * ((a + b - 4 * s - 4 * r) + Пи * (r + s / 2));
}

double areaFlatOval(double a, double b, double s)
{
    return 2 * s * (a - b) + Пи * ((b / 2) * (b / 2) - (b / 2 - s) * (b / 2 - s));
}

double areaHalfOval(double a, double b, double s)
{
    return 2 * s * (a - b / 2 - s / 2) + Пи * (b / 2) * (b / 2) / 2 - Пи * (b / 2 - s) * (b / 2 - s) / 2 + s * (b - s);
}

// 100 mm2 over 1000 mm for one piece gives 100 · 7.85 · 1000 / 10^6 = 0.785 kg.
double profileMass(double S, double L, double K) { return S * ПлотностьСтали * L * K / 1e6; }

double profileLength(double S, double M, double K) { return ((M / K) / S) / ПлотностьСтали * 1e6; }

}  // namespace pipes
