// The profile drawings of the thread windows: a few turns of the profile
// with the material hatched below it (the bolt) or above it (the nut), the
// lines of the diameters with their leaders and shelves, the dimensions and
// the profile angle. The windows put their value labels at the ends of the
// leaders and dimensions; the label places are given beside each drawing.
//
// The building blocks below serve every thread drawing: a profile is one
// turn of its outline repeated, cut to the part of the picture it fills.
#pragma once

#include "kit/sketch.h"

#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <vector>

namespace threads::drawings {

enum class Side { Bolt, Nut };  // external thread, internal thread

// Picture ids (kit::picture), both sides of the same size and layout.
QString metric(Side);        // 228 x 128: metric and instrument threads
QString trapezoid(Side);     // 192 x 161
QString buttress(Side);      // 198 x 149
QString buttress45(Side);    // 217 x 126
QString round(Side);         // 233 x 127
QString metricTaperJoint();  // 322 x 170: external and internal taper threads screwed together

// ---- building blocks ----------------------------------------------------------

// One turn of a profile: points from x = 0 to x = pitch, y measured down
// from the profile's top line; the last point lies at (pitch, y of the first).
using Turn = std::vector<QPointF>;

// A circular arc appended to a turn: centre, radius and angles in degrees on
// the picture (y down: 90 points down), from a0 to a1 in `steps` pieces.
void appendArc(Turn& turn, QPointF centre, double r, double a0, double a1, int steps = 8);

// The outline of `turns` turns from x0, its top line at `top`.
QPolygonF outline(const Turn& turn, double pitch, double x0, int turns, double top);

// The material between the outline and the line y = edge (below the outline
// for the bolt, above it for the nut) hatched, and the outline drawn as a
// contour, both cut to x between `from` and `to`.
void section(kit::Sketch& s, const QPolygonF& outline, Side side, double edge, double from, double to);

// The thread axis across the picture at height y.
void axis(kit::Sketch& s, double y);

// Where an outline crosses the height y going from x0 to the right: the
// first crossing at or after x0 (x0 when none).
double crossing(const QPolygonF& outline, double y, double x0);

}  // namespace threads::drawings
