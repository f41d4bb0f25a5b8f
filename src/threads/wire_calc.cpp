#include "threads/wire_calc.h"

#include "shell/shared/constants.h"
#include "shell/shared/limits.h"
#include "threads/thread_calc.h"

#include <algorithm>
#include <cmath>

namespace threads::wires {

namespace {

double halfAngle(const Flanks& f) { return f.alpha / 360 * Модуль1::Пи; }

// The wire whose contact lies at the diameter c: the contact diameter grows
// with the wire by cos²(α/2)/sin(α/2).
double wireTouchingAt(const Flanks& f, double c)
{
    const double b = halfAngle(f);
    return (c - f.d2 + f.P / 2 / std::tan(b)) * std::sin(b) / (std::cos(b) * std::cos(b));
}

// The wire whose top is level with the crests (M = outside).
double wireLevelWithCrests(const Flanks& f)
{
    const double b = halfAngle(f);
    return (f.outside - f.d2 + f.P / 2 / std::tan(b)) / (1 + 1 / std::sin(b));
}

double micrometres(long long n) { return double(n) / 1000; }

}  // namespace

Flanks metric(double d, double P)
{
    return {60, P, threads::metric::pitchDiameter(d, P), d, threads::metric::minorInternal(d, P), d};
}

Flanks trapezoid(double d, double P)
{
    return {30, P, threads::trapezoid::pitchDiameter(d, P), d, threads::trapezoid::minorExternal(d, P), d};
}

Flanks pipe55(double d, double P, double d2)
{
    Flanks f{55, P, d2, 0, 0, d};
    const double b = halfAngle(f);
    // The round of radius r touches the flanks where they stand r·cos²(α/2)/sin(α/2)
    // from the sharp corner, H/6 beyond the rounded top: H·sin(α/2)/6 inside it.
    const double H = P / (2 * std::tan(b));
    const double inside = H * std::sin(b) / 6;
    f.crest = d - 2 * inside;
    f.root = d - 2 * (d - d2) + 2 * inside;
    return f;
}

double best(const Flanks& f) { return f.P / (2 * std::cos(halfAngle(f))); }

double overWires(const Flanks& f, double dw)
{
    const double b = halfAngle(f);
    return f.d2 + dw * (1 + 1 / std::sin(b)) - f.P / 2 / std::tan(b);
}

AtLimits overWiresAtLimits(const Flanks& f, double dw, double d2max, double d2min)
{
    Flanks at = f;
    at.d2 = d2max;
    const double max = shared::граница(overWires(at, dw), shared::вниз);
    at.d2 = d2min;
    return {max, shared::граница(overWires(at, dw), shared::вверх)};
}

double contactDiameter(const Flanks& f, double dw)
{
    const double b = halfAngle(f);
    return f.d2 + dw * std::cos(b) * std::cos(b) / std::sin(b) - f.P / 2 / std::tan(b);
}

Fault thinner(const Flanks& f)
{
    return wireLevelWithCrests(f) >= wireTouchingAt(f, f.root) ? Fault::BelowCrests : Fault::BelowRoot;
}

Fault fault(const Flanks& f, double dw)
{
    if (!(dw > 0)) return Fault::NotPositive;
    const double c = contactDiameter(f, dw);
    if (c > f.crest) return Fault::AboveCrest;
    const bool onRoot = c < f.root, sunk = overWires(f, dw) < f.outside;
    if (onRoot && sunk) return thinner(f);
    if (onRoot) return Fault::BelowRoot;
    if (sunk) return Fault::BelowCrests;
    return Fault::None;
}

// The bounds named in whole micrometres on the side that works, each one a
// wire fault() accepts (its own rounding may differ from the bound's by a
// hair).
double least(const Flanks& f)
{
    const double bound = std::max(wireLevelWithCrests(f), wireTouchingAt(f, f.root));
    long long n = std::max(1LL, std::llround(shared::граница(bound, shared::вверх) * 1000));
    for (int i = 0; i < 1000 && fault(f, micrometres(n)) != Fault::None; ++i) ++n;
    for (int i = 0; i < 1000 && n > 1 && fault(f, micrometres(n - 1)) == Fault::None; ++i) --n;
    return micrometres(n);
}

double most(const Flanks& f)
{
    long long n = std::llround(shared::граница(wireTouchingAt(f, f.crest), shared::вниз) * 1000);
    for (int i = 0; i < 1000 && n > 1 && fault(f, micrometres(n)) != Fault::None; ++i) --n;
    for (int i = 0; i < 1000 && fault(f, micrometres(n + 1)) == Fault::None; ++i) ++n;
    return micrometres(n);
}

}  // namespace threads::wires
