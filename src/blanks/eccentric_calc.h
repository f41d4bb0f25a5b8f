// Shim under one jaw of a three-jaw chuck that shifts a part's axis by the
// eccentricity, and the eccentricity a given shim gives.
#pragma once

namespace blanks {

// Shim thickness t for a part of diameter D and eccentricity e (e < D/2).
double eccentricShim(double D, double e);
// Eccentricity e for diameter D and shim thickness t (t < D/2); the smaller
// root, so that it inverts eccentricShim.
double eccentricityOfShim(double D, double t);

// The shim or the eccentricity for a given value x (e, or t) on a part of
// diameter D, or what stops it: a diameter not above 0, a given value not
// above 0, or one not below half the diameter.
enum class EccentricFault { None, Diameter, Given, Half };
struct Eccentric {
    EccentricFault fault;
    double value;
};
Eccentric shimFor(double D, double e);
Eccentric eccentricityFor(double D, double t);

}  // namespace blanks
