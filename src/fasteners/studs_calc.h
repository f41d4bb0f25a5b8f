// Studs: the family rule, the rows of a size, the layouts of both families,
// the screw-in end, the reduced shank, the thread lengths, the designation
// and the mass of one stud. No Qt. The stud length window uses the rows and
// the family rule too.
#pragma once

#include "fasteners/screws_calc.h"  // Поле
#include "fasteners/stud_tables.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fasteners {

// Studs for smooth holes ("22042-76", "22043-76"): the first five characters
// of the standard read as a number are 22042 or more. A text that does not
// begin with a number belongs to the tapped-hole family.
bool сквознаяШпилька(std::string_view стандарт);

// The row of a size in a family (empty when the size has none; exact,
// case-sensitive, Latin "M" and "x").
std::string_view строкаШпильки(bool сквозная, std::string_view размер);

// The fine sizes that have rows, in table order (14).
std::vector<std::string_view> размерыШпилекМелкие();

// Field positions of each family's row.
struct ПоляШпильки {
    Поле P, lmin, lmax, L0, L1, L2, b01, b02, b03;
};
const ПоляШпильки& поляШпильки(bool сквозная);

// The lengths of the series from lmin to lmax, both inclusive.
std::vector<int> длиныШпильки(double lmin, double lmax);

// The screw-in end of a tapped-hole standard for nominal diameter d; none for
// the through family, an unknown standard or a diameter without a row.
std::optional<double> ввинчиваемыйКонец(std::string_view стандарт, double d);

// The reduced shank diameter of execution 2 for a size, if it has one.
std::optional<double> уменьшенныйСтержень(std::string_view размер);

// Thread lengths for nominal length L: b6 left (through: the first end;
// tapped-hole: the screw-in end b1), b7 the nut end. Limits are inclusive.
struct РядШпильки {
    double P = 0, L0 = 0, L1 = 0, L2 = 0, b01 = 0, b02 = 0, b03 = 0;
};
struct РезьбаШпильки {
    double b6 = 0, b7 = 0;
    bool полная = false;  // through family threaded over its whole length
};
РезьбаШпильки резьбаШпильки(bool сквозная, const РядШпильки& р, double d, double L, double b1);

// Total length: L in the through family, L + b1 with a screw-in end.
inline double общаяДлинаШпильки(bool сквозная, double L, double b1) { return сквозная ? L : L + b1; }

// "Шпилька " or "Шпилька 2 ", the size, "x", the length, " ГОСТ ", the
// standard. Execution 2 drops its "2" when the stud is fully threaded.
std::string обозначениеШпильки(bool исполнение1, bool полная, std::string_view размер, std::string_view длина,
                               std::string_view стандарт);

// Mass of one stud in kg: the shank between the threads at d and both
// threaded lengths at d2 (two diameters), or the whole length at d2.
double массаШпильки(bool дваДиаметра, double ρ, double d, double P, double Lt, double b6, double b7);

}  // namespace fasteners
