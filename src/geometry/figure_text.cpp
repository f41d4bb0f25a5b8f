/*
 * Turns computed figure results into display strings and keeps no state of its own. Angles pass
 * through Ugol, which settles sign and decimals before geometry::Ugol formats them, while other
 * numbers go to kit::formatNumber. PPSS looks up two sources in таблицаPPSS and reads each from
 * the results or the input texts.
 */
#include "geometry/figure_text.h"

#include "geometry/figure_table.h"
#include "geometry/ugol.h"
#include "kit/numtext.h"
#include "kit/vb.h"
#include "shell/shared/module1.h"

namespace figury {

QString Ugol(double x, double k, int единица)
{
    // The rules are those of the solids window; a negative angle is written
    // as its size with a leading minus.
    if (x < 0) {
        // An empty result stays empty, so a failed conversion does not show as a lone minus.
        const QString t = Ugol(-x, k, единица);
        return t.isEmpty() ? t : QStringLiteral("-") + t;
    }
    // The negated test also rejects a NaN k, which int(k) could not convert; the cast truncates,
    // so 2.7 gives 2 decimals.
    if (!(k >= 0 && k <= 15)) return {};
    return geometry::Ugol(x, единица, int(k));
}

QString Ugol(double радианы, const QString& k, int единица)
{
    double знаков = 0;
    if (!kit::tryParseNumber(k, &знаков)) return {};
    return Ugol(радианы, знаков, единица);
}

QString текстСтроки(const Строка& строка, double k, int единица)
{
    switch (строка.вид) {
    case Строка::Длина: return kit::formatNumber(Модуль1::ОкруглитьДо(строка.x, k));
    case Строка::Угол: return Ugol(строка.x, k, единица);
    default: return {};
    }
}

QString текстСообщения(const Исход& исход)
{
    QString т = QString::fromStdString(исход.сообщение);
    // Without a number, послеЧисла is dropped too.
    if (исход.число) т += kit::formatNumber(*исход.число) + QString::fromStdString(исход.послеЧисла);
    return т;
}

QString текстЗначения(const std::optional<double>& значение)
{
    return значение ? kit::formatNumber(*значение) : QString();
}

std::optional<ПериметрПлощадь> PPSS(int фигура, int вариант, const ЗначенияРезультатов& значения,
                                    const std::array<QString, 4>& входы)
{
    // Numbers beyond the table take the row of the profile sections.
    const int n = фигура >= 0 && фигура < числоФигур ? фигура : числоФигур - 1;
    if (вариант < 0 || вариант > 7) вариант = 0;
    const auto& клетка = таблицаPPSS[size_t(n)][size_t(вариант)];
    if (!клетка) return std::nullopt;
    const auto текст = [&](const Источник& и) {
        // An input index must be 0 to 3, since operator[] does not check it.
        return и.вид == Источник::Вход ? входы[size_t(и.индекс)] : текстЗначения(значения.v[size_t(и.индекс)]);
    };
    return ПериметрПлощадь{текст(клетка->периметр), текст(клетка->площадь)};
}

}  // namespace figury
