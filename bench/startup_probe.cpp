// The program's own start (as kit::runProgram does it) with one addition:
// it prints "shown <resident kB>" once the start-up window has been
// painted, then quits. It keeps its data file and copy lock in a folder of
// its own, so that a running copy of the program does not stop it; the
// folder lies where the program keeps its lock, in the session's runtime
// folder.
#include "shown.h"

#include "kit/app.h"
#include "shell/shared/module1.h"
#include "kit/datafile.h"
#include "kit/form.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/copy_lock.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    kit::Application app(argc, argv);
    QTemporaryDir folder(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                         + QStringLiteral("/torvin-startup-probe-XXXXXX"));
    kit::setProgramFolder(folder.path());
    kit::setLockFolder(folder.path());
    kit::initApplication(app, &Модуль1::ОшибкаВвода);
    kit::setDecimalSignFromSystem();
    const QString startup = kit::forms::startupForm();
    bench::PaintWatch watch([&](QWidget* w) { return w->objectName() == startup && dynamic_cast<kit::Form*>(w); });
    watch.onPainted = [&] {
        std::printf("shown %ld\n", bench::residentKb());
        std::fflush(stdout);
        app.quit();
    };
    if (!kit::startProgram()) {
        std::printf("ended\n");
        kit::releaseCopyLock();
        return 1;
    }
    const int rc = app.exec();
    kit::forms::unloadAllSilently();
    kit::releaseCopyLock();
    return rc;
}
