/*
 * Joins an angle's figures into label text; both forms go through подписьУгла first, so the
 * carrying of 60s and the minus before 0 degrees agree.
 */
#include "shell/shared/angle_text.h"

#include "kit/decimal_steps.h"
#include "kit/numtext.h"

namespace shared {

QString текстГМС(const ЧастиУгла& части)
{
    const ПодписьУгла п = подписьУгла(части);
    return (п.минусПередНулём ? QStringLiteral("-") : QString()) + kit::formatNumber(п.градусы) + QStringLiteral("° ")
        + kit::formatNumber(п.минуты) + QStringLiteral("' ") + kit::formatNumber(п.секунды) + QLatin1Char('"');
}

QString текстГМС(double degrees) { return текстГМС(разобратьУгол(degrees)); }

QString текстГМСДесятые(double degrees)
{
    const kit::Sexagesimal г = kit::sexagesimal(degrees, 1);
    // The sign goes in separately because 0 degrees cannot carry it: -0.5 splits into 0 degrees
    // and 30 minutes.
    const ПодписьУгла п = подписьУгла({false, degrees < 0, degrees < 0 ? -г.degrees : г.degrees, г.minutes, г.seconds});
    return (п.минусПередНулём ? QStringLiteral("-") : QString()) + kit::formatNumber(п.градусы) + QStringLiteral("° ")
        + kit::formatNumber(п.минуты) + QStringLiteral("′ ") + kit::formatNumber(п.секунды) + QStringLiteral("″");
}

}  // namespace shared
