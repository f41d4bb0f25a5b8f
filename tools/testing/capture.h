// What the tests, the scenario runner and the benchmarks put in place of the
// desktop through the program's seams: message boxes recorded and answered
// at once, links recorded, printing into a file of their own, a
// notification area they act on, timers that tick only when told, and a
// watch on every computation. Never linked into the program.
#pragma once

#include "kit/results.h"

#include <QImage>
#include <QString>
#include <QUrl>
#include <deque>
#include <functional>

class QWidget;

namespace kit {

struct CapturedMessage {
    QString title;
    QString text;
    int style = 0;
    int answer = 0;
};

// While capturing, boxes are recorded and answered from the queue of
// answers (or with their default button when it is empty).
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

namespace testing {

// Links are recorded, not opened; the last one (empty after a reset).
void setUrlCapture(bool on);
QUrl lastOpenedUrl();

// Printing goes into this PDF file (empty: the default printer and the
// real file dialog) and its picture is kept; the test's printer is there.
void setPrintToFile(const QString& pdfPath);
// Where printing goes into a file: no default printer from now on (until
// the next setPrintToFile), the file dialog answered by `answer` with the
// file chosen (empty: cancelled), given the window it is asked over and
// the file offered. No answer: the dialog is cancelled.
using PdfDialogAnswer = std::function<QString(QWidget* over, const QString& suggested)>;
void setNoPrinter(PdfDialogAnswer answer);
QImage lastPrintedImage();
void clearLastPrintedImage();

// A notification area that is there (or not), whatever the desktop has;
// the icons shown in it, and a user's action on each (a mouse code).
void setNotifyAreaAvailable(bool on);
int shownIcons();
void actOnIcons(int code);

// Timers start only when a test ticks them (Timer::tick).
void setManualClock(bool on);

// Called as each run's body starts (after the emptying) and as it stops
// (before any report), with what stopped it. An empty watch: none. Returns
// the one set before.
using RunWatch = std::function<void(const Results&, RunEnd)>;
RunWatch watchRuns(RunWatch watch);

// Runs `action` as the handling of one event of the program's own (a step
// of code, not a user's input): what its computations have to say is said
// once it ends, each distinct word once.
void inOneEvent(const std::function<void()>& action);

}  // namespace testing
}  // namespace kit
