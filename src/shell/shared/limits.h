// A size meets a limit to the digits a user types: it may miss it by a
// relative 1e-5 of the limit (a micrometre on 100 mm, far below what a shop
// measures, above what the last digit of a typed figure or angle moves),
// never by half a hundredth: a figure a hundredth short of a limit is short.
#pragma once

#include <algorithm>
#include <cmath>

namespace shared {

inline constexpr double допускПредела = 1e-5;

inline double допуск(double предел) { return std::min(допускПредела * std::fabs(предел), 0.005); }

inline bool неМенее(double размер, double предел) { return размер >= предел - допуск(предел); }
inline bool неБолее(double размер, double предел) { return размер <= предел + допуск(предел); }

}  // namespace shared
