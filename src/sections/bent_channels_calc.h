// Bent steel channels: the four size lists, written out from their compact
// lines by one formatter, and the section area of an item.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace sections {

// One height a line: "25: 26-2-3; 30-2-3" (b-S-R) or "32: 22-12-3-5; ..." (b-b1-S-R).
extern const std::array<std::string_view, 44> bentChannelLines1;
extern const std::array<std::string_view, 30> bentChannelLines2;
extern const std::array<std::string_view, 23> bentChannelLines3;

// An item (1-based) of the fourth list that is not the third's.
struct BentChannelChange {
    int item;
    std::string_view text;
};
extern const std::array<BentChannelChange, 2> bentChannelChanges4;

// The 26-character items: " 25  -   26  -  2    -   3" and " 32 -  22  - 12  - 3   - 5".
std::string bentChannelItem(std::string_view h, std::string_view b, std::string_view S, std::string_view R);
std::string bentChannelItem(std::string_view h, std::string_view b, std::string_view b1, std::string_view S,
                            std::string_view R);

// The list Г1..Г4 (1..4) in list order.
std::vector<std::string> bentChannelList(int list);

// Areas in mm2 of the middle line times S, the bends as quarter circles.
double bentChannelArea(double h, double b, double S, double R);
double bentChannelArea(double h, double b, double b1, double S, double R);

}  // namespace sections
