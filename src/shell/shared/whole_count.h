// Whether a count read from a box is whole: the one judgement every window
// makes of a count of pieces, parts or elements. Each window keeps its own
// message and its own range.
#pragma once

#include <cmath>

namespace shared {

inline bool целоеКоличество(double n) { return std::isfinite(n) && n == std::trunc(n); }

}  // namespace shared
