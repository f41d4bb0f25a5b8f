// The screw tables: the twelve machine-screw standards with their titles and
// designation suffixes, the size lists, the length series with its
// exclusions, and the packed dimension rows of the fourteen tables (the
// extended-thread tables of four standards apart). Plain data, no Qt.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace fasteners {

struct СтандартВинтаИнфо {
    std::string_view номер;              // "1476"
    std::string_view название;           // title of the option and the number label
    std::string_view названиеМиниатюры;  // title of the thumbnail (differs for 1488 only)
    std::string_view суффикс;            // " ГОСТ 1476-93", after the length in the designation
};

// In the order of the window's table: 1476, 1477, 1478, 1482, 1485, 1488,
// 1491, 11738, 17473, 17474, 17475, 11644.
extern const std::array<СтандартВинтаИнфо, 12> стандартыВинтов;

enum class Шаг { Крупный, Мелкий, Любой };

struct СписокРазмеровВинтов {
    std::array<std::string_view, 4> стандарты;  // unused places empty
    Шаг шаг;
    std::array<std::string_view, 18> размеры;  // unused places empty
};
extern const std::array<СписокРазмеровВинтов, 9> спискиРазмеровВинтов;

// The 52 lengths as the list writes them ("2", "2,5", ...) and their values.
struct ДлинаРяда {
    std::string_view текст;
    double значение;
};
extern const std::array<ДлинаРяда, 52> рядДлинВинтов;

struct ИсключениеДлины {
    std::string_view длина;
    std::array<std::string_view, 2> стандарты;
};
extern const std::array<ИсключениеДлины, 11> исключенияДлинВинтов;

// A size and its packed row (ЗаписьВинта).
struct СтрокаВинта {
    std::string_view размер;
    std::string_view строка;
};

// The fourteen tables, in the order ДлинаРезьбы tests them.
enum class ТаблицаВинтов {
    Г1491,
    Г1491У,
    Г17473,
    Г17474,
    Г17474У,
    Г17475,
    Г17475У,
    Г11644,
    Г11644У,
    Г1476,
    Г1478,
    Г11738,
    Г1482,
    Г1488
};
extern const std::array<std::span<const СтрокаВинта>, 14> таблицыВинтов;

}  // namespace fasteners
