/*
 * Scans the channel table in order, by exact designation or by series.
 */
#include "sections/channels_calc.h"

namespace sections {

// The result points into channelTable itself, so the caller must not free it.
const ChannelRow* findChannel(std::string_view designation)
{
    for (const ChannelRow& row : channelTable)
        if (row.designation == designation) return &row;
    return nullptr;
}

std::vector<std::string_view> channelDesignations(ChannelSeries series)
{
    std::vector<std::string_view> names;
    for (const ChannelRow& row : channelTable)
        if (row.series == series) names.push_back(row.designation);
    return names;
}

}  // namespace sections
