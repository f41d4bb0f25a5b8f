// Exact numbers: GMP's rationals, for the results that must be the exact
// product of a typed amount and exact factors, rounded once when written,
// and for reducing a typed angle to one turn whatever its size. Without Qt.
#pragma once

#include "kit/decimal_steps.h"

#include <gmpxx.h>
#include <cstdint>

namespace kit {

// In lowest terms, its denominator above zero, as every operation leaves
// it; built of two whole numbers it is not reduced: take `fraction`.
using Rational = mpq_class;

// n / d in lowest terms (d not zero).
Rational fraction(const mpz_class& n, const mpz_class& d);

// The value rounded to `significant` digits, halves away from zero: its
// size is 0.d1d2… · 10^(exp + 1), as decimalDigits gives a double's. The
// value is not zero.
DecimalDigits roundedDigits(const Rational& value, int significant = 15);

// The double nearest to the value, halves to the even one (an infinity of
// its sign beyond the largest, zero below the least).
double toDouble(const Rational& value);

// The value less the whole multiple of `turn` at or below it: from 0 up to
// `turn`, exactly (−30 in turns of 360 is 330).
Rational remainderOfTurn(const Rational& value, std::uint64_t turn);

}  // namespace kit
