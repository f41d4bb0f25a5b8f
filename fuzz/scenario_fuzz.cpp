// The scenario-file parser: any file text parses or names a line, without a
// crash or a hang; every parsed step has words, and a word written back in
// quotes with escapes reads as the same word.
#include "parser.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "scenario: %s: \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const int lines = int(text.count(QLatin1Char('\n'))) + 1;

    std::optional<scenario::ParseError> error;
    const auto scenarios = scenario::parse(text, &error);
    if (error) {
        if (!scenarios.empty()) fail("a parse error with scenarios", text);
        if (error->line < 1 || error->line > lines) fail("a parse error outside the file", text);
        if (error->message.isEmpty()) fail("a parse error without a message", text);
        return 0;
    }
    int last = 0;
    for (const auto& sc : scenarios) {
        if (sc.line < 1 || sc.line > lines) fail("a scenario outside the file", text);
        for (const auto& st : sc.steps) {
            if (st.words.isEmpty()) fail("a step without words", text);
            if (st.line <= last || st.line > lines) fail("steps out of order", text);
            last = st.line;
            QStringList q;
            for (const QString& w : st.words) q << scenario::quoted(w);
            QString message;
            const auto again = scenario::splitWords(q.join(QLatin1Char(' ')), &message);
            if (!again || *again != st.words) fail("quoted words do not read back", text);
        }
    }
    return 0;
}
