// Tables of the thread windows: diameter series, pitches by diameter and the
// bands of the formulas, as the standards give them. The data is generated
// into thread_tables.cpp by tools/tables/thread_tables.py.
#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string_view>

namespace threads {

// An open end of a range of diameters.
inline constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// A table text written with the decimal comma ("0,75", "12") as a number;
// NaN when it is none. Independent of every locale.
double tableValue(std::string_view text);

// lo <= d <= hi, an open end always holding.
inline bool inRange(double d, double lo, double hi)
{
    return (std::isnan(lo) || d >= lo) && (std::isnan(hi) || d <= hi);
}

// ---- metric thread -----------------------------------------------------------

struct CoarseRow {
    std::string_view diameter, pitch;  // list texts
};
extern const std::array<CoarseRow, 51> крупныйРяд;
extern const std::array<std::string_view, 136> мелкийРяд;
extern const std::array<std::string_view, 12> шагиМелкие;

// The smallest and the largest fine pitch of a diameter of the fine series.
struct FinePitchBounds {
    double diameter, finest, coarsest;
};
extern const std::array<FinePitchBounds, 136> пределыМелкихШагов;

// The tolerance fields offered for the bolt and for the nut, in list order.
extern const std::array<std::string_view, 12> поляВинта;
extern const std::array<std::string_view, 12> поляГайки;

// ---- metric thread for instruments ----------------------------------------------

extern const std::array<std::string_view, 7> шагиПрибор;
struct InstrumentRow {
    std::string_view diameter, finest, coarsest;  // list texts
};
extern const std::array<InstrumentRow, 271> рядПрибор;

// ---- metric taper thread ---------------------------------------------------------

extern const std::array<std::string_view, 21> рядКонический;
struct TaperBand {
    double lo, hi;  // d, open ends kNone
    double P, L, L1, L2;
};
extern const std::array<TaperBand, 3> полосыКонической;

// ---- trapezoidal and buttress threads: pitches by diameter ----------------------

struct PitchRow {
    double lo, hi;                          // d, open ends kNone
    std::span<const std::string_view> pitches;  // list texts, in list order
    std::string_view preselected;           // empty where the standard names none
};
extern const std::array<std::string_view, 72> трапецияДиаметры;
extern const std::array<PitchRow, 30> трапецияШаги;
extern const std::array<std::string_view, 69> упорнаяДиаметры;
extern const std::array<PitchRow, 35> упорнаяШаги;

// ---- reinforced buttress 45° ---------------------------------------------------------

struct PitchRange {
    double lo, hi;  // d, open ends kNone
    double P;
};
extern const std::array<std::string_view, 78> упорная45Диаметры;  // padded list texts
extern const std::array<PitchRange, 9> упорная45Мелкий;
extern const std::array<PitchRange, 8> упорная45Крупный;

// ---- round thread --------------------------------------------------------------------

struct PitchBand {
    double lo, hi;  // d, open ends kNone
    double P;
};
extern const std::array<std::string_view, 64> круглаяДиаметры;  // padded list texts
extern const std::array<PitchBand, 4> круглаяШаги;

}  // namespace threads
