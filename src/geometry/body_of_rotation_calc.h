// The body of rotation built of elements: the taper list, the apex angle of an
// element and the volume of its truncated cones.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace geometry::telow {

// An item of the taper list: the taper a : b (change of diameter per unit of
// length) and the apex angle it gives, in degrees to four decimals.
struct Taper {
    std::string_view item;
    double a, b;
    double apexDegrees;
};
extern const std::array<Taper, 36> tapers;

// The item of the list with exactly this text, or nullptr.
const Taper* taperItem(std::string_view text);

// The full apex angle in degrees of the taper a : b.
double apexAngle(double a, double b);

// The small diameter of a cone of length L mm with the largest diameter D mm
// and the apex angle in degrees: D − 2·L·tan(α/2); below zero when the cone
// would pass its apex.
double smallDiameter(double D, double L, double apexDegrees);

// The volume in dm3 of n truncated cones of length L mm with the largest
// diameter D mm and the apex angle in degrees, taken away for a hole.
double elementVolume(bool shaft, double D, double L, double n, double apexDegrees);

}  // namespace geometry::telow
