// The arcsine and the arccosine as the program has them, for the plane
// figures, the solids and the main calculator's inverse keys. Angles in
// radians. Without Qt.
#pragma once

namespace shared {

// The angle in [0, π] whose cosine is x; outside −1..1 raises error 5.
double ArcCos(double x);
// The angle whose sine is x: in [0, π/2] for x >= 0, in [3π/2, 2π) for x < 0;
// outside −1..1 raises error 5.
double ArcSin(double x);

}  // namespace shared
