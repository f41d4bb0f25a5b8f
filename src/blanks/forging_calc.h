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
// parts of Ho x Bo x Lo (sorted) or of diameter Bo and length Lo. A
// rectangular forging holds them when one of its sizes holds the parts'
// thickness and the other two a grid of the parts' plans with the gap
// between neighbours (деталиВПлане); a round one holds them end to end with
// the gaps. When it does not, the size at fault is judged against the
// parts end to end, Ho x Bo x (n·Lo + gaps), the block either way round
// (its sizes sorted each hold the matching size of that row): the forging
// box that holds the short size, and the least it must be for the row, the
// other two sizes kept (where they cannot hold the rest of the row, the
// size it matches).
struct МалаяПоковка {
    МалыйРазмер размер;
    double неМенее;
};
МалаяПоковка поковкаМалДляДеталей(bool прямоугольник, double H, double B, double L, double Ho, double Bo, double Lo,
                                  int n);

// The shortest billet length, in mm, a billet section may give: a section
// wider than that is none to forge from.
inline constexpr double кратчайшаяЗаготовка = 1;

// How long a billet may be, in its thickness (the diameter, the side, the
// size across flats, the smaller side of a rectangle), when it is upset:
// longer, it buckles.
inline constexpr double осадкаНеДлиннее = 3;

// The length of billet of a section that holds the billet mass Мз (kg) at
// the density ρ, or what stops it: a forging without mass (its sizes, the
// density or the coefficient), a size a or a width b that is not above 0,
// a size a or a width b above the forging's largest size (a billet is
// drawn or upset into the forging, never narrowed in every direction at
// once), a billet whose section is below the forging's smallest
// cross-section (mm2) and so can only be upset, longer than
// осадкаНеДлиннее thicknesses (the thinner side of a rectangle is named,
// with the least it must be), a section so wide that the length comes out
// under кратчайшаяЗаготовка.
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
struct ДлинаЗаготовки {
    ОшибкаЗаготовки ошибка;
    double длина;
    double неМенее = 0;  // the least size or width that works, for the upsetting refusals
};
ДлинаЗаготовки длинаЗаготовки(СечениеЗаготовки сечение, double a, double b, double Мз, double ρ,
                              double наибольшийРазмерПоковки, double наименьшееСечениеПоковки);

// The smallest cross-section of a forging, mm2: its two smaller sizes, or
// a round one's section.
double наименьшееСечение(bool прямоугольник, double H, double B, double L);

}  // namespace blanks
