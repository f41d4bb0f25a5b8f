// Solid rivets: the rows of a standard and diameter, the standard lengths
// between a row's bounds and the batch mass. No Qt.
#pragma once

#include "fasteners/rivet_tables.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fasteners {

enum class Заклепка { Г10299, Г10300, Г10301, Г10302, Г10303 };

struct ИнфоЗаклепки {
    std::string_view номер;     // "10299-80"
    std::string_view название;  // the title of its label, option and small picture
};
const ИнфоЗаклепки& инфоЗаклепки(Заклепка з);

// The row of the diameter list text, compared character for character.
const СтрокаЗаклепки* строкаЗаклепки(Заклепка з, std::string_view диаметр);
std::vector<std::string_view> диаметрыЗаклепок(Заклепка з);

// The members of the length series within [мин, макс], bounds included.
std::vector<int> длиныЗаклепки(double мин, double макс);

// The group of a code, compared character for character.
const ГруппаЗаклепки* группаЗаклепки(std::string_view код);

// The mass of 1000 steel rivets of length L on the line through the row's two
// points, then of the batch: m1000 × K / 1000 / 7,85 × density, in this order.
double масса1000Заклепок(double L, double дМин, double дМакс, double мМин, double мМакс);
double массаПартииЗаклепок(double m1000, double K, double плотность);

// Field places (1-based start, width) of the head rows.
struct ПоляГоловки {
    int угол = 0, угол_ш = 0;
    int d = 0, d_ш = 0;
    int низ = 0, низ_ш = 0;    // countersunk or flat part (Метка4)
    int верх = 0, верх_ш = 0;  // rounded part (Метка2)
};
const ПоляГоловки& поляГоловки(Заклепка з);

}  // namespace fasteners
