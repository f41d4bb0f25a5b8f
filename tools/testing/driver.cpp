#include "testing/driver.h"
#include "testing/user.h"

#include "kit/controls.h"
#include "kit/datafile.h"
#include "kit/form.h"
#include "kit/edit_menu.h"
#include "kit/msgbox.h"
#include "kit/kept_pictures.h"
#include "kit/copy_lock.h"
#include "kit/notify_icon.h"
#include "kit/print.h"
#include "testing/capture.h"

#include <linux/input-event-codes.h>
#include <utility>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWindow>
// Activation and a key with its native code have no public way in.
#include <qpa/qwindowsysteminterface.h>

namespace kit::drive {

namespace {
// The driver's clock for the window system's events: each action comes a
// second after the one before, so that two clicks in a row are never taken
// for a double click, which comes in one action.
ulong g_time = 0;
ulong nextTime(ulong gap = 1000) { return g_time += gap; }

// A mouse event through the window system's input path, at `at` in `w`: Qt
// finds the widget under it, gives the focus as a click does and tracks
// the buttons held. A widget in no shown window gets it directly. The
// event's time is our own (QTest's keeps two clicks from ever making a
// double click, and a double click must be two clicks a box can come
// between): the window system's private entry, as nothing public gives it.
void mouse(QWidget* w, QEvent::Type type, const QPoint& at, Qt::MouseButton button = Qt::LeftButton, ulong gap = 1000)
{
    QWidget* top = w->window();
    QWindow* window = top->isVisible() ? top->windowHandle() : nullptr;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    if (!window) {
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
        return;
    }
    // The X desktop passes no press on past a list or menu it closes (the
    // popup holds the pointer): Qt's own platforms other than X replay it.
    QWidget* popup = QApplication::activePopupWidget();
    if (popup && type != QEvent::MouseButtonRelease && popup != w && !popup->isAncestorOf(w))
        popup->setAttribute(Qt::WA_NoMouseReplay);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, nextTime(gap), QPointF(w->mapTo(top, at)), w->mapToGlobal(QPointF(at)), held, button, type);
}
}  // namespace

void prepareHarness(const QString& folder)
{
    setProgramFolder(folder);
    setLockFolder(folder);
    setCacheFolder(folder);
#ifdef TORVIN_PRINT_LIBRARY_FOLDER
    setPrintLibraryFolders({QStringLiteral(TORVIN_PRINT_LIBRARY_FOLDER)});
#endif
    msgcapture::setCapturing(true);
    testing::setUrlCapture(true);
    testing::setPrintToFile(QDir(folder).filePath(QStringLiteral("print.pdf")));
    testing::setNotifyAreaAvailable(true);
    testing::setManualClock(true);
    forms::setProgramEndHandler([] {});
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool usable(Control* c)
{
    Form* f = c->form();
    return f && f->isVisible() && c->widget()->isVisibleTo(f) && c->widget()->isEnabled();
}

Form* open(const QString& name)
{
    Form* f = nullptr;
    testing::inOneEvent([&] {
        f = forms::instance(name);
        if (f) f->Show();
    });
    settle();
    return f;
}

void activate(QWidget* window)
{
    QWidget* top = window->window();
    if (QApplication::activeWindow() == top) return;
    // As the window manager does: the window left is deactivated, its
    // focused control losing the focus, and the new one takes it.
    if (QWindow* handle = top->isVisible() ? top->windowHandle() : nullptr)
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
            handle, Qt::ActiveWindowFocusReason);
    else QApplication::setActiveWindow(top);
    settle();
}

void focus(Control* c)
{
    activate(c->form());
    c->widget()->setFocus(Qt::MouseFocusReason);
    settle();
}

namespace {
// Whether the list or menu open is the control's own (its drop-down list,
// its context menu): a window of its own, made by the control.
bool ownPopupOpen(Control* c)
{
    for (QWidget* w = QApplication::activePopupWidget(); w; w = w->parentWidget())
        if (w == c->widget()) return true;
    return false;
}
}  // namespace

