// Profile formulas and table lookups of the thread windows, without Qt, so
// that the table tests call them directly. Diameters and pitches in mm.
#pragma once

#include "threads/iso965.h"
#include "threads/thread_tables.h"

#include <optional>
#include <string_view>
#include <vector>

namespace threads {

// ---- metric 60° profile (basic profile of the metric thread) ------------------

namespace metric {

double pitchDiameter(double d, double P);  // d2 = D2 = d − 0.649519053·P
double minorInternal(double d, double P);  // D1 = d − 1.082531755·P
double minorExternal(double d, double P);  // d3 = d − 1.226869322·P
double rootRadius(double P);               // R = 0.144337567·P

// The shop's percent of thread: 100 % is a depth of twice 3H/4, 3√3/4·P
// (1,29903810567666·P). The drill that leaves p percent, d − 3√3/4·P·p/100,
// and the percent a hole of the diameter leaves.
double drillForPercent(double d, double P, double percent);
double percentOfThread(double d, double P, double hole);

// The coarse pitch of a diameter text, or empty for a text of no row.
std::string_view coarsePitch(std::string_view diameter);
// The fine pitches of a diameter (by value), smallest first; the last is the
// largest. Empty for a diameter outside the fine series.
std::vector<std::string_view> finePitches(double d);

// Whether the text is one of the twelve fields of the side.
bool isField(std::string_view field, bool internal);
// Where a drill, shown to the micrometre, stands against the limits of
// a nut's D1.
enum class Against { Within, AboveMax, BelowMin };
Against against(double drill, const iso965::Limits& D1);

// The hole drilled for tapping a nut thread of the field: its diameter and
// the upper deviation of the column the field belongs to (NaN where the
// standard gives none). None for a diameter and pitch the standard has no
// row for, or a field it does not name (only 5H, 6H, 7H, 6G and 7G are).
struct TapDrill {
    double hole, deviation;
};
std::optional<TapDrill> tapDrill(std::string_view field, double d, double P);

}  // namespace metric

// ---- metric thread for instruments -------------------------------------------

namespace instrument {
// The row of a diameter text; a text of no row takes the last row.
const InstrumentRow& row(std::string_view diameter);
// Its pitches, finest first; the last is the coarsest.
std::vector<std::string_view> pitches(std::string_view diameter);
}  // namespace instrument

// ---- metric taper ----------------------------------------------------------------

namespace taper {
const TaperBand* band(double d);           // null outside the bands
double fundamentalHeight(double P);        // H = 0.866025404·P
double pitchDiameter(double d, double P);  // d − (6/8)·H
double minorDiameter(double d, double P);  // d − (10/8)·H
double workingHeight(double P);            // (d − d1)/2 = (5/8)·H
}  // namespace taper

// ---- trapezoidal 30° ---------------------------------------------------------------

namespace trapezoid {
const PitchRow* row(double d);             // first row d meets, else null
double clearance(double P);                // ac at the crest
double depth(double P);                    // h3 = P/2 + ac
double grooveTop(double P);                // 0.366·P + 2·tan 15°·(P/2 + ac)
double grooveBottom(double P);             // 0.366·P
double pitchDiameter(double d, double P);  // d2 = D2 = d − 0.5·P
double minorExternal(double d, double P);  // d3 = d − 2·h3
double minorInternal(double d, double P);  // D1 = d − P
double majorInternal(double d, double P);  // D4 = d + 2·ac
}  // namespace trapezoid

// ---- buttress 3°/30° ----------------------------------------------------------------

namespace buttress {
const PitchRow* row(double d);
// The pitch the window selects: the row's preselection; where the standard
// names none (540), the row's only pitch.
std::string_view preselected(const PitchRow& row);
double depthExternal(double P);            // h3 = 0.867767·P
double depthInternal(double P);            // H1 = 0.75·P
double pitchDiameter(double d, double P);  // d2 = D2 = d − H1
double minorExternal(double d, double P);  // d3 = d − 2·h3
double minorInternal(double d, double P);  // D1 = d − 1.5·P
}  // namespace buttress

// ---- reinforced buttress 3°/45° -----------------------------------------------------

namespace buttress45 {
double finePitch(double d);                // Pf; 0 for no range
double coarsePitch(double d);              // Pc; 0 for no range
double pitchDiameter(double d, double P);  // d − 0.475·P
double depthExternal(double P);            // 0.59·P
double depthInternal(double P);            // 0.5·P
double rootRadius(double P);               // 0.095·P
}  // namespace buttress45

// ---- round 30° ------------------------------------------------------------------------

namespace round {
double pitch(double d);                    // 0 for no band
double majorInternal(double d, double P);  // D = d + P/10
double pitchDiameter(double d, double P);  // d2 = d − 0.5·P
double minorExternal(double d, double P);  // d1 = d − P
double minorInternal(double d, double P);  // D1 = d − 0.9·P
// Profile heights as the window computes them, halves first: the tie at the
// third decimal then falls as the standard's tables show it.
double heightExternal(double d, double P);  // d/2 − d1/2
double heightInternal(double d, double P);  // D/2 − D1/2
}  // namespace round

}  // namespace threads
