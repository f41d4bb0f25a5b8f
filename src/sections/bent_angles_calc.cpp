#include "sections/bent_angles_calc.h"

namespace sections {

double bentAngleArea(double b, double b1, double S, double R)
{
    constexpr double pi = 3.14159265358979;
    return S * ((b + b1 - 2 * R - 2 * S) + pi * (S / 2 + R) / 2);
}

}  // namespace sections
