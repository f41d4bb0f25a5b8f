// Holes evenly spaced on a circle: each hole's angle and centre, and the
// chord between neighbours. Without Qt.
#pragma once

#include <vector>

namespace geometry::holes {

// The least and the most holes a circle is laid out for.
inline constexpr int наименьшееЧисло = 2;
inline constexpr int наибольшееЧисло = 360;

struct Hole {
    double angle;  // degrees from the X axis, counter-clockwise, 0 up to 360
    double x, y;   // its centre
};

// n holes on a circle of diameter D about (cx, cy), the first at `first`
// degrees. Angles that fall on an axis give exact zeros, never a tiny
// remainder of the sine.
std::vector<Hole> layout(int n, double D, double first, double cx, double cy);

// The straight distance between the centres of two neighbouring holes:
// D·sin(180°/n).
double chord(int n, double D);

}  // namespace geometry::holes
