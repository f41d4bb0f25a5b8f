#include "kit/desktop.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <optional>

#include <xcb/xcb.h>

namespace kit {

namespace {
xcb_atom_t atom(xcb_connection_t* x, const char* name)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, quint16(qstrlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_NONE);
    free(r);
    return a;
}

// What a window holds under a 32-bit property.
std::optional<quint32> cardinal(xcb_connection_t* x, xcb_window_t w, const char* name)
{
    const xcb_atom_t a = atom(x, name);
    if (a == XCB_NONE) return std::nullopt;
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(x, xcb_get_property(x, 0, w, a, XCB_ATOM_CARDINAL, 0, 1), nullptr);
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
    const auto now = cardinal(x, screen->root, "_NET_CURRENT_DESKTOP");
    const auto its = cardinal(x, window, "_NET_WM_DESKTOP");
    // On every desktop (0xFFFFFFFF) or already here: nothing to bring.
    if (!now || !its || *its == *now || *its == 0xFFFFFFFFu) return false;
    // The window manager moves a window between desktops on this request.
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = window;
    m.type = atom(x, "_NET_WM_DESKTOP");
    m.data.data32[0] = *now;
    m.data.data32[1] = 2;  // asked for by the user
    xcb_send_event(x, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&m));
    xcb_flush(x);
    return true;
}

}  // namespace kit
