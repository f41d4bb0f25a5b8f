/*
 * Checks operands and results of double arithmetic and throws RuntimeError by number. Div, Log,
 * Pow and Exp pass their results through checked(); IntDiv and Mod first take both operands
 * through CLng, so an operand can overflow before any division. The text functions shift 1-based
 * positions to Qt's 0-based ones.
 */
#include "kit/vb.h"

#include <cmath>
#include <limits>

namespace kit {

RuntimeError::RuntimeError(int number) : RuntimeError(number, errorDescription(number)) {}

RuntimeError::RuntimeError(int number, const QString& description)
    : m_number(number),
      m_description(description),
      m_what(QStringLiteral("%1. %2").arg(number).arg(description).toStdString())
{
}

void raise(int number) { throw RuntimeError(number); }

QString errorDescription(int number)
{
    switch (number) {
    case ErrInvalidCall: return QStringLiteral("Invalid procedure call or argument");
    case ErrOverflow: return QStringLiteral("Overflow");
    case ErrSubscript: return QStringLiteral("Subscript out of range");
    case ErrDivByZero: return QStringLiteral("Division by zero");
    case ErrTypeMismatch: return QStringLiteral("Type mismatch");
    case ErrOutOfStack: return QStringLiteral("Out of stack space");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

double Fix(double x) { return std::trunc(x); }
double Int(double x) { return std::floor(x); }

double roundHalfEven(double x)
{
    checked(x);
    return std::nearbyint(x);  // default rounding mode is to nearest, ties to even
}

template <typename T>
static T toWhole(double x)
{
    const double r = roundHalfEven(x);
    // The range is tested after rounding, since casting an out-of-range double is undefined: for
    // int16_t, 32767.5 rounds to 32768 and raises, while -32768.5 rounds to -32768 and passes.
    if (r < double(std::numeric_limits<T>::min()) || r > double(std::numeric_limits<T>::max())) raise(ErrOverflow);
    return static_cast<T>(r);
}

int16_t CInt(double x) { return toWhole<int16_t>(x); }
int32_t CLng(double x) { return toWhole<int32_t>(x); }
uint8_t CByte(double x) { return toWhole<uint8_t>(x); }

double checked(double x)
{
    if (!std::isfinite(x)) raise(ErrOverflow);
    return x;
}

double Div(double a, double b)
{
    if (b == 0) raise(ErrDivByZero);
    return checked(a / b);
}

double Sqr(double x)
{
    if (x < 0 || std::isnan(x)) raise(ErrInvalidCall);
    return std::sqrt(x);
}

double Log(double x)
{
    // Negated so that nan, which fails every comparison, raises too.
    if (!(x > 0)) raise(ErrInvalidCall);
    return checked(std::log(x));
}

double Pow(double base, double exp)
{
    if (base < 0 && exp != std::trunc(exp)) raise(ErrInvalidCall);
    if (base == 0 && exp < 0) raise(ErrDivByZero);
    return checked(std::pow(base, exp));
}

double Exp(double x) { return checked(std::exp(x)); }

double IntDiv(double a, double b)
{
    const int32_t ia = CLng(a), ib = CLng(b);
    if (ib == 0) raise(ErrDivByZero);
    // The quotient 2147483648 does not fit int32_t, and the division would be undefined.
    if (ia == std::numeric_limits<int32_t>::min() && ib == -1) raise(ErrOverflow);
    // Integer division drops the fraction toward zero: 7.5 and 2 give 8 / 2 = 4, -7 and 2 give -3.
    return ia / ib;
}

double Mod(double a, double b)
{
    const int32_t ia = CLng(a), ib = CLng(b);
    if (ib == 0) raise(ErrDivByZero);
    // Any remainder by -1 is 0; returning early avoids the undefined minimum % -1. Otherwise the
    // sign follows the dividend: -7 and 3 give -1.
    if (ib == -1) return 0;
    return ia % ib;
}

QString Mid(const QString& s, int start, int length)
{
    if (start < 1) raise(ErrInvalidCall);
    if (start > s.size()) return {};
    if (length < 0) return s.mid(start - 1);
    return s.mid(start - 1, length);
}

QString Left(const QString& s, int length)
{
    if (length < 0) raise(ErrInvalidCall);
    return s.left(length);
}

QString Right(const QString& s, int length)
{
    if (length < 0) raise(ErrInvalidCall);
    return s.right(length);
}

int InStr(const QString& s, const QString& what, int start)
{
    if (start < 1) raise(ErrInvalidCall);
    // One past the end is still a valid start: an empty text sought in "abc" from 4 gives 4, from
    // 5 gives 0.
    if (start > s.size() + 1) return 0;
    if (what.isEmpty()) return start;
    const auto i = s.indexOf(what, start - 1);
    return i < 0 ? 0 : int(i) + 1;
}

}  // namespace kit
