/*
 * Computes shim thickness from eccentricity and the reverse; both public entry points pass through
 * one range check before a formula runs.
 */
#include "blanks/eccentric_calc.h"

#include <cmath>

namespace blanks {

double eccentricShim(double D, double e)
{
    const double R = D / 2;
    return 1.5 * e - R + std::sqrt(R * R - 0.75 * e * e);
}

double eccentricityOfShim(double D, double t)
{
    const double R = D / 2;
    const double a = (t + R) / 2;
    return a - std::sqrt(R * R - a * a) / std::sqrt(3.0);
}

namespace {

Eccentric checked(double D, double x, double (*formula)(double, double))
{
    if (!(D > 0)) return {EccentricFault::Diameter, 0};
    if (!(x > 0)) return {EccentricFault::Given, 0};
    // Being below half the diameter keeps both square roots real: with D = 50 and e = 5 the shim
    // is about 7.122.
    if (!(x < D / 2)) return {EccentricFault::Half, 0};
    return {EccentricFault::None, formula(D, x)};
}

}  // namespace

Eccentric shimFor(double D, double e) { return checked(D, e, eccentricShim); }

Eccentric eccentricityFor(double D, double t) { return checked(D, t, eccentricityOfShim); }

}  // namespace blanks
