// The line calculator's evaluator: expression -> postfix text -> value or
// failure, under the locale the test run was started with.
#include "shell/line_calculator/calc.h"

#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>

namespace {

using shell::Calc;

// Quiet NaN equals nothing, itself included, so checkTable recognises this mark with std::isnan; a
// comparison with == would treat no case as a failure.
constexpr double FAIL = std::numeric_limits<double>::quiet_NaN();
const double kE = std::exp(1.0);

// '@' in a case stands for the decimal sign of the locale under test.
QString local(const char* text)
{
    QString s = QString::fromUtf8(text);
    s.replace(QLatin1Char('@'), kit::decimalSign());
    return s;
}

// What one expression produced: the postfix text, the value if there was one, and the message
// boxes raised on the way. It is a copy, so it outlives the Calc and the capture queue that run()
// clears.
struct Outcome {
    QString postfix;
    std::optional<double> value;
    std::deque<kit::CapturedMessage> boxes;
};

Outcome run(const QString& expression)
{
    // Boxes left over from earlier work would be counted as this expression's own, and failedOnce
    // insists on exactly one.
    kit::msgcapture::clear();
    Calc c;
    c.setExpression(expression);
    // Braced initialisers run left to right, so Postfix() is called before Evaluate(). The boxes
    // start empty here and are copied afterwards, when both calls have had their chance to raise
    // one.
    Outcome o{c.Postfix(), c.Evaluate(), {}};
    o.boxes = kit::msgcapture::pending();
    kit::msgcapture::clear();
    return o;
}

// The evaluation failed exactly once, with its own box, and gave no value.
::testing::AssertionResult failedOnce(const Outcome& o)
{
    if (o.value) return ::testing::AssertionFailure() << "value " << *o.value << " instead of none";
    // The count is checked before front() is taken, which on an empty queue would be undefined.
    if (o.boxes.size() != 1) return ::testing::AssertionFailure() << o.boxes.size() << " boxes instead of 1";
    const auto& m = o.boxes.front();
    if (m.title != QStringLiteral("Извините, но ...") || m.text != QStringLiteral("Уточните вводимое выражение!!!!!")
        || m.style != kit::vbInformation)
        return ::testing::AssertionFailure()
            << "box " << m.title.toStdString() << " / " << m.text.toStdString() << " / " << m.style;
    return ::testing::AssertionSuccess();
}

struct Case {
    const char* expression;
    const char* postfix;  // nullptr: not checked
    double value;         // FAIL: the failure box and no value
};

// Runs each case through run() and compares the outcome. Both the expression and the expected
// postfix pass through local(), so one table serves either decimal sign.
void checkTable(const std::vector<Case>& cases)
{
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("expression: \"") + k.expression + "\"");
        const Outcome o = run(local(k.expression));
        // A null postfix skips the comparison, while "" demands that the text be empty; the two
        // are not interchangeable in a table.
        if (k.postfix) {
            EXPECT_EQ(o.postfix.toStdString(), local(k.postfix).toStdString());
        }
        if (std::isnan(k.value)) {
            EXPECT_TRUE(failedOnce(o));
        } else {
            // The streamed front() is evaluated only when the expectation fails, and then there is
            // a box to read.
            EXPECT_TRUE(o.boxes.empty()) << o.boxes.front().text.toStdString();
            // A missing value leaves checkTable at once, so the later cases of that table are not
            // run.
            ASSERT_TRUE(o.value.has_value());
            // The tolerance is relative above 1 and absolute below it: 1001 may be off by about
            // 1e-9, while 0 may be off by 1e-12.
            EXPECT_NEAR(*o.value, k.value, 1e-12 * std::max(1.0, std::fabs(k.value)));
        }
    }
}

