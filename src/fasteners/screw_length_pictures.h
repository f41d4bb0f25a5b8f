// Ids of the screw length window's drawings (kit::picture): one of
// 160 x 110 px per screw, the screw through the clamped part (A) into the
// tapped part, its washer and screw-in depth dimensioned at the window's
// labels. The thumbnails are the screws window's.
#pragma once

#include <QString>
#include <string_view>

namespace fasteners::pictures {

// "1485" -> "screw-length-1485".
inline QString длинаВинта(std::string_view номер)
{
    return QStringLiteral("screw-length-") + QString::fromLatin1(номер.data(), qsizetype(номер.size()));
}

}  // namespace fasteners::pictures
