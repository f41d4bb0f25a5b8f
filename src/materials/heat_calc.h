// Hardness conversion by table row, the heating time of a blank and the
// linear expansion of a part on heating.
#pragma once

#include "materials/hardness_data.h"

#include <array>
#include <optional>
#include <string_view>

namespace materials {

// The run of the scale at a position of the scale list; any position but
// 0 to 4 (none chosen included) is HV.
const ПрогонШкалы& прогонШкалы(int позиция);

// The five other scales shown beside the chosen one, as positions of the
// scale list, in the order HRC, HRA, HRB, HB, HSD, HV.
std::array<int, 5> другиеШкалы(int позиция);

// The factor of a list text, matched exactly; none for a text that is no item.
std::optional<double> множительНагрева(Нагрев список, std::string_view текст);

// Heating time in minutes of a blank of size s mm: 2 minutes plus 0,1
// minute a millimetre, times the medium, shape and sides factors.
double времяНагрева(double s, double Km, double Kf, double Ks);

// Steel melts near 1 500 °C: no part is heated above it.
inline constexpr double НаибольшаяТемпература = 1500;

// What makes an expansion or its temperature one no part can have.
enum class ОшибкаРасширения {
    Нет,
    НулевойРазмер,  // a size of 0 expands at no temperature
    ВышеПлавления,  // the temperature found or given passes НаибольшаяТемпература
};

struct Расширение {
    double значение = 0;
    ОшибкаРасширения ошибка = ОшибкаРасширения::Нет;
};

// Linear expansion with the fixed coefficient 12·10⁻⁶ per degree: the
// temperature that gives the expansion e mm to the size L mm, and the
// expansion at the temperature t, each with its fault.
Расширение температураНагрева(double e, double L);
Расширение расширениеПриНагреве(double t, double L);

}  // namespace materials
