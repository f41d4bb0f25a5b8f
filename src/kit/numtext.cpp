#include "kit/numtext.h"

#include "kit/decimal_steps.h"
#include "kit/vb.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace kit {

namespace {
QChar g_sign = QLatin1Char(',');

// The parts of a number text: [blanks] [-] digits [sign digits]
// [(e|E) [+|-] digits] [blanks], with at least one digit before the
// exponent; none when the text is not of that form.
struct NumberText {
    bool minus = false;
    std::string digits;  // the whole part's and the fraction's, in their order
    long places = 0;     // how many of them follow the decimal sign
    long exponent = 0;   // as written, held within a million either way
};

std::optional<NumberText> scan(const QString& text, QChar sign)
{
    const QString t = text.trimmed();
    const qsizetype n = t.size();
    qsizetype i = 0;
    const auto digit = [&](qsizetype k) { return k < n && t[k] >= QLatin1Char('0') && t[k] <= QLatin1Char('9'); };
    NumberText r;
    r.digits.reserve(size_t(n));
    if (i < n && t[i] == QLatin1Char('-')) {
        r.minus = true;
        ++i;
    }
    for (; digit(i); ++i) r.digits += char(t[i].unicode());
    if (i < n && t[i] == sign)
        for (++i; digit(i); ++i, ++r.places) r.digits += char(t[i].unicode());
    if (r.digits.empty()) return std::nullopt;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        const bool negExp = i < n && t[i] == QLatin1Char('-');
        if (i < n && (t[i] == QLatin1Char('+') || negExp)) ++i;
        if (!digit(i)) return std::nullopt;
        for (; digit(i); ++i)
            if (r.exponent < 1000000) r.exponent = r.exponent * 10 + (t[i].unicode() - '0');
        if (negExp) r.exponent = -r.exponent;
    }
    if (i != n) return std::nullopt;
    return r;
}

// Reads what scan accepts. The conversion itself never looks at the C
// library's locale.
bool parseWith(const QString& text, QChar sign, double* out)
{
    const std::optional<NumberText> w = scan(text, sign);
    if (!w) return false;
    const long power = w->exponent - w->places;
    const std::string ascii = (w->minus ? "-" : "") + w->digits + "e" + std::to_string(power);
    double v = 0;
    const char* first = ascii.c_str();
    const char* last = first + ascii.size();
    const auto r = std::from_chars(first, last, v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // The power of ten of the first significant digit tells an
        // underflow from an overflow.
        const size_t lead = w->digits.find_first_not_of('0');
        if (lead != std::string::npos && long(w->digits.size() - lead) - 1 + power >= 0) return false;  // too large to hold
        v = 0;                                                              // too small: reads as zero
    } else if (r.ec != std::errc() || r.ptr != last) {
        return false;
    }
    if (!std::isfinite(v)) return false;
    *out = (v == 0) ? 0.0 : v;  // "-0" reads as zero
    return true;
}

QString formatDigits(bool neg, const DecimalDigits& d, QChar sign)
{
    const int exp = d.exp;
    std::string digits = d.digits;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    if (exp >= 15 || exp < -6) {
        out = digits.substr(0, 1);
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1, std::string::npos);
        }
        out += exp < 0 ? "E-" : "E+";
        const std::string ed = std::to_string(std::abs(exp));
        if (ed.size() < 2) out += '0';
        out += ed;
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

QString formatWith(double value, QChar sign)
{
    checked(value);
    if (value == 0) return QStringLiteral("0");
    return formatDigits(value < 0, decimalDigits(std::abs(value)), sign);
}

// An exact read of a text parseWith reads, or none.
std::optional<Rational> exactWith(const QString& text, QChar sign)
{
    double v = 0;
    if (!parseWith(text, sign, &v)) return std::nullopt;
    if (v == 0) return Rational();  // zero, or too small to hold: zero as the double reads it
    const NumberText w = *scan(text, sign);
    const long power = w.exponent - w.places;
    mpz_class digits(w.digits, 10), scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(power)));
    const Rational r = power >= 0 ? Rational(mpz_class(digits * scale)) : fraction(digits, scale);
    return w.minus ? Rational(-r) : r;
}

// A fraction or a mixed number of whole numbers: [-] [whole (blanks | -)] numerator / denominator.
std::optional<Rational> fractionIn(const QString& text)
{
    static const QRegularExpression form(
        QStringLiteral("^(-?)(?:([0-9]+)(?:[ \\x{00A0}\\x{202F}]+|-))?([0-9]+)/([0-9]+)$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const auto whole = [&](int group) { return mpz_class(m.captured(group).toStdString(), 10); };
    const mpz_class numerator = whole(3), denominator = whole(4);
    if (denominator == 0) return std::nullopt;
    const bool mixed = m.capturedLength(2) > 0;
    if (mixed && numerator >= denominator) return std::nullopt;
    Rational value = fraction(numerator, denominator);
    if (mixed) value += whole(2);
    if (!m.captured(1).isEmpty()) value = -value;
    return value;
}
}  // namespace

QChar decimalSign() { return g_sign; }

void setDecimalSign(QChar sign) { g_sign = (sign == QLatin1Char('.')) ? QLatin1Char('.') : QLatin1Char(','); }

bool commaLocale() { return g_sign == QLatin1Char(','); }

QChar decimalSignOfEnvironment()
{
    // The variable that decides the C library's LC_NUMERIC, read as the
    // user set it: the sign does not depend on which locales are installed
    // nor on what setlocale was last told.
    for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString name = qEnvironmentVariable(var);
        if (name.isEmpty()) continue;
        return QLocale(name).decimalPoint() == QLatin1String(",") ? QLatin1Char(',') : QLatin1Char('.');
    }
    return QLatin1Char('.');
}

