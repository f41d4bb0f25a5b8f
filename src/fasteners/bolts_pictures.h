// Ids of the drawings of the bolts window (kit::picture).
#pragma once

#include <QString>

namespace fasteners::pictures {

// Hex bolt in side view with the head's end view, 170 x 110 px, by
// execution: plain, cross hole in the thread, holes through the head, recess
// in the head, recess and cross hole; then the plain and recessed bolts with
// the sub-head (И_6, И_7: И_1 and И_4 under the overlay).
inline const QString болт[8] = {QString(),
                                QStringLiteral("bolt-hex-1"),
                                QStringLiteral("bolt-hex-2"),
                                QStringLiteral("bolt-hex-3"),
                                QStringLiteral("bolt-hex-4"),
                                QStringLiteral("bolt-hex-5"),
                                QStringLiteral("bolt-hex-6"),
                                QStringLiteral("bolt-hex-7")};
// The sub-head overlay, 19 x 33 px, and where it lies on the drawing.
inline const QString подголовок = QStringLiteral("bolt-hex-subhead");
inline constexpr int подголовокX = 23, подголовокY = 34;
// The full-thread patch (white, 76 x 22 px) and piece (34 x 33 px).
inline const QString заплатка = QStringLiteral("bolt-hex-full-thread-patch");
inline const QString полнаяРезьба = QStringLiteral("bolt-hex-full-thread");

// T-slot bolts, 180 x 115 px, and the selector pictures, 64 x 32 px.
inline const QString болт12201 = QStringLiteral("bolt-slot-12201");
inline const QString болт13152_1 = QStringLiteral("bolt-slot-13152-1");
inline const QString болт13152_2 = QStringLiteral("bolt-slot-13152-2");
inline const QString болт14724 = QStringLiteral("bolt-slot-14724");
inline const QString выбор12201 = QStringLiteral("bolt-slot-12201-icon");
inline const QString выбор13152 = QStringLiteral("bolt-slot-13152-icon");
inline const QString выбор14724 = QStringLiteral("bolt-slot-14724-icon");

}  // namespace fasteners::pictures
