#include "blanks/forging_calc.h"

#include "shell/shared/constants.h"

#include <cmath>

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
    const double шаг = 7.0 * (n - 1);  // 7 mm between neighbouring parts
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

МалыйРазмер поковкаМалДляДеталей(bool прямоугольник, double H, double B, double L, double Ho, double Bo, double Lo,
                                 int n)
{
    if (!прямоугольник) {
        if (B < Bo) return МалыйРазмер::диаметр;
        if (L < n * Lo) return МалыйРазмер::длина;
        return МалыйРазмер::нет;
    }
    const МалыйРазмер размеры[3] = {МалыйРазмер::толщина, МалыйРазмер::ширина, МалыйРазмер::длина};
    const double поковка[3] = {H, B, L};
    const ПорядокРазмеров п = упорядочить(H, B, L);
    const int порядок[3] = {п.наименьший, п.средний, п.наибольший};
    const double детали[3] = {Ho, Bo, n * Lo};  // sorted, as n·Lo is at least Lo
    for (int i = 0; i < 3; ++i)
        if (поковка[порядок[i]] < детали[i]) return размеры[порядок[i]];
    return МалыйРазмер::нет;
}

ДлинаЗаготовки длинаЗаготовки(СечениеЗаготовки сечение, double a, double b, double Мз, double ρ,
                              double наибольшийРазмерПоковки)
{
    if (!(Мз > 0 && ρ > 0)) return {ОшибкаЗаготовки::массаПоковки, 0};
    if (!(a > 0)) return {ОшибкаЗаготовки::размер, 0};
    const bool прямоугольник = сечение == СечениеЗаготовки::прямоугольник;
    if (прямоугольник && !(b > 0)) return {ОшибкаЗаготовки::ширина, 0};
    if (a > наибольшийРазмерПоковки) return {ОшибкаЗаготовки::размерШирПоковки, 0};
    if (прямоугольник && b > наибольшийРазмерПоковки) return {ОшибкаЗаготовки::ширинаШирПоковки, 0};
    const double Lз = Мз * 1e6 / (ρ * площадьЗаготовки(сечение, a, b));
    if (!(Lз >= кратчайшаяЗаготовка)) {
        // The wider side of a rectangle is the one to narrow.
        const bool поШирине = прямоугольник && b > a;
        return {поШирине ? ОшибкаЗаготовки::ширина : ОшибкаЗаготовки::размер, Lз};
    }
    return {ОшибкаЗаготовки::нет, Lз};
}

}  // namespace blanks
