/*
 * Linear search by key, returning a pointer into the static subclass table.
 */
#include "materials/steels_data.h"

namespace materials {

const Подкласс* подкласс(std::string_view ключ)
{
    for (const auto& p : Подклассы)
        if (p.ключ == ключ) return &p;
    return nullptr;
}

}  // namespace materials
