// Compute routines of the right triangle (figure 20), the isosceles triangle
// (22) and the triangle (23). Angles are typed in degrees and kept in
// radians; result row k keeps its value as result value k, where PPSS finds
// the perimeter and the area.
#include "geometry/figure_calc.h"
#include "geometry/figure_messages_20_41.h"

#include "kit/vb.h"
#include "shell/shared/inverse_trig.h"

#include <cmath>

namespace figury {

namespace {

namespace с = сообщения_20_41;
using shared::ArcCos;
using shared::ArcSin;

// Lengths, angles and radii below are derived through these wrappers; the angle limits are tested
// first so that the cosines and tangents used as divisors stay usable.
double корень(double x) { return kit::Sqr(x); }
double дел(double a, double b) { return kit::Div(a, b); }

// ---- right triangle -------------------------------------------------------------

void Ravno_20(Расчет& р)
{
    // The legs are a and b and the hypotenuse is c; A lies opposite a and B opposite b. Each
    // variant must also set t = tan(B/2), which the inscribed radius needs after the switch.
    const int v = р.вариант();
    double a = 0, b = 0, c = 0, A = 0, B = 0, t = 0;
    switch (v) {
    case 0:
        a = р.вход(0);
        // At 90° the cosine that divides a would vanish and the triangle would not close.
        if (р.вход(1) >= 90) р.отказ(с::уголВ90, 1);
        B = р.уголВход(1);
        b = a * std::tan(B), c = дел(a, std::cos(B)), A = Пи / 2 - B;
        // Dividing the degrees by 360 instead of 180 gives half of B in radians directly.
        t = std::tan(р.вход(1) * Пи / 360);
        break;
    case 1:
        a = р.вход(0);
        if (р.вход(1) >= 90) р.отказ(с::уголА90, 1);
        B = Пи / 2 - р.уголВход(1);
        b = a * std::tan(B), c = дел(a, std::cos(B)), A = р.уголВход(1);
        t = std::tan(B / 2);
        break;
    case 2:
        std::tie(a, b) = р.упорядочить(0, false);
        c = корень(b * b + a * a), A = std::atan(дел(a, b)), B = Пи / 2 - A;
        t = std::tan(B / 2);
        break;
    case 3:
        // The smaller typed value becomes the leg and the larger the hypotenuse, so the order of
        // typing does not matter and the radicand is not negative.
        std::tie(a, c) = р.упорядочить(0, false);
        b = корень(c * c - a * a), A = ArcSin(дел(a, c)), B = Пи / 2 - A;
        t = std::tan(B / 2);
        break;
    case 4:
        c = р.вход(0);
        if (р.вход(1) >= 90) р.отказ(с::уголВ90, 1);
        B = р.уголВход(1);
        a = c * std::cos(B), b = c * std::sin(B), A = Пи / 2 - B;
        t = std::tan(р.вход(1) * Пи / 360);
        break;
    }
    // The tangent point on leg a is r from the right angle and a − r from B, so r = (a − r)·t,
    // hence this quotient. For legs 3 and 4, t = 0.5 and r = 1.5/1.5 = 1; R is half the
    // hypotenuse, 2.5.
    const double r = дел(a * t, t + 1), R = c / 2, P = a + b + c, S = b * a / 2;
    р.значение(5, P), р.значение(6, S);
    р.длина(3, r), р.длина(4, R), р.длина(5, P), р.длина(6, S);
    switch (v) {
    case 0: р.длина(0, b), р.длина(1, c), р.угол(2, A); break;
    case 1: р.длина(0, b), р.длина(1, c), р.угол(2, B); break;
    case 2: р.длина(0, c), р.угол(1, A), р.угол(2, B); break;
    case 3: р.длина(0, b), р.угол(1, A), р.угол(2, B); break;
    case 4: р.длина(0, a), р.длина(1, b), р.угол(2, A); break;
    }
    р.проверитьИтог();
}

// ---- isosceles triangle: base a, equal sides b, apex angle A, base angle B -------

void Ravno_22(Расчет& р)
{
    // The height splits the figure into two right triangles with hypotenuse b and legs a/2 and h,
    // and every variant works in one of them. It must leave a, b, h, A, B and r filled for the
    // shared formulas.
    const int v = р.вариант();
    double a = 0, b = 0, h = 0, A = 0, B = 0, r = 0;
    // Half an angle and π − 2B are taken from the typed degrees.
    const auto половина = [&] { return р.вход(1) * Пи / 360; };
    switch (v) {
    case 0:
        b = р.вход(0);
        if (р.вход(1) >= 180) р.отказ(с::уголLatA180, 1);
        A = р.уголВход(1);
        // половина() halves whichever angle was typed in the second box: here the apex angle, in
        // variants 1 and 2 the base angle. Variants 4 to 6 have a length in that box and must not
        // call it.
        a = b * std::sin(половина()) * 2, B = Пи / 2 - половина(), h = b * std::cos(половина());
        // The centre of the inscribed circle lies on the bisector of the base angle, above the
        // middle of the base.
        r = std::tan(B / 2) * (a / 2);
        break;
    case 1:
        b = р.вход(0);
        if (р.вход(1) >= 90) р.отказ(с::уголLatB90, 1);
        B = р.уголВход(1);
        // Degrees times π/90 is twice the base angle, so A = π − 2B.
        a = b * std::cos(B) * 2, A = Пи - р.вход(1) * Пи / 90, h = b * std::sin(B);
        r = std::tan(половина()) * (a / 2);
        break;
    case 2:
        a = р.вход(0);
        if (р.вход(1) >= 90) р.отказ(с::уголLatB90, 1);
        B = р.уголВход(1);
        b = дел(a / 2, std::cos(B)), A = Пи - р.вход(1) * Пи / 90, h = a / 2 * std::tan(B);
        r = a / 2 * std::tan(половина());
        break;
    case 3:
        a = р.вход(0);
        if (р.вход(1) >= 180) р.отказ(с::уголА180, 1);
        A = р.уголВход(1);
        B = Пи / 2 - половина(), b = дел(a / 2, std::cos(B)), h = a / 2 * std::tan(B);
        r = a / 2 * std::tan(B / 2);
        break;
    case 4:
        a = р.вход(0), b = р.вход(1);
        // Two equal sides no longer than the base cannot meet above it; the test also keeps the
        // radicand positive and the cosine a/2/b below 1.
        if (b <= a / 2) р.отказ(с::половинаОснования);
        // For a = 6, b = 5: h = 4, B = 53.13°, A = 73.74° and r = 3·0.5 = 1.5.
        h = корень(b * b - a * a / 4), B = ArcCos(дел(a / 2, b)), A = Пи - 2 * B;
        r = a / 2 * std::tan(B / 2);
        break;
    case 5:
        a = р.вход(0), h = р.вход(1);
        b = корень(h * h + a * a / 4), B = ArcCos(дел(a / 2, b)), A = Пи - 2 * B;
        r = a / 2 * std::tan(B / 2);
        break;
    case 6:
        b = р.вход(0), h = р.вход(1);
        if (h >= b) р.отказ(с::высотаБоковой, 1);
        a = 2 * корень(b * b - h * h), B = ArcCos(дел(a / 2, b)), A = Пи - 2 * B;
        r = std::tan(B / 2) * (a / 2);
        break;
    }
    // The circumscribed radius is b / (2·cos(A/2)). For a = 6, b = 5 it is 5/0.8/2 = 3.125.
    const double R = дел(дел(b, std::cos(v == 3 ? половина() : A / 2)), 2);
    const double P = a + 2 * b, S = h * a / 2;
    р.значение(5, P), р.значение(6, S);
    switch (v) {
    case 0: р.длина(0, a), р.угол(1, B), р.длина(2, h); break;
    case 1: р.длина(0, a), р.угол(1, A), р.длина(2, h); break;
    case 2: р.длина(0, b), р.угол(1, A), р.длина(2, h); break;
    case 3: р.длина(0, b), р.угол(1, B), р.длина(2, h); break;
    case 4: р.длина(0, h), р.угол(1, A), р.угол(2, B); break;
    case 5: р.длина(0, b), р.угол(1, A), р.угол(2, B); break;
    case 6: р.длина(0, a), р.угол(1, A), р.угол(2, B); break;
    }
    р.длина(3, r), р.длина(4, R), р.длина(5, P), р.длина(6, S);
    р.проверитьИтог();
}

// ---- triangle: sides a, b, c opposite the angles A, B, C -----------------------

void Ravno_23(Расчет& р)
{
    // Each variant completes three sides and three angles, and everything after the switch uses
    // only those. Side a is the first input in all variants, so it is read before the switch.
    const int v = р.вариант();
    double a = р.вход(0), b = 0, c = 0, A = 0, B = 0, C = 0;
    switch (v) {
    case 0:
        b = р.вход(1), c = р.вход(2);
        // Equality is refused too: a flat triangle has zero area, and S is a divisor further down.
        // Each test points to the box of the side that is too long.
        if (b + c <= a) р.отказ(с::сторонаA, 0);
        if (a + c <= b) р.отказ(с::сторонаB, 1);
        if (a + b <= c) р.отказ(с::сторонаC, 2);
        // Law of cosines; for sides 3, 4, 5 the quotient is 32/2/4/5 = 0.8, so A = 36.87°.
        A = ArcCos(дел(дел(дел(b * b + c * c - a * a, 2), b), c));
        B = ArcCos(дел(дел(дел(a * a + c * c - b * b, 2), a), c));
        C = Пи - A - B;
        break;
    case 1:
        b = р.вход(1);
        if (р.вход(2) >= 180) р.отказ(с::уголС180, 2);
        C = р.уголВход(2);
        // The third side has to come first, because the angle A below is found from all three
        // sides.
        c = корень(a * a + b * b - 2 * a * b * std::cos(C));
        A = ArcCos(дел(дел(дел(b * b + c * c - a * a, 2), b), c));
        B = Пи - A - C;
        break;
    case 2:
        // Leaves a positive third angle, whose sine divides both sides in the law of sines.
        if (р.вход(1) + р.вход(2) >= 180) р.отказ(с::суммаУглов, 2);
        B = р.уголВход(1), C = р.уголВход(2);
        A = Пи - B - C;
        b = дел(a * std::sin(B), std::sin(A)), c = дел(a * std::sin(C), std::sin(A));
        break;
    }
    const double P = a + b + c, p = P / 2;
    // Heron's formula with half the perimeter p. For 3, 4, 5: √(6·3·2·1) = 6.
    const double S = корень(p * (p - a) * (p - b) * (p - c));
    р.значение(5, P), р.значение(6, S);
    // Inscribed radius 2S/P, then circumscribed radius abc/(4S): 1 and 2.5 for 3, 4, 5.
    р.длина(3, дел(2 * S, P));
    р.длина(4, дел(дел(a * b * c, S), 4));
    р.длина(5, P), р.длина(6, S);
    // Heights onto a, b and c from twice the area: 4, 3 and 2.4 in the same triangle.
    р.длина(7, дел(2 * S, a)), р.длина(8, дел(2 * S, b)), р.длина(9, дел(2 * S, c));
    // Medians to a, b and c, each from the law of cosines in the triangle cut off by half of that
    // side. For 3, 4, 5 the median to c is √(9 + 6.25 − 9) = 2.5.
    р.длина(10, корень(c * c + a * a / 4 - a * c * std::cos(B)));
    р.длина(11, корень(c * c + b * b / 4 - b * c * std::cos(A)));
    р.длина(12, корень(a * a + c * c / 4 - a * c * std::cos(B)));
    // Bisectors from A, B and C by the law of sines in the triangle each cuts off, whose third
    // angle is π minus the half angle and the neighbouring one. For 3, 4, 5 the bisector from C is
    // 2.4/sin 81.87° = 2.42.
    р.длина(13, дел(c * std::sin(B), std::sin(Пи - A / 2 - B)));
    р.длина(14, дел(c * std::sin(A), std::sin(Пи - B / 2 - A)));
    р.длина(15, дел(a * std::sin(B), std::sin(Пи - C / 2 - B)));
    // Rows 0 to 2 take the three unknown sides or angles, with the row call matching the kind:
    // длина for a side, угол for an angle.
    switch (v) {
    case 0: р.угол(0, A), р.угол(1, B), р.угол(2, C); break;
    case 1: р.длина(0, c), р.угол(1, A), р.угол(2, B); break;
    case 2: р.длина(0, b), р.длина(1, c), р.угол(2, A); break;
    }
    // Called last, when the switch above has filled the remaining rows.
    р.проверитьИтог();
}

const РегистрацияРасчета р20{20, Ravno_20}, р22{22, Ravno_22}, р23{23, Ravno_23};

}  // namespace

}  // namespace figury
