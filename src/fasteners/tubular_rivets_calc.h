// Tubular rivets: the lists of a standard and diameter (lengths, walls,
// executions, groups), the head row of the choice and the mass from the
// rivet's geometry. No Qt.
#pragma once

#include "fasteners/tubular_rivet_tables.h"

#include <string_view>
#include <vector>

namespace fasteners {

enum class Пустотелая { Г12638, Г12639, Г12640 };

const ИнфоПустотелой& инфоПустотелой(Пустотелая п);
std::vector<std::string_view> диаметрыПустотелой(Пустотелая п);

// The length range of the diameter list text (compared character for
// character); nullptr when the standard has no such diameter.
const ДлиныПустотелой* длиныПоДиаметру(Пустотелая п, std::string_view диаметр);
// The series members within [мин, макс], bounds included; 2,5 only when asked.
std::vector<std::string_view> длиныПустотелой(double мин, double макс, bool с2_5);

// The head row of the diameter text: 12640 takes set B for execution 2, set
// A otherwise. Empty when there is none.
std::string_view строкаГоловкиПустотелой(Пустотелая п, double исполнение, std::string_view диаметр);

// The walls the wall list receives: 12638 by its own table, the other two by
// the one-wall table; empty when the diameter has none.
std::vector<std::string_view> стенкиПустотелой(Пустотелая п, double d, std::string_view класс);

// The group of a code, compared character for character.
const ГруппаПустотелой* группаПустотелой(std::string_view код);
// The codes offered for a diameter: copper and aluminium only above 1,8
// (12638) or 2,5 (the other two).
std::vector<std::string_view> группыПоДиаметру(Пустотелая п, double d);

// The executions: 12640 offers "1", "3", and "2" between them above 2,5
// once a diameter is known; the other two "1", "2".
std::vector<std::string_view> исполненияПустотелой(Пустотелая п, bool сДиаметромБольше2_5);

// The volume over π in mm³: the tube of the shank plus the head ring times
// the factor of the head's shape, the products formed from the left. For
// 12639 the head height is the wall.
double объемПустотелойНаПи(Пустотелая п, double исполнение, double d, double L, double s, double D, double k);
// The batch mass in kg: density × (((V × (π / 1000)) × count) / 1000).
double массаПустотелых(double объемНаПи, double количество, double плотность);

}  // namespace fasteners
