#include "kit/numtext.h"

#include "kit/vb.h"

#include <QLocale>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kit {

namespace {
QChar g_sign = QLatin1Char(',');

// Accepts [blanks] [-] digits [sign digits] [(e|E) [+|-] digits] [blanks]
// with at least one digit in the mantissa.
bool parseWith(const QString& text, QChar sign, double* out)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    std::string ascii;
    ascii.reserve(size_t(t.size()));
    int i = 0;
    const int n = int(t.size());
    if (t[i] == QLatin1Char('-')) { ascii += '-'; ++i; }
    int digits = 0;
    while (i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9')) { ascii += char(t[i].unicode()); ++i; ++digits; }
    if (i < n && t[i] == sign) {
        ascii += '.';
        ++i;
        while (i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9')) { ascii += char(t[i].unicode()); ++i; ++digits; }
    }
    if (digits == 0) return false;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ascii += 'e';
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) { ascii += char(t[i].unicode()); ++i; }
        int expDigits = 0;
        while (i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9')) { ascii += char(t[i].unicode()); ++i; ++expDigits; }
        if (expDigits == 0) return false;
    }
    if (i != n) return false;
    // strtod reads with the C locale's point, which is what ascii holds.
    char* end = nullptr;
    const double v = std::strtod(ascii.c_str(), &end);
    if (!std::isfinite(v)) return false;
    *out = (v == 0) ? 0.0 : v;  // "-0" reads as zero
    return true;
}

QString formatWith(double value, QChar sign)
{
    checked(value);
    if (value == 0) return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);  // 15 significant digits, rounded
    // buf: [-]d.ddddddddddddddde[+-]XX
    std::string s(buf);
    const auto epos = s.find('e');
    std::string mant = s.substr(0, epos);
    const int exp = std::atoi(s.c_str() + epos + 1);
    bool neg = false;
    if (!mant.empty() && mant[0] == '-') { neg = true; mant.erase(0, 1); }
    std::string digits;
    for (char c : mant)
        if (c != '.') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    if (exp >= 15 || exp < -6) {
        out = digits.substr(0, 1);
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1, std::string::npos);
        }
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
        out += e;
    } else if (exp >= 0) {
        const size_t intLen = size_t(exp) + 1;
        if (digits.size() <= intLen) {
            out = digits + std::string(intLen - digits.size(), '0');
        } else {
            out = digits.substr(0, intLen) + "." + digits.substr(intLen);
        }
    } else {
        out = "0.";
        out.append(size_t(-exp - 1), '0');
        out += digits;
    }
    QString q = QString::fromLatin1(out.c_str());
    q.replace(QLatin1Char('.'), sign);
    if (neg) q.prepend(QLatin1Char('-'));
    return q;
}
}  // namespace

QChar decimalSign() { return g_sign; }

void setDecimalSign(QChar sign) { g_sign = (sign == QLatin1Char('.')) ? QLatin1Char('.') : QLatin1Char(','); }

bool commaLocale() { return g_sign == QLatin1Char(','); }

void setDecimalSignFromSystem()
{
    // The user's LC_NUMERIC, as the original read its locale's decimal sign.
    const char* saved = std::setlocale(LC_NUMERIC, nullptr);
    std::string keep = saved ? saved : "C";
    std::setlocale(LC_NUMERIC, "");
    const lconv* lc = std::localeconv();
    const char point = (lc && lc->decimal_point && *lc->decimal_point) ? *lc->decimal_point : '.';
    std::setlocale(LC_NUMERIC, keep.c_str());
    setDecimalSign(point == ',' ? QLatin1Char(',') : QLatin1Char('.'));
}

bool tryParseNumber(const QString& text, double* value)
{
    double v = 0;
    if (!parseWith(text, g_sign, &v)) return false;
    if (value) *value = v;
    return true;
}

double parseNumber(const QString& text)
{
    double v = 0;
    if (!parseWith(text, g_sign, &v)) raise(ErrTypeMismatch);
    return v;
}

double parseTableNumber(const QString& text)
{
    double v = 0;
    if (!parseWith(text, QLatin1Char(','), &v)) raise(ErrTypeMismatch);
    return v;
}

QString formatNumber(double value) { return formatWith(value, g_sign); }

QString formatNumberComma(double value) { return formatWith(value, QLatin1Char(',')); }

QString toLocaleSign(QString text)
{
    const QChar other = commaLocale() ? QLatin1Char('.') : QLatin1Char(',');
    text.replace(other, g_sign);
    return text;
}

}  // namespace kit
