// Hot-rolled I-beams of three standards: rows kept as packed texts with a
// decimal comma, the field places of each table, and the section areas.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace sections {

struct IBeamRow {
    std::string_view designation;  // "10", "20Са", "30К3"
    std::string_view text;         // the packed fields
};

// 1-based start and length of each field; a table without the fillet
// radius R has R.length 0 (its one radius is r).
struct IBeamField {
    int start = 0, length = 0;
};
struct IBeamLayout {
    IBeamField h, b, s, t, R, r;
};

// ГОСТ 8239-89: the R field takes four characters, as "24" needs for 10,5.
inline constexpr IBeamLayout layout8239{{1, 3}, {4, 3}, {7, 3}, {10, 4}, {14, 4}, {18, 3}};
inline constexpr IBeamLayout layout19425{{1, 3}, {4, 3}, {7, 4}, {11, 4}, {15, 4}, {19, 3}};
inline constexpr IBeamLayout layout26020{{1, 5}, {6, 5}, {11, 4}, {15, 4}, {0, 0}, {19, 2}};

extern const std::array<IBeamRow, 17> ibeams8239;
// Series С first, then М.
extern const std::array<IBeamRow, 12> ibeams19425;
// Series Б, Ш, К, Д.
extern const std::array<IBeamRow, 91> ibeams26020;

// The lists of the series options, in list order.
extern const std::array<std::string_view, 5> ibeamSeriesM;
extern const std::array<std::string_view, 7> ibeamSeriesC;
extern const std::array<std::string_view, 37> ibeamSeriesB;
extern const std::array<std::string_view, 26> ibeamSeriesSh;
extern const std::array<std::string_view, 18> ibeamSeriesK;
extern const std::array<std::string_view, 10> ibeamSeriesD;

// The row whose designation reads as `designation`, whichever look-alike
// letters were typed (20K1 and 20к1 find 20К1, 60ШЗ finds 60Ш3), else nullptr.
const IBeamRow* findIBeam(std::span<const IBeamRow> table, std::string_view designation);

// Sloped inner flange faces, mm2: 0.995 × (2bt + s(h − 2t) + (4 − π)(R² − r²)).
double slopedIBeamArea(double h, double b, double s, double t, double R, double r);
// Parallel flange faces, mm2: 2bt + s(h − 2t) + (4 − π)r².
double parallelIBeamArea(double h, double b, double s, double t, double r);

}  // namespace sections
