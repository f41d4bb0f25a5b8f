/*
 * Keeps one notification icon's tooltip, picture and shown state, and displays it either in the
 * area set by setNotifyArea or in the desktop's tray. show() makes that choice; later changes and
 * hide() follow it.
 */
#include "kit/notify_icon.h"

#include <QSystemTrayIcon>
#include <utility>

namespace kit {

namespace {
NotifyArea* g_notifyArea = nullptr;
}  // namespace

NotifyArea* setNotifyArea(NotifyArea* area) { return std::exchange(g_notifyArea, area); }

bool NotifyIcon::available()
{
    if (g_notifyArea) return g_notifyArea->available();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

NotifyIcon::NotifyIcon() = default;

NotifyIcon::~NotifyIcon()
{
    // An area in use was given a reference to this object, so it must hear of the hiding while the
    // object still exists.
    hide();
    delete m_icon;
}

void NotifyIcon::setToolTip(const QString& tip)
{
    m_tip = tip;
    if (m_icon) m_icon->setToolTip(tip);
    if (m_shown && m_area) m_area->changed(*this);
}

void NotifyIcon::setIcon(const QIcon& icon)
{
    m_qicon = icon;
    if (m_icon) m_icon->setIcon(icon);
    if (m_shown && m_area) m_area->changed(*this);
}

void NotifyIcon::show()
{
    if (m_shown) return;
    m_shown = true;
    if (g_notifyArea) {
        // Kept so that hide() reaches this same area even after setNotifyArea has switched to
        // another.
        m_area = g_notifyArea;
        m_area->show(*this);
        return;
    }
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    if (!m_icon) {
        m_icon = new QSystemTrayIcon(m_qicon);
        m_icon->setToolTip(m_tip);
        // The captured `this` stays valid for the connection's life: the destructor deletes
        // m_icon, which ends it.
        QObject::connect(m_icon, &QSystemTrayIcon::activated, m_icon, [this](QSystemTrayIcon::ActivationReason r) {
            if (!onMouse) return;
            if (r == QSystemTrayIcon::Trigger) onMouse(1);
            else if (r == QSystemTrayIcon::DoubleClick) onMouse(3);
            else if (r == QSystemTrayIcon::Context) onMouse(4);
        });
    }
    m_icon->show();
}

void NotifyIcon::hide()
{
    if (!m_shown) return;
    m_shown = false;
    if (m_area) std::exchange(m_area, nullptr)->hide(*this);
    if (m_icon) m_icon->hide();
}

}  // namespace kit
