// The texts of the thread windows' result labels: numbers in the locale,
// values shown with k decimals after reading their text back, the diameter
// sign "ф" directly before the number, and the list texts read as numbers.
#pragma once

#include <QString>
#include <string_view>

namespace threads {

// The program's table text held as UTF-8.
QString текст(std::string_view utf8);

// A list or table text ("1,25", "    80") as a number: written with the comma
// in every locale, blanks around ignored; raises error 13 when it is none.
double числоСписка(const QString& text);

// A computed number, shortest text in the locale (10; 0,92; -0,29).
QString число(double x);
// The value written, its text read back and rounded to k decimals.
QString сЗнаками(double x, int k);

// A limit to the micrometre as it is gauged, its zeros kept (8,751;
// 10,190); a deviation in micrometres so in mm (-0,170; 0,300), nought as
// a drawing writes it ("0").
QString доМикрона(double мм);
QString отклонение(long long мкм);

// The value rounded to k decimals as computed, without reading its text
// back (the round thread's heights fall on either side of the tie as the
// standard's tables show them only so).
QString округлённое(double x, int k);

// "ф" and the number text (ф8,16).
QString диаметр(const QString& числоТекстом);
inline QString диаметр(double x) { return диаметр(число(x)); }
inline QString диаметр(double x, int k) { return диаметр(сЗнаками(x, k)); }

// "R" and the value with k decimals (R0,2).
inline QString радиус(double x, int k) { return QStringLiteral("R") + сЗнаками(x, k); }

}  // namespace threads
