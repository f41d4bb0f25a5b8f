#include "kit/desktop.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <optional>

#include <xcb/xcb.h>

namespace kit {

namespace {
// The two atoms the move needs, interned once for the connection (both
// asked before either answer is awaited): a window shown again costs no
// round trip for them.
struct DesktopAtoms {
    xcb_connection_t* connection = nullptr;
    xcb_atom_t current = XCB_NONE;  // _NET_CURRENT_DESKTOP
    xcb_atom_t window = XCB_NONE;   // _NET_WM_DESKTOP
};

const DesktopAtoms& atoms(xcb_connection_t* x)
{
    static DesktopAtoms known;
    if (known.connection == x) return known;
    static const char current[] = "_NET_CURRENT_DESKTOP";
    static const char window[] = "_NET_WM_DESKTOP";
    const auto askCurrent = xcb_intern_atom(x, 0, quint16(sizeof current - 1), current);
    const auto askWindow = xcb_intern_atom(x, 0, quint16(sizeof window - 1), window);
    const auto take = [x](xcb_intern_atom_cookie_t asked) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(x, asked, nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_NONE);
        free(r);
        return a;
    };
    known.current = take(askCurrent);
    known.window = take(askWindow);
    // A failed answer is asked again at the next use.
    known.connection = known.current != XCB_NONE && known.window != XCB_NONE ? x : nullptr;
    return known;
}

xcb_get_property_cookie_t askCardinal(xcb_connection_t* x, xcb_window_t w, xcb_atom_t a)
{
    return xcb_get_property(x, 0, w, a, XCB_ATOM_CARDINAL, 0, 1);
}

// What a window holds under a 32-bit property, from the answer asked for.
std::optional<quint32> cardinal(xcb_connection_t* x, xcb_get_property_cookie_t asked)
{
    xcb_get_property_reply_t* r = xcb_get_property_reply(x, asked, nullptr);
    std::optional<quint32> v;
    if (r && r->format == 32 && xcb_get_property_value_length(r) >= 4)
        v = *static_cast<const quint32*>(xcb_get_property_value(r));
    free(r);
    return v;
}
}  // namespace

bool bringToCurrentDesktop(QWidget& w)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* const x = x11 ? x11->connection() : nullptr;
    if (!x || !w.isWindow() || !w.testAttribute(Qt::WA_WState_Created)) return false;
    const xcb_window_t window = xcb_window_t(w.winId());
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    if (!screen) return false;
    const DesktopAtoms& a = atoms(x);
    if (a.connection != x) return false;
    // Both asked at once: one round trip.
    const auto askNow = askCardinal(x, screen->root, a.current);
    const auto askIts = askCardinal(x, window, a.window);
    const auto now = cardinal(x, askNow);
    const auto its = cardinal(x, askIts);
    // On every desktop (0xFFFFFFFF) or already here: nothing to bring.
    if (!now || !its || *its == *now || *its == 0xFFFFFFFFu) return false;
    // The window manager moves a window between desktops on this request.
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = window;
    m.type = a.window;
    m.data.data32[0] = *now;
    m.data.data32[1] = 2;  // asked for by the user
    xcb_send_event(x, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&m));
    xcb_flush(x);
    return true;
}

}  // namespace kit
