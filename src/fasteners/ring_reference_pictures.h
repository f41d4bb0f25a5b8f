// Ids of the stock drawings of the retaining rings reference window
// (kit::picture): the rings (185 x 190 px), the sections A-A (64 x 190 px)
// and the grooves (100 x 190 px).
#pragma once

#include <QString>

namespace fasteners::pictures {

inline QString плоскоеКольцо(const char* номер) { return QStringLiteral("flat-ring-") + QLatin1String(номер); }

}  // namespace fasteners::pictures
