/*
 * Limits and formulas for coil springs of round wire. The functions share no state and the
 * formulas do not check their input, so a caller runs the fault checks first, then passes the
 * turns to the length and the length to the mass.
 */
#include "blanks/springs_calc.h"

#include "kit/decimal_steps.h"
#include "shell/shared/constants.h"
#include "shell/shared/limits.h"

#include <cmath>

namespace blanks {

namespace {
using Модуль1::Пи;
using Модуль1::ПлотностьСтали;
double toTenths(double x) { return kit::decimalStepsLiteral(x, 1) / 10; }
}  // namespace

WireFault wireFault(double D, double d)
{
    // The tests are negated so that a NaN diameter also counts as a fault.
    if (!(d > 0)) return WireFault::NoWire;
    if (!(D > 3 * d)) return WireFault::TooThick;
    return WireFault::None;
}

CoilFault compressionFault(double H, double d, double t)
{
    if (!(shared::неМенее(H, shortestCompression * d))) return CoilFault::Short;
    if (!(shared::неМенее(t, d))) return CoilFault::Pitch;
    if (!shared::неБолее(t, longestPitch(H, d))) return CoilFault::LongPitch;
    return CoilFault::None;
}

double longestPitch(double H, double d) { return H - endWires * d; }

CoilFault extensionFault(double H, double d) { return shared::неМенее(H, d) ? CoilFault::None : CoilFault::Short; }

// H = 100, d = 4, t = 10 give (100 - 6) / 10 = 9.4 turns.
double compressionTurns(double H, double d, double t) { return toTenths(longestPitch(H, d) / t); }

double extensionTurns(double H, double d) { return toTenths((H - d) / d); }

double compressionLength(double D, double d, double t, double n)
{
    // One turn unrolled is the hypotenuse of the pitch and the mean circumference.
    return std::sqrt(t * t + Пи * Пи * (D - d) * (D - d)) * (n + 2);
}

double extensionLength(double D, double d, double n) { return (D - d) * 3.2 * (n + 2); }

double wireMass(double L, double d) { return L * (d * d * Пи / 4) * ПлотностьСтали / 1e6; }

double mandrelDiameter(double D, double d) { return (D - 2 * d) * 0.87; }

}  // namespace blanks
