/*
 * Looks up hex bolts and the bolts coded "7002-NNNN" in constant tables, builds their text rows
 * and designations, and computes their masses. For a hex bolt the standard leads to its executions
 * and thread sizes, and standard and size together to the length and head rows; a filled-in
 * ГеометрияБолта gives the steel mass, which is then scaled to a batch of some material. The
 * functions keep no state. A failed lookup gives an empty text or list, a null pointer or 0, which
 * the caller has to check.
 */
#include "fasteners/bolts_calc.h"

#include "shell/shared/constants.h"

#include <algorithm>

namespace fasteners {

namespace {

bool одинИз(std::string_view s, std::initializer_list<std::string_view> list)
{
    return std::find(list.begin(), list.end(), s) != list.end();
}

// The standards titled with an ordinary (not reduced) hexagon head.
bool обычнаяГоловка(std::string_view стандарт) { return одинИз(стандарт, {"7798-70", "7805-70", "15589-70"}); }

bool семерка(std::string_view стандарт)
{
    // Both head lookups below use this list: it admits М8 in головкаПоПаре and all diameters of
    // the table in головкаПоДиаметру.
    return одинИз(стандарт, {"7798-70", "7796-70", "7795-70", "7805-70", "7808-70", "7811-70"});
}

std::string вправо(std::string_view text, size_t width)
{
    // Pads on the left, so 25 in width 3 becomes " 25". A longer text is returned whole, not cut,
    // and would shift the fields after it in a row.
    std::string s(text);
    return text.size() < width ? std::string(width - text.size(), ' ') + s : s;
}
std::string вправо(int v, size_t width) { return вправо(std::to_string(v), width); }

using Модуль1::Пи;
using Модуль1::ПлотностьСтали;
constexpr double kPitchFactor = 0.649519053;

// Steel mass in kg of a cylinder of diameter x and length l.
double T(double x, double l) { return ((l * (x * x)) * Пи / 4) * ПлотностьСтали / 1e6; }
// A hole of diameter x and length l.
double R(double x, double l) { return ((Пи * (x * x) / 4) * l) * ПлотностьСтали / 1e6; }

constexpr std::string_view kCodePrefix = "7002-";

}  // namespace

std::string_view названиеСтандарта(std::string_view стандарт)
{
    for (const auto& с : стандартыБолтов)
        if (с.номер == стандарт) return с.название;
    return {};
}

bool сПодголовком(std::string_view стандарт) { return одинИз(стандарт, {"7811-70", "7795-70", "15590-70"}); }

std::vector<std::string_view> исполненияСтандарта(std::string_view стандарт)
{
    if (одинИз(стандарт, {"7795-70", "7796-70", "7808-70", "7811-70"})) return {"1", "2", "3", "4", "5"};
    if (одинИз(стандарт, {"7798-70", "7805-70"})) return {"1", "2", "3"};
    if (одинИз(стандарт, {"15590-70", "15591-70"})) return {"1", "2"};
    // "15589-70" is in none of the lists above, so it gets the same empty result as an unknown
    // text.
    return {};
}

СписокРазмеров размерыРезьбы(std::string_view видРезьбы, std::string_view стандарт)
{
    СписокРазмеров список;
    const bool мелкий = видРезьбы == "мелкий";
    // The fine list is the same under every standard; a coarse list starts
    // at the standard's smallest diameter.
    double отD = 0;
    if (!мелкий) {
        if (одинИз(стандарт, {"7795-70", "7798-70", "7811-70"})) отD = 6;
        else if (одинИз(стандарт, {"7796-70", "7808-70"})) отD = 8;
        else if (стандарт == "7805-70") отD = 1.6;
        else if (одинИз(стандарт, {"15589-70", "15590-70", "15591-70"})) отD = 20;
        else return список;
    }
    // A size counts as fine when its text holds a Latin x, as in "М8x1". So "7796-70" with coarse
    // threads keeps "М8" and larger and skips "М8x1". At least one size must pass, because the
    // default is taken from the front of the list.
    for (const auto& р : размерыБолтов) {
        const bool мелкийРазмер = р.размер.find('x') != std::string_view::npos;
        if (мелкийРазмер == мелкий && р.d >= отD) список.размеры.push_back(р.размер);
    }
    // "7805-70" starts at М4, the smallest size that comes in every execution.
    список.поУмолчанию = !мелкий && стандарт == "7805-70" ? std::string_view("М4") : список.размеры.front();
    return список;
}

const РазмерБолта* размерБолта(std::string_view размер)
{
    for (const auto& р : размерыБолтов)
        if (р.размер == размер) return &р;
    return nullptr;
}

std::string строкаДлины(std::string_view стандарт, std::string_view размер)
{
    const РазмерБолта* р = размерБолта(размер);
    if (!р) return {};
    // The same size can have two minimum lengths, chosen by the kind of standard. A zero marks a
    // size that has none, and the whole row is then empty.
    const int lmin = сПодголовком(стандарт) ? р->lminПодголовок : р->lminОбычные;
    if (lmin == 0) return {};
    // Each number is padded to a fixed width and followed by a letter, so a field can be found by
    // position: a minimum of 25 reads "A 25B". A zero b2 becomes "---", which keeps the width.
    return вправо(р->шаг, 4) + "A" + вправо(lmin, 3) + "B" + вправо(р->lmax, 3) + "C" + вправо(р->lfull, 3) + "D"
        + вправо(р->b1, 3) + "E" + (р->b2 ? вправо(р->b2, 3) : std::string("---"));
}

std::vector<int> длиныОтДо(double lmin, double lmax)
{
    std::vector<int> длины;
    for (int v : РядДлин)
        if (lmin <= v && lmax >= v) длины.push_back(v);
    return длины;
}

std::string строкаГоловки(const Головка& г)
{
    if (г.S.empty()) return {};
    std::string row = "S";
    row += вправо(г.S, 3);
    row += "H";
    row += вправо(г.H, 3);
    row += "M";
    row += г.M;
    return row;
}

std::string головкаПоПаре(std::string_view стандарт, std::string_view размер)
{
    bool есть;
    // First decides whether the standard has this small size at all: up to М5 only "7805-70" does.
    // Sizes beyond М8 give an empty row here and are found through головкаПоДиаметру.
    if (одинИз(размер, {"М1,6", "М2", "М2,5", "М3", "М4", "М5"})) есть = стандарт == "7805-70";
    else if (размер == "М6") есть = одинИз(стандарт, {"7798-70", "7795-70", "7805-70", "7811-70"});
    else if (одинИз(размер, {"М8", "М8x1"})) есть = семерка(стандарт);
    else есть = false;
    if (!есть) return {};
    for (const auto& г : головкиПоРазмеру)
        if (г.размер == размер) return строкаГоловки(обычнаяГоловка(стандарт) ? г.обычная : г.уменьшенная);
    return {};
}

std::string головкаПоДиаметру(std::string_view стандарт, double N)
{
    for (const auto& г : головкиПоДиаметру) {
        if (г.N != N) continue;
        // The second group of standards starts at 20, as it does in размерыРезьбы: 16 under
        // "15589-70" gives an empty row.
        const bool есть = семерка(стандарт) || (г.N >= 20 && одинИз(стандарт, {"15589-70", "15591-70", "15590-70"}));
        if (есть) return строкаГоловки(обычнаяГоловка(стандарт) ? г.обычная : г.уменьшенная);
    }
    return {};
}

int длинаПодголовка(std::string_view размер)
{
    for (const auto& п : ДлинаПодголовка)
        if (п.размер == размер) return п.k;
    return 0;
}

double диаметрРазмера(std::string_view размер)
{
    const РазмерБолта* р = размерБолта(размер);
    return р ? р->d : 0;
}

std::string_view отверстияРазмера(std::string_view размер)
{
    for (const auto& о : отверстияПоРазмеру)
        if (о.размер == размер) return о.строка;
    return {};
}

std::string_view отверстияДиаметра(double N)
{
    for (const auto& о : отверстияПоДиаметру)
        if (о.N == N) return о.строка;
    return {};
}

double массаБолтаСталь(const ГеометрияБолта& g)
{
    // The threaded length is weighed as a plain cylinder of the reduced diameter d2: d = 10 and P
    // = 1.5 give about 9.03.
    const double d2 = (g.d * 1) - (g.P * kPitchFactor);
    double m;
    // The shank is added to the mass g.M in one of three ways. With a neck, k is weighed at full
    // diameter and L - k at d2, so L must not be less than k. Otherwise L = 60 with Lfull = 26
    // gives 34 at full diameter and 26 at d2, while L = 20 is all thread.
    if (g.подголовок) m = g.M + T(g.d, g.k) + T(d2, g.L - g.k);
    else if (g.Lfull <= g.L) m = g.M + T(g.d, g.L - g.Lfull) + T(d2, g.Lfull);
    else m = g.M + T(d2, g.L);
    // The recess in the head's top face: 0.8·S across, 0.3·H deep.
    const double Q = (((Пи * ((0.8 * g.S) * (0.8 * g.S)) / 4) * g.H) * 0.3) * ПлотностьСтали / 1e6;
    // The execution E decides what is taken off: under these rules a hole across the shank (2), a
    // hole through the head (3), the recess (4), or recess and shank hole together (5). Under the
    // other rules only execution 2 loses anything, and that is the recess.
    if (g.правилаСемерки) {
        if (g.E == 2) m = m - R(g.С, d2);
        else if (g.E == 3) m = m - R(g.Г, 2 * g.S - g.Г);
        else if (g.E == 4) m = m - Q;
        else if (g.E == 5) m = (m - Q) - R(g.С, d2);
    } else if (g.E == 2) {
        m = m - Q;
    }
    return m;
}

double массаПартииБолтов(double массаСталь, double плотность, double количество)
{
    // Dividing by the density of steel leaves the volume, which any other density turns back into
    // a mass.
    return количество * ((массаСталь / ПлотностьСтали) * плотность);
}

std::string обозначениеБолта(std::string_view исполнение, double E, std::string_view размер, std::string_view длина,
                             std::string_view стандарт)
{
    // Execution 1 and the four smallest sizes go without the execution mark: "Болт М8x40 ГОСТ
    // 7798-70", but "Болт 2М8x40 ГОСТ 7798-70" for execution 2.
    const bool безИсполнения = E == 1 || одинИз(размер, {"М1,6", "М2", "М2,5", "М3"});
    std::string s = "Болт ";
    if (!безИсполнения) s += исполнение;
    s += размер;
    s += "x";
    s += длина;
    s += " ГОСТ ";
    s += стандарт;
    return s;
}

std::string_view названиеПазовых(СтандартПазовых с)
{
    switch (с) {
    case СтандартПазовых::Г12201: return "Болты быстросъемные к станочным пазам";
    case СтандартПазовых::Г13152: return "Болты к станочным обработанным пазам";
    case СтандартПазовых::Г14724: return "Болты откидные";
    }
    return {};
}

std::string_view номерПазовых(СтандартПазовых с)
{
    switch (с) {
    case СтандартПазовых::Г12201: return "12201-66";
    case СтандартПазовых::Г13152: return "13152-67";
    case СтандартПазовых::Г14724: return "14724-69";
    }
    return {};
}

std::vector<std::string> кодыПазовых(СтандартПазовых с)
{
    int first = 351, last = 392;
    if (с == СтандартПазовых::Г13152) first = 2461, last = 2720;
    if (с == СтандартПазовых::Г14724) first = 551, last = 631;
    std::vector<std::string> коды;
    for (int c = first; c <= last; ++c) {
        std::string digits = std::to_string(c);
        // Numbers are filled up to four digits, 351 becoming "7002-0351". They must not exceed
        // 9999, or the unsigned count of zeros would wrap round.
        коды.push_back(std::string(kCodePrefix) + std::string(4 - digits.size(), '0') + digits);
    }
    return коды;
}

namespace {
// The four digits of a code text "7002-NNNN", else -1.
int номерКода(std::string_view код)
{
    // The length check leaves exactly four characters for the loop, and leading zeros drop out:
    // "7002-0351" gives 351.
    if (код.size() != 9 || код.substr(0, 5) != kCodePrefix) return -1;
    int n = 0;
    for (char ch : код.substr(5)) {
        if (ch < '0' || ch > '9') return -1;
        n = n * 10 + (ch - '0');
    }
    return n;
}
}  // namespace

const ПазовыйБолт* пазовыйБолт(std::string_view код)
{
    const int n = номерКода(код);
    for (const auto& б : пазовыеБолты)
        if (б.код == n) return &б;
    return nullptr;
}

std::string строкаПазового(const ПазовыйБолт& б)
{
    // The thread text comes first and unpadded, so the fields are found from the letter L onwards,
    // not from the start of the row.
    return std::string(б.резьба) + "L" + вправо(б.L, 3) + "b" + вправо(б.b, 2) + "D" + вправо(б.D, 3) + "H"
        + вправо(б.H, 4) + "I" + вправо(б.I, 3) + "G" + std::to_string(б.G);
}

const УвеличеннаяРезьбаЗапись* увеличеннаяРезьба(std::string_view код)
{
    const int n = номерКода(код);
    for (const auto& з : УвеличеннаяРезьба)
        if (з.код == n) return &з;
    return nullptr;
}

double массаПартииПазовых(double масса1000, double плотность, double количество)
{
    // The table mass is for a thousand pieces: 250 is 0.25 each, so 8 pieces in steel give 2.
    return количество * (((масса1000 / 1000) / ПлотностьСтали) * плотность);
}

}  // namespace fasteners
