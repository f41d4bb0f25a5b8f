// Ids of the stud length window's pictures (kit::picture): the tapped-hole
// joint 207 x 165 px, the through joint 204 x 198 px, their thumbnails 45 x 60 px.
#pragma once

#include <QString>

namespace fasteners::pictures {

inline const QString шпилькаВГнездо = QStringLiteral("stud-joint-tapped");
inline const QString шпилькаСквозь = QStringLiteral("stud-joint-through");
inline const QString шпилькаВГнездоМалая = QStringLiteral("stud-joint-tapped-small");
inline const QString шпилькаСквозьМалая = QStringLiteral("stud-joint-through-small");

}  // namespace fasteners::pictures
