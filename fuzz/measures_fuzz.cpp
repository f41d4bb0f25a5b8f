// The cutting conditions, the fit of a typed size, the size over three
// wires, the exact unit conversions, the taper by a part's sizes and the
// holes on a line and in a grid, driven with random inputs: the
// operation or quantity, the units, figures inside the windows' ranges, on
// their ends, just past them and anywhere at all, and typed texts for the
// exact reads. The last byte picks the calculation and the decimal sign
// (its fourth bit the taper, the holes on a line or in a grid and the drill
// for a percent of thread).
// What must hold (a line on stderr and an abort when it does not):
//
// Cutting, for figures the window takes (its ranges of cutting_ranges.h and
// the limits two boxes keep together), in mm and in inches:
// - every figure shown is finite and none is negative; the chip thinning is
//   within (0, 1], the scallop no deeper than the cutter's radius;
// - n·π·D = 1000·v (12·v in inches) within the rounding of doubles, v and n
//   inverse, the machine's limit holding n back only above it;
// - the inch cut is its metric twin: every size converted exactly by the
//   inch's definition gives the same speed, time, power, torque and finish;
// - time × feed rate over the passes is the length; the finish's feed, the
//   chip's feed and the feed per tooth of a feed rate are inverse to their
//   results; a time refused names a length (or passes) that works;
// - the drill's point and the countersink's depth agree with the angle's
//   cotangent to 1E-12 of the diameter, a flat point (180°) being 0;
// - a figure converted between mm and inches exactly returns exactly, and
//   its 15 digits shown return within their rounding; a pitch times its
//   threads per inch is one.
// Outside the ranges: no fault of the sanitizers, and a figure formatted is
// a number text or run-time error 6, never "nan" or "inf".
//
// The fit of a typed size: the outcome the size and the field texts decide
// (not above 0, over 500, no such field anywhere); the size's interval by
// the standard's bounds; with values, the deviations those of the
// interval's text, upper above lower, the limit sizes the size plus them
// and above 0, the kind and the clearances or interferences the limit sizes
// give; a size refused as too small, or a field given only over a size,
// names a size that works.
//
// Three wires, for the threads of the windows' tables: the best wire
// touches the flanks at d2 and is accepted; the least and the most wire are
// whole micrometres, accepted, and a micrometre past either is refused;
// every wire accepted gives a finite M above the crests with its contact on
// the flanks, and a larger wire a larger M; M at the limits of d2 in their
// order, each shown as the whole micrometre inside it (Mmax down, Mmin
// up). Threads off the tables: the same of the least and the most.
//
// The nut's drill for a percent of thread, for the threads of the
// window's lists and every field of the nut: a percent outside (0; 100] is
// refused, every other gives a finite drill not above d nor below the
// full profile's, shown as a number; the field's D1 limits, where the
// tables hold them, are finite, in their order, and the drill shown to the
// micrometre lies between them or is noted above D1max or below D1min, the
// note's figure a number; a larger percent a drill no larger, still below
// D1min where this one is.
//
// The taper of a part by its sizes, each typed on its range's ends, a digit
// past them, anywhere between at any number of places, or anything a text
// reads as: a size refused names a figure that is taken, and one digit past
// it is refused; what is taken gives the ratio exact (x·(D − d) = L), 1 : x
// within 1:0,000001 to 1:1000000 or practically a cylinder past it, the
// angles within [0, 90°) per side and written as their own 15 digits by an
// independent long double arctangent, the offset exact and within a
// tailstock's set-over; no figure shown is NaN, infinite or past its
// rounding.
//
// Holes on a line and in a grid (and on a circle) for every size the
// window takes: every coordinate finite and within its column, the first
// at X0, Y0, each hole whole pitches from it, the grid's turn keeping each
// hole's distance from the first.
//
// Units, every pair of a quantity: the conversion exact there and back and
// through any third unit, growing with the amount, absolute zero to
// absolute zero and no temperature below it; the 15 digits shown converted
// back within their rounding; a unit of no quantity converts to nothing.
#include "blanks/tapers_calc.h"
#include "geometry/hole_circle_calc.h"
#include "kit/numtext.h"
#include "kit/vb.h"
#include "machining/cutting_calc.h"
#include "machining/cutting_ranges.h"
#include "shell/shared/constants.h"
#include "threads/iso965.h"
#include "threads/pipe_calc.h"
#include "threads/pipe_tables.h"
#include "threads/thread_calc.h"
#include "threads/wire_calc.h"
#include "tolerances/fits_calc.h"
#include "units/units_calc.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace cutting = machining::cutting;
namespace ranges = machining::cutting::ranges;
namespace wires = threads::wires;
using cutting::Quantity;
using cutting::Units;
using ranges::Предел;

[[noreturn]] void fail(const char* area, const char* what, const std::string& detail)
{
    std::fprintf(stderr, "measures: %s: %s: %s\n", area, what, detail.c_str());
    std::abort();
}

std::string g(double x)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", x);
    return buf;
}

std::string text(const kit::Rational& r) { return r.get_str(); }

// Within `rel` of each other, relative to the larger.
bool near(double a, double b, double rel) { return std::fabs(a - b) <= rel * std::max(std::fabs(a), std::fabs(b)); }

constexpr double kDoubles = 16 * DBL_EPSILON;

// A figure as the windows would show it: finite and, formatted, a number
// text; a non-finite one is error 6, never a text.
void shown(const char* area, const char* what, double x, bool mustBeFinite)
{
    if (mustBeFinite && !std::isfinite(x)) fail(area, what, "not finite: " + g(x));
    try {
        const QString t = kit::formatNumber(x);
        if (!std::isfinite(x)) fail(area, what, "a non-finite figure was formatted");
        if (t.contains(QLatin1String("nan"), Qt::CaseInsensitive) || t.contains(QLatin1String("inf"), Qt::CaseInsensitive))
            fail(area, what, "formatted as " + t.toStdString());
    } catch (const kit::RuntimeError& e) {
        if (std::isfinite(x) || e.number() != kit::ErrOverflow) fail(area, what, "formatting raised for " + g(x));
    }
}

// A size shown: finite and not below 0.
void size(const char* area, const char* what, double x)
{
    shown(area, what, x, true);
    if (!(x >= 0)) fail(area, what, "negative: " + g(x));
}

// ---------------------------------------------------------------- figures

// A typed-looking text: digits, the two signs, an exponent, blanks, a
// minus, a slash.
QString typedText(FuzzedDataProvider& in)
{
    static const char alphabet[] = "0123456789,.E-+ /e0123456789";
    const size_t n = in.ConsumeIntegralInRange<size_t>(0, 24);
    std::string s;
    for (size_t i = 0; i < n && in.remaining_bytes() > 0; ++i)
        s += alphabet[in.ConsumeIntegralInRange<size_t>(0, sizeof alphabet - 2)];
    return QString::fromStdString(s);
}

struct Figure {
    double x = 0;
    bool given = false;  // an empty box is no figure
};

// What a figure measures for its range's end in inches: a length, a speed,
// or none (a count, a force, an angle), the same either way.
using Measure = std::optional<Quantity>;

double lowest(const Предел& r, Measure q, Units u) { return q ? ranges::вЕдиницах(r.наименьшее, *q, u) : r.наименьшее; }
double highest(const Предел& r, Measure q, Units u) { return q ? ranges::вЕдиницах(r.наибольшее, *q, u) : r.наибольшее; }

// A figure for a box of range r in the units: inside it, on an end or a
// hair within the window's tolerance of it, or on the limit another box
// sets it (`tie`, the diameter a width must not pass, say) or a hair either
// side; `wild`, also left empty, past an end by a little, anything at all,
// or typed as a text.
Figure figure(FuzzedDataProvider& in, const Предел& r, Measure q, Units u, bool wild, double tie = 0)
{
    const double lo = lowest(r, q, u), hi = highest(r, q, u);
    Figure f{0, true};
    switch (in.ConsumeIntegralInRange<int>(0, wild ? 11 : 7)) {
    case 4:
        if (tie > 0) {
            f.x = tie * (1 + in.ConsumeIntegralInRange<int>(-1, 1) * 1e-13);
            break;
        }
        [[fallthrough]];
    case 0: f.x = lo; break;
    case 1: f.x = hi; break;
    case 2: f.x = lo * (1 - 1e-13); break;
    case 3: f.x = hi * (1 + 1e-13); break;
    case 8: f.given = false; break;
    case 9: f.x = in.ConsumeBool() ? lo * (1 - 1e-9) : hi * (1 + 1e-9); break;
    case 10: f.x = in.ConsumeFloatingPoint<double>(); break;
    case 11: {
        double v = 0;
        f.given = kit::tryParseNumber(typedText(in), &v);
        f.x = v;
        break;
    }
    default:
        // Evenly in the logarithm.
        f.x = lo * std::pow(hi / lo, in.ConsumeProbability<double>());
        break;
    }
    if (r.целое) f.x = std::round(f.x);
    return f;
}

