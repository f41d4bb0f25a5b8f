// Rivet heads seen from the side, for the drawings of the rivet windows: the
// outline of a head whose bearing face stands at x on the axis y, growing to
// the left (towards smaller x).
#pragma once

#include <QPainterPath>

namespace fasteners::pictures {

enum class ГоловкаЗаклепки { Полукруглая, Низкая, Плоская, Потайная, Полупотайная };

// `r` half the head across, `h` its height, `d` half the shank across; the
// countersunk kinds take `h` for the cone and `купол` for the rounded cap.
QPainterPath головкаЗаклепки(ГоловкаЗаклепки вид, double x, double y, double r, double h, double d, double купол = 0);

}  // namespace fasteners::pictures
