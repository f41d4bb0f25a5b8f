#include "sections/bent_angles_calc.h"

#include "shell/shared/constants.h"

namespace sections {

double bentAngleArea(double b, double b1, double S, double R)
{
    using Модуль1::Пи;
    return S * ((b + b1 - 2 * R - 2 * S) + Пи * (S / 2 + R) / 2);
}

}  // namespace sections
