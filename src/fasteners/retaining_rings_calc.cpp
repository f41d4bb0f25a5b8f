#include "fasteners/retaining_rings_calc.h"

#include "shell/shared/constants.h"

#include <cmath>

namespace fasteners {

namespace {
using Модуль1::Пи;
using Модуль1::ПлотностьСтали;
}  // namespace

// From 7·b, not 0,7·b·10: the latter lands just under the half for b 8,5.
double расстояниеОтверстияКольца(double b) { return std::trunc(7 * b + 0.5) / 10; }

double объемКольцаВала(double s, double b, double d2, double L) { return s * (Пи * b * (d2 + b) - b * L); }

double массаКолецВала(double количество, double V) { return количество * (V / 1e6) * ПлотностьСтали; }

}  // namespace fasteners
