/*
 * Linear searches over the constant tables in which the first match wins. The pointers returned
 * refer to the table entries themselves, and a text not found gives null or nullopt.
 */
#include "materials/densities_data.h"

namespace materials {

const ОбщийМатериал* общийМатериал(std::string_view название)
{
    for (const auto& m : Материалы95)
        if (m.название == название) return &m;
    return nullptr;
}

const ГруппаМарок* группаМарок(std::string_view название)
{
    for (const auto& g : ГруппыМарок)
        if (g.название == название) return &g;
    return nullptr;
}

std::optional<std::string_view> плотностьМарки(std::string_view марка)
{
    for (const auto& m : ПлотностиМарок)
        if (m.марка == марка) return m.плотность;
    return std::nullopt;
}

}  // namespace materials
