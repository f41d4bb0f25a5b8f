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
    const double ряд = длинаРяда(n, L, резПоковки);
    if (поДлиннойТаблице(T, B)) {
        const auto c = ячейкаДлинной(T, B);
        if (!c) return std::nullopt;
        return РазмерыПоковки{прямоугольник ? H + c->p : 0, B + c->p, ряд + c->q};
    }
    // Short table: a rectangle by its total length and thickness, a round
    // part by its diameter and total length (its height).
    const auto c = прямоугольник ? ячейкаКороткой(T, H) : ячейкаКороткой(B, T);
    if (!c) return std::nullopt;
    if (прямоугольник) return РазмерыПоковки{H + c->q, B + c->p, ряд + c->p};
    return РазмерыПоковки{0, B + c->p, ряд + c->q};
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
    const double ряд = длинаРяда(n, Lo, резПоковки);
    МалаяПоковка м{МалыйРазмер::нет, 0};
    if (!прямоугольник) {
        const bool шире = неМенее(B, Bo), длиннее = неМенее(L, ряд);
        if (шире && длиннее) return м;
        if (шире || длиннее) {
            м.размер = шире ? МалыйРазмер::длина : МалыйРазмер::диаметр;
            const double нужно = шире ? ряд : Bo;
            м.неМенее = наименьшаяСотая([&](double x) { return неМенее(x, нужно); }, нужно);
            return м;
        }
        м.размер = МалыйРазмер::диаметр;
        м.одинНеВместит = true;
        м.пример = {0, Bo, ряд};
        return м;
    }
    const Размеры3 поковка{H, B, L}, деталь{Ho, Bo, Lo};
    if (деталиВБлоке(поковка, деталь, n, резПоковки)) return м;
    const МалыйРазмер размеры[3] = {МалыйРазмер::толщина, МалыйРазмер::ширина, МалыйРазмер::длина};
    const Нехватка н = чтоМало(поковка, деталь, n, резПоковки);
    if (н.размер >= 0) {
        м.размер = размеры[н.размер];
        м.неМенее = н.неМенее;
        return м;
    }
    // No size alone: the parts end to end, each size of the forging against
    // the one of that row in its place in order.
    Размеры3 row{Ho, Bo, ряд};
    std::sort(row.begin(), row.end());
    м.одинНеВместит = true;
    м.пример = {row[0], row[1], row[2]};
    const ПорядокРазмеров п = упорядочить(H, B, L);
    const int порядок[3] = {п.наименьший, п.средний, п.наибольший};
    м.размер = размеры[порядок[2]];
    for (int i = 0; i < 3; ++i)
        if (!неМенее(поковка[std::size_t(порядок[i])], row[std::size_t(i)])) {
            м.размер = размеры[порядок[i]];
            break;
        }
    return м;
}

namespace {

// A size of the billet: its extent as the volume counts it (a round or
// hexagonal section as the square of its area) and as it stands when upset
// (its diameter, size across flats or side; its length).
struct Размер {
    double x, t;
};

// The least of the billet's sizes across the face it stands on when pressed
// along its size j: the other two as they stand.
double поперёк(const std::array<Размер, 3>& з, std::size_t j)
{
    double least = 0;
    for (std::size_t k = 0; k < 3; ++k)
        if (k != j) least = least == 0 ? з[k].t : std::min(least, з[k].t);
    return least;
}

// Whether the billet may stand to be pressed along its size j: on the face
// across it, at most осадкаНеДлиннее of that face's least sizes tall.
bool стоит(const std::array<Размер, 3>& з, std::size_t j) { return неБолее(з[j].t, осадкаНеДлиннее * поперёк(з, j)); }

// Whether the billet's sizes forge into the forging's: matched in some
// order, each size thicker than its forging size drawn down; where any must
// grow, the billet is upset along sizes that do not grow, each one it may
// stand on, and their upsets together give the growth.
bool куётся(const std::array<Размер, 3>& з, const Размеры3& f)
{
    std::array<std::size_t, 3> в{0, 1, 2};  // the billet's size i goes to the forging's в[i]
    do {
        double нужно = 1, даёт = 1;
        bool растёт = false, осадить = false;
        for (std::size_t i = 0; i < 3; ++i)
            if (!неМенее(з[i].x, f[в[i]])) {
                растёт = true;
                нужно *= f[в[i]] / з[i].x;
            }
        if (!растёт) return true;
        for (std::size_t j = 0; j < 3; ++j)
            if (неМенее(з[j].x, f[в[j]]) && стоит(з, j)) {
                осадить = true;
                даёт *= з[j].x / f[в[j]];
            }
        if (осадить && неМенее(даёт, нужно)) return true;
    } while (std::next_permutation(в.begin(), в.end()));
    return false;
}

// The figures a refusal of куётся names, of the plain match (the billet's
// sizes in order against the forging's): the forging size the size that
// must grow the most is to reach, and of the sizes that do not grow the one
// whose upset would give the most, first among those too tall to stand on
// their face: its height, the least size across its face, and the most it
// may stand.
Осадка почемуНеКуётся(const std::array<Размер, 3>& з, const Размеры3& f, const Размеры3& fВидимые)
{
    std::array<std::size_t, 3> по{0, 1, 2}, fпо{0, 1, 2};
    std::sort(по.begin(), по.end(), [&](std::size_t a, std::size_t b) { return з[a].x < з[b].x; });
    std::sort(fпо.begin(), fпо.end(), [&](std::size_t a, std::size_t b) { return f[a] < f[b]; });
    Осадка о;
    double больше = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        const double к = f[fпо[k]] / з[по[k]].x;
        if (!неМенее(з[по[k]].x, f[fпо[k]]) && к > больше) {
            больше = к;
            о.до = fВидимые[fпо[k]];
        }
    }
    // Of the sizes that do not grow and that `берёт` takes, the one whose
    // upset would give the most; false when there is none.
    const auto назвать = [&](auto берёт) {
        double даёт = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t j = по[k];
            if (!неМенее(з[j].x, f[fпо[k]]) || !берёт(j)) continue;
            if (з[j].x / f[fпо[k]] > даёт) {
                даёт = з[j].x / f[fпо[k]];
                о.высота = з[j].t;
                о.толщина = поперёк(з, j);
            }
        }
        return даёт > 0;
    };
    // A size too tall to stand on its face first: its upset is what the
    // rule forbids, and its height against the most it may stand says why.
    if (!назвать([&](std::size_t j) { return !стоит(з, j); }))
        // Every one may stand: their upsets together fall short, and the
        // one that would give the most comes nearest to enough.
        назвать([](std::size_t) { return true; });
    о.предел = осадкаНеДлиннее * о.толщина;
    return о;
}

}  // namespace

