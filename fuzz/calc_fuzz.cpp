// The line calculator's evaluator: any typed expression converts and
// evaluates without a crash, a hang or a leak; the value is finite and never
// "-0"; a failure gives no value and the one failure box; every other box is
// a step's own report, titled with the step's name; an item typed after a
// whole expression fails it rather than being dropped.
#include "shell/line_calculator/calc.h"

#include "kit/msgbox.h"
#include "kit/numtext.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

struct Box {
    QString title;
    QString text;
};

// Boxes recorded instead of shown, answered at once.
class Recorder : public kit::MessageSink {
public:
    std::vector<Box> boxes;
    int show(QWidget*, const QString& text, int, const QString& title) override
    {
        boxes.push_back({title, text});
        return 0;
    }
    void beep() override {}
};

Recorder g_boxes;

[[noreturn]] void fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "calc: %s: \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

bool isStepName(const QString& title)
{
    if (title.isEmpty()) return false;
    for (QChar c : title)
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
              || c == QLatin1Char('_')))
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kit::setMessageSink(&g_boxes);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    // The first byte picks the locale; the rest is the expression.
    kit::setDecimalSign((data[0] & 1) ? QLatin1Char('.') : QLatin1Char(','));
    const QString expr = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    g_boxes.boxes.clear();
    shell::Calc c;
    c.setExpression(expr);
    const std::optional<double> v = c.Evaluate();
    if (v && !std::isfinite(*v)) fail("a non-finite value", expr);
    if (v && *v == 0 && std::signbit(*v)) fail("a negative zero", expr);

    int failures = 0;
    for (const Box& m : g_boxes.boxes) {
        if (m.title == QStringLiteral("Извините, но ...")) {
            if (m.text != QStringLiteral("Уточните вводимое выражение!!!!!")) fail("an unknown failure text", expr);
            ++failures;
        } else if (!isStepName(m.title) || !m.text.startsWith(QLatin1String("Error: "))) {
            fail("a box that is neither the failure nor a step's report", expr);
        }
    }
    if (failures > 1) fail("more than one failure box", expr);
    if (failures == 1 && v) fail("a failed evaluation gave a value", expr);
    if (failures == 0 && !v) fail("no value without the failure box", expr);

    if (v) {
        // The same expression evaluates to the same value again.
        g_boxes.boxes.clear();
        shell::Calc again;
        again.setExpression(expr);
        if (again.Evaluate() != v) fail("two evaluations differ", expr);

        // A number typed after it is left over, and fails the whole.
        g_boxes.boxes.clear();
        shell::Calc longer;
        longer.setExpression(expr + QStringLiteral(" 1"));
        if (longer.Evaluate()) fail("an item after a whole expression was dropped", expr);
    }
    g_boxes.boxes.clear();
    return 0;
}
