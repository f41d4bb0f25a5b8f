#include "sections/ibeams_calc.h"
#include "shell/shared/constants.h"

#include "shell/shared/designation_match.h"

namespace sections {

namespace {
// 4 − π as the tables' own constant (the corner areas of two fillets).
}  // namespace

const IBeamRow* findIBeam(std::span<const IBeamRow> table, std::string_view designation)
{
    const std::u32string typed = shared::foldedDesignation(designation);
    for (const IBeamRow& row : table)
        if (shared::foldedDesignation(row.designation) == typed) return &row;
    return nullptr;
}

double slopedIBeamArea(double h, double b, double s, double t, double R, double r)
{
    // The factor takes the whole sum, flange slopes included.
    return 0.995 * (2 * b * t + s * (h - 2 * t) + Модуль1::ЧетыреМинусПи * (R * R - r * r));
}

double parallelIBeamArea(double h, double b, double s, double t, double r)
{
    return 2 * b * t + s * (h - 2 * t) + Модуль1::ЧетыреМинусПи * r * r;
}

}  // namespace sections