// Whether the window takes the figure: within its range to the last digits
// typed, whole where it must be.
bool takes(const Figure& f, const Предел& r, Measure q, Units u)
{
    if (!f.given) return false;
    if (!(f.x <= highest(r, q, u) * (1 + 1e-12)) || !(f.x >= lowest(r, q, u) * (1 - 1e-12))) return false;
    return !r.целое || (std::isfinite(f.x) && f.x == std::trunc(f.x));
}

// ---------------------------------------------------------------- cutting

// A cut's typed figures, as doubles in its units.
struct Cut {
    Units u;
    int operation;  // turning, drilling, milling, threading
    bool byV, byRa, byVf, withPoint;
    double D, v, n, nmax, f, z, ap, ae, L, i, kc, eta, r, Ra, hex, s, sigma, Dk, beta, vf;
};

// What the window shows of a cut; 0 where it shows nothing.
struct CutResults {
    double n = 0, v = 0, f = 0, vf = 0, T = 0, Q = 0, Pc = 0, motor = 0, torque = 0, hp = 0, Rz = 0, Ra = 0, l = 0,
           depth = 0, depthFromPoint = 0, hex = 0, fzForHex = 0, scallop = 0, D = 0, Dk = 0;
    bool limited = false;
};

const char* const kCut = "cutting";

// Whether the window would take the cut, and what it would show. Only the
// calculations' results, no window: the window's own refusals of two
// figures together are asked here the way it asks them.
std::optional<CutResults> cut(const Cut& c)
{
    const Units u = c.u;
    CutResults out;
    const double perUnit = u == Units::Metric ? 1000 : 12;

    cutting::Speeds sp{};
    const std::optional<double> nmax = c.nmax > 0 ? std::optional<double>(c.nmax) : std::nullopt;
    if (c.byV) {
        sp = cutting::fromCuttingSpeed(c.v, c.D, nmax, u);
        const double n = cutting::spindleSpeed(c.v, c.D, u);
        if ((!nmax && n > ranges::частоты.наибольшее) || n < ranges::частоты.наименьшее) return std::nullopt;
    } else {
        sp = cutting::fromSpindleSpeed(c.n, c.D, nmax, u);
        const double hi = ranges::вЕдиницах(ranges::скоростиРезания.наибольшее, Quantity::Speed, u);
        const double lo = ranges::вЕдиницах(ranges::скоростиРезания.наименьшее, Quantity::Speed, u);
        if (sp.v > hi * (1 + 1e-12) || sp.v < lo * (1 - 1e-12)) return std::nullopt;
    }
    out.D = c.D;
    out.n = sp.n;
    out.v = sp.v;
    out.limited = sp.limited;
    size(kCut, "n", sp.n);
    size(kCut, "v", sp.v);
    if (!(sp.n > 0 && sp.v > 0)) fail(kCut, "no speed", g(c.D));
    // n·π·D against v, in the units' own.
    if (!near(sp.n * Модуль1::Пи * c.D, perUnit * sp.v, kDoubles))
        fail(kCut, "n·π·D and v disagree", g(sp.n) + " " + g(c.D) + " " + g(sp.v));
    if (!near(cutting::spindleSpeed(cutting::cuttingSpeed(sp.n, c.D, u), c.D, u), sp.n, kDoubles))
        fail(kCut, "n and v are not inverse", g(sp.n) + " " + g(c.D));
    if (nmax) {
        if (sp.n > *nmax) fail(kCut, "n above the machine's limit", g(sp.n) + " " + g(*nmax));
        const double asked = c.byV ? cutting::spindleSpeed(c.v, c.D, u) : c.n;
        if (sp.limited != (asked > *nmax)) fail(kCut, "the limit held the wrong n back", g(asked) + " " + g(*nmax));
        if (sp.limited && sp.n != *nmax) fail(kCut, "a limited n is not the limit", g(sp.n));
    } else if (sp.limited) {
        fail(kCut, "limited without a limit", g(sp.n));
    }

    const double feedLo = ranges::вЕдиницах(ranges::подачиИШаги.наименьшее, Quantity::Length, u);
    const double feedHi = ranges::вЕдиницах(ranges::подачиИШаги.наибольшее, Quantity::Length, u);
    const int op = c.operation;

    // The feed: typed, of the finish, of the feed rate, of the threads.
    double f = c.f, vf = 0;
    if (op == 0 && c.byRa) {
        const double widest = std::min(feedHi, 2 * c.r);
        if (c.Ra > cutting::roughnessRa(widest, c.r, u) * (1 + 1e-12)) return std::nullopt;
        if (c.Ra < cutting::roughnessRa(feedLo, c.r, u) * (1 - 1e-12)) return std::nullopt;
        f = cutting::feedForRoughness(c.Ra, c.r, u);
        size(kCut, "f of Ra", f);
        if (!(f >= feedLo * (1 - 1e-11) && f <= widest * (1 + 1e-11)))
            fail(kCut, "the feed of a finish is past the feeds", g(f) + " Ra " + g(c.Ra) + " r " + g(c.r));
        if (!near(cutting::roughnessRa(f, c.r, u), c.Ra, kDoubles)) fail(kCut, "Ra and its feed are not inverse", g(c.Ra));
    } else if (op == 2 && c.byVf) {
        if (c.vf > cutting::millingFeedRate(feedHi, c.z, sp.n) * (1 + 1e-12)) return std::nullopt;
        if (c.vf < cutting::millingFeedRate(feedLo, c.z, sp.n) * (1 - 1e-12)) return std::nullopt;
        vf = c.vf;
        f = cutting::chipLoad(vf, c.z, sp.n);
        size(kCut, "fz of vf", f);
        if (!(f >= feedLo * (1 - 1e-11) && f <= feedHi * (1 + 1e-11))) fail(kCut, "fz of a feed rate past the feeds", g(f));
        if (!near(cutting::millingFeedRate(f, c.z, sp.n), vf, kDoubles)) fail(kCut, "fz and vf are not inverse", g(vf));
    }
    out.f = f;
    if (vf == 0) vf = op == 2 ? cutting::millingFeedRate(f, c.z, sp.n) : cutting::feedRate(f, sp.n);
    out.vf = vf;
    size(kCut, "vf", vf);
    if (!(vf > 0)) fail(kCut, "no feed rate", g(f) + " " + g(sp.n));

    // Turning: the finish of the feed.
    if (op == 0) {
        if (!c.byRa && f > 2 * c.r * (1 + 1e-12)) return std::nullopt;
        out.Rz = cutting::roughnessRz(f, c.r, u);
        out.Ra = cutting::roughnessRa(f, c.r, u);
        size(kCut, "Rz", out.Rz);
        size(kCut, "Ra", out.Ra);
        // The mean deviation of the cusps is 8/(18·√3) of their height.
        if (!near(out.Ra * 18 * std::sqrt(3.0), out.Rz * 8, kDoubles)) fail(kCut, "Ra and Rz disagree", g(f));
    }

    // Drilling: the point, in the time where asked.
    double share = 0;
    if (op == 1) {
        out.l = cutting::drillPointLength(c.D, c.sigma);
        size(kCut, "point length", out.l);
        const long double ref = c.D / 2.0L * std::tan((180.0L - c.sigma) / 2 * 3.14159265358979323846L / 180);
        if (std::fabs(out.l - double(ref)) > 1e-12 * c.D)
            fail(kCut, "the point's length is not the angle's", g(out.l) + " D " + g(c.D) + " σ " + g(c.sigma));
        if (c.withPoint) share = out.l;
    }
    const double T = cutting::cuttingTime(c.L + share, c.i, vf);
    if (T >= ranges::kДольшеНельзя * (1 - 1e-9)) {
        // Refused by the length that works, or by the passes that do.
        const double longest = cutting::lengthForTime(ranges::kДольшеНельзя * (1 - 2e-9), c.i, vf) - share;
        if (longest >= ranges::вЕдиницах(ranges::длины.наименьшее, Quantity::Length, u)) {
            if (!(cutting::cuttingTime(longest + share, c.i, vf) < ranges::kДольшеНельзя * (1 - 1e-9)))
                fail(kCut, "the length a refused time names does not work", g(longest));
        } else {
            const double passes = std::floor(ranges::kДольшеНельзя * (1 - 2e-9) * vf / (c.L + share));
            if (!(passes >= 1) || !(cutting::cuttingTime(c.L + share, passes, vf) < ranges::kДольшеНельзя * (1 - 1e-9)))
                fail(kCut, "the passes a refused time names do not work", g(passes));
        }
        return std::nullopt;
    }
    out.T = T;
    size(kCut, "T", T);
    if (!near(cutting::lengthForTime(T, c.i, vf), c.L + share, kDoubles)) fail(kCut, "T·vf/i is not L", g(T));

    if (op == 1) {
        if (c.Dk < c.D * (1 - 1e-12)) return std::nullopt;
        out.Dk = c.Dk;
        out.depth = cutting::countersinkDepth(c.Dk, c.D, c.beta);
        out.depthFromPoint = cutting::countersinkDepth(c.Dk, 0, c.beta);
        size(kCut, "countersink depth", out.depth);
        size(kCut, "countersink depth from its point", out.depthFromPoint);
        const long double cot = std::tan((180.0L - c.beta) / 2 * 3.14159265358979323846L / 180);
        if (std::fabs(out.depth - double(std::max(0.0L, (c.Dk - (long double)c.D) / 2 * cot))) > 1e-12 * c.Dk)
            fail(kCut, "the countersink's depth is not the angle's", g(out.depth) + " Dk " + g(c.Dk) + " D " + g(c.D));
        if (std::fabs(out.depthFromPoint - double(c.Dk / 2.0L * cot)) > 1e-12 * c.Dk)
            fail(kCut, "the depth from the point is not the angle's", g(out.depthFromPoint) + " β " + g(c.beta));
    }

    if (op == 3) return out;
    if (op == 2 && c.ae > c.D * (1 + 1e-12)) return std::nullopt;
    double Q = 0;
    if (op == 0) Q = cutting::turningRemoval(sp.v, c.ap, f, u);
    if (op == 1) Q = cutting::drillingRemoval(c.D, vf, u);
    if (op == 2) Q = cutting::millingRemoval(c.ae, c.ap, vf, u);
    out.Q = Q;
    size(kCut, "Q", Q);
    out.Pc = cutting::cuttingPower(Q, c.kc, u);
    out.motor = cutting::motorPower(out.Pc, c.eta);
    out.torque = cutting::spindleTorque(out.Pc, sp.n);
    out.hp = cutting::horsepower(out.Pc);
    size(kCut, "Pc", out.Pc);
    size(kCut, "motor power", out.motor);
    size(kCut, "torque", out.torque);
    size(kCut, "hp", out.hp);
    // An efficiency a hair above 1 is taken as 1.
    if (out.motor < out.Pc * (1 - 2e-12)) fail(kCut, "the motor gives less than the cut takes", g(c.eta));
    // The torque times the angular speed is the power.
    if (!near(out.torque * 2 * Модуль1::Пи * sp.n / 60, out.Pc * 1000, kDoubles)) fail(kCut, "M·ω is not Pc", g(out.Pc));

    if (op == 2) {
        const double k = cutting::chipThinning(c.ae, c.D);
        if (!(k > 0 && k <= 1)) fail(kCut, "thinning past (0, 1]", g(k) + " ae " + g(c.ae) + " D " + g(c.D));
        // The chip is thickest where the cut's arc ends: the sine of the
        // engagement angle, cos φ = 1 − 2·ae/D, a full one from half the
        // cutter on (the digits the cosine loses for a narrow cut allowed).
        const double ratio = c.ae / c.D;
        const double sine = ratio >= 0.5 ? 1 : std::sin(std::acos(1 - 2 * ratio));
        if (std::fabs(k - sine) > std::max(1e-12, 1e-15 / ratio) * sine) fail(kCut, "thinning is not the arc's", g(ratio));
        if (k > cutting::chipThinning(std::min(c.ae * (1 + 1e-6), c.D), c.D) * (1 + kDoubles))
            fail(kCut, "a wider cut thins the chip more", g(ratio));
        out.hex = cutting::thinnedChip(f, c.ae, c.D);
        size(kCut, "hex", out.hex);
        if (c.hex > 0) {
            if (c.hex > cutting::thinnedChip(feedHi, c.ae, c.D) * (1 + 1e-12)) return std::nullopt;
            out.fzForHex = cutting::feedForChip(c.hex, c.ae, c.D);
            size(kCut, "fz for hex", out.fzForHex);
            if (out.fzForHex < c.hex * (1 - kDoubles)) fail(kCut, "a thinned chip thicker than its feed", g(c.hex));
            if (!near(cutting::thinnedChip(out.fzForHex, c.ae, c.D), c.hex, kDoubles))
                fail(kCut, "hex and its feed are not inverse", g(c.hex));
        }
        if (c.s > c.D * (1 + 1e-12)) return std::nullopt;
        out.scallop = cutting::scallopHeight(c.D, c.s);
        size(kCut, "scallop", out.scallop);
        const double R = c.D / 2, half = std::min(c.s / 2, R);
        if (out.scallop > R * (1 + 4 * DBL_EPSILON)) fail(kCut, "a scallop deeper than the radius", g(c.s) + " D " + g(c.D));
        const double ref = R - std::sqrt((R - half) * (R + half));
        if (std::fabs(out.scallop - ref) > 4 * DBL_EPSILON * R) fail(kCut, "the scallop is not the ball's", g(c.s) + " D " + g(c.D));
    }
    return out;
}