// The power has no precedence over multiplication and both group from the left: 2 * 3 ^ 2 is (2 *
// 3) ^ 2 = 36, and 2 ^ 3 ^ 2 is 8 ^ 2 = 64. Brackets still open at the end of the text count as
// closed there.
TEST(Calc, PrecedenceAndAssociativity)
{
    checkTable({
        {"2 + 3 * 4", "2 3 4 * + ", 14},
        {"2+3*4", "2 3 4 * + ", 14},
        {"2 * (3 + 4)", "2 3 4 + * ", 14},
        {"2 * 3 ^ 2", "2 3 * 2 ^ ", 36},
        {"2 ^ 3 ^ 2", "2 3 ^ 2 ^ ", 64},
        {"8 / 2 / 2", "8 2 / 2 / ", 2},
        {"10 - 2 - 3", "10 2 - 3 - ", 5},
        {"3 - (2 + 1) * 2", "3 2 1 + 2 * - ", -3},
        {"1@5 * 4 - 0@25", "1@5 4 * 0@25 - ", 5.75},
        {"(((7)))", "7 ", 7},
        {"(2 + 3", "2 3 + ", 5},
        {"((2 + 3", "2 3 + ", 5},
        {"2 * (3 + (4 - 1", "2 3 4 1 - + * ", 12},
        {"1e3 + 1", "1e3 1 + ", 1001},
    });
}

// Operands become whole numbers first: 6.5 goes to 6, so 6.5 % 4 is 2, and 3.5 goes to 4, so 10 %
// 3.5 is 2. A divisor of 0.4 becomes 0 and fails. The result takes the sign of the left side.
// Operands must fit 32 signed bits, and the lowest one by -1 fails because its quotient,
// 2147483648, does not fit.
TEST(Calc, RemainderRoundsBothSidesHalfToEven)
{
    checkTable({
        {"7 % 3", "7 3 % ", 1},
        {"-7 % 3", "-7 3 % ", -1},
        {"7 % -3", "7 -3 % ", 1},
        {"-7 % -3", "-7 -3 % ", -1},
        {"7@5 % 2", "7@5 2 % ", 0},
        {"6@5 % 4", "6@5 4 % ", 2},
        {"7 % 2@5", nullptr, 1},
        {"10 % 3@5", nullptr, 2},
        {"-2147483648 % 7", nullptr, -2},
        {"2147483647 % -1", nullptr, 0},
        {"7 % 0", nullptr, FAIL},
        {"7 % 0@4", nullptr, FAIL},
        {"-2147483648 % -1", "-2147483648 -1 % ", FAIL},
        {"2147483648 % 2", nullptr, FAIL},
    });
}

// A sign before a number belongs to it, so -2 ^ 2 is 4. Before a bracket it becomes a
// multiplication by -1 right after the group, ahead of any power: -(2) ^ 2 is also 4.
TEST(Calc, SignsOfFactorsAndGroups)
{
    checkTable({
        {"5 * -3", "5 -3 * ", -15},
        {"-2 ^ 2", "-2 2 ^ ", 4},
        {"+5", "5 ", 5},
        {"2 - -3", "2 -3 - ", 5},
        {"-(2 + 3)", "2 3 + -1 * ", -5},
        {"-(2 - 3)", "2 3 - -1 * ", 1},
        {"-(2 * 3)", "2 3 * -1 * ", -6},
        {"-(-(2))", "2 -1 * -1 * ", 2},
        {"-(4 / (1 + 1)) + 1", nullptr, -1},
        {"-(2) ^ 2", nullptr, 4},
        {"2 * -(1 + 2) * 2", nullptr, -12},
        {"+(2 - 5)", "2 5 - ", -3},
        {"-0", nullptr, 0},
        {"--2", nullptr, FAIL},
    });
}

