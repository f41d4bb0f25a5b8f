/*
 * Answers questions about carbide tips from static tables: which standard a name means, which
 * codes it offers, how a code's execution reads, and what factor a grade has. The tip's row number
 * ties the catalogue to its standard, and the views and pointers returned lead into those tables.
 */
#include "materials/tips_data.h"

#include "kit/decimal_steps.h"

#include <algorithm>
#include <cmath>

namespace materials {

namespace {
// Т8К7 is offered by five standards but has no row of its own: the ratio of
// the mid densities of Т8К7 and Т15К6 in the hard-alloy table.
constexpr double коэффициентТ8К7 = 25.8 / 22.7;
}  // namespace

std::optional<int> стандартПластин(std::string_view имя)
{
    for (int i = 0; i < int(СтандартыПластин.size()); ++i)
        if (СтандартыПластин[std::size_t(i)].имя == имя) return i;
    return std::nullopt;
}

const ПластинаКаталога* пластина(std::string_view код)
{
    // Binary search, which finds codes only while the catalogue stays ascending by code.
    auto it = std::lower_bound(КаталогПластин.begin(), КаталогПластин.end(), код,
                               [](const ПластинаКаталога& п, std::string_view к) { return п.код < к; });
    return it != КаталогПластин.end() && it->код == код ? &*it : nullptr;
}

std::vector<std::string_view> обозначения(std::string_view стандарт)
{
    std::vector<std::string_view> коды;
    if (стандарт == ВсеГосты) {
        for (const auto& п : КаталогПластин) коды.push_back(п.код);
        return коды;
    }
    const auto s = стандартПластин(стандарт);
    if (!s) return коды;
    std::vector<const ПластинаКаталога*> свои;
    for (const auto& п : КаталогПластин)
        if (п.стандарт == *s) свои.push_back(&п);
    // The catalogue runs by code, so a standard's own order has to be restored from место.
    std::sort(свои.begin(), свои.end(), [](auto* a, auto* b) { return a->место < b->место; });
    for (auto* п : свои) коды.push_back(п->код);
    return коды;
}

std::string исполнение(const ПластинаКаталога& п)
{
    // Reads the fourth and fifth characters, so a code needs at least five. For 12345 the tens
    // digit 4 is even: "2", "Левая" or "5 Левая", depending on the rule.
    const bool нечетныеДесятки = (п.код[3] - '0') % 2 == 1;
    const std::string рука = нечетныеДесятки ? "Правая" : "Левая";
    switch (СтандартыПластин[std::size_t(п.стандарт)].исполнение) {
    case Исполнение::ПоследняяЦифра: return std::string(1, п.код[4]);
    case Исполнение::ДесяткиНомер: return нечетныеДесятки ? "1" : "2";
    case Исполнение::ДесяткиРука: return рука;
    case Исполнение::ПоследняяЦифраИРука: return std::string(1, п.код[4]) + " " + рука;
    case Исполнение::Нет: break;
    }
    return {};
}

double коэффициентСплава(std::string_view марка)
{
    for (const auto& к : КоэффициентыСплавов)
        if (к.марка == марка) return к.коэффициент;
    if (марка == "Т8К7") return коэффициентТ8К7;
    return 0.0;
}

МассаПартии массаПартии(double граммы)
{
    // 999.96 g stays in grams even if it rounds to 1000.0; 1234.4 g becomes 1234 / 1000 = 1.234
    // kg.
    if (граммы < 1000) return {kit::decimalStepsLiteral(граммы, 1) / 10, false};
    return {kit::decimalStepsLiteral(граммы, 0) / 1000, true};
}

}  // namespace materials
