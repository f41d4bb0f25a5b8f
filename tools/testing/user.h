// What a test's code does as a user would, on one control and without the
// window system: a click, a double click or a pick sent to the control as
// Qt's mouse and key events (the driver's actions go through the window
// system instead). The program itself never does these.
#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

namespace kit {
class Control;
class ComboBox;
class ListBox;
class Timer;

namespace drive {

// A press and release of the button at `at` in the widget, as its events
// (a double click: two clicks, the second a double click).
void sendClick(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void sendDoubleClick(QWidget* w, QPoint at);

// A click on the control's centre when it is enabled (a button shown and
// enabled; a text box given the focus first).
void userClick(Control& c);
// A double click on its centre (a list's on its current item, else its first).
void userDblClick(Control& c);
// The item at i chosen: in a list with a popup, as a user's Enter on it in
// the opened list; in a list box, a click on it.
void userPick(ComboBox& c, int i);
void userPick(ListBox& c, int i);
// One tick of the timer now, as its clock's time running out gives it.
void tick(Timer& t);

}  // namespace drive
}  // namespace kit
