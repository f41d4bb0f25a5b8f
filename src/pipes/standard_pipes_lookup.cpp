#include "pipes/standard_pipes_tables.h"

namespace pipes {

const std::vector<std::string_view>& oilGasWallsOf(double diameter)
{
    for (const auto& r : oilGasWalls)
        for (double d : r.diameters)
            if (d == diameter) return r.walls;
    return oilGasWalls.back().walls;
}

const OilLineGrade* oilLineGrade(std::string_view grade)
{
    for (const auto& g : oilLineGrades)
        if (g.grade == grade) return &g;
    return nullptr;
}

std::vector<std::string_view> bandWalls(const std::vector<BandRow>& rows, double diameter)
{
    for (const auto& r : rows)
        if (r.least <= diameter && diameter <= r.greatest) return r.walls;
    return {};
}

const CodeRow* codeRow(const std::vector<CodeRow>& rows, double diameter)
{
    for (const auto& r : rows)
        if (r.least <= diameter && diameter <= r.greatest) return &r;
    return nullptr;
}

namespace {
template <class Row>
const Row* firstRow(const std::vector<Row>& rows, double diameter)
{
    for (const auto& r : rows)
        if ((r.leastIncluded ? r.least <= diameter : r.least < diameter) && diameter <= r.greatest) return &r;
    return nullptr;
}
}  // namespace

const WeldRow* rowOf(const std::vector<WeldRow>& rows, double diameter) { return firstRow(rows, diameter); }
const TailRow* rowOf(const std::vector<TailRow>& rows, double diameter) { return firstRow(rows, diameter); }

std::vector<std::string_view> weld10704WallsOf(double diameter)
{
    const WeldRow* r = rowOf(weld10704Rows, diameter);
    return r ? r->walls : std::vector<std::string_view>{};
}

std::string_view textOf(const std::vector<KeyText>& table, std::string_view key)
{
    for (const auto& r : table)
        if (r.key == key) return r.text;
    return {};
}

}  // namespace pipes
