#include "kit/rational.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace kit {

Natural::Natural(std::uint64_t n)
{
    while (n) {
        m_limbs.push_back(std::uint32_t(n));
        n >>= 32;
    }
}

Natural Natural::fromDigits(std::string_view digits)
{
    Natural n;
    // Nine digits at a time: one step of the multiplication for each.
    std::size_t i = 0;
    while (i < digits.size()) {
        const std::size_t take = std::min<std::size_t>(9, digits.size() - i);
        std::uint32_t chunk = 0, scale = 1;
        for (std::size_t k = 0; k < take; ++k) {
            chunk = chunk * 10 + std::uint32_t(digits[i + k] - '0');
            scale *= 10;
        }
        n.mulAdd(scale, chunk);
        i += take;
    }
    return n;
}

Natural Natural::powerOfTen(int k)
{
    Natural n(1);
    for (; k >= 9; k -= 9) n.mulAdd(1000000000u, 0);
    static constexpr std::uint32_t small[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    if (k > 0) n.mulAdd(small[k], 0);
    return n;
}

double Natural::log2() const
{
    // The top three limbs hold more digits than a double.
    const std::size_t n = m_limbs.size(), from = n > 3 ? n - 3 : 0;
    double lead = 0;
    for (std::size_t i = n; i-- > from;) lead = lead * 4294967296.0 + m_limbs[i];
    return std::log2(lead) + 32.0 * double(from);
}

int Natural::bitLength() const
{
    if (m_limbs.empty()) return 0;
    return int(m_limbs.size() - 1) * 32 + (32 - std::countl_zero(m_limbs.back()));
}

std::string Natural::digits() const
{
    if (isZero()) return "0";
    // Nine digits at a time, from the lowest.
    std::vector<std::uint32_t> rest = m_limbs;
    std::string out;
    while (!rest.empty()) {
        std::uint64_t r = 0;
        for (std::size_t i = rest.size(); i-- > 0;) {
            const std::uint64_t cur = (r << 32) | rest[i];
            rest[i] = std::uint32_t(cur / 1000000000u);
            r = cur % 1000000000u;
        }
        while (!rest.empty() && rest.back() == 0) rest.pop_back();
        for (int k = 0; k < 9; ++k) {
            out += char('0' + r % 10);
            r /= 10;
            if (rest.empty() && r == 0) break;
        }
    }
    std::reverse(out.begin(), out.end());
    return out;
}

void Natural::mulAdd(std::uint32_t m, std::uint32_t a)
{
    std::uint64_t carry = a;
    for (std::uint32_t& limb : m_limbs) {
        const std::uint64_t cur = std::uint64_t(limb) * m + carry;
        limb = std::uint32_t(cur);
        carry = cur >> 32;
    }
    if (carry) m_limbs.push_back(std::uint32_t(carry));
    trim();
}

void Natural::trim()
{
    while (!m_limbs.empty() && m_limbs.back() == 0) m_limbs.pop_back();
}

bool Natural::bit(int i) const
{
    const std::size_t limb = std::size_t(i) / 32;
    return limb < m_limbs.size() && (m_limbs[limb] >> (i % 32)) & 1u;
}

void Natural::shiftLeftOne()
{
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : m_limbs) {
        const std::uint32_t next = limb >> 31;
        limb = (limb << 1) | carry;
        carry = next;
    }
    if (carry) m_limbs.push_back(carry);
}

Natural operator+(const Natural& a, const Natural& b)
{
    Natural s;
    const std::size_t n = std::max(a.m_limbs.size(), b.m_limbs.size());
    s.m_limbs.resize(n + 1);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t cur =
            std::uint64_t(i < a.m_limbs.size() ? a.m_limbs[i] : 0) + (i < b.m_limbs.size() ? b.m_limbs[i] : 0) + carry;
        s.m_limbs[i] = std::uint32_t(cur);
        carry = cur >> 32;
    }
    s.m_limbs[n] = std::uint32_t(carry);
    s.trim();
    return s;
}

Natural operator-(const Natural& a, const Natural& b)
{
    Natural d = a;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < d.m_limbs.size(); ++i) {
        std::int64_t cur = std::int64_t(d.m_limbs[i]) - borrow - (i < b.m_limbs.size() ? b.m_limbs[i] : 0);
        borrow = cur < 0;
        if (cur < 0) cur += std::int64_t(1) << 32;
        d.m_limbs[i] = std::uint32_t(cur);
    }
    d.trim();
    return d;
}

