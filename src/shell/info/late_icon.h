// Window icons drawn once the window has painted: the title bar can take its
// icon a moment later, the window's own first paint should not wait for it.
#pragma once

#include <QString>

namespace kit {
class Form;
}

namespace info {

void iconAfterFirstPaint(kit::Form& window, const QString& pictureId);

}  // namespace info
