// Id of the drawing of the cotter pins window (kit::picture): 361 x 93 px.
#pragma once

#include <QString>

namespace fasteners::pictures {

inline const QString шплинт = QStringLiteral("cotter-pin");

}  // namespace fasteners::pictures
