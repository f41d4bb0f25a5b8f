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
    // From the angle's decimal, not the double: 26,00125 holds 4,5" exactly.
    const kit::Sexagesimal г = kit::sexagesimal(d);
    ч.градусы = d < 0 ? -г.degrees : г.degrees;
    ч.минуты = г.minutes;
    ч.секунды = г.seconds;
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
