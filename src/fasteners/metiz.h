// Module Метиз: the look-ups the three length windows share. Each gives a
// number or nothing; nothing counts as 0 in sums and as "" in texts.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace fasteners {

// The smallest value of the series not below x (lower bound strict, upper
// inclusive); nothing for x <= 0, above the series or not a number.
std::optional<double> ДлинаШпилькиПоРяду(double x);
std::optional<double> ДлинаБолтаПоРяду(double x);

// The coarse pitch of exactly this diameter; no rounding to a neighbour.
std::optional<double> ШагКрупный(double d);

// Height of a nut / thickness of a washer of exactly this standard text and diameter.
std::optional<double> ВысотаГайки(std::string_view стандарт, double d);
std::optional<double> ТолщинаШайбы(std::string_view стандарт, double d);

// The nut standards the length windows offer for a diameter: each from the
// first diameter of its column of heights on, in the columns' order.
std::vector<std::string_view> гайкиДляДиаметра(double d);

// The washer standards of the length windows' lists with their tooltips.
struct ШайбаДлины {
    std::string_view номер, подсказка;
};
extern const std::array<ШайбаДлины, 4> шайбыДлины;

// Nothing as 0, for the windows' sums.
inline double илиНоль(std::optional<double> v) { return v.value_or(0.0); }

}  // namespace fasteners
