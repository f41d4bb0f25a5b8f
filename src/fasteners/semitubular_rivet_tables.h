// The semi-tubular rivet tables: per standard the diameters in the list's
// order with their packed length-and-mass row and the packed head rows of
// both executions, the length series and the material groups. Plain data, no Qt.
#pragma once

#include "fasteners/rivet_tables.h"

#include <array>
#include <span>
#include <string_view>

namespace fasteners {

struct ИнфоПолупустотелой {
    std::string_view номер;     // "12641-80"
    std::string_view название;  // the title of its label, option and small picture
};
// 12641, 12642, 12643.
extern const std::array<ИнфоПолупустотелой, 3> стандартыПолупустотелых;

struct СтрокаПолупустотелой {
    std::string_view диаметр;   // the list text, "1,0"
    std::string_view масса;     // packed row: lengths 1-2, 3-4; masses 5-10, 11-16
    std::string_view головка1;  // head row of execution 1: height 1-4, hole 5-7, depth 8-10, head 11-
    std::string_view головка2;  // the same of execution 2; empty where it has none
    int длин;                   // lengths the list receives
};

extern const std::array<std::span<const СтрокаПолупустотелой>, 3> строкиПолупустотелых;
// 19 belongs to it only for 12641-80.
extern const std::array<int, 38> рядДлинПолупустотелых;
extern const std::array<ГруппаЗаклепки, 12> группыПолупустотелых;

}  // namespace fasteners
