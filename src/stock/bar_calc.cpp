/*
 * Converts between bar size, section area, mass and length, with constant factors reconciling mm,
 * cm2, g/cm3 and kg.
 */
#include "stock/bar_calc.h"

#include "shell/shared/constants.h"

namespace stock {

namespace {
using Модуль1::Пи;
constexpr double tan30 = 0.577350269189625;
}  // namespace

double barSectionArea(BarProfile profile, double d)
{
    switch (profile) {
    case BarProfile::Round: return d * d * Пи / 4 / 100;
    case BarProfile::Hexagon: return d * d * 1.5 * tan30 / 100;  // (√3/2)·d² across the flats
    case BarProfile::Square: break;
    }
    return d * d / 100;
}

bool barAreaRounded(BarProfile profile) { return profile != BarProfile::Square; }

double barsMass(double rho, double count, double length, double area)
{
    // 1 mm · 1 cm2 is 0.1 cm3, and 1000 g make a kg, hence 10000: 7.85 · 1000 · 3.142 / 10000 =
    // 2.466 kg.
    return rho * (count * (length * area)) / 10000;
}

double barLength(double mass, double area, double count, double rho) { return mass * 10000 / area / count / rho; }

}  // namespace stock
