// A size meets a limit to the digits a user types: it may miss it by a
// relative 1e-5 of the limit (a micrometre on 100 mm, far below what a shop
// measures, above what the last digit of a typed figure or angle moves),
// never by half a hundredth: a figure a hundredth short of a limit is short.
#pragma once

#include "kit/decimal_steps.h"

#include <algorithm>
#include <cmath>

namespace shared {

inline constexpr double допускПредела = 1e-5;

inline double допуск(double предел) { return std::min(допускПредела * std::fabs(предел), 0.005); }

inline bool неМенее(double размер, double предел) { return размер >= предел - допуск(предел); }
inline bool неБолее(double размер, double предел) { return размер <= предел + допуск(предел); }

// The side a refusal rounds its limit to: up for "не менее" and "более",
// down for "не более" and "менее".
enum Сторона { вверх, вниз };

// A limit as a refusal names it, at `знаков` decimals, on the side that
// works, so that the figure named is taken: the least figure at or above
// the limit, or the most at or below it.
// A limit a hair off a figure of those decimals (2,5000000000000004 for
// 5 · cos 60°) is that figure.
inline double граница(double предел, Сторона сторона, int знаков = 3)
{
    const double шаг = std::pow(10.0, знаков);
    const double шаги = kit::decimalStepsLiteral(предел, знаков);
    const double ровно = шаги / шаг;
    if (std::fabs(ровно - предел) <= 1e-12 * std::max(1.0, std::fabs(предел))) return ровно;
    if (сторона == вверх && ровно < предел) return (шаги + 1) / шаг;
    if (сторона == вниз && ровно > предел) return (шаги - 1) / шаг;
    return ровно;
}

}  // namespace shared
