// The body of rotation built of elements: the taper list, the apex angle of an
// element and the volume of its truncated cones.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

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

// A row of the window: a shaft or a hole, its largest diameter, length,
// count in the part and apex angle.
struct Element {
    bool shaft = true;
    double D = 0, L = 0, n = 0, apexDegrees = 0;
};

// What makes a part of such elements impossible. The elements have no
// positions, so only what holds wherever they stand is judged: an apex
// angle that turns the cone inside out or past its tip within its length,
// a hole wider than the widest shaft, holes longer together than the
// shafts, and holes that keep out of no order of the shafts: at every width
// w, the holes are wider than w over a length the shafts wider than w must
// hold, end to end (HolesTooLong, or ThroughNarrower where no length of
// shaft is that wide), a cone and a tapered hole judged along their length;
// holes that take all the shafts give. Limits are met to the digits typed.
enum class BodyFault { None, ApexAngle, PastTip, HoleWider, HolesLonger, HolesTooLong, ThroughNarrower, NothingLeft };

struct Body {
    BodyFault fault = BodyFault::None;
    int row = -1;            // the element at fault
    double volume = 0;       // dm3, holes taken away
    double shaftLength = 0;  // sum of n·L over the shafts
    // For HolesTooLong and ThroughNarrower: the width at which the holes do
    // not fit, the length of shaft that is that wide and the holes' that
    // are; `wider`: strictly wider than it (a cylinder of that very width
    // left out), else at least as wide.
    double holeWidth = 0, room = 0, holesLength = 0;
    bool wider = false;
};

Body body(const std::vector<Element>& elements);

// The figures that mend a fault by one box of an element, the rest as it
// is. PastTip: the longest length, the narrowest diameter and the steepest
// apex angle (degrees) at which the cone just closes in its point.
double longestBeforeTip(double D, double apexDegrees);
double narrowestBeforeTip(double L, double apexDegrees);
double steepestBeforeTip(double D, double L);
// HoleWider: the widest shaft (what a hole may be at most) and the widest
// hole that takes anything (what the widest shaft must be at least).
double widestShaft(const std::vector<Element>& elements);
double widestHole(const std::vector<Element>& elements);
// HolesLonger: the length, or the count (not rounded), of element i at
// which the holes together are as long as the shafts: the most for a hole,
// the least for a shaft; NaN where the element's other box is nought.
double balancingLength(const std::vector<Element>& elements, size_t i);
double balancingCount(const std::vector<Element>& elements, size_t i);

}  // namespace geometry::telow
