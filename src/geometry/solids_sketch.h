// The drawing of the solids window's sketches shared by its picture files:
// the sketch box, its colours and convex polyhedra seen turned.
#pragma once

#include "kit/sketch.h"

#include <QVector3D>
#include <functional>
#include <vector>

namespace geometry::sketches {

using kit::Anchor;
using kit::LineKind;
using kit::Sketch;

inline constexpr int W = 199, H = 207;
inline const QColor тело(225, 235, 250);
inline const QColor срез(250, 225, 200);

QFont letters();
// A sketch of the box's size in the letters' font.
QPixmap make(const std::function<void(Sketch&)>& draw);

struct Polyhedron {
    std::vector<QVector3D> v;
    std::vector<std::vector<int>> faces;  // vertex indices, in order around each face
};

// The faces of the convex hull of points about the origin.
Polyhedron hull(std::vector<QVector3D> v);
// Turned by `yaw` about the vertical and tipped by `pitch` towards the viewer.
QVector3D turn(const QVector3D& p, double yaw, double pitch);
// Draws the polyhedron about the picture point c; returns the picture points
// of the vertices.
std::vector<QPointF> drawPolyhedron(Sketch& s, const Polyhedron& p, double yaw, double pitch, QPointF c, double scale);

}  // namespace geometry::sketches
