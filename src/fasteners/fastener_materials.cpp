#include "fasteners/fastener_materials.h"

namespace fasteners {

// The products are evaluated in double precision, as the masses expect.
const std::array<МатериалМетиза, 4> МатериалыМетиз{{
    {"сталь", плотностьСтали},
    {"алюминий", плотностьСтали * 0.356},
    {"бронза", плотностьСтали * 0.97},
    {"латунь", плотностьСтали * 1.08},
}};

std::optional<double> плотностьМетиза(std::string_view имя)
{
    for (const auto& m : МатериалыМетиз)
        if (m.имя == имя) return m.плотность;
    return std::nullopt;
}

}  // namespace fasteners
