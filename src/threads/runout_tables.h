// Run-out, undercut, groove and chamfer tables of the two run-out windows,
// held as the standards' fixed-width rows (blanks included) and cut by
// position. Generated into runout_tables.cpp by
// tools/tables/runout_tables.py.
#pragma once

#include <array>
#include <string_view>

namespace threads {

// A pitch and its row.
struct KeyedRow {
    std::string_view key, row;
};
// A pitch and its rows for the external and the internal thread.
struct TwoSideRow {
    std::string_view key, external, internal;
};

// Metric thread: external rows of 37 characters, internal rows of 34.
extern const std::array<KeyedRow, 24> сбегМетрическаяНаружная;
extern const std::array<KeyedRow, 24> сбегМетрическаяВнутренняя;
// Trapezoidal thread: groove width, groove diameter, chamfer (14 characters).
extern const std::array<TwoSideRow, 23> проточкиТрапецеидальная;

// The pitch or size lists of the five kinds, in list order (sizes below one
// inch begin with three blanks).
extern const std::array<std::string_view, 24> размерыСбегов0;
extern const std::array<std::string_view, 27> размерыСбегов1;
extern const std::array<std::string_view, 16> размерыСбегов2;
extern const std::array<std::string_view, 10> размерыСбегов3;
extern const std::array<std::string_view, 23> размерыСбегов4;

// Pipe cylindrical, pipe taper and inch taper threads: one row per group of
// sizes (A to D) for each kind and side.
struct GroupRows {
    char group;
    std::string_view pipeExternal, pipeInternal, taperExternal, taperInternal, inchExternal, inchInternal;
};
extern const std::array<GroupRows, 4> сбегТрубныеГруппы;

// Groove diameters by size, the texts that follow "ф"; empty where the kind
// does not list the size.
struct GrooveDiameters {
    std::string_view size, pipeExternal, pipeInternal, taperExternal, taperInternal, inchExternal, inchInternal;
};
extern const std::array<GrooveDiameters, 27> диаметрыПроточекТрубных;

// Run-outs of fasteners: external rows of 23 characters, internal rows of 40.
extern const std::array<TwoSideRow, 24> выходКрепёжных;

}  // namespace threads