// A function takes only the operand next to it: Cos 0 * 2 is (cos 0) * 2 = 2. Names come out in
// lower case in the postfix, a minus stays attached to them as in "-cos", and log is the natural
// logarithm.
TEST(Calc, FunctionsAndConstantsInAnyCase)
{
    checkTable({
        {"cos(0)", "0 cos ", 1},
        {"-cos(0)", "0 -cos ", -1},
        {"COS(0)", "0 cos ", 1},
        {"Cos 0 * 2", "0 cos 2 * ", 2},
        {"cos cos 0", "0 cos cos ", std::cos(1.0)},
        {"sin(0@5)", nullptr, std::sin(0.5)},
        {"tan(1)", nullptr, std::tan(1.0)},
        {"atn(1) * 4", nullptr, std::atan(1.0) * 4},
        {"exp(1)", nullptr, kE},
        {"LOG(EXP(2))", nullptr, 2},
        {"log(1)", "1 log ", 0},
        {"e", "e ", kE},
        {"-e", "-e ", -kE},
        {"E * 2", "e 2 * ", 2 * kE},
        {"-pi", "-pi ", -3.14159265358979},
        {"log(0)", nullptr, FAIL},
        {"log(-1)", nullptr, FAIL},
        {"exp(1000)", nullptr, FAIL},
    });
}

// An unknown word still reaches the postfix text and fails only when evaluated. Empty or blank
// input gives a postfix of one blank, unlike the empty text of a refused expression.
TEST(Calc, MalformedInputFailsWithOneBox)
{
    checkTable({
        {"1 / 0", nullptr, FAIL},
        {"abc", "abc ", FAIL},
        {")", ") ", FAIL},
        {"", " ", FAIL},
        {"   ", " ", FAIL},
        {"2,,5", nullptr, FAIL},
        {"2@@5", nullptr, FAIL},
        {"2\t3", "2\t3 ", FAIL},  // a tab is part of a token, not a blank
        {"(-8) ^ (1 / 3)", nullptr, FAIL},
        {"0 ^ -1", nullptr, FAIL},
        {"()", nullptr, FAIL},
        {"2 + abc * 3", nullptr, FAIL},
    });
}

// The empty postfix shows that the whole text was refused, not just its tail. There is no implied
// multiplication either, so 2 (3) fails.
TEST(Calc, ItemsLeftAfterAWholeExpressionFail)
{
    // Nothing typed is dropped unseen: a blank inside a number, two numbers
    // side by side, a closing bracket without its opening one.
    checkTable({
        {"1 000+1", "", FAIL},
        {"1 000", "", FAIL},
        {"2 3", "", FAIL},
        {"2 + 3 4", "", FAIL},
        {"2+3)", "", FAIL},
        {"(2+3))", "", FAIL},
        {"(2 3) + 1", "", FAIL},
        {"2 (3)", "", FAIL},
        {"cos(0) 1", "", FAIL},
        {"1@5 2@5", "", FAIL},
        {"e pi", "", FAIL},
        {"(2 + 3)", "2 3 + ", 5},
        {"  2 + 3  ", "2 3 + ", 5},
    });
}

// A missing operand goes into the postfix as an empty item, hence the two blanks in "2  * ". A
// leading operator is instead taken as the operand itself, which leaves the number after it over.
TEST(Calc, MissingOperandIsAFailure)
{
    checkTable({
        {"2 *", "2  * ", FAIL},
        {"2 - ", "2  - ", FAIL},
        {"^3", "", FAIL},  // "3" is left over after the operand "^"
        {"* 3", "", FAIL},
        {"cos", " cos ", FAIL},
        {"-cos", " -cos ", FAIL},
        {"7 %", "7  % ", FAIL},
        {"2 + ^ 3", nullptr, FAIL},
        {"2 * (", nullptr, FAIL},
        {"2 * -", nullptr, FAIL},
    });
}

// Infinity and NaN count as failures wherever they arise: in a division, in an overflowing step,
// or in reading a number such as 1e400 that is beyond a double's range.
TEST(Calc, ResultsThatAreNotFiniteFail)
{
    checkTable({
        {"0 / 0", nullptr, FAIL},
        {"10 ^ 400", nullptr, FAIL},
        {"1e308 * 10", nullptr, FAIL},
        {"-1e308 - 1e308", nullptr, FAIL},
        {"1e400", nullptr, FAIL},
    });
}

TEST(Calc, TheOtherDecimalSignIsNoNumber)
{
    const QString other = kit::commaLocale() ? QStringLiteral("2.5 * 2") : QStringLiteral("2,5 * 2");
    EXPECT_TRUE(failedOnce(run(other)));
}