bool hasFocus(Control* c)
{
    if (ownPopupOpen(c)) return true;
    QWidget* fw = QApplication::focusWidget();
    return fw && (fw == c->widget() || c->widget()->isAncestorOf(fw));
}

namespace {
bool clickOnce(const QPointer<QWidget>& w, const QPoint& at, ulong gap);

// One click where clickPoint puts it; whether it went through and raised
// no box (one raised on its release sends the focus to the box to mend).
bool clickOn(Control* c)
{
    auto [w, at] = clickPoint(c);
    const int boxes = msgcapture::capturedCount();
    return clickOnce(QPointer<QWidget>(w), at, 1000) && msgcapture::capturedCount() == boxes;
}

// A list or menu open other than the control's own: the click meant for
// the control only closes it. Whether no box came of it.
bool closeOtherPopup(Control* c)
{
    if (!QApplication::activePopupWidget() || ownPopupOpen(c)) return true;
    return clickOn(c);
}
}  // namespace

void reach(Control* c)
{
    activate(c->form());
    if (hasFocus(c) || !closeOtherPopup(c) || hasFocus(c)) return;
    clickOn(c);
}

QWidget* keyTarget(Control* c)
{
    // An editable list has the focus itself (its edit field's focus goes to
    // it): a user's keys come to the list, not to the field.
    if (dynamic_cast<ComboBox*>(c)) return c->widget();
    QWidget* fw = QApplication::focusWidget();
    if (fw && (fw == c->widget() || c->widget()->isAncestorOf(fw))) return fw;
    return c->widget();
}

namespace {
// The native code of the key a Cyrillic letter lies on in the usual Russian
// layout (the kernel's key code raised by 8, as X reports it); 0 for others.
quint32 russianPlace(int key)
{
    struct Row {
        const char16_t* letters;
        int first;  // the kernel's code of the row's first key
    };
    static constexpr Row rows[] = {
        {u"ЙЦУКЕНГШЩЗХЪ", KEY_Q}, {u"ФЫВАПРОЛДЖЭ", KEY_A}, {u"ЯЧСМИТЬБЮ", KEY_Z}, {u"Ё", KEY_GRAVE}};
    for (const Row& row : rows)
        for (int i = 0; row.letters[i]; ++i)
            if (row.letters[i] == key) return quint32(row.first + i + 8);
    return 0;
}

bool g_actionBegins = false;
QElapsedTimer g_lastKey;  // since the last key press was handled

// Qt times a list's type-ahead by the clock, and a driven run takes far less
// than a user's pause: the first key of an action comes with no interval
// and a millisecond past the key before, the others with one that a slow
// computation between them does not outlast.
void keyOfAction(bool first)
{
    if (first) {
        QApplication::setKeyboardInputInterval(0);
        if (g_lastKey.isValid() && g_lastKey.elapsed() < 2) QTest::qSleep(2);
    } else if (QApplication::keyboardInputInterval() == 0) {
        QApplication::setKeyboardInputInterval(60000);
    }
}
}  // namespace

void nextAction() { g_actionBegins = true; }

void sendKey(QWidget* target, int key, Qt::KeyboardModifiers mods, const QString& text)
{
    keyOfAction(std::exchange(g_actionBegins, false));
    QPointer<QWidget> t(target);
    const quint32 place = russianPlace(key);
    // Through the window system's input path to the target's window, where
    // Qt hands it to whatever has the focus (a list or menu open first), as
    // a keyboard's key comes: shortcuts, key routing and popups as on the
    // desktop. A widget in no shown window gets the key directly.
    const auto send = [&](QEvent::Type type) {
        QWidget* top = t->window();
        QWindow* window = top->isVisible() ? top->windowHandle() : nullptr;
        if (!window) {
            QKeyEvent e(type, key, mods, place, 0, 0, text);
            QApplication::sendEvent(t, &e);
        } else if (place == 0) {
            QTest::sendKeyEvent(type == QEvent::KeyPress ? QTest::Press : QTest::Release, window, Qt::Key(key), text,
                                mods);
        } else {
            QWindowSystemInterface::handleExtendedKeyEvent(window, nextTime(), type, key, mods, place, 0, 0, text);
            QWindowSystemInterface::flushWindowSystemEvents();
        }
        settle();
    };
    send(QEvent::KeyPress);
    g_lastKey.start();
    if (t) send(QEvent::KeyRelease);
}

