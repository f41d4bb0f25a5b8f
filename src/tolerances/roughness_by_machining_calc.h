// Economical and achievable roughness by kind and character of machining.
#pragma once

#include <array>
#include <string_view>

namespace tolerances {

struct MachiningCharacter {
    std::string_view name;  // empty for a kind without characters
    std::string_view economical;
    std::string_view achievable;  // empty where there is none
};

struct MachiningKind {
    std::string_view name;
    int count;
    std::array<MachiningCharacter, 6> characters;
};
extern const std::array<MachiningKind, 20> machiningKinds;

// Scraping: its characters are spot counts, and its list is captioned so.
inline constexpr int scrapingKind = 18;

inline bool hasCharacters(const MachiningKind& k) { return !k.characters[0].name.empty(); }

}  // namespace tolerances
