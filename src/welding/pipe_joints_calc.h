// Pipe joints: butt joints С17, С8, С2 and pipe-to-flange joints У5, У7, У8:
// the diameter and wall lists, edge defaults and deposited volumes.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace welding {

// Outside diameters of both pipe windows, as the lists show them.
extern const std::array<std::string_view, 74> диаметрыТруб;

// ---- butt joints -----------------------------------------------------------------

enum class ButtJoint { С17, С8, С2 };
std::optional<ButtJoint> buttJoint(std::string_view name);

inline constexpr std::array<int, 4> стенкиС2{2, 3, 4, 5};
inline constexpr std::array<int, 25> стенкиТруб{2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 14, 16, 18,
                                                20, 22, 25, 28, 30, 32, 36, 40, 45, 50, 55, 60};

struct ButtEdges {
    double gap, land, convexity;  // b, c, g
};
// Defaults by wall S; none for С2 above 5 mm (no such seam).
std::optional<ButtEdges> buttEdges(ButtJoint j, double S);
// The bevel angle a choice of the joint sets (С2 keeps the box's text).
std::optional<double> buttAngle(ButtJoint j);

struct Seam {
    double width;   // e, mm
    double volume;  // V, mm3
};
Seam buttSeam(ButtJoint j, double D, double S, double b, double c, double angleDeg, double g);

// ---- pipe-to-flange joints ------------------------------------------------------------

enum class FlangeJoint { У5, У7, У8 };
std::optional<FlangeJoint> flangeJoint(std::string_view name);

// Walls 2..15 of the flange window.
inline constexpr int flangeWallFirst = 2, flangeWallLast = 15;

// The inner leg (У5, У7) or the leg (У8) by wall: S up to 3, else 3.
double flangeLeg(double S);
// Gap by diameter: the bound is 45 for У5 and 57 for У7 and У8.
double flangeGap(FlangeJoint j, double D);
// Convexity of У5 by wall.
double flangeConvexityУ5(double S);
// Chamfer f and convexity g of У7 and У8 by diameter.
struct FlangeBevel {
    double chamfer, convexity;
};
FlangeBevel flangeBevel(double D);

// Volumes of one seam, mm3.
double volumeУ5(double D, double b, double S1, double K, double K1, double g);
double volumeУ7(double D, double b, double angleDeg, double K, double K1, double g);
double volumeУ8(double D, double b, double angleDeg, double K, double f, double g, double g1, double e);

}  // namespace welding
