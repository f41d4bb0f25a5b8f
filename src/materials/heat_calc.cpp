#include "materials/heat_calc.h"

#include "shell/shared/limits.h"

#include <cmath>

namespace materials {

const ПрогонШкалы& прогонШкалы(int позиция)
{
    return ПрогоныШкал[позиция >= 0 && позиция <= 4 ? std::size_t(позиция) : 5];
}

std::array<int, 5> другиеШкалы(int позиция)
{
    const int выбранная = позиция >= 0 && позиция <= 4 ? позиция : 5;
    std::array<int, 5> out{};
    int k = 0;
    for (int i = 0; i < 6; ++i)
        if (i != выбранная) out[std::size_t(k++)] = i;
    return out;
}

std::optional<double> множительНагрева(Нагрев список, std::string_view текст)
{
    for (const auto& m : МножителиНагрева)
        if (m.список == список && m.текст == текст) return m.множитель;
    return std::nullopt;
}

// Factors applied from the inside out, as the shop rule reads.
double времяНагрева(double s, double Km, double Kf, double Ks) { return 2 + Ks * (Kf * (Km * (s * 0.1))); }

namespace {
// 12·10⁻⁶ per degree, formed as the rule writes it.
double микро() { return std::pow(10.0, -6); }

// A temperature past the limit beyond the digits typed (1,8 mm on 100 mm
// is 1500° exactly, however it divides).
ОшибкаРасширения предел(double t)
{
    return shared::неБолее(t, НаибольшаяТемпература) ? ОшибкаРасширения::Нет : ОшибкаРасширения::ВышеПлавления;
}
}  // namespace

Расширение температураНагрева(double e, double L)
{
    if (L == 0) return {0, ОшибкаРасширения::НулевойРазмер};
    const double t = e / (микро() * (L * 12));
    return {t, предел(t)};
}

Расширение расширениеПриНагреве(double t, double L) { return {микро() * ((L * t) * 12), предел(t)}; }

}  // namespace materials
