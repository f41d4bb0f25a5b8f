// Tables of the units window: quantities with their units, decimal
// prefixes, conversion factors of every ordered pair of units, temperature
// formulas and the full names of the units. The data is generated into
// units_tables.cpp by tools/tables/units_tables.py.
#pragma once

#include <array>
#include <cstdint>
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

struct Дробь {
    std::uint64_t числитель, знаменатель;
};
// π as a fraction, within 1E-36 of it.
extern const Дробь ПиДробью;

// The factor of one ordered pair, exactly: a fraction times π to the power
// `степеньПи` (the angular units), with the expression it was written as.
struct Множитель {
    std::string_view из, в;
    Дробь дробь;
    int степеньПи;
    std::string_view выражение;
};
extern const std::array<Множитель, 534> МножителиПеревода;

struct ФормулаТемпературы {
    std::string_view из, в;
    double (*формула)(double);
    std::string_view выражение;
};
extern const std::array<ФормулаТемпературы, 20> ФормулыТемператур;

struct ПолноеНазвание {
    std::string_view единица, название;
};
extern const std::array<ПолноеНазвание, 91> ПолныеНазванияЕдиниц;
// The one unit named differently under the target list.
extern const ПолноеНазвание ИсключениеЦелевогоНазвания;

}  // namespace units
