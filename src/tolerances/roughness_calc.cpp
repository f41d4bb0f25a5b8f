/*
 * Builds the choice keys and searches the two tables for them from the front, so the first equal
 * key wins and a miss gives nullptr or nullopt.
 */
#include "tolerances/roughness_calc.h"

namespace tolerances {

std::string choiceKey(int kind, int method, int stage)
{
    std::string key = std::to_string(kind) + std::to_string(method);
    if (stage >= 0) key += std::to_string(stage);
    return key;
}

const StageList* stagesOf(std::string_view key)
{
    for (const auto& s : stageLists)
        if (s.key == key) return &s;
    return nullptr;
}

std::optional<std::string_view> roughnessOf(std::string_view key)
{
    for (const auto& r : roughnessTexts)
        if (r.key == key) return r.text;
    return std::nullopt;
}

}  // namespace tolerances