void setDecimalSignFromSystem() { setDecimalSign(decimalSignOfEnvironment()); }

bool setSystemLocale(const QString& name)
{
    qputenv("LC_ALL", name.toLatin1());
    const bool known = std::setlocale(LC_ALL, "") != nullptr;
    setDecimalSignFromSystem();
    return known;
}

bool tryParseNumber(const QString& text, double* value)
{
    double v = 0;
    if (!parseWith(text, g_sign, &v)) return false;
    if (value) *value = v;
    return true;
}

namespace {
// The last text a computation could not read, for finding the box it came from.
std::optional<QString> g_unread;
}  // namespace

double parseNumber(const QString& text)
{
    double v = 0;
    if (!parseWith(text, g_sign, &v)) {
        g_unread = text;
        raise(ErrTypeMismatch);
    }
    return v;
}

namespace {
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isGroupSeparator(QChar c) { return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F); }
}  // namespace

QString numberAsTyped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == QChar(0x2212)) {
            out += u'-';
            ++i;
            continue;
        }
        // A run of digits that starts a whole part: not after another digit
        // nor after a decimal sign (a fraction's digits are not grouped here).
        const bool starts =
            isDigit(c) && (i == 0 || (!isDigit(text[i - 1]) && text[i - 1] != u',' && text[i - 1] != u'.'));
        if (!starts) {
            out += c;
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < n && isDigit(text[end])) ++end;
        QString digits = text.mid(i, end - i);
        // One to three digits, then groups of exactly three, each after one separator.
        if (digits.size() <= 3) {
            while (end + 4 <= n && isGroupSeparator(text[end]) && isDigit(text[end + 1]) && isDigit(text[end + 2])
                   && isDigit(text[end + 3]) && (end + 4 == n || !isDigit(text[end + 4]))) {
                digits += text.mid(end + 1, 3);
                end += 4;
            }
        }
        out += digits;
        i = end;
    }
    return out;
}

Rational parseExactNumber(const QString& text)
{
    if (std::optional<Rational> v = exactWith(text, g_sign)) return *v;
    g_unread = text;
    raise(ErrTypeMismatch);
}

Rational parseAmount(const QString& text)
{
    if (std::optional<Rational> v = exactWith(text, g_sign)) return *v;
    if (std::optional<Rational> v = fractionIn(text)) return *v;
    const QString ungrouped = numberAsTyped(text.trimmed());
    if (ungrouped != text.trimmed())
        if (std::optional<Rational> v = exactWith(ungrouped, g_sign)) return *v;
    g_unread = text;
    raise(ErrTypeMismatch);
}

std::optional<QString> takeUnreadText() { return std::exchange(g_unread, std::nullopt); }

bool hasExponent(const QString& text) { return text.contains(QLatin1Char('E'), Qt::CaseInsensitive); }

QString enteredNumberText(const QString& typed)
{
    const QString f = formatNumber(parseNumber(typed));
    if (!hasExponent(f)) return f;
    // Only a small number can be written plainly in 15 digits and still take
    // the exponent form: "0", the sign, then digits.
    const QString t = typed.trimmed();
    const qsizetype start = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (t.mid(start, 2) != QStringLiteral("0") + g_sign) return f;
    const QString fraction = t.mid(start + 2);
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < fraction.size(); ++i) {
        const QChar c = fraction[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return f;
        if (c != QLatin1Char('0')) {
            if (first < 0) first = i;
            last = i;
        }
    }
    if (first < 0 || last - first + 1 > 15) return f;
    return t;
}

double parseTableNumber(const QString& text)
{
    double v = 0;
    if (!parseWith(text, QLatin1Char(','), &v)) {
        g_unread = text;
        raise(ErrTypeMismatch);
    }
    return v;
}

std::optional<double> tableNumberIn(const QString& text)
{
    double v = 0;
    if (!parseWith(text, QLatin1Char(','), &v)) return std::nullopt;
    return v;
}

QString formatNumber(double value) { return formatWith(value, g_sign); }

