// Platform pieces: the single-copy test, clipboard text, opening a link and
// the notification-area icon.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <QUrl>
#include <functional>

class QSystemTrayIcon;

namespace kit {

// True when another copy of the program run by this user runs (its lock is
// held). The first call takes the lock for this copy. The lock lies only in
// a folder no other user may write. Tests point the lock elsewhere.
bool anotherCopyRunning();
void setLockFolder(const QString& folder);
void releaseCopyLock();

QString clipboardText();
void setClipboardText(const QString& text);
void clearClipboard();

// Opens a link (a mailto: link) with the desktop's handler, or with
// another opener (a test's records it).
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QUrl& url) = 0;
};
// Sets the opener (nullptr: the desktop's); returns the one set before.
UrlOpener* setUrlOpener(UrlOpener* opener);
void openUrl(const QUrl& url);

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
