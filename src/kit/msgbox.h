// Message boxes and the beep. A box is a modal QMessageBox, unless a sink
// takes the program's boxes (a test's records them and answers at once).
#pragma once

#include <QString>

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

// The default button of a box of this style: what Enter presses.
int defaultAnswer(int style);
// Whether a box of this style has the button `answer`.
bool answerFits(int style, int answer);

// Where the program's boxes and beeps go instead of the screen and the
// speaker.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    // The box `over` the window its message concerns; the button pressed.
    virtual int show(QWidget* over, const QString& text, int style, const QString& title) = 0;
    virtual void beep() = 0;
};
// Sets the sink (nullptr: the screen); returns the one set before.
MessageSink* setMessageSink(MessageSink* sink);

}  // namespace kit
