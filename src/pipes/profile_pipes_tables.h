// Tables of the profile pipes window: the fourteen size lists (fixed-column
// texts: every blank and the separator letter are data), the records of
// ГОСТ 8638-57 sizes (radii and area), the tabulated areas, the areas of
// ГОСТ 8646-68 by wall, the corner radii of ГОСТ 25577-83 and its steel notes.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace pipes {

extern const std::span<const std::string_view> list8638, list8638A, list8639, list8644A, list8644B, list8644V, list8645,
    list8646A, list8646B, list8646V, list25577Square, list25577Rect, list30245Square, list30245Rect;

// A size text and its packed record: for ГОСТ 8638-57 the large radius in
// places 1-4, the small one in 5-8 and the area in cm2 from 9; for
// ГОСТ 25577-83 the corner radius in places 1-2.
struct PackedRecord {
    std::string_view key, record;
};
// A size text and its tabulated section area, cm2.
struct AreaRecord {
    std::string_view key;
    double area;
};

extern const std::span<const PackedRecord> records8638;
extern const std::span<const AreaRecord> areas8638A, areas8644B;
// ГОСТ 8646-68 areas, cm2: rows types А, Б, В; columns walls 1, 1.2, 1.6
// (type В: 1 and every other wall).
extern const std::array<std::array<double, 3>, 3> areas8646;
extern const std::span<const PackedRecord> radii25577Square, radii25577Rect;
// The steel notes of ГОСТ 25577-83 by the number of blanks ending a size (1..3).
extern const std::array<std::string_view, 3> steelNotes25577;

}  // namespace pipes
