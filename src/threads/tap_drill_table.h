// Hole diameters for tapping metric threads, by diameter and pitch, coarse
// and fine: the hole for the H fields, the hole for 6G and 7G, and the upper
// deviation of the 6H column (kNone where the standard gives none). The
// data is generated into tap_drill_table.cpp by tools/tables/tap_drill_table.py.
#pragma once

#include "threads/thread_tables.h"

#include <array>

namespace threads {

struct TapDrillRow {
    double d, P;
    double holeH, holeG, deviation6H;
};
extern const std::array<TapDrillRow, 204> отверстияПодРезьбу;

}  // namespace threads
