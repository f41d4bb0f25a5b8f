// Developed length of sheet, strip, pipe and bar bent to the shapes of the
// developed-length window. Lengths in one unit, angles in radians.
#pragma once

#include <optional>

namespace blanks {

// The ratio R / S of bend radius to sheet thickness the neutral layer is
// looked up by; none for a sheet without thickness (S not above 0).
std::optional<double> bendRatio(double R, double S);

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

// A developed length for the window's sizes, or the limit they break: an
// angle out of the shape's range, a straight size shorter than the bends at
// its ends take (T + R each), a span too short for its arcs, or nothing to
// develop. Angles in degrees; a size meets its least to the digits typed.
enum class BendFault { None, Angle, Leg, Span, Nothing };
struct Developed {
    BendFault fault = BendFault::None;
    double length = 0;
    int size = -1;     // Leg: the straight size at fault, in the shape's order
    int bends = 0;     // Leg: the bends at its ends
    double least = 0;  // Leg, Span: the least the size at fault may be
};

// Shape 1: an arc of A above 0° up to a full turn.
Developed arcDeveloped(double R, double T, double x, double A);
// Shapes 2 to 5, the straight sizes in the window's order: 2 h, L1; 3 h1,
// h2, L1; 4 h, L1, L2; 5 h, L1, L2, L3. A pipe or bar when !sheet.
Developed bendsDeveloped(int shape, bool sheet, double R, double T, double x, const double* sizes);
// Shape 8: A between 0° and 90°, the inclined run no shorter than nothing
// (L at least L1 + L2 + (R1 + R2)·sin A).
Developed inclinedRunDeveloped(double A, double R1, double R2, double L, double L1, double L2);
// Shape 9: A above 0° up to 180°, the width L at least 2·(T + R)·cos(A/2).
Developed invertedVDeveloped(double R, double T, double x, double A, double L);

}  // namespace blanks
