// Compute routines of figures 5 to 9: parallelogram, rhombus, convex kite,
// isosceles trapezoid and trapezoid. Angles are kept in radians.
#include "geometry/figure_calc.h"
#include "geometry/figure_messages.h"
#include "geometry/figures_module.h"

#include "kit/vb.h"
#include "shell/shared/inverse_trig.h"

#include <cmath>

namespace figury {

namespace {

namespace с = сообщения;
using shared::ArcCos;
using shared::ArcSin;
using Фигуры::Max;
using Фигуры::Min;

// Roots and quotients here go through the kit instead of std::sqrt and a bare slash, so a negative
// argument or a zero divisor is dealt with there.
double корень(double x) { return kit::Sqr(x); }
double дел(double a, double b) { return kit::Div(a, b); }
double кв(double x) { return x * x; }

// ---- parallelogram -------------------------------------------------------------

void Ravno_5(Расчет& р)
{
    const int k = р.вариант();
    // a is the base, b the slanted side, A the angle between them, h the height on a, n the
    // overall width, d1 the diagonal facing 180° − A, d2 the one facing A, Q the angle between the
    // diagonals.
    double a = 0, b = 0, A = 0, h = 0, n = 0, d1 = 0, d2 = 0, Q = 0, P = 0, S = 0;
    // Law of cosines on the triangles with sides a and b. Needs a, b and A set; for A up to 90° it
    // makes d1 the longer diagonal.
    const auto диагонали = [&] {
        d1 = корень(a * a + b * b - 2 * a * b * std::cos(Пи - A));
        d2 = корень(a * a + b * b - 2 * a * b * std::cos(A));
    };
    // Law of cosines on the triangle of two half diagonals and side b, multiplied through by 2. It
    // reads d1 and d2, so they must be set first; Q faces b.
    const auto уголQ = [&] { Q = ArcCos(дел((d1 * d1 / 2 + d2 * d2 / 2) - 2 * b * b, d1 * d2)); };
    const auto высотаГабарит = [&] {
        h = b * std::sin(A);
        n = b * std::cos(A) + a;
    };
    // The limit is tested in degrees, as typed, while A is kept in radians. Exactly 90 passes and
    // gives a rectangle.
    const auto угол90 = [&] {
        if (р.вход(2) > 90) р.отказ(с::угол90, 2);
        A = р.уголВход(2);
    };
    switch (k) {
    case 0:
        h = р.вход(0), n = р.вход(1);
        угол90();
        // h / tan A is the horizontal run of the slanted side, and the width must exceed it to
        // leave a base. With h = 3, n = 10, A = 45° the run is 3, so a = 7 and b = 4.243.
        if (дел(h, std::tan(A)) >= n) р.отказ(ошибкаДанных);
        a = n - дел(h, std::tan(A));
        b = дел(h, std::sin(A));
        диагонали(), уголQ();
        P = 2 * b + 2 * a, S = h * a;
        р.длина(0, a), р.длина(1, b), р.длина(2, P), р.длина(3, S), р.длина(4, d1), р.длина(5, d2);
        р.угол(6, Q);
        break;
    case 1:
        std::tie(a, b) = р.упорядочить(0, true);
        угол90();
        высотаГабарит(), диагонали(), уголQ();
        P = 2 * b + 2 * a, S = h * a;
        р.длина(0, h), р.длина(1, n), р.длина(2, P), р.длина(3, S), р.длина(4, d1), р.длина(5, d2);
        р.угол(6, Q);
        break;
    case 2:
        std::tie(a, P) = р.упорядочить(0, false);
        угол90();
        // Half the perimeter is a + b, so a side that reaches it leaves nothing for b.
        if (!(a < P / 2)) р.отказ(с::полупериметрСторона, 1);
        b = P / 2 - a;
        высотаГабарит(), диагонали(), уголQ();
        S = h * a;
        р.длина(0, h), р.длина(1, n), р.длина(2, b), р.длина(3, S), р.длина(4, d1), р.длина(5, d2);
        р.угол(6, Q);
        break;
    case 3:
        a = р.вход(0), S = р.вход(1);
        угол90();
        h = дел(S, a);
        b = дел(h, std::sin(A));
        n = b * std::cos(A) + a;
        диагонали(), уголQ();
        P = 2 * b + 2 * a;
        р.длина(0, h), р.длина(1, n), р.длина(2, b), р.длина(3, P), р.длина(4, d1), р.длина(5, d2);
        р.угол(6, Q);
        break;
    case 4:
    case 5: {
        std::tie(a, b) = р.упорядочить(0, true);
        const double d = р.вход(2);
        if (a + b < d) р.отказ(с::диагональСумма, 2);
        // c is the angle between a and b that faces the given diagonal: A itself for d2, its
        // supplement for d1. With a = 5, b = 3 and d1 = 7 the cosine is −15 / 30, so c = 120° and
        // A = 60°.
        const double c = ArcCos(дел(a * a + b * b - d * d, 2 * a * b));
        A = k == 4 ? Пи - c : c;
        // The helper computes both diagonals; the given one is then put back as typed, before
        // уголQ reads it.
        высотаГабарит(), диагонали();
        (k == 4 ? d1 : d2) = d;
        уголQ();
        P = 2 * b + 2 * a, S = h * a;
        р.длина(0, h), р.длина(1, n), р.длина(2, P), р.длина(3, S), р.длина(4, k == 4 ? d2 : d1);
        р.угол(5, A), р.угол(6, Q);
        break;
    }
    case 6:
        std::tie(a, b) = р.упорядочить(0, true);
        h = р.вход(2);
        if (b < h) р.отказ(с::высотаСторона, 2);
        // The arcsine takes the acute angle of the two that fit this height. Height equal to b
        // gives 90°.
        A = ArcSin(дел(h, b));
        n = b * std::cos(A) + a;
        диагонали(), уголQ();
        P = 2 * b + 2 * a, S = h * a;
        р.длина(0, n), р.длина(1, P), р.длина(2, S), р.длина(3, d1), р.длина(4, d2);
        р.угол(5, A), р.угол(6, Q);
        break;
    case 7: {
        std::tie(d1, d2) = р.упорядочить(0, true);
        if (р.вход(2) > 90) р.отказ(с::уголQ90, 2);
        const double θ = р.уголВход(2);
        // The diagonals halve each other, so b faces θ and a faces its supplement in triangles of
        // half diagonals. θ up to 90° therefore keeps b no longer than a. For 8, 6 and 90° both
        // come out as 5.
        b = корень((d1 * d1 / 4 + d2 * d2 / 4) - std::cos(θ) * (d1 * d2 / 2));
        a = корень((d1 * d1 / 4 + d2 * d2 / 4) - std::cos(Пи - θ) * (d1 * d2 / 2));
        A = ArcCos(дел(a * a + b * b - d2 * d2, 2 * a * b));
        высотаГабарит();
        P = 2 * b + 2 * a, S = h * a;
        р.длина(0, a), р.длина(1, b), р.длина(2, h), р.длина(3, n), р.длина(4, P), р.длина(5, S);
        р.угол(6, A);
        break;
    }
    }
    // Every case fills results 0 to 6, and the argument is the last of these numbers. The other
    // routines keep the same match, so a result added to one must be filled in all its cases and
    // the argument raised.
    р.проверитьИтог(6);
}

// ---- rhombus -------------------------------------------------------------------

void Ravno_6(Расчет& р)
{
    // The first input changes meaning with the variant: the side in 0 and 3, the perimeter in 1
    // and 4, a diagonal in 2.
    const double x = р.вход(0);
    switch (р.вариант()) {
    case 0:
    case 1: {
        if (р.вход(1) >= 180) р.отказ(с::угол180, 1);
        // Dividing by 360 instead of 180 halves the angle while turning degrees into radians.
        const double A = р.уголВход(1), полА = р.вход(1) * Пи / 360;
        const bool дан = р.вариант() == 0;
        const double a = дан ? x : x / 4;
        // The diagonals cut the rhombus into four right triangles with hypotenuse a, so d1 faces A
        // and d2 runs from its vertex. With a = 5 and A = 60° they are 5 and 8.66.
        const double d1 = (a + a) * std::sin(полА), d2 = (a + a) * std::cos(полА);
        // The variants report the side or the perimeter, whichever was not given, at different
        // places, so the running index keeps the results without gaps.
        int i = 0;
        if (!дан) р.длина(i++, a);
        р.угол(i++, Пи - A);
        р.длина(i++, d1);
        р.длина(i++, d2);
        if (дан) р.длина(i++, a * 4);
        р.длина(i++, d2 * d1 / 2);
        р.длина(i++, std::sin(полА) * d2);
        break;
    }
    case 2: {
        const double d1 = x, d2 = р.вход(1);
        const double a = корень(d2 * d2 / 4 + d1 * d1 / 4);
        // The acute angle lies at the ends of the longer diagonal, hence lesser over greater.
        // Diagonals 6 and 8 give a = 5, A = 73.74° and the height 8 · 0.6 = 4.8.
        const double A = 2 * std::atan(дел(Min(d1, d2), Max(d1, d2)));
        р.длина(0, a);
        р.угол(1, A);
        р.угол(2, Пи - A);
        р.длина(3, a * 4);
        р.длина(4, d2 * d1 / 2);
        р.длина(5, Max(d1, d2) * std::sin(A / 2));
        break;
    }
    case 3:
    case 4: {
        const bool периметр = р.вариант() == 4;
        const double d1 = р.вход(1);
        // Half the perimeter is two sides; a diagonal that long flattens the rhombus and brings
        // the root below to zero or under it.
        if (периметр && d1 >= x / 2) р.отказ(с::полупериметрДиагональ);
        const double a = периметр ? x / 4 : x;
        int i = 0;
        if (периметр) р.длина(i++, a);
        // Twice the arcsine of d1 / 2a, written through the arctangent; θ is the angle facing d1.
        // For a = 5 and d1 = 6 it is 2 · atan(0.6 / 0.8) = 73.74°.
        const double θ = 2 * std::atan(дел(d1 / a / 2, корень(1 - d1 * d1 / (a * a) / 4)));
        // Values 9 and 10, beyond the results, keep which angle faces d1; the results themselves
        // are sorted into lesser and greater.
        р.значение(10, θ);
        р.значение(9, Пи - θ);
        const double A = Min(Пи - θ, θ);
        р.угол(i++, A);
        р.угол(i++, Max(Пи - θ, θ));
        const double d2 = 2 * корень(a * a - d1 * d1 / 4);
        р.длина(i++, d2);
        if (!периметр) р.длина(i++, a * 4);
        р.длина(i++, d1 * d2 / 2);
        р.длина(i++, Max(d2, d1) * std::sin(A / 2));
        break;
    }
    }
    р.проверитьИтог(5);
}

// ---- convex kite ---------------------------------------------------------------

void Ravno_7(Расчет& р)
{
    // Data that close into no convex kite are refused: the half-angles taken
    // from an arcsine or arccosine would give a concave or a wrong one.
    const auto невыпуклый = [&](bool условие) {
        if (условие) р.отказ(ошибкаДанных);
    };
    // Sides a meet at angle A and sides b at C; d1 joins these two vertices and is the axis, d2
    // crosses it. Half the kite is a triangle with sides a, b, d1 and angles C / 2, A / 2, B
    // opposite them, and the cases solve that triangle.
    double a = 0, b = 0, d1 = 0, d2 = 0, A = 0, B = 0, C = 0;
    switch (р.вариант()) {
    case 0:
        a = р.вход(0), b = р.вход(1), d1 = р.вход(2);
        // Not exceeding: a sum reached lays the figure flat, and the closing
        // check names the inputs then.
        if (a > b + d1) р.отказ(с::сторонаAСумма);
        if (b > a + d1) р.отказ(с::сторонаBСумма, 1);
        if (d1 > a + b) р.отказ(с::диагональНеСумма, 2);
        // A square above the sum of the other two means that A / 2 or C / 2 is obtuse, so the kite
        // is concave there. Sides 3 and 4 with d1 = 5 pass and give B = 90°, d2 = 4.8.
        невыпуклый(a * a > b * b + d1 * d1 || b * b > a * a + d1 * d1);
        A = 2 * ArcCos(дел(a * a + d1 * d1 - b * b, 2 * a * d1));
        C = 2 * ArcCos(дел(b * b + d1 * d1 - a * a, 2 * b * d1));
        B = Пи - A / 2 - C / 2;
        d2 = 2 * a * std::sin(A / 2);
        р.длина(0, d2), р.угол(1, A), р.угол(2, B), р.угол(3, C);
        break;
    case 1:
        a = р.вход(0), b = р.вход(1), d2 = р.вход(2);
        if (a <= d2 / 2) р.отказ(с::половинаD2A, 2);
        if (b <= d2 / 2) р.отказ(с::половинаD2B, 2);
        A = 2 * ArcSin(дел(d2 / 2, a));
        C = 2 * ArcSin(дел(d2 / 2, b));
        B = Пи - A / 2 - C / 2;
        // With both half-angles below 90° the diagonals cross inside, so d1 is the sum of the two
        // projections.
        d1 = a * std::cos(A / 2) + b * std::cos(C / 2);
        р.длина(0, d1), р.угол(1, A), р.угол(2, B), р.угол(3, C);
        break;
    case 2:
        a = р.вход(0), d1 = р.вход(1), d2 = р.вход(2);
        if (a <= d2 / 2) р.отказ(с::половинаD2A, 2);
        A = 2 * ArcSin(дел(d2 / 2, a));
        // a · cos(A / 2) is the distance from vertex A to the line of d2. A shorter d1 puts vertex
        // C before that line, where C exceeds 180° and the arcsine below would return the wrong
        // angle.
        невыпуклый(d1 < a * std::cos(A / 2));
        b = корень(a * a + d1 * d1 - 2 * a * d1 * std::cos(A / 2));
        C = 2 * ArcSin(дел(d2 / 2, b));
        B = Пи - A / 2 - C / 2;
        р.длина(0, b), р.угол(1, A), р.угол(2, B), р.угол(3, C);
        break;
    case 3:
        b = р.вход(0), d1 = р.вход(1), d2 = р.вход(2);
        if (b <= d2 / 2) р.отказ(с::половинаD2B, 2);
        C = 2 * ArcSin(дел(d2 / 2, b));
        невыпуклый(d1 < b * std::cos(C / 2));
        a = корень(b * b + d1 * d1 - 2 * b * d1 * std::cos(C / 2));
        A = 2 * ArcSin(дел(d2 / 2, a));
        B = Пи - A / 2 - C / 2;
        р.длина(0, a), р.угол(1, A), р.угол(2, B), р.угол(3, C);
        break;
    case 4:
        d1 = р.вход(1), d2 = р.вход(2);
        if (р.вход(0) >= 180) р.отказ(с::уголКириллА180);
        A = р.уголВход(0);
        a = дел(d2 / 2, std::sin(A / 2));
        невыпуклый(d1 < a * std::cos(A / 2));
        b = корень(d1 * d1 + a * a - 2 * a * d1 * std::cos(A / 2));
        C = 2 * ArcSin(дел(d2 / 2, b));
        B = Пи - A / 2 - C / 2;
        р.длина(0, a), р.длина(1, b), р.угол(2, B), р.угол(3, C);
        break;
    case 5:
        d1 = р.вход(2);
        if (р.вход(0) >= 180) р.отказ(с::уголКириллА180);
        if (р.вход(1) >= 180) р.отказ(с::уголКириллС180, 1);
        A = р.уголВход(0), C = р.уголВход(1);
        B = (180 - р.вход(0) / 2 - р.вход(1) / 2) * Пи / 180;
        // Law of sines in the half triangle: a faces C / 2, b faces A / 2 and d1 faces B.
        a = дел(d1 * std::sin(C / 2), std::sin(B));
        b = дел(d1 * std::sin(A / 2), std::sin(B));
        d2 = 2 * b * std::sin(C / 2);
        р.длина(0, a), р.длина(1, b), р.длина(2, d2), р.угол(3, B);
        break;
    case 6:
        d1 = р.вход(2);
        if (р.вход(0) >= 180) р.отказ(с::уголКириллА180);
        if (р.вход(1) >= 180) р.отказ(с::уголB180, 1);
        // C / 2 is 180° − A / 2 − B, so a sum under 90 makes C exceed 180°. A = 60 with B = 50
        // would give C = 200 and is refused; B = 100 gives C = 100.
        невыпуклый(р.вход(0) / 2 + р.вход(1) < 90);
        A = р.уголВход(0), B = р.уголВход(1);
        C = (2 * (180 - р.вход(0) / 2 - р.вход(1))) * Пи / 180;
        a = дел(d1 * std::sin(C / 2), std::sin(B));
        b = дел(d1 * std::sin(A / 2), std::sin(B));
        d2 = 2 * b * std::sin(C / 2);
        р.длина(0, a), р.длина(1, b), р.длина(2, d2), р.угол(3, C);
        break;
    case 7:
        a = р.вход(0), b = р.вход(1);
        if (р.вход(2) >= 180) р.отказ(с::уголКириллВ180, 2);
        B = р.уголВход(2);
        // Each test finds an obtuse half-angle, the first at A, the second at C. It has to precede
        // the arcsine, which cannot return more than 90°.
        невыпуклый(a < b * std::cos(B) || b < a * std::cos(B));
        d1 = корень(a * a + b * b - 2 * a * b * std::cos(B));
        A = 2 * ArcSin(дел(b * std::sin(B), d1));
        d2 = 2 * a * std::sin(A / 2);
        C = 2 * (Пи - A / 2 - B);
        р.длина(0, d1), р.длина(1, d2), р.угол(2, A), р.угол(3, C);
        break;
    }
    р.длина(4, 2 * a + 2 * b);
    р.длина(5, d1 * d2 / 2);
    const double tA = std::tan(A / 2), tB = std::tan(B / 2);
    // Radius of the inscribed circle: its tangent point splits side a into r / tA and r / tB,
    // which is solved for r. Sides 3 and 4 with d1 = 5 give 12 / 7, the area 12 over the half
    // perimeter 7.
    р.длина(6, дел(a * tA * tB, tA + tB));
    р.проверитьИтог(6);
}

// ---- isosceles trapezoid -------------------------------------------------------

void Ravno_8(Расчет& р)
{
    const int k = р.вариант();
    double a = 0, b = 0, c = 0, h = 0, d = 0, A = 0, C = 0;
    // Only variants 0 to 3 have an angle as the third input; in variant 1 it is C, in the others
    // A.
    if (k <= 3 && р.вход(2) >= 180) р.отказ(k == 1 ? с::уголC180 : с::уголКириллА180, 2);
    switch (k) {
    case 0:
    case 1:
        a = р.вход(0), c = р.вход(1);
        if (k == 0) A = р.уголВход(2), C = Пи - A;
        else C = р.уголВход(2), A = Пи - C;
        d = корень(c * c + a * a - 2 * a * c * std::cos(A));
        h = c * std::sin(A);
        // Each leg takes c · cos A off base a. For an obtuse A the cosine is negative and b comes
        // out longer than a.
        b = a - 2 * c * std::cos(A);
        р.длина(0, b), р.длина(1, h), р.длина(2, d), р.угол(3, k == 0 ? C : A);
        break;
    case 2:
        a = р.вход(0), h = р.вход(1), A = р.уголВход(2), C = Пи - A;
        c = дел(h, std::sin(A));
        d = корень(c * c + a * a - 2 * a * c * std::cos(A));
        b = a - 2 * c * std::cos(A);
        р.длина(0, b), р.длина(1, c), р.длина(2, d), р.угол(3, C);
        break;
    case 3:
        b = р.вход(0), h = р.вход(1), A = р.уголВход(2), C = Пи - A;
        c = дел(h, std::sin(A));
        a = b + 2 * c * std::cos(A);
        d = корень(c * c + a * a - 2 * a * c * std::cos(A));
        р.длина(0, a), р.длина(1, c), р.длина(2, d), р.угол(3, C);
        break;
    case 4:
        a = р.вход(0), c = р.вход(1), d = р.вход(2);
        A = ArcCos(дел(c * c + a * a - d * d, 2 * a * c));
        b = a - 2 * c * std::cos(A);
        h = c * std::sin(A);
        C = Пи - A;
        р.длина(0, b), р.длина(1, h), р.угол(2, A), р.угол(3, C);
        break;
    case 5:
        std::tie(a, b) = р.упорядочить(0, true);
        c = р.вход(2);
        // Each leg overhangs by half the difference of the bases: 10, 4 and c = 5 give an overhang
        // of 3 and h = 4. The arcsine below gives an acute A, which holds only while a is not
        // shorter than b.
        h = корень(c * c - кв(a / 2 - b / 2));
        A = ArcSin(дел(h, c));
        C = Пи - A;
        d = корень(c * c + a * a - 2 * a * c * std::cos(A));
        р.длина(0, h), р.длина(1, d), р.угол(2, A), р.угол(3, C);
        break;
    }
    // φ is the angle between a diagonal and base a, by the law of sines in the triangle a, c, d.
    // Both diagonals make it, so they cross at 180° − 2φ.
    const double φ = ArcSin(дел(c, d) * std::sin(A));
    р.угол(4, Пи - 2 * φ);
    // y is the signed distance from base a to the centre of the circumscribed circle, found by
    // equating its distances to the ends of both bases. For a = 10, b = 5, c = 5 it is 0 and the
    // radius 5; a centre beyond the base gives a negative y, which the square absorbs.
    const double y = дел(((h * h + b * b / 4) - a * a / 4) / 2, h);
    р.длина(5, корень(y * y + a * a / 4));
    р.длина(6, 2 * c + (b + a));
    р.длина(7, h * ((b + a) / 2));
    р.проверитьИтог(7);
}

// ---- trapezoid -------------------------------------------------------------------

void Ravno_9(Расчет& р)
{
    // a is the top base and c the bottom one, d and b the legs at angles A1 and A4 to c, m the
    // horizontal run of leg d.
    double a = 0, b = 0, c = 0, d = 0, h = 0, m = 0, A1 = 0, A2 = 0, A3 = 0, A4 = 0, P = 0, S = 0;
    if (р.вариант() == 0) {
        m = р.вход(0), a = р.вход(1), c = р.вход(2), h = р.вход(3);
        if (m <= 0) р.отказ(с::размерM);
        A1 = std::atan(дел(h, m));
        d = дел(m, std::cos(A1));
        const double x = (c - a) - m;
        // x is the run of leg b. A zero x is a right angle and must not reach the division; a
        // negative one makes the arctangent negative, so 180° is added. With h = 3, x = 3 gives
        // 45° and x = −1 gives 108.43°.
        A4 = x == 0 ? Пи / 2 : x > 0 ? std::atan(h / x) : std::atan(h / x) + Пи;
        b = дел(h, std::sin(A4));
        A2 = Пи - A1, A3 = Пи - A4;
    } else {
        std::tie(a, c) = р.упорядочить(0, false);
        b = р.вход(2), d = р.вход(3);
        // Each condition includes the one before it, so the narrowest must come first to give its
        // own message. After the three c − a is not zero and can divide below.
        if (a == c && d == b && d == a) р.отказ(с::квадрат);
        if (a == c && d == b) р.отказ(с::параллелограм);
        if (a == c) р.отказ(с::равныеОснования);
        // Moving leg d along the top base leaves a triangle with sides c − a, b and d; x is the
        // projection of b on its base. With a = 4, c = 10 and both legs 5 it is 3.
        const double x = дел(a * a + b * b + c * c - d * d - 2 * a * c, 2 * c - 2 * a);
        if (x >= 0) {
            m = (c - x) - a;
            h = корень(d * d - m * m);
            A1 = ArcSin(дел(h, d));
            A4 = ArcSin(дел(h, b));
            A3 = Пи - A4;
        } else {
            // x1 is −x, the length by which the top base overhangs the bottom one at leg b. With a
            // = 4, c = 7, b = 5, d = 7.211 it is 3, so m = 6, h = 4 and A4 = 126.87°.
            const double x1 = дел(a * a + b * b + c * c - d * d - 2 * a * c, 2 * a - 2 * c);
            m = (c + x1) - a;
            h = корень(d * d - m * m);
            A1 = ArcSin(дел(h, d));
            A3 = std::atan(дел(h, x1));
            A4 = Пи - A3;
        }
        A2 = Пи - A1;
    }
    P = a + b + c + d;
    S = h * (a + c) / 2;
    const double d1 = корень(c * c + b * b - 2 * c * b * std::cos(A4));
    const double d2 = корень(c * c + d * d - 2 * c * d * std::cos(A1));
    // The angles of the diagonals with base c, true also where the top base
    // starts beyond the bottom one.
    const double B1 = std::atan2(h, m + a), B2 = std::atan2(h, c - m);
    // The two variants take each other's first two results as inputs, so each reports the pair it
    // was not given.
    if (р.вариант() == 0) р.длина(0, b), р.длина(1, d);
    else р.длина(0, m), р.длина(1, h);
    р.длина(2, d1), р.длина(3, d2), р.длина(4, P), р.длина(5, S);
    // The diagonals and base c form a triangle, whose third angle is where they cross.
    р.угол(6, (Пи - B1) - B2);
    р.угол(7, A1), р.угол(8, A2), р.угол(9, A3), р.угол(10, A4);
    р.проверитьИтог(10);
}

// The number is the one the figure is registered under, so it must stay paired with its routine;
// nothing else in the file refers to the routines.
const РегистрацияРасчета р5{5, Ravno_5}, р6{6, Ravno_6}, р7{7, Ravno_7}, р8{8, Ravno_8}, р9{9, Ravno_9};

}  // namespace

}  // namespace figury
