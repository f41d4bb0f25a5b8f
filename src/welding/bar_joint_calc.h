// Butt joint of two round bars with a two-sided bevel: edge preparation by
// diameter, seam width and deposited volume.
#pragma once

#include <array>

namespace welding {

inline constexpr std::array<int, 28> диаметрыПрутков{6,  8,  10, 11, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36,
                                                     40, 42, 45, 50, 56, 60, 65, 72, 75, 80, 85, 90, 95, 100};

struct BarEdges {
    double gap, land, convexity;  // b, c, g
};
// The edge preparation for the diameter d (over 100 the last row).
BarEdges barEdges(double d);

// Seam width e for diameter d, land c, bevel angle A in degrees and gap b.
double barSeamWidth(double d, double c, double angleDeg, double b);
// Volume in mm3 of one seam: the filled groove plus the reinforcement.
double barSeamVolume(double d, double c, double angleDeg, double b, double e, double g);

}  // namespace welding
