// The desktop a window is on.
#pragma once

class QWidget;

namespace kit {

// A window the user sent to another desktop asked onto the one the user is
// on, as the user's own move would ask (X11 only; elsewhere the window
// manager keeps a program's windows together). True when it was asked; a
// window on every desktop or on this one stays where it is.
bool bringToCurrentDesktop(QWidget& w);

}  // namespace kit
