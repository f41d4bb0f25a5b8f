// The text boxes' context menu and the key handlers it asks (the controls'
// own: text box, text area, editable combo box).
#pragma once

#include "kit/text_entry.h"

class QAction;
class QContextMenuEvent;
class QMenu;

namespace kit {

class Control;

// The editing command an entry of a box's context menu runs, known by the
// name Qt gives it (None for Delete and anything else).
EditCommand entryCommand(const QAction* a);

// A text box's context menu (Qt's standard one, of a line edit or a text
// area, made by the caller). Copying and selecting all change nothing:
// every box offers them, named as the system's own boxes name them. The
// edits (undo, redo, cut, paste, delete) come wherever the box is editable
// (kit/text_entry.h), delete as far as its KeyDown handler lets Delete
// through; a result is copied, never changed from its menu. Each command
// runs as its key does (the paste as every paste). An entry shows the key that runs it
// from the keyboard: where the window's menu takes that key (a calculator's
// Ctrl+C and Ctrl+V), the command's other key, or none.
void showAllowedContextMenu(QMenu* menu, Control& c, QContextMenuEvent* e);

}  // namespace kit
