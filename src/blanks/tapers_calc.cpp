#include "blanks/tapers_calc.h"

#include "shell/shared/constants.h"
#include "kit/system_library.h"

// The names are MPFR's functions, never its macros: the taper takes their
// addresses from the library loaded.
#define MPFR_USE_NO_MACRO
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

namespace blanks {

std::optional<FixedTaper> fixedTaper(const char* item)
{
    if (std::strcmp(item, "-") == 0) return FixedTaper{74, 37, "74°", "37°"};
    if (std::strcmp(item, "- ") == 0) return FixedTaper{89, 44.5, "89°", "44°30'"};
    return std::nullopt;
}

double taperSideAngle(double n, double k) { return std::atan(n / (2 * k)); }

double sideAngle(const TaperRow& row)
{
    if (const auto fixed = fixedTaper(row.item)) return fixed->sideDeg * Модуль1::Пи / 180;
    return taperSideAngle(row.n, row.k);
}

namespace {

using kit::Rational;

// 256 bits: far below the last digit any ratio or angle is written to.
constexpr mpfr_prec_t kBits = 256;

// The functions of MPFR the angles call, typed by its header's own
// declarations.
#define TORVIN_MPFR_FUNCTIONS(F) \
    F(init2) F(clear) F(set_q) F(get_q) F(atan) F(tan) F(div) F(div_ui) F(mul_ui) F(ui_div) F(const_pi)
struct Mpfr {
#define TORVIN_MPFR_POINTER(name) decltype(&mpfr_##name) name = nullptr;
    TORVIN_MPFR_FUNCTIONS(TORVIN_MPFR_POINTER)
#undef TORVIN_MPFR_POINTER
};

const char* g_mpfrFile = TORVIN_MPFR_LIBRARY;
std::optional<Mpfr> g_mpfr;

// MPFR, loaded with the first float and kept; a library missing (or one of
// its functions) is looked for again at the next.
const Mpfr& mpfr()
{
    if (!g_mpfr) {
        Mpfr m;
#define TORVIN_MPFR_RESOLVE(name) kit::resolve(m.name, g_mpfrFile, "mpfr_" #name);
        TORVIN_MPFR_FUNCTIONS(TORVIN_MPFR_RESOLVE)
#undef TORVIN_MPFR_RESOLVE
        g_mpfr = m;
    }
    return *g_mpfr;
}

// An MPFR float of kBits, cleared on every way out of its scope.
class Float {
public:
    Float() : m_mpfr(mpfr()) { m_mpfr.init2(m_x, kBits); }
    ~Float() { m_mpfr.clear(m_x); }
    Float(const Float&) = delete;
    Float& operator=(const Float&) = delete;
    operator mpfr_ptr() { return m_x; }

private:
    const Mpfr& m_mpfr;
    mpfr_t m_x;
};

}  // namespace

void setMpfrLibrary(const char* file)
{
    g_mpfrFile = file;
    g_mpfr.reset();
}

Rational itemRatio(const TaperRow& row)
{
    if (const auto fixed = fixedTaper(row.item)) {
        Float t, pi;
        const Mpfr& f = mpfr();
        f.const_pi(pi, MPFR_RNDN);
        // the angle per side is a whole number of half degrees
        f.mul_ui(t, pi, static_cast<unsigned long>(std::lround(fixed->sideDeg * 2)), MPFR_RNDN);
        f.div_ui(t, t, 360, MPFR_RNDN);
        f.tan(t, t, MPFR_RNDN);
        f.mul_ui(t, t, 2, MPFR_RNDN);
        f.ui_div(t, 1, t, MPFR_RNDN);
        Rational x;
        f.get_q(x.get_mpq_t(), t);
        return x;
    }
    // The list's figures have at most three decimals.
    return kit::fraction(mpz_class(std::to_string(std::llround(row.k * 1000))),
                         mpz_class(std::to_string(std::llround(row.n * 1000))));
}

const TaperRow* nearestTaper(const Rational& x)
{
    const TaperRow* nearest = nullptr;
    Rational off;
    for (const TaperRow& row : нормальныеКонусности) {
        const Rational d = abs(itemRatio(row) - x);
        if (!nearest || d < off) {
            nearest = &row;
            off = d;
        }
    }
    return 10 * off <= x ? nearest : nullptr;
}

namespace {

mpz_class powerOfTen(long k)
{
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(k));
    return p;
}

// 10^k as a rational, k of either sign.
Rational tenTo(long k) { return k >= 0 ? Rational(powerOfTen(k)) : kit::fraction(1, powerOfTen(-k)); }

// v at `places` decimals, rounded up or down.
Rational atPlaces(const Rational& v, long places, bool up)
{
    const mpz_class scale = powerOfTen(places);
    const Rational scaled = v * scale;
    mpz_class q;
    if (up) mpz_cdiv_q(q.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    else mpz_fdiv_q(q.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    return kit::fraction(q, scale);
}

// A typed size as a refusal names it: itself where the 15 digits shown write
// it, else the 15-digit figure beside it on the side that works.
Rational atDigits(const Rational& v, bool up)
{
    if (sgn(v) == 0) return v;
    const kit::DecimalDigits r = kit::roundedDigits(v, 15);
    const Rational unit = tenTo(long(r.exp) + 1 - 15);
    Rational shown = Rational(mpz_class(r.digits)) * unit;
    if (up && shown < v) shown += unit;
    if (!up && shown > v) shown -= unit;
    return shown;
}

// The most part length whose set-over stays within mostOffset:
// 2·L·mostOffset/(D − d).
Rational mostForOffset(const Rational& D, const Rational& d, const Rational& L)
{
    return 2 * L * mostOffset.exact() / (D - d);
}

}  // namespace

PartTaper partTaper(const Rational& D, const Rational& d, const Rational& L)
{
    PartTaper t;
    const Rational rise = D - d;
    t.cylinder = sgn(rise) == 0;
    if (!t.cylinder) {
        t.x = L / rise;
        t.nearlyCylinder = t.x > mostRatio.exact();
    }
    // 256 bits: the angle's error far below the half unit of its 15th digit
    // wherever the rounding could turn (degrees of a rational tangent are
    // never a tie of 15 digits but at 0 and 45).
    Float a, pi;
    const Mpfr& f = mpfr();
    const Rational slope = rise / (2 * L);
    f.set_q(a, slope.get_mpq_t(), MPFR_RNDN);
    f.atan(a, a, MPFR_RNDN);
    f.get_q(t.sideRad.get_mpq_t(), a);
    f.const_pi(pi, MPFR_RNDN);
    f.mul_ui(a, a, 180, MPFR_RNDN);
    f.div(a, a, pi, MPFR_RNDN);
    f.get_q(t.sideDeg.get_mpq_t(), a);
    t.fullDeg = 2 * t.sideDeg;
    return t;
}

Rational tailstockOffset(const Rational& D, const Rational& d, const Rational& L, const Rational& partLength)
{
    return partLength * (D - d) / (2 * L);
}

std::optional<PartSizeFailure> partTaperFailure(const Rational& D, const Rational& d, const Rational& L)
{
    if (D < leastDiameter.exact()) return PartSizeFailure{PartSize::D, Bound::Least, leastDiameter.exact()};
    if (D > mostDiameter.exact()) return PartSizeFailure{PartSize::D, Bound::Most, mostDiameter.exact()};
    if (sgn(d) < 0) return PartSizeFailure{PartSize::d, Bound::Least, 0};
    if (d > D) return PartSizeFailure{PartSize::d, Bound::BelowD, atDigits(D, false)};
    if (L < leastLength.exact()) return PartSizeFailure{PartSize::L, Bound::Least, leastLength.exact()};
    if (L > mostLength.exact()) return PartSizeFailure{PartSize::L, Bound::Most, mostLength.exact()};
    return std::nullopt;
}

std::optional<PartSizeFailure> partLengthFailure(const Rational& D, const Rational& d, const Rational& L,
                                                 const Rational& partLength)
{
    // Even a part no longer than its taper would need more set-over: no
    // length works.
    const bool cylinder = D == d;
    if (!cylinder && D - d > 2 * mostOffset.exact())
        return PartSizeFailure{PartSize::Lpart, Bound::NoOffset, 2 * mostOffset.exact()};
    if (partLength < L) return PartSizeFailure{PartSize::Lpart, Bound::AboveL, atDigits(L, true)};
    const Rational most = cylinder ? mostLength.exact() : std::min<Rational>(mostLength.exact(), mostForOffset(D, d, L));
    if (partLength <= most) return std::nullopt;
    if (most == mostLength.exact()) return PartSizeFailure{PartSize::Lpart, Bound::Most, most};
    // At a thousandth, or finer where the lengths that work are narrower.
    Rational named = atPlaces(most, 3, false);
    if (named < L) named = atDigits(most, false);
    return PartSizeFailure{PartSize::Lpart, Bound::Offset, named};
}

}  // namespace blanks
