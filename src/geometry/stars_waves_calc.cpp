// Compute routines of the crescent (figure 24), the wave (25), the regular
// N-pointed star (26), the N-fold wave (27), the five-pointed star (28) and
// the saw-tooth star (29). Result row k keeps its value as result value k.
#include "geometry/figure_calc.h"
#include "shell/shared/limits.h"
#include "geometry/figure_messages_20_41.h"
#include "shell/shared/constants.h"

#include "kit/vb.h"
#include "shell/shared/inverse_trig.h"

#include <cmath>
#include <string>

namespace figury {

namespace {

namespace с = сообщения_20_41;
using shared::ArcCos;
using shared::ArcSin;
using Модуль1::ЧетыреПи;

double корень(double x) { return kit::Sqr(x); }
double дел(double a, double b) { return kit::Div(a, b); }
double кв(double x) { return x * x; }

// ---- crescent: outer arc r over the chord a, inner arc R, height h, thickness S ----

void Ravno_24(Расчет& р)
{
    const int v = р.вариант();
    double r = 0, R = 0, a = 0, h = 0, S = 0, A = 0, B = 0;
    if (v < 3) std::tie(r, R) = р.упорядочить(0, false);
    switch (v) {
    case 0:
        a = р.вход(2);
        if (a > 2 * r) р.отказ(с::хордаДвухРадиусов, 2);
        break;
    case 1:
        h = р.вход(2);
        if (h >= 2 * r) р.отказ(с::высотаДвухРадиусов, 2);
        break;
    case 2:
        S = р.вход(2);
        if (S > 2 * r) р.отказ(с::толщинаДвухРадиусов, 2);
        break;
    case 3:
        a = р.вход(0), h = р.вход(1), S = р.вход(2);
        if (S > h) р.отказ(с::толщинаВысоты, 1);
        break;
    }
    // The arc over the chord a: the minor one, or the major one when it rises
    // more than its radius.
    const auto дуга = [&](double радиус, bool большая) {
        const double x = 2 * ArcSin(дел(a / 2, радиус));
        return большая ? ДваПи - x : x;
    };
    const auto сегмент = [&](double ρ, double φ) { return φ / 2 * ρ * ρ - a * ρ / 2 * std::cos(φ / 2); };
    if (v == 0) {
        const double e = корень(r * r - a * a / 4), f = корень(R * R - a * a / 4);
        h = r - e;
        A = дуга(r, false), B = дуга(R, false);
        S = h - (R - f);
    } else if (v < 3) {
        if (v == 2) h = дел((S * S + 2 * S * R) / 2, (S + R) - r);
        a = 2 * корень(r * r - кв(r - h));
        корень(r * r - a * a / 4);
        const double f = корень(R * R - a * a / 4);
        A = дуга(r, h > r), B = дуга(R, false);
        S = h - (R - f);
    } else {
        r = дел((a * a / 4 + h * h) / 2, h);
        R = дел((a * a / 4 + h * h + S * S - 2 * h * S) / 2, h - S);
        // The inner arc too is more than a half circle when it rises above its radius.
        A = дуга(r, h > r), B = дуга(R, h - S > R);
    }
    const double P = r * A + R * B, площадь = сегмент(r, A) - сегмент(R, B), L = (R + S) - r;
    р.значение(5, P), р.значение(6, площадь);
    switch (v) {
    case 0: р.длина(0, h), р.длина(1, S); break;
    case 1: р.длина(0, a), р.длина(1, S); break;
    case 2: р.длина(0, a), р.длина(1, h); break;
    case 3: р.длина(0, r), р.длина(1, R); break;
    }
    р.угол(2, A), р.угол(3, B);
    р.длина(4, L), р.длина(5, P), р.длина(6, площадь);
    р.проверитьИтог();
}

// ---- wave (N = 1) and N-fold wave: a strip of thickness a bent into arcs ---------

void Ravno_25_27(Расчет& р)
{
    const bool кратная = р.фигура() == 27;
    const auto [h, a] = р.упорядочить(1, true);
    const double L = р.вход(0);
    const double N = кратная ? р.N() : 1;
    const double w = L / N;
    if (!кратная && 2 * (h - a) >= L) р.отказ(std::string(с::длинаВолны) + "\n\r" + std::string(с::тоЕсть), 0);
    if (кратная && w <= 2 * (h - a)) р.отказ(с::волнаНеравенство, 2 * N, с::волнаНеравенствоКонец, 0);
    const double ρ = дел(w * w / 16 + кв(h - a) / 4, h - a);
    const double θ = 2 * ArcSin(дел(w / 4, ρ));
    const double P = θ * ρ * 4 * N + 2 * a;
    // The bent strip: its thickness times the length of its centre line (a·L
    // would be the strip laid flat).
    const double площадь = 2 * N * θ * ρ * a;
    const int k = кратная ? 1 : 0;
    р.значение(k + 2, P), р.значение(k + 3, площадь);
    if (кратная) р.длина(0, w);
    р.длина(k, ρ), р.угол(k + 1, θ), р.длина(k + 2, P), р.длина(k + 3, площадь);
    р.проверитьИтог();
}

// ---- the stars on the diagonals of a regular N-gon -------------------------------
// t = α/2 (half the angle at the centre between two rays), u = β/2 (half the
// angle at a tip).

struct Звезда {
    double L = 0, h = 0, q = 0, r = 0, D = 0, d = 0, P = 0, S = 0;
};

Звезда звезда(Расчет& р, double N, double t, double u, bool пятиконечная)
{
    Звезда з;
    const double x = р.вход(0);
    const auto отСтороны = [&] {
        з.h = з.L * std::cos(u), з.q = з.L * std::sin(u), з.r = дел(з.q, std::tan(t));
        з.D = 2 * (з.h + з.r), з.d = дел(2 * з.q, std::sin(t));
        з.P = 2 * з.L * N, з.S = N * з.q * (з.h + з.r);
    };
    const auto отДиаметра = [&](double D) {
        з.h = дел(D * std::tan(t), std::tan(u) + std::tan(t)) / 2;
        з.L = дел(з.h, std::cos(u));
        отСтороны();
    };
    switch (р.вариант()) {
    case 0: з.L = x, отСтороны(); break;
    case 1: з.L = дел(x, std::cos(u)), отСтороны(); break;
    case 2: отДиаметра(x); break;
    case 3:
        з.d = x, з.q = x / 2 * std::sin(t), з.h = дел(з.q, std::tan(u)), з.L = дел(з.h, std::cos(u));
        if (пятиконечная) {
            з.r = x / 2 * std::cos(t);
        } else {
            з.q = з.L * std::sin(u);
            з.r = дел(з.q, std::tan(t));
        }
        з.D = 2 * (з.h + з.r), з.P = 2 * з.L * N, з.S = N * з.q * (з.h + з.r);
        break;
    case 4: з.L = x / N / 2, отСтороны(); break;
    case 5: {
        const double Q = дел(1, std::tan(t)) + дел(1, std::tan(u));
        const double D = 2 * Q * корень(дел(x / N, Q));
        отДиаметра(D);
        з.D = D, з.S = x;
        break;
    }
    }
    return з;
}

// Rows of the five lengths not given, from the row `первая` on.
void строкиЗвезды(Расчет& р, const Звезда& з, int первая)
{
    const double все[] = {з.L, з.h, з.D, з.d, з.P, з.S};
    const int дано = р.вариант();
    int k = первая;
    for (int i = 0; i < 6; ++i)
        if (i != дано) р.значение(k, все[i]), ++k;
    k = первая;
    for (int i = 0; i < 6; ++i)
        if (i != дано) р.длина(k++, все[i]);
}

void Ravno_26(Расчет& р)
{
    const double N = р.N();
    const double α = ДваПи / N, β = Пи - ЧетыреПи / N, γ = (Пи + β) / 2;
    const Звезда з = звезда(р, N, α / 2, β / 2, false);
    р.угол(0, α), р.угол(1, β), р.угол(2, γ);
    строкиЗвезды(р, з, 3);
    р.проверитьИтог(4);
}

void Ravno_28(Расчет& р)
{
    const Звезда з = звезда(р, 5, 36 * Пи / 180, 18 * Пи / 180, true);
    строкиЗвезды(р, з, 0);
    р.проверитьИтог();
}

// ---- saw-tooth star: N tips on the circle D, N notches on the circle d ----------

void Ravno_29(Расчет& р)
{
    const auto [D, d] = р.упорядочить(0, true);
    const double N = р.N();
    const double предел = D * std::cos(дел(Пи, N));
    if (предел - d <= 0) р.отказ(с::диаметрВписанной, shared::граница(предел, shared::вниз), "!", 1);
    const double φ = ДваПи / N / 2;
    const double Z = D * std::sin(φ);
    const double L = корень(кв(D / 2 - d / 2 * std::cos(φ)) + кв(d / 2 * std::sin(φ)));
    const double t = дел(d / 2 * std::sin(φ), D / 2 - d / 2 * std::cos(φ));
    const double вершина = std::atan(t) + std::atan(t);
    const double P = N * L * 2, S = N * D * d / 4 * std::sin(φ);
    const double впадина = ArcCos(дел((2 * L * L - Z * Z) / 2, L * L));
    р.значение(4, P), р.значение(5, S);
    р.угол(0, впадина), р.угол(1, вершина);
    р.длина(2, L), р.длина(3, Z), р.длина(4, P), р.длина(5, S);
    р.проверитьИтог(3);
}

const РегистрацияРасчета р24{24, Ravno_24}, р25{25, Ravno_25_27}, р26{26, Ravno_26}, р27{27, Ravno_25_27},
    р28{28, Ravno_28}, р29{29, Ravno_29};

}  // namespace

}  // namespace figury
