/*
 * Answers look-ups by scanning constant tables from the start, with an empty optional for a miss.
 * Lengths are rounded up to a series, while pitches, nut heights and washer thicknesses need an
 * exact match.
 */
#include "fasteners/metiz.h"

#include "fasteners/metiz_tables.h"

namespace fasteners {

namespace {

// Tests x against the intervals between neighbours, so the series must ascend. In a series 10, 12,
// 16, both 10.5 and 12 give 12, and 17 gives nothing.
template <std::size_t N>
std::optional<double> поРяду(const std::array<double, N>& ряд, double x)
{
    double нижняя = 0;
    for (double v : ряд) {
        if (x > нижняя && x <= v) return v;
        нижняя = v;
    }
    return std::nullopt;  // also NaN: every comparison is false
}

// Diameters are compared with ==, so d should come straight from a decimal such as 2.5, not from
// arithmetic that leaves a residue.
template <std::size_t N>
std::optional<double> найти(const std::array<РазмерМетиза, N>& таблица, std::string_view стандарт, double d)
{
    for (const auto& р : таблица)
        if (р.стандарт == стандарт && р.d == d) return р.значение;
    return std::nullopt;
}

}  // namespace

std::optional<double> ДлинаШпилькиПоРяду(double x) { return поРяду(рядШпилек, x); }
std::optional<double> ДлинаБолтаПоРяду(double x) { return поРяду(рядБолтов, x); }

std::optional<double> ШагКрупный(double d)
{
    for (const auto& ш : шагиКрупные)
        if (ш.d == d) return ш.P;
    return std::nullopt;
}

std::optional<double> ВысотаГайки(std::string_view стандарт, double d) { return найти(высотыГаек, стандарт, d); }
std::optional<double> ТолщинаШайбы(std::string_view стандарт, double d) { return найти(толщиныШайб, стандарт, d); }

const std::array<ШайбаДлины, 4> шайбыДлины = {{
    {"6402-70", "Шайбы пружинные"},
    {"6958-78", "Шайбы увеличенные"},
    {"10450-78", "Шайбы уменьшенные"},
    {"11371-78", "Шайбы нормальные"},
}};

std::vector<std::string_view> гайкиДляДиаметра(double d)
{
    // The table runs column by column, each from its smallest diameter up.
    std::vector<std::string_view> г;
    // A change of standard marks a column's first row, hence its smallest diameter. A column
    // starting at 3 is offered for 8 even without a row for 8. Rows of one standard must stay
    // together, or it is listed twice.
    for (size_t i = 0; i < высотыГаек.size(); ++i)
        if ((i == 0 || высотыГаек[i - 1].стандарт != высотыГаек[i].стандарт) && высотыГаек[i].d <= d)
            г.push_back(высотыГаек[i].стандарт);
    return г;
}

}  // namespace fasteners
