// The stud tables: the twelve stud standards with their titles, the coarse
// sizes, the packed rows of both families
// (ЗаписьШпильки), the screw-in ends and the reduced shank diameters.
// Plain data, no Qt. The stud length series is рядШпилек of metiz_tables.h.
#pragma once

#include <array>
#include <string_view>

namespace fasteners {

struct СтандартШпильки {
    std::string_view номер;     // "22032-76"
    std::string_view название;  // the standard's tooltip
};
extern const std::array<СтандартШпильки, 12> стандартыШпилек;

// Latin "M" and "x", as the size list shows them.
extern const std::array<std::string_view, 20> размерыШпилекКрупные;

// One size with its row in each family: 20 coarse sizes, then 14 fine ones.
struct СтрокаШпильки {
    std::string_view размер;
    std::string_view сквозная;   // through family, 35 characters
    std::string_view резьбовая;  // tapped-hole family, 39 characters
};
extern const std::array<СтрокаШпильки, 34> строкиШпилек;

// The screw-in end by nominal diameter, for the 1d, 1,25d, 1,6d, 2d and 2,5d
// standards.
struct ВвинчиваемыйКонец {
    double d;
    std::array<double, 5> b1;
};
extern const std::array<ВвинчиваемыйКонец, 20> ввинчиваемыеКонцы;

// The reduced shank diameter of execution 2 by size.
struct УменьшенныйСтержень {
    std::string_view размер;
    double диаметр;
};
extern const std::array<УменьшенныйСтержень, 34> уменьшенныеСтержни;

}  // namespace fasteners
