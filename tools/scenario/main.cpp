// scenario-runner FILE...: runs scenario files headless and prints one line
// for every failed step, then "N passed, N failed". Exit status: 0 all
// passed, 1 a scenario failed, 2 a file could not be read or parsed.
#include "parser.h"
#include "runner.h"

#include "kit/app.h"
#include "kit/driver.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "kit/platform.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::initApplication(app);
    QTemporaryDir folder;
    kit::drive::prepareHarness(folder.path());  // each scenario then takes a folder of its own

    QTextStream out(stdout);
    if (argc < 2) {
        out << "usage: scenario-runner FILE...\n";
        return 2;
    }
    scenario::Outcome total;
    bool unreadable = false;
    for (int i = 1; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly)) {
            out << name << ": cannot be read\n";
            unreadable = true;
            continue;
        }
        std::optional<scenario::ParseError> error;
        const auto scenarios = scenario::parse(QString::fromUtf8(f.readAll()), &error);
        if (error) {
            out << name << ":" << error->line << ": parse error: " << error->message << "\n";
            unreadable = true;
            continue;
        }
        const auto o = scenario::runFile(name, scenarios, out);
        total.passed += o.passed;
        total.failed += o.failed;
        out.flush();
    }
    out << total.passed << " passed, " << total.failed << " failed\n";
    out.flush();
    if (unreadable) return 2;
    return total.failed ? 1 : 0;
}
