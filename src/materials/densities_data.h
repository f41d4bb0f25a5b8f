// Densities of the densities window: the general materials and the grade
// groups with the grade densities. Every density is a text in g/cm3 (equal
// to kg/dm3), written with the decimal comma, a range joined by a hyphen;
// the window shows it as stored and never reads it as a number.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace materials {

struct ОбщийМатериал {
    std::string_view название;   // list text
    std::string_view плотность;  // as shown
};

// The general materials in list order (roughly, not strictly, alphabetical).
extern const std::array<ОбщийМатериал, 95> Материалы95;

// A group of the group list and its grades in list order.
struct ГруппаМарок {
    std::string_view название;
    std::span<const std::string_view> марки;
};
extern const std::array<ГруппаМарок, 18> ГруппыМарок;

// One density for every distinct grade text (a grade listed in two groups
// has one entry).
struct МаркаИПлотность {
    std::string_view марка;
    std::string_view плотность;
};
extern const std::array<МаркаИПлотность, 390> ПлотностиМарок;

// Exact lookups: the same characters, case and blanks included.
const ОбщийМатериал* общийМатериал(std::string_view название);
const ГруппаМарок* группаМарок(std::string_view название);
std::optional<std::string_view> плотностьМарки(std::string_view марка);

}  // namespace materials
