/*
 * Computes the section area of a bent angle and tests its sizes.
 */
#include "sections/bent_angles_calc.h"

#include "shell/shared/constants.h"

namespace sections {

double bentAngleArea(double b, double b1, double S, double R)
{
    using Модуль1::Пи;
    // Legs 36, S 3, R 4: 3 * (58 + 8.64) = 199.9.
    return S * ((b + b1 - 2 * R - 2 * S) + Пи * (S / 2 + R) / 2);
}

BentAngleFault bentAngleFault(double b, double b1, double S, double R)
{
    // The negated tests also catch NaN, which fails every ordered comparison.
    if (!(S > 0)) return BentAngleFault::Thickness;
    if (!(R >= 0)) return BentAngleFault::Radius;
    if (!(S + R <= b)) return BentAngleFault::Leg;
    if (!(S + R <= b1)) return BentAngleFault::Leg1;
    return BentAngleFault::None;
}

}  // namespace sections
