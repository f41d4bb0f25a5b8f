// Text entering a box by any route: typed, pasted (Ctrl+V, Shift+Insert,
// the context menu), pasted from the selection (middle button), dropped, or
// committed by an input method. One rule for every route: the text goes
// through the box's own KeyPress handler character by character, as if
// typed, and the box takes it whole, as one change, or, when the handler
// refuses a character or the text would pass the box's maximum length, not
// at all (a number never becomes another number by losing its sign, its
// exponent or its last digits). A one-line box never takes a line break, a
// tab or another control character; a paste, a drop or the selection's
// paste comes without the blanks and line ends around it (a number copied
// from a page or a table); a number grouped by blanks or signed with the
// typographic minus, as other programs write it, comes as typed here when
// the box takes it so. A locked box, and one whose handler takes no
// printable character (a result, a pick-only list), take nothing.
//
// The editing shortcuts are commands, not characters: select all, copy,
// cut, paste, undo and redo work in every box whatever its key handler
// (which never sees them); cut, paste, undo and redo only where the box is
// editable. They are known by the key pressed, whatever the keyboard layout
// types on it. A window's menu shortcut on the same key comes first.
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

// Whether the user types into the control: a text box or a list with an
// edit field, and with `areas` a text area too.
bool typedInto(const Control* c, bool areas = false);

// The box (text box, text area, editable combo box) whose editing widget
// `w` is, or which `w` is, else null.
Control* textBoxOf(QWidget* w);

// Whether a control's own key handler lets this KeyPress code (or KeyDown
// code) through unchanged.
bool controlAllowsKey(const Control& c, int code, bool keyDown);

// Whether a control's key handler lets any printable character through.
bool controlTakesTyping(const Control& c);

// Whether the user may change the box's text: it is not locked, and its key
// handler takes some printable character.
bool editable(const Control& box);

enum class Entry { Pasted, Typed };

// What stands before the character the box's key handler is judging: the
// box's text left of the caret (or of the selection it replaces), and while
// a pasted, dropped or committed text goes through the handler, what of
// that text has been taken before it. A handler that takes a character only
// after some other asks this, so that a paste is judged as its typing is.
QString textBeforeKey(const Control& box);

// The text as the box takes it, each character as its key handler leaves it
// (a replacement taken), or nothing when a character is refused. A one-line
// box takes a pasted text without the blanks (space, no-break space, narrow
// no-break space, tab) and line ends at its two ends; a typed one (an input
// method's) without the line end closing it. A pasted text the box refuses
// as it stands is taken as numberAsTyped (kit/numtext.h) reads it, when the
// box takes that.
std::optional<QString> admitted(const Control& box, const QString& text, Entry how);

// Enters the pasted text at the caret, over the selection, as one edit
// (one Change) when the box admits it and it fits the box's maximum length;
// false when it is refused or empty.
bool enterText(Control& box, const QString& text);

// Runs an editing command in the box. Select all also makes the text the
// selection where the platform has one, as selecting with the mouse does.
void runEditCommand(Control& box, EditCommand command);

// The routes a box's editing widget meets in its events: the editing
// shortcuts, the middle button's paste, a drag and drop, an input method's
// commit. True when the event was taken here; the caller passes the rest on.
bool entryEvent(Control& box, QWidget* editor, QEvent* e);

}  // namespace kit
