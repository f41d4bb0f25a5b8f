// The degrees-minutes-seconds text of an angle, as the main calculator's
// labels and the section windows showing an angle write it.
#pragma once

#include "shell/shared/angle_parts.h"

#include <QString>

namespace shared {

// Degrees, "° ", minutes, "' ", seconds and a double quote, carried and
// signed as подписьУгла has them.
QString текстГМС(const ЧастиУгла& части);
// The same for an angle given in degrees: the text of разобратьУгол(degrees).
QString текстГМС(double degrees);
// An angle given in degrees as a setting is read off a scale: degrees, "° ",
// minutes, "′ ", the seconds to a tenth and "″" (2° 51′ 44,7″), carried and
// signed as подписьУгла has them.
QString текстГМСДесятые(double degrees);

}  // namespace shared
