#include "shell/shared/angle_text.h"

#include "kit/numtext.h"

namespace shared {

QString текстГМС(const ЧастиУгла& части)
{
    const ПодписьУгла п = подписьУгла(части);
    return (п.минусПередНулём ? QStringLiteral("-") : QString()) + kit::formatNumber(п.градусы) + QStringLiteral("° ")
        + kit::formatNumber(п.минуты) + QStringLiteral("' ") + kit::formatNumber(п.секунды) + QLatin1Char('"');
}

QString текстГМС(double degrees) { return текстГМС(разобратьУгол(degrees)); }

}  // namespace shared
