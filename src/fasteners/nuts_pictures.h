// Ids of the drawings of the nuts window (kit::picture).
#pragma once

#include <QString>

namespace fasteners::pictures {

// Hex nut in side view, lower half in section, 140 x 132 px, by execution
// 1 (chamfered at both ends), 2 (at one end) and 3.
inline const QString гайка[4] = {QString(), QStringLiteral("nut-hex-1"), QStringLiteral("nut-hex-2"),
                                 QStringLiteral("nut-hex-3")};

// Special nuts, 145 x 104 px, and their miniatures, in the options' order:
// wing nut, round nut with face holes, hexagon nut with a collar, cap nut,
// round slotted nut.
inline const QString спецГайка[5] = {QStringLiteral("nut-wing"), QStringLiteral("nut-round-holes"),
                                     QStringLiteral("nut-collar"), QStringLiteral("nut-cap"),
                                     QStringLiteral("nut-round-slotted")};
inline const QString малаяГайка[5] = {QStringLiteral("nut-wing-icon"), QStringLiteral("nut-round-holes-icon"),
                                      QStringLiteral("nut-collar-icon"), QStringLiteral("nut-cap-icon"),
                                      QStringLiteral("nut-round-slotted-icon")};

}  // namespace fasteners::pictures
