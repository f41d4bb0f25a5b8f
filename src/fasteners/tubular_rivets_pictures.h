// Ids of the drawings of the tubular rivets window (kit::picture): two
// drawings of 305 x 150 px per standard (seamless and rolled tube) and one
// small picture of 34 x 18 px.
#pragma once

#include "fasteners/tubular_rivets_calc.h"

#include <QString>

namespace fasteners::pictures {

// The drawing of a standard's execution: 12638 and 12639 have 1 and 2,
// 12640 has 1 (also for 2) and 3.
inline QString чертежПустотелой(Пустотелая п, int исполнение)
{
    const auto н = инфоПустотелой(п).номер;
    return QStringLiteral("tubular-rivet-") + QString::fromLatin1(н.data(), 5) + QLatin1Char('-')
        + QString::number(исполнение);
}
inline QString миниатюраПустотелой(Пустотелая п)
{
    const auto н = инфоПустотелой(п).номер;
    return QStringLiteral("tubular-rivet-") + QString::fromLatin1(н.data(), 5) + QStringLiteral("-icon");
}

}  // namespace fasteners::pictures
