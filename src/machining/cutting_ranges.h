// The shop's ranges of the cutting window's typed figures, and the longest
// time a cut is held to. Without Qt: the window refuses a figure outside
// them, and the fuzzer keeps to them what must hold of every figure shown.
#pragma once

#include "machining/cutting_calc.h"

namespace machining::cutting::ranges {

// A range in millimetres and metres a minute (a figure in inches is held to
// the same sizes).
struct Предел {
    double наименьшее, наибольшее;
    bool целое = false;
};
inline constexpr Предел диаметры{0.01, 10000}, скоростиРезания{0.1, 10000}, частоты{0.1, 500000}, пределы{1, 500000},
    подачиИШаги{0.0001, 50}, зубья{1, 1000, true}, глубины{0.001, 1000}, длины{0.001, 1000000}, проходы{1, 10000, true},
    силы{100, 20000}, кпд{0.1, 1}, минутные{0.001, 100000}, шероховатости{0.001, 1000}, углы{60, 180},
    // a pitch of 50 mm to 0,0001 mm as threads per inch
    нитки{0.508, 254000};

// The most a result may be, as no shop's machine gives more: the metal
// removed in cm³/min, the powers in kW, the torque in N·m (the feed rate,
// typed or computed, is held to its typed range).
inline constexpr Предел съёмы{0, 100000}, мощности{0, 10000}, моменты{0, 1000000};

// A figure that hits a limit to the last digits typed (or computed) is on
// it: past it only by more than this share of it.
inline constexpr double kДопуск = 1e-12;
inline constexpr bool выше(double x, double limit) { return x > limit * (1 + kДопуск); }
inline constexpr bool ниже(double x, double limit) { return x < limit * (1 - kДопуск); }
// Whether a figure is within its range, its ends in `units`: none below a
// least of 0.
inline bool вПределе(double x, const Предел& range, double least, double most)
{
    return !выше(x, most) && !(range.наименьшее > 0 && ниже(x, least));
}

// No result of 1E+12 or more: the longest time a cut is held to, in
// minutes.
inline constexpr double kДольшеНельзя = 1e12;

// A range's end in the units shown: a length in inches, a speed in feet a
// minute; a pitch's range is the millimetres' either way (an inch thread
// is given by its threads per inch).
inline double вЕдиницах(double metric, Quantity quantity, Units units)
{
    if (units == Units::Metric || quantity == Quantity::Pitch) return metric;
    return metric / factor(quantity == Quantity::Speed ? Factor::FootInM : Factor::InchInMm);
}

}  // namespace machining::cutting::ranges
