/*
 * Picks tubular rivet data out of constant tables and computes the mass of a batch. The value of
 * Пустотелая doubles as an index into the tables, so its order has to match theirs. Mass takes two
 * steps: объемПустотелойНаПи gives the volume divided by pi, and массаПустотелых multiplies pi
 * back in with count and density.
 */
#include "fasteners/tubular_rivets_calc.h"

#include "shell/shared/constants.h"

namespace fasteners {

namespace {
using Модуль1::Пи;
}

const ИнфоПустотелой& инфоПустотелой(Пустотелая п) { return стандартыПустотелых[size_t(п)]; }

std::vector<std::string_view> диаметрыПустотелой(Пустотелая п)
{
    const auto& с = диаметрыПустотелых[size_t(п)];
    return {с.begin(), с.end()};
}

// Returns nullptr both for an unknown diameter and for one whose length count is 0 under this
// standard.
const ДлиныПустотелой* длиныПоДиаметру(Пустотелая п, std::string_view диаметр)
{
    for (const СтрокаПустотелой& с : строкиПустотелых)
        if (с.диаметр == диаметр) return с.длины[size_t(п)].длин > 0 ? &с.длины[size_t(п)] : nullptr;
    return nullptr;
}

std::vector<std::string_view> длиныПустотелой(double мин, double макс, bool с2_5)
{
    std::vector<std::string_view> v;
    for (const ДлинаРяда& L : рядДлинПустотелых)
        if (макс >= L.мм && мин <= L.мм && (с2_5 || L.мм != 2.5)) v.push_back(L.текст);
    return v;
}

std::string_view строкаГоловкиПустотелой(Пустотелая п, double исполнение, std::string_view диаметр)
{
    // 12640 has two head sets: execution 2 reads index 3, the others index 2.
    const size_t набор = п == Пустотелая::Г12640 ? (исполнение == 2 ? 3 : 2) : size_t(п);
    for (const СтрокаПустотелой& с : строкиПустотелых)
        if (с.диаметр == диаметр) return с.головка[набор];
    return {};
}

namespace {
template <class Row>
bool подходит(const Row& r, bool первая, double d)
{
    // The first row holds every diameter up to its largest.
    if (первая) return d <= r.d[size_t(r.dn - 1)];
    // Only the first dn entries of d are filled in, so the loop stops there.
    for (int i = 0; i < r.dn; ++i)
        if (d == r.d[size_t(i)]) return true;
    return false;
}

std::vector<std::string_view> непустые(std::span<const std::string_view> v)
{
    std::vector<std::string_view> out;
    for (std::string_view s : v)
        if (!s.empty()) out.push_back(s);
    return out;
}
}  // namespace

std::vector<std::string_view> стенкиПустотелой(Пустотелая п, double d, std::string_view класс)
{
    if (п == Пустотелая::Г12638) {
        // This fallback means 12638 offers walls even for a diameter no row names, while the other
        // two standards return an empty list.
        const СтенкиA* ряд = &стенкиЧастьA.back();  // any other diameter: the largest
        for (size_t i = 0; i < стенкиЧастьA.size(); ++i)
            if (подходит(стенкиЧастьA[i], i == 0, d)) {
                ряд = &стенкиЧастьA[i];
                break;
            }
        return непустые(класс == "Алюм" ? ряд->алюм : ряд->прочие);
    }
    static constexpr std::string_view классы[4] = {"Сталь", "Латунь", "Медь", "Алюм"};
    // Column 4 serves a class that is none of the four names.
    size_t столбец = 4;
    for (size_t i = 0; i < 4; ++i)
        if (класс == классы[i]) столбец = i;
    for (size_t i = 0; i < стенкиЧастьB.size(); ++i)
        if (подходит(стенкиЧастьB[i], i == 0, d)) {
            const std::string_view s = стенкиЧастьB[i].стенка[столбец];
            if (s.empty()) return {};
            return {s};
        }
    return {};
}

const ГруппаПустотелой* группаПустотелой(std::string_view код)
{
    for (const ГруппаПустотелой& г : группыПустотелых)
        if (г.код == код) return &г;
    return nullptr;
}

std::vector<std::string_view> группыПоДиаметру(Пустотелая п, double d)
{
    const double предел = п == Пустотелая::Г12638 ? 1.8 : 2.5;
    // Up to and including the limit only the first seven groups are offered, so the order of the
    // table matters.
    const size_t n = d > предел ? группыПустотелых.size() : 7;
    std::vector<std::string_view> v;
    for (size_t i = 0; i < n; ++i) v.push_back(группыПустотелых[i].код);
    return v;
}

std::vector<std::string_view> исполненияПустотелой(Пустотелая п, bool сДиаметромБольше2_5)
{
    if (п != Пустотелая::Г12640) return {"1", "2"};
    if (сДиаметромБольше2_5) return {"1", "2", "3"};
    return {"1", "3"};
}

double объемПустотелойНаПи(Пустотелая п, double исполнение, double d, double L, double s, double D, double k)
{
    const double c = п == Пустотелая::Г12640 ? (исполнение == 3 ? 1.5 : 1) : (исполнение == 1 ? 1 : 1.5);
    const double cs = c * s;
    // t is the width of the head ring measured inwards from D. With d = 4, D = 7 and s = 0.5 it is
    // 2, and t * (D - t) = 10 equals (49 - 9) / 4, the ring between diameters 7 and 3.
    const double t = s + (D / 2 - d / 2);
    const double трубка = L * s * (d - cs);
    double головка = 0;
    switch (п) {
    // k is a divisor here and for 12640, so it must not be 0.
    case Пустотелая::Г12638: головка = s * (1 + ((k - cs) / 4) / k) * t * (D - t); break;
    case Пустотелая::Г12639: головка = s * t * (D - t); break;
    case Пустотелая::Г12640: головка = 0.94 * s * (1 + (k - cs) / k) * t * (D - t); break;
    }
    return трубка + головка;
}

double массаПустотелых(double объемНаПи, double количество, double плотность)
{
    // For sizes in mm and a density in g/cm3, the first 1000 turns mm3 into cm3 and the second
    // turns grams into kilograms.
    return плотность * (объемНаПи * (Пи / 1000) * количество / 1000);
}

}  // namespace fasteners
