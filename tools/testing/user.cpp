/*
 * Sends mouse and key events straight to widgets with sendEvent, so each handler has finished
 * before the next event goes out. The user functions choose the target and the point, and hand
 * over to sendClick or sendDoubleClick, which build on sendMouse. Since a handler may destroy its
 * widget, a QPointer is checked between events.
 */
#include "testing/user.h"

#include "kit/controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace kit::drive {

namespace {
void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    // Qt reports the buttons still down after the event: a left press carries Left, its release
    // none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
}  // namespace

void sendClick(QWidget* w, QPoint at, Qt::MouseButton button)
{
    QPointer<QWidget> guard(w);
    sendMouse(w, QEvent::MouseButtonPress, at, button);
    if (guard) sendMouse(w, QEvent::MouseButtonRelease, at, button);
}

// Qt's usual order is press, release, double click, release: the second press arrives as the
// double click itself.
void sendDoubleClick(QWidget* w, QPoint at)
{
    QPointer<QWidget> guard(w);
    sendClick(w, at);
    if (guard) sendMouse(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    if (guard) sendMouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

void userClick(Control& c)
{
    QWidget* w = c.widget();
    if (dynamic_cast<CommandButton*>(&c)) {
        if (!w->isEnabled() || !w->isVisible()) return;
    } else if (dynamic_cast<TextBox*>(&c)) {
        // The focus moves before the press, so whatever leaving the previous control sets off
        // comes ahead of the click.
        c.SetFocus();
        sendClick(w, w->rect().center());
        return;
    } else if (!w->isEnabled()) {
        return;
    }
    sendClick(w, w->rect().center());
}

void userDblClick(Control& c)
{
    if (auto* l = dynamic_cast<ListBox*>(&c)) {
        // With no current item currentRow() is -1 and the first row is used; an empty list gets no
        // event.
        const int row = l->currentRow() >= 0 ? l->currentRow() : 0;
        if (l->count() > 0) sendDoubleClick(l->viewport(), l->visualItemRect(l->item(row)).center());
        return;
    }
    if (c.widget()->isEnabled()) sendDoubleClick(c.widget(), c.widget()->rect().center());
}

void userPick(ComboBox& c, int i)
{
    if (i < 0 || i >= c.count()) return;
    // Chosen in the opened list, as a user's Enter on the item there.
    c.showPopup();
    QAbstractItemView* list = c.view();
    list->setCurrentIndex(c.model()->index(i, c.modelColumn()));
    // Enter may close the list and run the program's handlers, so the release goes only to a view
    // that still exists.
    QPointer<QAbstractItemView> guard(list);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(list, &press);
    if (guard) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(list, &release);
    }
    if (c.view()->isVisible()) c.hidePopup();
}

// Works on a timer that was never started, as under the manual clock. The direct call runs the
// connected slots before tick returns; with no QTimer child nothing happens.
void tick(Timer& t)
{
    // A clock's QTimer times out through its (private) signal.
    if (auto* q = t.findChild<QTimer*>()) QMetaObject::invokeMethod(q, "timeout", Qt::DirectConnection);
}

void userPick(ListBox& c, int i)
{
    if (i < 0 || i >= c.count()) return;
    // Scrolled first, as the item's rectangle is in viewport coordinates and moves with the
    // scrolling.
    c.scrollToItem(c.item(i));
    sendClick(c.viewport(), c.visualItemRect(c.item(i)).center());
}

}  // namespace kit::drive
