// The solid rivet tables: per standard the diameters in the list's order with
// their packed head row and packed length-and-mass row, the length series and
// the material groups. Plain data, no Qt.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace fasteners {

struct СтрокаЗаклепки {
    std::string_view диаметр;  // the list text, "1,2"
    std::string_view головка;  // packed head row, cut by the standard's fields
    std::string_view масса;    // packed row: lengths 1-2, 3-5; masses 6-10, 11-17
    int длин;                  // lengths the list receives
};

// 10299, 10300, 10301, 10302, 10303.
extern const std::array<std::span<const СтрокаЗаклепки>, 5> строкиЗаклепок;
extern const std::array<int, 51> рядДлинЗаклепок;

struct ГруппаЗаклепки {
    std::string_view код, марка, вид;
    double плотность;
};
extern const std::array<ГруппаЗаклепки, 12> группыЗаклепок;

}  // namespace fasteners
