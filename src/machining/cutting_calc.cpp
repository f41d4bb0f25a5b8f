#include "machining/cutting_calc.h"

#include "shell/shared/constants.h"

namespace machining::cutting {

namespace {

// Millimetres of a metre, inches of a foot: what a cutting speed is given
// per, against the diameter's unit.
double perSpeedUnit(Units units) { return units == Units::Metric ? 1000 : 12; }

// A volume in the units' cubes per minute, as cm³/min.
double cubicCentimetres(double Q, Units units)
{
    return units == Units::Metric ? Q : Q * Модуль1::Дюйм * Модуль1::Дюйм * Модуль1::Дюйм / 1000;
}

}  // namespace

double spindleSpeed(double v, double D, Units units) { return perSpeedUnit(units) * v / (Модуль1::Пи * D); }

double cuttingSpeed(double n, double D, Units units) { return Модуль1::Пи * D * n / perSpeedUnit(units); }

Speeds fromCuttingSpeed(double v, double D, std::optional<double> nmax, Units units)
{
    const double n = spindleSpeed(v, D, units);
    if (nmax && n > *nmax) return {*nmax, cuttingSpeed(*nmax, D, units), true};
    return {n, v, false};
}

Speeds fromSpindleSpeed(double n, double D, std::optional<double> nmax, Units units)
{
    if (nmax && n > *nmax) return {*nmax, cuttingSpeed(*nmax, D, units), true};
    return {n, cuttingSpeed(n, D, units), false};
}

double feedRate(double feedPerRev, double n) { return feedPerRev * n; }

double millingFeedRate(double fz, double z, double n) { return fz * z * n; }

double cuttingTime(double L, double passes, double vf) { return L * passes / vf; }

double turningRemoval(double v, double ap, double f, Units units)
{
    // m/min · mm · mm is cm³/min; ft/min is 12 in/min.
    return units == Units::Metric ? v * ap * f : 12 * v * ap * f;
}

double drillingRemoval(double D, double vf, Units units)
{
    const double Q = Модуль1::Пи * D * D / 4 * vf;
    return units == Units::Metric ? Q / 1000 : Q;
}

double millingRemoval(double ae, double ap, double vf, Units units)
{
    const double Q = ae * ap * vf;
    return units == Units::Metric ? Q / 1000 : Q;
}

double cuttingPower(double Q, double kc, Units units) { return cubicCentimetres(Q, units) * kc / 60000; }

double motorPower(double Pc, double efficiency) { return Pc / efficiency; }

}  // namespace machining::cutting
