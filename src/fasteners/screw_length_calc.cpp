#include "fasteners/screw_length_calc.h"

#include "fasteners/metiz.h"

#include <algorithm>

namespace fasteners {

Винт винтДлины(int индекс)
{
    const std::string_view подпись = винтыДлины.at(size_t(индекс)).подпись;
    for (Винт в : всеВинты)
        if (инфоВинта(в).номер == подпись) return в;
    return Винт::Г11738;  // every caption is a screws window's number
}

ШайбаВинта шайбаВинта(int индекс)
{
    switch (индекс) {
    case 0: return ШайбаВинта::Выбор;
    case 4: return ШайбаВинта::Пружинная;
    default: return ШайбаВинта::Нет;
    }
}

std::string_view строкаПределовВинта(int индекс, std::string_view резьба)
{
    for (const auto& п : пределыВинтов)
        if (п.винт == индекс && п.резьба == резьба) return п.строка;
    return {};
}

std::vector<std::string_view> резьбыВинта(int индекс)
{
    std::vector<std::string_view> р;
    for (std::string_view размер : резьбыВинтовДлины.at(size_t(индекс)))
        if (!размер.empty() && !строкаПределовВинта(индекс, размер).empty()) р.push_back(размер);
    return р;
}

ДлинаВинта длинаВинта(double A, double глубина, double s, double Lmin, double Lmax)
{
    const double x = A + (глубина + s);  // A + allowance, as the largest A is told
    if (x > Lmax) return {ДлинаВинта::Превышена, 0, глубина};
    // The washer lies under the head in this case too.
    if (x < Lmin) return {ДлинаВинта::Кратчайший, Lmin, Lmin - A - s};
    // Two longest lengths (7 and 11 of 17473 M1,2 and M1,4) lie between series
    // values: the series must not give a screw longer than the size has.
    const double L = std::min(илиНоль(ДлинаБолтаПоРяду(x)), Lmax);
    return {ДлинаВинта::ПоРяду, L, L - A - s};
}

}  // namespace fasteners
