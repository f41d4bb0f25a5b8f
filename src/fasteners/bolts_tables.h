// The tables of the bolts window: hex bolt sizes with their thread-length
// data, the head rows, the sub-head lengths and cross holes, and the rows of
// the T-slot bolts by catalogue code with the enlarged thread of the swing
// bolts. Texts are UTF-8 as the window shows them; the data file is generated
// by tools/tables/bolts_tables.py.
#pragma once

#include <array>
#include <string_view>

namespace fasteners {

// A hex bolt size and the fields of its thread-length row.
struct РазмерБолта {
    std::string_view размер;  // "М10", "М10x1,25"
    double d;                 // nominal diameter, mm
    std::string_view шаг;     // pitch as the row writes it: "1,25"
    int lminОбычные;          // shortest length, standards without a sub-head
    int lminПодголовок;       // the same with a sub-head; 0: no such size
    int lmax, lfull, b1;
    int b2;  // 0: no length above 150 mm ("---")
};
// The 21 coarse sizes, then the 14 fine ones, each by diameter.
extern const std::array<РазмерБолта, 35> размерыБолтов;

// The standard lengths, mm, in the order they are offered.
extern const std::array<int, 50> РядДлин;

// A hexagon head as its row writes it: across flats and height in mm, and
// the steel mass in kg with up to 7 decimals ("10", "4", "0,0027193"). An
// empty S: no head.
struct Головка {
    std::string_view S, H, M;
};

// Head rows picked by the exact size (first stage), for the ordinary and the
// reduced head.
struct ГоловкаПоРазмеру {
    std::string_view размер;
    Головка обычная, уменьшенная;
};
extern const std::array<ГоловкаПоРазмеру, 9> головкиПоРазмеру;

// Head rows picked by the diameter read from the size (second stage).
struct ГоловкаПоДиаметру {
    int N;
    Головка обычная, уменьшенная;
};
extern const std::array<ГоловкаПоДиаметру, 13> головкиПоДиаметру;

// Length next to the head counted at the full diameter (sub-head standards).
struct Подголовок {
    std::string_view размер;
    int k;
};
extern const std::array<Подголовок, 29> ДлинаПодголовка;

// Cross-hole rows: by exact size in the order they are tested, then by the
// diameter read from the size.
struct ОтверстияПоРазмеру {
    std::string_view размер, строка;
};
extern const std::array<ОтверстияПоРазмеру, 9> отверстияПоРазмеру;
struct ОтверстияПоДиаметру {
    int N;
    std::string_view строка;
};
extern const std::array<ОтверстияПоДиаметру, 13> отверстияПоДиаметру;

// A T-slot bolt by its code 7002-NNNN. Field G is the tabulated mass of the
// standards as printed, also where it breaks the run of its size (ГОСТ
// 12201-66 М10 L 80: 56, М12 L 150: 208, М30 L 210: 1410; ГОСТ 13152-67 М8
// L 45 execution 2: 23, below execution 1's 25); there is no source here to
// check them against.
struct ПазовыйБолт {
    int код;                  // the four digits after "7002-"
    std::string_view резьба;  // thread field, three characters: "М8 ", "М10"
    int L, b, D;
    std::string_view H;  // "6", "32,5"
    int I;
    int G;  // grams per bolt = kg per 1000 bolts, steel
};
// ГОСТ 12201-66 0351-0392, ГОСТ 14724-69 0551-0631, ГОСТ 13152-67 2461-2720.
extern const std::array<ПазовыйБолт, 383> пазовыеБолты;

// The enlarged thread of ГОСТ 14724-69: thread length, mm, and the mass of
// 1000 steel bolts with it, kg.
struct УвеличеннаяРезьбаЗапись {
    int код;
    int длина;
    double масса;
};
extern const std::array<УвеличеннаяРезьбаЗапись, 81> УвеличеннаяРезьба;

}  // namespace fasteners
