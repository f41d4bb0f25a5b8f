// Making a window the active one. On a desktop the window manager does it
// when asked; the offscreen platform (the tests' and the scenario runner's)
// has none, so there the kit makes the window active at once, as the
// platform would hear it from one, and raises nothing.
#pragma once

class QWidget;

namespace kit {

// Whether the program runs on the offscreen platform.
bool offscreenPlatform();

enum class Raised { No, Yes };
// Asks for the window to become the active one (raised first, when asked
// and there is a window manager to raise it).
void activate(QWidget& window, Raised raised = Raised::No);

}  // namespace kit
