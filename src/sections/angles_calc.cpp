/*
 * Packs a row of the angle tables into the fixed-width text that the angles window cuts by
 * position.
 */
#include "sections/angles_calc.h"

#include <vector>

namespace sections {

namespace {

std::string field(std::string_view text)
{
    std::string f(text);
    // A text longer than three characters is not cut, so it would shift the fields after it.
    if (f.size() < AngleRecordLayout::fieldLength) f.insert(0, AngleRecordLayout::fieldLength - f.size(), ' ');
    return f;
}

std::vector<std::string_view> split(std::string_view designation)
{
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t x = designation.find('x', from);
        parts.push_back(designation.substr(from, x == std::string_view::npos ? x : x - from));
        if (x == std::string_view::npos) return parts;
        from = x + 1;
    }
}

}  // namespace

std::string angleRecord(const AngleRow& row, bool equalLeg)
{
    // With fewer than three parts in the designation, at throws std::out_of_range.
    const std::vector<std::string_view> parts = split(row.designation);  // legs and thickness
    std::string record = field(parts.at(0));
    if (!equalLeg) record += field(parts.at(1));
    record += field(parts.at(2)) + field(row.R) + field(row.r);
    record += row.massPerMetre;
    return record;
}

}  // namespace sections
