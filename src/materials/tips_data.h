// Brazed carbide tips: the 32 standards with their purposes, grades and
// drawings, the catalogue of 548 designations, and the grade factors.
// Plain data and lookups, no Qt.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace materials {

// How a standard names the execution of its tips from the code.
enum class Исполнение {
    Нет,
    ПоследняяЦифра,       // "1", "2", "3"
    ДесяткиНомер,         // "1" for an odd tens digit, "2" for an even one
    ДесяткиРука,          // "Правая" / "Левая" by the tens digit
    ПоследняяЦифраИРука,  // "1 Правая", "2 Левая"
};

struct СтандартПластин {
    std::string_view имя;
    std::string_view назначение;
    std::array<std::string_view, 18> сплавы;
    int числоСплавов;
    std::string_view рисунок;
    Исполнение исполнение;
    double поправкаМассы;
};

struct ПластинаКаталога {
    std::string_view код;
    int стандарт;              // row of СтандартыПластин
    int место;                 // place in its standard's list
    double масса;              // grams in Т15К6 before the correction; < 0 when unknown
    std::string_view габарит;  // empty when unknown
};

struct КоэффициентСплава {
    std::string_view марка;
    double коэффициент;
};

struct ПечатнаяМасса {
    std::string_view код;
    double масса;
};
struct ПечатныйГабарит {
    std::string_view код;
    std::string_view габарит;
};

extern const std::array<СтандартПластин, 32> СтандартыПластин;
// Ascending by code.
extern const std::array<ПластинаКаталога, 548> КаталогПластин;
extern const std::array<КоэффициентСплава, 19> КоэффициентыСплавов;
extern const std::array<ПечатнаяМасса, 150> ПечатныеМассы;
extern const std::array<ПечатныйГабарит, 98> ПечатныеГабариты;

inline constexpr std::string_view ВсеГосты = "Все ГОСТы";
inline constexpr std::string_view СплавПоУмолчанию = "Т15К6";

// Row of the standard named exactly by this text; nullopt for any other text.
std::optional<int> стандартПластин(std::string_view имя);
// The catalogue row of exactly this code; nullptr for any other text.
const ПластинаКаталога* пластина(std::string_view код);
// The codes of the entry named by the text: all ascending for "Все ГОСТы",
// a standard's in its own order, none for any other text.
std::vector<std::string_view> обозначения(std::string_view стандарт);
// The execution of a catalogue tip by its standard's rule ("" when none).
std::string исполнение(const ПластинаКаталога& п);
// The factor of a grade relative to Т15К6; 0 for a text not in the table.
double коэффициентСплава(std::string_view марка);

// The batch mass as shown: grams to one decimal below 1000 g (tested on the
// unrounded mass), else kilograms to three decimals.
struct МассаПартии {
    double значение;
    bool килограммы;
};
МассаПартии массаПартии(double граммы);

}  // namespace materials