Natural operator*(const Natural& a, const Natural& b)
{
    Natural p;
    if (a.isZero() || b.isZero()) return p;
    p.m_limbs.assign(a.m_limbs.size() + b.m_limbs.size(), 0);
    for (std::size_t i = 0; i < a.m_limbs.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.m_limbs.size(); ++j) {
            const std::uint64_t cur = std::uint64_t(a.m_limbs[i]) * b.m_limbs[j] + p.m_limbs[i + j] + carry;
            p.m_limbs[i + j] = std::uint32_t(cur);
            carry = cur >> 32;
        }
        p.m_limbs[i + b.m_limbs.size()] = std::uint32_t(carry);
    }
    p.trim();
    return p;
}

std::strong_ordering operator<=>(const Natural& a, const Natural& b)
{
    if (a.m_limbs.size() != b.m_limbs.size()) return a.m_limbs.size() <=> b.m_limbs.size();
    for (std::size_t i = a.m_limbs.size(); i-- > 0;)
        if (a.m_limbs[i] != b.m_limbs[i]) return a.m_limbs[i] <=> b.m_limbs[i];
    return std::strong_ordering::equal;
}

Natural::Division Natural::divide(const Natural& a, const Natural& b)
{
    // Bit by bit: the numbers here are a few hundred bits at most.
    Division d;
    const int bits = a.bitLength();
    d.quotient.m_limbs.assign(std::size_t(bits + 31) / 32, 0);
    for (int i = bits - 1; i >= 0; --i) {
        d.remainder.shiftLeftOne();
        if (a.bit(i)) {
            if (d.remainder.m_limbs.empty()) d.remainder.m_limbs.push_back(0);
            d.remainder.m_limbs[0] |= 1u;
        }
        if (d.remainder >= b) {
            d.remainder = d.remainder - b;
            d.quotient.m_limbs[std::size_t(i) / 32] |= 1u << (i % 32);
        }
    }
    d.quotient.trim();
    return d;
}

Rational::Rational(Natural n, Natural d, bool minus)
    : negative(minus && !n.isZero()), numerator(std::move(n)), denominator(std::move(d))
{
}

Rational operator*(const Rational& a, const Rational& b)
{
    return Rational(a.numerator * b.numerator, a.denominator * b.denominator, a.negative != b.negative);
}

Rational operator+(const Rational& a, const Rational& b)
{
    const Natural x = a.numerator * b.denominator, y = b.numerator * a.denominator;
    const Natural d = a.denominator * b.denominator;
    if (a.negative == b.negative) return Rational(x + y, d, a.negative);
    // Signs differ: the larger size keeps its sign.
    if (x >= y) return Rational(x - y, d, a.negative);
    return Rational(y - x, d, b.negative);
}

namespace {

// log10 of a whole number not zero, to well within one.
double log10Of(const Natural& n) { return n.log2() * std::log10(2.0); }

}  // namespace

DecimalDigits roundedDigits(const Rational& value, int significant)
{
    const Natural& n = value.numerator;
    const Natural& d = value.denominator;
    // The power of ten of the first digit, to within one; then mended.
    int exp = int(std::floor(log10Of(n) - log10Of(d)));
    const Natural least = Natural::powerOfTen(significant - 1), most = Natural::powerOfTen(significant);
    for (;;) {
        // value · 10^k has `significant` digits before the point.
        const int k = significant - 1 - exp;
        const Natural a = k >= 0 ? n * Natural::powerOfTen(k) : n;
        const Natural b = k >= 0 ? d : d * Natural::powerOfTen(-k);
        Natural::Division q = Natural::divide(a, b);
        if (q.quotient >= most) {
            ++exp;
            continue;
        }
        if (q.quotient < least) {
            --exp;
            continue;
        }
        if (q.remainder + q.remainder >= b) q.quotient = q.quotient + Natural(1);
        if (q.quotient == most) {
            q.quotient = least;
            ++exp;
        }
        return DecimalDigits{q.quotient.digits(), exp};
    }
}

double toDouble(const Rational& value)
{
    if (value.isZero()) return 0;
    // Forty digits, more than a double tells apart: the read of them is the
    // nearest double.
    const DecimalDigits d = roundedDigits(value, 40);
    const std::string text = d.digits.substr(0, 1) + "." + d.digits.substr(1) + "e" + std::to_string(d.exp);
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec == std::errc::result_out_of_range) v = d.exp > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return value.negative ? -v : v;
}

Rational remainderOfTurn(const Rational& value, std::uint64_t turn)
{
    const Natural whole = value.denominator * Natural(turn);
    const Natural r = Natural::divide(value.numerator, whole).remainder;
    if (!value.negative || r.isZero()) return Rational(r, value.denominator);
    return Rational(whole - r, value.denominator);
}

}  // namespace kit
