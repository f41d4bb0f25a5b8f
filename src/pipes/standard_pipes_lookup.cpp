/*
 * Searches the constant pipe tables row by row, by diameter or by exact text. The first match
 * wins, so row order decides wherever two bands share a limit. Except in oilGasWallsOf, a miss
 * gives null or an empty result that the caller has to test.
 */
#include "pipes/standard_pipes_tables.h"

namespace pipes {

std::span<const std::string_view> oilGasWallsOf(double diameter)
{
    for (const auto& r : oilGasWalls)
        for (double d : r.diameters)
            if (d == diameter) return r.walls;
    // Needs at least one row in the table: back() of an empty span is undefined.
    return oilGasWalls.back().walls;
}

const OilLineGrade* oilLineGrade(std::string_view grade)
{
    for (const auto& g : oilLineGrades)
        if (g.grade == grade) return &g;
    return nullptr;
}

std::vector<std::string_view> bandWalls(std::span<const BandRow> rows, double diameter)
{
    for (const auto& r : rows)
        if (r.least <= diameter && diameter <= r.greatest) return {r.walls.begin(), r.walls.end()};
    return {};
}

const CodeRow* codeRow(std::span<const CodeRow> rows, double diameter)
{
    for (const auto& r : rows)
        if (r.least <= diameter && diameter <= r.greatest) return &r;
    return nullptr;
}

namespace {
template <class Row>
const Row* firstRow(std::span<const Row> rows, double diameter)
{
    // With bands 10 to 20 and 20 to 30, the second without its lower limit, 20 belongs to the
    // first and 20.5 to the second.
    for (const auto& r : rows)
        if ((r.leastIncluded ? r.least <= diameter : r.least < diameter) && diameter <= r.greatest) return &r;
    return nullptr;
}
}  // namespace

const WeldRow* rowOf(std::span<const WeldRow> rows, double diameter) { return firstRow(rows, diameter); }
const TailRow* rowOf(std::span<const TailRow> rows, double diameter) { return firstRow(rows, diameter); }

std::vector<std::string_view> weld10704WallsOf(double diameter)
{
    const WeldRow* r = rowOf(weld10704Rows, diameter);
    if (!r) return {};
    return {r->walls.begin(), r->walls.end()};
}

std::string_view textOf(std::span<const KeyText> table, std::string_view key)
{
    for (const auto& r : table)
        if (r.key == key) return r.text;
    return {};
}

}  // namespace pipes
