// The tubular rivet tables: the three standards, their diameter lists, the
// head rows and length ranges by diameter, the length series, the material
// groups and the two wall tables. Plain data, no Qt.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace fasteners {

struct ИнфоПустотелой {
    std::string_view номер;     // "12638-80"
    std::string_view название;  // the title of its label, option and small picture
};
// 12638, 12639, 12640.
extern const std::array<ИнфоПустотелой, 3> стандартыПустотелых;
extern const std::array<std::span<const std::string_view>, 3> диаметрыПустотелых;

struct ДлиныПустотелой {
    double мин, макс;
    int длин;  // lengths the list receives; 0: the standard has no such diameter
};
struct СтрокаПустотелой {
    std::string_view диаметр;                 // the list text, "1,0"
    std::array<std::string_view, 4> головка;  // 12638, 12639, 12640 set A, set B; "" none
    std::array<ДлиныПустотелой, 3> длины;     // 12638, 12639, 12640
};
extern const std::array<СтрокаПустотелой, 17> строкиПустотелых;

struct ДлинаРяда {
    std::string_view текст;  // as the length list shows it, "2,5"
    double мм;
};
extern const std::array<ДлинаРяда, 39> рядДлинПустотелых;

struct ГруппаПустотелой {
    std::string_view код, марка, вид, класс;
    double плотность;
};
extern const std::array<ГруппаПустотелой, 12> группыПустотелых;

// Walls of 12638: the diameters of a row, then the walls of the steel, brass
// and copper classes and those of the aluminium class ("" past the last).
struct СтенкиA {
    std::array<double, 4> d;
    int dn;
    std::array<std::string_view, 4> прочие, алюм;
};
extern const std::array<СтенкиA, 9> стенкиЧастьA;

// Walls of 12639 and 12640: one wall a class ("Сталь", "Латунь", "Медь",
// "Алюм", then any other class), "" for none.
struct СтенкаB {
    std::array<double, 3> d;
    int dn;
    std::array<std::string_view, 5> стенка;
};
extern const std::array<СтенкаB, 9> стенкиЧастьB;

}  // namespace fasteners