// A length or speed of a metric cut in inches, converted exactly.
double inInches(double metric, Quantity q)
{
    return kit::toDouble(cutting::convert(kit::Rational(metric), q, Units::Metric, Units::Inch));
}

// The same cut in inches, each size converted exactly.
Cut inchTwin(const Cut& m)
{
    Cut c = m;
    c.u = Units::Inch;
    for (double* x : {&c.D, &c.f, &c.ap, &c.ae, &c.L, &c.r, &c.hex, &c.s, &c.Dk, &c.vf}) *x = inInches(*x, Quantity::Length);
    c.v = inInches(c.v, Quantity::Speed);
    return c;
}

void sameCut(const CutResults& m, const CutResults& i)
{
    const double cubicInch = 25.4 * 25.4 * 25.4 / 1000, rel = 1e-12;
    // A depth of a countersink as wide as its hole is the difference of two
    // near sizes, and the scallop of a step as wide as the cutter the root
    // of one: compared to their digits.
    const struct {
        const char* what;
        double metric, inch, digits = 0;
    } pairs[] = {
        {"n", m.n, i.n},
        {"v", m.v, i.v * 0.3048},
        {"vf", m.vf, i.vf * 25.4},
        {"T", m.T, i.T},
        {"Q", m.Q, i.Q * cubicInch},
        {"Pc", m.Pc, i.Pc},
        {"torque", m.torque, i.torque},
        {"Rz", m.Rz, i.Rz},
        {"Ra", m.Ra, i.Ra},
        {"point length", m.l, i.l * 25.4},
        {"countersink depth", m.depth, i.depth * 25.4, 1e-13 * m.Dk},
        {"hex", m.hex, i.hex * 25.4},
        {"scallop", m.scallop, i.scallop * 25.4, 1e-7 * m.D},
    };
    for (const auto& p : pairs) {
        if (!near(p.metric, p.inch, rel) && std::fabs(p.metric - p.inch) > p.digits)
            fail(kCut, "an inch cut is not its metric twin", std::string(p.what) + " " + g(p.metric) + " " + g(p.inch));
    }
}

// A typed figure converted exactly between the units: back exactly, and
// its 15 digits shown back within their rounding.
void conversion(FuzzedDataProvider& in)
{
    const QString typed = typedText(in);
    double x = 0;
    if (!kit::tryParseNumber(typed, &x)) return;
    const kit::Rational r = kit::parseExactNumber(typed);
    const Units from = in.ConsumeBool() ? Units::Inch : Units::Metric, to = from == Units::Inch ? Units::Metric : Units::Inch;
    for (Quantity q : {Quantity::Length, Quantity::Speed, Quantity::Pitch}) {
        const kit::Rational c = cutting::convert(r, q, from, to);
        if (cutting::convert(c, q, to, from) != r) fail(kCut, "a conversion there and back is not exact", text(r));
        if (sgn(c) != sgn(r)) fail(kCut, "a conversion changed the sign", text(r));
        QString shownText;
        try {
            shownText = kit::formatExact(c);
        } catch (const kit::RuntimeError& e) {
            if (e.number() != kit::ErrOverflow || std::isfinite(kit::toDouble(c)))
                fail(kCut, "a converted figure was not written", text(c));
            continue;
        }
        const kit::Rational read = kit::parseExactNumber(shownText);
        if (read == 0 && c != 0) {
            if (kit::toDouble(c) != 0) fail(kCut, "a converted figure written as 0", text(c));
            continue;
        }
        if (abs(read - c) > abs(c) * kit::fraction(5, mpz_class("1000000000000000")))
            fail(kCut, "a converted figure's text is past its rounding", shownText.toStdString() + " " + text(c));
        const kit::Rational back = cutting::convert(read, q, to, from);
        if (abs(back - r) > abs(r) * kit::fraction(50000000001, mpz_class("10000000000000000000000000")))
            fail(kCut, "a shown figure converted back is past its rounding", shownText.toStdString() + " " + text(r));
    }
    if (r > 0) {
        const kit::Rational P = cutting::pitchOfThreadsPerInch(r);
        if (P * r != 1) fail(kCut, "a pitch times its threads per inch is not one", text(r));
    }
}

