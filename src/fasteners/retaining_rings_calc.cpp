#include "fasteners/retaining_rings_calc.h"

#include "kit/decimal_steps.h"

#include <cmath>

namespace fasteners {

namespace {
constexpr double kPi = 3.14159265358979;
constexpr double kСталь = 7.85;
}  // namespace

// From 7·b: the tenths of a millimetre, halves up.
double расстояниеОтверстияКольца(double b) { return kit::decimalStepsLiteral(7 * b, 0) / 10; }

double объемКольцаВала(double s, double b, double d2, double L) { return s * (kPi * b * (d2 + b) - b * L); }

double массаКолецВала(double количество, double V) { return количество * (V / 1e6) * kСталь; }

}  // namespace fasteners
