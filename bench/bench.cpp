// The program's figures beside their targets:
// - start-up to the main window shown, against the minimal Qt window (ratio),
// - resident memory after start-up, against the minimal window,
// - load and show of every registered window,
// - one recomputation of every window after a keystroke,
// - what the program does while idle, once every window has been opened,
// - resident memory over a long day: every window opened and closed in
//   turn, after 5 passes and after 60 (one run, in a process of its own),
// - the dialogue's look at each event, with no word waiting and with one
//   held in a box of a window of many controls.
// Each figure is the median of several full passes, each in a process of its
// own, printed with its spread (lowest to highest pass), so that one slow or
// fast moment of the machine does not decide it.
// A measurement, not a test: it prints and always ends with status 0.
//   torvin-bench [--passes N] [--startup-runs N] [--repeat N] [--windows A,B,...]
//                [--no-startup] [--idle-seconds N] [--day-passes N (0: no long day)]
#include "shown.h"

#include "kit/app.h"
#include "shell/shared/module1.h"
#include "kit/controls.h"
#include "kit/cursor_rest.h"
#include "kit/dialogue.h"
#include "kit/datafile.h"
#include "testing/driver.h"
#include "kit/form.h"
#include "kit/kept_pictures.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/numtext.h"
#include "kit/copy_lock.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <optional>
#include <vector>

#include <sys/mman.h>

namespace {

constexpr double kStartupRatioTarget = 1.20;
constexpr double kMemoryTargetMb = 10;             // above the minimal window, after start-up
constexpr double kMemoryEveryWindowTargetMb = 25;  // after every window opened once and closed
constexpr double kMemoryDayGrowthTargetMb = 1;     // from the fifth pass over every window to the last
constexpr double kShowTargetMs = 16;               // first show and every show after, on an X server
constexpr double kShowOffscreenTargetMs = 10;      // the same without one
constexpr double kRecomputeTargetMs = 1;
constexpr double kIdleCpuTargetPercent = 0.05;
constexpr double kEventTargetNs = 1000;           // the dialogue's look at one event
constexpr int kCursorRestMs = 10000;              // as the program's own

bool offscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

double median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

using kit::drive::settle;

// ---------------------------------------------------------------- start-up

struct Launch {
    double ms = 0;
    double rssMb = 0;
    bool ok = false;
};

// From starting the process to its line "shown": the main window painted.
Launch launch(const QString& program, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    Launch r;
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(program, {});
    QByteArray out;
    while (!out.contains('\n') && p.waitForReadyRead(20000)) out += p.readAllStandardOutput();
    r.ms = double(t.nsecsElapsed()) / 1e6;
    p.waitForFinished(10000);
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
    }
    const QList<QByteArray> words = out.trimmed().split(' ');
    if (words.size() == 2 && words[0] == "shown") {
        r.ok = true;
        r.rssMb = words[1].toDouble() / 1024;
    }
    return r;
}

// One pass's figures: what a pass process writes, one line a figure, and
// the parent reads back.
struct WindowFigures {
    double firstShowMs = -1, showMs = -1;  // -1: it did not show
    long firstShowFaults = 0;              // the program's page faults in its first show
    long firstShowServerFaults = -1;       // the X server's, where it can be read
    double recomputeMs = 0;                // the slowest box
    QString slowestBox;
    int boxes = 0;
};

struct Pass {
    bool startup = false;
    double programMs = 0, minimalMs = 0, ratio = 0, programRssMb = 0, minimalRssMb = 0;
    std::map<QString, WindowFigures> windows;
    double plainShowMs = -1, formShowMs = -1;
    double everyWindowRssMb = -1;
    // A long day: every window opened and closed in turn, pass after pass.
    double dayEarlyRssMb = -1, dayLateRssMb = -1;
    int dayEarlyPasses = 0, dayLatePasses = 0;
    // Idle twice: no text cursor in sight, and a cursor blinking in a box.
    struct Idle {
        double cpuMs = -1, seconds = 0;
        int timers = 0;  // the program's own, the blink left out
        int blinks = 0;  // the text cursor's
        QString timerReceivers, qtCaches;
        double qtCacheLastSeconds = -1;
        QStringList busyThreads;
    } idle, idleBlinking, plainBlinking;
    double faultUs = -1;
    // The dialogue's look at one event (ns), by kind, with no word waiting
    // and with one held; whether it was held indeed.
    double moveNs = -1, keyNs = -1, moveHeldNs = -1, keyHeldNs = -1;
    bool held = false;
    int controls = 0;  // of the window measured
};

void startup(int runs, Pass& pass)
{
    const QString dir = QCoreApplication::applicationDirPath();
    const QString program = dir + QStringLiteral("/torvin-startup-probe");
    const QString minimal = dir + QStringLiteral("/minimal-window");
    // The program keeps what it draws once in a cache folder of the bench's
    // own, as a user's start finds it after the first.
    QTemporaryDir cache;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
    // Warm the file cache for both first (and the program's own), then
    // alternate them.
    for (int i = 0; i < 2; ++i) {
        launch(program, env);
        launch(minimal);
    }
    std::vector<double> pt, mt, pm, mm, ratios;
    for (int i = 0; i < runs; ++i) {
        const Launch a = launch(program, env), b = launch(minimal);
        if (!a.ok || !b.ok) {
            std::fprintf(stderr, "start-up: a probe did not report its window (%s)\n",
                         a.ok ? "minimal window" : "program");
            return;
        }
        pt.push_back(a.ms);
        mt.push_back(b.ms);
        ratios.push_back(a.ms / b.ms);
        pm.push_back(a.rssMb);
        mm.push_back(b.rssMb);
    }
    // The ratio of each pair of runs, side by side in time, so that the
    // machine's other work weighs on both alike.
    pass.startup = true;
    pass.programMs = median(pt);
    pass.minimalMs = median(mt);
    pass.ratio = median(ratios);
    pass.programRssMb = median(pm);
    pass.minimalRssMb = median(mm);
}

// ---------------------------------------------------------------- windows

// A user's click comes long after the window it is made in has shown: by
// then the event loop has waited for input at least once and what the
// program does while it waits has finished.
void waitUntilIdle()
{
    auto* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) return;
    QEventLoop loop;
    const auto c = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &loop,
                                    [&] { QTimer::singleShot(1, &loop, &QEventLoop::quit); });
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(2000);
    loop.exec();
    QObject::disconnect(c);
    settle();
}

