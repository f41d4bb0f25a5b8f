#include "geometry/figure_text.h"

#include "geometry/figure_table.h"
#include "kit/numtext.h"
#include "kit/vb.h"
#include "shell/shared/module1.h"

namespace figury {

QString Ugol(double x, double k, int единица)
{
    try {
        kit::checked(x);
        if (x < 0) {
            const QString t = Ugol(-x, k, единица);
            return t.isEmpty() ? t : QStringLiteral("-") + t;
        }
        switch (единица) {
        case Градусы:
            return kit::formatNumber(Модуль1::ОкруглитьДо(x * 180 / Пи, k));
        case Радианы:
            return kit::formatNumber(Модуль1::ОкруглитьДо(x, k));
        case ГрадусыМинутыСекунды: {
            const double D = x * 180 / Пи;
            double g = kit::Fix(D);
            double m = 60 * (D - g);
            double s = Модуль1::ЧислоКакВТексте(60 * (m - kit::Fix(m)));
            s = kit::Fix(s + 0.5);
            if (s == 60) m += 1, s = 0;
            m = kit::Fix(m);
            if (m == 60) g += 1, m = 0;
            const auto двузначно = [](double v) {
                return (v < 10 ? QStringLiteral("0") : QString()) + kit::formatNumber(v);
            };
            return kit::formatNumber(g) + QStringLiteral("°") + двузначно(m) + QStringLiteral("'") + двузначно(s)
                 + QStringLiteral("''");
        }
        default:
            return {};
        }
    } catch (const kit::RuntimeError&) {
        return {};
    }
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
    case Строка::Длина:
        return kit::formatNumber(Модуль1::ОкруглитьДо(строка.x, k));
    case Строка::Угол:
        return Ugol(строка.x, k, единица);
    default:
        return {};
    }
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
        return и.вид == Источник::Вход ? входы[size_t(и.индекс)] : текстЗначения(значения.v[size_t(и.индекс)]);
    };
    return ПериметрПлощадь{текст(клетка->периметр), текст(клетка->площадь)};
}

}  // namespace figury
