// Developed length of sheet, strip, pipe and bar bent to the shapes of the
// developed-length window. Lengths in one unit, angles in radians.
#pragma once

namespace blanks {

// Neutral-layer factor of sheet for the ratio r = R / S of bend radius to
// thickness (0.5 below 1, where the first band would give 0.41).
double neutralLayer(double r);

// Shape 1: an arc of inner radius R through the angle a; x the factor.
double arcLength(double R, double T, double x, double a);

// Shapes 2 to 5 (`bends` = 1, 2, 2, 4 bends of 90°) with the straight
// outside sizes summed in `sizes` (2·h for shape 5).
double sheetBendsLength(int bends, double R, double S, double x, double sizes);
double pipeBendsLength(int bends, double R, double D, double sizes);

// Shape 8: a centre line with legs L1, L2, a run inclined at a, arcs R1, R2,
// overall span L.
double inclinedRunLength(double a, double R1, double R2, double L, double L1, double L2);

// Shape 9: an inverted V of included angle a with an arc of inner radius R,
// width L across the ends; `ok` false when L is too small for the bend.
struct VLength {
    bool ok;
    double length;
};
VLength invertedVLength(double R, double T, double x, double a, double L);

}  // namespace blanks
