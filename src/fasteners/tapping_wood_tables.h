// The tables of the self-tapping and wood screw windows, as the standards
// give them: texts are UTF-8 exactly as the windows show them, packed rows
// are cut at fixed positions and read with the comma. The data file is
// written by tools/tables/tapping_wood_tables.py.
#pragma once

#include <array>
#include <string_view>

namespace fasteners {

// ---- self-tapping screws ------------------------------------------------------------

// The six standards in the order of their options: the number in the
// designation ("10619-80"), the caption of the number label with its blanks
// and the tooltip of option, thumbnail and label.
struct СтандартСаморезов {
    std::string_view номер, подпись, подсказка;
};
extern const std::array<СтандартСаморезов, 6> стандартыСаморезов;

// Material group and its two grade lines.
struct ГруппаСаморезов {
    std::string_view группа, строка1, строка2;
};
extern const std::array<ГруппаСаморезов, 4> группыСаморезов;

// Thread pitch texts by diameter.
struct ШагСаморезов {
    std::string_view диаметр, крупный, мелкий;
};
extern const std::array<ШагСаморезов, 6> шагиСаморезов;

// The lengths a diameter offers, in list order.
struct ДлиныСаморезов {
    std::string_view диаметр;
    std::array<int, 12> длины;
    int сколько;
};
extern const std::array<ДлиныСаморезов, 6> длиныСаморезов;

// Head dimensions by diameter, as the labels show them.
struct ГоловкаСаморезов {
    std::string_view диаметр;
    std::string_view dПотайной, kПотайной, fПолупотайной;  // countersunk and raised countersunk
    std::string_view dПолукруглой, kПолукруглой;
};
extern const std::array<ГоловкаСаморезов, 6> головкиСаморезов;

// A cell of a mass table: diameter text, length in mm, kg per 1000 screws.
struct ЯчейкаСаморезов {
    std::string_view диаметр;
    int длина;
    double масса;
};
extern const std::array<ЯчейкаСаморезов, 60> массыПотайных;      // 10619-80, 11652-80
extern const std::array<ЯчейкаСаморезов, 60> массыПолупотайных;  // 10620-80, 11651-80
extern const std::array<ЯчейкаСаморезов, 60> массыПолукруглых;   // 10621-80, 11650-80

enum class ГоловкаВинта { Потайная, Полупотайная, Полукруглая };

// Head kind of the standard at position 0..5 (10619, 10620, 10621, 11650,
// 11651, 11652) and whether its end is pointed.
ГоловкаВинта головкаСтандарта(int стандарт);
bool заостренный(int стандарт);

// The lookup behind the six mass procedures: every cell is tested, the
// diameter compared as text and the length as a number; on a hit the mass
// is written, otherwise `масса1000` is left as it was.
void массаСаморезов(ГоловкаВинта головка, std::string_view диаметр, double длина, double& масса1000);

// The row of a diameter, found as the window finds it: "2,5" by its text,
// the others by their number (nullptr when there is none).
const ДлиныСаморезов* длиныДиаметра(std::string_view диаметр, bool естьЧисло, double число);
const ГоловкаСаморезов* головкаДиаметра(std::string_view диаметр, bool естьЧисло, double число);
const ШагСаморезов* шагДиаметра(std::string_view диаметр, bool естьЧисло, double число);
const ГруппаСаморезов* группаСаморезов(std::string_view группа);

// ---- wood screws ------------------------------------------------------------------------

// One diameter of a standard: the packed mass row (МассаМин, МассаМакс,
// ДлинаМин, ДлинаМакс), the head row (D or S, k) and, for 1146-80, the
// height of the raised part.
struct СтрокаШурупов {
    std::string_view диаметр, массы, головка, f;
};
extern const std::array<СтрокаШурупов, 10> шурупы1144, шурупы1145, шурупы1146;
extern const std::array<СтрокаШурупов, 6> шурупы11473;

extern const std::array<std::string_view, 10> диаметрыШурупов;
extern const std::array<std::string_view, 6> диаметрыШурупов11473;
// The length series `РядДлин` and `РядДлин11473`.
extern const std::array<int, 18> РядДлинШурупов, РядДлинШурупов11473;

}  // namespace fasteners
