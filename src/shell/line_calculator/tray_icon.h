// One notification-area icon with a tooltip, on behalf of a window; mouse
// actions on it arrive as OnIcon codes (0 pointer moved, 1 left press,
// 2 left release, 3 left double click, 4 right press, 5 right release,
// 6 right double click).
#pragma once

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

namespace kit {
class NotifyIcon;
}

namespace shell {

class TrayIcon {
public:
    TrayIcon();
    ~TrayIcon();

    QWidget* hwnd() const { return m_hwnd; }
    void setHwnd(QWidget* window) { m_hwnd = window; }
    QIcon Icon() const { return m_Icon; }
    void setIcon(const QIcon& icon) { m_Icon = icon; }
    QString ToolTipText() const { return m_ToolTipText; }
    void setToolTipText(const QString& text) { m_ToolTipText = text; }

    // Shows the icon with the current icon and tooltip.
    void Add();
    // Takes a new icon and tooltip while it is shown.
    void Modify();
    // Removes the icon; harmless when none is shown.
    void Delete();

    bool shown() const;
    // The tooltip as the icon shows it.
    QString tip() const;
    // The notification area the icon would live in exists.
    static bool available();

    std::function<void(int16_t code)> OnIcon;

private:
    QPointer<QWidget> m_hwnd;
    QIcon m_Icon;
    QString m_ToolTipText;
    std::unique_ptr<kit::NotifyIcon> m_icon;
};

}  // namespace shell
