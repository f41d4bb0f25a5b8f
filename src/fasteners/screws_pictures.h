// Ids of the drawings of the screws window (kit::picture): one drawing of
// 176 x 152 px and one thumbnail of 16 x 32 px per standard, and the
// full-thread patch of 30 x 55 px. The length window shows the thumbnails too.
#pragma once

#include <QString>
#include <string_view>

namespace fasteners::pictures {

// "1476" -> "screw-1476", "screw-1476-icon".
inline QString чертежВинта(std::string_view номер)
{
    return QStringLiteral("screw-") + QString::fromLatin1(номер.data(), qsizetype(номер.size()));
}
inline QString миниатюраВинта(std::string_view номер) { return чертежВинта(номер) + QStringLiteral("-icon"); }
inline const QString заплаткаВинта = QStringLiteral("screw-full-thread-patch");

}  // namespace fasteners::pictures
