#include "shell/calculator/angle_text.h"

#include "kit/numtext.h"
#include "kit/vb.h"

#include <cmath>

namespace калькулятор {

double изГГММСС(double x)
{
    const double D = kit::Fix(x);
    const double f = x - D;
    // The small addend keeps 30,15 at 15 minutes, as f * 100 comes out just below.
    const double M = kit::Fix(f * 100 + 0.000001);
    const double S = (f * 100 - M) * 100;
    return kit::checked(D + (M + S / 60) / 60);
}

ЧастиУгла разобратьУгол(double d)
{
    kit::checked(d);
    ЧастиУгла ч;
    ч.минус = d < 0;
    const double n = d >= 0 ? kit::Fix(d + 0.5) : kit::Fix(d - 0.5);
    if (std::fabs(d - n) < 1e-5) {
        ч.целый = true;
        ч.градусы = n;
        ч.минус = n < 0;
        return ч;
    }
    const double a = std::fabs(d);
    ч.градусы = kit::Fix(d);
    ч.минуты = kit::Fix((a - std::fabs(ч.градусы)) * 60);
    ч.секунды = kit::Fix(((a - std::fabs(ч.градусы)) * 60 - ч.минуты) * 60 + 0.5);
    return ч;
}

QString текстГМС(const ЧастиУгла& части)
{
    double D = части.градусы, M = части.минуты, S = части.секунды;
    if (S >= 60) {
        S = 0;
        M += 1;
    }
    if (M >= 60) {
        M = 0;
        D += части.минус ? -1 : 1;
    }
    QString градусы = kit::formatNumber(D);
    // An angle above -1 degree keeps its sign on the 0 degrees, unless
    // nothing of it shows at all.
    if (части.минус && D == 0 && (M != 0 || S != 0)) градусы.prepend(QLatin1Char('-'));
    return градусы + QStringLiteral("° ") + kit::formatNumber(M) + QStringLiteral("' ") + kit::formatNumber(S) +
           QLatin1Char('"');
}

}  // namespace калькулятор
