// The solids window's vocabulary: its menu commands with the solid number and
// title each sets, the given-data variants of every solid, the rows each solid
// shows and the descriptions of the regular polyhedra. The data stands in
// solids_tables.cpp, generated from data/geometry/solids.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace geometry::solids {

struct MenuCommand {
    std::string_view menu;     // top-level menu caption
    std::string_view submenu;  // empty for a command right under the menu
    std::string_view name;     // the menu control's name
    std::string_view caption;  // the command's caption
    int n;                     // the solid number it stores
    std::string_view title;    // the title it writes into Метка0
};
extern const std::array<MenuCommand, 48> menuCommands;

struct VariantList {
    std::span<const int> solids;  // empty: every other number
    std::span<const std::string_view> items;
};
extern const std::array<VariantList, 31> variantLists;

// The variants listed for solid n (107 and 119 get those of 7 and 19).
std::span<const std::string_view> variantsOf(int n);

struct RowsShown {
    int n;
    int lastInput;   // ПоследнийВвод
    int lastResult;  // ПоследнийРезультат
};
extern const std::array<RowsShown, 44> rowsShown;
// The rows of solid n; {n, 0, 0} for a number the window never sets.
RowsShown rowsOf(int n);

struct Description {
    int n;
    std::string_view text;
};
extern const std::array<Description, 5> descriptions;
// The description shown in Метка3, or empty for a solid that has none.
std::string_view descriptionOf(int n);

}  // namespace geometry::solids
