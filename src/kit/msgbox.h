// Message boxes and the beep. In the program a box is a modal QMessageBox;
// under test it is captured: recorded, answered at once with the queued or
// the default answer, and left in a queue for the test to inspect.
#pragma once

#include <QString>
#include <deque>
#include <functional>

class QWidget;

namespace kit {

// Style bits as the program's rules give them (buttons + icon + default).
enum MsgStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum MsgAnswer : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Shows a message box and returns the button pressed.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());

// The same box over a given window (the one its message concerns) rather
// than the active one.
int MsgBoxOver(QWidget* over, const QString& text, int style = vbOKOnly, const QString& title = QString());

// The title of a box shown without one: the program's title.
QString programTitle();

// The standard beep.
void Beep();

struct CapturedMessage {
    QString title;
    QString text;
    int style = 0;
    int answer = 0;
};

// Test side: while capturing, boxes are recorded and answered from the
// queue of answers (or with their default button when it is empty).
namespace msgcapture {
void setCapturing(bool on);
bool capturing();
void queueAnswer(int answer);
void clear();
std::deque<CapturedMessage>& pending();
int beepCount();
// Boxes captured since the start, for telling whether a step raised one.
int capturedCount();
// Called for every captured box, after it is recorded (tests may inspect
// the controls at that moment).
void setObserver(std::function<void(const CapturedMessage&)> observer);
}  // namespace msgcapture

}  // namespace kit
