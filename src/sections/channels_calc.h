// Hot-rolled steel channels: the table of the five series and its lookups.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace sections {

enum class ChannelSeries { U, P, E, L, S };  // У, П, Э, Л, С

struct ChannelRow {
    std::string_view designation;  // "6,5У", "16аП", "18Сб"
    ChannelSeries series;
    int h, b;             // mm
    double s;             // web thickness, mm
    std::string_view t;   // flange thickness as shown: "7,2", "9"
    std::string_view R;   // inner fillet as shown: "R6 max"
    std::string_view r;   // flange edge as shown: "R2,5 max", "-", "4,75 max"
    double massPerMetre;  // kg/m
};

// Series У, П, Э, Л, С, each in list order.
extern const std::array<ChannelRow, 78> channelTable;

// The row whose designation is exactly `designation`, else nullptr.
const ChannelRow* findChannel(std::string_view designation);

// The designations of a series in list order.
std::vector<std::string_view> channelDesignations(ChannelSeries series);

// Series У and С have sloped inner flange faces: their drawing and the
// distance (b − s)/2 from the flange edge to where t is measured.
constexpr bool slopedFlanges(ChannelSeries series) { return series == ChannelSeries::U || series == ChannelSeries::S; }

// (b − s)/2, mm.
constexpr double flangeOverhang(double b, double s) { return (b - s) / 2; }

}  // namespace sections
