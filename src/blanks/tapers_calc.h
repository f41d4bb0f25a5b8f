// Normal tapers: the 37 items of the list with their application texts, the
// angles of a ratio n : k, and the taper of a part from its sizes.
#pragma once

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
// The item whose angle per side lies nearest to `side` (radians); of two
// as near, the first in the list.
const TaperRow& nearestTaper(double side);

// A part's taper from its large and small diameters D and d and the length
// L between them: 1 : x with x = L/(D − d) (infinite for a cylinder) and the
// angle per side α/2 = arctan((D − d)/(2·L)), radians.
struct PartTaper {
    double x, side;
};
PartTaper partTaper(double D, double d, double L);
// The tailstock set over to turn that taper between centres on a part of
// length Lд: h = Lд·(D − d)/(2·L).
double tailstockOffset(double D, double d, double L, double partLength);

}  // namespace blanks
