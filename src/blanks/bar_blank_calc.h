// Blank cut from round bar stock: its diameter on the stepped series, the
// facing allowance, its length for n parts and the masses.
#pragma once

#include "blanks/blank_rules.h"

namespace blanks {

// The section diameter taken up to the series: whole millimetres up to 10,
// above that the even numbers and the odd multiples of 5.
double диаметрПроката(double D);

// Facing allowance per end: Db × tan 1.5°, at most 5.
double торцовыйПрипуск(double Db);

// Blank length for n parts of length L, to whole millimetres.
double длинаПроката(double Db, double L, int n);

// Mass of the blank in kg (density in g/cm3, sizes in mm).
double массаПроката(double ρ, double Db, double Lb);

// Mass per part for costing: the blank lengthened by 10 mm for the cut,
// shared among n parts. Lb must be above 0 and n not 0.
double массаНаДеталь(double m, double Lb, int n);

// A blank Db x Lb edited by hand for n parts of section diameter D (the
// diagonal of a rectangle, across the corners of a hexagon) and length L:
// its diameter holds the section, its length (never none) the parts end to
// end.
МалыйРазмер прокатМалДляДеталей(double Db, double Lb, double D, double L, int n);

}  // namespace blanks
