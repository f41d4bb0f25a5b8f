// The arithmetic of the mass block: the mass of a batch of pieces of one
// length, or the length of each piece of a batch of a given mass, from a
// mass per metre or from a section area of steel. Non-finite results (a
// count of 0 in length mode, a zero mass per metre or area) are left to
// the caller to refuse.
#pragma once

namespace sections {

// Mass in kg of `count` pieces of `length` mm weighing `massPerMetre` kg/m:
// K × (L × m1) / 1000.
double massByLength(double count, double length, double massPerMetre);

// Length in mm of each of `count` pieces weighing `mass` kg together:
// (L × 1000 / m1) / K.
double lengthByMass(double mass, double massPerMetre, double count);

// The same from a section area in mm2 of steel: K × L × A × 7.85 / 10^6
// and 10^6 × L / (7.85 × A × K).
double massByLengthFromArea(double count, double length, double area);
double lengthByMassFromArea(double mass, double area, double count);

}  // namespace sections
