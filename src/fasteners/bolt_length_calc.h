// The bolt length: the allowance over A by joint kind, the three cases
// against the size's limits, the thread sizes and limits row by standard
// and diameter. Plain C++, no Qt.
#pragma once

#include "fasteners/bolt_length_tables.h"

#include <optional>
#include <string_view>
#include <vector>

namespace fasteners {

// The thread sizes a standard offers, from its first size on; none for an
// unknown text.
std::vector<std::string_view> резьбыСтандартаБолта(std::string_view номер);

// The limits row of exactly this diameter; "" when there is none (the
// window then keeps the row it had).
std::string_view строкаПределовБолта(double d);

// The part of the bolt beyond A: three pitches, both washers and the nut
// through a joint; the screw-in depth and the head washer into a tapped hole.
double припускБолта(bool насквозь, double P, double глубина, double s1, double s2, double H);

enum class СлучайБолта {
    БезА,        // A empty: no designation, the depth shown
    Превышена,   // A + allowance above the maximum
    Кратчайший,  // below the minimum: the shortest bolt of the size
    ПоРяду,      // the length rounded up the series
};

struct ДлинаБолта {
    СлучайБолта случай;
    std::optional<double> длина;  // the designation's length (last two cases)
    double метка5;                // the depth, or the thread's engagement in the tapped part
};

// The case for A (nothing when empty) with the allowance, the depth, the
// head washer s1 and the size's limits. The engagement is the length less
// A and s1 in both length cases.
ДлинаБолта длинаБолта(std::optional<double> A, double припуск, double глубина, double s1, double минимум,
                      double максимум);

}  // namespace fasteners