void typeChar(Control* c, QChar ch)
{
    int key = ch.toUpper().unicode();
    QString text(ch);
    Qt::KeyboardModifiers mods = (ch.isUpper() && ch.isLetter()) ? Qt::ShiftModifier : Qt::NoModifier;
    switch (ch.unicode()) {
    case '\r':
    case '\n':
        key = Qt::Key_Return;
        text = QStringLiteral("\r");
        break;
    case '\t': key = Qt::Key_Tab; break;
    case '\b': key = Qt::Key_Backspace; break;
    case 0x1b: key = Qt::Key_Escape; break;
    case ' ': key = Qt::Key_Space; break;
    default:
        if (ch.unicode() >= 1 && ch.unicode() <= 26) {
            key = Qt::Key_A + ch.unicode() - 1;
            mods = Qt::ControlModifier;
        }
        break;
    }
    sendKey(keyTarget(c), key, mods, text);
}

namespace {

void pasteFromMenu(Control* c)
{
    QWidget* target = keyTarget(c);
    QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &e);
    settle();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    QAction* paste = nullptr;
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && entryCommand(a) == EditCommand::Paste) paste = a;
    QPointer<QMenu> open(menu);
    if (paste && paste->isEnabled()) paste->trigger();
    if (open) open->close();
    settle();
}

void middleClick(Control* c)
{
    auto [w, at] = clickPoint(c);
    QPointer<QWidget> guard(w);
    mouse(w, QEvent::MouseButtonPress, at, Qt::MiddleButton);
    settle();
    if (!guard) return;
    mouse(w, QEvent::MouseButtonRelease, at, Qt::MiddleButton);
    settle();
}

// A drag from another program: it enters, moves and is dropped where the
// widget lets it.
void drop(Control* c, const QString& text)
{
    auto [w, at] = clickPoint(c);
    QPointer<QWidget> guard(w);
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    if (!guard || !enter.isAccepted()) return;
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    if (!guard) return;
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(w, &leave);
        return;
    }
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &dropped);
    settle();
}

}  // namespace

void enterBy(Control* c, Route route, const QString& text)
{
    focus(c);
    QClipboard* clipboard = QGuiApplication::clipboard();
    switch (route) {
    case Route::Typed:
        for (QChar ch : text) typeChar(c, ch);
        break;
    case Route::CtrlV:
        clipboard->setText(text);
        sendKey(keyTarget(c), Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
        break;
    case Route::ShiftInsert:
        clipboard->setText(text);
        sendKey(keyTarget(c), Qt::Key_Insert, Qt::ShiftModifier, QString());
        break;
    case Route::ContextMenu:
        clipboard->setText(text);
        pasteFromMenu(c);
        break;
    case Route::MiddleClick:
        if (clipboard->supportsSelection()) clipboard->setText(text, QClipboard::Selection);
        middleClick(c);
        break;
    case Route::Drop: drop(c, text); break;
    case Route::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(keyTarget(c), &commit);
        settle();
        break;
    }
    }
}

std::pair<QWidget*, QPoint> clickPoint(Control* c)
{
    // After the text: the right end, short of the frame.
    const auto end = [](QWidget* w) { return std::pair{w, QPoint(std::max(0, w->width() - 3), w->height() / 2)}; };
    if (auto* lb = dynamic_cast<ListBox*>(c)) {
        const int row = lb->currentRow() >= 0 ? lb->currentRow() : 0;
        if (lb->count() == 0) return {lb->viewport(), lb->viewport()->rect().center()};
        lb->scrollToItem(lb->item(row));
        return {lb->viewport(), lb->visualItemRect(lb->item(row)).center()};
    }
    if (auto* cb = dynamic_cast<ComboBox*>(c); cb && cb->lineEdit()) return end(cb->lineEdit());
    if (auto* ta = dynamic_cast<TextArea*>(c)) {
        QWidget* v = ta->viewport();
        return {v, QPoint(std::max(0, v->width() - 3), std::max(0, v->height() - 3))};
    }
    if (dynamic_cast<TextBox*>(c)) return end(c->widget());
    return {c->widget(), c->widget()->rect().center()};
}

