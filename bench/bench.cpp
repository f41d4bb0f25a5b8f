// The program's figures beside their targets:
// - start-up to the main window shown, against the minimal Qt window (ratio),
// - resident memory after start-up, against the minimal window,
// - load and show of every registered window,
// - one recomputation of every window after a keystroke.
// A measurement, not a test: it prints and always ends with status 0.
//   torvin-bench [--startup-runs N] [--repeat N] [--windows A,B,...] [--no-startup]
#include "shown.h"

#include "kit/driver.h"
#include "kit/app.h"
#include "kit/controls.h"
#include "kit/datafile.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "kit/platform.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double kStartupRatioTarget = 1.15;
constexpr double kMemoryTargetMb = 10;            // above the minimal window, after start-up
constexpr double kMemoryEveryWindowTargetMb = 25;  // after every window opened once and closed
constexpr double kShowTargetMs = 10;               // first show under a real X server
constexpr double kShowOffscreenTargetMs = 5;       // first show without one
constexpr double kShowAgainTargetMs = 5;
constexpr double kRecomputeTargetMs = 1;

// The minimal window's resident memory, when this run measured it.
double g_minimalRssMb = -1;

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
Launch launch(const QString& program)
{
    Launch r;
    QProcess p;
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

void startup(int runs)
{
    const QString dir = QCoreApplication::applicationDirPath();
    const QString program = dir + QStringLiteral("/torvin-startup-probe");
    const QString minimal = dir + QStringLiteral("/minimal-window");
    // Warm the file cache for both first, then alternate them.
    for (int i = 0; i < 2; ++i) {
        launch(program);
        launch(minimal);
    }
    std::vector<double> pt, mt, pm, mm, ratios;
    for (int i = 0; i < runs; ++i) {
        const Launch a = launch(program), b = launch(minimal);
        if (!a.ok || !b.ok) {
            std::printf("start-up: a probe did not report its window (%s)\n", a.ok ? "minimal window" : "program");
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
    const double p = median(pt), m = median(mt), ratio = median(ratios);
    std::printf("Start-up to the main window shown (median of %d runs of each, taken in turn):\n", runs);
    std::printf("  program          %8.1f ms\n", p);
    std::printf("  minimal window   %8.1f ms\n", m);
    std::printf("  ratio            %8.2f     target <= %.2f: %s\n", ratio, kStartupRatioTarget, verdict(ratio <= kStartupRatioTarget));
    const double rp = median(pm), rm = median(mm);
    g_minimalRssMb = rm;
    std::printf("Resident memory after start-up:\n");
    std::printf("  program          %8.1f MB\n", rp);
    std::printf("  minimal window   %8.1f MB\n", rm);
    std::printf("  difference       %8.1f MB     target <= %.0f MB: %s\n", rp - rm, kMemoryTargetMb,
                verdict(rp - rm <= kMemoryTargetMb));
}

// ---------------------------------------------------------------- windows

struct WindowFigures {
    QString name;
    double firstShowMs = -1, showMs = -1;  // -1: it did not show
    double recomputeMs = 0;                 // the slowest box
    QString slowestBox;
    int boxes = 0;
};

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
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(c);
    QThreadPool::globalInstance()->waitForDone(2000);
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

// Load and show until the window's first paint is done.
double showOnce(const QString& name)
{
    bench::PaintWatch watch([&](QWidget* w) { return w->objectName() == name && dynamic_cast<kit::Form*>(w); });
    QElapsedTimer t;
    t.start();
    kit::Form* f = kit::forms::instance(name);
    if (!f) return -1;
    f->Show();
    if (!watch.wait(5000)) return -1;
    return double(t.nsecsElapsed()) / 1e6;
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
            kit::Control* c = f->control(b.name, b.index);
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
void baselines(int repeat)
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
    std::printf("\nAn empty window shown to its first paint, for comparison (median of %d):\n", repeat);
    std::printf("  plain Qt widget  %8.2f ms\n", plain);
    std::printf("  kit window       %8.2f ms\n", form);
    kit::forms::unloadAllSilently();
    settle();
}

void windows(const QStringList& names, int repeat)
{
    baselines(repeat);
    std::vector<WindowFigures> all;
    for (const QString& name : names) {
        WindowFigures w;
        w.name = name;
        const bool isStartup = name == kit::forms::startupForm();
        if (isStartup) {
            kit::forms::unloadAllSilently();
            settle();
            kit::forms::resetEnded();
        } else {
            mainWindowOnly();
        }
        w.firstShowMs = showOnce(name);
        settle();
        std::vector<double> again;
        for (int i = 0; i < repeat && w.firstShowMs >= 0; ++i) {
            if (isStartup) {
                kit::forms::unloadAllSilently();
                settle();
                kit::forms::resetEnded();
            } else {
                mainWindowOnly();
            }
            const double ms = showOnce(name);
            if (ms >= 0) again.push_back(ms);
            settle();
        }
        w.showMs = again.empty() ? -1 : median(again);
        if (w.firstShowMs >= 0) recompute(name, w, repeat);
        all.push_back(w);
    }
    kit::forms::unloadAllSilently();
    settle();
    const double everyWindowRssMb = double(bench::residentKb()) / 1024;

    std::printf("\nEvery window (load and show to the first paint, from the main window; recomputation after\n"
                "one keystroke in the slowest of its input boxes; medians of %d):\n", repeat);
    auto column = [](const QString& s) { return s.leftJustified(24).toUtf8(); };
    std::printf("  %s %12s %10s %12s  %s\n", column(QStringLiteral("window")).constData(), "first show", "again", "recompute",
                "slowest box");
    for (const WindowFigures& w : all) {
        if (w.firstShowMs < 0) {
            std::printf("  %s did not show\n", column(w.name).constData());
            continue;
        }
        std::printf("  %s %9.2f ms %7.2f ms %9.3f ms  %s\n", column(w.name).constData(), w.firstShowMs, w.showMs,
                    w.recomputeMs, w.boxes ? qPrintable(w.slowestBox) : "(no input box)");
    }

    auto slowest = [&](auto key) {
        const WindowFigures* s = nullptr;
        for (const WindowFigures& w : all)
            if (w.firstShowMs >= 0 && (!s || key(w) > key(*s))) s = &w;
        return s;
    };
    auto over = [&](auto key, double limit) {
        QStringList names;
        for (const WindowFigures& w : all)
            if (w.firstShowMs >= 0 && key(w) >= limit) names << w.name;
        return names;
    };
    const double showTarget = offscreen() ? kShowOffscreenTargetMs : kShowTargetMs;
    auto first = [](const WindowFigures& w) { return w.firstShowMs; };
    auto warm = [](const WindowFigures& w) { return w.showMs; };
    auto rec = [](const WindowFigures& w) { return w.recomputeMs; };
    std::printf("\nSummary over %d windows:\n", int(all.size()));
    if (const WindowFigures* s = slowest(first)) {
        const QStringList o = over(first, showTarget);
        std::printf("  slowest first show   %s, %.2f ms; %d window(s) at %.0f ms or more   target < %.0f ms: %s\n",
                    qPrintable(s->name), s->firstShowMs, int(o.size()), showTarget, showTarget, verdict(o.isEmpty()));
        if (!o.isEmpty()) std::printf("    %s\n", qPrintable(o.join(QStringLiteral(", "))));
    }
    if (const WindowFigures* s = slowest(warm)) {
        const QStringList o = over(warm, kShowAgainTargetMs);
        std::printf("  slowest show again   %s, %.2f ms; %d window(s) at %.0f ms or more   target < %.0f ms: %s\n",
                    qPrintable(s->name), s->showMs, int(o.size()), kShowAgainTargetMs, kShowAgainTargetMs,
                    verdict(o.isEmpty()));
        if (!o.isEmpty()) std::printf("    %s\n", qPrintable(o.join(QStringLiteral(", "))));
    }
    if (const WindowFigures* s = slowest(rec)) {
        const QStringList o = over(rec, kRecomputeTargetMs);
        std::printf("  slowest recompute    %s (%s), %.3f ms; %d window(s) at %.0f ms or more   target < %.0f ms: %s\n",
                    qPrintable(s->name), qPrintable(s->slowestBox), s->recomputeMs, int(o.size()), kRecomputeTargetMs,
                    kRecomputeTargetMs, verdict(o.isEmpty()));
        if (!o.isEmpty()) std::printf("    %s\n", qPrintable(o.join(QStringLiteral(", "))));
    }
    std::printf("Resident memory after every window was opened and closed:\n");
    std::printf("  this process     %8.1f MB\n", everyWindowRssMb);
    if (g_minimalRssMb >= 0) {
        std::printf("  minimal window   %8.1f MB\n", g_minimalRssMb);
        std::printf("  difference       %8.1f MB     target <= %.0f MB: %s\n", everyWindowRssMb - g_minimalRssMb,
                    kMemoryEveryWindowTargetMb, verdict(everyWindowRssMb - g_minimalRssMb <= kMemoryEveryWindowTargetMb));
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
            {QStringLiteral("--no-startup"), QStringLiteral("--repeat"), QStringLiteral("1"), QStringLiteral("--windows"),
             names.join(QLatin1Char(','))});
    p.waitForFinished(180000);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    kit::initApplication(app);
    kit::setDecimalSignFromSystem();
    kit::drive::prepareHarness(folder.path());

    int startupRuns = 25, repeat = 7;
    bool doStartup = true;
    QStringList names = kit::forms::classNames();
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--startup-runs") && i + 1 < args.size()) startupRuns = qMax(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--repeat") && i + 1 < args.size()) repeat = qMax(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--no-startup")) doStartup = false;
        else if (args[i] == QLatin1String("--windows") && i + 1 < args.size()) names = args[++i].split(QLatin1Char(','), Qt::SkipEmptyParts);
        else {
            std::fprintf(stderr, "usage: torvin-bench [--startup-runs N] [--repeat N] [--windows A,B] [--no-startup]\n");
            return 2;
        }
    }
    std::printf("Platform: %s\n", qPrintable(QGuiApplication::platformName()));
    if (!names.isEmpty()) warmServer(names);
    if (doStartup) startup(startupRuns);
    if (names.isEmpty()) std::printf("\nNo window is registered.\n");
    else windows(names, repeat);
    kit::releaseCopyLock();
    return 0;
}
