// The short material lists of the fastener windows (bolts, nuts, washers,
// screws, studs) and of the body-of-rotation window, with densities in g/cm3
// (= kg/dm3); a list's text box also takes a typed density.
#pragma once

#include "shell/shared/constants.h"

#include <array>
#include <optional>
#include <string_view>

namespace Модуль1 {

struct МатериалСписка {
    std::u16string_view название;
    double плотность;  // g/cm3
};

// The fastener list's materials as multiples of steel, in list order: the
// tabulated steel masses are scaled by these.
inline constexpr std::array<double, 4> МножителиМетиз = {1, 0.356, 0.97, 1.08};

// Steel, and the others as its factor times steel (products in double precision).
inline constexpr std::array<МатериалСписка, 4> МатериалыМетиз = {{
    {u"сталь", ПлотностьСтали},
    {u"алюминий", МножителиМетиз[1] * ПлотностьСтали},
    {u"бронза", МножителиМетиз[2] * ПлотностьСтали},
    {u"латунь", МножителиМетиз[3] * ПлотностьСтали},
}};

// МатериалыМетиз and two more.
inline constexpr std::array<МатериалСписка, 6> МатериалыТелоВ = {{
    МатериалыМетиз[0],
    МатериалыМетиз[1],
    МатериалыМетиз[2],
    МатериалыМетиз[3],
    {u"медь", 8.94},
    {u"чугун", 7.2},
}};

// The density of the item named exactly `название`, or none.
template <size_t N>
constexpr std::optional<double> плотностьИзСписка(const std::array<МатериалСписка, N>& список,
                                                  std::u16string_view название)
{
    for (const auto& м : список)
        if (м.название == название) return м.плотность;
    return std::nullopt;
}

}  // namespace Модуль1
