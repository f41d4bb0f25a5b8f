// Ids of the I-beam drawings (kit::picture), 194 x 180 px each.
#pragma once

#include <QString>

namespace sections::pictures {

inline const QString ibeamSloped = QStringLiteral("sections-ibeam-sloped");
inline const QString ibeamParallel = QStringLiteral("sections-ibeam-parallel");

}  // namespace sections::pictures
