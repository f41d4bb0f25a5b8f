/*
 * Holds a fixed table of three metals with their densities and searches it by exact name; unlisted
 * text yields no density.
 */
#include "stock/sheet_materials.h"

#include "shell/shared/constants.h"

namespace stock {

const std::array<SheetMaterial, 3> МатериалыЛист{{
    {"Сталь", Модуль1::ПлотностьСтали},
    {"Алюминий", 2.7},
    {"Медь", 8.94},
}};

std::optional<double> listedSheetDensity(std::string_view name)
{
    for (const auto& m : МатериалыЛист)
        if (m.name == name) return m.density;
    return std::nullopt;
}

}  // namespace stock
