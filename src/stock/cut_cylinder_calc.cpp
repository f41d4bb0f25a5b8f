/*
 * Computes a cylinder or pipe with a slanted top as a straight one of the height on its axis,
 * since what the cut takes away on one side equals what it leaves on the other.
 */
#include "stock/cut_cylinder_calc.h"

#include "shell/shared/constants.h"

#include <cmath>

namespace stock {

namespace {
using Модуль1::Пи;
}

CutCylinderResult cutCylinder(const CutCylinderInput& in)
{
    CutCylinderResult r;
    const double D = in.outer, d = in.inner, H = in.height, A = in.angle;
    const double a = A / 180 * Пи;
    // Long axes of the ellipses in which the cut meets the outer and inner surface.
    const double Dc = D / std::cos(a);
    double dc = 0;
    if (in.pipe) {
        dc = d / std::cos(a);
        if (D - d <= 0) {
            r.check = CutCylinderCheck::InnerNotSmaller;
            return r;
        }
    }
    // D 100, H 200 and 45° give h 100, so the height on the axis is 150; a negative angle makes h
    // greater than H.
    r.h = H - D * std::tan(a);
    if (std::abs(A) >= 90) {
        r.check = CutCylinderCheck::AngleOutOfRange;
        return r;
    }
    if (r.h < 0) {
        r.check = CutCylinderCheck::NegativeHeight;
        return r;
    }
    const double hm = (r.h + H) / 2;  // height on the axis
    if (!in.pipe) {
        r.volume = D * D * hm * Пи / 4;
        r.base = D * D * Пи / 4;
        r.side = D * Пи * hm;
        r.cut = Dc * Пи * D / 4;
    } else {
        r.volume = (D * D - d * d) * hm * Пи / 4;
        r.base = (D * D * Пи - d * d * Пи) / 4;
        // Both walls count, inner and outer.
        r.side = d * Пи * hm + D * Пи * hm;
        r.cut = (Dc * Пи * D - dc * Пи * d) / 4;
    }
    return r;
}

}  // namespace stock
