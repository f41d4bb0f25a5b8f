#include "blanks/forging_calc.h"

#include "shell/shared/constants.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace blanks {

namespace {

using Модуль1::Пи;

template <std::size_t N>
std::optional<std::size_t> band(const std::array<double, N>& tops, double key)
{
    for (std::size_t i = 0; i < N; ++i)
        if (key <= tops[i]) return i;
    return std::nullopt;
}

template <std::size_t R, std::size_t C>
std::optional<ЯчейкаПоковки> ячейка(const ТаблицаПоковки<R, C>& t, double row, double column)
{
    const auto i = band(t.строки, row);
    if (!i) return std::nullopt;
    const auto j = band(t.столбцы, column);
    if (!j) return std::nullopt;
    const ЯчейкаПоковки c = t.ячейки[*i][*j];
    if (c.p < 0) return std::nullopt;
    return c;
}

}  // namespace

std::optional<ЯчейкаПоковки> ячейкаДлинной(double T, double B) { return ячейка(длиннаяПоковка, T, B); }

std::optional<ЯчейкаПоковки> ячейкаКороткой(double R, double C) { return ячейка(короткаяПоковка, R, C); }

std::optional<РазмерыПоковки> теоретическаяПоковка(bool прямоугольник, double H, double B, double L, int n)
{
    const double T = n * L;
    const double шаг = резПоковки * (n - 1);
    if (поДлиннойТаблице(T, B)) {
        const auto c = ячейкаДлинной(T, B);
        if (!c) return std::nullopt;
        return РазмерыПоковки{прямоугольник ? H + c->p : 0, B + c->p, T + шаг + c->q};
    }
    // Short table: a rectangle by its total length and thickness, a round
    // part by its diameter and total length (its height).
    const auto c = прямоугольник ? ячейкаКороткой(T, H) : ячейкаКороткой(B, T);
    if (!c) return std::nullopt;
    if (прямоугольник) return РазмерыПоковки{H + c->q, B + c->p, T + шаг + c->p};
    return РазмерыПоковки{0, B + c->p, T + шаг + c->q};
}

double массаПоковки(bool прямоугольник, double плотность, double H, double B, double L)
{
    if (прямоугольник) return плотность * H * B * L / 1e6;
    return плотность * Пи * B * B * L / 4 / 1e6;
}

double площадьЗаготовки(СечениеЗаготовки сечение, double a, double b)
{
    switch (сечение) {
    case СечениеЗаготовки::круг: return a * a * Пи / 4;
    case СечениеЗаготовки::квадрат: return a * a;
    case СечениеЗаготовки::прямоугольник: return a * b;
    case СечениеЗаготовки::шестигранник: return std::pow(3, 0.5) * a * a / 2;
    }
    return 0;
}

МалаяПоковка поковкаМалДляДеталей(bool прямоугольник, double H, double B, double L, double Ho, double Bo, double Lo,
                                  int n)
{
    const double ряд = n * Lo + резПоковки * (n - 1);
    if (!прямоугольник) {
        if (B < Bo) return {МалыйРазмер::диаметр, Bo};
        if (L < ряд) return {МалыйРазмер::длина, ряд};
        return {МалыйРазмер::нет, 0};
    }
    const double поковка[3] = {H, B, L};
    for (int i = 0; i < 3; ++i)
        if (поковка[i] >= Ho && деталиВПлане(поковка[(i + 1) % 3], поковка[(i + 2) % 3], Bo, Lo, n, резПоковки))
            return {МалыйРазмер::нет, 0};
    const МалыйРазмер размеры[3] = {МалыйРазмер::толщина, МалыйРазмер::ширина, МалыйРазмер::длина};
    const ПорядокРазмеров п = упорядочить(H, B, L);
    const int порядок[3] = {п.наименьший, п.средний, п.наибольший};
    const double детали[3] = {Ho, Bo, ряд};  // sorted, as the row is at least Lo
    for (int i = 0; i < 3; ++i) {
        const int j = порядок[i];
        if (поковка[j] >= детали[i]) continue;
        // The least for this size, the other two kept: the smallest size of
        // the row it may take while they hold the other two.
        double неМенее = детали[i];
        bool другиеДержат = false;
        for (int к = 0; к < 3; ++к) {
            const double a = детали[(к + 1) % 3], b = детали[(к + 2) % 3];
            const double x = поковка[(j + 1) % 3], y = поковка[(j + 2) % 3];
            if ((x >= a && y >= b) || (x >= b && y >= a)) {
                неМенее = другиеДержат ? std::min(неМенее, детали[к]) : детали[к];
                другиеДержат = true;
            }
        }
        return {размеры[j], неМенее};
    }
    return {МалыйРазмер::нет, 0};  // not reached: the row is one of the grids above
}

