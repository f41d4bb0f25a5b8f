// Exact numbers: whole numbers of any size and fractions of them, for the
// results that must be the exact product of a typed amount and an exact
// factor, rounded once when written, and for reducing a typed angle to one
// turn whatever its size. Without Qt.
#pragma once

#include "kit/decimal_steps.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// A whole number not below zero, of any size.
class Natural {
public:
    Natural() = default;
    Natural(std::uint64_t n);  // implicit: a whole number is one

    // The decimal digits as written ("0042" is 42); no other character.
    static Natural fromDigits(std::string_view digits);
    static Natural powerOfTen(int k);

    bool isZero() const { return m_limbs.empty(); }
    int bitLength() const;
    double log2() const;         // of a number not zero, to about 15 digits
    std::string digits() const;  // decimal, "0" for zero

    // this · m + a, in place (the reading of digits one by one).
    void mulAdd(std::uint32_t m, std::uint32_t a);

    friend Natural operator+(const Natural& a, const Natural& b);
    // a − b for a not below b.
    friend Natural operator-(const Natural& a, const Natural& b);
    friend Natural operator*(const Natural& a, const Natural& b);
    friend std::strong_ordering operator<=>(const Natural& a, const Natural& b);
    friend bool operator==(const Natural& a, const Natural& b) = default;

    // The quotient and remainder of a by b (b not zero).
    struct Division;
    static Division divide(const Natural& a, const Natural& b);

private:
    bool bit(int i) const;
    void shiftLeftOne();
    void trim();
    std::vector<std::uint32_t> m_limbs;  // least significant first, no leading zero limb
};

struct Natural::Division {
    Natural quotient, remainder;
};

// A fraction with its sign; the denominator is never zero. Kept as it comes
// (not reduced): the numbers stay small where they are used.
struct Rational {
    bool negative = false;
    Natural numerator{0}, denominator{1};

    Rational() = default;
    Rational(Natural n, Natural d = Natural(1), bool minus = false);

    bool isZero() const { return numerator.isZero(); }
};

Rational operator*(const Rational& a, const Rational& b);
Rational operator+(const Rational& a, const Rational& b);

// The value rounded to `significant` digits, halves away from zero: its
// size is 0.d1d2… · 10^(exp + 1), as decimalDigits gives a double's. The
// value is not zero.
DecimalDigits roundedDigits(const Rational& value, int significant = 15);

// The double nearest to the value (an infinity of its sign beyond the
// largest, zero below the least).
double toDouble(const Rational& value);

// The value less the whole multiple of `turn` at or below it: from 0 up to
// `turn`, exactly (−30 in turns of 360 is 330).
Rational remainderOfTurn(const Rational& value, std::uint64_t turn);

}  // namespace kit
