// Pictures of the plane-figures window: a thumbnail of every figure, the
// sketch of a figure with room for its letters, and the four pictures of a
// page arrow (2 raised and 3 pressed on the first page, 0 raised and 1
// pressed on the second).
//
// How to add a sketch: register a picture under figury::idЭскиза(n) (see
// kit/sketch.h); until one is registered the window shows the figure's
// outline drawing.
#pragma once

#include "kit/picture.h"

#include <QString>

namespace figury {

QString idМиниатюры(int n);
QString idЭскиза(int n);
QString idСтрелки(int i);

kit::Picture миниатюра(int n);
// The registered sketch of figure n, else its outline drawn at sketch size.
kit::Picture эскиз(int n);

// Size of a sketch in pixels (the sketch box, 2655 x 2535 twips).
constexpr int ширинаЭскиза = 177, высотаЭскиза = 169;

}  // namespace figury
