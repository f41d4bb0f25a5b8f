// Lookups in the generated tables of the solids window.
#include "geometry/solids_tables.h"

namespace geometry::solids {

namespace {
// 107 and 119 are the second arrangements of 7 and 19.
int base(int n) { return n == 107 ? 7 : n == 119 ? 19 : n; }
}  // namespace

std::span<const std::string_view> variantsOf(int n)
{
    for (const auto& list : variantLists)
        for (int m : list.solids)
            if (m == base(n)) return list.items;
    return variantLists.back().items;
}

RowsShown rowsOf(int n)
{
    for (const auto& r : rowsShown)
        if (r.n == n) return r;
    return {n, 0, 0};
}

std::string_view descriptionOf(int n)
{
    for (const auto& d : descriptions)
        if (d.n == n) return d.text;
    return {};
}

}  // namespace geometry::solids
