/*
 * Picks one of two doubles by the test a > b.
 */
#include "geometry/figures_module.h"

namespace Фигуры {

double Max(double a, double b) { return a > b ? a : b; }

double Min(double a, double b) { return a > b ? b : a; }

}  // namespace Фигуры
