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

}  // namespace sections
