/*
 * Cuts two bounds out of a fixed-layout text and keeps the series items between them.
 */
#include "pipes/range_code.h"

#include "pipes/pipe_text.h"

namespace pipes {

std::vector<std::string_view> КодДиапазона(const QString& code, RangeLayout layout,
                                           std::span<const std::string_view> series)
{
    const double least = tableNumberAt(code, layout.minAt, layout.minLength);
    const double greatest = tableNumberAt(code, layout.maxAt, layout.maxLength);
    std::vector<std::string_view> items;
    for (std::string_view v : series) {
        const double x = tableNumber(v);
        // Both ends count: bounds 1 and 3 keep 1, 2 and 3; least above greatest keeps nothing.
        if (least <= x && x <= greatest) items.push_back(v);
    }
    return items;
}

}  // namespace pipes
