/*
 * Filters typed keys, looks up densities and volume factors, words the input error, and rounds
 * results and limits. The rounding functions build on one another: ОкруглитьДоБуквально does the
 * arithmetic, ОкруглитьДо mirrors negatives around it, and the ladders and significant digits only
 * work out how many decimals to pass on. The ПоТексту variants first send the value through its
 * text and back. Limits go through shared::граница instead, which rounds to a chosen side.
 */
#include "shell/shared/module1.h"

#include "kit/decimal_steps.h"
#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "kit/results.h"
#include "kit/vb.h"

#include <algorithm>
#include <cmath>

namespace Модуль1 {

int ФильтрКлавиш(int код, QStringView допустимые)
{
    if (код == 8) return код;
    // Code 0 and codes outside 16 bits are in no set.
    if (код <= 0 || код > 0xFFFF) return 0;
    // The range test has to come first, as the cast keeps only the low 16 bits: 0x10030 would pass
    // as 0x30, the digit 0.
    return допустимые.contains(QChar(char16_t(код))) ? код : 0;
}

QString ТекстОшибкиВвода()
{
    // LF before CR, as the message has always been written.
    const QString br = QStringLiteral("\n\r");
    return QStringLiteral("Уточните исходные данные!") + br
        + QStringLiteral("Проверьте также, что для отделения целой части числа от дробной, ") + br
        + (kit::commaLocale() ? QStringLiteral("применяете запятую, а не точку!")
                              : QStringLiteral("применяете точку, а не запятую!"));
}

void ОшибкаВвода() { kit::MsgBox(ТекстОшибкиВвода(), kit::vbInformation, QStringLiteral("Извините, но ...")); }

QStringList НазванияМатериалов59()
{
    QStringList names;
    names.reserve(qsizetype(Материалы59.size()));
    for (const Материал& m : Материалы59) names << QString::fromUtf16(m.название.data(), qsizetype(m.название.size()));
    return names;
}

std::optional<double> ПлотностьМатериала(const QString& текст)
{
    const QStringView t(текст);
    for (const Материал& m : Материалы59)
        if (t == QStringView(m.название.data(), qsizetype(m.название.size()))) return m.плотность;
    // An empty text names no material: no density, not a zero one.
    double v = 0;
    if (kit::tryParseNumber(текст, &v)) return v;
    return std::nullopt;
}

double МножительОбъема(const QString& единица)
{
    if (единица == QStringLiteral("мм")) return std::pow(10.0, -6);
    if (единица == QStringLiteral("см")) return std::pow(10.0, -3);
    if (единица == QStringLiteral("дм")) return 1;
    if (единица == QStringLiteral("м")) return std::pow(10.0, 3);
    return 0;
}

double ОкруглитьДоБуквально(double x, double k)
{
    const double p = kit::Pow(10, k);
    // With a whole k only the overflow check matters here, since n comes from the decimals of x.
    // For x = 1250 and k = −2, t is 12.5, n is 13 and the result 13 · 100 = 1300.
    const double t = kit::checked(x * p);
    double n = 0;
    if (k != std::trunc(k) || std::fabs(k) > 300) {
        n = kit::Fix(t + 0.5);
    } else {
        // The half is decided on the decimal the box shows: the double
        // nearest to 1,005 lies below it.
        n = kit::decimalStepsLiteral(x, int(k));
    }
    // Whole steps over an exact power of ten; 10^-k is inexact, 10^k is not.
    const double r = k < 0 && k == std::trunc(k) ? kit::checked(n * kit::Pow(10, -k)) : kit::Div(n, p);
    return r == 0 ? 0.0 : r;  // no negative zero
}

double ОкруглитьДо(double x, double k)
{
    // Adding 0.0 turns a negative zero into a plain one, as for −0.04 to one decimal.
    if (x < 0) return -ОкруглитьДоБуквально(-x, k) + 0.0;
    return ОкруглитьДоБуквально(x, k);
}

double ЧислоКакВТексте(double x) { return kit::parseNumber(kit::formatNumber(x)); }

double ОкруглитьДоПоТексту(double x, double k) { return ОкруглитьДо(ЧислоКакВТексте(x), k); }

int ЛестницаОкругления::знаковДля(double x) const
{
    // The steps must stand in ascending order, as the first match wins. A negative value lies
    // below the first bound and gets that step's decimals, −250 as well as −0.001.
    for (const СтупеньОкругления& s : ступени)
        if (границаВключена ? x <= s.граница : x < s.граница) return s.знаков;
    return иначе;
}

const ЛестницаОкругления ЛестницаМассыПартии{{{0.01, 5}, {0.1, 4}, {1, 3}, {10, 2}, {100, 1}}, 0, false};

const ЛестницаОкругления ЛестницаЗаклепок{{{0.001, 5}, {0.01, 4}, {1, 3}, {10, 2}, {100, 1}}, 0, false};

const ЛестницаОкругления ЛестницаМассыПартии7{{{0.01, 6}, {0.1, 5}, {1, 4}, {10, 3}, {100, 2}, {1000, 1}}, 0, false};

const ЛестницаОкругления ЛестницаМассыШурупов{{{0.01, 4}, {1, 3}, {10, 2}, {100, 1}}, 0, false};

// For x = 0.0234 and four digits the logarithm floors to −2, which gives 4 − 1 + 2 = 5 decimals.
// Zero has no logarithm, so callers test for it first.
int ЗнаковДляЗначащих(double x, int цифр) { return цифр - 1 - int(std::floor(std::log10(std::fabs(x)))); }

double ОкруглитьДоЗначащих(double x, int цифр)
{
    if (x == 0 || !std::isfinite(x)) return x;
    const int знаков = ЗнаковДляЗначащих(x, цифр);
    return знаков > 300 ? x : ОкруглитьДо(x, знаков);
}

double НазванныйПредел(double предел, shared::Сторона сторона, int знаков)
{
    // Past fifteen decimals a limit is nought to any figure a user types.
    if (знаков > 0 && предел != 0 && std::isfinite(предел))
        знаков = std::clamp(ЗнаковДляЗначащих(предел, 4), знаков, 15);
    return shared::граница(предел, сторона, знаков);
}

QString ПределСловами(double предел, shared::Сторона сторона, bool строго, int знаков)
{
    const double x = НазванныйПредел(предел, сторона, знаков);
    // A strict limit that rounding leaves in place would itself be refused, so it needs "более" or
    // "менее". Once rounding has moved it to the working side, as 5/3 up to 1.667, the figure
    // named is accepted and "не менее" holds.
    const bool сам = строго && std::fabs(x - предел) <= 1e-12 * std::max(1.0, std::fabs(предел));
    const bool вверх = сторона == shared::вверх;
    return (сам ? (вверх ? QStringLiteral("более ") : QStringLiteral("менее "))
                : (вверх ? QStringLiteral("не менее ") : QStringLiteral("не более ")))
        + kit::formatNumber(x);
}

double ОкруглитьПоВеличине(double x, const ЛестницаОкругления& лестница)
{
    // The decimals follow from x before rounding: 9.996 is below 10, so the batch ladder gives it
    // two and it becomes 10.
    return ОкруглитьДоБуквально(x, лестница.знаковДля(x));
}

double ОкруглитьПоВеличинеПоТексту(double x, const ЛестницаОкругления& лестница)
{
    return ОкруглитьПоВеличине(ЧислоКакВТексте(x), лестница);
}

}  // namespace Модуль1
