// Compute routines of the round figures 10 to 19. Result value j is the
// slot the prism hand-over reads; their closing check refuses a shown row
// below 0 (the star: 0 or below), in every angle unit.
#include "geometry/round_figures_calc.h"
#include "shell/shared/constants.h"

#include "kit/vb.h"
#include "shell/shared/inverse_trig.h"

#include <array>
#include <cmath>
#include <string>
#include <tuple>

namespace figury {

void проверитьНеОтрицательные(Расчет& р, int последний, bool нольОшибка)
{
    for (int k = 0; k <= последний; ++k) {
        const Строка& s = р.исход().строки[size_t(k)];
        double shown = 0;
        if (s.вид == Строка::Длина) shown = округлить(s.x, р.знаков());
        else if (s.вид == Строка::Угол)
            shown = уголКакПоказан(s.x, р.знаков(), р.единица() == Радианы ? Радианы : Градусы);
        else kit::raise(kit::ErrTypeMismatch);  // an empty row does not convert
        if (нольОшибка && shown == 0 && s.x > 0 && std::isfinite(s.x)) р.отказНоль(k);
        if (shown < 0 || (нольОшибка && shown == 0)) р.отказ(ошибкаДанных);
    }
}

namespace {

double кв(double x) { return kit::checked(x * x); }
double корень(double x) { return kit::Sqr(x); }
double дел(double a, double b) { return kit::Div(a, b); }

// Writes values 0..n-1 as length rows 0..n-1.
void строки(Расчет& р, std::initializer_list<double> значения)
{
    int k = 0;
    for (double x : значения) р.значение(k++, x);
    for (int j = 0; j < k; ++j) р.показатьДлину(j, р.значение(j));
}

void Ravno_10(Расчет& р)
{
    const double x = р.вход(0);
    switch (р.вариант()) {
    case 0: строки(р, {x / 2, x * Пи, кв(x) * Пи / 4}); break;
    case 1: строки(р, {x + x, 2 * (x * Пи), кв(x) * Пи}); break;
    case 2: {
        const double D = x / Пи;
        строки(р, {D, D / 2, кв(D) * Пи / 4});
        break;
    }
    case 3: {
        const double D = корень(x * 4 / Пи);
        строки(р, {D, D / 2, Пи * D});
        break;
    }
    }
    проверитьНеОтрицательные(р, 2);
}

void Ravno_11(Расчет& р)
{
    const int v = р.вариант();
    const double T0 = р.вход(0);
    double z1 = 0, z2 = 0, z3 = 0, z5 = 0;
    switch (v) {
    case 0: {
        const double D = T0, S = р.вход(1);
        if (S >= D / 2) р.отказ("Полудиаметр должен быть больше стенки!");
        z1 = D - 2 * S, z2 = D * Пи, z3 = Пи * z1, z5 = кв(D) * Пи / 4 - кв(z1) * Пи / 4;
        break;
    }
    case 1: {
        const double d = T0, S = р.вход(1);
        z1 = d + 2 * S, z2 = Пи * z1, z3 = d * Пи, z5 = кв(z1) * Пи / 4 - кв(d) * Пи / 4;
        break;
    }
    case 2: {
        const double D = T0, d = р.вход(1);
        if (d >= D) р.отказ("Диаметр ''D'' должен быть больше диаметра ''d''!");
        z1 = D / 2 - d / 2, z2 = D * Пи, z3 = d * Пи, z5 = кв(D) * Пи / 4 - кв(d) * Пи / 4;
        break;
    }
    case 3: {
        const double R = T0, S = р.вход(1);
        if (S >= R) р.отказ("Радиус должен быть больше стенки!");
        z1 = R - S, z2 = R * Пи * 2, z3 = z1 * Пи * 2, z5 = кв(R) * Пи - кв(z1) * Пи;
        break;
    }
    case 4: {
        const double r = T0, S = р.вход(1);
        z1 = S + r, z2 = z1 * Пи * 2, z3 = r * Пи * 2, z5 = кв(z1) * Пи - кв(r) * Пи;
        break;
    }
    default: {
        const double R = T0, r = р.вход(1);
        if (r >= R) р.отказ("Радиус ''R'' должен быть больше радиуса ''r''!");
        z1 = R - r, z2 = R * Пи * 2, z3 = r * Пи * 2, z5 = кв(R) * Пи - кв(r) * Пи;
        break;
    }
    }
    строки(р, {z1, z2, z3, z2 + z3, z5});
    проверитьНеОтрицательные(р, 4);
}

void Ravno_12(Расчет& р)
{
    р.значение(10, р.вход(0));
    р.значение(11, р.вход(1));
    const auto [a, b] = р.упорядочить(0, true);
    const double A = a / 2, B = b / 2;
    // The window shows "0" for an empty abscissa before the run.
    const double X = р.вход(3);
    if (X > A) р.отказ("Значение ''x'' должно быть не более половины ''a''!", 3);
    const double A2 = кв(A), B2 = кв(B);
    const double Y = корень(дел(A2 * B2 - кв(X) * B2, A2));
    const double кривизна = A2 * B2 * kit::Pow(дел(кв(X), кв(A2)) + дел(кв(Y), кв(B2)), 1.5);
    // The perimeter is the engineering approximation, not the exact integral.
    строки(р,
           {Пи * корень(2 * (A2 + B2) - кв(A - B) / 4), Пи * A * B, дел(корень(A2 - B2), A), корень(A2 - B2),
            дел(B2, A), кривизна, Y});
    проверитьНеОтрицательные(р, 6);
}

void Ravno_13(Расчет& р)
{
    р.значение(14, р.вход(0));
    р.значение(15, р.вход(1));
    const auto [L, W] = р.упорядочить(0, true);
    const double R = W / 2;
    строки(р, {R, (L - 2 * R) * 2 + R * ДваПи, (L - 2 * R) * W + Пи * кв(R)});
    проверитьНеОтрицательные(р, 2);
}

// Two circles taken together: r <= R after the ordering, d the distance of
// the centres. Configuration A (the smaller centre on its own side of the
// common chord, x_r >= 0) adds the two outer sectors and the two triangles;
// configuration B takes the smaller circle's segment beyond the chord.
void Ravno_14(Расчет& р)
{
    р.значение(10, р.вход(0));
    р.значение(11, р.вход(1));
    const auto [r, R] = р.упорядочить(0, false);
    double d = 0;
    if (р.вариант() == 0) {
        const double h = р.вход(2);
        if (2 * r + 2 * R < h) р.отказ("Размер ''h'' не должен превышать удвоенной суммы радиусов!", 2);
        if (2 * R >= h) р.отказ("Размер ''h'' должен быть более  двух радиусов ''R''!", 2);
        d = h - r - R;
        р.значение(3, d);
    } else {
        const double a = р.вход(2);
        if (r + R < a) р.отказ("Размер ''a'' не должен превышать суммы радиусов!", 2);
        if (R - r >= a) р.отказ("Размер ''a'' должен быть более  разности радиусов!", 2);
        р.значение(3, r + a + R);
        d = a;
    }
    const double xR = дел((кв(d) + кв(R) - кв(r)) / 2, d);
    р.значение(15, xR);
    // Circles touching from outside leave a radicand or a sine a hair off.
    double радикал = кв(R) - кв(xR);
    if (радикал < 0 && радикал > -1e-9 * кв(R)) радикал = 0;
    const double c = 2 * корень(радикал);
    р.значение(2, c);
    auto арксинус = [](double x) { return shared::ArcSin(x > 1 && x < 1 + 1e-9 ? 1.0 : x); };
    const bool конфигурацияA = d - xR >= 0;
    const double θr = конфигурацияA ? ДваПи - 2 * арксинус(дел(c / 2, r)) : 2 * арксинус(дел(c / 2, r));
    const double θR = ДваПи - 2 * арксинус(дел(c / 2, R));
    р.значение(12, θr);
    р.значение(13, θR);
    р.значение(0, r * θr + R * θR);
    const double sr = (c + 2 * r) / 2, sR = (c + 2 * R) / 2;
    double Tr = корень(sr * кв(sr - r) * (sr - c));
    double TR = корень(sR * кв(sR - R) * (sR - c));
    double F = 0;
    if (конфигурацияA) {
        F = θr * кв(r) / 2 + θR * кв(R) / 2 + Tr + TR;
    } else {
        Tr = θr * кв(r) / 2 - Tr;
        TR = TR + θR * кв(R) / 2;
        F = TR + Tr;
    }
    р.значение(7, Tr);
    р.значение(8, TR);
    р.значение(1, F);
    for (int k = 0; k < 4; ++k) р.показатьДлину(k, р.значение(k));
    проверитьНеОтрицательные(р, 3);
}

void Ravno_15(Расчет& р)
{
    const int v = р.вариант();
    const double T0 = р.вход(0), T1 = р.вход(1);
    double z1 = 0, L = 0, P = 0, F = 0;
    if (v == 0) {
        const double R = T0, A = T1;
        if (A > 360) р.отказ("угол не должен превышать 360!", 1);
        z1 = 2 * R * std::sin(A * Пи / 360);
        L = R * (A * Пи / 180);
        P = 2 * R + L;
        F = A * Пи / 180 * кв(R) / 2;
    } else if (v == 1) {
        const double R = T0, a = T1;
        if (2 * R < a) р.отказ("хорда не должна превышать удвоенного радиуса!", 1);
        z1 = shared::ArcSin(дел(дел(a, R), 2)) * 2;
        L = z1 * R;
        P = 2 * R + L;
        F = z1 * кв(R) / 2;
    } else {
        const double a = T0, A = T1;
        if (A > 360) р.отказ("угол не должен превышать 360!", 1);
        // A full circle has no chord: the sine of 180° with this π is a
        // rounding residue, not a radius.
        if (A == 360) р.отказ(ошибкаДанных, 1);
        const double R = дел(a, std::sin(A * Пи / 360)) / 2;
        z1 = R;
        L = (A * Пи / 180) * R;
        P = 2 * R + L;
        F = (A * Пи / 180) * кв(R) / 2;
    }
    р.значение(0, z1);
    р.значение(1, L);
    р.значение(2, P);
    р.значение(3, F);
    if (v == 1) р.показатьУгол(0, z1);
    else р.показатьДлину(0, z1);
    for (int k = 1; k < 4; ++k) р.показатьДлину(k, р.значение(k));
    проверитьНеОтрицательные(р, 3);
}

// Annular sector: R outer and r inner radius, S the wall, A the angle, B the
// outer chord, H the height along the bisector. Row 2 is the angle where it
// is computed.
void Ravno_16(Расчет& р)
{
    const int v = р.вариант();
    if (v <= 1 && р.вход(2) > 180) р.отказ("угол не должен превышать 180!", 2);
    double R = 0, r = 0, S = 0, A = 0, B = 0, H = 0;
    auto половина = [&] { return A / 180 * Пи / 2; };
    switch (v) {
    case 0:
        R = р.вход(0), S = р.вход(1), A = р.вход(2);
        if (S >= R) р.отказ("стенка должна быть менее радиуса!", 1);
        B = std::sin(половина()) * (2 * R);
        r = R - S;
        H = std::cos(половина()) * S + (1 - std::cos(половина())) * R;
        break;
    case 1:
        S = р.вход(0), B = р.вход(1), A = р.вход(2);
        R = дел(B / 2, std::sin(половина()));
        r = R - S;
        H = std::cos(половина()) * S + (1 - std::cos(половина())) * R;
        break;
    case 2: {
        R = р.вход(0), S = р.вход(1), H = р.вход(2);
        r = R - S;
        const double c = дел(R - H, r);
        // Beyond the radius the angle would pass 180°, which the given-angle
        // variants refuse: no such sector, in any angle unit.
        if (H > R) р.отказ(ошибкаДанных, 2);
        A = 360 * std::atan(дел(корень(1 - кв(c)), c)) / Пи;
        B = std::sin(половина()) * (2 * R);
        break;
    }
    default:
        R = р.вход(0), S = р.вход(1), B = р.вход(2);
        r = R - S;
        A = 180 * (2 * std::atan(дел(дел(B / 2, R), корень(1 - дел(кв(B) / 4, кв(R)))))) / Пи;
        H = std::cos(половина()) * S + (1 - std::cos(половина())) * R;
        break;
    }
    const double z1 = v == 1 ? R : r;
    const double z2 = v == 1 ? r : v == 3 ? H : B;
    const double z3 = v <= 1 ? H : A * Пи / 180;
    const double P = S != 0 ? 2 * S + (R + r) * (A / 180 * Пи) : R * (A / 180 * Пи);
    const double F = (кв(R) - кв(r)) * (Пи * (A / 360));
    р.значение(0, z1);
    р.значение(1, z2);
    р.значение(2, z3);
    р.значение(3, P);
    р.значение(4, F);
    if (v <= 1) р.показатьДлину(2, z3);
    else р.показатьУгол(2, z3);
    for (int k : {0, 1, 3, 4}) р.показатьДлину(k, р.значение(k));
    проверитьНеОтрицательные(р, 4);
}

// Concave kite: a the short sides at the re-entrant vertex, b the long ones
// at the tip, d1 the inner diagonal on the axis, d2 the outer one, L the
// length along the axis; A the re-entrant angle (over 180°), B at the side
// vertices, C at the tip.
void Ravno_17(Расчет& р)
{
    const int v = р.вариант();
    double a = 0, b = 0, d1 = 0, d2 = 0, L = 0, A = 0, B = 0, C = 0;
    if (v <= 5) {
        р.значение(14, р.вход(0));
        р.значение(15, р.вход(1));
        std::tie(a, b) = р.упорядочить(0, false);
    }
    const std::string_view сторонаB = "сторона ''\u0430'' должна быть менее стороны ''b''";
    auto сторонаМенее = [&](double предел) {
        р.отказ("сторона ''\u0430'' должна быть менее " + текстЧисла(kit::Fix(предел * 100) / 100), 0);
    };
    auto d1ПоСторонам = [&] { return корень((кв(a) + кв(b)) - 2 * a * b * std::cos(B)); };
    auto LПоУглу = [&] { return a * std::cos(Пи - A / 2) + d1; };
    switch (v) {
    case 0: {
        d1 = р.вход(2);
        if (d1 >= b) р.отказ("диагональ ''d1'' должна быть менее стороны ''b''", 2);
        const double предел = корень(кв(b) - кв(d1));
        if (предел < a) сторонаМенее(предел);
        A = ДваПи - 2 * shared::ArcCos(дел(дел(дел((кв(b) - кв(a)) - кв(d1), 2), a), d1));
        B = shared::ArcCos(дел(дел(дел((кв(a) + кв(b)) - кв(d1), 2), a), b));
        C = ((Пи - B) - A / 2) * 2;
        d2 = 2 * a * std::sin(Пи - A / 2);
        L = LПоУглу();
        break;
    }
    case 1:
        d2 = р.вход(2);
        if (a <= d2 / 2) р.отказ("половина диагонали ''d2'' должна быть менее стороны ''a''", 2);
        if (a >= b) р.отказ(сторонаB, 0);
        A = (Пи - shared::ArcSin(дел(d2 / 2, a))) * 2;
        C = 2 * shared::ArcSin(дел(a, b) * std::sin(A / 2));
        B = (Пи - A / 2) - C / 2;
        d1 = d1ПоСторонам();
        L = LПоУглу();
        break;
    case 2:
        L = р.вход(2);
        if (a >= b) р.отказ(сторонаB, 0);
        if (L >= b) р.отказ("размер ''L'' должен быть меньше стороны ''b''", 2);
        d2 = 2 * корень(кв(b) - кв(L));
        C = 2 * shared::ArcCos(дел(L, b));
        A = (Пи - shared::ArcSin(дел(d2 / 2, a))) * 2;
        B = (Пи - A / 2) - C / 2;
        d1 = d1ПоСторонам();
        break;
    case 3:
        A = р.вход(2);
        if (a >= b) р.отказ(сторонаB, 0);
        if (A >= 360) р.отказ("угол ''A'' должен быть менее 360°", 2);
        if (A <= 180) р.отказ("угол ''A'' должен быть более 180°", 2);
        A = A * Пи / 180;
        d2 = 2 * a * std::sin(Пи - A / 2);
        L = корень(кв(b) - кв(d2) / 4);
        C = 2 * shared::ArcCos(дел(L, b));
        B = (Пи - A / 2) - C / 2;
        d1 = d1ПоСторонам();
        break;
    case 4: {
        B = р.вход(2);
        if (a >= b) р.отказ(сторонаB, 0);
        if (B >= 90) р.отказ("угол ''B'' должен быть менее 90°", 2);
        B = B * Пи / 180;
        // A longer side a makes the kite convex: refused as at the
        // inner diagonal's bound; at the bound itself it is a triangle.
        const double предел = b * std::cos(B);
        if (a > предел) сторонаМенее(предел);
        d1 = d1ПоСторонам();
        A = ДваПи - 2 * shared::ArcCos(дел(дел(дел((кв(b) - кв(a)) - кв(d1), 2), a), d1));
        C = ((Пи - B) - A / 2) * 2;
        d2 = 2 * a * std::sin(Пи - A / 2);
        L = LПоУглу();
        break;
    }
    case 5:
        C = р.вход(2);
        if (a >= b) р.отказ(сторонаB, 0);
        if (C >= 180) р.отказ("угол ''C'' должен быть менее 180°", 2);
        C = C * Пи / 180;
        A = ДваПи - 2 * shared::ArcSin(дел(b, a) * std::sin(C / 2));
        B = (Пи - C / 2) - A / 2;
        d1 = d1ПоСторонам();
        d2 = 2 * a * std::sin(Пи - A / 2);
        L = LПоУглу();
        break;
    default:
        d1 = р.вход(0), d2 = р.вход(1), L = р.вход(2);
        if (d1 > L) р.отказ("размер ''L'' должен быть более диагонали ''d1''", 2);
        a = корень(кв(d2) / 4 + кв(L - d1));
        b = корень(кв(L) + кв(d2) / 4);
        A = (Пи - shared::ArcSin(дел(d2 / 2, a))) * 2;
        C = 2 * shared::ArcSin(дел(a, b) * std::sin(A / 2));
        B = (Пи - A / 2) - C / 2;
        break;
    }
    const double P = 2 * a + 2 * b;
    const double S = d1 * d2 / 2;
    const double w = дел(a * std::sin(A / 2), std::sin((Пи - A / 2) - B / 2));
    const double r = std::sin(B / 2) * w;
    std::array<double, 5> z{};
    switch (v) {
    case 0: z = {d2, L, A, B, C}; break;
    case 1: z = {d1, L, A, B, C}; break;
    case 2: z = {d1, d2, A, B, C}; break;
    case 3: z = {d1, d2, L, B, C}; break;
    case 4: z = {d1, d2, L, A, C}; break;
    case 5: z = {d1, d2, L, A, B}; break;
    default: z = {a, b, A, B, C}; break;
    }
    for (int j = 0; j < 5; ++j) р.значение(j, z[size_t(j)]);
    р.значение(5, P);
    р.значение(6, S);
    р.значение(7, r);
    р.значение(11, w);
    const int первыйУгол = v >= 3 && v <= 5 ? 3 : 2;
    for (int k = 0; k < 8; ++k) {
        if (k >= первыйУгол && k <= 4) р.показатьУгол(k, р.значение(k));
        else р.показатьДлину(k, р.значение(k));
    }
    проверитьНеОтрицательные(р, 7);
}

// Six-pointed star from any one of L (a side of its twelve), h (the
// height of a point), D and d (the circles through the tips and through the
// inner vertices), P and S. α and α′ are the two forms of 30° the figure
// has always used.
void Ravno_18(Расчет& р)
{
    const int v = р.вариант();
    const double x = р.вход(0);
    const double α = 30.0 / 180 * Пи, α2 = 30 * Пи / 180;
    double L = 0, h = 0, D = 0, d = 0, P = 0, S = 0, пол = 0, высота = 0;
    auto отСтороны = [&] {
        пол = L * std::sin(α);
        высота = пол / std::tan(α);
        d = (пол * 2) / std::sin(α2);
        P = L * 12;
        S = (высота + h) * (пол * 6);
    };
    switch (v) {
    case 0:
    case 1:
    case 4:
        L = v == 0 ? x : v == 4 ? x / 12 : дел(x, std::cos(α));
        h = v == 1 ? x : L * std::cos(α);
        отСтороны();
        D = (высота + h) * 2;
        break;
    case 2:
        D = x;
        h = ((D * std::tan(α2)) / (std::tan(α2) + std::tan(α2))) / 2;
        L = h / std::cos(α);
        отСтороны();
        break;
    case 3:
        d = x;
        пол = (d / 2) * std::sin(α);
        h = пол / std::tan(α2);
        L = h / std::cos(α);
        P = L * 12;
        D = ((d / 2) * std::cos(α2) + h) * 2;
        высота = пол / std::tan(α);
        S = (высота + h) * (пол * 6);
        break;
    default: {
        S = x;
        const double k = 1 / std::tan(α2) + 1 / std::tan(α2);
        const double половинаСтороны = корень((S / 6) / k);
        р.значение(10, k);
        р.значение(11, половинаСтороны);
        D = половинаСтороны * (k * 2);
        h = ((D * std::tan(α2)) / (std::tan(α2) + std::tan(α2))) / 2;
        L = h / std::cos(α);
        пол = L * std::sin(α);
        высота = пол / std::tan(α);
        d = (пол * 2) / std::sin(α2);
        P = L * 12;
        break;
    }
    }
    р.значение(14, пол);
    р.значение(15, высота);
    std::array<double, 5> z{};
    switch (v) {
    case 0: z = {h, D, d, P, S}; break;
    case 1: z = {L, D, d, P, S}; break;
    case 2: z = {L, h, d, P, S}; break;
    case 3: z = {L, h, D, P, S}; break;
    case 4: z = {L, h, D, d, S}; break;
    default: z = {L, h, D, d, P}; break;
    }
    for (int j = 0; j < 5; ++j) р.длина(j, z[size_t(j)]);
    проверитьНеОтрицательные(р, 4, true);
}

// Segment of a circle, at most a half circle: R the radius, a the chord, h
// the height, A the central angle, h1 the centre's distance to the chord.
void Ravno_19(Расчет& р)
{
    const int v = р.вариант();
    double R = 0, a = 0, h = 0, h1 = 0, A = 0;
    switch (v) {
    case 0:
        R = р.вход(0), a = р.вход(1);
        if (a / 2 >= R) р.отказ("Хорда должна быть менее 2 радиусов!", 1);
        h1 = корень(кв(R) - кв(a) / 4);
        h = R - h1;
        A = 2 * std::atan(дел(a / 2, h1));
        break;
    case 1:
        R = р.вход(0), h = р.вход(1);
        // A height of the radius is the half circle, as an angle of 180° is.
        if (h > R) р.отказ("высота не должна быть превышать радиуса!", 1);
        h1 = R - h;
        a = 2 * корень(кв(R) - кв(h1));
        A = 2 * std::atan2(a / 2, h1);
        break;
    case 2:
        a = р.вход(0), h = р.вход(1);
        if (a / 2 <= h) р.отказ("Хорда должна быть более 2 высот!", 0);
        R = дел((кв(h) + кв(a) / 4) / 2, h);
        h1 = R - h;
        A = 2 * std::atan(дел(a / 2, h1));
        break;
    default:
        if (р.вход(0) > 180) р.отказ("Угол должен быть не более 180° !", 0);
        A = р.вход(0) * Пи / 180;
        if (v == 3) {
            a = р.вход(1);
            R = дел(a / 2, std::sin(A / 2));
            h1 = R * std::cos(A / 2);
            h = R - h1;
        } else if (v == 4) {
            R = р.вход(1);
            h1 = R * std::cos(A / 2);
            a = 2 * R * std::sin(A / 2);
            h = R - h1;
        } else {
            h = р.вход(1);
            R = дел(h, 1 - std::cos(A / 2));
            h1 = R * std::cos(A / 2);
            a = 2 * R * std::sin(A / 2);
        }
        break;
    }
    const double L = R * A;
    const double P = a + L;
    const double S = 0.5 * (R * L - a * h1);
    static constexpr int строка0[] = {0, 1, 2, 2, 1, 2};  // h, a, R, R, a, R
    const double значения[] = {h, a, R};
    р.значение(0, значения[строка0[v]]);
    р.значение(1, v <= 2 ? A : v == 5 ? a : h);
    р.значение(2, h1);
    р.значение(3, L);
    р.значение(4, P);
    р.значение(5, S);
    for (int k = 0; k < 6; ++k) {
        if (k == 1 && v <= 2) р.показатьУгол(1, A);
        else р.показатьДлину(k, р.значение(k));
    }
    проверитьНеОтрицательные(р, 5);
}

const РегистрацияРасчета р10{10, Ravno_10}, р11{11, Ravno_11}, р12{12, Ravno_12}, р13{13, Ravno_13}, р14{14, Ravno_14},
    р15{15, Ravno_15}, р16{16, Ravno_16}, р17{17, Ravno_17}, р18{18, Ravno_18}, р19{19, Ravno_19};

}  // namespace

}  // namespace figury
