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

// The gap between neighbouring parts of one forging, in mm.
inline constexpr double резПоковки = 7;

// A forging H x B x L (H not read for a round part) edited by hand for n
// parts of Ho x Bo x Lo or of diameter Bo and length Lo. A rectangular
// forging holds them in any grid of rows, columns and layers, each part
// turned any way with its faces parallel to the forging's, with the gap
// between neighbours (деталиВБлоке); a round one end to end along its
// length. When it does not, the size at fault and the least it must be, the
// other two as typed (чтоМало); where no size alone can hold them,
// `одинНеВместит` and, to name instead, a forging that holds them (the parts
// end to end), the size at fault the first that is short of it.
struct МалаяПоковка {
    МалыйРазмер размер;
    double неМенее;
    bool одинНеВместит = false;
    РазмерыПоковки пример{};
};
МалаяПоковка поковкаМалДляДеталей(bool прямоугольник, double H, double B, double L, double Ho, double Bo, double Lo,
                                  int n);

// The shortest billet length, in mm, a billet section may give: a section
// wider than that is none to forge from.
inline constexpr double кратчайшаяЗаготовка = 1;

// How tall a piece of billet may be upset, in its thicknesses: taller, it
// buckles.
inline constexpr double осадкаНеДлиннее = 3;

// The length of billet of a section that holds the billet mass Мз (kg) at
// the density ρ, or what stops it: a forging without mass (its sizes, the
// density or the coefficient), a size a or a width b that is not above 0,
// a size a or a width b above the forging's largest size (a billet is
// drawn or upset into the forging, never narrowed in every direction at
// once), a billet that cannot be forged, a section so wide that the length
// comes out under кратчайшаяЗаготовка.
//
// Forged: the billet's three sizes (its section's, a round or hexagonal one
// taken as the square of its area, and its length) are matched with the
// forging's in some order; where the billet is thicker than the forging it
// is drawn down, where it must grow it is upset along a size that does not
// grow, and each upset piece is at most осадкаНеДлиннее thicknesses tall
// (the thinnest that grows: its diameter, side or size across flats, or its
// length); the upsets of the sizes that do not grow give enough growth for
// those that do. Refused, the billet's size named (the thinner side of a
// rectangle, the other where that cannot help) with the nearest value above
// (неМенее) or, where none, below (неБолее) that the rule takes, the other
// as typed, and the figures of the upset of the plain match (the sizes
// each in order): the thickness that must grow, the size it grows to, the
// height upset for it and the most that height may be.
enum class ОшибкаЗаготовки {
    нет,
    массаПоковки,
    размер,
    ширина,
    размерШирПоковки,
    ширинаШирПоковки,
    размерОсадки,
    ширинаОсадки
};
struct Осадка {
    double толщина = 0, до = 0, высота = 0, предел = 0;
};
struct ДлинаЗаготовки {
    ОшибкаЗаготовки ошибка;
    double длина;
    std::optional<double> неМенее = {}, неБолее = {};
    Осадка осадка = {};
};
ДлинаЗаготовки длинаЗаготовки(СечениеЗаготовки сечение, double a, double b, double Мз, double ρ, bool прямоугольнаяПоковка,
                              const РазмерыПоковки& поковка);

}  // namespace blanks
