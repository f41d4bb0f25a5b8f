// Runs parsed scenarios against the program's windows, headless.
#pragma once

#include "parser.h"

#include <QString>
#include <QTextStream>

namespace scenario {

struct Outcome {
    int passed = 0;
    int failed = 0;
};

// Runs every scenario of one file; prints a line per failed step to out.
Outcome runFile(const QString& fileName, const std::vector<Scenario>& scenarios, QTextStream& out);

}  // namespace scenario
