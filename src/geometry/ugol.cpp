/*
 * Turns an angle in radians into text: degrees and radians share one rounding call and one number
 * writer, while degrees-minutes-seconds are split, carried, signed and padded by twoDigits.
 */
#include "geometry/ugol.h"

#include "kit/decimal_steps.h"
#include "kit/numtext.h"
#include "kit/vb.h"
#include "shell/shared/constants.h"
#include "shell/shared/module1.h"

namespace geometry {

namespace {
using Модуль1::Пи;

QString twoDigits(double x)
{
    const QString t = kit::formatNumber(x);
    return x < 10 ? QStringLiteral("0") + t : t;
}
}  // namespace

QString Ugol(double radians, int unit, int k)
{
    try {
        switch (unit) {
        case 0: return kit::formatNumber(Модуль1::ОкруглитьДоБуквально(radians * 180 / Пи, k));
        case 1: return kit::formatNumber(Модуль1::ОкруглитьДоБуквально(radians, k));
        case 2: {
            const double d = kit::checked(radians * 180 / Пи);
            // The seconds rounded as the angle's decimal reads.
            const kit::Sexagesimal г = kit::sexagesimal(d);
            double G = г.degrees, M = г.minutes, S = г.seconds;
            // Seconds carry before minutes, because the first carry can cause the second:
            // 29°59'60'' becomes 29°60'00'' and then 30°00'00''.
            if (S == 60) {
                M += 1;
                S = 0;
            }
            if (M == 60) {
                G += 1;
                M = 0;
            }
            // An angle below zero whose three parts all come out as zero gets no minus, so
            // -0°00'00'' is not written.
            const QString minus = d < 0 && (G != 0 || M != 0 || S != 0) ? QStringLiteral("-") : QString();
            return minus + kit::formatNumber(G) + QStringLiteral("°") + twoDigits(M) + QStringLiteral("'")
                + twoDigits(S) + QStringLiteral("''");
        }
        default: return {};
        }
    } catch (const kit::RuntimeError&) {  // an angle that cannot be written shows empty, beside the other rows
        return {};
    }
}

}  // namespace geometry