void cuttingConditions(FuzzedDataProvider& in)
{
    if (in.ConsumeIntegralInRange<int>(0, 5) == 0) {
        conversion(in);
        return;
    }
    const bool inches = in.ConsumeBool();
    Cut c{};
    c.u = inches ? Units::Inch : Units::Metric;
    c.operation = in.ConsumeIntegralInRange<int>(0, 3);
    c.byV = in.ConsumeBool();
    c.byRa = in.ConsumeBool();
    c.byVf = in.ConsumeBool();
    c.withPoint = in.ConsumeBool();
    const Units u = c.u;
    // Mostly figures the window takes; now and then any at all.
    const bool wild = in.ConsumeIntegralInRange<int>(0, 3) == 0;
    bool inside = true;
    const auto read = [&](double& x, const Предел& r, Measure q, bool needed, double tie = 0) {
        const Figure f = figure(in, r, q, u, wild, tie);
        x = f.given ? f.x : 0;
        // A box the cut reads, empty or refused: nothing is shown.
        if (needed && !takes(f, r, q, u)) inside = false;
    };
    using namespace ranges;
    const Measure length = Quantity::Length, speed = Quantity::Speed, none = std::nullopt;
    const int op = c.operation;
    const bool turning = op == 0, drilling = op == 1, milling = op == 2, power = op != 3;
    read(c.D, диаметры, length, true);
    read(c.v, скоростиРезания, speed, c.byV);
    read(c.n, частоты, none, !c.byV);
    // No limit, or one the window takes.
    if (in.ConsumeBool()) read(c.nmax, пределы, none, true);
    read(c.f, подачиИШаги, length, !(turning && c.byRa) && !(milling && c.byVf));
    read(c.z, зубья, none, milling);
    read(c.ap, глубины, length, turning || milling);
    read(c.ae, глубины, length, milling, c.D);
    read(c.L, длины, length, true);
    read(c.i, проходы, none, true);
    read(c.kc, силы, none, power);
    read(c.eta, кпд, none, power);
    read(c.r, глубины, length, turning, c.f / 2);
    read(c.Ra, шероховатости, none, turning && c.byRa,
         c.r > 0 ? cutting::roughnessRa(std::min(highest(подачиИШаги, length, u), 2 * c.r), c.r, u) : 0);
    read(c.vf, минутные, length, milling && c.byVf);
    // The chip wanted: none, or one the window takes.
    if (in.ConsumeBool()) read(c.hex, подачиИШаги, length, milling);
    read(c.s, глубины, length, milling, c.D);
    read(c.sigma, углы, none, drilling);
    read(c.Dk, диаметры, length, drilling, c.D);
    read(c.beta, углы, none, drilling);
    if (!milling) c.z = 1;

    if (!inside) {
        // Past the ranges nothing is shown, but nothing may fault either:
        // every calculation run on the figures as they are.
        const double D = c.D, v = c.v;
        for (double x : {cutting::spindleSpeed(v, D, u), cutting::cuttingSpeed(c.n, D, u), cutting::cuttingTime(c.L, c.i, c.vf),
                         cutting::turningRemoval(v, c.ap, c.f, u), cutting::drillingRemoval(D, c.vf, u),
                         cutting::millingRemoval(c.ae, c.ap, c.vf, u), cutting::cuttingPower(c.vf, c.kc, u),
                         cutting::motorPower(c.kc, c.eta), cutting::spindleTorque(c.kc, c.n), cutting::horsepower(c.kc),
                         cutting::roughnessRz(c.f, c.r, u), cutting::roughnessRa(c.f, c.r, u),
                         cutting::feedForRoughness(c.Ra, c.r, u), cutting::chipLoad(c.vf, c.z, c.n),
                         cutting::thinnedChip(c.f, c.ae, D), cutting::feedForChip(c.hex, c.ae, D),
                         cutting::scallopHeight(D, c.s), cutting::drillPointLength(D, c.sigma),
                         cutting::countersinkDepth(c.Dk, D, c.beta)})
            shown(kCut, "a figure past the ranges", x, false);
        const std::optional<double> nmax = c.nmax > 0 ? std::optional<double>(c.nmax) : std::nullopt;
        cutting::fromCuttingSpeed(v, D, nmax, u);
        cutting::fromSpindleSpeed(c.n, D, nmax, u);
        return;
    }

    const std::optional<CutResults> m = cut(c);
    if (!m || inches) return;
    // The same cut in inches: the window holds an inch figure to the same
    // sizes, so a twin is taken where its metric cut is.
    const std::optional<CutResults> i = cut(inchTwin(c));
    if (i) sameCut(*m, *i);
}

// ---------------------------------------------------------------- the fit of a typed size

const char* const kFit = "fit";

const std::vector<std::string>& allHoles()
{
    static const std::vector<std::string> names = tolerances::holeFieldNames();
    return names;
}
const std::vector<std::string>& allShafts()
{
    static const std::vector<std::string> names = tolerances::shaftFieldNames();
    return names;
}

