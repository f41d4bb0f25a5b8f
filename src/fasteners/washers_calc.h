// Washers: the classes or types of a standard, the rod diameters they offer,
// the record of a diameter with its fields, the mass of a batch and the
// designation. Texts are UTF-8. The length windows take the thickness here.
#pragma once

#include "fasteners/washers_tables.h"

#include <string>
#include <string_view>
#include <vector>

namespace fasteners {

// ВидШайбы: 0 ГОСТ 6958-78, 1 10450-78, 2 11371-78, 3 6402-70 (spring washers).
constexpr int видовШайб = 4;

// The classes or types offered for a standard, in list order.
std::vector<std::string_view> классыШайб(int вид);

// The rod diameters offered for a standard, the position of the class or
// type picked and its text, in list order.
std::vector<std::string_view> диаметрыШайб(int вид, int позиция, std::string_view класс);

// The record of a diameter ("1,1 3,50,3"); empty when the block of the
// standard and position has no such diameter, or there is no such block.
std::string_view записьШайбы(int вид, int позиция, std::string_view диаметр);

// Places of d1, D and s (1-based start, length) in a record of the standard.
struct ПоляШайбы {
    int d1, длинаd1, D, длинаD, s, длинаs;
};
ПоляШайбы поляШайбы(int вид);

// The material factor by the position of the picked material (-1: none): steel's
// 7.85 times 1, 0.356, 0.97 or 1.08.
double множительМатериалаШайб(int позиция);

// Mass of the batch in kg, in the order of operations the results are checked against.
double массаШайб(double D, double d1, double s, double множитель, double N);

// "Шайба  " + diameter + "Т"/"ОТ"/"Л" for spring types 1 to 3 + " ГОСТ " + number.
std::string обозначениеШайбы(int вид, int позиция, std::string_view диаметр);

}  // namespace fasteners
