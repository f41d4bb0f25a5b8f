// Exact numbers against independent arithmetic: 128-bit integers where the
// numbers fit, the C library's reading of decimal texts, and figures worked
// out by hand.
#include "kit/rational.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

using kit::Natural;
using kit::Rational;
using Wide = unsigned __int128;

std::string digitsOf(Wide v)
{
    if (v == 0) return "0";
    std::string s;
    for (; v; v /= 10) s.insert(s.begin(), char('0' + int(v % 10)));
    return s;
}

// A fixed stream of numbers of every length up to 64 bits.
struct Numbers {
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    std::uint64_t next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state >> (state % 64);
    }
};

TEST(Rational, WholeNumbersAddSubtractMultiplyAndDivideAs128BitOnes)
{
    Numbers r;
    for (int i = 0; i < 2000; ++i) {
        const std::uint64_t a = r.next(), b = r.next() | 1;
        const Natural na(a), nb(b);
        EXPECT_EQ((na * nb).digits(), digitsOf(Wide(a) * b));
        EXPECT_EQ((na + nb).digits(), digitsOf(Wide(a) + b));
        if (a >= b) {
            EXPECT_EQ((na - nb).digits(), digitsOf(Wide(a) - b));
        }
        EXPECT_EQ(na < nb, a < b);
        // a product divided back, with a remainder below the divisor
        const std::uint64_t c = r.next() % b;
        const Natural::Division d = Natural::divide(na * nb + Natural(c), nb);
        EXPECT_EQ(d.quotient.digits(), digitsOf(a));
        EXPECT_EQ(d.remainder.digits(), digitsOf(c));
    }
    EXPECT_EQ(Natural::fromDigits("000123456789012345678901234567890").digits(), "123456789012345678901234567890");
    EXPECT_EQ(Natural::powerOfTen(0).digits(), "1");
    EXPECT_EQ(Natural::powerOfTen(30).digits(), "1" + std::string(30, '0'));
    EXPECT_EQ(Natural(0).digits(), "0");
    EXPECT_TRUE(Natural(0).isZero());
    EXPECT_EQ(Natural(1).bitLength(), 1);
    EXPECT_EQ(Natural(std::uint64_t(1) << 40).bitLength(), 41);
    // Numbers past 128 bits: 10^40 · 10^45 is 10^85, and back.
    const Natural big = Natural::powerOfTen(40) * Natural::powerOfTen(45);
    EXPECT_EQ(big.digits(), "1" + std::string(85, '0'));
    EXPECT_EQ(Natural::divide(big, Natural::powerOfTen(44)).quotient.digits(), "1" + std::string(41, '0'));
    EXPECT_TRUE(Natural::divide(big + Natural(7), Natural::powerOfTen(44)).remainder == Natural(7));
}

std::string written(const kit::DecimalDigits& d)
{
    return d.digits.substr(0, 1) + "." + d.digits.substr(1) + "e" + std::to_string(d.exp);
}

Rational fraction(std::uint64_t n, std::uint64_t d, bool minus = false) { return Rational(n, d, minus); }

// Rounded once, halves away from zero, on the exact value.
TEST(Rational, RoundsToItsSignificantDigitsOnce)
{
    struct Case {
        Rational value;
        int digits;
        const char* expected;
    };
    const Case cases[] = {
        {fraction(1, 3), 15, "3.33333333333333e-1"},
        {fraction(2, 3), 15, "6.66666666666667e-1"},
        {fraction(1, 8), 15, "1.25000000000000e-1"},
        // 2,5 and 3,5 to one digit: away from zero, not to even
        {fraction(5, 2), 1, "3.e0"},
        {fraction(7, 2), 1, "4.e0"},
        {fraction(7, 2, true), 1, "4.e0"},
        // 9,995 to three digits carries into a new digit
        {fraction(9995, 1000), 3, "1.00e1"},
        {fraction(999999, 1), 3, "1.00e6"},
        {fraction(1, 1000000000), 15, "1.00000000000000e-9"},
        // a hair above a half, and a hair below
        {fraction(12345678901234550001ull, 10000), 15, "1.23456789012346e15"},
        {fraction(12345678901234549999ull, 10000), 15, "1.23456789012345e15"},
        // 1/(4,4482216152605): 0,2248089430997104829…
        {fraction(10000000000000ull, 44482216152605ull), 15, "2.24808943099710e-1"},
        {fraction(10000000000000ull, 44482216152605ull), 17, "2.2480894309971048e-1"},
    };
    for (const Case& c : cases) EXPECT_EQ(written(kit::roundedDigits(c.value, c.digits)), c.expected);
    // Sizes far beyond a double's: 10^-400 and 10^400 / 3.
    const Rational tiny(1, Natural::powerOfTen(400));
    EXPECT_EQ(written(kit::roundedDigits(tiny)), "1.00000000000000e-400");
    const Rational large(Natural::powerOfTen(400), 3);
    EXPECT_EQ(written(kit::roundedDigits(large)), "3.33333333333333e399");
}