bool contains(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

std::string field(FuzzedDataProvider& in, const std::vector<std::string>& names)
{
    if (in.ConsumeIntegralInRange<int>(0, 9) == 0) return in.ConsumeRandomLengthString(6);
    return names[in.ConsumeIntegralInRange<size_t>(0, names.size() - 1)];
}

std::string describe(double mm, const std::string& hole, const std::string& shaft)
{
    return "Ø" + g(mm) + " " + hole + "/" + shaft;
}

void theFit(FuzzedDataProvider& in)
{
    using tolerances::Fit;
    double mm = 0;
    switch (in.ConsumeIntegralInRange<int>(0, 6)) {
    case 0: {
        // A bound of an interval, or a hair either side of it.
        const auto& iv = tolerances::holeIntervals[in.ConsumeIntegralInRange<size_t>(0, tolerances::holeIntervals.size() - 1)];
        mm = in.ConsumeBool() ? iv.from : iv.to;
        mm *= 1 + in.ConsumeIntegralInRange<int>(-1, 1) * 1e-12;
        break;
    }
    case 1: mm = in.ConsumeFloatingPoint<double>(); break;
    case 2: {
        double v = 0;
        if (!kit::tryParseNumber(typedText(in), &v)) return;
        mm = v;
        break;
    }
    case 3: mm = in.ConsumeProbability<double>() * 3; break;
    default: mm = 0.001 * std::pow(500 / 0.001, in.ConsumeProbability<double>()); break;
    }
    const std::string hole = field(in, allHoles()), shaft = field(in, allShafts());
    const std::string what = describe(mm, hole, shaft);
    const Fit f = tolerances::fit("", hole, shaft, mm);

    if (!(mm > 0)) {
        if (f.outcome != Fit::SizeNotPositive) fail(kFit, "a size not above 0 was not refused as such", what);
        return;
    }
    if (mm > 500) {
        if (f.outcome != Fit::SizeOver500) fail(kFit, "a size over 500 was not refused as such", what);
        return;
    }
    const tolerances::IntervalRow* row = tolerances::intervalOfSize(mm);
    if (!row) fail(kFit, "a size up to 500 has no interval", what);
    const size_t index = size_t(row - tolerances::intervalRows.data());
    const auto& iv = tolerances::holeIntervals[index];
    if (!(mm <= iv.to && (mm > iv.from || index == 0)))
        fail(kFit, "a size in an interval that does not hold it", what + " " + std::string(row->text));

    const bool holeKnown = contains(allHoles(), hole), shaftKnown = contains(allShafts(), shaft);
    // The hole is judged first: a field of no table is refused by name.
    if (!holeKnown && f.outcome != Fit::NoHole) fail(kFit, "a hole of no table not refused as such", what);
    if (holeKnown && !shaftKnown && f.outcome != Fit::NoShaft && f.outcome != Fit::HoleNotHeld)
        fail(kFit, "a shaft of no table not refused as such", what);
    switch (f.outcome) {
    case Fit::SizeNotPositive:
    case Fit::SizeOver500:
    case Fit::NoInterval: fail(kFit, "a size within the tables refused", what);
    case Fit::NoHole:
        if (holeKnown) fail(kFit, "a hole field of the tables refused as none", what);
        return;
    case Fit::NoShaft:
        if (shaftKnown) fail(kFit, "a shaft field of the tables refused as none", what);
        return;
    case Fit::HoleNotHeld:
    case Fit::ShaftNotHeld: {
        const bool isHole = f.outcome == Fit::HoleNotHeld;
        if (isHole ? !holeKnown : !shaftKnown) fail(kFit, "a field of no table refused as not held", what);
        if (f.heldFor.empty()) fail(kFit, "a field not held names no sizes that hold it", what);
        const bool offered =
            contains(isHole ? tolerances::holeFieldNames(row) : tolerances::shaftFieldNames(row), isHole ? hole : shaft);
        if (offered) {
            // Given only over a size its interval holds: just above that size it is.
            const std::string over = "св. ";
            if (f.heldFor.rfind(over, 0) != 0) fail(kFit, "a field the interval's list offers refused", what);
            const double least = std::stod(f.heldFor.substr(over.size()));
            if (!(mm <= least)) fail(kFit, "refused over the size it is given over", what + " " + f.heldFor);
            if (tolerances::fit("", hole, shaft, least + 1e-6).outcome == f.outcome)
                fail(kFit, "the size a refusal names does not work", what + " " + f.heldFor);
        }
        return;
    }
    case Fit::SizeTooSmall: {
        if (!(f.leastSize > 0) || !(mm <= f.leastSize)) fail(kFit, "too small a size, by a wrong least", what + " " + g(f.leastSize));
        const Fit above = tolerances::fit("", hole, shaft, f.leastSize * (1 + 1e-12) + 1e-12);
        if (above.outcome == Fit::SizeTooSmall) fail(kFit, "the least size a refusal names does not work", what);
        if (above.outcome == Fit::Values && !(above.holeSize->lower > 0 && above.shaftSize->lower > 0))
            fail(kFit, "just above the least size a limit size is not above 0", what);
        return;
    }
    case Fit::Values: break;
    }

    // The values: the interval's own, the limit sizes the size's.
    const Fit byText = tolerances::fit(std::string(row->text), hole, shaft);
    if (byText.outcome != Fit::Values || byText.hole.upper != f.hole.upper || byText.hole.lower != f.hole.lower
        || byText.shaft.upper != f.shaft.upper || byText.shaft.lower != f.shaft.lower || byText.kind != f.kind)
        fail(kFit, "a size's fit is not its interval's", what);
    if (!(f.hole.upper > f.hole.lower) || !(f.shaft.upper > f.shaft.lower)) fail(kFit, "a field without a tolerance", what);
    if (!f.holeSize || !f.shaftSize) fail(kFit, "a size without limit sizes", what);
    const tolerances::Limits H = *f.holeSize, S = *f.shaftSize;
    for (double x : {H.upper, H.lower, S.upper, S.lower}) size(kFit, "a limit size", x);
    if (!(H.lower > 0 && S.lower > 0)) fail(kFit, "a limit size not above 0", what);
    // Sizes to 500 mm carry their deviations to a few 1E-10 µm.
    const double tol = 1e-6;
    const auto same = [&](double a, double b) { return std::fabs(a - b) <= tol; };
    if (!same((H.upper - mm) * 1000, f.hole.upper) || !same((H.lower - mm) * 1000, f.hole.lower)
        || !same((S.upper - mm) * 1000, f.shaft.upper) || !same((S.lower - mm) * 1000, f.shaft.lower))
        fail(kFit, "the limit sizes are not the size and its deviations", what);
    // The kind and the figures as the limit sizes give them, in µm.
    const double most = (H.upper - S.lower) * 1000, least = (H.lower - S.upper) * 1000;
    switch (f.kind) {
    case Fit::Clearance:
        if (!(least >= -tol) || !f.greatestClearance || !f.leastClearance || f.greatestInterference || f.leastInterference)
            fail(kFit, "a clearance fit with interference", what);
        if (!same(*f.greatestClearance, most) || !same(*f.leastClearance, least) || *f.leastClearance < 0)
            fail(kFit, "a clearance fit's clearances are not its sizes'", what);
        break;
    case Fit::Interference:
        if (!(most <= tol) || !f.greatestInterference || !f.leastInterference || f.greatestClearance || f.leastClearance)
            fail(kFit, "an interference fit with clearance", what);
        if (!same(*f.greatestInterference, -least) || !same(*f.leastInterference, -most) || *f.leastInterference < 0)
            fail(kFit, "an interference fit's interferences are not its sizes'", what);
        break;
    case Fit::Transition:
        if (!(most > 0 && least < 0) || !f.greatestClearance || !f.greatestInterference || f.leastClearance
            || f.leastInterference)
            fail(kFit, "a transition fit that is none", what);
        if (!same(*f.greatestClearance, most) || !same(*f.greatestInterference, -least))
            fail(kFit, "a transition fit's figures are not its sizes'", what);
        break;
    }
    for (const auto& v : {f.greatestClearance, f.leastClearance, f.greatestInterference, f.leastInterference})
        if (v) size(kFit, "a clearance or interference", *v);
}

// ---------------------------------------------------------------- three wires

const char* const kWire = "wires";

struct Thread {
    wires::Flanks flanks;
    std::string name;
    std::optional<threads::iso965::Limits> d2;  // a metric screw's field, µm
};

Thread tableThread(FuzzedDataProvider& in)
{
    using namespace threads;
    switch (in.ConsumeIntegralInRange<int>(0, 4)) {
    case 0: {
        const auto& r = крупныйРяд[in.ConsumeIntegralInRange<size_t>(0, крупныйРяд.size() - 1)];
        const double d = tableValue(r.diameter), P = tableValue(r.pitch);
        Thread t{wires::metric(d, P), "M" + std::string(r.diameter) + "x" + std::string(r.pitch), std::nullopt};
        if (in.ConsumeBool()) {
            const std::string_view fld = поляВинта[in.ConsumeIntegralInRange<size_t>(0, поляВинта.size() - 1)];
            t.d2 = iso965::externalPitchDiameter(fld, d, P);
            t.name += "-" + std::string(fld);
        }
        return t;
    }
    case 1: {
        const auto& b = пределыМелкихШагов[in.ConsumeIntegralInRange<size_t>(0, пределыМелкихШагов.size() - 1)];
        const auto pitches = metric::finePitches(b.diameter);
        if (pitches.empty()) return {wires::metric(b.diameter, b.finest), "M" + g(b.diameter), std::nullopt};
        const std::string_view p = pitches[in.ConsumeIntegralInRange<size_t>(0, pitches.size() - 1)];
        return {wires::metric(b.diameter, tableValue(p)), "M" + g(b.diameter) + "x" + std::string(p), std::nullopt};
    }
    case 2: {
        const std::string_view dt = трапецияДиаметры[in.ConsumeIntegralInRange<size_t>(0, трапецияДиаметры.size() - 1)];
        const double d = tableValue(dt);
        const PitchRow* row = trapezoid::row(d);
        if (!row || row->pitches.empty()) return {wires::trapezoid(d, 2), "Tr" + std::string(dt), std::nullopt};
        const std::string_view p = row->pitches[in.ConsumeIntegralInRange<size_t>(0, row->pitches.size() - 1)];
        return {wires::trapezoid(d, tableValue(p)), "Tr" + std::string(dt) + "x" + std::string(p), std::nullopt};
    }
    case 3: {
        const PipeRow& r = трубнаяЦилиндрическая[in.ConsumeIntegralInRange<size_t>(0, трубнаяЦилиндрическая.size() - 1)];
        const double h = std::round(pipe::height(r.n) * 1000) / 1000;
        return {wires::pipe55(r.d, pipe::pitch(r.n), pipe::pitchDiameterH(r.d, h)), "G" + std::string(r.designation),
                std::nullopt};
    }
    default: {
        const InchRow& r = дюймовая[in.ConsumeIntegralInRange<size_t>(0, дюймовая.size() - 1)];
        const double d = pipe::inchesToMm(r.whole, r.num, r.den), n = tableValue(r.n);
        return {wires::pipe55(d, pipe::pitch(n), pipe::pitchDiameter(d, n)), std::string(r.item), std::nullopt};
    }
    }
}

// A thread of no table: any diameter and pitch of the three profiles.
Thread anyThread(FuzzedDataProvider& in)
{
    const double d = in.ConsumeFloatingPointInRange<double>(0.1, 2000);
    const double P = d * in.ConsumeFloatingPointInRange<double>(0.001, 0.5);
    switch (in.ConsumeIntegralInRange<int>(0, 2)) {
    case 0: return {wires::metric(d, P), "M " + g(d) + " " + g(P), std::nullopt};
    case 1: return {wires::trapezoid(d, P), "Tr " + g(d) + " " + g(P), std::nullopt};
    default: return {wires::pipe55(d, P, d - 0.640327 * P), "55° " + g(d) + " " + g(P), std::nullopt};
    }
}

void threeWires(FuzzedDataProvider& in)
{
    const bool ofTable = in.ConsumeIntegralInRange<int>(0, 4) != 0;
    const Thread t = ofTable ? tableThread(in) : anyThread(in);
    const wires::Flanks& fl = t.flanks;
    const std::string& name = t.name;

    const double best = wires::best(fl);
    size(kWire, "the best wire", best);
    if (!(best > 0)) fail(kWire, "no best wire", name);
    if (!near(wires::contactDiameter(fl, best), fl.d2, kDoubles * 4))
        fail(kWire, "the best wire does not touch at d2", name + " " + g(wires::contactDiameter(fl, best)));
    if (ofTable && wires::fault(fl, best) != wires::Fault::None) fail(kWire, "the best wire is refused", name);

    const double least = wires::least(fl), most = wires::most(fl);
    const bool measurable = least <= most && wires::fault(fl, least) == wires::Fault::None;
    if (ofTable && !measurable) fail(kWire, "a thread of the tables no wire measures", name);
    if (measurable) {
        for (double w : {least, most}) {
            if (std::fabs(std::round(w * 1000) - w * 1000) > 1e-6)
                fail(kWire, "a wire's bound is not whole micrometres", name + " " + g(w));
            if (wires::fault(fl, w) != wires::Fault::None) fail(kWire, "a wire's bound is refused", name + " " + g(w));
        }
        if (wires::fault(fl, least - 0.001) == wires::Fault::None)
            fail(kWire, "a micrometre thinner than the least is taken", name + " " + g(least));
        if (wires::fault(fl, most + 0.001) == wires::Fault::None)
            fail(kWire, "a micrometre thicker than the most is taken", name + " " + g(most));
        if (ofTable && !(best >= least - 0.001 && best <= most + 0.001))
            fail(kWire, "the best wire lies outside the least and the most", name);
    }

    // The wire of the box: empty (the best), typed, within the bounds or anything.
    double dw = best;
    switch (in.ConsumeIntegralInRange<int>(0, 5)) {
    case 0: break;
    case 1: {
        double v = 0;
        if (!kit::tryParseNumber(typedText(in), &v)) return;
        dw = v;
        break;
    }
    case 2: dw = in.ConsumeFloatingPoint<double>(); break;
    default:
        if (!measurable) break;
        dw = least + (most - least) * in.ConsumeProbability<double>();
        break;
    }
    const wires::Fault fault = wires::fault(fl, dw);
    if (!(dw > 0) && fault != wires::Fault::NotPositive) fail(kWire, "a wire not above 0 not refused as such", name);
    if (fault != wires::Fault::None) {
        // The refusal names the bound: computed for any thread without a fault.
        shown(kWire, "the least wire", least, true);
        shown(kWire, "the most wire", most, true);
        if (measurable && dw >= least && dw <= most) fail(kWire, "a wire between the least and the most refused", name + " " + g(dw));
        return;
    }
    if (measurable && !(dw >= least - 0.001 && dw <= most + 0.001))
        fail(kWire, "a wire past the least or the most taken", name + " " + g(dw));
    const double M = wires::overWires(fl, dw);
    size(kWire, "M", M);
    if (!(M >= fl.outside)) fail(kWire, "M below the crests for a wire taken", name + " " + g(dw));
    const double c = wires::contactDiameter(fl, dw);
    if (!(c >= fl.root && c <= fl.crest)) fail(kWire, "a wire taken touches off the flanks", name + " " + g(dw));
    // A larger wire a larger M, within the wires taken.
    const double larger = std::min(most, dw * (1 + in.ConsumeProbability<double>() * 0.1) + 1e-6);
    if (larger > dw * (1 + 1e-12) && wires::fault(fl, larger) == wires::Fault::None && !(wires::overWires(fl, larger) > M))
        fail(kWire, "a larger wire gives no larger M", name + " " + g(dw) + " " + g(larger));
    if (t.d2) {
        // M at each limit of d2 (the same wire over d2 moved there) and the
        // window's figures of them: whole micrometres inside, within one.
        const double hi = M + double(t.d2->max) / 1000 - fl.d2, lo = M + double(t.d2->min) / 1000 - fl.d2;
        const wires::AtLimits shown = wires::overWiresAtLimits(fl, dw, double(t.d2->max) / 1000, double(t.d2->min) / 1000);
        size(kWire, "Mmax", shown.max);
        size(kWire, "Mmin", shown.min);
        const auto whole = [](double x) { return std::fabs(x * 1000 - std::round(x * 1000)) < 1e-6; };
        if (!whole(shown.max) || !whole(shown.min)) fail(kWire, "Mmax or Mmin not to the micrometre", name);
        if (!(shown.max <= hi + 1e-9 && shown.max > hi - 0.001 - 1e-9))
            fail(kWire, "Mmax not the micrometre at or below M at d2max", name + " " + g(hi) + " " + g(shown.max));
        if (!(shown.min >= lo - 1e-9 && shown.min < lo + 0.001 + 1e-9))
            fail(kWire, "Mmin not the micrometre at or above M at d2min", name + " " + g(lo) + " " + g(shown.min));
        if (!(shown.max >= shown.min)) fail(kWire, "Mmax below Mmin", name);
    }
}

// ---------------------------------------------------------------- units

const char* const kUnits = "units";

// An amount: typed as the window reads it, or a fraction of any size.
std::optional<kit::Rational> amount(FuzzedDataProvider& in)
{
    if (in.ConsumeBool()) {
        try {
            return kit::parseAmount(typedText(in));
        } catch (const kit::RuntimeError& e) {
            if (e.number() != kit::ErrTypeMismatch) fail(kUnits, "an amount raised an error other than 13", "");
            return std::nullopt;
        }
    }
    const mpz_class num(std::to_string(in.ConsumeIntegral<int64_t>()));
    const mpz_class den(std::to_string(in.ConsumeIntegralInRange<uint64_t>(1, UINT64_MAX)));
    kit::Rational r = kit::fraction(num, den);
    const int shift = in.ConsumeIntegralInRange<int>(-400, 400);
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, unsigned(std::abs(shift)));
    return shift >= 0 ? kit::Rational(r * ten) : kit::Rational(r / ten);
}

