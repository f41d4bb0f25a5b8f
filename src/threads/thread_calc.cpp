/*
 * Turns a diameter, a pitch or a list text into numbers for the thread windows, by closed formulas
 * and by linear searches of the generated tables. The functions keep no state, so they may be
 * called in any order. Lookups report a miss in different ways: a null pointer, an empty text,
 * list or optional, 0, or for instruments the last row. The formulas check nothing, so a pitch of
 * 0 from a missed lookup runs straight through them.
 */
#include "threads/thread_calc.h"

#include "shell/shared/constants.h"
#include "threads/tap_drill_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>

namespace threads {

// from_chars accepts only the point as decimal mark, hence the replacement: "0,75" is parsed as
// "0.75". The whole text has to be consumed, so a blank on either side or a second comma gives
// kNone.
double tableValue(std::string_view text)
{
    std::string s(text);
    std::replace(s.begin(), s.end(), ',', '.');
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty() ? v : kNone;
}

// ---- metric -----------------------------------------------------------------------

namespace metric {

double pitchDiameter(double d, double P) { return d - 0.649519053 * P; }
double minorInternal(double d, double P) { return d - 1.082531755 * P; }
double minorExternal(double d, double P) { return d - 1.226869322 * P; }
double rootRadius(double P) { return 0.144337567 * P; }

namespace {
double fullThreadDepth(double P) { return 3 * std::sqrt(3.0) / 4 * P; }
}  // namespace

double drillForPercent(double d, double P, double percent) { return d - fullThreadDepth(P) * percent / 100; }
// Inverse of drillForPercent, with P as a divisor that must not be 0. For d 10 and P 1.5 the full
// depth is 1.948557, so a hole of 8.5 leaves 1.5 / 1.948557, about 77 percent.
double percentOfThread(double d, double P, double hole) { return (d - hole) / fullThreadDepth(P) * 100; }

std::string_view coarsePitch(std::string_view diameter)
{
    for (const CoarseRow& r : крупныйРяд)
        if (r.diameter == diameter) return r.pitch;
    return {};
}

std::vector<std::string_view> finePitches(double d)
{
    std::vector<std::string_view> out;
    // Exact comparison finds the row only if d was read from the same decimal value as the
    // table's; a computed d may differ in the last bit and miss.
    const auto it = std::find_if(пределыМелкихШагов.begin(), пределыМелкихШагов.end(),
                                 [d](const FinePitchBounds& b) { return b.diameter == d; });
    if (it == пределыМелкихШагов.end()) return out;
    for (std::string_view p : шагиМелкие) {
        const double v = tableValue(p);
        // Both bounds belong to the range: 0.5 to 1.25 keeps "0,5" and "1,25". A text that reads
        // as NaN fails both tests and is left out.
        if (v >= it->finest && v <= it->coarsest) out.push_back(p);
    }
    return out;
}

bool isField(std::string_view field, bool internal)
{
    const auto& fields = internal ? поляГайки : поляВинта;
    return std::find(fields.begin(), fields.end(), field) != fields.end();
}

std::optional<TapDrill> tapDrill(std::string_view field, double d, double P)
{
    // The standard's two columns of holes: every H field it names has one
    // nominal, 6G and 7G the other; its deviations group the fields otherwise.
    struct Field {
        std::string_view name;
        bool g;
        // Cast to an index into TapDrillRow::deviations, so the enumerators must keep that array's
        // order.
        TapDeviation column;
    };
    static constexpr Field fields[] = {
        {"5H", false, TapDeviation::Of4H5H5H},  {"6H", false, TapDeviation::Of5H6H6H6G},
        {"6G", true, TapDeviation::Of5H6H6H6G}, {"7H", false, TapDeviation::Of7H7G},
        {"7G", true, TapDeviation::Of7H7G},
    };
    const auto f = std::find_if(std::begin(fields), std::end(fields), [&](const Field& x) { return x.name == field; });
    if (f == std::end(fields)) return std::nullopt;
    // Both the table and the list texts are decimal constants: the same text gives the same double.
    for (const TapDrillRow& r : отверстияПодРезьбу)
        if (r.d == d && r.P == P) return TapDrill{f->g ? r.holeG : r.holeH, r.deviations[std::size_t(f->column)]};
    return std::nullopt;
}

Against against(double drill, const iso965::Limits& D1)
{
    // The limits are whole micrometres, so the drill is rounded to the same unit before comparing.
    // With D1.min at 8376, a drill of 8.3756 becomes 8376 and is not below it, while 8.3754
    // becomes 8375 and is.
    const long long shown = std::llround(drill * 1000);
    if (shown > D1.max) return Against::AboveMax;
    if (shown < D1.min) return Against::BelowMin;
    return Against::Within;
}

}  // namespace metric

// ---- instruments ---------------------------------------------------------------------

namespace instrument {

const InstrumentRow& row(std::string_view diameter)
{
    for (const InstrumentRow& r : рядПрибор)
        if (r.diameter == diameter) return r;
    return рядПрибор.back();
}

std::vector<std::string_view> pitches(std::string_view diameter)
{
    const InstrumentRow& r = row(diameter);
    const auto from = std::find(шагиПрибор.begin(), шагиПрибор.end(), r.finest);
    const auto to = std::find(шагиПрибор.begin(), шагиПрибор.end(), r.coarsest);
    // Without this check a missing coarsest pitch would make to + 1 run past the end, and a
    // reversed pair would form an invalid range.
    if (from == шагиПрибор.end() || to == шагиПрибор.end() || to < from) return {};
    return {from, to + 1};
}

}  // namespace instrument

// ---- taper --------------------------------------------------------------------------------

namespace taper {

const TaperBand* band(double d)
{
    // Both ends are inclusive, so a diameter on a bound shared by two bands takes the earlier one.
    for (const TaperBand& b : полосыКонической)
        if (inRange(d, b.lo, b.hi)) return &b;
    return nullptr;
}

double fundamentalHeight(double P) { return P * 0.866025404; }
double pitchDiameter(double d, double P) { return d - 6.0 / 8.0 * fundamentalHeight(P); }
double minorDiameter(double d, double P) { return d - 10.0 / 8.0 * fundamentalHeight(P); }
// Half the difference between d and minorDiameter: for d 20 and P 2 the minor diameter is
// 17.834936 and the height 1.082532.
double workingHeight(double P) { return 5.0 / 8.0 * fundamentalHeight(P); }

}  // namespace taper

// ---- trapezoidal -----------------------------------------------------------------------

namespace trapezoid {

const PitchRow* row(double d)
{
    for (const PitchRow& r : трапецияШаги)
        if (inRange(d, r.lo, r.hi)) return &r;
    return nullptr;
}

double clearance(double P)
{
    // 1.5 is exact in binary, so equality is reliable here. Whatever the three tests miss gets 1:
    // pitches above 12, but also values in the gaps, such as 5.5.
    if (P == 1.5) return 0.15;
    if (P >= 2 && P <= 5) return 0.25;
    if (P >= 6 && P <= 12) return 0.5;
    return 1;
}

double depth(double P) { return P / 2 + clearance(P); }
double grooveTop(double P) { return 0.366 * P + 2 * std::tan(15.0 / 180 * Модуль1::Пи) * (P / 2 + clearance(P)); }
double grooveBottom(double P) { return 0.366 * P; }
double pitchDiameter(double d, double P) { return d - 0.5 * P; }
double minorExternal(double d, double P) { return d - 2 * (P / 2 + clearance(P)); }
double minorInternal(double d, double P) { return d - P; }
double majorInternal(double d, double P) { return d + 2 * clearance(P); }

}  // namespace trapezoid

// ---- buttress ------------------------------------------------------------------------------

namespace buttress {

const PitchRow* row(double d)
{
    for (const PitchRow& r : упорнаяШаги)
        if (inRange(d, r.lo, r.hi)) return &r;
    return nullptr;
}

std::string_view preselected(const PitchRow& row)
{
    // A row without pitches returns its empty preselection, because front() of an empty span is
    // undefined.
    if (!row.preselected.empty() || row.pitches.empty()) return row.preselected;
    return row.pitches.front();
}

double depthExternal(double P) { return 0.867767 * P; }
double depthInternal(double P) { return 0.75 * P; }
double pitchDiameter(double d, double P) { return d - depthInternal(P); }
// The external thread is cut deeper than the internal one, which leaves a gap at the root: for d
// 40 and P 10 this gives 22.64466 against 25 from minorInternal.
double minorExternal(double d, double P) { return d - 2 * depthExternal(P); }
double minorInternal(double d, double P) { return d - 2 * depthInternal(P); }

}  // namespace buttress

// ---- buttress 45° ----------------------------------------------------------------------------

namespace buttress45 {

namespace {
// A template because the fine and coarse tables differ in length. The first range that holds d
// wins.
template <std::size_t N>
double pitchOf(const std::array<PitchRange, N>& ranges, double d)
{
    for (const PitchRange& r : ranges)
        if (inRange(d, r.lo, r.hi)) return r.P;
    return 0;
}
}  // namespace

double finePitch(double d) { return pitchOf(упорная45Мелкий, d); }
double coarsePitch(double d) { return pitchOf(упорная45Крупный, d); }
double pitchDiameter(double d, double P) { return d - 0.475 * P; }
double depthExternal(double P) { return 0.59 * P; }
double depthInternal(double P) { return 0.5 * P; }
double rootRadius(double P) { return 0.095 * P; }

}  // namespace buttress45

// ---- round ------------------------------------------------------------------------------------

namespace round {

double pitch(double d)
{
    for (const PitchBand& b : круглаяШаги)
        if (inRange(d, b.lo, b.hi)) return b.P;
    return 0;
}

double majorInternal(double d, double P) { return d + P / 10; }
double pitchDiameter(double d, double P) { return d - 0.5 * P; }
double minorExternal(double d, double P) { return d - P; }
double minorInternal(double d, double P) { return d - 0.9 * P; }
double heightExternal(double d, double P) { return d / 2 - minorExternal(d, P) / 2; }
// Algebraically both heights are P/2: for d 40 and P 6, 40.6 / 2 - 34.6 / 2 is 3. Simplifying them
// would change the last bits and with them the rounding of ties.
double heightInternal(double d, double P) { return majorInternal(d, P) / 2 - minorInternal(d, P) / 2; }

}  // namespace round

}  // namespace threads
