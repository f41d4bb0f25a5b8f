#include "blanks/tapers_calc.h"

#include <cmath>
#include <cstring>

namespace blanks {

std::optional<FixedTaper> fixedTaper(const char* item)
{
    if (std::strcmp(item, "-") == 0) return FixedTaper{74, 37, "74°", "37°"};
    if (std::strcmp(item, "- ") == 0) return FixedTaper{89, 44.5, "89°", "44°30'"};
    return std::nullopt;
}

double taperSideAngle(double n, double k) { return std::atan(n / (2 * k)); }

}  // namespace blanks