void unitsConversion(FuzzedDataProvider& in)
{
    const auto& qs = units::ЕдиницыВеличин;
    const units::Величина& q = qs[in.ConsumeIntegralInRange<size_t>(0, qs.size() - 1)];
    const auto pick = [&] { return q.единицы[in.ConsumeIntegralInRange<size_t>(0, size_t(q.число) - 1)]; };
    const std::string_view a = pick(), b = pick(), via = pick();
    const std::string pair = std::string(q.название) + ": " + std::string(a) + " → " + std::string(b);

    // A unit of another quantity, or a text of none, converts nothing.
    const units::Величина& other = qs[in.ConsumeIntegralInRange<size_t>(0, qs.size() - 1)];
    const std::string_view foreign = other.единицы[in.ConsumeIntegralInRange<size_t>(0, size_t(other.число) - 1)];
    if (!units::единицаВеличины(q.название, foreign) && units::перевести(1, q.название, a, foreign))
        fail(kUnits, "a unit of another quantity converts", pair + " " + std::string(foreign));
    if (units::абсолютныйНуль(a).has_value() != (q.название == units::Температура))
        fail(kUnits, "absolute zero of no scale", std::string(a));

    const std::optional<kit::Rational> x = amount(in);
    if (!x) return;
    const bool temperature = q.название == units::Температура;
    const std::optional<kit::Rational> y = units::перевести(*x, q.название, a, b);
    if (!y) fail(kUnits, "a pair of one quantity converts nothing", pair);
    if (units::перевести(*y, q.название, b, a) != *x) fail(kUnits, "there and back is not exact", pair + " " + text(*x));
    const std::optional<kit::Rational> throughVia = units::перевести(*units::перевести(*x, q.название, a, via), q.название, via, b);
    if (throughVia != y) fail(kUnits, "through a third unit is not the same", pair + " via " + std::string(via));
    const kit::Rational zero = *units::перевести(0, q.название, a, b), slope = *units::перевести(1, q.название, a, b) - zero;
    if (!(slope > 0)) fail(kUnits, "a conversion that does not grow with the amount", pair);
    if (temperature) {
        const kit::Rational za = *units::абсолютныйНуль(a), zb = *units::абсолютныйНуль(b);
        if (*units::перевести(za, q.название, a, b) != zb) fail(kUnits, "absolute zero is not absolute zero", pair);
        if (*x >= za && *y < zb) fail(kUnits, "a temperature below absolute zero", pair + " " + text(*x));
    }

    // The result as shown, converted back: within the rounding of its 15 digits.
    QString shownText;
    try {
        shownText = kit::formatExact(*y);
    } catch (const kit::RuntimeError& e) {
        if (e.number() != kit::ErrOverflow || std::isfinite(kit::toDouble(*y))) fail(kUnits, "a result was not written", text(*y));
        return;
    }
    if (shownText.contains(QLatin1String("nan"), Qt::CaseInsensitive) || shownText.contains(QLatin1String("inf"), Qt::CaseInsensitive))
        fail(kUnits, "a result written as no number", shownText.toStdString());
    const kit::Rational read = kit::parseExactNumber(shownText);
    if (read == 0 && *y != 0) {
        if (kit::toDouble(*y) != 0) fail(kUnits, "a result written as 0", text(*y));
        return;
    }
    const kit::Rational half = kit::fraction(5, mpz_class("1000000000000000"));
    if (abs(read - *y) > abs(*y) * half) fail(kUnits, "a result's text is past its rounding", shownText.toStdString() + " " + text(*y));
    const kit::Rational back = *units::перевести(read, q.название, b, a);
    const kit::Rational backSlope = *units::перевести(1, q.название, b, a) - *units::перевести(0, q.название, b, a);
    if (abs(back - *x) > abs(*y) * half * backSlope)
        fail(kUnits, "a result shown and converted back is past its rounding", pair + " " + text(*x) + " " + shownText.toStdString());
}