void pick(Control* c, int index)
{
    activate(c->form());
    if (!usable(c)) {
        c->SetFocus();
        if (auto* cb = dynamic_cast<ComboBox*>(c)) kit::drive::userPick(*cb, index);
        else if (auto* lb = dynamic_cast<ListBox*>(c)) kit::drive::userPick(*lb, index);
        settle();
        return;
    }
    if (!closeOtherPopup(c)) return;
    if (auto* lb = dynamic_cast<ListBox*>(c)) {
        // The click on the item gives the list the focus and picks it: the
        // box left and the pick are one action.
        if (index < 0 || index >= lb->count()) return;
        lb->scrollToItem(lb->item(index));
        clickOnce(QPointer<QWidget>(lb->viewport()), lb->visualItemRect(lb->item(index)).center(), 1000);
        return;
    }
    auto* cb = dynamic_cast<ComboBox*>(c);
    if (!cb || index < 0 || index >= cb->count()) return;
    QAbstractItemView* list = cb->view();
    if (!list->isVisible()) {
        // A click on the list's arrow opens it (and gives the list the
        // focus); the item is then chosen in the opened list. A box the
        // press raised takes the click: the list stays closed.
        QStyleOptionComboBox option;
        option.initFrom(cb);
        option.editable = cb->isEditable();
        option.subControls = QStyle::SC_All;
        const QPoint arrow = cb->QComboBox::style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, cb)
                                 .center();
        clickOnce(QPointer<QWidget>(cb), arrow, 1000);
        if (!list->isVisible()) return;
    }
    list->setCurrentIndex(cb->model()->index(index, cb->modelColumn()));
    QWindow* popup = list->window()->windowHandle();
    if (popup && list->window()->isVisible()) {
        QTest::keyClick(popup, Qt::Key_Return);
    } else {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(list, &press);
    }
    settle();
}

namespace {
// One click of the left button, `gap` ms after the mouse's last event. A box
// raised by the press is modal: it takes the release, and the control under
// the mouse is not clicked. Whether the click went through, no box raised.
bool clickOnce(const QPointer<QWidget>& w, const QPoint& at, ulong gap)
{
    const int boxes = msgcapture::capturedCount();
    mouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton, gap);
    settle();
    const bool through = w && msgcapture::capturedCount() == boxes;
    if (through) mouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, 10);
    settle();
    return through;
}
}  // namespace

void click(Control* c)
{
    auto [w, at] = clickPoint(c);
    QPointer<QWidget> guard(w);
    activate(w);
    clickOnce(guard, at, 1000);
}

namespace {
QPointer<QWidget> g_pressed;
QPoint g_pressedAt;
}  // namespace

void press(Control* c)
{
    auto [w, at] = clickPoint(c);
    activate(w);
    g_pressed = w;
    g_pressedAt = at;
    mouse(w, QEvent::MouseButtonPress, at);
    settle();
}

void release()
{
    QPointer<QWidget> w = std::exchange(g_pressed, nullptr);
    if (w && w->window()->isVisible()) mouse(w, QEvent::MouseButtonRelease, g_pressedAt);
    settle();
}

void dblclick(Control* c)
{
    auto [w, at] = clickPoint(c);
    QPointer<QWidget> guard(w);
    activate(w);
    // Two clicks within the double-click time: the window system makes the
    // second press a double click. A box the first click raised is modal:
    // it takes the second.
    if (!clickOnce(guard, at, 1000)) return;
    if (w->window()->isVisible()) {
        mouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton, 10);
    } else {
        mouse(w, QEvent::MouseButtonPress, at);
        mouse(w, QEvent::MouseButtonDblClick, at);
    }
    settle();
    if (guard) mouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, 10);
    settle();
}

}  // namespace kit::drive
