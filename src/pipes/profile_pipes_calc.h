// Section areas of non-round steel pipes and closed profiles (mm2, sizes in
// mm) and the mass of a length or the length of a mass of them.
#pragma once

namespace pipes {

// Square and rectangular pipes whose corners have the outer radius 1.5s and
// the inner 0.5s: 2s(a − 3s) + 2s(b − 3s) + 2π·s².
double areaRectPipe(double a, double b, double s);
// Closed profiles with corners of outer radius 2s and inner s:
// 2s(a − 4s) + 2s(b − 4s) + 3π·s².
double areaClosedProfile(double a, double b, double s);
// Square profiles with the inner corner radius r: s·(4(a − 2s − 2r) + 2π(r + s/2)).
double areaSquareProfile(double a, double s, double r);
// Rectangular profiles with the inner corner radius r: 2s·((a + b − 4s − 4r) + π(r + s/2)).
double areaRectProfile(double a, double b, double s, double r);
// Flat oval: two walls of length a − b and two semicircular ends of outer
// diameter b: 2s(a − b) + π((b/2)² − (b/2 − s)²).
double areaFlatOval(double a, double b, double s);
// One semicircular end and one flat end wall:
// 2s(a − b/2 − s/2) + π(b/2)²/2 − π(b/2 − s)²/2 + s(b − s).
double areaHalfOval(double a, double b, double s);

// Total mass in kg of K pieces of L mm of steel: S · 7.85 · L · K / 10^6.
double profileMass(double S, double L, double K);
// Length in mm of one of K pieces weighing M kg together:
// ((M / K) / S) / 7.85 · 10^6 (not finite when K or S is 0).
double profileLength(double S, double M, double K);

}  // namespace pipes