// ---------------------------------------------------------------- drill by percent

const char* const kDrill = "drill";

// A percent as the box would hold it: inside (0; 100], on its ends, a hair
// past them, anything, or typed.
std::optional<double> percentTyped(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange<int>(0, 9)) {
    case 0: return 100;
    case 1: return 100 * (1 + DBL_EPSILON);
    case 2: return 0;
    case 3: return in.ConsumeBool() ? DBL_TRUE_MIN : -DBL_TRUE_MIN;
    case 4: return in.ConsumeFloatingPoint<double>();
    case 5: {
        double v = 0;
        if (!kit::tryParseNumber(typedText(in), &v)) return std::nullopt;
        return v;
    }
    default: return 100 * in.ConsumeProbability<double>();
    }
}

void drillByPercent(FuzzedDataProvider& in)
{
    using namespace threads;
    double d = 0, P = 0;
    std::string name;
    if (in.ConsumeBool()) {
        const auto& r = крупныйРяд[in.ConsumeIntegralInRange<size_t>(0, крупныйРяд.size() - 1)];
        d = tableValue(r.diameter);
        P = tableValue(r.pitch);
        name = "M" + std::string(r.diameter);
    } else {
        const auto& b = пределыМелкихШагов[in.ConsumeIntegralInRange<size_t>(0, пределыМелкихШагов.size() - 1)];
        const auto pitches = metric::finePitches(b.diameter);
        if (pitches.empty()) return;
        const std::string_view p = pitches[in.ConsumeIntegralInRange<size_t>(0, pitches.size() - 1)];
        d = b.diameter;
        P = tableValue(p);
        name = "M" + g(d) + "x" + std::string(p);
    }
    const std::string_view field = поляГайки[in.ConsumeIntegralInRange<size_t>(0, поляГайки.size() - 1)];
    name += "-" + std::string(field);
    const std::optional<double> percent = percentTyped(in);
    // The window refuses the rest by name and shows no drill.
    if (!percent || !(*percent > 0 && *percent <= 100)) return;
    name += " " + g(*percent) + " %";

    const double drill = metric::drillForPercent(d, P, *percent);
    size(kDrill, "the drill", drill);
    if (!(drill <= d) || !(drill >= metric::drillForPercent(d, P, 100)))
        fail(kDrill, "a drill past d or the full profile's", name + " " + g(drill));

    // Where the tables hold no D1 of the field the window notes nothing.
    const auto limits = iso965::internalMinorDiameter(field, d, P);
    if (!limits) return;
    const iso965::Limits& D1 = *limits;
    size(kDrill, "D1min", double(D1.min) / 1000);
    size(kDrill, "D1max", double(D1.max) / 1000);
    if (!(D1.min <= D1.max)) fail(kDrill, "D1max below D1min", name);
    const long long shownUm = std::llround(drill * 1000);
    const metric::Against where = metric::against(drill, D1);
    switch (where) {
    case metric::Against::Within:
        if (shownUm < D1.min || shownUm > D1.max) fail(kDrill, "a drill outside D1 without a note", name + " " + g(drill));
        break;
    case metric::Against::AboveMax:
        if (!(shownUm > D1.max)) fail(kDrill, "a note above D1max for a drill within", name + " " + g(drill));
        break;
    case metric::Against::BelowMin:
        if (!(shownUm < D1.min)) fail(kDrill, "a note below D1min for a drill within", name + " " + g(drill));
        break;
    }

    // More thread, a smaller drill: below D1min it stays there.
    const double more = std::min(100.0, *percent * (1 + in.ConsumeProbability<double>()));
    const double smaller = metric::drillForPercent(d, P, more);
    if (!(smaller <= drill)) fail(kDrill, "a larger percent a larger drill", name + " " + g(more));
    if (where == metric::Against::BelowMin && metric::against(smaller, D1) != metric::Against::BelowMin)
        fail(kDrill, "a larger percent back within D1", name + " " + g(more));
}

// ---------------------------------------------------------------- taper

const char* const kTaper = "taper by sizes";

kit::Rational tenTo(int k)
{
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, unsigned(std::abs(k)));
    return k >= 0 ? kit::Rational(p) : kit::fraction(1, p);
}

// The unit of a decimal's last digit: 10^-k for the least k that writes it.
kit::Rational lastDigit(const kit::Rational& v)
{
    for (int k = 0; k < 60; ++k) {
        const kit::Rational scaled = v * tenTo(k);
        if (scaled.get_den() == 1) return tenTo(-k);
    }
    return tenTo(-60);
}

// A typed size between `least` and `most`: on an end, a digit past one, a
// decimal between them at 0 to 20 places, a hair below `most` (a diameter
// a hair under the other), or anything a text reads as.
kit::Rational sizeBetween(FuzzedDataProvider& in, const kit::Rational& least, const kit::Rational& most)
{
    const int places = in.ConsumeIntegralInRange<int>(0, 20);
    switch (in.ConsumeIntegralInRange<int>(0, 7)) {
    case 0: return least;
    case 1: return most;
    case 2: return least - tenTo(-in.ConsumeIntegralInRange<int>(0, 15));
    case 3: return most + tenTo(-in.ConsumeIntegralInRange<int>(0, 15));
    case 4: return most - tenTo(-places);
    case 5:
        try {
            return kit::parseExactNumber(typedText(in));
        } catch (const kit::RuntimeError&) {
            return least;
        }
    default: {
        // Evenly along the range, cut to the places.
        const kit::Rational u = kit::fraction(mpz_class(std::to_string(in.ConsumeIntegral<uint32_t>())), mpz_class("4294967295"));
        const kit::Rational v = (least + (most - least) * u) * tenTo(places);
        mpz_class whole;
        mpz_fdiv_q(whole.get_mpz_t(), v.get_num_mpz_t(), v.get_den_mpz_t());
        return kit::Rational(whole) * tenTo(-places);
    }
    }
}

// The long double of a rational, from its numerator and denominator: an
// independent reading, near 1E-19 of it.
long double asLong(const kit::Rational& v)
{
    return std::strtold(v.get_num().get_str().c_str(), nullptr) / std::strtold(v.get_den().get_str().c_str(), nullptr);
}

// A figure shown: a number text, read back within half a unit of its 15th
// digit of `exact` (and of `independent` to within a hair more).
void shownWithin(const char* what, const kit::Rational& figure, long double independent, const std::string& where)
{
    QString t;
    try {
        t = kit::formatExact(figure);
    } catch (const kit::RuntimeError&) {
        fail(kTaper, what, "not written: " + where);
    }
    if (t.contains(QLatin1String("nan"), Qt::CaseInsensitive) || t.contains(QLatin1String("inf"), Qt::CaseInsensitive))
        fail(kTaper, what, "written as " + t.toStdString());
    const kit::Rational read = kit::parseExactNumber(t);
    if (sgn(figure) == 0) {
        if (read != 0) fail(kTaper, what, "nought written as " + t.toStdString());
        return;
    }
    const kit::DecimalDigits d = kit::roundedDigits(figure, 15);
    const kit::Rational half = tenTo(d.exp + 1 - 15) / 2;
    if (abs(read - figure) > half) fail(kTaper, what, "past its rounding: " + t.toStdString() + " " + where);
    // Against the independent figure: the text is its 15 digits unless the
    // figure lies within a hair of a rounding's turn.
    const long double slack = std::fabs(independent) * 1e-17L;
    if (std::fabs(asLong(read) - independent) > asLong(half) + slack)
        fail(kTaper, what, "not the figure's own rounding: " + t.toStdString() + " " + where);
}

