// Ids of the drawings of the self-tapping and wood screw windows (kit::picture).
#pragma once

#include <QString>

namespace fasteners::pictures {

// Self-tapping screw of standard 0..5 (10619, 10620, 10621, 11650, 11651,
// 11652) and execution 1 (slot) or 2 (cross recess), 267 x 160 px; its
// thumbnail, 18 x 34 px.
QString саморез(int стандарт, int исполнение);
QString малыйСаморез(int стандарт);

// Wood screw of standard 0..3 (1144, 1145, 1146, 11473) and execution 1..4
// (11473-75: 1 only), 267 x 160 px; the head thumbnail, 34 x 18 px.
QString шуруп(int стандарт, int исполнение);
QString малыйШуруп(int стандарт);

}  // namespace fasteners::pictures
