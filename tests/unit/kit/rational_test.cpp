// Exact numbers against exact fractions worked out apart (Python's, in the
// generated table): typed amounts read and written, rounding to so many
// digits, the nearest double, and what is left over whole turns; and the
// figures of a few cases worked out by hand.
#include "kit/rational.h"
#include "exact_numbers_expected.h"
#include "kit/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

kit::Rational value(std::string_view text)
{
    kit::Rational r(std::string(text), 10);
    r.canonicalize();
    return r;
}

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

struct SignGuard {
    QChar saved = kit::decimalSign();
    ~SignGuard() { kit::setDecimalSign(saved); }
};

// A typed amount reads as the number it writes and is written rounded once,
// with the comma and with the point.
TEST(Rational, TypedAmountsReadExactlyAndAreWrittenRoundedOnce)
{
    const SignGuard guard;
    for (const QChar sign : {QLatin1Char(','), QLatin1Char('.')}) {
        kit::setDecimalSign(sign);
        for (const expected::Read& c : expected::reads) {
            QString text = qs(c.text), written = qs(c.written);
            text.replace(QLatin1Char(','), sign);
            written.replace(QLatin1Char(','), sign);
            const kit::Rational r = kit::parseAmount(text);
            EXPECT_EQ(r.get_str(), c.value) << c.text;
            EXPECT_EQ(kit::formatExact(r), written) << c.text;
        }
    }
}

TEST(Rational, RoundsToItsSignificantDigitsOnceHalvesAwayFromZero)
{
    for (const expected::Rounded& c : expected::rounded) {
        const kit::DecimalDigits d = kit::roundedDigits(value(c.value), c.significant);
        EXPECT_EQ(d.digits, c.digits) << c.value << " to " << c.significant;
        EXPECT_EQ(d.exp, c.exp) << c.value << " to " << c.significant;
    }
    // 2,5 and 3,5 to one digit; 9,995 to three carries into a new digit
    EXPECT_EQ(kit::roundedDigits(kit::fraction(5, 2), 1).digits, "3");
    EXPECT_EQ(kit::roundedDigits(kit::fraction(-7, 2), 1).digits, "4");
    const kit::DecimalDigits carried = kit::roundedDigits(kit::fraction(9995, 1000), 3);
    EXPECT_EQ(carried.digits, "100");
    EXPECT_EQ(carried.exp, 1);
}

// Halves to the even double, the subnormal ones and the edge of overflow included.
TEST(Rational, TheNearestDouble)
{
    for (const expected::Nearest& c : expected::nearest) {
        const double d = kit::toDouble(value(c.value));
        EXPECT_EQ(d, c.nearest) << c.value;
        EXPECT_EQ(std::signbit(d), std::signbit(c.nearest)) << c.value;
    }
    EXPECT_EQ(kit::toDouble(kit::Rational()), 0);
    EXPECT_EQ(kit::toDouble(kit::fraction(1, 10)), 0.1);
    EXPECT_EQ(kit::toDouble(kit::fraction(-3, 8)), -0.375);
}

TEST(Rational, ATurnIsTakenOffExactlyWhateverTheSize)
{
    for (const expected::Turn& c : expected::turns)
        EXPECT_EQ(kit::remainderOfTurn(value(c.value), c.turn).get_str(), c.rest) << c.value << " over " << c.turn;
    struct Case {
        const char* value;
        const char* rest;
    };
    for (const Case& c : {
             Case{"-30", "330"},
             Case{"-720", "0"},
             Case{"-1/4", "1439/4"},
             Case{"725/2", "5/2"},
             // the text's own digits, not the double's 123456789012345680
             Case{"123456789012345678", "198"},
             // 10^k from k = 3 up leaves 280: 1000 = 2 · 360 + 280, and 2800 = 7 · 360 + 280
             Case{"10000000000000000", "280"},
             Case{"-10000000000000000000000000000000000000000", "80"},
         })
        EXPECT_EQ(kit::remainderOfTurn(value(c.value), 360).get_str(), c.rest) << c.value;
}

TEST(Rational, AFractionIsInLowestTerms)
{
    EXPECT_EQ(kit::fraction(6, 8).get_str(), "3/4");
    EXPECT_EQ(kit::fraction(6, -8).get_str(), "-3/4");
    EXPECT_EQ(kit::fraction(0, 5).get_str(), "0");
    EXPECT_EQ(kit::fraction(6, 8), kit::fraction(3, 4));
}

}  // namespace
