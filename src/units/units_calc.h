// Look-ups of the units window: units of a quantity, the exact conversion
// of an amount between two of them, full names and prefixes.
#pragma once

#include "kit/rational.h"
#include "units/units_tables.h"

#include <optional>
#include <string_view>

namespace units {

inline constexpr std::string_view Температура = "температура";

const Величина* величина(std::string_view название);
// The unit `единица` of the quantity, exactly as listed; none for a text
// that is none of its units.
const Единица* единицаВеличины(std::string_view величина, std::string_view единица);

// The amount in `из` written in `в`, exactly: through the quantity's base
// unit, (x + смещение) · множитель there and back (π taken as ПиДробью);
// none when either text is no unit of the quantity.
std::optional<kit::Rational> перевести(const kit::Rational& количество, std::string_view величина, std::string_view из,
                                       std::string_view в);

// Absolute zero in a temperature scale; none for a text that is no scale.
std::optional<kit::Rational> абсолютныйНуль(std::string_view шкала);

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
