// Ids of the section drawings (kit::picture). The dimension fields of the
// windows stand on the shelves and dimension lines these leave free.
#pragma once

#include <QString>

namespace sections::pictures {

// Channel standing on its web, flanges to the right, 244 x 260 px: with
// sloped inner flange faces (and the distance (b − s)/2 on top), and with
// parallel ones.
inline const QString channelSloped = QStringLiteral("sections-channel-sloped");
inline const QString channelParallel = QStringLiteral("sections-channel-parallel");

// Angle standing on one leg: equal-leg 207 x 214 px, unequal-leg 194 x 221 px.
inline const QString angleEqual = QStringLiteral("sections-angle-equal");
inline const QString angleUnequal = QStringLiteral("sections-angle-unequal");

}  // namespace sections::pictures
