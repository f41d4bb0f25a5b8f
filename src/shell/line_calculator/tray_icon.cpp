/*
 * Keeps the icon and tooltip as stored values that reach the kit's notification icon only through
 * Add or Modify, while its mouse codes pass the other way into OnIcon.
 */
#include "shell/line_calculator/tray_icon.h"

#include "kit/notify_icon.h"

namespace shell {

TrayIcon::TrayIcon() : m_icon(std::make_unique<kit::NotifyIcon>())
{
    m_icon->onMouse = [this](int code) {
        // An unset OnIcon is an empty std::function, which throws when called.
        if (OnIcon) OnIcon(int16_t(code));
    };
}

TrayIcon::~TrayIcon() = default;

// The notification area takes at most 63 characters of a tooltip.
QString TrayIcon::tip() const { return m_ToolTipText.left(63); }

void TrayIcon::Add()
{
    m_icon->setIcon(m_Icon);
    m_icon->setToolTip(tip());
    m_icon->show();
}

void TrayIcon::Modify()
{
    m_icon->setIcon(m_Icon);
    m_icon->setToolTip(tip());
}

void TrayIcon::Delete() { m_icon->hide(); }

bool TrayIcon::shown() const { return m_icon->isShown(); }

bool TrayIcon::available() { return kit::NotifyIcon::available(); }

}  // namespace shell
