#include "geometry/ugol.h"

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
            double G = kit::Fix(d);
            double M = 60 * (d - G);
            // The seconds rounded as their text reads.
            double S = Модуль1::ОкруглитьДоБуквально(60 * (M - kit::Fix(M)), 0);
            if (S == 60) {
                M += 1;
                S = 0;
            }
            M = kit::Fix(M);
            if (M == 60) {
                G += 1;
                M = 0;
            }
            return kit::formatNumber(G) + QStringLiteral("°") + twoDigits(M) + QStringLiteral("'") + twoDigits(S)
                + QStringLiteral("''");
        }
        default: return {};
        }
    } catch (const kit::RuntimeError&) {
        return {};
    }
}

}  // namespace geometry
