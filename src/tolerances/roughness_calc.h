// Roughness Ra obtained by kind of surface, machining method and stage. The
// choices are keyed by their positions in the three lists, written as
// decimal numbers and joined ("080", "0101", "2110"); the stage lists are
// keyed by kind and method alone.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tolerances {

struct SurfaceKind {
    std::string_view name;
    int count;  // methods
    std::array<std::string_view, 12> methods;
};
extern const std::array<SurfaceKind, 6> surfaceKinds;

// A method without stages has the single stage "0", which keeps its place
// in the key while the stage list stays hidden.
struct StageList {
    std::string_view key;
    int count;
    std::array<std::string_view, 4> items;
};
extern const std::array<StageList, 50> stageLists;

struct KeyedText {
    std::string_view key, text;
};
extern const std::array<KeyedText, 95> roughnessTexts;

// The key of positions counted from 0; a negative stage leaves it out.
std::string choiceKey(int kind, int method, int stage = -1);
const StageList* stagesOf(std::string_view key);
std::optional<std::string_view> roughnessOf(std::string_view key);

}  // namespace tolerances
