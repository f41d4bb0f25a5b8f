// scenario-runner [--each] FILE...: runs scenario files headless and prints
// one line for every failed step, then "N passed, N failed". With --each,
// every scenario runs in a process of its own, as a fresh program: a file
// must give the same result either way. Exit status: 0 all passed, 1 a
// scenario failed, 2 a file could not be read or parsed.
#include "parser.h"
#include "runner.h"

#include "kit/app.h"
#include "shell/shared/module1.h"
#include "testing/driver.h"
#include "kit/form.h"
#include "kit/msgbox.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

namespace {

// One scenario of the file run by this program in a process of its own:
// its lines but the closing count, and whether it passed.
bool runAlone(const QString& program, const QString& file, int index, QTextStream& out)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {QStringLiteral("--only"), QString::number(index), file});
    child.waitForFinished(-1);
    const QStringList lines = QString::fromUtf8(child.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines)
        if (!line.endsWith(QLatin1String(" failed"))) out << line << "\n";
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    kit::Application app(argc, argv);
    kit::initApplication(app, &Модуль1::ОшибкаВвода);
    QTemporaryDir folder;
    kit::drive::prepareHarness(folder.path());  // each scenario then takes a folder of its own

    QTextStream out(stdout);
    QStringList files = app.arguments().mid(1);
    const bool each = !files.isEmpty() && files.front() == QLatin1String("--each");
    if (each) files.removeFirst();
    int only = -1;
    if (files.size() == 3 && files.front() == QLatin1String("--only")) {
        only = files.at(1).toInt();
        files = files.mid(2);
    }
    if (files.isEmpty()) {
        out << "usage: scenario-runner [--each] FILE...\n";
        return 2;
    }
    scenario::Outcome total;
    bool unreadable = false;
    for (const QString& name : files) {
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
        if (each) {
            out.flush();
            for (int i = 0; i < int(scenarios.size()); ++i) {
                if (runAlone(QCoreApplication::applicationFilePath(), name, i, out)) ++total.passed;
                else ++total.failed;
                out.flush();
            }
            continue;
        }
        if (only >= 0) {
            if (only >= int(scenarios.size())) return 2;
            const auto o = scenario::runFile(name, {scenarios[size_t(only)]}, out);
            total.passed += o.passed;
            total.failed += o.failed;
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
