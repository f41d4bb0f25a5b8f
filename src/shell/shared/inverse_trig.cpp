#include "shell/shared/inverse_trig.h"

#include "kit/vb.h"
#include "shell/shared/constants.h"

#include <cmath>

namespace shared {

namespace {
// The program's constants, written to fifteen digits.
using Модуль1::Пи;
using Модуль1::ДваПи;

// (1 − x²)^0.5: error 5 when |x| > 1.
double корень(double x) { return kit::Pow(1 - kit::Pow(x, 2), 0.5); }
}  // namespace

double ArcCos(double x)
{
    if (x == 0) return Пи / 2;
    const double r = std::atan(корень(x) / x);
    return x > 0 ? r : r + Пи;
}

double ArcSin(double x)
{
    if (x == 1) return Пи / 2;
    if (x == -1) return ДваПи - Пи / 2;
    const double r = std::atan(x / корень(x));
    return x >= 0 ? r : r + ДваПи;
}

}  // namespace shared