QString formatExact(const Rational& value, int significant)
{
    if (sgn(value) == 0) return QStringLiteral("0");
    const DecimalDigits d = roundedDigits(value, std::clamp(significant, 1, 15));
    // What is written reads back as it reads anywhere: nothing beyond the
    // largest double, and what lies below the least is nought.
    const std::string text = d.digits.substr(0, 1) + "." + d.digits.substr(1) + "e" + std::to_string(d.exp);
    double v = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), v).ec == std::errc::result_out_of_range) {
        if (d.exp > 0) raise(ErrOverflow);
        return QStringLiteral("0");
    }
    return formatDigits(sgn(value) < 0, d, g_sign);
}

QString formatNumberComma(double value) { return formatWith(value, QLatin1Char(',')); }

std::pair<QString, QString> formatApart(double a, double b, int decimals)
{
    for (int d = std::max(decimals, 0);; ++d) {
        const double p = std::pow(10.0, d);
        const auto rounded = [&](double x) { return formatNumber(std::round(x * p) / p); };
        const QString ta = rounded(a), tb = rounded(b);
        // A figure that is not nought shows a digit that is not.
        const bool shown = (a == 0 || std::round(a * p) != 0) && (b == 0 || std::round(b * p) != 0);
        if (shown && (ta != tb || a == b)) return {ta, tb};
        if (d >= 15) return {formatNumber(a), formatNumber(b)};
    }
}

QString formatPicture(double value, const QString& picture)
{
    checked(value);
    const qsizetype point = picture.indexOf(QLatin1Char('.'));
    const QString intPic = point < 0 ? picture : picture.left(point);
    const QString fracPic = point < 0 ? QString() : picture.mid(point + 1);
    int maxDec = 0, minDec = 0;
    for (QChar c : fracPic) {
        if (c == QLatin1Char('0')) ++minDec, ++maxDec;
        else if (c == QLatin1Char('#')) ++maxDec;
    }

    // The value's 15 significant digits as whole and fraction digits.
    std::string intDigits, fracDigits;
    const bool neg = value < 0;
    if (value != 0) {
        const DecimalDigits d = decimalDigits(std::abs(value));
        std::string all = d.digits;
        long p = long(d.exp) + 1;  // digits before the point
        if (p <= 0) {
            all.insert(0, size_t(1 - p), '0');
            p = 1;
        }
        if (long(all.size()) < p) all.append(size_t(p - long(all.size())), '0');
        intDigits = all.substr(0, size_t(p));
        fracDigits = all.substr(size_t(p));
    }
    // Half away from zero at maxDec decimals.
    if (long(fracDigits.size()) > maxDec) {
        const bool up = fracDigits[size_t(maxDec)] >= '5';
        fracDigits.resize(size_t(maxDec));
        if (up) {
            std::string kept = intDigits + fracDigits;
            long i = long(kept.size()) - 1;
            while (i >= 0 && kept[size_t(i)] == '9') kept[size_t(i--)] = '0';
            if (i >= 0) ++kept[size_t(i)];
            else kept.insert(0, 1, '1');
            intDigits = kept.substr(0, kept.size() - fracDigits.size());
            fracDigits = kept.substr(kept.size() - fracDigits.size());
        }
    }
    while (!intDigits.empty() && intDigits.front() == '0') intDigits.erase(0, 1);
    while (long(fracDigits.size()) > minDec && fracDigits.back() == '0') fracDigits.pop_back();
    // Zero, or a value whose digits all stand before the point, still fills the picture's zeros.
    if (long(fracDigits.size()) < minDec) fracDigits.append(size_t(minDec - long(fracDigits.size())), '0');
    const bool nonZero = !intDigits.empty() || fracDigits.find_first_not_of('0') != std::string::npos;

    // Whole digits into the picture from the right; what is left over stands
    // at the first digit place.
    QString out;
    qsizetype firstPlace = -1;
    long next = long(intDigits.size()) - 1;
    for (qsizetype k = intPic.size() - 1; k >= 0; --k) {
        const QChar c = intPic[k];
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (next >= 0) out.prepend(QLatin1Char(intDigits[size_t(next--)]));
            else if (c == QLatin1Char('0')) out.prepend(QLatin1Char('0'));
            firstPlace = 0;
        } else {
            out.prepend(c);
            if (firstPlace >= 0) ++firstPlace;
        }
    }
    if (next >= 0) {
        const QString rest = QString::fromLatin1(intDigits.substr(0, size_t(next + 1)).c_str());
        if (firstPlace < 0) out.append(rest);
        else out.insert(firstPlace, rest);
    }
    if (point >= 0) {
        out += g_sign;
        out += QString::fromLatin1(fracDigits.c_str());
        for (qsizetype k = 0; k < fracPic.size(); ++k)
            if (fracPic[k] != QLatin1Char('0') && fracPic[k] != QLatin1Char('#')) out += fracPic[k];
    }
    if (neg && nonZero) out.prepend(QLatin1Char('-'));
    return out;
}

double asWritten(double value)
{
    checked(value);
    if (value == 0) return 0;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    double v = 0;
    std::from_chars(buf, r.ptr, v);
    return v;
}

QString toLocaleSign(QString text)
{
    const QChar other = commaLocale() ? QLatin1Char('.') : QLatin1Char(',');
    text.replace(other, g_sign);
    return text;
}

}  // namespace kit
