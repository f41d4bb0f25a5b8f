// Data of the bolt length window: the length limits of the bolt sizes, the
// first thread size of each bolt standard, the thread sizes. Plain data, no Qt.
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

// The first thread size each bolt standard offers (the standards, their order
// and titles are the bolts window's: стандартыБолтов, названиеСтандарта).
struct ПервыйРазмерБолта {
    std::string_view номер;   // "7798-70"
    std::string_view первый;  // "М6"
};
extern const std::array<ПервыйРазмерБолта, 9> первыеРазмерыБолтов;

// The thread sizes (Cyrillic М), "М2" to "М48"; a standard offers the tail
// from its first size.
extern const std::array<std::string_view, 20> резьбыБолтов;
// The list as the window is built (Latin M), before a standard is chosen.
extern const std::array<std::string_view, 15> резьбыБолтовНачальные;

}  // namespace fasteners
