/*
 * Turns the text of a scenario file into scenarios of checked steps. parse() goes line by line: it
 * drops blank and # lines, has splitWords() cut the others into words, and hands these to
 * checkStep(), which vets the step's name, its word count and a few fixed arguments. The first bad
 * line ends the parse with no scenarios at all. The runner indexes a step's words without checking
 * bounds, so what checkStep() lets through must match what the runner reads. quoted() goes the
 * other way, from a word to its written form.
 */
#include "parser.h"

namespace scenario {

QString quoted(const QString& word)
{
    QString q = word;
    // Backslashes are doubled first: done later, this would also double the ones the other escapes
    // bring in. The word a"b becomes "a\"b", which splitWords() reads back as a"b.
    q.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    q.replace(QLatin1Char('"'), QLatin1String("\\\""));
    q.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    q.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    q.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

std::optional<QStringList> splitWords(const QString& line, QString* error)
{
    // One pass from left to right, with i at the next unread character. A word is wholly quoted or
    // wholly bare, so ab"c" and "ab"c are both errors. A quoted word may be empty, which is how a
    // step passes an empty text; in a bare word a backslash is an ordinary character. A blank line
    // gives an empty list, not nullopt.
    QStringList words;
    int i = 0;
    const int n = int(line.size());
    while (i < n) {
        while (i < n && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t'))) ++i;
        if (i >= n) break;
        if (line[i] == QLatin1Char('"')) {
            ++i;
            QString w;
            bool closed = false;
            while (i < n) {
                const QChar c = line[i];
                if (c == QLatin1Char('\\')) {
                    // A backslash at the very end has nothing to escape. Leaving the loop here
                    // keeps closed false, so the line is reported as an unterminated quote.
                    if (i + 1 >= n) break;
                    const QChar e = line[i + 1];
                    if (e == QLatin1Char('"')) w += QLatin1Char('"');
                    else if (e == QLatin1Char('\\')) w += QLatin1Char('\\');
                    else if (e == QLatin1Char('n')) w += QLatin1Char('\n');
                    else if (e == QLatin1Char('r')) w += QLatin1Char('\r');
                    else if (e == QLatin1Char('t')) w += QLatin1Char('\t');
                    else {
                        if (error) *error = QStringLiteral("unknown escape \\%1").arg(e);
                        return std::nullopt;
                    }
                    i += 2;
                    continue;
                }
                if (c == QLatin1Char('"')) {
                    closed = true;
                    ++i;
                    break;
                }
                w += c;
                ++i;
            }
            if (!closed) {
                if (error) *error = QStringLiteral("unterminated quote");
                return std::nullopt;
            }
            // Without this check "ab"cd would come out as two words, ab and cd.
            if (i < n && line[i] != QLatin1Char(' ') && line[i] != QLatin1Char('\t')) {
                if (error) *error = QStringLiteral("text right after a closing quote");
                return std::nullopt;
            }
            words << w;
        } else {
            const int start = i;
            while (i < n && line[i] != QLatin1Char(' ') && line[i] != QLatin1Char('\t')) {
                if (line[i] == QLatin1Char('"')) {
                    if (error) *error = QStringLiteral("quote inside a word");
                    return std::nullopt;
                }
                ++i;
            }
            words << line.mid(start, i - start);
        }
    }
    return words;
}

namespace {
// Checks a step's name and word count; returns an error message or empty.
QString checkStep(const QStringList& w)
{
    const QString& s = w[0];
    const int n = int(w.size());
    // count includes the step's name but the message leaves it out: need(3) for "type" wants the
    // name, a control and a text, and reports 2 word(s).
    auto need = [&](int count) {
        return n == count ? QString() : QStringLiteral("'%1' takes %2 word(s)").arg(s).arg(count - 1);
    };
    if (s == QLatin1String("scenario")) return need(2);
    if (s == QLatin1String("locale")) {
        if (n != 2 || (w[1] != QLatin1String("ru") && w[1] != QLatin1String("en")))
            return QStringLiteral("locale is ru or en");
        return {};
    }
    if (s == QLatin1String("start")) return need(1);
    if (s == QLatin1String("open") || s == QLatin1String("close")) return need(2);
    if (s == QLatin1String("menu")) return n >= 3 ? QString() : QStringLiteral("'menu' takes a window and captions");
    if (s == QLatin1String("type") || s == QLatin1String("key") || s == QLatin1String("set")
        || s == QLatin1String("pick"))
        return need(3);
    if (s == QLatin1String("click") || s == QLatin1String("dblclick") || s == QLatin1String("press")) return need(2);
    if (s == QLatin1String("release")) return need(1);
    if (s == QLatin1String("check")) {
        if (n != 3 || (w[2] != QLatin1String("on") && w[2] != QLatin1String("off")))
            return QStringLiteral("check C on|off");
        return {};
    }
    if (s == QLatin1String("answer")) {
        static const QStringList ok = {QStringLiteral("yes"), QStringLiteral("no"), QStringLiteral("ok"),
                                       QStringLiteral("cancel")};
        if (n != 2 || !ok.contains(w[1])) return QStringLiteral("answer yes|no|ok|cancel");
        return {};
    }
    if (s == QLatin1String("expect")) {
        if (n < 2) return QStringLiteral("'expect' needs a subject");
        if (w[1] == QLatin1String("message")) return need(4);
        if (w[1] == QLatin1String("no-message")) return need(2);
        if (w[1] == QLatin1String("clipboard")) return need(3);
        // Any number of words may follow, none included: "expect W.C.items" alone expects an empty
        // list.
        if (w[1].endsWith(QLatin1String(".items"))) return {};
        return need(3);
    }
    if (s == QLatin1String("expect-near")) {
        if (n != 4) return QStringLiteral("'expect-near' takes C NUMBER TOLERANCE");
        bool a = false, b = false;
        w[2].toDouble(&a);
        w[3].toDouble(&b);
        if (!a || !b) return QStringLiteral("NUMBER and TOLERANCE are written with a point");
        return {};
    }
    return QStringLiteral("unknown step '%1'").arg(s);
}
}  // namespace

std::vector<Scenario> parse(const QString& text, std::optional<ParseError>* error)
{
    // error is written only on failure and never reset, so the caller passes an empty optional.
    // Line numbers count from 1 and include the skipped lines.
    std::vector<Scenario> out;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // splitWords() parts words at spaces and tabs only, so the \r of a Windows line end would
        // otherwise stick to the last word.
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
        QString message;
        const auto words = splitWords(line, &message);
        if (!words || words->isEmpty()) {
            if (error) *error = ParseError{i + 1, message.isEmpty() ? QStringLiteral("empty step") : message};
            return {};
        }
        const QString problem = checkStep(*words);
        if (!problem.isEmpty()) {
            if (error) *error = ParseError{i + 1, problem};
            return {};
        }
        if ((*words)[0] == QLatin1String("scenario")) {
            out.push_back(Scenario{(*words)[1], i + 1, {}});
            continue;
        }
        // Steps before the first "scenario" line go into a nameless scenario placed at the first
        // such step. This also makes sure that out.back() exists below.
        if (out.empty()) out.push_back(Scenario{QString(), i + 1, {}});
        out.back().steps.push_back(Step{i + 1, *words, trimmed});
    }
    return out;
}

}  // namespace scenario
