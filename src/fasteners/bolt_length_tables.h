// Data of the bolt length window: the length limits of the bolt sizes, the
// hex bolt standards (the bolts window's list too), the thread sizes. Plain
// data, no Qt.
#pragma once

#include <array>
#include <string_view>

namespace fasteners {

// The limits row of a size: the minimum length in its first two characters,
// the maximum in its last three ("3 25" has four characters).
struct ПределыБолта {
    double d;
    std::string_view строка;
};
extern const std::array<ПределыБолта, 20> пределыБолтов;

// The hex bolt standards in list order: the number, the title the list shows
// as its tooltip (stray brackets as printed) and the first thread size the
// standard offers in the bolt length window.
struct СтандартБолта {
    std::string_view номер;  // "7798-70"
    std::string_view название;  // "Болты с шестигранной головкой (нормальной точности)"
    std::string_view первый;  // "М6"
};
extern const std::array<СтандартБолта, 9> стандартыБолтов;

// The thread sizes (Cyrillic М), "М2" to "М48"; a standard offers the tail
// from its first size.
extern const std::array<std::string_view, 20> резьбыБолтов;
// The list as the window is built (Latin M), before a standard is chosen.
extern const std::array<std::string_view, 15> резьбыБолтовНачальные;

}  // namespace fasteners
