/*
 * Replaces the program's contact with the desktop by one global object for each seam: message
 * boxes, links, printing, notification icons, the timers' clock and the observer of runs. The free
 * functions put these objects in place through the kit's setters, and read or change their fields
 * to set up a test and see what came of it. inOneEvent works differently: it sends an action
 * through Qt's event dispatch, so that the code runs inside an event handler before the call
 * returns.
 */
#include "testing/capture.h"

#include "kit/msgbox.h"
#include "kit/links.h"
#include "kit/notify_icon.h"
#include "kit/print.h"
#include "kit/timer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace kit {

namespace {

class Capture : public MessageSink {
public:
    // Returns at once, without waiting for a user. The default answer for the style stands unless
    // a queued one replaces it below.
    int show(QWidget*, const QString& text, int style, const QString& title) override
    {
        CapturedMessage m{title, text, style, defaultAnswer(style)};
        // Only a box that asks takes a queued answer; an OK-only box keeps OK.
        if ((style & 7) != vbOKOnly && !answers.empty()) {
            const int a = answers.front();
            answers.pop_front();
            // An answer that does not fit the box's buttons is used up all the same: the default
            // stands, and the next box gets the next answer.
            if (answerFits(style, a)) m.answer = a;
        }
        pending.push_back(m);
        ++captured;
        // The observer reads the local copy, so it may call clear() and the message stays valid
        // while it looks.
        if (observer) observer(m);
        return m.answer;
    }
    void beep() override { ++beeps; }

    std::deque<int> answers;
    std::deque<CapturedMessage> pending;
    int beeps = 0;
    int captured = 0;
    std::function<void(const CapturedMessage&)> observer;
};
Capture g_capture;

class Links : public UrlOpener {
public:
    void open(const QUrl& url) override { last = url; }
    QUrl last;
};
Links g_links;

class PrintFile : public PrintTarget {
public:
    bool hasPrinter() override { return printer; }
    bool print(const QPixmap& shot) override
    {
        // Through the print library, as the program prints.
        if (!printShot(shot, file)) return false;
        // Reached only when the print succeeded; after a failed one the earlier picture remains.
        last = shot.toImage();
        return true;
    }
    QString askPdfFile(QWidget* over, const QString& suggested) override
    {
        return answer ? answer(over, suggested) : QString();
    }
    QString file;
    QImage last;
    bool printer = true;
    testing::PdfDialogAnswer answer;
};
PrintFile g_print;

class Area : public NotifyArea {
public:
    bool available() const override { return there; }
    void show(NotifyIcon& icon) override
    {
        if (there) shown.push_back(&icon);
    }
    // Takes out every entry of the icon: one shown twice goes in one call, and one not listed
    // changes nothing.
    void hide(NotifyIcon& icon) override { shown.erase(std::remove(shown.begin(), shown.end(), &icon), shown.end()); }
    void changed(NotifyIcon&) override {}
    bool there = true;
    std::vector<NotifyIcon*> shown;
};
Area g_area;

class ManualClock : public Clock {
public:
    // The QTimer is left unstarted, so no time passing makes it fire; its timeout has to be raised
    // by hand.
    void start(QTimer&, int) override {}
};
ManualClock g_clock;

class Watch : public RunObserver {
public:
    void run(const Results& r, RunEnd end) override
    {
        const testing::RunWatch w = watch;  // the watch may set another
        if (w) w(r, end);
    }
    testing::RunWatch watch;
};
Watch g_watch;

// An event of the program's own carrying a step of code.
class Step : public QEvent {
public:
    explicit Step(const std::function<void()>& action) : QEvent(type()), action(action) {}
    static QEvent::Type type()
    {
        // Registered once and kept: a fresh number on each call would never match in
        // StepTaker::event.
        static const QEvent::Type registered = QEvent::Type(QEvent::registerEventType());
        return registered;
    }
    // A reference, not a copy: the action must outlive the event, which holds as the event is sent
    // and not posted.
    const std::function<void()>& action;
};
class StepTaker : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() == Step::type()) {
            static_cast<Step*>(e)->action();
            return true;
        }
        return QObject::event(e);
    }
};

}  // namespace

namespace msgcapture {
void setCapturing(bool on)
{
    if (on) setMessageSink(&g_capture);
    else if (setMessageSink(nullptr) != &g_capture) setMessageSink(nullptr);
}
bool capturing()
{
    // The sink in place is learned by swapping it out, so it is put back straight away.
    MessageSink* was = setMessageSink(nullptr);
    setMessageSink(was);
    return was == &g_capture;
}
void queueAnswer(int answer) { g_capture.answers.push_back(answer); }
void clear()
{
    // The total in captured is left alone, so a count taken before clear() can still be compared
    // with one taken after. The observer stays too.
    g_capture.answers.clear();
    g_capture.pending.clear();
    g_capture.beeps = 0;
}
std::deque<CapturedMessage>& pending() { return g_capture.pending; }
int beepCount() { return g_capture.beeps; }
int capturedCount() { return g_capture.captured; }
void setObserver(std::function<void(const CapturedMessage&)> observer) { g_capture.observer = std::move(observer); }
}  // namespace msgcapture

namespace testing {

void setUrlCapture(bool on)
{
    // Forgotten on switching either way, so a link from an earlier capture is not taken for a new
    // one.
    g_links.last = QUrl();
    setUrlOpener(on ? &g_links : nullptr);
}
QUrl lastOpenedUrl() { return g_links.last; }

void setPrintToFile(const QString& pdfPath)
{
    g_print.file = pdfPath;
    // Undoes an earlier setNoPrinter, so each call starts with a printer present and no dialog
    // answer.
    g_print.printer = true;
    g_print.answer = nullptr;
    setPrintTarget(pdfPath.isEmpty() ? nullptr : &g_print);
}
void setNoPrinter(PdfDialogAnswer answer)
{
    // Changes only the state of g_print; it takes effect while setPrintToFile has that object in
    // place.
    g_print.printer = false;
    g_print.answer = std::move(answer);
}
QImage lastPrintedImage() { return g_print.last; }
void clearLastPrintedImage() { g_print.last = QImage(); }

void setNotifyAreaAvailable(bool on)
{
    g_area.there = on;
    // Installed for false as well: the program then meets an area that reports itself absent,
    // whatever the real desktop has.
    setNotifyArea(&g_area);
}
int shownIcons() { return int(g_area.shown.size()); }
void actOnIcons(int code)
{
    // Loops over a copy, as a handler may show or hide icons and so change the list under the
    // loop.
    const std::vector<NotifyIcon*> shown = g_area.shown;
    for (NotifyIcon* icon : shown)
        if (icon->onMouse) icon->onMouse(code);
}

void setManualClock(bool on) { Timer::setClock(on ? &g_clock : nullptr); }

RunWatch watchRuns(RunWatch watch)
{
    // The old watch is handed back so that a caller can restore it by passing it in again;
    // restoring an empty one also removes the observer.
    RunWatch was = std::exchange(g_watch.watch, std::move(watch));
    setRunObserver(g_watch.watch ? &g_watch : nullptr);
    return was;
}

void inOneEvent(const std::function<void()>& action)
{
    static StepTaker taker;
    Step step(action);
    QCoreApplication::sendEvent(&taker, &step);
}

}  // namespace testing
}  // namespace kit