double наименьшееСечение(bool прямоугольник, double H, double B, double L)
{
    if (!прямоугольник) return Пи * B * B / 4;
    const ПорядокРазмеров п = упорядочить(H, B, L);
    const double р[3] = {H, B, L};
    return р[п.наименьший] * р[п.средний];
}

namespace {

// Whether a billet a x b of the volume V (mm3) may be forged into a forging
// whose smallest cross-section is Aп: as wide as that section, or short
// enough to upset.
bool куётся(СечениеЗаготовки сечение, double a, double b, double V, double Aп)
{
    const double A = площадьЗаготовки(сечение, a, b);
    const double толщина = сечение == СечениеЗаготовки::прямоугольник ? std::min(a, b) : a;
    return A >= Aп || V / A <= осадкаНеДлиннее * толщина;
}

// The least x from which куётся holds, x in place of the size (or of the
// width), rounded up to hundredths: what holds only above grows with x.
double наименьшийКующийся(const std::function<bool(double)>& куётсяПри, double x)
{
    double lo = 0, hi = std::max(x, 1e-3);
    while (!куётсяПри(hi)) {
        lo = hi;
        hi *= 2;
    }
    for (int i = 0; i < 200 && hi - lo > 1e-9 * hi; ++i) {
        const double mid = (lo + hi) / 2;
        (куётсяПри(mid) ? hi : lo) = mid;
    }
    double сотые = std::ceil(hi * 100 - 1e-6) / 100;
    while (!куётсяПри(сотые)) сотые += 0.01;
    return сотые;
}

}  // namespace

ДлинаЗаготовки длинаЗаготовки(СечениеЗаготовки сечение, double a, double b, double Мз, double ρ,
                              double наибольшийРазмерПоковки, double наименьшееСечениеПоковки)
{
    if (!(Мз > 0 && ρ > 0)) return {ОшибкаЗаготовки::массаПоковки, 0};
    if (!(a > 0)) return {ОшибкаЗаготовки::размер, 0};
    const bool прямоугольник = сечение == СечениеЗаготовки::прямоугольник;
    if (прямоугольник && !(b > 0)) return {ОшибкаЗаготовки::ширина, 0};
    if (a > наибольшийРазмерПоковки) return {ОшибкаЗаготовки::размерШирПоковки, 0};
    if (прямоугольник && b > наибольшийРазмерПоковки) return {ОшибкаЗаготовки::ширинаШирПоковки, 0};
    const double V = Мз * 1e6 / ρ;
    if (!куётся(сечение, a, b, V, наименьшееСечениеПоковки)) {
        // The thinner side of a rectangle is the one to widen.
        const bool поШирине = прямоугольник && b < a;
        const double неМенее = поШирине
            ? наименьшийКующийся([&](double x) { return куётся(сечение, a, x, V, наименьшееСечениеПоковки); }, b)
            : наименьшийКующийся([&](double x) { return куётся(сечение, x, b, V, наименьшееСечениеПоковки); }, a);
        return {поШирине ? ОшибкаЗаготовки::ширинаОсадки : ОшибкаЗаготовки::размерОсадки, 0, неМенее};
    }
    const double Lз = V / площадьЗаготовки(сечение, a, b);
    if (!(Lз >= кратчайшаяЗаготовка)) {
        // The wider side of a rectangle is the one to narrow.
        const bool поШирине = прямоугольник && b > a;
        return {поШирине ? ОшибкаЗаготовки::ширина : ОшибкаЗаготовки::размер, Lз};
    }
    return {ОшибкаЗаготовки::нет, Lз};
}

}  // namespace blanks
