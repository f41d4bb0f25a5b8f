// Screw length window: which screw, washer, sizes and limits an index gives,
// and the three cases of the length. No Qt.
#pragma once

#include "fasteners/screw_length_tables.h"
#include "fasteners/screws_calc.h"

#include <string_view>
#include <vector>

namespace fasteners {

// The screws window's standard behind an index (its thumbnail and title).
Винт винтДлины(int индекс);

// The washer under the head: chosen in the list (1485), always the spring
// washer (11738), or none.
enum class ШайбаВинта { Выбор, Пружинная, Нет };
ШайбаВинта шайбаВинта(int индекс);
inline constexpr std::string_view пружиннаяШайба = "6402-70";

// The limits row of the screw and the exact thread text; empty without one.
std::string_view строкаПределовВинта(int индекс, std::string_view резьба);

// The sizes the thread list offers: those of the screw that have a limits
// row (M14 and M18 of 1485 and 1488 have none).
std::vector<std::string_view> резьбыВинта(int индекс);

// The length for A: over the longest length no screw; under the shortest the
// shortest; otherwise A + allowance up the series, never past the longest. `ввинчивание` is the
// thread left in the tapped part (length − A − washer), for the first case
// the screw-in depth.
struct ДлинаВинта {
    enum Случай { Превышена, Кратчайший, ПоРяду } случай;
    double L = 0;
    double ввинчивание = 0;
};
ДлинаВинта длинаВинта(double A, double глубина, double s, double Lmin, double Lmax);

}  // namespace fasteners
