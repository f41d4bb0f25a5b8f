/*
 * Requests activation on every platform, but raises a window only on request and away from
 * offscreen, where it sets the active window directly.
 */
#include "kit/activation.h"

#include <QApplication>
#include <QWidget>

namespace kit {

bool offscreenPlatform() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

void activate(QWidget& window, Raised raised)
{
    const bool offscreen = offscreenPlatform();
    if (raised == Raised::Yes && !offscreen) window.raise();
    window.activateWindow();
    if (offscreen) QApplication::setActiveWindow(&window);
}

}  // namespace kit
