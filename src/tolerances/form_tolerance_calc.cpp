/*
 * Finds tolerance cells by the exact texts of the window lists. An interval text becomes a row by
 * its position in its set; the row and the degree then give an index into the shared series, or a
 * row and column of a literal table for the unspecified tolerances. A text that matches nothing
 * ends in an empty result, not an error.
 */
#include "tolerances/form_tolerance_calc.h"

#include <algorithm>
#include <iterator>

namespace tolerances {

namespace {

// The position found serves as a row or column number, so reordering a text array shifts the cells
// it selects.
template <class Range>
std::optional<int> позиция(const Range& тексты, std::string_view текст)
{
    const auto it = std::find(std::begin(тексты), std::end(тексты), текст);
    if (it == std::end(тексты)) return std::nullopt;
    return int(it - std::begin(тексты));
}

template <class Range>
const ВидДопуска* найтиВид(const Range& виды, std::string_view текст)
{
    for (const auto& в : виды)
        if (в.вид == текст) return &в;
    return nullptr;
}

}  // namespace

const ВидДопуска* видДопуска(std::string_view текст) { return найтиВид(ВидыДопусков, текст); }
const ВидДопуска* видНеуказанного(std::string_view текст) { return найтиВид(ВидыНеуказанных, текст); }

int началоТаблицы(int таблица)
{
    static constexpr int начала[] = {0, 2, 1, 5};
    // Unchecked: the table must be 1 to 4, which допускПоТаблице ensures first.
    return начала[таблица - 1];
}

// A degree moves two places along the series, an interval one. Table 2, last row 15, degree 16
// gives 2 + 15 + 30 = 47, the last of the 48 values, so a longer interval set or another degree
// would make at() throw.
double ячейкаТаблицы(int таблица, int i, int d) { return РядДопусков.at(началоТаблицы(таблица) + i + 2 * (d - 1)); }

std::optional<double> допускПоТаблице(int таблица, std::string_view интервал, double степень)
{
    if (таблица < 1 || таблица > 4) return 0.0;
    const auto i = таблица <= 2 ? позиция(ИнтервалыДлин, интервал) : позиция(ИнтервалыДиаметров, интервал);
    if (!i) return std::nullopt;
    // Compared with whole degrees, so 7.5 matches none and gives no cell.
    for (int d = 1; d <= 16; ++d)
        if (степень == d) return ячейкаТаблицы(таблица, *i, d);
    return std::nullopt;
}

ПоказДопуска вЕдиницахСтепени(double мкм, double степень)
{
    if (степень < 13) return {мкм, false};
    return {мкм / 1000, true};
}

std::optional<double> неуказанныйДопуск(int таблица, std::string_view интервал, std::string_view степень)
{
    const auto j = позиция(СтепениНеуказанных, степень);
    if (!j) return std::nullopt;
    if (таблица == 1 || таблица == 2) {
        const auto i = позиция(ИнтервалыДлин, интервал);
        if (!i) return std::nullopt;
        return (таблица == 1 ? НеуказанныеТаблица1 : НеуказанныеТаблица2)[*i][*j];
    }
    if (таблица == 3 || таблица == 4) {
        const auto i = позиция(ИнтервалыДиаметров, интервал);
        if (!i) return std::nullopt;
        return НеуказанныеТаблица34[*i][*j];
    }
    return std::nullopt;
}

}  // namespace tolerances