void taperBySizes(FuzzedDataProvider& in)
{
    namespace b = blanks;
    const kit::Rational leastD = b::leastDiameter.exact(), mostD = b::mostDiameter.exact();
    const kit::Rational leastL = b::leastLength.exact(), mostL = b::mostLength.exact(), mostH = b::mostOffset.exact();
    const kit::Rational D = sizeBetween(in, leastD, mostD);
    const kit::Rational d = sizeBetween(in, 0, D > 0 ? D : mostD);
    const kit::Rational L = sizeBetween(in, leastL, mostL);
    const std::string where = text(D) + " " + text(d) + " " + text(L);

    const auto judged = [](const kit::Rational& D, const kit::Rational& d, const kit::Rational& L) {
        return b::partTaperFailure(D, d, L);
    };
    if (const auto f = judged(D, d, L)) {
        // The figure named works for that size, and one digit past it does not.
        kit::Rational sizes[] = {D, d, L};
        const int i = int(f->size);
        sizes[i] = f->figure;
        const auto again = judged(sizes[0], sizes[1], sizes[2]);
        if (again && int(again->size) <= i) fail(kTaper, "the figure named is refused", where + " " + text(f->figure));
        const bool up = f->bound == b::Bound::Least;
        sizes[i] = f->figure + (up ? -1 : 1) * lastDigit(f->figure);
        const auto past = judged(sizes[0], sizes[1], sizes[2]);
        if (!past || int(past->size) != i) fail(kTaper, "a digit past the figure named is taken", where);
        return;
    }
    const bool inRange = D >= leastD && D <= mostD && sgn(d) >= 0 && d <= D && L >= leastL && L <= mostL;
    if (!inRange) fail(kTaper, "a size out of its range is taken", where);

    const b::PartTaper t = b::partTaper(D, d, L);
    if (t.cylinder != (D == d)) fail(kTaper, "a cylinder is not one", where);
    if (!t.cylinder) {
        if (t.x * (D - d) != L) fail(kTaper, "the ratio is not exact", where);
        if (t.nearlyCylinder != (t.x > 1000000)) fail(kTaper, "practically a cylinder past or short of a million", where);
        if (!t.nearlyCylinder) {
            if (t.x < tenTo(-6)) fail(kTaper, "a ratio steeper than the sizes give", where);
            shownWithin("ratio", t.x, asLong(L) / asLong(D - d), where);
        }
    }
    const long double pi = std::acos(-1.0L);
    const long double side = std::atan2(asLong(D - d), 2 * asLong(L)) * 180 / pi;
    if (!(t.sideDeg >= 0 && t.sideDeg < 90)) fail(kTaper, "an angle per side outside [0, 90)", where);
    if (t.fullDeg != 2 * t.sideDeg) fail(kTaper, "the angle is not twice its side", where);
    shownWithin("angle per side", t.sideDeg, side, where);
    shownWithin("angle", t.fullDeg, 2 * side, where);
    shown(kTaper, "angle per side for its sexagesimal text", kit::toDouble(t.sideDeg), true);
    if (std::fabs(kit::toDouble(t.sideRad) - double(side * pi / 180)) > 1e-15) fail(kTaper, "radians", where);

    if (!in.ConsumeBool()) return;
    const kit::Rational most = t.cylinder ? mostL : std::min<kit::Rational>(mostL, 2 * L * mostH / (D - d));
    const kit::Rational Lpart = sizeBetween(in, L, most > L ? most : L);
    const std::string at = where + " " + text(Lpart);
    if (const auto f = b::partLengthFailure(D, d, L, Lpart)) {
        if (f->bound == b::Bound::NoOffset) {
            if (!(D - d > 2 * mostH) || !b::partLengthFailure(D, d, L, L)) fail(kTaper, "no part length refused wrongly", at);
            return;
        }
        if (b::partLengthFailure(D, d, L, f->figure)) fail(kTaper, "the part length named is refused", at + " " + text(f->figure));
        const bool up = f->bound == b::Bound::AboveL;
        if (!b::partLengthFailure(D, d, L, f->figure + (up ? -1 : 1) * lastDigit(f->figure)))
            fail(kTaper, "a digit past the part length named is taken", at);
        return;
    }
    if (Lpart < L || Lpart > mostL) fail(kTaper, "a part length out of its range is taken", at);
    const kit::Rational h = b::tailstockOffset(D, d, L, Lpart);
    if (h * 2 * L != Lpart * (D - d)) fail(kTaper, "the offset is not exact", at);
    if (sgn(h) < 0 || h > mostH) fail(kTaper, "an offset past what a tailstock is set over", at);
    shownWithin("offset", h, asLong(Lpart) * asLong(D - d) / (2 * asLong(L)), at);
}

// ---------------------------------------------------------------- holes

const char* const kHoles = "holes";

// A coordinate keeps within its column: 15 wide, so 14 at most with its
// sign and three decimals, a blank before it.
void inColumn(const char* what, double v, const std::string& where)
{
    if (!std::isfinite(v)) fail(kHoles, what, "not finite: " + where);
    const QString t = kit::formatPicture(v, QStringLiteral("0.000"));
    if (t.size() > 14) fail(kHoles, what, "runs into the next column: " + t.toStdString() + " " + where);
}

// A size the window takes: between its range's ends, on them, or anything
// finite the double of a typed figure may be there.
double takenSize(FuzzedDataProvider& in, double least, double most)
{
    switch (in.ConsumeIntegralInRange<int>(0, 4)) {
    case 0: return least;
    case 1: return most;
    case 2: return std::nextafter(most, 0.0);
    default: return least + (most - least) * in.ConsumeProbability<double>();
    }
}

double anAngle(FuzzedDataProvider& in)
{
    const double a = in.ConsumeBool() ? 90.0 * in.ConsumeIntegralInRange<int>(0, 3) : 360 * in.ConsumeProbability<double>();
    return a >= 360 ? 0 : a;
}

void holesOnALineOrGrid(FuzzedDataProvider& in)
{
    namespace h = geometry::holes;
    const double m = h::наибольшаяКоордината;
    const double x0 = takenSize(in, -m, m), y0 = takenSize(in, -m, m), angle = anAngle(in);
    const double tolerance = 1e-12 * (m + h::наибольшийШагМм * h::наибольшееЧисло);
    std::string where = g(x0) + " " + g(y0) + " " + g(angle);
    if (in.ConsumeBool()) {
        const h::Прямая line{in.ConsumeIntegralInRange<int>(h::наименьшееЧисло, h::наибольшееЧисло), x0, y0,
                             takenSize(in, h::наименьшаяРазница, h::наибольшийШагМм), angle};
        where += " line of " + std::to_string(line.число) + " at " + g(line.шаг);
        const std::vector<h::Центр> holes = h::layout(line);
        if (int(holes.size()) != line.число) fail(kHoles, "line", "not as many holes as asked: " + where);
        if (holes[0].x != x0 || holes[0].y != y0) fail(kHoles, "line", "the first is not at X0, Y0: " + where);
        for (std::size_t i = 0; i < holes.size(); ++i) {
            inColumn("line X", holes[i].x, where);
            inColumn("line Y", holes[i].y, where);
            const double along = std::hypot(holes[i].x - x0, holes[i].y - y0);
            if (std::fabs(along - line.шаг * double(i)) > tolerance) fail(kHoles, "line", "not whole pitches along: " + where);
            // at a pitch the window takes, neighbours show as two
            const auto at3 = [](double v) { return kit::formatPicture(v, QStringLiteral("0.000")); };
            if (i > 0 && h::шагРасходится(line.шаг, angle) && at3(holes[i].x) == at3(holes[i - 1].x)
                && at3(holes[i].y) == at3(holes[i - 1].y))
                fail(kHoles, "line", "neighbours share their figures: " + where);
        }
        return;
    }
    const int rows = in.ConsumeIntegralInRange<int>(1, h::наибольшееЧисло);
    const int columns = in.ConsumeIntegralInRange<int>(rows == 1 ? 2 : 1, h::наибольшееЧисло / rows);
    const h::Сетка grid{rows, columns, x0, y0, takenSize(in, h::наименьшаяРазница, h::наибольшийШагМм),
                        takenSize(in, h::наименьшаяРазница, h::наибольшийШагМм), angle};
    where += " grid " + std::to_string(rows) + "x" + std::to_string(columns) + " at " + g(grid.шагX) + ", " + g(grid.шагY);
    const std::vector<h::Центр> holes = h::layout(grid);
    if (int(holes.size()) != rows * columns) fail(kHoles, "grid", "not rows times columns: " + where);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const h::Центр& p = holes[std::size_t(r * columns + c)];
            inColumn("grid X", p.x, where);
            inColumn("grid Y", p.y, where);
            // the turn keeps each hole's distance from the first
            const double from = std::hypot(p.x - x0, p.y - y0), expected = std::hypot(c * grid.шагX, r * grid.шагY);
            if (std::fabs(from - expected) > tolerance) fail(kHoles, "grid", "a hole off its row and column: " + where);
        }
    const h::Раскладка circle{in.ConsumeIntegralInRange<int>(h::наименьшееЧисло, h::наибольшееЧисло),
                              takenSize(in, h::наименьшееРасстояние, h::наибольшийДиаметр), angle, 0, x0, y0,
                              h::Отсчет::ОтОсиX, h::Направление::ПротивЧасовой};
    for (const h::Hole& p : h::layout(circle)) {
        inColumn("circle X", p.x, where);
        inColumn("circle Y", p.y, where);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    FuzzedDataProvider in(data, size);
    const uint8_t head = in.ConsumeIntegral<uint8_t>();
    kit::setDecimalSign((head & 4) ? QLatin1Char('.') : QLatin1Char(','));
    // The fourth bit: the taper, the holes on a line or in a grid, and the
    // drill for a percent of thread, by the two lowest.
    if (head & 8) {
        switch (head & 3) {
        case 0: taperBySizes(in); break;
        case 1: holesOnALineOrGrid(in); break;
        default: drillByPercent(in); break;
        }
        return 0;
    }
    switch (head & 3) {
    case 0: cuttingConditions(in); break;
    case 1: theFit(in); break;
    case 2: threeWires(in); break;
    default: unitsConversion(in); break;
    }
    return 0;
}
