// `МатериалыШуруп`, the material list of the wood screw window: the masses
// are steel masses, and the list counts by position only (no typed density).
#pragma once

#include <array>
#include <string_view>

namespace fasteners {

inline constexpr std::array<std::string_view, 2> МатериалыШуруп = {"сталь", "латунь"};

// The factor of the entry at `позиция` (0-based): the first gives 1, any
// other selection 1.08.
constexpr double коэфМатериалаШуруп(int позиция) { return позиция == 0 ? 1.0 : 1.08; }

}  // namespace fasteners
