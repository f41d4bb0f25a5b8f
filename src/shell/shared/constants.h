// The numbers every window computes with, declared once: a window or formula
// file uses these instead of a value of its own, so that changing one
// changes them all. Plain C++, for the formula files too.
#pragma once

#include "shell/shared/unit_factors.h"

namespace Модуль1 {

// The program's pi: fifteen digits, not a more precise value. The pi keys,
// the conversion between degrees and radians and every formula use it, and
// the results shown depend on this exact value.
inline constexpr double Пи = 3.14159265358979;
// Its multiples as the formulas use them (the same doubles as the fifteen
// digits written out: 6,28318530717958, 12,56637061435916 and
// 0,85840734641021).
inline constexpr double ДваПи = 2 * Пи;
inline constexpr double ЧетыреПи = 4 * Пи;
inline constexpr double ЧетыреМинусПи = 4 - Пи;

// The inch in millimetres, the units table's (unit_factors.h): the inch
// key, the inch threads and the cutting window's conversions. Correctly
// rounded, the same double as 25.4.
inline constexpr double Дюйм = double(ДюймВМм.числитель) / double(ДюймВМм.знаменатель);

// The density of steel in g/cm3 (= kg/dm3). The tabulated masses of rolled
// sections, pipes and fasteners are steel masses; another material's mass is
// one of them times its density divided by this.
inline constexpr double ПлотностьСтали = 7.85;

}  // namespace Модуль1
