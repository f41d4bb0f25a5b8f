#include "machining/cutting_calc.h"

#include "shell/shared/constants.h"
#include "shell/shared/unit_factors.h"

#include <algorithm>
#include <cmath>

namespace machining::cutting {

namespace {

// Each factor exactly, as the units table has it.
constexpr Модуль1::Дробь дробь(Factor f)
{
    switch (f) {
    case Factor::InchInMm: return Модуль1::ДюймВМм;
    case Factor::FootInM: return Модуль1::ФутВМ;
    case Factor::HorsepowerInW: return Модуль1::ЛошадинаяСилаВВт;
    case Factor::PoundForceFootInNm: return Модуль1::ФунтСилаФутВНм;
    }
    return {1, 1};
}

struct Factors {
    kit::Rational exact[4];
    double value[4];
    // Inches of a foot, cm³ of a cubic inch, µm of an inch.
    double inchesPerFoot, cubicInch, micronsPerInch;
    Factors()
    {
        for (int i = 0; i < 4; ++i) {
            const Модуль1::Дробь д = дробь(Factor(i));
            exact[i] = kit::fraction(mpz_class(long(д.числитель)), mpz_class(long(д.знаменатель)));
            value[i] = kit::toDouble(exact[i]);
        }
        const kit::Rational& inch = exact[int(Factor::InchInMm)];
        inchesPerFoot = kit::toDouble(exact[int(Factor::FootInM)] * 1000 / inch);
        cubicInch = kit::toDouble(inch * inch * inch / 1000);
        micronsPerInch = kit::toDouble(inch * 1000);
    }
};
const Factors& factors()
{
    static const Factors f;
    return f;
}

// Millimetres of a metre, inches of a foot: what a cutting speed is given
// per, against the diameter's unit.
double perSpeedUnit(Units units) { return units == Units::Metric ? 1000 : factors().inchesPerFoot; }

// A volume in the units' cubes per minute, as cm³/min.
double cubicCentimetres(double Q, Units units) { return units == Units::Metric ? Q : Q * factors().cubicInch; }

}  // namespace

const kit::Rational& exactFactor(Factor f) { return factors().exact[int(f)]; }

double factor(Factor f) { return factors().value[int(f)]; }

double spindleSpeed(double v, double D, Units units) { return perSpeedUnit(units) * v / (Модуль1::Пи * D); }

double cuttingSpeed(double n, double D, Units units) { return Модуль1::Пи * D * n / perSpeedUnit(units); }

double diameterAt(double v, double n, Units units) { return perSpeedUnit(units) * v / (Модуль1::Пи * n); }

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
    return units == Units::Metric ? v * ap * f : factors().inchesPerFoot * v * ap * f;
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

double horsepower(double kW) { return kW * 1000 / factor(Factor::HorsepowerInW); }

double poundForceFeet(double newtonMetres) { return newtonMetres / factor(Factor::PoundForceFootInNm); }

double lengthForTime(double T, double passes, double vf) { return T * vf / passes; }

double passesForTime(double T, double L, double vf) { return T * vf / L; }

double feedRateForTime(double T, double L, double passes) { return L * passes / T; }

namespace {

// Micrometres in the units' length.
double micrometres(Units units) { return units == Units::Metric ? 1000 : factors().micronsPerInch; }

const double kRaFactor = 18 * std::sqrt(3.0);

double radians(double degrees) { return degrees * Модуль1::Пи / 180; }

// 1 / tg(σ/2) as the tangent of half what σ lacks of 180°: exactly 0 for a
// flat 180° (where π's digits leave 1 / tg(90°) at 6E-17, shown as a
// length), true to its digits near it, and 0 for a hair past 180°, which
// the windows take as 180°.
double cotangentOfHalf(double degrees) { return std::tan(radians(std::max(0.0, 180 - degrees)) / 2); }

}  // namespace

double roughnessRz(double f, double r, Units units) { return f * f / (8 * r) * micrometres(units); }

double roughnessRa(double f, double r, Units units) { return f * f / (kRaFactor * r) * micrometres(units); }

double feedForRoughness(double Ra, double r, Units units) { return std::sqrt(kRaFactor * r * Ra / micrometres(units)); }

double radiusForRoughness(double Ra, double f, Units units) { return f * f * micrometres(units) / (kRaFactor * Ra); }

double narrowestRadiusForRoughness(double Ra, Units units) { return kRaFactor * Ra / micrometres(units) / 4; }

double chipLoad(double vf, double z, double n) { return vf / (z * n); }

double teethForChipLoad(double vf, double fz, double n) { return vf / (fz * n); }

double spindleSpeedForChipLoad(double vf, double fz, double z) { return vf / (fz * z); }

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

namespace {

// The share of the diameter a cut is as wide as, a = ae/D, where the chip
// thins to t of the feed: 4·a·(1 − a) = t², a = (1 − √(1 − t²)) / 2,
// written as t² / (2·(1 + √(1 − t²))), which keeps its digits for a thin
// chip; half the cutter from t = 1 on.
double shareForThinning(double t)
{
    if (!(t < 1)) return 0.5;
    return t * t / (2 * (1 + std::sqrt((1 - t) * (1 + t))));
}

}  // namespace

double widthForChip(double hex, double fz, double D) { return D * shareForThinning(hex / fz); }

double diameterForChip(double hex, double fz, double ae) { return ae / shareForThinning(hex / fz); }

double scallopHeight(double D, double s)
{
    // R − √(R² − (s/2)²) as (s/2)² / (R + √(R² − (s/2)²)): the same
    // height, without the difference of two near figures for a fine step.
    // A step as wide as the cutter, or a hair wider, leaves its radius.
    const double R = D / 2, half = std::min(s / 2, R);
    return half * half / (R + std::sqrt((R - half) * (R + half)));
}

double drillPointLength(double D, double angle) { return D / 2 * cotangentOfHalf(angle); }

// A countersink no wider than its hole (to a hair) leaves no depth.
double countersinkDepth(double Dk, double D, double angle)
{
    return std::max(0.0, Dk - D) / 2 * cotangentOfHalf(angle);
}

// ---- millimetres and inches

kit::Rational convert(const kit::Rational& figure, Quantity quantity, Units from, Units to)
{
    if (from == to) return figure;
    const kit::Rational& inch = exactFactor(Factor::InchInMm);
    if (quantity == Quantity::Pitch) return figure == 0 ? figure : kit::Rational(inch / figure);
    const kit::Rational& factor = quantity == Quantity::Speed ? exactFactor(Factor::FootInM) : inch;
    return from == Units::Inch ? kit::Rational(figure * factor) : kit::Rational(figure / factor);
}

kit::Rational pitchOfThreadsPerInch(const kit::Rational& tpi) { return tpi == 0 ? tpi : kit::Rational(1 / tpi); }

}  // namespace machining::cutting
