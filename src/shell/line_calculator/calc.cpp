#include "shell/line_calculator/calc.h"

#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "kit/vb.h"
#include "shell/shared/constants.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <new>

namespace shell {

namespace {

const QString kOperators = QStringLiteral("+-*/^%");
const QString kTitle = QStringLiteral("Извините, но ...");
const QString kFailure = QStringLiteral("Уточните вводимое выражение!!!!!");
constexpr double kPi = Модуль1::Пи;  // the program's pi, as in the main calculator
const double kE = std::exp(1.0);

// Thrown through the parser's recursion when the nesting is too deep; the
// whole conversion is dropped, so the evaluation fails with its one box.
struct TooDeep {};

bool isOperator(const QString& item) { return item.size() == 1 && kOperators.contains(item[0]); }

bool isFunction(const QString& item)
{
    return item == QLatin1String("sin") || item == QLatin1String("cos") || item == QLatin1String("tan")
        || item == QLatin1String("atn") || item == QLatin1String("exp") || item == QLatin1String("log");
}

void stepBox(const char* title, int number, const QString& description)
{
    kit::MsgBox(QStringLiteral("Error: %1. %2").arg(number).arg(description), kit::vbOKOnly,
                QString::fromLatin1(title));
}

// Each step of the conversion reports its own run-time error in a box titled
// with its name and returns what it had, and its caller carries on.
template <typename F>
void guarded(const char* title, F&& body)
{
    try {
        body();
    } catch (const kit::RuntimeError& e) {
        stepBox(title, e.number(), e.description());
    } catch (const std::bad_alloc&) {
        stepBox(title, 7, QStringLiteral("Out of memory"));
    }
}

struct NestingLevel {
    explicit NestingLevel(int& depth) : m_depth(depth)
    {
        if (++m_depth > Calc::MaxNesting) throw TooDeep{};
    }
    ~NestingLevel() { --m_depth; }
    int& m_depth;
};

}  // namespace

Calc::Calc()
{
    guarded("Class_Initialize", [&] {
        ResultStack.fill(0);
        StackPointer = 0;
    });
}

void Calc::setExpression(const QString& text)
{
    m_Expression = text;
    ConvertToPostfix();
}

void Calc::SetTokenString(const QString& text)
{
    guarded("SetTokenString", [&] {
        TokenString = text;
        TokenPos = 1;
        TokenLength = int32_t(text.size());
    });
}

int Calc::CharType()
{
    int type = 0;
    guarded("CharType", [&] {
        if (SeparatorChars.contains(CurrentChar)) type = 1;
        else if (WhiteSpaceChars.contains(CurrentChar)) type = 0;
        else type = 2;
    });
    return type;
}

bool Calc::HandleWhiteSpace()
{
    bool goOn = false;
    guarded("HandleWhiteSpace", [&] {
        if (TokenState == 1) TokenState = 2;
        ++TokenPos;
        goOn = true;
    });
    return goOn;
}

bool Calc::HandleSeparator(QString& separator)
{
    bool goOn = false;
    guarded("HandleSeparator", [&] {
        ++TokenPos;
        separator = CurrentChar;
        goOn = false;
    });
    return goOn;
}

bool Calc::HandleToken()
{
    bool goOn = false;
    guarded("HandleToken", [&] {
        if (TokenState == 2) return;  // the next token starts here: leave it for the next call
        TokenState = 1;
        TokenText += CurrentChar.toLower();
        ++TokenPos;
        goOn = true;
    });
    return goOn;
}

bool Calc::GetNextToken(QString& token, QString& separator)
{
    bool result = false;
    guarded("GetNextToken", [&] {
        TokenText.clear();
        separator.clear();
        TokenState = 0;
        result = TokenPos <= TokenLength;
        bool goOn = true;
        while (TokenPos <= TokenLength && goOn) {
            CurrentChar = TokenString[TokenPos - 1];
            switch (CharType()) {
            case 0: goOn = HandleWhiteSpace(); break;
            case 1: goOn = HandleSeparator(separator); break;
            default: goOn = HandleToken(); break;
            }
        }
    });
    token = TokenText;
    return result;
}

void Calc::ConvertToPostfix()
{
    guarded("ConvertToPostfix", [&] {
        m_Postfix.clear();
        m_nesting = 0;
        if (m_Expression.size() > MaxExpressionLength) return;

        SeparatorChars = QStringLiteral("*/+-%^()");
        WhiteSpaceChars = QStringLiteral(" ");
        SetTokenString(m_Expression);

        // One item per token or separator, each followed by one blank.
        QString normal;
        QString token, separator;
        while (GetNextToken(token, separator)) {
            if (!token.isEmpty()) normal += token + QLatin1Char(' ');
            if (!separator.isEmpty()) normal += separator + QLatin1Char(' ');
        }

        SeparatorChars.clear();
        SetTokenString(normal);
        GetNextToken(Token, Separator);
        try {
            ParseExpression();
        } catch (const TooDeep&) {
            m_Postfix.clear();
        }
        // Items left after a whole expression ("2 3", "1 000", a ")" without
        // its "(") would be dropped unseen: the expression fails instead.
        if (!Token.isEmpty()) m_Postfix.clear();
    });
}

void Calc::ParseExpression()
{
    guarded("ParseExpression", [&] {
        ParseTerm();
        while (Token == QLatin1String("-") || Token == QLatin1String("+")) {
            const QString op = Token;
            GetNextToken(Token, Separator);
            ParseTerm();
            m_Postfix += op + QLatin1Char(' ');
        }
    });
}

void Calc::ParseTerm()
{
    guarded("ParseTerm", [&] {
        ParseFactor();
        while (Token == QLatin1String("/") || Token == QLatin1String("*") || Token == QLatin1String("%")
               || Token == QLatin1String("^")) {
            const QString op = Token;
            GetNextToken(Token, Separator);
            ParseFactor();
            m_Postfix += op + QLatin1Char(' ');
        }
    });
}

void Calc::ParseFactor()
{
    guarded("ParseFactor", [&] {
        bool negative = false;
        if (Token == QLatin1String("+") || Token == QLatin1String("-")) {
            negative = Token == QLatin1String("-");
            GetNextToken(Token, Separator);
        }
        const QString sign = negative ? QStringLiteral("-") : QString();

        if (Token == QLatin1String("(")) {
            NestingLevel level(m_nesting);
            GetNextToken(Token, Separator);
            ParseExpression();
            if (Token == QLatin1String(")")) GetNextToken(Token, Separator);
            // A sign in front of a group negates the group's whole value.
            if (negative) m_Postfix += QStringLiteral("-1 * ");
        } else if (isFunction(Token)) {
            NestingLevel level(m_nesting);
            const QString name = Token;
            GetNextToken(Token, Separator);
            ParseFactor();
            m_Postfix += sign + name + QLatin1Char(' ');
        } else if (Token.isEmpty()) {
            // The text ended where a factor was due: an empty operand, which
            // leaves the operator after it without its value.
            m_Postfix += QLatin1Char(' ');
        } else {
            m_Postfix += sign + Token + QLatin1Char(' ');
            GetNextToken(Token, Separator);
        }
    });
}

void Calc::PushResult(double value)
{
    // A full stack fails the whole evaluation (its one box), not the push.
    if (StackPointer >= StackSlots) kit::raise(kit::ErrSubscript);
    ResultStack[size_t(StackPointer)] = value;
    ++StackPointer;
}

bool Calc::PopResult(double& value)
{
    if (StackPointer <= 0) {
        value = 0;
        return false;
    }
    --StackPointer;
    value = ResultStack[size_t(StackPointer)];
    return true;
}

double Calc::apply(const QString& op, double a, double b) const
{
    switch (op[0].toLatin1()) {
    case '+': return kit::checked(a + b);
    case '-': return kit::checked(a - b);
    case '*': return kit::checked(a * b);
    case '/': return kit::Div(a, b);
    case '^': return kit::Pow(a, b);
    default: {
        // The remainder of whole numbers, each rounded half to even; the one
        // quotient that does not fit a 32-bit integer is an overflow.
        if (kit::CLng(a) == std::numeric_limits<int32_t>::min() && kit::CLng(b) == -1) kit::raise(kit::ErrOverflow);
        return kit::Mod(a, b);
    }
    }
}

double Calc::function(const QString& name, double x) const
{
    if (name == QLatin1String("sin")) return kit::checked(std::sin(x));
    if (name == QLatin1String("cos")) return kit::checked(std::cos(x));
    if (name == QLatin1String("tan")) return kit::checked(std::tan(x));
    if (name == QLatin1String("atn")) return kit::checked(std::atan(x));
    if (name == QLatin1String("exp")) return kit::Exp(x);
    return kit::Log(x);
}

std::optional<double> Calc::Evaluate()
{
    StackPointer = 0;
    try {
        SeparatorChars.clear();
        SetTokenString(m_Postfix);
        QString item, separator;
        while (GetNextToken(item, separator)) {
            double a = 0, b = 0;
            if (isOperator(item)) {
                // A missing operand fails the evaluation rather than counting as 0.
                if (!PopResult(b) || !PopResult(a)) kit::raise(kit::ErrInvalidCall);
                PushResult(apply(item, a, b));
                continue;
            }
            const bool negative = item.startsWith(QLatin1Char('-'));
            if (negative) item.remove(0, 1);
            double value = 0;
            if (isFunction(item)) {
                if (!PopResult(a)) kit::raise(kit::ErrInvalidCall);
                value = function(item, a);
            } else if (item == QLatin1String("e")) {
                value = kE;
            } else if (item == QLatin1String("pi")) {
                value = kPi;
            } else {
                value = kit::parseNumber(item);
            }
            PushResult(negative ? -value : value);
        }
        double result = 0;
        if (!PopResult(result)) kit::raise(kit::ErrInvalidCall);
        return result == 0 ? 0.0 : result;  // no "-0" for the window to show
    } catch (const kit::RuntimeError&) {
    } catch (const std::bad_alloc&) {
    }
    kit::MsgBox(kFailure, kit::vbInformation | kit::vbOKOnly, kTitle);
    return std::nullopt;
}

}  // namespace shell
