// Small functions of numbers used by the plane-figures and solids windows.
// Their arcsine and arccosine are shell/shared/inverse_trig.h.
#pragma once

namespace Фигуры {

// a when a > b, otherwise b (b when they are equal).
double Max(double a, double b);
// b when a > b, otherwise a (a when they are equal).
double Min(double a, double b);

}  // namespace Фигуры
