// Number text: whatever a user types, reading never crashes and gives a
// finite number or error 13; whatever a computation gives, writing gives a
// text that reads back as the same number (15 significant digits) or error 6.
#include "kit/numtext.h"
#include "kit/vb.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "numtext: %s: \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// -?D(sD*)?(E[+-]DD+)? with no leading zeros, no trailing fraction zeros,
// "0" only for zero.
void checkWritten(const QString& s, QChar sign, double value)
{
    int i = 0;
    const int n = int(s.size());
    if (i < n && s[i] == QLatin1Char('-')) ++i;
    const int intStart = i;
    while (i < n && isDigit(s[i])) ++i;
    if (i == intStart) fail("no whole part", s);
    if (i - intStart > 1 && s[intStart] == QLatin1Char('0')) fail("leading zero", s);
    if (i < n && s[i] == sign) {
        ++i;
        const int fracStart = i;
        while (i < n && isDigit(s[i])) ++i;
        if (i == fracStart) fail("empty fraction", s);
        if (s[i - 1] == QLatin1Char('0')) fail("trailing zero", s);
    }
    if (i < n && s[i] == QLatin1Char('E')) {
        ++i;
        if (i >= n || (s[i] != QLatin1Char('+') && s[i] != QLatin1Char('-'))) fail("exponent sign", s);
        ++i;
        const int expStart = i;
        while (i < n && isDigit(s[i])) ++i;
        if (i - expStart < 2) fail("exponent digits", s);
    }
    if (i != n) fail("stray character", s);
    if (value == 0 && s != QLatin1String("0")) fail("zero not written as 0", s);
    if (value != 0 && s == QLatin1String("0")) fail("a non-zero written as 0", s);
    if (s.startsWith(QLatin1String("-0")) && !s.startsWith(QLatin1String("-0") + sign)) fail("negative zero", s);
}

void checkRoundTrip(double v)
{
    QString written;
    try {
        written = kit::formatNumber(v);
    } catch (const kit::RuntimeError& e) {
        if (std::isfinite(v) || e.number() != kit::ErrOverflow) fail("formatting raised", QString::number(v, 'g', 17));
        return;
    }
    if (!std::isfinite(v)) fail("a non-finite value was written", written);
    checkWritten(written, kit::decimalSign(), v);
    double back = 0;
    if (!kit::tryParseNumber(written, &back)) {
        // Fifteen digits round the largest doubles up past the largest
        // double, which then reads as an overflow: a number too large for a
        // double is refused rather than read as infinity.
        if (std::fabs(v) > 1.797693134862315e308) return;
        fail("written text does not read back", written);
    }
    const double tol = std::max(std::fabs(v) * 1e-14, 1e-320);
    if (!(std::fabs(back - v) <= tol)) fail("written text reads back as another number", written);
}

void checkRead(const QString& text)
{
    double v = 0;
    const bool ok = kit::tryParseNumber(text, &v);
    bool raised = false;
    double v2 = 0;
    try {
        v2 = kit::parseNumber(text);
    } catch (const kit::RuntimeError& e) {
        raised = true;
        if (e.number() != kit::ErrTypeMismatch) fail("reading raised an error other than 13", text);
    }
    if (ok == raised) fail("parseNumber and tryParseNumber disagree", text);
    if (!ok) return;
    if (!std::isfinite(v)) fail("read a non-finite number", text);
    if (v == 0 && std::signbit(v)) fail("read a negative zero", text);
    if (v2 != v) fail("parseNumber and tryParseNumber give different values", text);
    checkRoundTrip(v);
}

// The exact read takes what the number read takes and stands for the same
// number; an amount (fractions too) reads or raises 13, and its exact text
// reads back as the double nearest to it, or the text overflows.
void checkExact(const QString& text)
{
    double v = 0;
    const bool ok = kit::tryParseNumber(text, &v);
    try {
        const kit::Rational r = kit::parseExactNumber(text);
        if (!ok) fail("the exact read took what the number read refuses", text);
        if (kit::toDouble(r) != v) fail("the exact read stands for another number", text);
    } catch (const kit::RuntimeError& e) {
        if (ok) fail("the exact read refused what the number read takes", text);
        if (e.number() != kit::ErrTypeMismatch) fail("the exact read raised an error other than 13", text);
    }
    kit::Rational amount;
    try {
        amount = kit::parseAmount(text);
    } catch (const kit::RuntimeError& e) {
        if (ok) fail("an amount refused a number", text);
        if (e.number() != kit::ErrTypeMismatch) fail("an amount raised an error other than 13", text);
        return;
    }
    const double near = kit::toDouble(amount);
    if (ok && near != v) fail("an amount stands for another number than the number read", text);
    if (std::isnan(near)) fail("an amount is no number", text);
    QString written;
    try {
        written = kit::formatExact(amount);
    } catch (const kit::RuntimeError& e) {
        if (e.number() != kit::ErrOverflow || std::fabs(near) < 1.797693134862315e308)
            fail("an exact amount was not written", text);
        return;
    }
    checkWritten(written, kit::decimalSign(), near);
    double back = 0;
    if (!kit::tryParseNumber(written, &back)) fail("an exact text does not read back", written);
    if (!(std::fabs(back - near) <= std::max(std::fabs(near) * 1e-14, 1e-320)))
        fail("an exact text reads back as another number", written);
}

}  // namespace

// The process in the user's locale (scripts/fuzz.sh sets a comma one): the
// number text must not depend on it.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::setlocale(LC_ALL, "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString utf8 = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (QChar sign : {QLatin1Char(','), QLatin1Char('.')}) {
        kit::setDecimalSign(sign);
        checkRead(utf8);
        checkExact(utf8);
        const QString other = kit::toLocaleSign(utf8);
        if (other.contains(sign == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',')))
            fail("toLocaleSign left the other sign", utf8);
        checkRead(other);
    }

    // The table reader is the comma reader.
    double a = 0;
    kit::setDecimalSign(QLatin1Char(','));
    const bool ok = kit::tryParseNumber(utf8, &a);
    try {
        const double b = kit::parseTableNumber(utf8);
        if (!ok || a != b) fail("table reader differs from the comma reader", utf8);
    } catch (const kit::RuntimeError&) {
        if (ok) fail("table reader refused what the comma reader took", utf8);
    }

    // Any bit pattern as a computed result.
    if (size >= sizeof(double)) {
        double v;
        std::memcpy(&v, data, sizeof v);
        for (QChar sign : {QLatin1Char(','), QLatin1Char('.')}) {
            kit::setDecimalSign(sign);
            checkRoundTrip(v);
        }
        try {
            const QString c = kit::formatNumberComma(v);
            kit::setDecimalSign(QLatin1Char(','));
            if (c != kit::formatNumber(v)) fail("formatNumberComma differs from the comma locale", c);
        } catch (const kit::RuntimeError&) {
            if (std::isfinite(v)) fail("formatNumberComma raised", QString::number(v, 'g', 17));
        }
    }
    return 0;
}
