// Ids of the drawings of the solid rivets window (kit::picture): one drawing
// of 290 x 185 px and one small picture of 34 x 18 px per standard.
#pragma once

#include "fasteners/rivets_calc.h"

#include <QString>

namespace fasteners::pictures {

inline QString чертежЗаклепки(Заклепка з)
{
    const auto н = инфоЗаклепки(з).номер;
    return QStringLiteral("rivet-") + QString::fromLatin1(н.data(), 5);
}
inline QString миниатюраЗаклепки(Заклепка з) { return чертежЗаклепки(з) + QStringLiteral("-icon"); }

}  // namespace fasteners::pictures
