#include "kit/modal.h"

#include "kit/activation.h"
#include "kit/desktop.h"
#include "kit/handlers.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QPointer>
#include <QTimer>

#include <cstddef>
#include <cstdlib>

#include <xcb/xcb.h>

namespace kit {

namespace {
// The box shown again, above the program's windows, and given the keys.
void intoSight(QWidget& box)
{
    if (box.windowState() & Qt::WindowMinimized) box.setWindowState(box.windowState() & ~Qt::WindowMinimized);
    box.show();
    box.raise();
    box.activateWindow();
}

// A box minimised by the window manager (which offers it the button even
// when asked for none) would hold every window of the program unseen: it
// shows itself again at once.
class StaysInSight : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* box = qobject_cast<QWidget*>(o);
        if (box && e->type() == QEvent::WindowStateChange && (box->windowState() & Qt::WindowMinimized))
            QTimer::singleShot(0, box, [box] { intoSight(*box); });
        return false;
    }
};

// A window of the program activated (through the task bar, say) or clicked
// while the box holds the program: the box comes forward, restored if it
// was minimised, never left under a window it blocks.
class ComesForward : public QObject {
public:
    explicit ComesForward(QWidget& box) : m_box(box) { qApp->installEventFilter(this); }
    ~ComesForward() override { qApp->removeEventFilter(this); }
    ComesForward(const ComesForward&) = delete;
    ComesForward& operator=(const ComesForward&) = delete;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::MouseButtonPress) && o->isWidgetType()
            && static_cast<QWidget*>(o)->window() != &m_box && QApplication::activeModalWidget() == &m_box)
            intoSight(m_box);
        return false;
    }

private:
    QWidget& m_box;
};

// A box the user sent to another desktop would hold the program with
// nothing in sight: a click or a key in any other window of the program
// brings the box to the desktop the user is on (X11 only; elsewhere the
// window manager keeps a program's windows together).
class FollowsTheUser : public QAbstractNativeEventFilter {
public:
    explicit FollowsTheUser(QWidget& box) : m_box(box)
    {
        if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) m_x = x11->connection();
        if (m_x) qApp->installNativeEventFilter(this);
    }
    ~FollowsTheUser() override
    {
        if (m_x) qApp->removeNativeEventFilter(this);
    }
    FollowsTheUser(const FollowsTheUser&) = delete;
    FollowsTheUser& operator=(const FollowsTheUser&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        xcb_window_t in = XCB_NONE;
        switch (e->response_type & 0x7f) {
        case XCB_BUTTON_PRESS: in = reinterpret_cast<const xcb_button_press_event_t*>(e)->event; break;
        case XCB_KEY_PRESS: in = reinterpret_cast<const xcb_key_press_event_t*>(e)->event; break;
        case XCB_GE_GENERIC: {
            // Qt takes the mouse through the input extension: its press
            // (or a touch) comes as a generic event of that extension.
            const auto* g = reinterpret_cast<const xcb_ge_generic_event_t*>(e);
            if (g->extension != inputExtension() || (g->event_type != kInputButtonPress && g->event_type != kInputTouchBegin))
                return false;
            in = reinterpret_cast<const InputDeviceEvent*>(e)->event;
            break;
        }
        default: return false;
        }
        if (in != xcb_window_t(m_box.winId())) bring();
        return false;
    }

private:
    // The head of the input extension's device events (its press and
    // touch): the generic event's head, then the device, the time, the
    // button or touch, the root and the window it came in, at the places the
    // extension's protocol gives them, all within the event's first 32 bytes
    // (where the library keeps them; it adds its own after).
    struct InputDeviceEvent {
        quint8 response_type;
        quint8 extension;
        quint16 sequence;
        quint32 length;
        quint16 event_type;
        quint16 deviceid;
        quint32 time;
        quint32 detail;
        xcb_window_t root;
        xcb_window_t event;
    };
    static_assert(offsetof(InputDeviceEvent, extension) == offsetof(xcb_ge_generic_event_t, extension));
    static_assert(offsetof(InputDeviceEvent, event_type) == offsetof(xcb_ge_generic_event_t, event_type));
    static_assert(offsetof(InputDeviceEvent, deviceid) == 10 && offsetof(InputDeviceEvent, time) == 12);
    static_assert(offsetof(InputDeviceEvent, detail) == 16 && offsetof(InputDeviceEvent, root) == 20);
    static_assert(offsetof(InputDeviceEvent, event) == 24 && sizeof(InputDeviceEvent) <= 32);
    // The extension's event types of a press and of a touch's start.
    static constexpr quint16 kInputButtonPress = 4;
    static constexpr quint16 kInputTouchBegin = 18;

    int inputExtension()
    {
        if (m_input < 0) {
            static const char name[] = "XInputExtension";
            xcb_query_extension_reply_t* r =
                xcb_query_extension_reply(m_x, xcb_query_extension(m_x, sizeof name - 1, name), nullptr);
            m_input = r && r->present ? r->major_opcode : 0;
            free(r);
        }
        return m_input;
    }

    void bring()
    {
        if (bringToCurrentDesktop(m_box)) QTimer::singleShot(0, &m_box, [b = &m_box] { intoSight(*b); });
    }

    QWidget& m_box;
    xcb_connection_t* m_x = nullptr;
    int m_input = -1;  // the input extension's opcode, once asked (0: none)
};
}  // namespace

int runModal(QDialog& dialog, QWidget* over)
{
    // The focus goes back where it was when the dialog closes.
    QPointer<QWidget> focus = QApplication::focusWidget();
    if (over) over = over->window();
    QWidget* const near = over && over->isVisible() ? over : QApplication::activeWindow();
    // No parent window: a dialog of the whole program, placed over the
    // window it concerns.
    dialog.setWindowModality(Qt::ApplicationModal);
    // A title and a close button, nothing to minimise or maximise.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
    // Above every window of the program, those kept on top included: a
    // modal dialog hidden under one holds the whole program unseen.
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint)) flags |= Qt::WindowStaysOnTopHint;
    dialog.setWindowFlags(flags);
    if (near) {
        if (dialog.layout()) dialog.layout()->activate();
        QRect r(QPoint(), dialog.sizeHint());
        r.moveCenter(near->frameGeometry().center());
        dialog.move(r.topLeft());
    }
    StaysInSight inSight;
    dialog.installEventFilter(&inSight);
    const ComesForward forward(dialog);
    FollowsTheUser follows(dialog);
    int result = 0;
    {
        const handlers::OwnLoop own;
        result = dialog.exec();
    }
    dialog.removeEventFilter(&inSight);
    if (focus && focus->isVisible()) {
        if (QWidget* w = focus->window(); w && !w->isActiveWindow()) {
            activate(*w);
        }
        focus->setFocus(Qt::OtherFocusReason);
    }
    return result;
}

}  // namespace kit
