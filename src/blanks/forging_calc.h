// The forging: its two allowance tables, the theoretical forging of a part
// of rectangular or round section, and the billet it is forged from.
#pragma once

#include "blanks/blank_rules.h"

#include <array>
#include <cstddef>
#include <optional>

namespace blanks {

// An allowance pair p / q in millimetres.
struct ЯчейкаПоковки {
    double p, q;
};
inline constexpr ЯчейкаПоковки нетЯчейки{-1, -1};  // a dash: the tables leave it out

// Bands hold their upper edge; the first band also holds 0.
template <std::size_t R, std::size_t C>
struct ТаблицаПоковки {
    std::array<double, R> строки;
    std::array<double, C> столбцы;
    std::array<std::array<ЯчейкаПоковки, C>, R> ячейки;
};

#include "blanks/forging_tables.inc"

// The cell of the long table (row by the total length T, column by the width
// or diameter B) or of the short one; nothing for a dash or a key beyond the
// last band.
std::optional<ЯчейкаПоковки> ячейкаДлинной(double T, double B);
std::optional<ЯчейкаПоковки> ячейкаКороткой(double R, double C);

// The long table serves when the total length exceeds 1.5 widths.
inline bool поДлиннойТаблице(double T, double B) { return T / B > 1.5; }

// Forging sizes; H is 0 for a round part.
struct РазмерыПоковки {
    double H, B, L;
};

// The theoretical forging of n parts of H x B x L (sorted, H <= B <= L) or of
// diameter B and length L, forged end to end; nothing when the tables hold no
// cell. B must not be 0.
std::optional<РазмерыПоковки> теоретическаяПоковка(bool прямоугольник, double H, double B, double L, int n);

// Mass in kg of a rectangular H x B x L or a round B x L forging, density in g/cm3.
double массаПоковки(bool прямоугольник, double плотность, double H, double B, double L);

enum class СечениеЗаготовки { круг = 0, квадрат = 1, прямоугольник = 2, шестигранник = 3 };

// Section area in mm2: a the diameter, side, height or size across flats, b the width.
double площадьЗаготовки(СечениеЗаготовки сечение, double a, double b);

// A forging H x B x L (H not read for a round part) edited by hand for n
// parts of Ho x Bo x Lo (sorted) or of diameter Bo and length Lo: the
// parts end to end, Ho x Bo x n·Lo, fit in the block either way round (its
// sizes sorted each hold the matching size of the parts); a round forging's
// diameter holds the part's, its length the parts'. The size at fault is
// the forging box that holds the short size.
МалыйРазмер поковкаМалДляДеталей(bool прямоугольник, double H, double B, double L, double Ho, double Bo, double Lo,
                                 int n);

// The shortest billet length, in mm, a billet section may give: a section
// wider than that is none to forge from.
inline constexpr double кратчайшаяЗаготовка = 1;

// The length of billet of a section that holds the billet mass Мз (kg) at
// the density ρ, or what stops it: a forging without mass (its sizes, the
// density or the coefficient), a size a or a width b that is not above 0,
// a size a or a width b above the forging's largest size (a billet is
// drawn or upset into the forging, never narrowed in every direction at
// once), a section so wide that the length comes out under
// кратчайшаяЗаготовка.
enum class ОшибкаЗаготовки { нет, массаПоковки, размер, ширина, размерШирПоковки, ширинаШирПоковки };
struct ДлинаЗаготовки {
    ОшибкаЗаготовки ошибка;
    double длина;
};
ДлинаЗаготовки длинаЗаготовки(СечениеЗаготовки сечение, double a, double b, double Мз, double ρ,
                              double наибольшийРазмерПоковки);

}  // namespace blanks
