// The limit deviations of metric threads by ISO 965-1, from its tables as
// the data files give them. Without Qt. Sizes in whole micrometres, so
// that the limits are the standard's to the last digit.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace threads::iso965 {

// d2 of the basic profile, d − 3√3/8·P, and D1, D − 5√3/8·P, to the
// micrometre, as the standard's tables of basic sizes print them.
long long basicPitchDiameter(double d, double P);
long long basicMinorDiameter(double D, double P);

// The upper and the lower deviation of a diameter, µm.
struct Deviations {
    long long upper, lower;
};

// A bolt's class ("6g": the grade of d2, then the position e, f, g or h):
// d2 es and es − Td2; d es and es − Td, Td of the grade majorGrade pairs
// with the grade of d2. A nut's ("6H": the grade, then G or H): D2 EI + TD2
// and EI; D1 EI + TD1 and EI. None where the tables hold no deviation of
// the position at the pitch or no tolerance of the grade at the pitch (for
// d2 and D2 within the diameter's range), for a diameter outside the
// ranges of the pitch diameter's tables (the sizes the standard covers),
// or for a class of the other side or of none.
std::optional<Deviations> boltMajor(std::string_view cls, double d, double P);
std::optional<Deviations> boltPitch(std::string_view cls, double d, double P);
std::optional<Deviations> nutMinor(std::string_view cls, double D, double P);
std::optional<Deviations> nutPitch(std::string_view cls, double D, double P);

// The grade of Td beside a grade of d2: Td has the grades 4, 6 and 8, and
// the standard's tolerance classes join the others to the one below (or,
// for 3, above) them. `classes` names those classes where the grade is
// not d2's own; grade 0 for a grade of no class.
struct MajorGrade {
    int grade;
    std::array<std::string_view, 2> classes;
};
MajorGrade majorGrade(int pitchGrade);

// The limits of d2 of a bolt and of D1 of a nut: the basic size with the
// deviations above.
struct Limits {
    long long max, min;  // µm
};
std::optional<Limits> externalPitchDiameter(std::string_view cls, double d, double P);
std::optional<Limits> internalMinorDiameter(std::string_view cls, double D, double P);

}  // namespace threads::iso965
