// Bent steel angles: the four size lists as the window shows them, and the
// section area of an item.
#pragma once

#include <array>
#include <string_view>

namespace sections {

// Equal legs " 36 - 3   - 4 " (1: first steel group, 2: second); unequal
// legs " 32 -  25 - 2    - 3" (3, 4).
extern const std::array<std::string_view, 19> bentAngles1;
extern const std::array<std::string_view, 10> bentAngles2;
extern const std::array<std::string_view, 13> bentAngles3;
extern const std::array<std::string_view, 9> bentAngles4;

// mm2: the straight legs, each shortened by the outer bend radius R + S,
// and a quarter ring of mean radius R + S/2, times S.
double bentAngleArea(double b, double b1, double S, double R);

// What makes the sizes of a typed item no bent angle: a thickness of 0 or
// less, a negative radius, or a leg too short to hold the bend (its outer
// radius R + S longer than the leg).
enum class BentAngleFault { None, Thickness, Radius, Leg, Leg1 };
BentAngleFault bentAngleFault(double b, double b1, double S, double R);

}  // namespace sections
