/*
 * Finds units, quantities and prefixes in the static tables by exact text and converts amounts
 * between units with rational arithmetic. Look-ups return pointers into the tables, or null when
 * nothing matches, and the functions built on them turn null into an empty result. Conversion
 * combines the sizes and offsets of two rows and does no rounding.
 */
#include "units/units_calc.h"

#include <string>

namespace units {

namespace {

// Reduces the fraction after reading it in base 10, so "6/4" becomes 3/2.
kit::Rational дробь(std::string_view текст)
{
    kit::Rational r(std::string(текст), 10);
    r.canonicalize();
    return r;
}

// The unit's size in the base unit, π included.
kit::Rational размер(const Единица& е)
{
    kit::Rational r = дробь(е.множитель);
    const kit::Rational π = дробь(ПиДробью);
    // At most one of the two loops runs: a power of 1 multiplies by π once, -1 divides once, and 0
    // does neither.
    for (int k = 0; k < е.степеньПи; ++k) r *= π;
    for (int k = 0; k > е.степеньПи; --k) r /= π;
    return r;
}

// Searches across all quantities, so if two rows share a unit text the first one supplies the
// name.
const Единица* единицаПоТексту(std::string_view единица)
{
    for (const auto& е : ЕдиницыМер)
        if (е.единица == единица) return &е;
    return nullptr;
}

}  // namespace

const Величина* величина(std::string_view название)
{
    for (const auto& в : ЕдиницыВеличин)
        if (в.название == название) return &в;
    return nullptr;
}

const Единица* единицаВеличины(std::string_view величина, std::string_view единица)
{
    for (const auto& е : ЕдиницыМер)
        if (е.величина == величина && е.единица == единица) return &е;
    return nullptr;
}

std::optional<kit::Rational> перевести(const kit::Rational& количество, std::string_view величина, std::string_view из,
                                       std::string_view в)
{
    const Единица* a = единицаВеличины(величина, из);
    const Единица* b = единицаВеличины(величина, в);
    if (!a || !b) return std::nullopt;
    // Equal pointers mean the same table row, so the amount goes back untouched.
    if (a == b) return количество;
    // One product of the two sizes, then the offsets: exact, rounded once when written.
    return kit::Rational((количество + дробь(a->смещение)) * (размер(*a) / размер(*b)) - дробь(b->смещение));
}

std::optional<kit::Rational> абсолютныйНуль(std::string_view шкала)
{
    const Единица* е = единицаВеличины(Температура, шкала);
    if (!е) return std::nullopt;
    // The scale's reading at which x + смещение becomes zero.
    return kit::Rational(-дробь(е->смещение));
}

std::string_view названиеИсходной(std::string_view единица)
{
    const Единица* е = единицаПоТексту(единица);
    return е ? е->название : std::string_view();
}

std::string_view названиеЦелевой(std::string_view единица)
{
    const Единица* е = единицаПоТексту(единица);
    if (!е) return {};
    return е->названиеЦелевой.empty() ? е->название : е->названиеЦелевой;
}

const Приставка* приставка(std::string_view название)
{
    for (const auto& п : ТаблицаПриставок)
        if (п.название == название) return &п;
    return nullptr;
}

const Приставка* приставкаПоТексту(std::string_view текст)
{
    // The test for an empty caret text keeps an empty field from matching a row that shows its
    // number instead.
    for (int k : {12, 9, 6, -12, -9, -6})
        for (const auto& п : ТаблицаПриставок)
            if (п.степень == k && !п.текст.empty() && п.текст == текст) return &п;
    return nullptr;
}

}  // namespace units

#include <cmath>

double units::степеньДесяти(int k) { return std::pow(10.0, k); }
