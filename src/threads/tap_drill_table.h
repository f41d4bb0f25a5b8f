// Hole diameters for tapping metric threads, by diameter and pitch, coarse
// and fine: the hole for the H fields, the hole for 6G and 7G, and the upper
// deviations of the standard's three columns (kNone where it gives none).
// The data is generated into tap_drill_table.cpp by tools/tables/tap_drill_table.py.
#pragma once

#include "threads/thread_tables.h"

#include <array>

namespace threads {

// The columns of upper deviations, in the standard's order.
enum class TapDeviation { Of4H5H5H, Of5H6H6H6G, Of7H7G };

struct TapDrillRow {
    double d, P;
    double holeH, holeG;
    std::array<double, 3> deviations;  // by TapDeviation
};
extern const std::array<TapDrillRow, 204> отверстияПодРезьбу;

}  // namespace threads
