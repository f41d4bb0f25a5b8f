#include "machining/cutting_calc.h"

#include "kit/decimal_steps.h"
#include "shell/shared/constants.h"

#include <gmpxx.h>

#include <cmath>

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

double spindleTorque(double Pc, double n) { return 30000 * Pc / (Модуль1::Пи * n); }

// The horsepower of 550 foot-pounds-force a second, in watts, exactly.
double horsepower(double kW) { return kW * 1000 / 745.69987158227022; }

double lengthForTime(double T, double passes, double vf) { return T * vf / passes; }

namespace {

// Micrometres in the units' length.
double micrometres(Units units) { return units == Units::Metric ? 1000 : 1000 * Модуль1::Дюйм; }

const double kRaFactor = 18 * std::sqrt(3.0);

double radians(double degrees) { return degrees * Модуль1::Пи / 180; }

}  // namespace

double roughnessRz(double f, double r, Units units) { return f * f / (8 * r) * micrometres(units); }

double roughnessRa(double f, double r, Units units) { return f * f / (kRaFactor * r) * micrometres(units); }

double feedForRoughness(double Ra, double r, Units units) { return std::sqrt(kRaFactor * r * Ra / micrometres(units)); }

double chipLoad(double vf, double z, double n) { return vf / (z * n); }

double chipThinning(double ae, double D)
{
    if (!(ae < D / 2)) return 1;
    // 1 − (1 − 2·ae/D)² written as 4·(ae/D)·(1 − ae/D), which keeps its
    // digits for a narrow cut.
    const double a = ae / D;
    return std::sqrt(4 * a * (1 - a));
}

double thinnedChip(double fz, double ae, double D) { return fz * chipThinning(ae, D); }

double feedForChip(double hex, double ae, double D) { return hex / chipThinning(ae, D); }

double scallopHeight(double D, double s)
{
    // R − √(R² − (s/2)²) as (s/2)² / (R + √(R² − (s/2)²)): the same
    // height, without the difference of two near figures for a fine step.
    const double R = D / 2, half = s / 2;
    return half * half / (R + std::sqrt(R * R - half * half));
}

double drillPointLength(double D, double angle) { return D / 2 / std::tan(radians(angle) / 2); }

double countersinkDepth(double Dk, double D, double angle) { return (Dk - D) / 2 / std::tan(radians(angle) / 2); }

// ---- millimetres and inches

namespace {

mpq_class powerOfTen(int k)
{
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(k)));
    return k >= 0 ? mpq_class(p) : mpq_class(mpz_class(1), p);
}

// The figure as its 15 significant digits write it.
mpq_class exactly(double x)
{
    if (x == 0 || !std::isfinite(x)) return 0;
    const kit::DecimalDigits d = kit::decimalDigits(std::fabs(x));
    mpq_class q = mpz_class(d.digits) * powerOfTen(d.exp - int(d.digits.size()) + 1);
    q.canonicalize();
    return x < 0 ? mpq_class(-q) : q;
}

// The exact figure rounded once to 15 significant digits, halves away
// from zero, and the double of those digits.
double fifteenDigits(const mpq_class& q)
{
    if (q == 0) return 0;
    const mpq_class a = abs(q);
    // The decimal exponent from the digits of the numerator and the
    // denominator (a double would overflow past its range), then mended.
    int e = int(mpz_sizeinbase(a.get_num_mpz_t(), 10)) - int(mpz_sizeinbase(a.get_den_mpz_t(), 10));
    while (a >= powerOfTen(e + 1)) ++e;
    while (a < powerOfTen(e)) --e;
    const mpq_class half = a * powerOfTen(14 - e) + mpq_class(1, 2);
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), half.get_num_mpz_t(), half.get_den_mpz_t());
    mpq_class r = whole * powerOfTen(e - 14);
    r.canonicalize();
    return q < 0 ? -r.get_d() : r.get_d();
}

Converted of(const mpq_class& q) { return {fifteenDigits(q), q.get_d()}; }

// Millimetres of an inch and metres of a foot, exactly.
const mpq_class kInch(127, 5), kFoot(381, 1250);

}  // namespace

Converted convert(double figure, Quantity quantity, Units from, Units to)
{
    const mpq_class x = exactly(figure);
    if (from == to) return of(x);
    if (quantity == Quantity::Pitch) return x == 0 ? of(x) : of(kInch / x);
    const mpq_class& factor = quantity == Quantity::Speed ? kFoot : kInch;
    return of(from == Units::Inch ? mpq_class(x * factor) : mpq_class(x / factor));
}

Converted pitchOfThreadsPerInch(double tpi)
{
    const mpq_class x = exactly(tpi);
    return of(x == 0 ? x : mpq_class(1 / x));
}

}  // namespace machining::cutting
