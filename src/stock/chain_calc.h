// Round-link steel chain: links of outer length A, outer width B and wire
// diameter D, all in mm.
#pragma once

#include <optional>
#include <string_view>

namespace stock {

struct ChainLink {
    double length = 0;  // A
    double width = 0;   // B
    double wire = 0;    // D
};

// A link is the same whichever of its two outer sizes is typed as its
// length: the longer is the length A, the shorter the width B.
bool typedWidthFirst(const ChainLink& link);
ChainLink lengthFirst(const ChainLink& link);

// Chain length units: the factor u that turns millimetres into the unit
// ("мм", "см", "дм", "м"); nothing for any other text.
std::optional<double> chainUnitFactor(std::string_view unit);

// Centre line of one link in mm and its mass in kg (steel 7.85 g/cm3).
double linkCentreLine(const ChainLink& link);
double linkMass(const ChainLink& link);

// Number of links, the nearest whole number, in a chain of the given mass
// (kg) or length (in the unit of factor u). Not finite when a divisor is 0.
double linksByMass(const ChainLink& link, double mass);
double linksByLength(const ChainLink& link, double length, double u);

// A link can be made only with B > 3·D and A > 4·D, strictly.
bool widthProportionOk(const ChainLink& link);
bool lengthProportionOk(const ChainLink& link);

// Length of n links in the unit of factor u: the first link is A long, each
// further one adds its inner length A − 2·D.
double chainLength(const ChainLink& link, double n, double u);

}  // namespace stock
