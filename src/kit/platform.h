// Platform pieces: the single-copy test, clipboard text, opening a link,
// the notification-area icon and printing a window.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <QUrl>
#include <functional>

class QSystemTrayIcon;
class QWidget;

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

// Opens a link (a mailto: link) with the desktop's handler. Under test the
// link is only recorded.
void openUrl(const QUrl& url);
QUrl lastOpenedUrl();
void setUrlCapture(bool on);

// A notification-area icon. Where the desktop has none, available() is
// false and the owner must keep its window reachable another way.
class NotifyIcon {
public:
    NotifyIcon();
    ~NotifyIcon();
    static bool available();
    void setToolTip(const QString& tip);
    void setIcon(const QIcon& icon);
    void show();
    void hide();
    bool isShown() const { return m_shown; }
    // Mouse codes as the owner's handler expects them (left press = 1).
    std::function<void(int code)> onMouse;
    // Tests: pretend the user acted on the icon.
    void simulate(int code);
    // Tests: whether any icon is on view (one global count).
    static int shownCount();

private:
    QSystemTrayIcon* m_icon = nullptr;
    bool m_shown = false;
    QString m_tip;
    QIcon m_qicon;
};
void setNotifyAreaAvailable(bool on);  // tests force either case

// Whether the window system holds a mouse button down now.
bool pointerButtonsHeld();

// Prints a window on the default printer (to a PDF file under test).
bool printWidget(QWidget* w);
void setPrintToFile(const QString& pdfPath);
// Tests: the image of the window printed last (null before any print), and
// a clear of it.
QImage lastPrintedImage();
void clearLastPrintedImage();

}  // namespace kit
