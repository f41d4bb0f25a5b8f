// Mass of round steel pipes from the outer diameter and the wall, and the
// length of a given mass, with the shop's factor and order of evaluation.
#pragma once

namespace pipes {

// Kilograms of one metre of steel pipe per mm2 of s·(D − s): π·7.85/1000 rounded.
inline constexpr double steelPipeFactor = 0.02466;

// Mass in kg of K pieces of length L mm, D and s in mm:
// s · 0.02466 · (D − s) · L · K / 1000, in this order.
double roundPipeMass(double D, double s, double L, double K);

// Length in mm of one of K pieces weighing M kg together:
// M · 1000 / 0.02466 / s / (D − s) / K, in this order (not finite when a
// divisor is 0).
double roundPipeLength(double D, double s, double M, double K);

// High-pressure pipes by outer and inner diameter, steel 7.85 kg/dm3:
// L · π · K / 10^6 · (D² − d²) / 4 · 7.85 kg, and the length of one of K
// pieces of M kg: M · 4 · 10^6 / π / 7.85 / (D² − d²) / K mm.
double boredPipeMass(double D, double d, double L, double K);
double boredPipeLength(double D, double d, double M, double K);

}  // namespace pipes
