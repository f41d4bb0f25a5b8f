// Ids of the stud sketches (kit::picture), 196 x 105 px: execution 1,
// execution 2 with the reduced shank, and a stud threaded over its whole
// length.
#pragma once

#include <QString>

namespace fasteners::pictures {

inline const QString шпилька1 = QStringLiteral("stud-1");
inline const QString шпилька2 = QStringLiteral("stud-2");
inline const QString шпилькаПолная = QStringLiteral("stud-full");

}  // namespace fasteners::pictures
