// Ids of the drawings of the spring retaining rings window (kit::picture):
// the ring of execution 1 and of execution 2 (210 x 188 px, seen from the
// front) and the section of the ring beside the shaft's groove (277 x 188 px).
#pragma once

#include <QString>

namespace fasteners::pictures {

inline QString кольцоВалаИсполнения1() { return QStringLiteral("shaft-ring-1"); }
inline QString кольцоВалаИсполнения2() { return QStringLiteral("shaft-ring-2"); }
inline QString канавкаКольцаВала() { return QStringLiteral("shaft-ring-groove"); }

}  // namespace fasteners::pictures
