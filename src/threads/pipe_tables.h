// Size tables of the pipe, valve and inch threads with the 55° profile and
// of the inch taper thread. Generated into pipe_tables.cpp by
// tools/tables/pipe_thread_tables.py.
#pragma once

#include <array>
#include <string_view>

namespace threads {

// Pipe cylindrical: list item (sizes below one inch with three leading
// blanks), designation, threads per inch, outer diameter.
struct PipeRow {
    std::string_view item, designation;
    int n;
    double d;
};
extern const std::array<PipeRow, 27> трубнаяЦилиндрическая;

// Pipe taper: pitch (already rounded), outer diameter in the main plane,
// working length and length from the end to the main plane.
struct PipeTaperRow {
    std::string_view item, designation;
    double P, d, L1, L2;
};
extern const std::array<PipeTaperRow, 16> трубнаяКоническая;

// Valve and gas-cylinder taper: the caption texts of a size.
struct ValveRow {
    std::string_view item, d2, d1, L1, L2;
};
extern const std::array<ValveRow, 3> коническаяВентилей;

// Inch: the size w a/b inches and the threads per inch as a comma text.
struct InchRow {
    std::string_view item;
    int whole, num, den;
    std::string_view n;
};
extern const std::array<InchRow, 27> дюймовая;
// The texts the inch window shows for each size (with the comma).
struct InchTexts {
    std::string_view item, P, h, d, d2, d1;
};
extern const std::array<InchTexts, 27> дюймоваяТексты;

// Inch taper: threads per inch, diameters in the gauge plane (numbers as
// comma texts), the fixed texts of L1, L2 and dт, and the designation's code.
struct InchTaperRow {
    std::string_view item, n, d, d2, d1, L1, L2, dт, code;
};
extern const std::array<InchTaperRow, 10> коническаяДюймовая;

// The row whose item is exactly `item`; nullptr when none is.
template <class Row, std::size_t N>
const Row* rowOf(const std::array<Row, N>& table, std::string_view item)
{
    for (const Row& r : table)
        if (r.item == item) return &r;
    return nullptr;
}

}  // namespace threads
