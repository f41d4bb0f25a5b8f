// The notification-area icon.
#pragma once

#include <QIcon>
#include <QString>
#include <functional>

class QSystemTrayIcon;

namespace kit {

class NotifyIcon;
// The notification area icons are shown in: the desktop's, or another
// (a test's lets the test act on them).
class NotifyArea {
public:
    virtual ~NotifyArea() = default;
    virtual bool available() const = 0;
    virtual void show(NotifyIcon& icon) = 0;
    virtual void hide(NotifyIcon& icon) = 0;
    // The icon's picture or tooltip changed while it is shown.
    virtual void changed(NotifyIcon& icon) = 0;
};
// Sets the area (nullptr: the desktop's); returns the one set before.
NotifyArea* setNotifyArea(NotifyArea* area);

// A notification-area icon. Where the desktop has none, available() is
// false and the owner must keep its window reachable another way.
class NotifyIcon {
public:
    NotifyIcon();
    ~NotifyIcon();
    static bool available();
    void setToolTip(const QString& tip);
    void setIcon(const QIcon& icon);
    QString toolTip() const { return m_tip; }
    QIcon icon() const { return m_qicon; }
    void show();
    void hide();
    bool isShown() const { return m_shown; }
    // Mouse codes as the owner's handler expects them (left press = 1).
    std::function<void(int code)> onMouse;

private:
    QSystemTrayIcon* m_icon = nullptr;
    NotifyArea* m_area = nullptr;  // the area it is shown in, when not the desktop's
    bool m_shown = false;
    QString m_tip;
    QIcon m_qicon;
};

}  // namespace kit
