#include "geometry/body_of_rotation_calc.h"

#include "shell/shared/constants.h"

#include <cmath>

namespace geometry::telow {

namespace {
using Модуль1::Пи;
}

const Taper* taperItem(std::string_view text)
{
    for (const auto& t : tapers)
        if (t.item == text) return &t;
    return nullptr;
}

double apexAngle(double a, double b) { return std::atan((a / 2) / b) * 360 / Пи; }

double smallDiameter(double D, double L, double apexDegrees) { return D - (L + L) * std::tan(apexDegrees / 360 * Пи); }

double elementVolume(bool shaft, double D, double L, double n, double apexDegrees)
{
    const double s = shaft ? 1 : -1;
    const double d = smallDiameter(D, L, apexDegrees);
    return (s * (n * (L * ((((D * d) + (d * d + D * D)) * Пи) / 1e6)))) / 12;
}

}  // namespace geometry::telow
