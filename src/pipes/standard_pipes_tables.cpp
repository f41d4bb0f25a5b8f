/*
 * Searches the pipe tables from the top, where the first matching row wins. An unlisted diameter
 * falls back to the last row in oilGasWallsOf; the other searches answer a miss with null or an
 * empty list.
 */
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

// The pointer leads into the caller's `rows`, so it is valid only while that vector lives
// unchanged.
const CodeRow* codeRow(const std::vector<CodeRow>& rows, double diameter)
{
    for (const auto& r : rows)
        if (r.least <= diameter && diameter <= r.greatest) return &r;
    return nullptr;
}

std::vector<std::string_view> weld10704WallsOf(double diameter)
{
    for (const auto& r : weld10704Rows)
        if ((r.leastIncluded ? r.least <= diameter : r.least < diameter) && diameter <= r.greatest) return r.walls;
    return {};
}

}  // namespace pipes
