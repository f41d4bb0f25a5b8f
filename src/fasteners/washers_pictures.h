// Ids of the drawings of the washers window (kit::picture).
#pragma once

#include <QString>

namespace fasteners::pictures {

// The section of a flat washer with its three dimensions, 219 x 151 px.
inline const QString шайба = QStringLiteral("washer-section");

// The four kinds in miniature, 59 x 20 px: enlarged, reduced and plain flat
// washers in section, and a split spring washer.
inline const QString малаяШайба[4] = {QStringLiteral("washer-enlarged-icon"), QStringLiteral("washer-reduced-icon"),
                                      QStringLiteral("washer-plain-icon"), QStringLiteral("washer-spring-icon")};

}  // namespace fasteners::pictures
