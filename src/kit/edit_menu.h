// The text boxes' context menu and the key handlers it asks (the controls'
// own: text box, text area, editable combo box).
#pragma once

class QContextMenuEvent;
class QMenu;

namespace kit {

class Control;

// Whether a control's own key handler lets this KeyPress code (or KeyDown
// code) through unchanged.
bool controlAllowsKey(const Control& c, int code, bool keyDown);

// Whether a control's key handler lets any printable character through.
bool controlTakesTyping(const Control& c);

// A text box's context menu (Qt's standard one, of a line edit or a text
// area, made by the caller). Copying and selecting all change nothing:
// every box offers them, whatever its key handlers refuse (Ctrl+C stays
// theirs), named as the system's own boxes name them. The edits come only
// as far as the control's own key handlers let them through (a box that
// refuses Ctrl+V is not pasted into from its menu either), and not at all
// in a box that takes no typed character: a result is copied, never
// deleted from its menu. The entries are known by their shortcuts (Ctrl+Z,
// Ctrl+Y, Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+A); the one without a shortcut is
// Delete.
void showAllowedContextMenu(QMenu* menu, bool readOnly, const Control& c, QContextMenuEvent* e);

}  // namespace kit
