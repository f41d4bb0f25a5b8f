// Row lookups and field reading of the retaining-ring tables.
#include "fasteners/retaining_rings_tables.h"
#include "shell/shared/packed_row.h"

namespace fasteners {

namespace {

template <std::size_t N>
std::string_view строка(const std::array<std::string_view, N>& строки, int позиция)
{
    // A list with nothing picked passes -1 here; the empty row it gets becomes std::nullopt in
    // размеры.
    if (позиция < 0 || позиция >= int(N)) return {};
    return строки[std::size_t(позиция)];
}

// Fields are read in the order of поля and fill РазмерыКольца by place, so the field table and the
// struct's members must keep the same order.
std::optional<РазмерыКольца> размеры(std::string_view ряд, const std::array<ПолеКольца, 8>& поля)
{
    if (ряд.empty()) return std::nullopt;
    // Decoded first, so that starts and widths count characters, not UTF-8 bytes.
    const QString текст = QString::fromUtf8(ряд.data(), qsizetype(ряд.size()));
    double з[8];
    for (int i = 0; i < 8; ++i) з[i] = shared::fieldNumber(текст, поля[i].начало, поля[i].ширина);
    return РазмерыКольца{з[0], з[1], з[2], з[3], з[4], з[5], з[6], з[7]};
}

}  // namespace

std::string_view строкаКольцаВала(int позиция) { return строка(строкиКолецВалов, позиция); }
std::string_view строкаКольцаОтверстия(int позиция) { return строка(строкиКолецОтверстий, позиция); }

std::string_view уголКольцаВала(int позиция)
{
    if (позиция < 0 || позиция >= int(строкиКолецВалов.size())) return {};
    // Rows 0 to 40 give 60°, row 41 and later 90°; a row inserted above moves this boundary.
    return позиция <= 40 ? "60°" : "90°";
}

std::optional<РазмерыКольца> кольцоВала(int позиция) { return размеры(строкаКольцаВала(позиция), поляКольцаВала); }

std::optional<РазмерыКольца> кольцоОтверстия(int позиция)
{
    return размеры(строкаКольцаОтверстия(позиция), поляКольцаОтверстия);
}

}  // namespace fasteners
