// Ids of the sketches and icons of the stock windows (kit::picture).
#pragma once

#include <QString>

namespace stock::pictures {

// Bar sections, 82 x 71 px, a horizontal dimension across the top.
inline const QString barRound = QStringLiteral("stock-bar-round");
inline const QString barHexagon = QStringLiteral("stock-bar-hexagon");
inline const QString barSquare = QStringLiteral("stock-bar-square");

// Cylinder and pipe in side view, 144 x 125 px: sharp, chamfered and
// rounded edges.
inline const QString cylinderSharp = QStringLiteral("stock-cylinder-sharp");
inline const QString cylinderChamfer = QStringLiteral("stock-cylinder-chamfer");
inline const QString cylinderRadius = QStringLiteral("stock-cylinder-radius");
inline const QString pipeSharp = QStringLiteral("stock-pipe-sharp");
inline const QString pipeChamfer = QStringLiteral("stock-pipe-chamfer");
inline const QString pipeRadius = QStringLiteral("stock-pipe-radius");

// Obliquely cut cylinder and pipe, 199 x 195 px.
inline const QString cutCylinder = QStringLiteral("stock-cut-cylinder");
inline const QString cutPipe = QStringLiteral("stock-cut-pipe");

// Three linked links with their sizes, 160 x 96 px.
inline const QString chainLinks = QStringLiteral("stock-chain-links");

// Window icons, 32 x 32 px.
inline const QString chainIcon = QStringLiteral("stock-chain-icon");
inline const QString ballsIcon = QStringLiteral("stock-balls-icon");

}  // namespace stock::pictures
