// Data of the screw length window: its eight screws, the thread sizes of
// each and the limits rows ("12 35 ": the shortest length in the first three
// characters, the longest in the last three, written with a comma).
#pragma once

#include <array>
#include <string_view>

namespace fasteners {

struct ВинтДлины {
    std::string_view подпись;   // "1485", as the screws window numbers it
    std::string_view стандарт;  // "1485-75", as the designation ends
};

struct ПределыВинта {
    int винт;  // index into винтыДлины
    std::string_view резьба, строка;
};

extern const std::array<ВинтДлины, 8> винтыДлины;
// Per screw; unused places empty.
extern const std::array<std::array<std::string_view, 18>, 8> резьбыВинтовДлины;
extern const std::array<ПределыВинта, 111> пределыВинтов;

}  // namespace fasteners