QString repeated(const QString& s, int n)
{
    QString out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST(Calc, NestingUpToTheLimitWorksAndDeeperFails)
{
    // Brackets, signed groups and chained functions are each held to this limit. It has to be even
    // for the signed case below: an odd count of negations would give -2.
    const int n = Calc::MaxNesting;
    Outcome o = run(repeated("(", n) + "2" + repeated(")", n));
    EXPECT_TRUE(o.boxes.empty());
    EXPECT_EQ(o.value, 2);
    o = run(repeated("-(", n) + "2" + repeated(")", n));
    EXPECT_TRUE(o.boxes.empty());
    EXPECT_EQ(o.value, 2);  // an even number of negations
    o = run(repeated("cos ", n) + "0");
    EXPECT_TRUE(o.boxes.empty());

    for (const QString& deep : {repeated("(", n + 1) + "2" + repeated(")", n + 1), repeated("cos ", n + 1) + "0",
                                repeated("-(", n + 1) + "2", repeated("(", 100000)}) {
        o = run(deep);
        EXPECT_TRUE(failedOnce(o));
        // An empty postfix tells a refusal during translation from a failure during evaluation,
        // which leaves its postfix behind.
        EXPECT_EQ(o.postfix, QString());
    }
}

TEST(Calc, LongExpressions)
{
    // Within the limit a long sum is evaluated; beyond it the text is refused.
    QString sum = "1" + repeated("+1", (Calc::MaxExpressionLength - 1) / 2);
    // With a limit of 9 there would be 4 repeats, 9 characters and a sum of 5; an even limit
    // leaves the text one character short of it.
    ASSERT_LE(sum.size(), Calc::MaxExpressionLength);
    Outcome o = run(sum);
    EXPECT_TRUE(o.boxes.empty());
    EXPECT_EQ(o.value, (Calc::MaxExpressionLength - 1) / 2 + 1);

    sum = "1" + repeated("+1", 50000);
    o = run(sum);
    EXPECT_TRUE(failedOnce(o));
    EXPECT_EQ(o.postfix, QString());
    EXPECT_TRUE(failedOnce(run(repeated("-", 100000))));
}

TEST(Calc, AFullStackIsOneFailure)
{
    // 1+(1+(1+...)) keeps every 1 waiting: n groups need n + 1 slots.
    const auto nested = [](int n) { return "1" + repeated("+(1", n) + repeated(")", n); };
    // One group fewer than the slots fills the stack exactly, and the ones add up to StackSlots;
    // the next case adds the single group that overflows it.
    Outcome o = run(nested(Calc::StackSlots - 1));
    EXPECT_TRUE(o.boxes.empty());
    EXPECT_EQ(o.value, Calc::StackSlots);
    EXPECT_TRUE(failedOnce(run(nested(Calc::StackSlots))));
    EXPECT_TRUE(failedOnce(run(nested(Calc::MaxNesting))));
}

TEST(Calc, RandomTextNeverCrashesAndGivesAFiniteValue)
{
    const QString alphabet = QStringLiteral("0123456789.,+-*/%^() \teEpiPIcosinatxlgПИ");
    // A fixed seed gives the same texts on each run, so a failure can be repeated from the text
    // printed with it.
    std::mt19937 rng(20240607);
    for (int i = 0; i < 20000; ++i) {
        // Lengths run from 0 to 39, so empty text is among the inputs.
        const int len = int(rng() % 40);
        QString text;
        for (int j = 0; j < len; ++j) text += alphabet[int(rng() % alphabet.size())];
        const Outcome o = run(text);
        ASSERT_LE(o.boxes.size(), 1u) << text.toStdString();
        if (!o.boxes.empty()) {
            ASSERT_TRUE(failedOnce(o)) << text.toStdString();
        } else {
            // With no box there must be a finite value: silence without a result counts as an
            // error too. The left operand guards the dereference.
            ASSERT_TRUE(o.value && std::isfinite(*o.value)) << text.toStdString();
        }
    }
}

}  // namespace
