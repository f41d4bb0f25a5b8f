// Ids of the drawings of the semi-tubular rivets window (kit::picture): the
// drawing of each standard (300 x 185 px; the flat head has a second one for
// execution 2) and one small picture of 34 x 18 px per standard.
#pragma once

#include "fasteners/semitubular_rivets_calc.h"

#include <QString>

namespace fasteners::pictures {

inline QString чертежПолупустотелой(Полупустотелая з, int исполнение = 1)
{
    const auto н = инфоПолупустотелой(з).номер;
    const QString id = QStringLiteral("rivet-") + QString::fromLatin1(н.data(), 5);
    return исполнение == 2 && з == Полупустотелая::Г12642 ? id + QStringLiteral("-2") : id;
}
inline QString миниатюраПолупустотелой(Полупустотелая з) { return чертежПолупустотелой(з) + QStringLiteral("-icon"); }

}  // namespace fasteners::pictures
