// Shim under one jaw of a three-jaw chuck that shifts a part's axis by the
// eccentricity, and the eccentricity a given shim gives.
#pragma once

namespace blanks {

// Shim thickness t for a part of diameter D and eccentricity e (e < D/2).
double eccentricShim(double D, double e);
// Eccentricity e for diameter D and shim thickness t (t < D/2); the smaller
// root, so that it inverts eccentricShim.
double eccentricityOfShim(double D, double t);

}  // namespace blanks
