// Key routing: every key press reaches the window's menu shortcuts, its key
// preview and the focused control's own handlers, in that order, before the
// widget acts on it. Keys of message boxes, menus and drop-down lists stay
// theirs; F10 and a lone Alt take the menu bar.
#pragma once

#include <Qt>

class QApplication;

namespace kit {

class Form;

// Installs the router on the application (initApplication does).
void installKeyRouter(QApplication& app);

// Whether a shortcut of the window's menu takes this key before its
// controls see it.
bool menuTakesKey(const Form& f, QKeyCombination key);

}  // namespace kit
