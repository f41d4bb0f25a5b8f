// Range codes of the pipe windows by standard: a short fixed-layout text
// naming the least and the greatest value allowed for one key (a diameter or
// a grade); the window offers every value of its series in between.
#pragma once

#include <QString>
#include <span>
#include <string_view>
#include <vector>

namespace pipes {

// The places of the least and the greatest value in a code (1-based).
struct RangeLayout {
    int minAt, minLength, maxAt, maxLength;
};

// Every item of `series` whose value lies in [least, greatest] of `code`,
// both included, in series order. Run-time error 13 when a cut piece holds
// no number.
std::vector<std::string_view> КодДиапазона(const QString& code, RangeLayout layout,
                                           std::span<const std::string_view> series);

}  // namespace pipes
