// Flat pattern of a truncated cone: an annular sector.
#pragma once

namespace blanks {

struct ConePattern {
    double R;  // outer radius, the slant height of the whole cone
    double l;  // slant length of the frustum (the inner radius is R − l)
    double t;  // sector angle, radians
};

// What makes the sizes no truncated cone: a small diameter not below the
// large one, or no height.
enum class ConeFault { None, Diameters, Height };
ConeFault coneFault(double D, double D1, double h);

// D > D1 ≥ 0, h > 0; halfSlope = ((D − D1) / 2) / h.
ConePattern conePattern(double D, double h, double halfSlope);

// Fan layout (t < π): vertical size from the inner arc's ends to the outer
// arc, and the chord of the outer arc.
double fanHeight(const ConePattern& p);
double fanChord(const ConePattern& p);
// Ring layout: vertical size from the gap's outer ends to the bottom.
double ringHeight(const ConePattern& p);

}  // namespace blanks
