// Look-ups of the units window: units of a quantity, the factor or the
// temperature formula of a pair of units, full names and prefixes.
#pragma once

#include "kit/rational.h"
#include "units/units_tables.h"

#include <optional>
#include <string_view>

namespace units {

inline constexpr std::string_view Температура = "температура";

const Величина* величина(std::string_view название);
// Whether `единица` is exactly one of the units listed for the quantity.
bool единицаВеличины(std::string_view величина, std::string_view единица);

// The factor of the ordered pair of two different units; none when the pair
// is not in the table.
const Множитель* множительПары(std::string_view из, std::string_view в);

// The amount in `из` written in `в`, exactly: the amount times the pair's
// exact factor (π taken as ПиДробью); the amount itself for the same unit,
// 0 for a pair the table lacks.
kit::Rational перевести(const kit::Rational& количество, std::string_view из, std::string_view в);
const ФормулаТемпературы* формулаПары(std::string_view из, std::string_view в);

// Absolute zero in a temperature scale; none for a text that is no scale.
std::optional<double> абсолютныйНуль(std::string_view шкала);

// A temperature x in the scale `из` written in the scale `в` (x itself for
// the same scale), or the fault that no temperature lies below absolute
// zero; none for a pair of scales the table lacks.
struct ЗначениеТемпературы {
    double значение = 0;
    bool нижеАбсолютногоНуля = false;
};
std::optional<ЗначениеТемпературы> перевестиТемпературу(std::string_view из, std::string_view в, double x);

// The name under the source list, and under the target list; empty for a
// text that is no unit.
std::string_view названиеИсходной(std::string_view единица);
std::string_view названиеЦелевой(std::string_view единица);

const Приставка* приставка(std::string_view название);
// The prefix whose caret text is exactly `текст`, tested in the order
// 12, 9, 6, -12, -9, -6.
const Приставка* приставкаПоТексту(std::string_view текст);

}  // namespace units

namespace units {
// 10 raised to the whole number k.
double степеньДесяти(int k);
}  // namespace units
