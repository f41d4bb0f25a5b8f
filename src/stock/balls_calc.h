// Steel grinding balls for ball mills, ГОСТ 7524-89.
#pragma once

#include <array>
#include <string_view>

namespace stock {

// Conditional diameter as the list shows it, and the nominal diameter (mm)
// that picking it fills in.
struct BallSize {
    std::string_view item;
    std::string_view nominal;  // a table number: decimal comma
};
extern const std::array<BallSize, 13> ballSizes;

// Hardness groups and their descriptions.
struct BallGroup {
    int group;
    std::string_view description;
};
extern const std::array<BallGroup, 4> ballGroups;

// The description of group g, or an empty view for any other number.
std::string_view ballGroupDescription(double g);

// Mass of one ball of diameter d mm in kg (steel 7.85 g/cm3).
double ballMass(double d);

// Nearest whole number of balls of mass m1 in a batch of mass kg; not finite
// when m1 is 0.
double ballsByMass(double mass, double m1);

}  // namespace stock