TEST(Rational, TheNearestDoubleIsTheOneTheDecimalTextReadsAs)
{
    Numbers r;
    for (int i = 0; i < 500; ++i) {
        const std::uint64_t n = r.next(), d = r.next() | 1;
        const Rational v(n, d);
        // 40 digits of n/d by long division in 128 bits
        Wide rest = n % d;
        std::string text = std::to_string(n / d) + ".";
        for (int k = 0; k < 40; ++k) {
            rest *= 10;
            text += char('0' + int(rest / d));
            rest %= d;
        }
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        EXPECT_EQ(kit::toDouble(v), expected) << n << "/" << d;
        EXPECT_EQ(kit::toDouble(Rational(n, d, true)), n ? -expected : 0.0);
    }
    EXPECT_EQ(kit::toDouble(Rational()), 0);
    EXPECT_EQ(kit::toDouble(fraction(1, 10)), 0.1);
    EXPECT_EQ(kit::toDouble(Rational(Natural::powerOfTen(400))), HUGE_VAL);
    EXPECT_EQ(kit::toDouble(Rational(Natural::powerOfTen(400), 1, true)), -HUGE_VAL);
    EXPECT_EQ(kit::toDouble(Rational(1, Natural::powerOfTen(400))), 0);
}

TEST(Rational, ProductsAndSumsKeepTheirSigns)
{
    const Rational a = fraction(3, 8), b = fraction(5, 4, true);
    EXPECT_EQ(kit::toDouble(a * b), -15.0 / 32);
    EXPECT_EQ(kit::toDouble(b * b), 25.0 / 16);
    EXPECT_EQ(kit::toDouble(a + b), 3.0 / 8 - 5.0 / 4);
    EXPECT_EQ(kit::toDouble(b + a), 3.0 / 8 - 5.0 / 4);
    EXPECT_EQ(kit::toDouble(b + b), -2.5);
    EXPECT_TRUE((a + fraction(3, 8, true)).isZero());
    EXPECT_FALSE((a + fraction(3, 8, true)).negative);  // no minus nought
    EXPECT_FALSE((Rational() * b).negative);
}

TEST(Rational, ATurnIsTakenOffExactlyWhateverTheSize)
{
    struct Case {
        Rational value;
        double expected;
    };
    const Case cases[] = {
        {fraction(30, 1), 30},
        {fraction(360, 1), 0},
        {fraction(725, 2), 2.5},  // 362,5
        {fraction(30, 1, true), 330},
        {fraction(720, 1, true), 0},
        {fraction(1, 4, true), 359.75},
        // 123456789012345678 = 342935525034293 · 360 + 198: the text's own
        // digits, not the double's 123456789012345680
        {fraction(123456789012345678ull, 1), 198},
        // 10^k from k = 3 up leaves 280: 1000 = 2 · 360 + 280, and 2800 = 7 · 360 + 280
        {Rational(Natural::powerOfTen(16)), 280},
        {Rational(Natural::powerOfTen(100)), 280},
        {Rational(Natural::powerOfTen(100), 1, true), 80},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(kit::toDouble(kit::remainderOfTurn(cases[i].value, 360)), cases[i].expected) << i;
    EXPECT_EQ(std::uint64_t(Wide(123456789012345678ull) % 360), 198u);
}

}  // namespace
