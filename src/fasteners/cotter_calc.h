// Cotter pins: lookups by list text, the length list of a row, the length
// that goes into the mass, the batch mass and the designation. No Qt.
#pragma once

#include "fasteners/cotter_tables.h"

#include <string>
#include <string_view>
#include <vector>

namespace fasteners {

// Lookups by the list text, compared character for character; nullptr when
// the text names none of the items.
const МатериалШплинта* материалШплинта(std::string_view код);
const ПокрытиеШплинта* покрытиеШплинта(std::string_view код);
const СтрокаШплинта* строкаШплинта(std::string_view диаметр);

// The members of the length series within [мин, макс], bounds included.
std::vector<int> длиныШплинта(double мин, double макс);

// The length of wire in the pin: the picked length and the eye, and above
// nominal 13 also nominal × leg extension / 40.
double длинаПроволокиШплинта(double длина, double ушко, double номинал, double отгиб);

// A solid steel rod of the wire diameter and that length, scaled by the
// material factor, times the count; kilograms.
double массаШплинтов(double количество, double проволока, double длинаПроволоки, double множитель);

// "Шплинт 2,5x20.3.139 ГОСТ 397-79": the material part unless "0", the
// coating with its thickness unless the coating is empty.
std::string обозначениеШплинта(std::string_view диаметр, std::string_view длина, std::string_view материал,
                               std::string_view покрытие, std::string_view толщина);

}  // namespace fasteners
