// Text entering a box by any route: typed, pasted (Ctrl+V, Shift+Insert,
// the context menu), pasted from the selection (middle button), dropped, or
// committed by an input method. One rule for every route: the text goes
// through the box's own KeyPress handler character by character, as if
// typed, and the box takes it whole, as one change, or, when the handler
// refuses a character, not at all (a number never becomes another number
// by losing its sign or its exponent). A one-line box never takes a line
// break, a tab or another control character (the line end closing a copied
// line is left off); a locked box, and one whose
// handler takes no printable character (a result, a pick-only list), take
// nothing.
//
// The editing shortcuts are commands, not characters: select all, copy,
// cut, paste, undo and redo work in every box whatever its key handler
// (which never sees them); cut, paste, undo and redo only where the box is
// editable. A window's menu shortcut on the same key comes first.
#pragma once

#include <QString>
#include <Qt>
#include <optional>

class QEvent;
class QKeyEvent;
class QWidget;

namespace kit {

class Control;

enum class EditCommand { None, SelectAll, Copy, Cut, Paste, Undo, Redo };

// The editing command a key stands for (its platform keys, and Ctrl+Insert,
// Shift+Delete and Shift+Insert everywhere).
EditCommand editCommandOf(QKeyCombination key);
EditCommand editCommandOf(const QKeyEvent* e);

// The box (text box, text area, editable combo box) whose editing widget
// `w` is, else null.
Control* textBoxOf(QWidget* w);

// Whether the user may change the box's text: it is not locked, and its key
// handler takes some printable character.
bool editable(const Control& box);

// The text as the box takes it, each character as its key handler leaves it
// (a replacement taken), or nothing when a character is refused.
std::optional<QString> admitted(const Control& box, const QString& text);

// Enters the text at the caret, over the selection, as one edit (one
// Change) when the box admits it; false when it is refused or empty.
bool enterText(Control& box, const QString& text);

// Runs an editing command in the box.
void runEditCommand(Control& box, EditCommand command);

// The routes a box's editing widget meets in its events: the editing
// shortcuts, the middle button's paste, a drag and drop, an input method's
// commit. True when the event was taken here; the caller passes the rest on.
bool entryEvent(Control& box, QWidget* editor, QEvent* e);

}  // namespace kit
