// The window gallery: starts the program, saves its main window as
// <out>/main-window.png, then opens every registered window in turn, each
// from a fresh start, and saves it as <out>/windows/<name>.png.
//   torvin-gallery <out folder>
#include "shown.h"

#include "kit/app.h"
#include "shell/shared/module1.h"
#include "kit/datafile.h"
#include "testing/driver.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/numtext.h"
#include "kit/copy_lock.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

namespace {

using kit::drive::settle;

// Unloads and settles first and clears last, so that an ended state or a message left by the
// closing windows does not carry over into the next picture.
void reset()
{
    kit::forms::unloadAllSilently();
    settle();
    kit::forms::resetEnded();
    kit::msgcapture::clear();
}

// Shows the window (loading it) and grabs it once it has been painted.
bool shoot(const QString& name, const QString& file, bool asProgramStarts)
{
    // Installed before either branch shows the window, since a paint that came earlier would be
    // missed.
    bench::PaintWatch watch([&](QWidget* w) { return w->objectName() == name && dynamic_cast<kit::Form*>(w); });
    if (asProgramStarts) {
        if (!kit::startProgram()) return false;
    } else {
        kit::Form* f = kit::forms::instance(name);
        if (!f) return false;
        f->Show();
    }
    // The result is not used: after 3 seconds without a paint, the visibility check below still
    // decides.
    watch.wait(3000);
    settle();
    // Looked up afresh, because events have run since the window was shown and may have unloaded
    // it; the program-start branch has no pointer at all.
    kit::Form* f = kit::forms::loaded(name);
    if (!f || !f->isVisible()) return false;
    return f->grab().save(file);
}

}  // namespace

int main(int argc, char** argv)
{
    kit::Application app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: torvin-gallery OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Creates the out folder as well, as the parent of windows, so main-window.png can be saved
    // there.
    QDir().mkpath(out.filePath(QStringLiteral("windows")));
    QTemporaryDir folder;
    kit::initApplication(app, &Модуль1::ОшибкаВвода);
    kit::setDecimalSignFromSystem();
    kit::drive::prepareHarness(folder.path());

    int saved = 0, failed = 0;
    const QString startup = kit::forms::startupForm();
    // With no start-up form, neither counter moves.
    if (!startup.isEmpty()) {
        if (shoot(startup, out.filePath(QStringLiteral("main-window.png")), true)) {
            ++saved;
        } else {
            ++failed;
            std::fprintf(stderr, "gallery: the main window did not show\n");
        }
    }
    for (const QString& name : kit::forms::classNames()) {
        reset();
        const QString file = out.filePath(QStringLiteral("windows/%1.png").arg(name));
        if (shoot(name, file, false)) {
            ++saved;
        } else {
            ++failed;
            std::fprintf(stderr, "gallery: window %s did not show\n", qPrintable(name));
        }
    }
    // The last window shot is still loaded here, so it is unloaded before the lock is released.
    reset();
    kit::releaseCopyLock();
    std::printf("gallery: %d picture(s) saved under %s, %d window(s) did not show\n", saved, qPrintable(out.path()),
                failed);
    // One failed window is enough for 1, even when the others were saved.
    return failed ? 1 : 0;
}
