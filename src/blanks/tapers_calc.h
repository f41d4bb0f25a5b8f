// Normal tapers: the 37 items of the list with their application texts, the
// angles of a ratio n : k, and the taper of a part from its sizes.
#pragma once

#include "kit/rational.h"

#include <array>
#include <optional>

namespace blanks {

struct TaperRow {
    const char* item;  // "n : k", or "-" / "- " for the two given by angle only
    double n, k;       // the ratio's numbers; 0 for the two given by angle
    const char* application;
};

extern const std::array<TaperRow, 37> нормальныеКонусности;

// The two items given by their angles, in degrees, with the texts shown.
struct FixedTaper {
    double fullDeg, sideDeg;
    const char* fullText;
    const char* sideText;
};
std::optional<FixedTaper> fixedTaper(const char* item);

// Angle per side of the ratio n : k, radians.
double taperSideAngle(double n, double k);
// Angle per side of an item, radians: its ratio's, or its fixed angle's.
double sideAngle(const TaperRow& row);
// The x of an item as 1 : x: k/n exactly, of its figures as the list
// writes them; of the two given by angle, 1/(2·tg(α/2)) to far more digits
// than shown.
kit::Rational itemRatio(const TaperRow& row);
// The item whose x lies nearest to a part's x (of two as near, the first in
// the list), offered only within a tenth of the part's: |x item − x| at most
// x/10, so 1:10 for 1:9,0909… up to 1:11,111…; none beyond.
const TaperRow* nearestTaper(const kit::Rational& x);

// A part's taper from its large and small diameters D and d and the length
// L between them, from the figures as typed, exactly: 1 : x with
// x = L/(D − d), and the angle per side α/2 = arctan((D − d)/(2·L)) in
// degrees, to far more digits than the 15 shown (MPFR), so that the figure
// shown is the angle's own rounding. The sizes are those of partTaperFailure.
// The angles' floats are MPFR's, loaded from the system's library at the
// first angle that needs them (kit/system_library.h): a start loads none of
// it. A library missing, or a function of it, stops the angle with
// kit::LibraryMissing, and is looked for again at the next. Tests name
// another file (a missing one) here; the functions loaded before are let go.
void setMpfrLibrary(const char* file);

struct PartTaper {
    bool cylinder = false;        // D = d: no taper, x none
    bool nearlyCylinder = false;  // x beyond mostRatio: no ratio worth showing
    kit::Rational x;              // L/(D − d), where not a cylinder
    kit::Rational sideDeg;        // α/2, degrees, within 2^-250 of its own
    kit::Rational fullDeg;        // α = 2 · α/2
    kit::Rational sideRad;        // α/2, radians, as near
};
PartTaper partTaper(const kit::Rational& D, const kit::Rational& d, const kit::Rational& L);
// The tailstock set over to turn that taper between centres on a part of
// length Lд: h = Lд·(D − d)/(2·L), exactly.
kit::Rational tailstockOffset(const kit::Rational& D, const kit::Rational& d, const kit::Rational& L,
                              const kit::Rational& partLength);

// The shop's ranges of the part's sizes, in millimetres: the diameters a
// lathe turns (those of the cutting window), lengths from a hundredth to the
// longest part between centres, and the most set-over of a tailstock. A
// ratio finer than 1 : mostRatio is practically a cylinder: its x would be
// the noise of a diameter's last digit.
// Each end is a whole number of hundredths, kept as such: compared exactly.
struct RangeEnd {
    long hundredths;
    kit::Rational exact() const { return kit::fraction(hundredths, 100); }
};
inline constexpr RangeEnd leastDiameter{1}, mostDiameter{1'000'000};
inline constexpr RangeEnd leastLength{1}, mostLength{1'000'000};
inline constexpr RangeEnd mostOffset{2'500};
inline constexpr RangeEnd mostRatio{100'000'000};

// Which size is refused, and the figure that works beside it.
enum class PartSize { D, d, L, Lpart };
enum class Bound {
    Least,       // not less than `figure`
    Most,        // not more than `figure`
    BelowD,      // d not more than D (`figure`)
    AboveL,      // Lд not less than L (`figure`)
    Offset,      // Lд not more than `figure`: a longer part needs more than mostOffset
    NoOffset,    // no part length gives an offset within mostOffset: D − d over 2·mostOffset
};
struct PartSizeFailure {
    PartSize size;
    Bound bound;
    kit::Rational figure;  // the least or most that works, as named
};
// The first size out of its range, in the window's order: D, d, L, then the
// part's length where one is given. The figure named works and one unit of
// its last digit past it does not.
std::optional<PartSizeFailure> partTaperFailure(const kit::Rational& D, const kit::Rational& d,
                                                const kit::Rational& L);
std::optional<PartSizeFailure> partLengthFailure(const kit::Rational& D, const kit::Rational& d,
                                                 const kit::Rational& L, const kit::Rational& partLength);

}  // namespace blanks
