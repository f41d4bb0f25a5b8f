// Bar stock of round, hexagonal or square section: section area, mass of a
// batch by length and length of each bar by mass.
#pragma once

namespace stock {

enum class BarProfile { Round, Hexagon, Square };

// Section area in cm2 of size d mm: the diameter, the width across the
// flats or the side.
double barSectionArea(BarProfile profile, double d);

// Whether the shown area is rounded to 3 decimals (round and hexagonal bar);
// the square area is shown as computed.
bool barAreaRounded(BarProfile profile);

// Mass in kg of k bars of length mm each, section area s cm2, density rho g/cm3.
double barsMass(double rho, double count, double length, double area);

// Length in mm of each of k bars that together weigh mass kg. Infinite or
// not a number when the area, count or density is 0.
double barLength(double mass, double area, double count, double rho);

}  // namespace stock
