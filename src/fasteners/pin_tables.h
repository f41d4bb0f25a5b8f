// The pin tables: per standard its title, kind, the caption and items of the
// execution list and its packed rows by diameter (the diameters in the
// list's order), the length series, the accuracy classes and the mass values
// by diameter. Plain data, no Qt.
#pragma once

#include <array>
#include <cmath>
#include <span>
#include <string_view>

namespace fasteners {

struct СтрокаШтифта {
    std::string_view диаметр;  // the list text, "2,5"
    std::string_view строка;   // packed row, cut by the standard's fields
};

struct СтандартШтифта {
    std::string_view название;  // "ГОСТ 3128-70"
    std::string_view вид;       // "Штифты цилиндрические незакаленные"
    std::string_view подпись;   // caption of the execution list
    int исполнений;
    std::array<std::string_view, 3> исполнения;
    int ширина;  // characters of a row
    std::span<const СтрокаШтифта> строки;
    std::span<const double> ряд;  // length series, ascending
};

// 3128-70, 3129-70, 9464-79, 9465-79, 10774-80, 12207-79.
extern const std::array<СтандартШтифта, 6> стандартыШтифтов;

// Where a field stands in a row: 1-based start and width (0: no such field).
struct ПолеШтифта {
    int начало = 0, ширина = 0;
};
struct ПоляШтифта {
    ПолеШтифта фаска, скругление, шейка, резьба, глубинаРезьбы, цапфа, глубинаОтверстия, диаметрОтверстия, торец, мин,
        макс;
};
extern const std::array<ПоляШтифта, 6> поляШтифтов;

// Rows: indexes 0 to 3, index 4, index 5; columns: execution 1, 2, 3.
extern const std::array<std::array<std::string_view, 3>, 3> классыШтифтов;

// k of 9464-79; m0 (g), c and v of 9465-79; NAN where the standard lacks the diameter.
struct ЗначенияМассыШтифта {
    std::string_view диаметр;
    double k, m0, c, v;
};
extern const std::array<ЗначенияМассыШтифта, 12> значенияМассыШтифтов;

}  // namespace fasteners
