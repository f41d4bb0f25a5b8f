// Cylinder or pipe of outer diameter D, inner diameter d (0 for a solid
// cylinder) and length L, whose four circular edges are sharp, chamfered
// at 45° or rounded. Corners: 1 and 2 the outer edges of the left and right
// end, 3 and 4 the inner edges of the left and right end.
#pragma once

#include <array>

namespace stock {

enum class EdgeKind { Sharp, Chamfer, Radius };

struct CylinderBody {
    double outer = 0;                // D
    double inner = 0;                // d
    double length = 0;               // L
    std::array<double, 4> corner{};  // chamfer legs or radii, corners 1 to 4
};

// The first corner check that fails, 1 to 4, or 0 when the corners fit:
// 1: c1 + c2 > L, 2: c3 + c4 > L, 3: c1 + c3 > (D − d)/2, 4: c2 + c4 > (D − d)/2.
// A sum equal to its limit fits.
int failedCornerCheck(const CylinderBody& body);

// Volume and total surface area with the given edges, in the unit of the
// sizes cubed and squared.
double cylinderVolume(const CylinderBody& body, EdgeKind edges);
double cylinderArea(const CylinderBody& body, EdgeKind edges);

}  // namespace stock