// The state a user opens a section window from: the main window alone.
void mainWindowOnly()
{
    kit::forms::unloadAllSilently();
    settle();
    kit::forms::resetEnded();
    kit::msgcapture::clear();
    const QString startup = kit::forms::startupForm();
    if (startup.isEmpty()) return;
    bench::PaintWatch watch([&](QWidget* w) { return w->objectName() == startup; });
    if (kit::startProgram()) watch.wait(2000);
    settle();
    waitUntilIdle();
}

// The X server's process, where it runs here and can be read (the bench's
// own Xvfb): 0 otherwise.
long xServerPid()
{
    static const long pid = [] {
        const QString display = qEnvironmentVariable("DISPLAY").section(QLatin1Char('.'), 0, 0);
        if (offscreen() || display.isEmpty()) return 0L;
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            bool number = false;
            const long candidate = entry.toLong(&number);
            if (!number) continue;
            QFile f(QStringLiteral("/proc/%1/cmdline").arg(entry));
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QList<QByteArray> args = f.readAll().split('\0');
            const QByteArray program = args.value(0).mid(args.value(0).lastIndexOf('/') + 1);
            if ((program == "Xvfb" || program == "Xorg" || program == "X") && args.contains(display.toUtf8()))
                return candidate;
        }
        return 0L;
    }();
    return pid;
}

// Minor page faults of a process so far (/proc/PID/stat, the tenth field);
// -1 where it cannot be read.
long minorFaultsOf(long pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray stat = f.readAll();
    // The fields after the command name in parentheses: state is the third.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    bool ok = false;
    const long faults = fields.value(7).toLong(&ok);
    return ok ? faults : -1;
}

// What one page fault costs on this machine: fresh pages written once each,
// as a window's first show writes its new backing store and grows the heap.
// A desktop pays well under a microsecond; some virtual machines pay tens.
double faultMicroseconds()
{
    const size_t pages = 1024, bytes = pages * 4096;
    std::vector<double> each;
    for (int i = 0; i < 5; ++i) {
        void* m = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m == MAP_FAILED) return -1;
        auto* bytesAt = static_cast<volatile char*>(m);
        QElapsedTimer t;
        t.start();
        for (size_t at = 0; at < bytes; at += 4096) bytesAt[at] = 1;
        each.push_back(double(t.nsecsElapsed()) / 1e3 / double(pages));
        munmap(m, bytes);
    }
    return median(each);
}

// Load and show until the window's first paint is done; `faults` and
// `serverFaults`, when given, take the page faults of this process and of
// the X server on the way (-1: the server's cannot be read).
double showOnce(const QString& name, long* faults = nullptr, long* serverFaults = nullptr)
{
    bench::PaintWatch watch([&](QWidget* w) { return w->objectName() == name && dynamic_cast<kit::Form*>(w); });
    const long serverBefore = serverFaults ? minorFaultsOf(xServerPid()) : -1;
    const long faultsBefore = minorFaultsOf(QCoreApplication::applicationPid());
    QElapsedTimer t;
    t.start();
    kit::Form* f = kit::forms::instance(name);
    if (!f) return -1;
    f->Show();
    if (!watch.wait(5000)) return -1;
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (faults) *faults = minorFaultsOf(QCoreApplication::applicationPid()) - faultsBefore;
    if (serverFaults) {
        // The server finishes drawing what it was sent before it answers.
        QGuiApplication::sync();
        const long serverAfter = minorFaultsOf(xServerPid());
        *serverFaults = serverBefore < 0 || serverAfter < 0 ? -1 : serverAfter - serverBefore;
    }
    return ms;
}

