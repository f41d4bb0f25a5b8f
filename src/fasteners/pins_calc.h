// Pins: the row of a standard and diameter, the lengths the row allows, the
// accuracy class and the batch mass. No Qt.
#pragma once

#include "fasteners/pin_tables.h"

#include <optional>
#include <string_view>
#include <vector>

namespace fasteners {

// Option indexes of the standards.
enum Штифт { Ш3128 = 0, Ш3129 = 1, Ш9464 = 2, Ш9465 = 3, Ш10774 = 4, Ш12207 = 5 };

// The row of the diameter list text, compared character for character.
const СтрокаШтифта* строкаШтифта(int стандарт, std::string_view диаметр);

// The members of the standard's length series within [мин, макс], bounds included.
std::vector<double> длиныШтифта(int стандарт, double мин, double макс);

// The class text of a standard and execution number; empty for a pair without one.
std::string_view классШтифта(int стандарт, int исполнение);

// The mass values of a diameter list text (k, m0, c, v), or none.
const ЗначенияМассыШтифта* значенияМассыШтифта(std::string_view диаметр);

// What the mass of a batch takes: the diameter d and length L (mm), the
// count N and the row's fields the standard needs.
struct ВходМассыШтифтов {
    double d = 0, L = 0, N = 0;
    double t = 0;     // thread nominal (9464-79, 12207-79)
    double h = 0;     // thread depth (9464-79, 12207-79) or bore depth (10774-80)
    double b = 0;     // bore diameter (10774-80)
    double Lmin = 0;  // shortest length of the row (9465-79)
    double v = 0;     // minus the whole upper bound of the stem range (9465-79)
    double k = 0;     // thread factor of the diameter (9464-79)
    double m0 = 0;    // grams of one pin of the shortest length (9465-79)
    double c = 0;     // diameter factor (9465-79)
};

// N solid steel cylinders D × L, kg.
double телоШтифтов(double N, double L, double D);

// The unrounded batch mass in kg. The internal-thread cylindrical pin is
// taken as the cylinder d less its threaded hole.
double массаШтифтов(int стандарт, const ВходМассыШтифтов& в);

}  // namespace fasteners
