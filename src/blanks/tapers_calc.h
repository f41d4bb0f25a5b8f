// Normal tapers: the 37 items of the list with their application texts, and
// the angles of a ratio n : k.
#pragma once

#include <array>
#include <optional>

namespace blanks {

struct TaperRow {
    const char* item;  // "n : k", or "-" / "- " for the two given by angle only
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

}  // namespace blanks
