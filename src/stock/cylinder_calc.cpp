#include "stock/cylinder_calc.h"

#include "shell/shared/constants.h"

#include <cmath>

namespace stock {

namespace {
using Модуль1::Пи;

bool isOuter(int corner) { return corner < 2; }

// Ring cut off by a 45° chamfer of leg c: triangle area c²/2 times the
// circle through its centroid.
double chamferRing(const CylinderBody& b, int corner, double c)
{
    if (isOuter(corner)) return (b.outer - c * 2 / 3) * c * c * Пи / 2;
    return (b.inner + c * 2 / 3) * c * c * Пи / 2;
}

// Ring cut off by a radius r: the corner square outside the quarter circle,
// r²(1 − π/4), times the circle through its centroid.
double radiusRing(const CylinderBody& b, int corner, double r)
{
    const double area = r * r * (1.0 / 2) * (2 - Пи / 2) * Пи;
    if (isOuter(corner)) return (b.outer - 2 * r + 4 * r / (3 * Модуль1::ЧетыреМинусПи)) * area;
    return (b.inner + 2 * r * (1 - 2 / (3 * Модуль1::ЧетыреМинусПи))) * area;
}
}  // namespace

int failedCornerCheck(const CylinderBody& b)
{
    const auto& c = b.corner;
    if (c[0] + c[1] > b.length) return 1;
    if (c[2] + c[3] > b.length) return 2;
    const double wall = b.outer / 2 - b.inner / 2;
    if (c[0] + c[2] > wall) return 3;
    if (c[1] + c[3] > wall) return 4;
    return 0;
}

double cylinderVolume(const CylinderBody& b, EdgeKind edges)
{
    const double D = b.outer, d = b.inner, L = b.length;
    double v = L * (D * D - d * d) * Пи / 4;
    if (edges == EdgeKind::Sharp) return v;
    for (int i = 0; i < 4; ++i)
        v -= edges == EdgeKind::Chamfer ? chamferRing(b, i, b.corner[i]) : radiusRing(b, i, b.corner[i]);
    return v;
}

double cylinderArea(const CylinderBody& b, EdgeKind edges)
{
    const double D = b.outer, d = b.inner, L = b.length;
    const auto& c = b.corner;
    double s = L * Пи * (D + d) + (D * D - d * d) * Пи / 2;
    if (edges == EdgeKind::Sharp) return s;

    if (edges == EdgeKind::Chamfer) {
        // Each chamfer adds its cone and takes off a strip of the side and a
        // band of the end face.
        const double root2 = std::pow(2.0, 0.5);
        for (int i = 0; i < 4; ++i) {
            const double x = c[i];
            if (isOuter(i)) s += (D - x) * x * root2 * Пи - x * D * Пи - x * Пи * (D - x);
            else s += (d + x) * x * root2 * Пи - x * d * Пи - x * Пи * (d + x);
        }
        return s;
    }

    s = s - D * Пи * (c[0] + c[1]) - d * Пи * (c[2] + c[3]);
    for (int i = 0; i < 4; ++i) {
        const double r = c[i];
        s -= isOuter(i) ? Пи * r * (D - r) : Пи * r * (d + r);
    }
    // The surface swept by each quarter circle around the axis.
    const double piSquared = std::pow(Пи, 2.0);
    for (int i = 0; i < 4; ++i) {
        const double r = c[i];
        if (isOuter(i)) s += r * r * Модуль1::ДваПи + r * piSquared * (D - 2 * r) / 2;
        else s += r * piSquared * (d + 2 * r) / 2 - r * r * Модуль1::ДваПи;
    }
    return s;
}

}  // namespace stock