void sendKey(QWidget* target, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// A digit typed at the end of each input box, the window's handlers
// recomputing what depends on it; Backspace puts the box back (not timed).
void recompute(const QString& name, WindowFigures& w, int repeat)
{
    kit::Form* f = kit::forms::loaded(name);
    if (!f) return;
    struct Box {
        QString name;
        int index;
    };
    std::vector<Box> boxes;
    for (QWidget* x : f->findChildren<QWidget*>()) {
        auto* c = dynamic_cast<kit::Control*>(x);
        if (!c || c->widget() != x || !x->isVisibleTo(f) || !x->isEnabled()) continue;
        if (auto* t = dynamic_cast<kit::TextBox*>(c); t && !t->isReadOnly()) boxes.push_back({c->name(), c->index()});
        if (auto* cb = dynamic_cast<kit::ComboBox*>(c); cb && cb->lineEdit()) boxes.push_back({c->name(), c->index()});
    }
    w.boxes = int(boxes.size());
    for (const Box& b : boxes) {
        std::vector<double> times;
        for (int i = 0; i < repeat; ++i) {
            f = kit::forms::loaded(name);
            if (!f) break;
            kit::Control* c = kit::findControl(*f, b.name, b.index);
            if (!c) break;
            QLineEdit* edit = dynamic_cast<kit::TextBox*>(c);
            if (!edit) edit = static_cast<kit::ComboBox*>(c)->lineEdit();
            QApplication::setActiveWindow(f);
            edit->setFocus(Qt::MouseFocusReason);
            settle();
            edit->end(false);
            QElapsedTimer t;
            t.start();
            sendKey(edit, Qt::Key_1, QStringLiteral("1"));
            times.push_back(double(t.nsecsElapsed()) / 1e6);
            settle();
            if (kit::forms::loaded(name) != f) break;
            sendKey(edit, Qt::Key_Backspace, QString());
            settle();
        }
        const double m = median(times);
        if (m > w.recomputeMs) {
            w.recomputeMs = m;
            w.slowestBox = b.index < 0 ? b.name : QStringLiteral("%1(%2)").arg(b.name).arg(b.index);
        }
    }
    kit::msgcapture::clear();
}

// The same measure for windows with nothing in them: what the platform
// (and the toolkit's window itself) costs before any control.
void baselines(int repeat, Pass& pass)
{
    auto measure = [&](const std::function<QWidget*()> make) {
        std::vector<double> times;
        for (int i = 0; i < repeat + 1; ++i) {
            QElapsedTimer t;
            t.start();
            QWidget* w = make();
            bench::PaintWatch watch([&](QWidget* x) { return x == w; });
            if (auto* f = dynamic_cast<kit::Form*>(w)) f->Show();
            else w->show();
            const bool ok = watch.wait(5000);
            const double ms = double(t.nsecsElapsed()) / 1e6;
            delete w;
            settle();
            if (ok && i > 0) times.push_back(ms);
        }
        return median(times);
    };
    mainWindowOnly();
    const double plain = measure([] {
        auto* w = new QWidget;
        w->resize(400, 300);
        return w;
    });
    const double form = measure([] { return new kit::Form(QStringLiteral("ПустоеОкно")); });
    pass.plainShowMs = plain;
    pass.formShowMs = form;
    kit::forms::unloadAllSilently();
    settle();
}

void windows(const QStringList& names, int repeat, Pass& pass)
{
    pass.faultUs = faultMicroseconds();
    baselines(repeat, pass);
    for (const QString& name : names) {
        WindowFigures w;
        const bool isStartup = name == kit::forms::startupForm();
        auto fresh = [&] {
            if (isStartup) {
                kit::forms::unloadAllSilently();
                settle();
                kit::forms::resetEnded();
            } else {
                mainWindowOnly();
            }
        };
        fresh();
        w.firstShowMs = showOnce(name, &w.firstShowFaults, &w.firstShowServerFaults);
        settle();
        std::vector<double> again;
        for (int i = 0; i < repeat && w.firstShowMs >= 0; ++i) {
            fresh();
            const double ms = showOnce(name);
            if (ms >= 0) again.push_back(ms);
            settle();
        }
        w.showMs = again.empty() ? -1 : median(again);
        if (w.firstShowMs >= 0) recompute(name, w, repeat);
        pass.windows[name] = w;
    }
    kit::forms::unloadAllSilently();
    settle();
    pass.everyWindowRssMb = double(bench::residentKb()) / 1024;
}

// ---------------------------------------------------------------- long day

// Every window opened from the main window and closed again, as a user goes
// through them, `passes` times over; the resident memory about the `early`
// pass and about the last, each the median of the passes up to it (five at
// most): the caches a closed window lets go differ a little from pass to
// pass, which one pass's figure would take for growth. What a closed window
// leaves behind shows as growth between the two.
void longDay(const QStringList& names, int early, int passes, Pass& pass)
{
    mainWindowOnly();
    const QString startupName = kit::forms::startupForm();
    std::vector<double> rss;
    const auto medianUpTo = [&](int last) {
        const int from = std::max(0, last - 5);
        return median(std::vector<double>(rss.begin() + from, rss.begin() + last));
    };
    for (int i = 1; i <= passes; ++i) {
        for (const QString& name : names) {
            if (name == startupName) continue;
            if (showOnce(name) < 0) continue;
            settle();
            // Closed as the user closes it; windows it opened go with it.
            for (kit::Form* f : kit::forms::loadedForms())
                if (f->name() != startupName) f->Unload();
            kit::msgcapture::clear();
            settle();
        }
        rss.push_back(double(bench::residentKb()) / 1024);
        if (i == early) {
            pass.dayEarlyRssMb = medianUpTo(i);
            pass.dayEarlyPasses = i;
        }
        std::fprintf(stderr, "  long day: pass %d of %d, %.1f MB\n", i, passes, rss.back());
    }
    pass.dayLateRssMb = medianUpTo(passes);
    pass.dayLatePasses = passes;
}

// ---------------------------------------------------------------- idle

// Counts the timer events delivered to anything but the clock of the
// measurement itself, by receiver, with the time of each one's last. Qt's
// two caches of drawn things are counted apart: each trims itself on a timer
// of its own for a while after it was last used (the pixmap cache every 10
// s, the font cache, a bare QObject of Qt's, every 10 s), and stops when
// nothing is left to let go.
class TimerCount : public QObject {
public:
    explicit TimerCount(const QObject* own) : m_own(own)
    {
        m_since.start();
        qApp->installEventFilter(this);
    }
    ~TimerCount() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Timer && o != m_own) {
            const bool qtCache = qstrcmp(o->metaObject()->className(), "QPMCache") == 0
                || (o->metaObject() == &QObject::staticMetaObject && !o->parent() && o->objectName().isEmpty());
            const QString who = qstrcmp(o->metaObject()->className(), "QPMCache") == 0 ? QStringLiteral("pixmap cache")
                : qtCache                                                              ? QStringLiteral("font cache")
                          : QString::fromLatin1(o->metaObject()->className())
                    + (o->objectName().isEmpty() ? QString() : QLatin1Char(' ') + o->objectName());
            // A text box's cursor blinks on its edit control's timer.
            if (qstrcmp(o->metaObject()->className(), "QWidgetLineControl") == 0) {
                ++blinks;
                return false;
            }
            Fired& f = (qtCache ? m_qtCaches : m_program)[who];
            ++f.times;
            f.lastSeconds = double(m_since.elapsed()) / 1000;
            if (qtCache) lastQtCacheSeconds = std::max(lastQtCacheSeconds, f.lastSeconds);
            else ++count;
        }
        return false;
    }
    // "QTimer 3x, the last at 31 s", one a receiver: the program's own timers,
    // then Qt's caches.
    QStringList receivers() const { return describe(m_program); }
    QStringList qtCaches() const { return describe(m_qtCaches); }
    int count = 0;                   // the program's own
    int blinks = 0;                  // a text cursor's
    double lastQtCacheSeconds = -1;  // -1: none fired

private:
    struct Fired {
        int times = 0;
        double lastSeconds = 0;
    };
    static QStringList describe(const std::map<QString, Fired>& fired)
    {
        QStringList r;
        for (const auto& [who, f] : fired)
            r << QStringLiteral("%1 %2x, the last at %3 s").arg(who).arg(f.times).arg(f.lastSeconds, 0, 'f', 0);
        return r;
    }
    const QObject* m_own;
    QElapsedTimer m_since;
    std::map<QString, Fired> m_program, m_qtCaches;
};

