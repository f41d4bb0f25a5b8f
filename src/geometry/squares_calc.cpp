// Compute routines of figures 0 to 4: square, regular polygon, rectangle,
// rounded and hollow rounded rectangles. Result row k keeps its value as
// result value k, where PPSS finds the perimeter and the area.
#include "geometry/figure_calc.h"
#include "geometry/figure_messages.h"
#include "geometry/figures_module.h"
#include "shell/shared/constants.h"

#include "kit/vb.h"

#include <cmath>

namespace figury {

namespace {

namespace с = сообщения;
using Фигуры::Min;

// Roots and quotients of computed values pass through these two kit wrappers, so a new formula
// here should use them as well to keep one numeric behaviour.
double корень(double x) { return kit::Sqr(x); }
double дел(double a, double b) { return kit::Div(a, b); }

using Модуль1::ЧетыреМинусПи;

// Each variant first reduces its given value to the side a, then fills rows 0 to 2 with the three
// quantities that were not given, so a row's meaning changes with the variant. For a given
// diagonal 10 the side is 10/√2 = 7.071, the perimeter 28.28 and the area 50.
void Ravno_0(Расчет& р)
{
    const double x = р.вход(0);
    const double к2 = std::pow(2.0, 0.5);
    switch (р.вариант()) {
    case 0:
        р.длина(0, к2 * x);
        р.длина(1, x * 4);
        р.длина(2, x * x);
        break;
    case 1: {
        const double a = x / к2;
        р.длина(0, a);
        р.длина(1, a * 4);
        р.длина(2, a * a);
        break;
    }
    case 2: {
        const double a = x / 4;
        р.длина(0, a);
        р.длина(1, к2 * a);
        р.длина(2, a * a);
        break;
    }
    case 3: {
        const double a = корень(x);
        р.длина(0, a);
        р.длина(1, к2 * a);
        р.длина(2, a * 4);
        break;
    }
    }
}

// The given value is turned into the side a, the inscribed diameter D1 = a/tan(π/N) and the
// circumscribed diameter D2 = a/sin(π/N). The area is N triangles of base a and height D1/2. For N
// = 6 and side 2: D1 = 3.464, D2 = 4, P = 12, F = 10.39.
void Ravno_1(Расчет& р)
{
    const double N = р.N();
    // A is the central angle over one side and B the interior angle at a corner: 60° and 120° for
    // N = 6.
    const double A = дел(ДваПи, N), B = дел((N - 2) * Пи, N);
    р.угол(0, A);
    р.угол(1, B);
    const double пн = дел(Пи, N);
    const double x = р.вход(0);
    double a = 0, D1 = 0, D2 = 0, P = 0, F = 0;
    // The perimeter is N times the unrounded side, whatever the row shows.
    switch (р.вариант()) {
    case 0:
        a = x;
        D1 = дел(a, std::tan(пн));
        D2 = дел(a, std::sin(пн));
        P = N * a;
        F = D1 * a * N / 4;
        р.длина(2, D1), р.длина(3, D2), р.длина(4, P), р.длина(5, F);
        break;
    case 1:
        D1 = x;
        a = D1 * std::tan(пн);
        D2 = дел(a, std::sin(пн));
        P = N * a;
        F = a * D1 * N / 4;
        р.длина(2, a), р.длина(3, D2), р.длина(4, P), р.длина(5, F);
        break;
    case 2:
        D2 = x;
        a = D2 * std::sin(пн);
        D1 = дел(a, std::tan(пн));
        P = N * a;
        F = a * D1 * N / 4;
        р.длина(2, a), р.длина(3, D1), р.длина(4, P), р.длина(5, F);
        break;
    case 3:
        P = x;
        a = дел(P, N);
        D1 = дел(a, std::tan(пн));
        D2 = дел(a, std::sin(пн));
        F = a * D1 * N / 4;
        р.длина(2, a), р.длина(3, D1), р.длина(4, D2), р.длина(5, F);
        break;
    case 4:
        F = x;
        // Inverts F = N·(D1/2)²·tan(π/N); ДваПи / N / 2 is that same angle π/N.
        D1 = 2 * корень(дел(дел(F, N), std::tan(ДваПи / N / 2)));
        a = std::tan(пн) * D1;
        P = N * a;
        D2 = дел(a, std::sin(пн));
        р.длина(2, a), р.длина(3, D1), р.длина(4, D2), р.длина(5, P);
        break;
    }
    // The number of diagonals, a plain count although it goes out through the row call for
    // lengths: 6·3/2 = 9 for N = 6.
    р.длина(6, N * (N - 3) / 2);
    // The chord between corners m steps apart. For N = 6, m = 4 the angle 240° folds to 120°, and
    // with R = 2 the chord is 4·sin 60° = 3.464. D2 must be set by every variant above, since R
    // comes from it.
    double θ = р.m() * A;
    if (θ > Пи) θ = ДваПи - θ;
    const double R = D2 / 2;
    р.длина(7, (R * 2) * std::sin(θ / 2));
}

// Any two of a, b, the diagonal d, the perimeter P and the area F determine the rectangle.
// Variants 0 to 3 have a given side; 4 to 6 solve a quadratic, take its larger root as b and so
// always report the longer side in row 1.
void Ravno_2(Расчет& р)
{
    const double x = р.вход(0), y = р.вход(1);
    switch (р.вариант()) {
    case 0: {
        const double a = x, b = y;
        р.длина(0, корень(a * a + b * b));
        р.длина(1, a + a + (b + b));
        р.длина(2, b * a);
        break;
    }
    case 1: {
        const double a = x, d = y;
        // Tested before the root below, which needs d² − a² not to be negative.
        if (d < a) р.отказ(с::сторонаДиагональ);
        const double b = корень(d * d - a * a);
        р.длина(0, b);
        р.длина(1, (a + a) + 2 * b);
        р.длина(2, b * a);
        break;
    }
    case 2: {
        const double a = x, P = y;
        if (P < 2 * a) р.отказ(с::сторонаПериметр);
        const double b = P / 2 - a;
        р.длина(0, b);
        р.длина(1, корень(b * b + a * a));
        р.длина(2, b * a);
        break;
    }
    case 3: {
        const double a = x, F = y;
        const double b = дел(F, a);
        р.длина(0, b);
        р.длина(1, корень(b * b + a * a));
        р.длина(2, 2 * b + (a + a));
        break;
    }
    case 4: {
        const double d = x, P = y;
        // From a + b = P/2 and a² + b² = d² the sides are P/4 ± √(d²/2 − P²/16), so a negative
        // radicand means no such rectangle. For d = 5, P = 14 the root is 0.5, giving b = 4, a =
        // 3.
        if (d * d / 2 < P * P / 16) р.отказ(ошибкаДанных);
        const double b = P / 4 + корень(d * d / 2 - P * P / 16);
        const double a = P / 2 - b;
        const double F = b * a;
        // A diagonal longer than P/2 passes the first test but makes a negative, which shows as a
        // negative area.
        if (F < 0) р.отказ(ошибкаДанных);
        р.длина(0, a);
        р.длина(1, b);
        р.длина(2, F);
        break;
    }
    case 5: {
        const double d = x, F = y;
        // The squares of the sides have sum d² and product F², so b² is the larger root. For d =
        // 5, F = 12: b² = 12.5 + 3.5 = 16.
        if (std::pow(d, 4) / 4 < F * F) р.отказ(ошибкаДанных);
        const double b = корень(d * d / 2 + корень(std::pow(d, 4) / 4 - F * F));
        const double a = дел(F, b);
        р.длина(0, a);
        р.длина(1, b);
        р.длина(2, 2 * b + 2 * a);
        break;
    }
    case 6: {
        const double P = x, F = y;
        // The sides have sum P/2 and product F; real ones exist only while F does not exceed the
        // area of the square with the same perimeter, P²/16.
        if (P * P / 16 < F) р.отказ(ошибкаДанных);
        const double b = P / 4 + корень(P * P / 16 - F);
        const double a = дел(F, b);
        р.длина(0, a);
        р.длина(1, b);
        р.длина(2, корень(b * b + a * a));
        break;
    }
    }
}

// Rounding four corners takes (8 − 2π)R off the perimeter and (4 − π)R² off the area of the sharp
// rectangle. The variants solve these two relations for what is missing. For a = 10, b = 6, R = 2
// the perimeter is 28.57 and the area 56.57.
void Ravno_3(Расчет& р)
{
    const double x = р.вход(0), y = р.вход(1), z = р.вход(2);
    // The corners must fit the shape that is finally drawn, also where a
    // side or the radius is computed.
    // The radius is typed in the third box; computed, the first side is blamed.
    const auto радиусВлезает = [&](double R, double a, double b, int фокус = 2) {
        if (R > Min(a, b) / 2) р.отказ(с::радиусПоловина, фокус);
    };
    switch (р.вариант()) {
    case 0: {
        const double a = x, b = y, R = z;
        радиусВлезает(R, a, b);
        р.длина(0, (R + R) * Пи + ((a + a + (b + b)) - 8 * R));
        р.длина(1, R * R * Пи + (b * a - 4 * R * R));
        break;
    }
    case 1: {
        const double a = x, P = y, R = z;
        if (P < 2 * a) р.отказ(с::полупериметрСтороны, 1);
        // The perimeter relation solved for b, that is P/2 + (4 − π)R − a. The radius can be
        // checked only after this, because the limit depends on b.
        const double b = (((P + 8 * R) - 2 * R * Пи) - 2 * a) / 2;
        радиусВлезает(R, a, b);
        р.длина(0, b);
        р.длина(1, R * R * Пи + (a * b - 4 * R * R));
        break;
    }
    case 2: {
        const double a = x, F = y, R = z;
        const double b = дел((4 * R * R + F) - R * R * Пи, a);
        радиусВлезает(R, a, b);
        р.длина(0, b);
        р.длина(1, ((2 * a + 2 * b) - 8 * R) + 2 * R * Пи);
        break;
    }
    case 3: {
        const double a = x, P = y, F = z;
        // Eliminating b leaves R² − aR + q = 0. The smaller root is taken because R cannot exceed
        // a/2. With a = 10, P = 28.57, F = 56.57, q is 16 and R = 5 − 3 = 2.
        const double m = a * a / 4;
        const double q = (F - P * a / 2 + a * a) / ЧетыреМинусПи;
        if (m - q < 0) р.отказ(ошибкаДанных);
        const double R = корень(m) - корень(m - q);
        if (R < 0) р.отказ(ошибкаДанных);
        const double b = дел(F + 4 * R * R - Пи * R * R, a);
        радиусВлезает(R, a, b, 0);
        р.длина(0, b);
        р.длина(1, R);
        break;
    }
    case 4: {
        const double P = x, F = y, R = z;
        // Here m is half the sum of the sides and p their product, both restored to the sharp
        // rectangle, so the sides are m ± √(m² − p). For P = 28.57, F = 56.57, R = 2: m = 8, p =
        // 60, a = 10, b = 6.
        const double m = (P / 2 + R * ЧетыреМинусПи) / 2;
        const double p = F + R * R * ЧетыреМинусПи;
        if (m * m - p < 0) р.отказ(ошибкаДанных);
        const double a = корень(m * m - p) + m;
        const double b = (P / 2 - a) + R * ЧетыреМинусПи;
        р.длина(0, a);
        р.длина(1, b);
        break;
    }
    }
}

// Variant 0 gets both radii and finds the wall S; the other gets S and R and finds the inner
// radius. Both then share the formulas below, with R = r + S so that the corner arcs have common
// centres.
void Ravno_4(Расчет& р)
{
    const double a = р.вход(0), b = р.вход(1);
    double R = 0, r = 0, S = 0;
    if (р.вариант() == 0) {
        R = р.вход(2), r = р.вход(3);
        if (r >= R) р.отказ(с::радиусRr, 2);
        if (R > Min(a, b) / 2) р.отказ(с::радиусПоловина, 2);
        S = R - r;
        р.длина(0, S);
    } else {
        S = р.вход(2), R = р.вход(3);
        if (S > Min(a, b) / 2) р.отказ(с::стенкаПоловина, 2);
        r = R - S;
        р.длина(0, r);
    }
    const double P1 = R * Пи * 2 + ((a + a + (b + b)) - 8 * R);
    // The hollow is narrower by a wall on both sides, hence 2S. With a = 10, b = 6, R = 2, r = 1
    // it is 8 by 4, and the net area is 56.57 − 31.14 = 25.42.
    const double a1 = a - 2 * S, b1 = b - 2 * S;
    const double P2 = ((2 * b1 + 2 * a1) - 8 * r) + 2 * Пи * r;
    р.длина(1, P1);
    р.длина(2, P2);
    р.длина(3, P1 + P2);
    р.длина(4, (R * R * Пи + (a * b - 4 * R * R)) - ((a1 * b1 - 4 * r * r) + Пи * r * r));
    р.проверитьИтог();
}

// These constants pair figure numbers with routines; a routine added here needs its own entry with
// an unused number.
const РегистрацияРасчета р0{0, Ravno_0}, р1{1, Ravno_1}, р2{2, Ravno_2}, р3{3, Ravno_3}, р4{4, Ravno_4};

}  // namespace

}  // namespace figury
