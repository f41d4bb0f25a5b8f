// Tables of the units window: quantities with their units, decimal
// prefixes, and each unit's exact size in its quantity's base unit with its
// full names. The data is generated into units_tables.cpp from data/units
// by tools/tables/units_tables.py.
#pragma once

#include <array>
#include <string_view>

namespace units {

struct Величина {
    std::string_view название;
    std::array<std::string_view, 12> единицы;
    int число;
};
extern const std::array<Величина, 15> ЕдиницыВеличин;

// `степень` is the power of ten; `текст` the caret text shown in place of
// the number ("10 ^ 12"), empty where the number itself is shown.
struct Приставка {
    std::string_view название;
    std::string_view текст;
    int степень;
    std::string_view обозначение;
};
extern const std::array<Приставка, 12> ТаблицаПриставок;

// π as a fraction ("n/d"), within 1E-36 of it.
extern const std::string_view ПиДробью;

// A unit of a quantity: an amount x of it is (x + смещение) · множитель ·
// π^степеньПи of the quantity's base unit, both fractions written "n/d"
// (the offset only a temperature's). The name under the target list is
// `названиеЦелевой` where the window writes it otherwise.
struct Единица {
    std::string_view величина, единица;
    std::string_view множитель;
    int степеньПи;
    std::string_view смещение;
    std::string_view название, названиеЦелевой;
};
extern const std::array<Единица, 94> ЕдиницыМер;

}  // namespace units
