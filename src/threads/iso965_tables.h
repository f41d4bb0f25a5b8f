// The tolerances of metric threads by ISO 965-1, in micrometres: the
// fundamental deviations by pitch (es of the positions e, f, g, h; EI of G
// and H), Td of the bolt's major diameter and TD1 of the nut's minor
// diameter by pitch and grade, and Td2 and TD2 of the pitch diameters of
// the bolt and the nut by diameter range, pitch and grade. Only what the
// data files hold: a position or a grade they give no figure of has no
// row. The data is generated into iso965_tables.cpp by
// tools/tables/iso965_tables.py from data/iso965.
#pragma once

#include <array>

namespace threads::iso965 {

struct DeviationRow {
    int pitch;  // µm
    char position;
    int value;  // es for e, f, g, h; EI for G, H
};
extern const std::array<DeviationRow, 141> основныеОтклонения;

// A tolerance by pitch (µm) and grade.
struct PitchRow {
    int pitch;
    int grade;
    int value;
};
extern const std::array<PitchRow, 65> допускиTd;
extern const std::array<PitchRow, 106> допускиTD1;

// A tolerance of the diameters over `over` up to `upTo` (µm).
struct RangeRow {
    int over, upTo, pitch;
    int grade;
    int value;
};
extern const std::array<RangeRow, 296> допускиTd2;
extern const std::array<RangeRow, 205> допускиTD2;

}  // namespace threads::iso965