ДлинаЗаготовки длинаЗаготовки(СечениеЗаготовки сечение, double a, double b, double Мз, double ρ, bool прямоугольнаяПоковка,
                              const РазмерыПоковки& поковка)
{
    const bool прямоугольник = сечение == СечениеЗаготовки::прямоугольник;
    const double наибольший = std::max({прямоугольнаяПоковка ? поковка.H : 0, поковка.B, поковка.L});
    // The forging as the rule reads it: a round one's section as the square of its area.
    const double круг = std::sqrt(Пи / 4) * поковка.B;
    const Размеры3 f = прямоугольнаяПоковка ? Размеры3{поковка.H, поковка.B, поковка.L} : Размеры3{круг, круг, поковка.L};
    const Размеры3 fВидимые = прямоугольнаяПоковка ? f : Размеры3{поковка.B, поковка.B, поковка.L};
    const double V = Мз * 1e6 / ρ;
    // What the rule says of a billet a x b, the upset apart.
    const auto суть = [&](double a, double b, Осадка* почему) -> ДлинаЗаготовки {
        if (!(a > 0)) return {ОшибкаЗаготовки::размер, 0};
        if (прямоугольник && !(b > 0)) return {ОшибкаЗаготовки::ширина, 0};
        if (!неБолее(a, наибольший)) return {ОшибкаЗаготовки::размерШирПоковки, 0};
        if (прямоугольник && !неБолее(b, наибольший)) return {ОшибкаЗаготовки::ширинаШирПоковки, 0};
        const double A = площадьЗаготовки(сечение, a, b);
        const double Lз = V / A;
        const std::array<Размер, 3> з = прямоугольник
            ? std::array<Размер, 3>{Размер{a, a}, Размер{b, b}, Размер{Lз, Lз}}
            : std::array<Размер, 3>{Размер{std::sqrt(A), a}, Размер{std::sqrt(A), a}, Размер{Lз, Lз}};
        if (!(Lз >= кратчайшаяЗаготовка)) {
            // The wider side of a rectangle is the one to narrow.
            const bool поШирине = прямоугольник && b > a;
            return {поШирине ? ОшибкаЗаготовки::ширина : ОшибкаЗаготовки::размер, Lз};
        }
        if (!куётся(з, f)) {
            if (почему) *почему = почемуНеКуётся(з, f, fВидимые);
            // The thinner side of a rectangle is the one named.
            const bool поШирине = прямоугольник && b < a;
            return {поШирине ? ОшибкаЗаготовки::ширинаОсадки : ОшибкаЗаготовки::размерОсадки, 0};
        }
        return {ОшибкаЗаготовки::нет, Lз};
    };
    if (!(Мз > 0 && ρ > 0)) return {ОшибкаЗаготовки::массаПоковки, 0};
    ДлинаЗаготовки з = суть(a, b, nullptr);
    if (з.ошибка != ОшибкаЗаготовки::размерОсадки && з.ошибка != ОшибкаЗаготовки::ширинаОсадки) return з;
    суть(a, b, &з.осадка);
    // The nearest value the rule takes, of the size named, then of the
    // other: above it, else below it, to the hundredth.
    const bool поШирине = з.ошибка == ОшибкаЗаготовки::ширинаОсадки;
    for (const bool ширину : {поШирине, !поШирине}) {
        if (ширину && !прямоугольник) continue;
        const double x = ширину ? b : a;
        const auto берёт = [&](double v) {
            return суть(ширину ? a : v, ширину ? v : b, nullptr).ошибка == ОшибкаЗаготовки::нет;
        };
        const auto [выше, ниже] = ближайшаяСотая(берёт, x, наибольший);
        if (!выше && !ниже) continue;
        з.неМенее = выше;
        з.неБолее = ниже;
        з.ошибка = ширину ? ОшибкаЗаготовки::ширинаОсадки : ОшибкаЗаготовки::размерОсадки;
        break;
    }
    return з;
}

}  // namespace blanks
