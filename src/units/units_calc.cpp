#include "units/units_calc.h"

#include <algorithm>

namespace units {

const Величина* величина(std::string_view название)
{
    for (const auto& в : ЕдиницыВеличин)
        if (в.название == название) return &в;
    return nullptr;
}

bool единицаВеличины(std::string_view название, std::string_view единица)
{
    const Величина* в = величина(название);
    if (!в) return false;
    for (int i = 0; i < в->число; ++i)
        if (в->единицы[i] == единица) return true;
    return false;
}

const Множитель* множительПары(std::string_view из, std::string_view в)
{
    for (const auto& м : МножителиПеревода)
        if (м.из == из && м.в == в) return &м;
    return nullptr;
}

kit::Rational перевести(const kit::Rational& количество, std::string_view из, std::string_view в)
{
    if (из == в) return количество;
    const Множитель* м = множительПары(из, в);
    if (!м) return kit::Rational();
    const auto дробь = [](const Дробь& д) { return kit::Rational(д.числитель, д.знаменатель); };
    kit::Rational r = количество * дробь(м->дробь);
    for (int k = 0; k < м->степеньПи; ++k) r = r * дробь(ПиДробью);
    for (int k = 0; k > м->степеньПи; --k) r = r * kit::Rational(ПиДробью.знаменатель, ПиДробью.числитель);
    return r;
}

const ФормулаТемпературы* формулаПары(std::string_view из, std::string_view в)
{
    for (const auto& ф : ФормулыТемператур)
        if (ф.из == из && ф.в == в) return &ф;
    return nullptr;
}

std::optional<double> абсолютныйНуль(std::string_view шкала)
{
    // -273,15 °C as each scale writes it; the Réaumur degree is 5/4 of a Celsius one.
    if (шкала == "°K" || шкала == "°Ra") return 0.0;
    if (шкала == "°C") return -273.15;
    if (шкала == "°F") return -459.67;
    if (шкала == "°R") return -218.52;
    return std::nullopt;
}

std::optional<ЗначениеТемпературы> перевестиТемпературу(std::string_view из, std::string_view в, double x)
{
    const std::optional<double> нольИз = абсолютныйНуль(из), нольВ = абсолютныйНуль(в);
    if (!нольИз || !нольВ) return std::nullopt;
    if (x < *нольИз) return ЗначениеТемпературы{x, true};
    if (из == в) return ЗначениеТемпературы{x, false};
    const ФормулаТемпературы* ф = формулаПары(из, в);
    if (!ф) return std::nullopt;
    // At absolute zero the constants of a formula cancel only to the last
    // binary digit: what falls below it by that digit is absolute zero.
    return ЗначениеТемпературы{std::max(ф->формула(x), *нольВ), false};
}

std::string_view названиеИсходной(std::string_view единица)
{
    // Every factor of "бар" is the bar (10^5 Pa); the table's "бария" is the
    // barye, a million times smaller.
    if (единица == "бар") return "бар";
    for (const auto& н : ПолныеНазванияЕдиниц)
        if (н.единица == единица) return н.название;
    return {};
}

std::string_view названиеЦелевой(std::string_view единица)
{
    if (единица == ИсключениеЦелевогоНазвания.единица) return ИсключениеЦелевогоНазвания.название;
    return названиеИсходной(единица);
}

const Приставка* приставка(std::string_view название)
{
    for (const auto& п : ТаблицаПриставок)
        if (п.название == название) return &п;
    return nullptr;
}

const Приставка* приставкаПоТексту(std::string_view текст)
{
    for (int k : {12, 9, 6, -12, -9, -6})
        for (const auto& п : ТаблицаПриставок)
            if (п.степень == k && !п.текст.empty() && п.текст == текст) return &п;
    return nullptr;
}

}  // namespace units

#include <cmath>

double units::степеньДесяти(int k) { return std::pow(10.0, k); }
