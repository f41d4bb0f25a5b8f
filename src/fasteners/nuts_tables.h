// The tables of the nuts window: the thirteen hex-nut standards with their
// titles, the hex-nut rows (one line per diameter: the coarse size and the
// fine size share the record), the fine-pitch corrections and the special-nut
// records. Texts are UTF-8 as the window shows them; the data file is
// written by tools/tables/nuts_washers_tables.py.
#pragma once

#include <array>
#include <string_view>

namespace fasteners {

// A hex-nut standard as the standards' list offers it, with its title (the
// list's tooltip) and the layout of its records: a height field of 4
// characters ("S 30H18  M71,44") or of 3 ("S 12H6,5M4,07").
struct СтандартГайки {
    std::string_view номер;      // "5915-70"
    std::string_view подсказка;  // "Гайки шестигранные (нормальной точности)"
    bool высота4;
};
// In the list's order.
extern const std::array<СтандартГайки, 13> стандартыГаек;

// One diameter of a standard: its coarse size, its fine size ("" when the
// standard has none), the record of both and, where the fine size's text is
// spaced otherwise, the fine size's own record.
struct СтрокаГаек {
    std::string_view стандарт, крупный, мелкий, запись, записьМелкого;
};
extern const std::array<СтрокаГаек, 228> строкиГаек;

// Steel taken out of a fine-pitch nut, grams per millimetre of its height.
struct ПоправкаШага {
    std::string_view размер, c;  // "М20х1,5", "0,14977708509287"
};
extern const std::array<ПоправкаШага, 17> поправкиШага;

// The special-nut standards in the options' order, with their titles.
struct СтандартСпецГаек {
    std::string_view номер, подсказка;
};
extern const std::array<СтандартСпецГаек, 5> стандартыСпецГаек;

// A special-nut record under its standard (index into стандартыСпецГаек) and key.
struct СпецГайка {
    int вид;
    std::string_view ключ, запись;
};
extern const std::array<СпецГайка, 97> спецГайки;

}  // namespace fasteners
