// Tables of the round steel pipes window: hot-deformed diameters and their
// wall groups, water-gas series, bores, outer diameters and walls,
// cold-deformed diameters and wall ranges, high-pressure outer and inner
// diameters. Texts are UTF-8, written as the lists show them.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace pipes {

// ---- hot-deformed (ГОСТ 8732-78) ----

// The common wall series, ascending (mm).
extern const std::array<double, 51> hotWalls;

// An outer diameter (as the list shows it) and the first and last wall of
// its group: the group offers every wall of the series in between.
struct HotDiameter {
    std::string_view text;
    double firstWall, lastWall;
};
extern const std::array<HotDiameter, 70> hotDiameters;

const HotDiameter* hotDiameter(std::string_view text);
// The walls of a diameter's group, ascending; empty for a text outside the table.
std::vector<double> hotWallsOf(std::string_view diameterText);

// ---- water-gas (ГОСТ 3262-75) ----

extern const std::array<std::string_view, 4> waterGasSeries;

struct BoreList {
    std::string_view series;
    std::span<const std::string_view> bores;
    std::string_view chosen;
};
extern const std::span<const BoreList> waterGasBores;
const BoreList* boreList(std::string_view series);

// One bore: outer diameters for the thread-rolling series (O1) and the
// others (O2), walls for "обыкновенная" (W1), "усиленная" (W2) and the
// others (W3); an empty text is no value. A light-only row has values only
// with the series "легкая".
struct WaterGasRow {
    std::string_view bore, o1, o2, w1, w2, w3;
    bool lightOnly;
};
extern const std::span<const WaterGasRow> waterGasRows;

// The outer diameter and the wall text of a series and bore; nullopt where
// the table has no value (the label then keeps its caption).
std::optional<std::string_view> waterGasOuter(std::string_view series, std::string_view bore);
std::optional<std::string_view> waterGasWall(std::string_view series, std::string_view bore);

// The bore the designation names: the light series' bracketed items name
// their bore alone.
std::string_view waterGasDesignationBore(std::string_view series, std::string_view bore);

// ---- cold-deformed (ГОСТ 8734-75) ----

// A diameter as the list shows it (blanks before) and its range text: the
// least wall in characters 1-3, the greatest in 4-8.
struct ColdDiameter {
    std::string_view text, range;
};
extern const std::array<ColdDiameter, 71> coldDiameters;
extern const std::array<std::string_view, 39> coldWalls;
// The range text of a diameter; empty for a text outside the table.
std::string_view coldRange(std::string_view diameterText);

// ---- high-pressure (ГОСТ 11017-80) ----

extern const std::array<std::string_view, 5> highPressureOuterA;
extern const std::array<std::string_view, 12> highPressureOuterB;
struct HighPressureRow {
    bool typeA;
    std::string_view outer;
    std::span<const std::string_view> inner;
};
extern const std::span<const HighPressureRow> highPressureRows;
// The inner diameters of a type and outer diameter; empty when it has no row.
std::vector<std::string_view> highPressureInner(bool typeA, std::string_view outer);

}  // namespace pipes
