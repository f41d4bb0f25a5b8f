// Texts of the plane-figures window's results: the angle text Ugol (shared
// with the solids window), a shown row, a result value as PPSS copies it, and
// PPSS itself as a plain function of the tables.
#pragma once

#include "geometry/figure_calc.h"

#include <QString>
#include <array>

namespace figury {

// The text of an angle in radians in the unit of the window's list (0
// degrees, 1 radians, both rounded to k decimals; 2 degrees, minutes and
// seconds as 45°00'00''; any other index: ""). A negative angle is written
// with a leading minus. Any failure gives "".
QString Ugol(double радианы, double k, int единица);
// The same with the decimals as the list shows them ("" when no number).
QString Ugol(double радианы, const QString& k, int единица);

// A shown row as its result box shows it.
QString текстСтроки(const Строка& строка, double k, int единица);

// The message of a run as the window shows it: the routine's text, then the
// number it ends in (as the locale writes it) and what follows the number.
QString текстСообщения(const Исход& исход);

// A result value copied as text: "" when empty, else its shortest form in
// the locale.
QString текстЗначения(const std::optional<double>& значение);

// PPSS: the perimeter and area texts of figure n in variant v, from the
// result values and the input texts; nullopt where the table has no entry.
struct ПериметрПлощадь {
    QString периметр, площадь;
};
std::optional<ПериметрПлощадь> PPSS(int фигура, int вариант, const ЗначенияРезультатов& значения,
                                    const std::array<QString, 4>& входы);

}  // namespace figury
