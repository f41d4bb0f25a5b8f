// The hardness conversion table and the factors of the heating time.
#pragma once

#include <array>
#include <string_view>

namespace materials {

inline constexpr int СтрокТвердости = 162;

// The table as the window's hidden lists hold it: element 0 the row
// numbers "0" to "161", elements 1 to 6 the scales HRC, HRA, HRB, HV, HB,
// HSD (HV before HB and HSD), "-" on the rows outside a scale's run.
extern const std::array<std::array<std::string_view, СтрокТвердости>, 7> Комбо5Элементы;

// The run of rows of the scale at each position of the scale list
// (HRC, HRA, HRB, HB, HSD, HV) and the element that holds it.
struct ПрогонШкалы {
    std::string_view шкала;
    int первая, последняя;
    int элемент;
};
extern const std::array<ПрогонШкалы, 6> ПрогоныШкал;

// Factors of the heating time by the texts of the three lists.
enum class Нагрев { Среда, Форма, Стороны };
struct МножительНагрева {
    Нагрев список;
    std::string_view текст;
    double множитель;
};
extern const std::array<МножительНагрева, 10> МножителиНагрева;

}  // namespace materials
