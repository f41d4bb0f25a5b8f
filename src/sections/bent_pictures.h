// Ids of the bent-section sketches (kit::picture).
#pragma once

#include <QString>

namespace sections::pictures {

// Bent channel standing on its web, flanges to the right, 175 x 250 px.
inline const QString bentChannelEqual = QStringLiteral("sections-bent-channel-equal");
inline const QString bentChannelUnequal = QStringLiteral("sections-bent-channel-unequal");

// Bent angle, a vertical leg and a horizontal one at its foot, 159 x 184 px.
inline const QString bentAngle = QStringLiteral("sections-bent-angle");

}  // namespace sections::pictures
