/*
 * Finds nuts in the tables and computes their batch mass and designation. For both hex and special
 * nuts a standard and a size or key lead to a fixed-width text record, a field layout tells where
 * its numbers stand, and the mass functions take those numbers already parsed. Hex sizes are
 * matched exactly, special keys after folding look-alike letters.
 */
#include "fasteners/nuts_calc.h"

#include "shell/shared/constants.h"
#include "shell/shared/designation_match.h"

#include <algorithm>

namespace fasteners {

using Модуль1::ПлотностьСтали;

namespace {

constexpr std::string_view крупный = "крупный";

bool одинИз(std::string_view s, std::initializer_list<std::string_view> список)
{
    return std::find(список.begin(), список.end(), s) != список.end();
}

}  // namespace

// ---- hex nuts -------------------------------------------------------------------

const СтандартГайки* стандартГайки(std::string_view номер)
{
    for (const auto& с : стандартыГаек)
        if (с.номер == номер) return &с;
    return nullptr;
}

int исполненийГайки(std::string_view стандарт)
{
    if (одинИз(стандарт, {"5915-70", "5916-70", "15522-70"})) return 2;
    if (стандарт == "15526-70") return 3;
    return 0;
}

bool толькоКрупныйШаг(std::string_view стандарт) { return стандарт == "15526-70"; }

// The blocks are appended from small to large, so their order is the list order. Coarse "5915-70"
// gives М1,6 to М5, then М6, then М8 to М48; "15526-70" with a fine pitch gives an empty list. The
// views point to literals and outlive the call.
std::vector<std::string_view> размерыГаек(std::string_view шаг, std::string_view с)
{
    std::vector<std::string_view> р;
    const auto add = [&р](std::initializer_list<std::string_view> l) { р.insert(р.end(), l.begin(), l.end()); };
    if (шаг == крупный) {
        if (одинИз(с, {"5929-70", "5927-70", "5916-70"})) add({"М1", "М1,4", "М1,6", "М2", "М2,5", "М3", "М4", "М5"});
        if (одинИз(с, {"15526-70", "15524-70", "15523-70"})) add({"М3", "М4", "М5"});
        if (с == "5915-70") add({"М1,6", "М2", "М2,5", "М3", "М4", "М5"});
        if (одинИз(с, {"5916-70", "5915-70", "5929-70", "5927-70", "15524-70", "15523-70", "15526-70"})) add({"М6"});
        add({"М8", "М10", "М12", "М14", "М16", "М18", "М20", "М22", "М24", "М27", "М30", "М36", "М42", "М48"});
    } else {
        if (одинИз(с, {"5929-70", "5916-70"})) add({"М4х0,5", "М5х0,5", "М6х0,75"});
        if (с != "15526-70")
            add({"М8х1", "М10х1,25", "М12х1,25", "М14х1,5", "М16х1,5", "М18х1,5", "М20х1,5", "М22х1,5", "М24х2",
                 "М27х2", "М30х2", "М36х3", "М42х3", "М48х3"});
    }
    return р;
}

std::string_view размерГайкиПоУмолчанию(std::string_view шаг) { return шаг == крупный ? "М20" : "М20х1,5"; }

std::string_view записьГайки(std::string_view стандарт, std::string_view размер)
{
    // An empty size would otherwise match a row whose coarse or fine size is blank.
    if (размер.empty()) return {};
    for (const auto& с : строкиГаек) {
        if (с.стандарт != стандарт) continue;
        if (с.крупный == размер) return с.запись;
        // A fine size without a record of its own uses the coarse one of the same row.
        if (с.мелкий == размер) return с.записьМелкого.empty() ? с.запись : с.записьМелкого;
    }
    return {};
}

ПоляЗаписи поляГайки(std::string_view стандарт)
{
    const СтандартГайки* с = стандартГайки(стандарт);
    // In "S 30H18  M71,44" the height takes four characters from place 6, the letter M stands at
    // 10 and the mass starts at 11. A three-character height moves the mass to 10.
    if (с && с->высота4) return {2, 3, 6, 4, 11, 10};
    return {2, 3, 6, 3, 10, 10};
}

std::string_view поправкаШага(std::string_view размер)
{
    for (const auto& п : поправкиШага)
        if (п.размер == размер) return п.c;
    return {};
}

// Subtracts the correction per nut, then scales from steel to the given density. With M 71.44, H
// 18 and c 0.5 one nut weighs 0.07144 - 0.009 = 0.06244 kg, so 1000 steel nuts weigh 62.44 kg.
double массаПартииГаек(double M, double H, double c, double плотность, double N)
{
    const double d = H * (c / 1000);
    const double m = M / 1000 - d;
    return плотность * ((N * m) / ПлотностьСтали);
}

std::string обозначениеГайки(int исполнение, std::string_view размер, std::string_view стандарт)
{
    // The execution digit is followed directly by the size, as in "Гайка 2М20"; without one the
    // space stays.
    std::string о = исполнение == 2 ? "Гайка 2" : исполнение == 3 ? "Гайка 3" : "Гайка ";
    return о.append(размер).append(" ГОСТ ").append(стандарт);
}

// ---- special nuts ------------------------------------------------------------------

std::string_view номерСпецГаек(СпецГайки вид) { return стандартыСпецГаек[size_t(вид)].номер; }
// The enumerator's value is the index here and is also compared with the вид column of спецГайки,
// so reordering СпецГайки breaks both tables.
std::string_view подсказкаСпецГаек(СпецГайки вид) { return стандартыСпецГаек[size_t(вид)].подсказка; }

std::vector<std::string_view> ключиСпецГаек(СпецГайки вид)
{
    std::vector<std::string_view> к;
    for (const auto& г : спецГайки)
        if (г.вид == int(вид)) к.push_back(г.ключ);
    return к;
}

std::string_view записьСпецГайки(СпецГайки вид, std::string_view ключ)
{
    const std::u32string набранный = shared::foldedDesignation(ключ);
    for (const auto& г : спецГайки)
        if (г.вид == int(вид) && shared::foldedDesignation(г.ключ) == набранный) return г.запись;
    return {};
}

ПоляСпецГайки поляСпецГайки(СпецГайки вид)
{
    // There is no default, so a compiler can warn when a new enumerator is not handled; the two
    // that break share the layout below.
    switch (вид) {
    case СпецГайки::Г3032: return {2, 2, 5, 3, 0, 0, 9, 2, 12};
    case СпецГайки::Г8918: return {2, 2, 0, 0, 5, 2, 8, 2, 11};
    case СпецГайки::Г11860: return {0, 0, 0, 0, 2, 3, 6, 3, 10};
    case СпецГайки::Г6393:
    case СпецГайки::Г11871: break;
    }
    return {2, 3, 0, 0, 0, 0, 6, 2, 9};
}

// Brings a one-nut mass to the per-1000 mass that массаПартииСпецГаек takes: 0.05 becomes 50, and
// 200 steel nuts then weigh 50 / 1000 * 200 = 10 kg.
double множительМассыСпецГаек(СпецГайки вид) { return вид == СпецГайки::Г8918 ? 1000 : 1; }

double массаПартииСпецГаек(double масса1000, double плотность, double N)
{
    return ((масса1000 / 1000) * N / ПлотностьСтали) * плотность;
}

std::string обозначениеСпецГайки(СпецГайки вид, std::string_view ключ)
{
    return std::string("Гайка ").append(ключ).append(" ГОСТ ").append(номерСпецГаек(вид));
}

}  // namespace fasteners
