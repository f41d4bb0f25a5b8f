// Compute routines of the round figures 10 to 19. Result value j is the
// slot the prism hand-over reads; their closing check refuses a shown row
// below 0 (the star: 0 or below), in every angle unit.
#include "geometry/round_figures_calc.h"

#include "geometry/figures_module.h"

#include "kit/vb.h"

#include <cmath>

namespace figury {

void проверитьНеОтрицательные(Расчет& р, int последний, bool нольОшибка)
{
    for (int k = 0; k <= последний; ++k) {
        const Строка& s = р.исход().строки[size_t(k)];
        double shown = 0;
        if (s.вид == Строка::Длина) shown = округлить(s.x, р.знаков());
        else if (s.вид == Строка::Угол)
            shown = уголКакПоказан(s.x, р.знаков(), р.единица() == Радианы ? Радианы : Градусы);
        else kit::raise(kit::ErrTypeMismatch);   // an empty row does not convert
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
    if (X > A) р.отказ("Значение ''x'' должно быть не более половины ''a''!");
    const double A2 = кв(A), B2 = кв(B);
    const double Y = корень(дел(A2 * B2 - кв(X) * B2, A2));
    const double кривизна = A2 * B2 * kit::Pow(дел(кв(X), кв(A2)) + дел(кв(Y), кв(B2)), 1.5);
    // The perimeter is the engineering approximation, not the exact integral.
    строки(р, {Пи * корень(2 * (A2 + B2) - кв(A - B) / 4), Пи * A * B, дел(корень(A2 - B2), A), корень(A2 - B2),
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
        if (2 * r + 2 * R < h) р.отказ("Размер ''h'' не должен превышать удвоенной суммы радиусов!");
        if (2 * R >= h) р.отказ("Размер ''h'' должен быть более  двух радиусов ''R''!");
        d = h - r - R;
        р.значение(3, d);
    } else {
        const double a = р.вход(2);
        if (r + R < a) р.отказ("Размер ''a'' не должен превышать суммы радиусов!");
        if (R - r >= a) р.отказ("Размер ''a'' должен быть более  разности радиусов!");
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
    auto арксинус = [](double x) { return Фигуры::ArcSin(x > 1 && x < 1 + 1e-9 ? 1.0 : x); };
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
        z1 = Фигуры::ArcSin(дел(дел(a, R), 2)) * 2;
        L = z1 * R;
        P = 2 * R + L;
        F = z1 * кв(R) / 2;
    } else {
        const double a = T0, A = T1;
        if (A > 360) р.отказ("угол не должен превышать 360!", 1);
        // A full circle has no chord: the sine of 180° with this π is a
        // rounding residue, not a radius.
        if (A == 360) р.отказ(ошибкаДанных);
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

const РегистрацияРасчета р10{10, Ravno_10}, р11{11, Ravno_11}, р12{12, Ravno_12}, р13{13, Ravno_13}, р14{14, Ravno_14},
    р15{15, Ravno_15};

}  // namespace

}  // namespace figury
