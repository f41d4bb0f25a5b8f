/*
 * Converts between numbers and the label texts of the thread windows, leaving the formatting to
 * kit and the rounding to Модуль1.
 */
#include "threads/thread_texts.h"

#include "kit/numtext.h"
#include "shell/shared/module1.h"

namespace threads {

QString текст(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

double числоСписка(const QString& text) { return kit::parseTableNumber(text.trimmed()); }

QString число(double x) { return kit::formatNumber(x); }

QString сЗнаками(double x, int k) { return kit::formatNumber(Модуль1::ОкруглитьДоПоТексту(x, k)); }

QString доМикрона(double мм) { return kit::formatPicture(мм, QStringLiteral("0.000")); }

// The cast keeps the division from dropping the fraction: -170 becomes -0.17 and is shown with
// three decimals.
QString отклонение(long long мкм) { return мкм == 0 ? QStringLiteral("0") : доМикрона(double(мкм) / 1000); }

QString округлённое(double x, int k) { return kit::formatNumber(Модуль1::ОкруглитьДо(x, k)); }

QString диаметр(const QString& числоТекстом) { return QStringLiteral("ф") + числоТекстом; }

}  // namespace threads
