#include "shell/shared/angle_parts.h"

#include "kit/decimal_steps.h"

#include <cmath>

namespace shared {

ЧастиУгла разобратьУгол(double d)
{
    ЧастиУгла ч;
    ч.минус = d < 0;
    const double n = d >= 0 ? std::trunc(d + 0.5) : std::trunc(d - 0.5);
    if (std::fabs(d - n) < 1e-5) {
        ч.целый = true;
        ч.градусы = n;
        ч.минус = n < 0;
        return ч;
    }
    const double a = std::fabs(d);
    ч.градусы = std::trunc(d);
    ч.минуты = std::trunc((a - std::fabs(ч.градусы)) * 60);
    ч.секунды = kit::decimalStepsLiteral(((a - std::fabs(ч.градусы)) * 60 - ч.минуты) * 60, 0);
    return ч;
}

ПодписьУгла подписьУгла(const ЧастиУгла& части)
{
    ПодписьУгла п{части.градусы, части.минуты, части.секунды, false};
    if (п.секунды >= 60) {
        п.секунды = 0;
        п.минуты += 1;
    }
    if (п.минуты >= 60) {
        п.минуты = 0;
        п.градусы += части.минус ? -1 : 1;
    }
    // An angle above −1 degree keeps its sign on the 0 degrees, unless
    // nothing of it shows at all.
    п.минусПередНулём = части.минус && п.градусы == 0 && (п.минуты != 0 || п.секунды != 0);
    return п;
}

}  // namespace shared
