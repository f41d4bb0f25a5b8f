// The limits of the pitch diameter of a metric external thread by ISO
// 965-1, from its tables as the data file gives them. Without Qt. Sizes
// in whole micrometres, so that the limits are the standard's to the
// last digit.
#pragma once

#include <optional>
#include <string_view>

namespace threads::iso965 {

// d2 of the basic profile, d − 3√3/8·P, to the micrometre, as the
// standard's tables of basic sizes print it.
long long basicPitchDiameter(double d, double P);

// The limits of d2 of an external thread of the class ("6g": the grade,
// then the position e, f, g or h): d2 + es and d2 + es − Td2. None where
// the tables hold no es of the position at the pitch, no Td2 of the grade
// for the diameter and pitch, or the class is none of these.
struct Limits {
    long long max, min;  // µm
};
std::optional<Limits> externalPitchDiameter(std::string_view cls, double d, double P);

}  // namespace threads::iso965
