// What the solids window shows of a calculation, for the tests of its
// calculations: a row at three decimals (angles in degrees) and the message
// with its numbers marked.
#pragma once

#include "geometry/solids_calc.h"

#include <charconv>
#include <cmath>
#include <string>

namespace solids_outcome {

inline double shown(const geometry::solids::Row& r)
{
    const double x = r.angle ? r.value * 180 / geometry::solids::Пи : r.value;
    return std::trunc(x * 1000 + 0.5) / 1000;
}

// Six decimals with a point whatever the C library's locale (std::to_string
// follows it).
inline std::string sixDecimals(double v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    return std::string(buf, r.ptr);
}

// The message's texts with each number between < and >.
inline std::string messageText(const geometry::solids::Outcome& o)
{
    std::string t;
    for (const auto& p : o.message) {
        if (p.isNumber) {
            t += '<';
            t += sixDecimals(p.number);
            t += '>';
        } else {
            t += p.text;
        }
    }
    return t;
}

}  // namespace solids_outcome