// The CPU time of each thread of this process so far, in clock ticks, by
// thread name and id.
std::map<QString, long> threadTicks()
{
    std::map<QString, long> ticks;
    for (const QString& tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray stat = f.readAll();
        const int open = stat.indexOf('('), close = stat.lastIndexOf(')');
        if (open < 0 || close < 0) continue;
        // After the name: state, then 10 fields, then utime and stime.
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() < 13) continue;
        ticks[QString::fromUtf8(stat.mid(open + 1, close - open - 1)) + QLatin1Char('/') + tid] =
            fields[11].toLong() + fields[12].toLong();
    }
    return ticks;
}

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The CPU time of all the process's threads and the timers that fire while
// the event loop waits, from a second on.
void measureIdle(int seconds, Pass::Idle& figures)
{
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    // What the last window's closing left to do (deferred deletions, the
    // main window's repaint) is done within a second.
    end.start(1000);
    loop.exec();
    TimerCount timers(&end);
    const std::map<QString, long> ticksBefore = threadTicks();
    const double before = processCpuMs();
    end.start(seconds * 1000);
    loop.exec();
    figures.cpuMs = processCpuMs() - before;
    for (const auto& [thread, ticks] : threadTicks()) {
        const auto was = ticksBefore.find(thread);
        const long used = ticks - (was == ticksBefore.end() ? 0 : was->second);
        if (used > 0) figures.busyThreads << QStringLiteral("%1 (%2 ticks)").arg(thread).arg(used);
    }
    figures.seconds = seconds;
    figures.timers = timers.count;
    figures.blinks = timers.blinks;
    figures.timerReceivers = timers.receivers().join(QStringLiteral("; "));
    figures.qtCaches = timers.qtCaches().join(QStringLiteral("; "));
    figures.qtCacheLastSeconds = timers.lastQtCacheSeconds;
}

