#include "kit/rational.h"

#include <bit>
#include <cmath>
#include <limits>

namespace kit {

namespace {

mpz_class powerOfTen(unsigned long k)
{
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, k);
    return p;
}

// The least size that rounds to infinity: the largest double and half its
// last unit, 2^1024 − 2^970 (a tie, and the largest double's last bit is odd).
const mpq_class& overflowThreshold()
{
    static const mpq_class t = [] {
        mpz_class a, b;
        mpz_ui_pow_ui(a.get_mpz_t(), 2, 1024);
        mpz_ui_pow_ui(b.get_mpz_t(), 2, 970);
        return mpq_class(a - b);
    }();
    return t;
}

}  // namespace

Rational fraction(const mpz_class& n, const mpz_class& d)
{
    Rational r(n, d);
    r.canonicalize();
    return r;
}

DecimalDigits roundedDigits(const Rational& value, int significant)
{
    const mpz_class n = abs(value.get_num());
    const mpz_class& d = value.get_den();
    // The power of ten of the first digit, to within one; then mended.
    int exp = int(mpz_sizeinbase(n.get_mpz_t(), 10)) - int(mpz_sizeinbase(d.get_mpz_t(), 10));
    const mpz_class least = powerOfTen(unsigned(significant - 1)), most = powerOfTen(unsigned(significant));
    for (;;) {
        // value · 10^k has `significant` digits before the point.
        const int k = significant - 1 - exp;
        const mpz_class a = k >= 0 ? mpz_class(n * powerOfTen(unsigned(k))) : n;
        const mpz_class b = k >= 0 ? d : mpz_class(d * powerOfTen(unsigned(-k)));
        mpz_class q, r;
        mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
        if (q >= most) {
            ++exp;
            continue;
        }
        if (q < least) {
            --exp;
            continue;
        }
        if (2 * r >= b) ++q;
        if (q == most) {
            q = least;
            ++exp;
        }
        return DecimalDigits{q.get_str(), exp};
    }
}

double toDouble(const Rational& value)
{
    const int sign = sgn(value);
    if (sign == 0) return 0;
    const mpq_class size = abs(value);
    if (size >= overflowThreshold()) return sign * std::numeric_limits<double>::infinity();
    // Towards zero first, then the nearer of it and the next double up.
    const double below = mpq_get_d(size.get_mpq_t());
    const double above = std::nextafter(below, std::numeric_limits<double>::infinity());
    if (std::isinf(above)) return sign * below;
    const int side = cmp(size * 2, mpq_class(below) + mpq_class(above));
    const bool up = side > 0 || (side == 0 && (std::bit_cast<std::uint64_t>(below) & 1u));
    return sign * (up ? above : below);
}

Rational remainderOfTurn(const Rational& value, std::uint64_t turn)
{
    const mpz_class whole = value.get_den() * mpz_class(static_cast<unsigned long>(turn));
    mpz_class r;
    mpz_fdiv_r(r.get_mpz_t(), value.get_num().get_mpz_t(), whole.get_mpz_t());
    // In lowest terms: r differs from the numerator by a multiple of the denominator.
    return Rational(r, value.get_den());
}

}  // namespace kit
