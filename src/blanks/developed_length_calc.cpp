/*
 * Computes the flat length of bent stock by adding the arcs, measured along a neutral line, to the
 * straight runs between them. The functions at the top hold the formulas, with angles in radians;
 * the checking functions at the end take degrees, test the angle and sizes first, and return
 * either a length or a fault. For sheet, the factor x comes from bendRatio followed by
 * neutralLayer. Nothing is kept between calls.
 */
#include "blanks/developed_length_calc.h"

#include "shell/shared/constants.h"
#include "shell/shared/limits.h"

#include <cmath>

namespace blanks {

using Модуль1::Пи;

std::optional<double> bendRatio(double R, double S)
{
    if (!(S > 0)) return std::nullopt;
    return R / S;
}

// Neighbouring bands meet at their edges: 1.5 gives 0.44 from either formula, 2 gives 0.45, 5
// gives 0.48, and the last band reaches 0.5 at 10. Changing one coefficient alone would put a step
// in the developed length.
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
    // Outside sizes run to the corner, so a bend takes S + R off both sizes it joins and gives
    // back its arc. One bend with R = 6, S = 2, x = 0.46 and sizes of 150 gives 10.87 + 150 − 16 =
    // 144.87.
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
    // What the legs and the projections of both arcs leave of L is the projection of the inclined
    // run. Dividing by cos a gives its true length, so a must stay below a right angle.
    return (L1 + L2) + (R1 + R2) * a + (L - L1 - L2 - R1 * std::sin(a) - R2 * std::sin(a)) / std::cos(a);
}

VLength invertedVLength(double R, double T, double x, double a, double L)
{
    const double ρ = R + x * T;
    // L is measured across the outside, so both ends move in to the neutral line before the arc's
    // half chord comes off; g is then the projection of one leg.
    const double Lн = L - 2 * (T - x * T) * std::cos(a / 2);
    const double g = Lн / 2 - ρ * std::cos(a / 2);
    if (g < 0) return {false, 0};
    return {true, ρ * (Пи - a) + 2 * g / std::sin(a / 2)};
}

namespace {

double radians(double A) { return A * Пи / 180; }

Developed developed(double length)
{
    Developed d;
    d.length = length;
    if (length <= 0) d.fault = BendFault::Nothing;
    return d;
}

Developed fault(BendFault f)
{
    Developed d;
    d.fault = f;
    return d;
}

Developed span(double least)
{
    Developed d = fault(BendFault::Span);
    d.least = least;
    return d;
}

}  // namespace

Developed arcDeveloped(double R, double T, double x, double A)
{
    if (!(A > 0 && A <= 360)) return fault(BendFault::Angle);
    return developed(arcLength(R, T, x, radians(A)));
}

Developed bendsDeveloped(int shape, bool sheet, double R, double T, double x, const double* sizes)
{
    // The bends at each straight size's ends; the shape's bends together
    // are half their sum (each bend ends two sizes), and a wall that stands
    // twice (shape 5's h) counts twice.
    struct Shape {
        int count;
        int bends[4];
        int times[4];
    };
    static const Shape shapes[] = {
        {2, {1, 1}, {1, 1}},
        {3, {1, 1, 2}, {1, 1, 1}},
        {3, {2, 1, 1}, {1, 1, 1}},
        {4, {2, 1, 1, 2}, {2, 1, 1, 1}},
    };
    const Shape& s = shapes[shape - 2];
    double sum = 0;
    int bends = 0;
    for (int i = 0; i < s.count; ++i) {
        if (!shared::неМенее(sizes[i], s.bends[i] * (T + R))) {
            Developed d = fault(BendFault::Leg);
            d.size = i;
            d.bends = s.bends[i];
            d.least = s.bends[i] * (T + R);
            return d;
        }
        sum += s.times[i] * sizes[i];
        bends += s.times[i] * s.bends[i];
    }
    // For shape 5 the ends add up to 2·2 + 1 + 1 + 2 = 8, hence 4 bends.
    bends /= 2;
    return developed(sheet ? sheetBendsLength(bends, R, T, x, sum) : pipeBendsLength(bends, R, T, sum));
}

Developed inclinedRunDeveloped(double A, double R1, double R2, double L, double L1, double L2)
{
    if (!(A > 0 && A < 90)) return fault(BendFault::Angle);
    const double a = radians(A);
    const double least = L1 + L2 + (R1 + R2) * std::sin(a);
    if (!shared::неМенее(L, least)) return span(least);
    return developed(inclinedRunLength(a, R1, R2, L, L1, L2));
}

Developed invertedVDeveloped(double R, double T, double x, double A, double L)
{
    if (!(A > 0 && A <= 180)) return fault(BendFault::Angle);
    // The arc's ends stand 2·(T + R)·cos(A/2) apart across the outside.
    const double least = 2 * (T + R) * std::cos(radians(A) / 2);
    if (!shared::неМенее(L, least)) return span(least);
    // On its least (to the digits typed) the width leaves no straight legs.
    const VLength v = invertedVLength(R, T, x, radians(A), L);
    return developed(v.ok ? v.length : (R + x * T) * (Пи - radians(A)));
}

}  // namespace blanks
