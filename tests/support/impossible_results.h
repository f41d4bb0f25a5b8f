// The probe for results no part can have, shared by the tests that type
// the bounds of geometry into a window's boxes: the values to type, and
// what a shown text must not hold (a negative size or mass, a number of
// 1E+12 or more, no number at all).
#pragma once

#include "kit/numtext.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace impossible_results {

// "inf", "nan" and their spellings as whole words (any case), as a C library
// or a careless conversion writes them.
inline const QRegularExpression& nonFinite()
{
    static const QRegularExpression re(
        QStringLiteral("(?<![\\p{L}\\p{N}_])[-+]?(inf|infinity|nan|\\d[.,]#(inf|ind|qnan|snan))(?![\\p{L}\\p{N}_])"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

// A number in a text: digits, in groups of three after blanks (thousands),
// a decimal part after either sign, an exponent. A minus (a hyphen or the
// minus sign) right before it makes it negative unless a letter or digit
// stands before the minus: "М10-6g", "20-40" are designations, not numbers
// below zero.
inline const QRegularExpression& numberToken()
{
    static const QRegularExpression re(
        QStringLiteral("(?<![\\p{L}\\p{N}_.,])([-\\x{2212}]?)(\\d{1,3}(?:[ \\x{00A0}\\x{202F}]\\d{3})+(?!\\p{N})|\\d+)"
                       "(?:[.,](\\d+))?(?:[eE]([-+]?\\d+))?"),
        QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

// The numbers a text shows, with their signs.
inline std::vector<double> numbersIn(const QString& text)
{
    std::vector<double> numbers;
    auto it = numberToken().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QString digits = m.captured(2);
        digits.remove(QRegularExpression(QStringLiteral("\\s")));
        QString plain = digits;
        if (m.capturedLength(3) > 0) plain += QLatin1Char('.') + m.captured(3);
        if (m.capturedLength(4) > 0) plain += QLatin1Char('e') + m.captured(4);
        double v = plain.toDouble();
        if (m.capturedLength(1) > 0) v = -v;
        numbers.push_back(v);
    }
    return numbers;
}

// Whether the whole text is one number (blanks around aside).
inline bool aNumber(const QString& text)
{
    const QString t = text.trimmed();
    const QRegularExpressionMatch m = numberToken().match(t);
    return m.hasMatch() && m.capturedStart() == 0 && m.capturedLength() == t.size();
}

// What a result's text shows that no part can have ("" when nothing).
inline QString impossibleIn(const QString& text)
{
    if (nonFinite().match(text).hasMatch()) return QStringLiteral("a non-number");
    for (double v : numbersIn(text)) {
        if (!std::isfinite(v) || std::fabs(v) >= 1e12) return QStringLiteral("a number of 1E+12 or more");
        if (v < 0) return QStringLiteral("a negative number");
    }
    return {};
}

// The same for a result that showed a number for the good inputs: a text
// that now has letters and no digit in its place is no number either (an
// empty result, a dash, is none shown).
inline QString impossibleIn(const QString& text, const QString& good)
{
    const QString bad = impossibleIn(text);
    if (!bad.isEmpty()) return bad;
    static const QRegularExpression letter(QStringLiteral("\\p{L}"), QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression digit(QStringLiteral("\\d"));
    if (aNumber(good) && text.contains(letter) && !text.contains(digit)) return QStringLiteral("a non-number");
    return {};
}

// A number as a box is given it: to three decimals, in the locale's writing.
inline QString boundText(double v) { return kit::formatNumber(std::round(v * 1000) / 1000); }

// The values a box is given, one table for the sweep and the tests that
// type the bounds of geometry: zero, a negative, 1, an odd count; just
// below and above half and the whole of each of the other inputs' values
// (a wall against its diameter, a hole against its part), nearest first;
// for the nearest two, half and the whole exactly (a radius at half a
// diameter, a height equal to its generatrix) and far off: ten times (a
// billet far wider than its forging), a tenth (a height below a saddle's
// depth by more than its rounding); the bounds of angles and an angle past
// a full turn, for any box, since which box is an angle is not known and a
// size of 90 or 360 is a good one. Others that are no size (not above 0,
// 1E+9 or more) are passed over.
inline QStringList boundValues(const std::vector<double>& others)
{
    const QString sign(kit::decimalSign());
    QStringList values = {QStringLiteral("0"), QStringLiteral("-5"), QStringLiteral("1"), QStringLiteral("7")};
    int sources = 0;
    for (double v : others) {
        if (!(v > 0) || v >= 1e9) continue;
        ++sources;
        const double small = std::min(0.1, v / 20);
        for (double x : {v / 2 - small, v / 2 + small, v - small, v + small})
            if (x > 0) values << boundText(x);
        if (sources <= 2) values << boundText(v / 2) << boundText(v) << boundText(sources == 1 ? v * 10 : v / 10);
    }
    values << QStringLiteral("45") << QStringLiteral("89") + sign + QStringLiteral("9")
           << QStringLiteral("89") + sign + QStringLiteral("99") << QStringLiteral("90") << QStringLiteral("120")
           << QStringLiteral("180") << QStringLiteral("360") << QStringLiteral("400");
    values.removeDuplicates();
    return values;
}

}  // namespace impossible_results
