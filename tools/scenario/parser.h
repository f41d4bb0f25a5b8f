// Scenario files: parsing into scenarios of steps (no windows involved, so
// the parser can be tested and fuzzed on its own).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace scenario {

struct Step {
    int line = 0;
    QStringList words;  // the step's words, quotes and escapes resolved
    QString source;     // the line as written
};

struct Scenario {
    QString name;  // empty for the unnamed scenario before the first "scenario" line
    int line = 0;
    std::vector<Step> steps;
};

struct ParseError {
    int line = 0;
    QString message;
};

// A word written as a scenario file writes it: in quotes, with escapes.
QString quoted(const QString& word);

// Splits one line into words; nullopt with a message for a bad quote.
std::optional<QStringList> splitWords(const QString& line, QString* error);

// Parses a whole file's text. Unknown steps and wrong word counts are
// parse errors that name the line.
std::vector<Scenario> parse(const QString& text, std::optional<ParseError>* error);

}  // namespace scenario
