// Semi-tubular rivets: the rows of a standard and diameter, the executions a
// diameter has, the head row of an execution, the standard lengths between a
// row's bounds and the mass of 1000 rivets. No Qt.
#pragma once

#include "fasteners/semitubular_rivet_tables.h"

#include <string_view>
#include <vector>

namespace fasteners {

enum class Полупустотелая { Г12641, Г12642, Г12643 };

const ИнфоПолупустотелой& инфоПолупустотелой(Полупустотелая з);

// The row of the diameter list text, compared character for character.
const СтрокаПолупустотелой* строкаПолупустотелой(Полупустотелая з, std::string_view диаметр);
// The diameter list of a standard (12641-80 has no "1,4").
std::vector<std::string_view> диаметрыПолупустотелых(Полупустотелая з);

// Execution 2 exists from 2 to 8 mm for the flat head, from 2 to 6 mm for the
// others, both bounds included.
bool естьИсполнение2(Полупустотелая з, double диаметр);

// The head row of the standard, execution and diameter text; empty when the
// execution is neither 1 nor 2 or the diameter has no row of it.
std::string_view головкаПолупустотелой(Полупустотелая з, int исполнение, std::string_view диаметр);

// The members of the length series within [мин, макс], bounds included; 19
// only for 12641-80.
std::vector<int> длиныПолупустотелой(Полупустотелая з, double мин, double макс);

// The group of a code, compared character for character.
const ГруппаЗаклепки* группаПолупустотелой(std::string_view код);

// The mass of 1000 steel rivets of length L on the line through the row's two
// points; the slope is taken first, as the window always did.
double масса1000Полупустотелых(double L, double дМин, double дМакс, double мМин, double мМакс);

}  // namespace fasteners
