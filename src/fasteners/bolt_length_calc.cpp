/*
 * Pure functions that turn a bolt standard, a diameter and a size A into the threads on offer, an
 * allowance, and a length with the case it falls in.
 */
#include "fasteners/bolt_length_calc.h"

#include "fasteners/metiz.h"

namespace fasteners {

std::vector<std::string_view> резьбыСтандартаБолта(std::string_view номер)
{
    std::vector<std::string_view> out;
    for (const auto& с : стандартыБолтов) {
        if (с.номер != номер) continue;
        // Once the standard's first size is met, it and all later sizes are taken, so the order of
        // резьбыБолтов decides the result.
        bool взят = false;
        for (std::string_view р : резьбыБолтов) {
            взят = взят || р == с.первый;
            if (взят) out.push_back(р);
        }
    }
    return out;
}

std::string_view строкаПределовБолта(double d)
{
    for (const auto& п : пределыБолтов)
        if (п.d == d) return п.строка;
    return {};
}

double припускБолта(bool насквозь, double P, double глубина, double s1, double s2, double H)
{
    return насквозь ? 3 * P + (s1 + s2 + H) : глубина + s1;
}

ДлинаБолта длинаБолта(std::optional<double> A, double припуск, double глубина, double s1, double минимум,
                      double максимум)
{
    if (!A) return {СлучайБолта::БезА, std::nullopt, глубина};
    const double x = *A + припуск;
    if (x > максимум) return {СлучайБолта::Превышена, std::nullopt, глубина};
    // The shortest bolt: its thread in the tapped part is still what is left
    // of it past A and the head washer.
    if (x < минимум) return {СлучайБолта::Кратчайший, минимум, минимум - *A - s1};
    // Rounding up lengthens the engagement: in a tapped hole, x = 20 and L = 22 put 2 more than
    // the depth into the thread.
    const auto L = ДлинаБолтаПоРяду(x);
    return {СлучайБолта::ПоРяду, L, илиНоль(L) - *A - s1};
}

}  // namespace fasteners
