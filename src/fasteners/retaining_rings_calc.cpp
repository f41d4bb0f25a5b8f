#include "fasteners/retaining_rings_calc.h"

#include "kit/decimal_steps.h"
#include "shell/shared/constants.h"

#include <cmath>

namespace fasteners {

namespace {
using Модуль1::Пи;
using Модуль1::ПлотностьСтали;
}  // namespace

// From 7·b: the tenths of a millimetre, halves up.
double расстояниеОтверстияКольца(double b) { return kit::decimalStepsLiteral(7 * b, 0) / 10; }

double объемКольцаВала(double s, double b, double d2, double L) { return s * (Пи * b * (d2 + b) - b * L); }

double массаКолецВала(double количество, double V) { return количество * (V / 1e6) * ПлотностьСтали; }

}  // namespace fasteners
