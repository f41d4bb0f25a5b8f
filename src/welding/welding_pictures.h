// The sketches of the welding windows, drawn with the drawing kit.
#pragma once

#include <QSize>
#include <QString>

namespace welding::pictures {

inline const QString barC25 = QStringLiteral("welding-bar-c25");
inline const QString pipeC17 = QStringLiteral("welding-pipe-c17");
inline const QString pipeC8 = QStringLiteral("welding-pipe-c8");
inline const QString pipeC2 = QStringLiteral("welding-pipe-c2");
inline const QString flangeU5 = QStringLiteral("welding-flange-u5");
inline const QString flangeU7 = QStringLiteral("welding-flange-u7");
inline const QString flangeU8 = QStringLiteral("welding-flange-u8");

// The section of a joint of the norm windows, by the joint's name
// ("С2" … "У10" of the electrodes window, "Н1" … "У5" of the sheets window).
QString normJoint(const QString& joint);
QString sheetJoint(const QString& joint);

// The reference windows: the designation under the heading, the sign of
// the leg, the auxiliary signs 1..7 and the pictures of the terms 1..13.
inline const QString designation = QStringLiteral("welding-designation");
inline const QString legSign = QStringLiteral("welding-leg-sign");
QString auxiliarySign(int n);
QString termPicture(int n);
QSize termPictureSize(int n);

}  // namespace welding::pictures