// The main window shown as a user leaves it, after every window has been
// opened once, from a second on: the CPU time of all the process's threads and the timers
// that fire while the event loop waits. With a cursor: then a section window is
// opened over it and made active, its text cursor in its first box, as a
// user leaves the calculator beside the work; measured once the cursor has
// rested, as the program's does 10 s after the last input.
void idle(int seconds, Pass::Idle& figures, bool cursor)
{
    mainWindowOnly();
    std::optional<kit::CursorRest> rest;
    auto* app = static_cast<kit::Application*>(QCoreApplication::instance());
    if (cursor) {
        kit::Form* f = kit::forms::instance(QStringLiteral("Форма13"));
        kit::Control* box = f ? kit::findControl(*f, QStringLiteral("Комбо1")) : nullptr;
        if (!box) return;
        f->Show();
        settle();
        kit::drive::focus(box);
        rest.emplace(kCursorRestMs);
        app->setCursorRest(&*rest);
        QEventLoop loop;
        QTimer::singleShot(kCursorRestMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    measureIdle(seconds, figures);
    app->setCursorRest(nullptr);
    rest.reset();
    kit::forms::unloadAllSilently();
    settle();
}

// The floor of a blink on this machine: a plain Qt window with one line
// edit, its cursor blinking, measured as the program is.
void plainIdle(int seconds, Pass::Idle& figures)
{
    kit::forms::unloadAllSilently();
    settle();
    QWidget window;
    auto* edit = new QLineEdit(QStringLiteral("7,85"), &window);
    edit->setGeometry(20, 20, 120, 24);
    window.resize(320, 200);
    window.show();
    settle();
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    settle();
    measureIdle(seconds, figures);
}


// ---------------------------------------------------------------- the dialogue's cost

// What the dialogue's look costs one event, the event's own delivery left
// out: a mouse move over the box and a key's release in it, each many
// times, the median of several runs in nanoseconds.
std::pair<double, double> eventCost(QWidget* box)
{
    constexpr int kEvents = 20000;
    const auto none = [](QObject*, QEvent*) { return false; };
    const QPointF at(4, 4);
    QMouseEvent move(QEvent::MouseMove, at, at, box->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    const auto cost = [&](QEvent* e) {
        std::vector<double> runs;
        for (int r = 0; r < 7; ++r) {
            QElapsedTimer t;
            t.start();
            for (int i = 0; i < kEvents; ++i) kit::Dialogue::handle(box, e, none);
            runs.push_back(double(t.nsecsElapsed()) / kEvents);
        }
        return median(runs);
    };
    return {cost(&move), cost(&release)};
}

// The sheet blank (a window of many controls): the look with no word
// waiting, then with one held (a count of 0 typed, the user still in its
// box), then the box left: the word said proves it was held.
void dialogueCost(Pass& pass)
{
    mainWindowOnly();
    kit::Form* f = kit::drive::open(QStringLiteral("Форма53"));
    const auto box = [f](const char* name) { return f ? kit::findControl(*f, QString::fromUtf8(name)) : nullptr; };
    kit::Control* count = box("Текст5");
    if (!count || !kit::drive::usable(count)) return;
    for (QWidget* w : f->findChildren<QWidget*>()) pass.controls += dynamic_cast<kit::Control*>(w) != nullptr;
    const auto typeInto = [](kit::Control* c, const QString& text) {
        kit::drive::focus(c);
        for (int i = 0; i < 8; ++i) kit::drive::typeChar(c, QChar(u'\b'));
        for (const QChar ch : text) kit::drive::typeChar(c, ch);
        settle();
    };
    for (const auto& [name, text] : {std::pair{"Текст1", "10"}, std::pair{"Текст2", "100"}, std::pair{"Текст3", "300"}})
        if (kit::Control* c = box(name)) typeInto(c, QString::fromUtf8(text));
    typeInto(count, QStringLiteral("4"));
    kit::msgcapture::clear();
    std::tie(pass.moveNs, pass.keyNs) = eventCost(count->widget());
    typeInto(count, QStringLiteral("0"));
    bool quiet = kit::msgcapture::pending().empty();
    std::tie(pass.moveHeldNs, pass.keyHeldNs) = eventCost(count->widget());
    quiet = quiet && kit::msgcapture::pending().empty();
    kit::drive::typeChar(count, QChar(u'\t'));
    settle();
    pass.held = quiet && !kit::msgcapture::pending().empty();
    kit::msgcapture::clear();
    kit::forms::unloadAllSilently();
    settle();
}

// ---------------------------------------------------------------- passes

void writePass(const Pass& p, const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return;
    QTextStream out(&f);
    out.setRealNumberPrecision(6);
    if (p.startup)
        out << "startup\t" << p.programMs << '\t' << p.minimalMs << '\t' << p.ratio << '\t' << p.programRssMb << '\t'
            << p.minimalRssMb << '\n';
    if (p.plainShowMs >= 0) out << "empty\t" << p.plainShowMs << '\t' << p.formShowMs << '\n';
    for (const auto& [name, w] : p.windows)
        out << "window\t" << name << '\t' << w.firstShowMs << '\t' << w.showMs << '\t' << w.recomputeMs << '\t'
            << w.boxes << '\t' << w.slowestBox << '\t' << w.firstShowFaults << '\t' << w.firstShowServerFaults << '\n';
    if (p.everyWindowRssMb >= 0) out << "every\t" << p.everyWindowRssMb << '\n';
    if (p.faultUs >= 0) out << "fault\t" << p.faultUs << '\n';
    if (p.moveNs >= 0)
        out << "events\t" << p.moveNs << '\t' << p.keyNs << '\t' << p.moveHeldNs << '\t' << p.keyHeldNs << '\t'
            << int(p.held) << '\t' << p.controls << '\n';
    if (p.dayLateRssMb >= 0)
        out << "day\t" << p.dayEarlyPasses << '\t' << p.dayEarlyRssMb << '\t' << p.dayLatePasses << '\t'
            << p.dayLateRssMb << '\n';
    for (const auto& [key, i] : {std::pair{"idle", &p.idle}, std::pair{"blinking", &p.idleBlinking},
                                 std::pair{"plain-blinking", &p.plainBlinking}})
        if (i->cpuMs >= 0)
            out << key << '\t' << i->cpuMs << '\t' << i->seconds << '\t' << i->timers << '\t' << i->timerReceivers
                << '\t' << i->busyThreads.join(QStringLiteral(", ")) << '\t' << i->qtCaches << '\t'
                << i->qtCacheLastSeconds << '\t' << i->blinks << '\n';
}

Pass readPass(const QString& file)
{
    Pass p;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return p;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList c = line.split(QLatin1Char('\t'));
        auto n = [&](int i) { return c.value(i).toDouble(); };
        if (c[0] == QLatin1String("startup") && c.size() >= 6) {
            p.startup = true;
            p.programMs = n(1), p.minimalMs = n(2), p.ratio = n(3), p.programRssMb = n(4), p.minimalRssMb = n(5);
        } else if (c[0] == QLatin1String("empty") && c.size() >= 3) {
            p.plainShowMs = n(1), p.formShowMs = n(2);
        } else if (c[0] == QLatin1String("window") && c.size() >= 6) {
            WindowFigures& w = p.windows[c[1]];
            w.firstShowMs = n(2), w.showMs = n(3), w.recomputeMs = n(4), w.boxes = int(n(5)), w.slowestBox = c.value(6);
            w.firstShowFaults = long(n(7));
            w.firstShowServerFaults = c.size() > 8 ? long(n(8)) : -1;
        } else if (c[0] == QLatin1String("events") && c.size() >= 6) {
            p.moveNs = n(1), p.keyNs = n(2), p.moveHeldNs = n(3), p.keyHeldNs = n(4), p.held = n(5) != 0, p.controls = int(n(6));
        } else if (c[0] == QLatin1String("fault") && c.size() >= 2) {
            p.faultUs = n(1);
        } else if (c[0] == QLatin1String("day") && c.size() >= 5) {
            p.dayEarlyPasses = int(n(1)), p.dayEarlyRssMb = n(2), p.dayLatePasses = int(n(3)), p.dayLateRssMb = n(4);
        } else if (c[0] == QLatin1String("every") && c.size() >= 2) {
            p.everyWindowRssMb = n(1);
        } else if ((c[0] == QLatin1String("idle") || c[0] == QLatin1String("blinking")
                    || c[0] == QLatin1String("plain-blinking"))
                   && c.size() >= 4) {
            Pass::Idle& i = c[0] == QLatin1String("idle") ? p.idle
                : c[0] == QLatin1String("blinking")       ? p.idleBlinking
                                                          : p.plainBlinking;
            i.cpuMs = n(1), i.seconds = n(2), i.timers = int(n(3)), i.timerReceivers = c.value(4);
            if (!c.value(5).isEmpty()) i.busyThreads = c.value(5).split(QStringLiteral(", "));
            i.qtCaches = c.value(6);
            i.qtCacheLastSeconds = c.size() > 7 ? n(7) : -1;
            i.blinks = int(n(8));
        }
    }
    return p;
}

// A figure over the passes: its median and its spread.
struct Spread {
    double median = 0, low = 0, high = 0;
    bool any = false;
};
template <typename F>
Spread over(const std::vector<Pass>& passes, F figure)
{
    std::vector<double> v;
    for (const Pass& p : passes)
        if (const std::optional<double> x = figure(p)) v.push_back(*x);
    Spread s;
    if (v.empty()) return s;
    s.any = true;
    s.median = median(v);
    s.low = *std::min_element(v.begin(), v.end());
    s.high = *std::max_element(v.begin(), v.end());
    return s;
}

QByteArray spreadText(const Spread& s, const char* format)
{
    return QString::asprintf(format, s.low).toUtf8() + "–" + QString::asprintf(format, s.high).toUtf8();
}

// One idle measurement over the passes: none of the program's timers fired
// (a text cursor's blink apart), Qt's caches had stopped trimming themselves
// before the second half, and the CPU time is at most 0,05 %: the
// measurement's own wake-up, the caches' and the blink's. A blink costs what
// a wake-up, a repaint and a flush to the display cost on the machine: where
// a plain Qt line edit's own blink (`floor`) costs more than the target, the
// program's may cost no more than that. A negative floor: the reference
// itself, printed without a target.
double reportIdle(const std::vector<Pass>& passes, Pass::Idle Pass::*which, const char* title, double floor = 0,
                  bool rested = false)
{
    const Spread cpu = over(passes, [&](const Pass& p) {
        const Pass::Idle& i = p.*which;
        return i.cpuMs >= 0 && i.seconds > 0 ? std::optional(i.cpuMs / (i.seconds * 10)) : std::nullopt;
    });
    if (!cpu.any) return -1;
    int timers = 0, blinks = 0;
    double seconds = 0, lastQtCache = -1;
    QStringList receivers, qtCaches, busy;
    for (const Pass& p : passes) {
        const Pass::Idle& i = p.*which;
        for (const QString& t : i.busyThreads)
            if (!busy.contains(t)) busy << t;
        timers = std::max(timers, i.timers);
        blinks = std::max(blinks, i.blinks);
        seconds = i.seconds;
        lastQtCache = std::max(lastQtCache, i.qtCacheLastSeconds);
        if (!i.timerReceivers.isEmpty()) receivers << i.timerReceivers;
        if (!i.qtCaches.isEmpty()) qtCaches << i.qtCaches;
    }
    const bool settled = lastQtCache < seconds / 2;
    // The floor's own last digit is noise: a thousandth of a percent.
    const double target = std::max(kIdleCpuTargetPercent, floor + 0.01);
    // A cursor at rest blinks no more.
    const bool met = timers == 0 && settled && cpu.median <= target && (!rested || blinks == 0);
    std::printf("%s (%.0f s a pass):\n", title, seconds);
    std::printf("  CPU              %8.3f %%    [%s]; the program's timers fired: %d, the cursor blinked: %d",
                cpu.median, spreadText(cpu, "%.3f").constData(), timers, blinks);
    if (floor < 0) std::printf("\n");
    else if (target > kIdleCpuTargetPercent)
        std::printf("   target <= %.2f %% (a plain blink here, +0.01): %s\n", target, verdict(met));
    else std::printf("   target <= %.2f %%: %s\n", target, verdict(met));
    for (const QString& r : receivers) std::printf("    timers of: %s\n", qPrintable(r));
    if (!qtCaches.isEmpty()) {
        std::printf("  Qt's caches trimming themselves after use, %s:\n",
                    settled ? "stopped in the first half" : "STILL FIRING in the second half");
        for (const QString& r : qtCaches) std::printf("    %s\n", qPrintable(r));
    }
    if (!busy.isEmpty()) std::printf("    threads that ran: %s\n", qPrintable(busy.join(QStringLiteral("; "))));
    return cpu.median;
}

void report(const std::vector<Pass>& passes)
{
    const int n = int(passes.size());
    std::printf("Figures: medians of %d full passes, each in a process of its own; [lowest–highest pass]\n", n);

    const Spread ratio = over(passes, [](const Pass& p) { return p.startup ? std::optional(p.ratio) : std::nullopt; });
    if (ratio.any) {
        const Spread pt =
            over(passes, [](const Pass& p) { return p.startup ? std::optional(p.programMs) : std::nullopt; });
        const Spread mt =
            over(passes, [](const Pass& p) { return p.startup ? std::optional(p.minimalMs) : std::nullopt; });
        const Spread mem = over(passes, [](const Pass& p) {
            return p.startup ? std::optional(p.programRssMb - p.minimalRssMb) : std::nullopt;
        });
        std::printf(
            "\nStart-up to the main window's first paint (each pass: the median of its runs, taken in turn):\n");
        std::printf("  program          %8.1f ms   [%s]\n", pt.median, spreadText(pt, "%.1f").constData());
        std::printf("  minimal window   %8.1f ms   [%s]\n", mt.median, spreadText(mt, "%.1f").constData());
        std::printf("  ratio            %8.2f      [%s]   target <= %.2f: %s\n", ratio.median,
                    spreadText(ratio, "%.2f").constData(), kStartupRatioTarget,
                    verdict(ratio.median <= kStartupRatioTarget));
        std::printf("Resident memory after start-up, above the minimal window:\n");
        std::printf("  difference       %8.1f MB   [%s]   target <= %.0f MB: %s\n", mem.median,
                    spreadText(mem, "%.1f").constData(), kMemoryTargetMb, verdict(mem.median <= kMemoryTargetMb));
    }

    const Spread plain =
        over(passes, [](const Pass& p) { return p.plainShowMs >= 0 ? std::optional(p.plainShowMs) : std::nullopt; });
    const Spread form =
        over(passes, [](const Pass& p) { return p.formShowMs >= 0 ? std::optional(p.formShowMs) : std::nullopt; });
    if (plain.any) {
        std::printf("\nAn empty window shown to its first paint, for comparison:\n");
        std::printf("  plain Qt widget  %8.2f ms   [%s]\n", plain.median, spreadText(plain, "%.2f").constData());
        std::printf("  kit window       %8.2f ms   [%s]\n", form.median, spreadText(form, "%.2f").constData());
    }

    QStringList names;
    for (const Pass& p : passes)
        for (const auto& [name, w] : p.windows)
            if (!names.contains(name)) names << name;
    if (names.isEmpty()) return;

    struct Row {
        QString name;
        Spread first, again, recompute, faults, serverFaults;
        QString slowestBox;
    };
    std::vector<Row> rows;
    for (const QString& name : names) {
        Row r{name, {}, {}, {}, {}, {}, {}};
        auto figure = [&](auto member) {
            return over(passes, [&](const Pass& p) -> std::optional<double> {
                const auto it = p.windows.find(name);
                if (it == p.windows.end() || it->second.*member < 0) return std::nullopt;
                return it->second.*member;
            });
        };
        r.first = figure(&WindowFigures::firstShowMs);
        r.again = figure(&WindowFigures::showMs);
        r.recompute = figure(&WindowFigures::recomputeMs);
        r.faults = over(passes, [&](const Pass& p) -> std::optional<double> {
            const auto it = p.windows.find(name);
            if (it == p.windows.end() || it->second.firstShowMs < 0) return std::nullopt;
            return double(it->second.firstShowFaults);
        });
        r.serverFaults = over(passes, [&](const Pass& p) -> std::optional<double> {
            const auto it = p.windows.find(name);
            if (it == p.windows.end() || it->second.firstShowMs < 0 || it->second.firstShowServerFaults < 0)
                return std::nullopt;
            return double(it->second.firstShowServerFaults);
        });
        // The box the slowest pass found slowest.
        double slowestMs = -1;
        for (const Pass& p : passes) {
            const auto it = p.windows.find(name);
            if (it == p.windows.end() || it->second.recomputeMs <= slowestMs) continue;
            slowestMs = it->second.recomputeMs;
            r.slowestBox = it->second.boxes ? it->second.slowestBox : QStringLiteral("(no input box)");
        }
        rows.push_back(r);
    }

    const Spread faultUs =
        over(passes, [](const Pass& p) { return p.faultUs >= 0 ? std::optional(p.faultUs) : std::nullopt; });
    if (faultUs.any)
        std::printf(
            "\nA page fault (a fresh page written once) costs %.2f us here [%s]; bare hardware pays well under 1.\n",
            faultUs.median, spreadText(faultUs, "%.2f").constData());
    std::printf("\nEvery window: load and show to the first paint, from the main window, with the page faults\n"
                "on the way (the program's, +the X server's where it can be read); shown again; the\n"
                "recomputation after one keystroke in the slowest of its input boxes:\n");
    auto faultsText = [](const Row& r) {
        return r.serverFaults.any ? QString::asprintf("%.0f+%.0f", r.faults.median, r.serverFaults.median).toUtf8()
                                  : QString::asprintf("%.0f", r.faults.median).toUtf8();
    };
    auto column = [](const QString& s) { return s.leftJustified(24).toUtf8(); };
    std::printf("  %s %24s %9s %24s %12s  %s\n", column(QStringLiteral("window")).constData(), "first show", "faults",
                "again", "recompute", "slowest box");
    for (const Row& r : rows) {
        if (!r.first.any) {
            std::printf("  %s did not show\n", column(r.name).constData());
            continue;
        }
        std::printf("  %s %8.2f ms [%11s] %9s %8.2f ms [%11s] %9.3f ms  %s\n", column(r.name).constData(),
                    r.first.median, spreadText(r.first, "%.1f").constData(), faultsText(r).constData(), r.again.median,
                    spreadText(r.again, "%.1f").constData(), r.recompute.median, qPrintable(r.slowestBox));
    }

    const double showTarget = offscreen() ? kShowOffscreenTargetMs : kShowTargetMs;
    auto summary = [&](const char* what, auto key, double target, const char* unit, const char* format) {
        const Row* slowest = nullptr;
        QStringList atOrOver;
        for (const Row& r : rows) {
            const Spread& s = key(r);
            if (!s.any) continue;
            if (!slowest || s.median > key(*slowest).median) slowest = &r;
            if (s.median >= target) atOrOver << r.name;
        }
        if (!slowest) return;
        std::printf("  %-20s %s, %s %s; %d window(s) at %g %s or more   target < %g %s: %s\n", what,
                    qPrintable(slowest->name), QString::asprintf(format, key(*slowest).median).toUtf8().constData(),
                    unit, int(atOrOver.size()), target, unit, target, unit, verdict(atOrOver.isEmpty()));
        if (!atOrOver.isEmpty()) std::printf("    %s\n", qPrintable(atOrOver.join(QStringLiteral(", "))));
    };
    std::printf("\nSummary over %d windows (medians over the passes):\n", int(rows.size()));
    summary(
        "slowest first show", [](const Row& r) -> const Spread& { return r.first; }, showTarget, "ms", "%.2f");
    // What the machine's page faults weigh in the windows over the target.
    if (faultUs.any) {
        QStringList weighed;
        for (const Row& r : rows)
            if (r.first.any && r.first.median >= showTarget) {
                const double faults = r.faults.median + (r.serverFaults.any ? r.serverFaults.median : 0);
                weighed << QString::asprintf("%s %s = %.1f ms", qPrintable(r.name), faultsText(r).constData(),
                                             faults * faultUs.median / 1000);
            }
        if (!weighed.isEmpty())
            std::printf("    page faults in those first shows, at %.2f us each: %s\n", faultUs.median,
                        qPrintable(weighed.join(QStringLiteral("; "))));
    }
    summary(
        "slowest show again", [](const Row& r) -> const Spread& { return r.again; }, showTarget, "ms", "%.2f");
    summary(
        "slowest recompute", [](const Row& r) -> const Spread& { return r.recompute; }, kRecomputeTargetMs, "ms",
        "%.3f");

    const Spread every = over(passes, [](const Pass& p) {
        return p.everyWindowRssMb >= 0 && p.startup ? std::optional(p.everyWindowRssMb - p.minimalRssMb) : std::nullopt;
    });
    if (every.any) {
        std::printf("Resident memory after every window was opened and closed, above the minimal window:\n");
        std::printf("  difference       %8.1f MB   [%s]   target <= %.0f MB: %s\n", every.median,
                    spreadText(every, "%.1f").constData(), kMemoryEveryWindowTargetMb,
                    verdict(every.median <= kMemoryEveryWindowTargetMb));
    }

    reportIdle(passes, &Pass::idle, "Idle, the main window shown after every window was opened once, no text cursor");
    // The plain window's cursor blinks for ever: printed beside the program's at rest.
    reportIdle(passes, &Pass::plainBlinking, "A plain Qt window here, its one line edit's cursor blinking", -1);
    reportIdle(passes, &Pass::idleBlinking,
               "Idle, a section window active over it, its text cursor in a box, from 10 s after the last input "
               "(the cursor at rest)",
               0, true);

    const auto ns = [&](double Pass::*which) {
        return over(passes, [which](const Pass& p) { return p.*which >= 0 ? std::optional(p.*which) : std::nullopt; });
    };
    const Spread move = ns(&Pass::moveNs), key = ns(&Pass::keyNs), moveHeld = ns(&Pass::moveHeldNs),
                 keyHeld = ns(&Pass::keyHeldNs);
    if (move.any) {
        const bool held = std::all_of(passes.begin(), passes.end(), [](const Pass& p) { return p.moveNs < 0 || p.held; });
        std::printf("The dialogue's look at one event, the event's delivery left out (the sheet blank's count, %d "
                    "controls in the window):\n",
                    passes.front().controls);
        const auto row = [](const char* what, const Spread& m, const Spread& k, bool ok) {
            std::printf("  %-16s mouse move %6.0f ns [%s], key release %6.0f ns [%s]   target <= %.0f ns: %s\n", what,
                        m.median, spreadText(m, "%.0f").constData(), k.median, spreadText(k, "%.0f").constData(),
                        kEventTargetNs, verdict(ok && std::max(m.median, k.median) <= kEventTargetNs));
        };
        row("no word waiting", move, key, true);
        row(held ? "a word held" : "a word NOT held", moveHeld, keyHeld, held);
    }
}

// A desktop's X server has served many windows before this program opens
// its own; a server started for this run has not, and grows its own memory
// as it serves windows of new sizes. One pass over the windows in a
// separate process, not measured, brings it to the state users have.
void warmServer(const QStringList& names)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || qEnvironmentVariableIsSet("TORVIN_BENCH_WARMING"))
        return;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TORVIN_BENCH_WARMING"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--no-startup"), QStringLiteral("--repeat"), QStringLiteral("1"),
             QStringLiteral("--idle-seconds"), QStringLiteral("0"), QStringLiteral("--windows"),
             names.join(QLatin1Char(','))});
    p.waitForFinished(180000);
}

