// Lookups and formulas of the self-tapping and wood screw windows, over the
// tables of tapping_wood_tables.h.
#pragma once

#include "fasteners/tapping_wood_tables.h"

#include <span>
#include <string_view>
#include <vector>

namespace fasteners {

// ---- wood screws ----------------------------------------------------------------------

enum class СтандартШурупов { Г1144, Г1145, Г1146, Г11473 };

// The rows of a standard, and the row whose diameter text equals `диаметр`
// exactly (nullptr when none does).
std::span<const СтрокаШурупов> строкиШурупов(СтандартШурупов стандарт);
const СтрокаШурупов* строкаШурупов(СтандартШурупов стандарт, std::string_view диаметр);

// The members of the standard's length series from длинаМин to длинаМакс,
// both ends included.
std::vector<int> длиныШурупов(СтандартШурупов стандарт, double длинаМин, int длинаМакс);

// Mass of 1000 steel screws of length L on the line through the row's two points.
double масса1000Шурупов(double массаМин, double массаМакс, double длинаМин, double длинаМакс, double L);

// How many executions a length offers: "1" to "4" up to 22 mm, "1" and "3" above.
int исполненийШурупов(double длина);

}  // namespace fasteners
