// Ids of the bolt length window's pictures (kit::picture): the tapped-hole
// joint 207 x 125 px, the through joint 204 x 164 px, their thumbnails 45 x 60 px.
#pragma once

#include <QString>

namespace fasteners::pictures {

inline const QString болтВГнездо = QStringLiteral("bolt-joint-tapped");
inline const QString болтСквозь = QStringLiteral("bolt-joint-through");
inline const QString болтВГнездоМалая = QStringLiteral("bolt-joint-tapped-small");
inline const QString болтСквозьМалая = QStringLiteral("bolt-joint-through-small");

}  // namespace fasteners::pictures
