#include "kit/platform.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>

namespace kit {

bool pointerButtonsHeld()
{
    // On X the server is asked: a release the program never received (its
    // window closed under the press, the release over another program)
    // still leaves no button held. Elsewhere Qt's record of the buttons is
    // what the platform told it.
#if QT_CONFIG(xcb)
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        if (Display* display = x11->display()) {
            ::Window root = 0, child = 0;
            int rootX = 0, rootY = 0, x = 0, y = 0;
            unsigned int mask = 0;
            if (XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &mask))
                return mask & (Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask);
        }
    }
#endif
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

}  // namespace kit
