// Small functions of numbers used by the plane-figures and solids windows and
// by the main calculator's inverse trigonometric keys. Angles in radians.
#pragma once

#include <QString>

namespace Фигуры {

// a when a > b, otherwise b (b when they are equal).
double Max(double a, double b);
// b when a > b, otherwise a (a when they are equal).
double Min(double a, double b);

// The angle in [0, π] whose cosine is x; outside −1..1 raises error 5.
double ArcCos(double x);
// The angle whose sine is x: in [0, π/2] for x >= 0, in [3π/2, 2π) for x < 0;
// outside −1..1 raises error 5.
double ArcSin(double x);

// The same for a text read as a number in the locale (error 13 when it is none).
double ArcCos(const QString& x);
double ArcSin(const QString& x);

}  // namespace Фигуры
