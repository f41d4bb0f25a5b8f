// Compute routines of the right trapezoid (figure 33), the difference of two
// circles (34) and the rolled-profile sections (35 to 41). Result row k keeps
// its value as result value k, where PPSS finds the perimeter and the area.
#include "geometry/figure_calc.h"
#include "shell/shared/limits.h"
#include "geometry/figure_messages_20_41.h"

#include "kit/vb.h"
#include "shell/shared/inverse_trig.h"

#include <cmath>

namespace figury {

namespace {

namespace с = сообщения_20_41;
using shared::ArcSin;

// Roots and quotients in this group also go through the kit, so the range checks in the routines
// must come before the calls that depend on them.
double корень(double x) { return kit::Sqr(x); }
double дел(double a, double b) { return kit::Div(a, b); }
double кв(double x) { return x * x; }

// ---- right trapezoid: bases a ≥ b, height h, slanted side c, A + C = 180° ----------

void Ravno_33(Расчет& р)
{
    // The angle A lies between the long base a and the slanted side c. Each variant completes a,
    // b, c, h, A and C before it calls one of the two diagonal helpers, which read them by
    // reference.
    const int v = р.вариант();
    const double x0 = р.вход(0), x1 = р.вход(1), x2 = р.вход(2);
    double a = 0, b = 0, c = 0, h = 0, A = 0, C = 0, d1 = 0, d2 = 0, P = 0, S = 0;
    const auto поКосинусам = [&] {
        // The diagonal d1 closes the triangle with sides a and c and angle A between them; d2
        // closes the right triangle with legs a and h.
        d1 = корень(a * a + c * c - c * (a + a) * std::cos(A));
        d2 = корень(a * a + h * h);
    };
    const auto поКатетам = [&] {
        // The same two diagonals from right triangles, used where h was given directly.
        d1 = корень(b * b + h * h);
        d2 = корень(a * a + h * h);
    };
    switch (v) {
    case 0:
        a = x0, c = x1;
        if (x2 > 90) р.отказ(с::уголАПревышать90, 2);
        A = x2 * Пи / 180;
        // c·cos A is the part of base a under the slanted side, so it must stay shorter than a for
        // b to be positive. For a = 10, c = 5, A = 60° it is 2.5, giving b = 7.5 and h = 4.33.
        if (a <= c * std::cos(A))
            р.отказ(с::основаниеПроизведение, shared::граница(c * std::cos(A), shared::вверх), ")", 0);
        b = a - c * std::cos(A), h = c * std::sin(A), C = Пи - A;
        поКосинусам();
        P = a + c + b + h, S = h * (b / 2 + a / 2);
        break;
    case 1:
        a = x0, c = x1;
        if (x2 >= 180) р.отказ(с::уголC180, 2);
        if (x2 < 90) р.отказ(с::уголCНеМенее90, 2);
        A = Пи - x2 * Пи / 180, b = a - c * std::cos(A), h = c * std::sin(A), C = x2 * Пи / 180;
        поКосинусам();
        P = a + c + b + h, S = h * (b / 2 + a / 2);
        break;
    case 2:
        a = x0, c = x1, h = x2;
        // The same condition in squares, since c² − h² is the squared projection. For a = 10, c =
        // 5, h = 4 the projection is 3 and b = 7.
        if (c * c - h * h >= a * a) р.отказ(с::неравенствоКвадратов);
        b = a - корень(c * c - h * h), A = ArcSin(дел(h, c)), C = Пи - A;
        P = h + (a + c) + b, S = h * (b / 2 + a / 2);
        поКосинусам();
        break;
    case 3:
        a = x0, h = x1;
        if (x2 > 90) р.отказ(с::уголАНеБолее90, 2);
        A = x2 * Пи / 180;
        b = a - дел(h, std::tan(A)), C = Пи - A, c = дел(h, std::sin(A));
        поКатетам();
        P = a + h + b + c, S = h * (b / 2 + a / 2);
        break;
    case 4:
        b = x0, h = x1;
        if (x2 > 90) р.отказ(с::уголАНеБолее90, 2);
        A = x2 * Пи / 180;
        // With h known, h/tan A is the projection that is added to the short base.
        a = b + дел(h, std::tan(A)), C = Пи - A, c = дел(h, std::sin(A));
        поКатетам();
        P = b + h + a + c, S = h * (a / 2 + b / 2);
        break;
    }
    // The diagonals make angles asin(h/d1) and asin(h/d2) with the base, and D is the third angle
    // of that triangle. A 4 by 3 rectangle gives 180° − 2·36.87° = 106.26°.
    const double D = (Пи - ArcSin(дел(h, d1))) - ArcSin(дел(h, d2));
    р.значение(6, P), р.значение(7, S);
    р.длина(0, v == 4 ? a : b), р.длина(4, d1), р.длина(5, d2), р.длина(6, P), р.длина(7, S);
    р.угол(2, v == 1 ? A : C);
    р.угол(3, D);
    // Row 1 holds whichever of h, A or c the user did not give; rows 0 and 2 switch in the same
    // way for the base and the angle.
    if (v < 2) р.длина(1, h);
    else if (v == 2) р.угол(1, A);
    else р.длина(1, c);
    р.проверитьИтог();
}

// ---- difference of two circles: radii r ≤ R, common chord a, height h -----------

void Ravno_34(Расчет& р)
{
    const auto [r, R] = р.упорядочить(0, false);
    double a = 0, h = 0;
    if (р.вариант() == 0) {
        a = р.вход(2);
        // A chord longer than the smaller diameter would make the radicand r² − a²/4 negative.
        if (2 * r < a) р.отказ(с::хордаМенее2r, 2);
        h = ((r - корень(r * r - a * a / 4)) + R) - корень(R * R - a * a / 4);
    } else {
        h = р.вход(2);
        // The height at which the chord reaches 2r, the diameter of the
        // smaller circle.
        const double hmax = (r + R) - корень(R * R - r * r);
        if (h > hmax) р.отказ(с::высотаПриРадиусах, shared::граница(hmax, shared::вниз), "", 2);
        // The depth of the arc of radius R beyond the chord, where R + r − h is the distance
        // between the centres. For r = R = 5, h = 4: x = 24/12 = 2, so the chord is 2√(25 − 9) =
        // 8.
        const double x = дел(2 * r * h - h * h, (2 * R + 2 * r) - 2 * h);
        // At the bound the quotient may round the chord past 2r (0/0 for
        // equal radii).
        a = h == hmax ? 2 * r : std::min(2 * корень(R * R - кв(R - x)), 2 * r);
    }
    // Both arcs are taken as minor ones. The arc sine needs a ≤ 2r, which the chord check or the
    // cap above provides.
    const double αR = 2 * ArcSin(дел(a, R) / 2), αr = 2 * ArcSin(дел(a, r) / 2);
    const double L = корень(r * r - a * a / 4) + корень(R * R - a * a / 4);
    const double P = r * αr + R * αR;
    // Two sectors minus the kite spanned by the centres and the chord ends. For r = R = 5, a = 8
    // this is 46.36 − 24 = 22.36.
    const double S = (αr * r * r / 2 + αR * R * R / 2) - a / 2 * ((r + R) - h);
    р.значение(4, P), р.значение(5, S);
    р.длина(0, р.вариант() == 0 ? h : a), р.длина(3, L), р.длина(4, P), р.длина(5, S);
    р.угол(1, αR), р.угол(2, αr);
    р.проверитьИтог();
}

// ---- rolled-profile sections, sharp-cornered (35 to 39) and bent (37, 40, 41) ----

void Ravno_35_41(Расчет& р)
{
    // One routine serves seven figures: the figure number selects the inputs and formulas, and all
    // branches leave just P and A for the common rows at the end.
    const int n = р.фигура();
    double P = 0, A = 0;
    if (n == 35 || n == 36) {
        const double b = р.вход(0), h = р.вход(1), t = р.вход(2), S = р.вход(3);
        if (S >= b) р.отказ(с::толщинаСтенки, 3);
        // Leaves a positive web height between the two flanges. For b = 10, h = 20, t = 2, S = 1
        // the area is 40 + 16 = 56 and the perimeter 78.
        if (2 * t >= h) р.отказ(с::высотаДвухТолщин, 2);
        P = (4 * b + 2 * h) - 2 * S;
        A = 2 * b * t + (h - 2 * t) * S;
    } else if (n == 37) {
        const double b = р.вход(0), h = р.вход(1), t = р.вход(2), R = р.вход(3);
        // The bend takes R + t from each leg, so a straight piece must remain; the next test does
        // the same for half the web, which has a bend at both ends.
        if (b <= R + t) р.отказ(с::неравенствоB, 2);
        if (h / 2 <= R + t) р.отказ(с::неравенствоH, 2);
        P = ((((4 * b + 2 * h) - 8 * R) - 6 * t) + Пи * R) + Пи * (R + t);
        // Straight strips plus two quarter rings, that is half a ring between radii R and R + t.
        // For b = 10, h = 20, t = 2, R = 3: 20 + 20 + 25.13 = 65.13.
        A = ((2 * ((b - R) - t) * t + ((h - 2 * R) - 2 * t) * t) + Пи * кв(R + t) / 2) - Пи * R * R / 2;
    } else if (n == 38) {
        const double b = р.вход(0), t = р.вход(1);
        if (b <= t) р.отказ(с::ширинаПолки, 1);
        // The thickness cancels out: the notch only moves the edges inward, so the outline equals
        // that of a square of side b.
        P = 4 * b;
        A = b * t + (b - t) * t;
    } else if (n == 39) {
        // With the legs ordered, testing the shorter one covers both.
        const auto [b, B] = р.упорядочить(0, false);
        const double t = р.вход(2);
        if (b <= t) р.отказ(с::ширинаПолки, 2);
        P = 2 * b + 2 * B;
        // The corner square t² belongs to both legs and is subtracted once. Legs 5 and 8 with t =
        // 1 give 12.
        A = (b * t + B * t) - t * t;
    } else if (n == 40) {
        const double b = р.вход(0), t = р.вход(1), R = р.вход(2);
        if (b <= R + t) р.отказ(с::неравенствоB, 2);
        // Four straight edges, two ends of width t, and inner and outer quarter arcs whose lengths
        // add up to π(2R + t)/2.
        P = (4 * ((b - R) - t) + 2 * t) + Пи * (2 * R + t) / 2;
        A = (2 * ((b - R) - t) * t + Пи * кв(R + t) / 4) - Пи * R * R / 4;
    } else {
        const auto [b, B] = р.упорядочить(0, false);
        const double t = р.вход(2), R = р.вход(3);
        if (b <= R + t) р.отказ(с::неравенствоB, 2);
        P = ((2 * ((b - R) - t) + 2 * ((B - R) - t)) + 2 * t) + Пи * (2 * R + t) / 2;
        A = ((((b - R) - t) * t + ((B - R) - t) * t) + Пи * кв(R + t) / 4) - Пи * R * R / 4;
    }
    р.значение(0, P), р.значение(1, A);
    р.длина(0, P), р.длина(1, A);
}

// Figure numbers that share Ravno_35_41 must have a branch there, because any number it does not
// test for falls into the last one.
const РегистрацияРасчета р33{33, Ravno_33}, р34{34, Ravno_34}, р35{35, Ravno_35_41}, р36{36, Ravno_35_41},
    р37{37, Ravno_35_41}, р38{38, Ravno_35_41}, р39{39, Ravno_35_41}, р40{40, Ravno_35_41}, р41{41, Ravno_35_41};

}  // namespace

}  // namespace figury
