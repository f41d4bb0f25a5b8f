#include "kit/decimal_steps.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace kit {

DecimalDigits decimalDigits(double size)
{
    char buf[64];
    // d.ddddddddddddddde[+-]XX
    const auto r = std::to_chars(buf, buf + sizeof buf, size, std::chars_format::scientific, 14);
    DecimalDigits d;
    const char* p = buf;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.') d.digits += *p;
    ++p;
    if (*p == '+') ++p;
    std::from_chars(p, r.ptr, d.exp);
    return d;
}

double decimalSteps(double value, int places)
{
    if (value == 0) return 0;
    if (!std::isfinite(value)) return value;
    // The 15 digits lie within 5E-15 of the value (relative), the scaled
    // double within a few units of its last place: farther than 1E-14 from
    // a half, the double rounds as the digits do, and far cheaper.
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (places >= -22 && places <= 22) {
        const double t = places >= 0 ? std::abs(value) * powers[places] : std::abs(value) / powers[-places];
        const double whole = std::floor(t);
        const double f = t - whole;
        if (t < 1e15 && std::abs(f - 0.5) > t * 1e-14) {
            const double steps = f > 0.5 ? whole + 1 : whole;
            return value < 0 ? -steps : steps;
        }
    }
    const DecimalDigits d = decimalDigits(std::abs(value));
    // The digits that stand before the point once shifted by `places`.
    const long whole = long(d.exp) + 1 + places;
    const long n = long(d.digits.size());
    double steps = 0;
    bool up = false;
    if (whole >= n) {
        // Nothing is cut: the digits followed by zeros.
        std::string s = d.digits + 'e' + std::to_string(whole - n);
        const auto r = std::from_chars(s.c_str(), s.c_str() + s.size(), steps);
        if (r.ec != std::errc()) steps = HUGE_VAL;
    } else if (whole > 0) {
        std::from_chars(d.digits.c_str(), d.digits.c_str() + whole, steps);
        up = d.digits[size_t(whole)] >= '5';
    } else {
        up = whole == 0 && d.digits[0] >= '5';
    }
    if (up) steps += 1;
    return value < 0 ? -steps : steps;
}

double decimalStepsLiteral(double value, int places)
{
    const double n = decimalSteps(value, places);
    // Fix(t + 0.5) of a negative t is one step short of rounding its size.
    return value < 0 ? std::min(n + 1, 0.0) : n;
}

Sexagesimal sexagesimal(double size, int secondPlaces)
{
    size = std::abs(size);
    if (size == 0 || !std::isfinite(size)) return {size, 0, 0};
    const DecimalDigits d = decimalDigits(size);
    // The size is n / 10^q, n the 15 digits as a whole number.
    const int q = 14 - d.exp;
    if (q <= 0) {
        double whole = 0;
        const std::string s = d.digits + 'e' + std::to_string(-q);
        std::from_chars(s.c_str(), s.c_str() + s.size(), whole);
        return {whole, 0, 0};
    }
    // Far below the last place of the seconds nothing reaches its half.
    if (q > 22) return {};
    std::uint64_t n = 0;
    std::from_chars(d.digits.c_str(), d.digits.c_str() + d.digits.size(), n);
    // Whole numbers throughout, wide enough for the fraction f < 10^15
    // times 60 · 60 · 10^3 and for p <= 10^22.
    using Wide = unsigned __int128;
    Wide p = 1;
    for (int i = 0; i < q; ++i) p *= 10;
    Wide places = 1;
    for (int i = 0; i < std::clamp(secondPlaces, 0, 3); ++i) places *= 10;
    const Wide f = n % p;
    const Wide minutes = f * 60 / p;
    const Wide rest = f * 60 - minutes * p;  // the minute's fraction times p
    const Wide seconds = (rest * 60 * places + p / 2) / p;
    return {double(n / p), double(minutes), double(std::uint64_t(seconds)) / double(std::uint64_t(places))};
}

}  // namespace kit