void reportDay(const Pass& p)
{
    if (p.dayLateRssMb < 0) return;
    const double growth = p.dayLateRssMb - p.dayEarlyRssMb;
    std::printf("Resident memory over a long day, every window opened and closed in turn (one run; each figure the "
                "median of the five passes up to it):\n");
    std::printf("  after %2d passes  %8.1f MB\n", p.dayEarlyPasses, p.dayEarlyRssMb);
    std::printf("  after %2d passes  %8.1f MB   growth %.1f MB   target <= %.0f MB: %s\n", p.dayLatePasses,
                p.dayLateRssMb, growth, kMemoryDayGrowthTargetMb, verdict(growth <= kMemoryDayGrowthTargetMb));
}

// One full pass in a process of its own; its figures go to `file`.
bool runPass(const QStringList& args, const QString& file)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(QCoreApplication::applicationFilePath(), QStringList(args) << QStringLiteral("--pass-report") << file);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    kit::Application app(argc, argv);
    QTemporaryDir folder;
    kit::initApplication(app, &Модуль1::ОшибкаВвода);
    kit::setDecimalSignFromSystem();
    kit::drive::prepareHarness(folder.path());
    // What the program draws once and keeps (kit/kept_pictures.h) is kept in
    // one folder for the whole run, as a user's session finds it after the
    // first: the pass that warms the server draws it, the passes read it.
    std::optional<QTemporaryDir> kept;
    if (!qEnvironmentVariableIsSet("TORVIN_BENCH_KEPT")) {
        kept.emplace();
        qputenv("TORVIN_BENCH_KEPT", QFile::encodeName(kept->path()));
    }
    kit::setCacheFolder(qEnvironmentVariable("TORVIN_BENCH_KEPT"));

    int passes = 3, startupRuns = 25, repeat = 7, idleSeconds = 120, dayPasses = 60;
    bool dayOnly = false;
    bool doStartup = true;
    QString passReport;
    QStringList names = kit::forms::classNames();
    QStringList passArgs;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool valued = i + 1 < args.size();
        if (a == QLatin1String("--passes") && valued) passes = qMax(1, args[++i].toInt());
        else if (a == QLatin1String("--startup-runs") && valued) startupRuns = qMax(1, args[++i].toInt());
        else if (a == QLatin1String("--repeat") && valued) repeat = qMax(1, args[++i].toInt());
        else if (a == QLatin1String("--idle-seconds") && valued) idleSeconds = qMax(0, args[++i].toInt());
        else if (a == QLatin1String("--no-startup")) doStartup = false;
        else if (a == QLatin1String("--windows") && valued)
            names = args[++i].split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (a == QLatin1String("--pass-report") && valued) passReport = args[++i];
        else if (a == QLatin1String("--day-passes") && valued) dayPasses = qMax(0, args[++i].toInt());
        else if (a == QLatin1String("--day-only")) dayOnly = true;
        else {
            std::fprintf(stderr,
                         "usage: torvin-bench [--passes N] [--startup-runs N] [--repeat N] [--windows A,B] "
                         "[--no-startup] [--idle-seconds N] [--day-passes N]\n");
            return 2;
        }
        if (a != QLatin1String("--passes") && a != QLatin1String("--pass-report") && a != QLatin1String("--day-passes")
            && a != QLatin1String("--day-only")) {
            passArgs << a;
            if (a != QLatin1String("--no-startup")) passArgs << args[i];
        }
    }

    if (!passReport.isEmpty() && dayOnly) {
        Pass pass;
        longDay(names, qMin(5, dayPasses), dayPasses, pass);
        writePass(pass, passReport);
        kit::releaseCopyLock();
        return 0;
    }
    if (!passReport.isEmpty()) {
        Pass pass;
        if (doStartup) startup(startupRuns, pass);
        if (!names.isEmpty()) {
            windows(names, repeat, pass);
            dialogueCost(pass);
            if (idleSeconds > 0) {
                idle(idleSeconds, pass.idle, false);
                idle(idleSeconds, pass.idleBlinking, true);
                plainIdle(idleSeconds, pass.plainBlinking);
            }
        }
        writePass(pass, passReport);
        kit::releaseCopyLock();
        return 0;
    }

    std::printf("Platform: %s\n", qPrintable(QGuiApplication::platformName()));
    if (names.isEmpty()) std::printf("No window is registered.\n");
    else warmServer(names);
    kit::releaseCopyLock();
    std::vector<Pass> all;
    for (int i = 0; i < passes; ++i) {
        const QString file = folder.filePath(QStringLiteral("pass-%1.txt").arg(i));
        std::fprintf(stderr, "pass %d of %d...\n", i + 1, passes);
        if (!runPass(passArgs, file)) {
            std::printf("pass %d failed\n", i + 1);
            continue;
        }
        all.push_back(readPass(file));
    }
    if (!all.empty()) report(all);
    // The long day once, in a process of its own: its figures are memory
    // over many passes, not a spread over a few.
    if (dayPasses > 0 && !names.isEmpty()) {
        const QString file = folder.filePath(QStringLiteral("day.txt"));
        std::fprintf(stderr, "long day of %d passes...\n", dayPasses);
        QStringList dayArgs = {QStringLiteral("--no-startup"), QStringLiteral("--day-only"), QStringLiteral("--day-passes"),
                               QString::number(dayPasses), QStringLiteral("--windows"), names.join(QLatin1Char(','))};
        if (runPass(dayArgs, file)) reportDay(readPass(file));
        else std::printf("the long day failed\n");
    }
    return 0;
}
