/*
 * Supplies stud data and formulas as functions that keep no state between calls. The family found
 * from the standard selects both the packed row of a size and the layout for cutting it. The
 * numbers from that row give the thread lengths, and these go on into the mass.
 */
#include "fasteners/studs_calc.h"

#include "fasteners/metiz_tables.h"
#include "kit/decimal_steps.h"
#include "shell/shared/constants.h"

#include <cmath>

namespace fasteners {

namespace {

// Each pair is a start position, counted from 1, and a width, in the field order of ПоляШпильки.
// The last pairs end exactly at the row lengths: 33 and 3 at character 35 here, 37 and 3 at
// character 39 in the tapped-hole layout.
const ПоляШпильки сквозные{{1, 4}, {6, 3}, {10, 3}, {14, 3}, {18, 3}, {22, 3}, {26, 3}, {30, 2}, {33, 3}};
const ПоляШпильки резьбовые{{1, 4}, {6, 2}, {9, 3}, {13, 3}, {17, 3}, {21, 3}, {29, 3}, {33, 3}, {37, 3}};

}  // namespace

bool сквознаяШпилька(std::string_view стандарт)
{
    // Val of the first five characters: the leading digits count.
    long число = 0;
    // "22042-76" gives 22042 and is a through stud, "22032-76" gives 22032 and is not; text
    // without leading digits stays at 0.
    for (char c : стандарт.substr(0, 5)) {
        if (c < '0' || c > '9') break;
        число = число * 10 + (c - '0');
    }
    return число >= 22042;
}

std::string_view строкаШпильки(bool сквозная, std::string_view размер)
{
    for (const auto& с : строкиШпилек)
        if (с.размер == размер) return сквозная ? с.сквозная : с.резьбовая;
    return {};
}

std::vector<std::string_view> размерыШпилекМелкие()
{
    std::vector<std::string_view> out;
    // A Latin "x" in the size marks a fine thread; a Cyrillic letter would not match.
    for (const auto& с : строкиШпилек)
        if (с.размер.find('x') != std::string_view::npos) out.push_back(с.размер);
    return out;
}

const ПоляШпильки& поляШпильки(bool сквозная) { return сквозная ? сквозные : резьбовые; }

std::vector<int> длиныШпильки(double lmin, double lmax)
{
    std::vector<int> out;
    for (double v : рядШпилек)
        if (lmin <= v && v <= lmax) out.push_back(int(v));
    return out;
}

std::optional<double> ввинчиваемыйКонец(std::string_view стандарт, double d)
{
    if (стандарт.size() < 5 || сквознаяШпилька(стандарт)) return std::nullopt;
    // "22032-76" and "22033-76" take the first column, each pair the next.
    int столбец = -1;
    // The column comes from the position in the table: entries 0 and 1 give 0, entries 8 and 9
    // give 4. Reordering the first ten standards would silently pick wrong ends.
    for (size_t i = 0; i < 10; ++i)
        if (стандартыШпилек[i].номер == стандарт) столбец = int(i / 2);
    if (столбец < 0) return std::nullopt;
    // The comparison is exact, so d must be the nominal value as tabulated.
    for (const auto& к : ввинчиваемыеКонцы)
        if (к.d == d) return к.b1[size_t(столбец)];
    return std::nullopt;
}

std::optional<double> уменьшенныйСтержень(std::string_view размер)
{
    for (const auto& у : уменьшенныеСтержни)
        if (у.размер == размер) return у.диаметр;
    return std::nullopt;
}

РезьбаШпильки резьбаШпильки(bool сквозная, const РядШпильки& р, double d, double L, double b1)
{
    РезьбаШпильки out;
    const double b = L <= р.L1 ? р.b01 : L <= р.L2 ? р.b02 : р.b03;
    if (сквозная) {
        out.полная = L <= р.L0;
        // Zeros here mean thread over the whole length; массаШпильки with two diameters would then
        // count all of it at d.
        out.b6 = out.b7 = out.полная ? 0 : b;
    } else {
        // For d 12, P 1.75 and L 30 within L0, the nut end is 30 - 6 - 3.5 = 20.5, rounded to 21.
        out.b6 = b1;
        // Up to L0 the nut-end thread follows the length, to whole millimetres
        // rounded half up.
        out.b7 = L <= р.L0 ? kit::decimalStepsLiteral(L - d / 2 - 2 * р.P, 0) : b;
    }
    return out;
}

std::string обозначениеШпильки(bool исполнение1, bool полная, std::string_view размер, std::string_view длина,
                               std::string_view стандарт)
{
    std::string s = исполнение1 || полная ? "Шпилька " : "Шпилька 2 ";
    s += размер;
    s += "x";
    s += длина;
    s += " ГОСТ ";
    s += стандарт;
    return s;
}

// Lt must include the screw-in end, since b6 is subtracted from it. Dividing by 1e6 gives
// kilograms for millimetres and a density in g/cm³: 7.85 with d2 10 and Lt 100 gives about 0.062.
double массаШпильки(bool дваДиаметра, double ρ, double d, double P, double Lt, double b6, double b7)
{
    using Модуль1::Пи;
    const double d2 = d - множительD2 * P;
    if (дваДиаметра) return ρ * Пи * (d * d * (Lt - b6 - b7) + d2 * d2 * (b6 + b7)) / 4 / 1e6;
    return ρ * Пи * d2 * d2 * Lt / 4 / 1e6;
}

}  // namespace fasteners
