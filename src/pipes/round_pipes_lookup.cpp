/*
 * Answers size questions from the constant tables by linear search on the exact text the lists
 * show. A text that matches no row gives a null pointer, an empty result or nullopt instead of an
 * error, so callers test what they get. The two water-gas size functions share one row search,
 * which also applies the light-only rule.
 */
#include "pipes/round_pipes_tables.h"

namespace pipes {

const HotDiameter* hotDiameter(std::string_view text)
{
    for (const auto& d : hotDiameters)
        if (d.text == text) return &d;
    return nullptr;
}

std::vector<double> hotWallsOf(std::string_view diameterText)
{
    std::vector<double> walls;
    const HotDiameter* d = hotDiameter(diameterText);
    if (!d) return walls;
    // Both limits are included, and the ascending series keeps the result ascending, so its front
    // is the thinnest wall.
    for (double w : hotWalls)
        if (w >= d->firstWall && w <= d->lastWall) walls.push_back(w);
    return walls;
}

const BoreList* boreList(std::string_view series)
{
    for (const auto& b : waterGasBores)
        if (b.series == series) return &b;
    return nullptr;
}

namespace {

constexpr std::string_view light = "легкая";
constexpr std::string_view ordinary = "обыкновенная";
constexpr std::string_view reinforced = "усиленная";
constexpr std::string_view threadRolling = "под накатку резьбы";

const WaterGasRow* waterGasRow(std::string_view series, std::string_view bore)
{
    // The first row with this bore decides: if it is light-only and the series is another, the
    // answer is null and no later row is tried.
    for (const auto& r : waterGasRows)
        if (r.bore == bore) return (r.lightOnly && series != light) ? nullptr : &r;
    return nullptr;
}

std::optional<std::string_view> value(std::string_view v)
{
    if (v.empty()) return std::nullopt;
    return v;
}

}  // namespace

std::optional<std::string_view> waterGasOuter(std::string_view series, std::string_view bore)
{
    const WaterGasRow* r = waterGasRow(series, bore);
    if (!r) return std::nullopt;
    return value(series == threadRolling ? r->o1 : r->o2);
}

std::optional<std::string_view> waterGasWall(std::string_view series, std::string_view bore)
{
    const WaterGasRow* r = waterGasRow(series, bore);
    if (!r) return std::nullopt;
    if (series == ordinary) return value(r->w1);
    if (series == reinforced) return value(r->w2);
    return value(r->w3);
}

std::string_view waterGasDesignationBore(std::string_view series, std::string_view bore)
{
    // "15 (2,35)" becomes "15" here; with another series the same text would come back unchanged.
    if (series == light) {
        if (bore == "15 (2,35)" || bore == "15 (2,5)") return "15";
        if (bore == "20 (2,35)" || bore == "20 (2,5)") return "20";
    }
    return bore;
}

std::string_view coldRange(std::string_view diameterText)
{
    for (const auto& d : coldDiameters)
        if (d.text == diameterText) return d.range;
    return {};
}

std::vector<std::string_view> highPressureInner(bool typeA, std::string_view outer)
{
    for (const auto& r : highPressureRows)
        if (r.typeA == typeA && r.outer == outer) return {r.inner.begin(), r.inner.end()};
    return {};
}

}  // namespace pipes
