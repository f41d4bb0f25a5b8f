// What a user does, driven by code: the scenario runner, the bad-input
// sweep and the benchmarks all click and type through these, so that their
// actions meet the same key routing and mouse handling as a real user's.
#pragma once

#include <QPoint>
#include <QString>
#include <utility>

class QWidget;

namespace kit {
class Control;
class Form;

namespace drive {

// A run of the program driven by code: its data file, single-copy lock and
// cache in `folder`, message boxes captured, links recorded, printing into a
// PDF file in `folder` through the build's print library, timers ticking
// only when a test ticks them, and the end of the program recorded instead
// of quitting.
void prepareHarness(const QString& folder);

// Runs what the actions queued: pending events and windows being destroyed.
void settle();
// Loads the window (if needed) and shows it as its menu command does,
// within one event; null when no window goes by that name.
Form* open(const QString& name);
// Shown on a shown window, and enabled: a user could reach it.
bool usable(Control* c);
// Activates the widget's window as the window manager does (the window
// left is deactivated first).
void activate(QWidget* window);
// Activates the control's window and gives the control the focus, as the
// program's own code does (no click: what a test sets up).
void focus(Control* c);
// Whether the keyboard's focus is in the control: in it, in a part of it,
// or in its own list opened.
bool hasFocus(Control* c);
// Moves the focus to the control as a user does, by a click on it (its
// window activated first), unless the focus is there already: all that the
// click brings follows, a refusal held elsewhere said and the focus sent
// back to the box to mend. A list or menu open elsewhere is closed by a
// first click, which does nothing more, as on the desktop.
void reach(Control* c);
// The widget that receives the control's keys, as a user's come (the
// focused part of a list or a text area; an editable list itself), where
// its window is not shown.
QWidget* keyTarget(Control* c);
// The keys that follow begin a user's next action: they come after the
// keyboard's input interval (a list's type-ahead begins a search afresh),
// and among themselves within it however long the program takes between
// them (one search), as a user's quick run of keys does.
void nextAction();
// One key press and release, as a keyboard with the usual Russian layout
// sends it: a Cyrillic letter comes with the native code of its key's place.
// Through the window system to the target's window, so that it lands
// wherever the focus is there (a list or menu open first); a widget in no
// shown window gets it directly.
void sendKey(QWidget* target, int key, Qt::KeyboardModifiers mods, const QString& text);
// One character typed with the control's window at the keyboard (it lands
// where the focus is in that window): CR or LF is Enter, TAB, BS and ESC
// their keys, other codes 1..26 Ctrl+letter.
void typeChar(Control* c, QChar ch);
// The routes by which a user puts text into a box.
enum class Route { Typed, CtrlV, ShiftInsert, ContextMenu, MiddleClick, Drop, InputMethod };
// Puts the text into the control by that route: typed key by key; put on
// the clipboard and pasted with Ctrl+V, Shift+Insert or the context menu's
// paste; made the selection and pasted with the middle button (where the
// platform has a selection); dragged from elsewhere and dropped; or
// committed by an input method. The control has the focus first.
void enterBy(Control* c, Route route, const QString& text);
// Where a click lands: in a box one types into, after its text (its right
// end; a text area's last corner), so that the caret goes to the text's end;
// on a list box, its current item (else its first), scrolled into sight;
// elsewhere the centre.
std::pair<QWidget*, QPoint> clickPoint(Control* c);
// Picks the item at `index` of a list as a user's click on it does: a list
// box's item clicked; a drop-down's list opened by its arrow (unless it is
// open) and the item chosen there. A list or menu open elsewhere is closed
// first, as by reach. A box the click raises takes it: nothing is picked.
void pick(Control* c, int index);
// A left click and a double click, as the window system's mouse events.
// A press while a list or menu is open elsewhere only closes it, as on the
// desktop (the press is not passed on).
void click(Control* c);
void dblclick(Control* c);
// The left button pressed on the control and held; released where it was
// pressed, or, its window closed meanwhile, over nothing of the program's
// (the release never reaches it, as over a bare desktop).
void press(Control* c);
void release();

}  // namespace drive
}  // namespace kit
