// The tolerances of metric threads by ISO 965-1, in micrometres: the
// fundamental deviations by pitch (es of the positions e, f, g, h; EI of G
// and H) and the pitch diameter tolerance Td2 of external threads of grades
// 3 to 9 by diameter range and pitch. Only what the data file holds: a
// position or a grade it gives no figure of has no row. The data is
// generated into iso965_tables.cpp by tools/tables/iso965_tables.py from
// data/iso965.
#pragma once

#include <array>

namespace threads::iso965 {

struct DeviationRow {
    int pitch;  // µm
    char position;
    int value;  // es for e, f, g, h; EI for G, H
};
extern const std::array<DeviationRow, 123> основныеОтклонения;

// Diameters over `over` up to `upTo` (µm).
struct Td2Row {
    int over, upTo, pitch;
    int grade;
    int value;
};
extern const std::array<Td2Row, 296> допускиTd2;

}  // namespace threads::iso965
