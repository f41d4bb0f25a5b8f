/*
 * Computes ball masses and counts from diameters in mm and masses in kg, and holds the size and
 * group tables that supply the diameters and the wording.
 */
#include "stock/balls_calc.h"

#include "kit/decimal_steps.h"
#include "shell/shared/constants.h"
#include "stock/sheet_materials.h"

#include <cmath>

namespace stock {

namespace {
using Модуль1::Пи;
using Модуль1::ПлотностьСтали;
}  // namespace

const std::array<BallSize, 13> ballSizes{{
    {"  15", "15"},
    {"  20 ", "20"},
    {"  25", "25"},
    {"  30", "31,5"},
    {"  40", "41,5"},
    {"  50", "52"},
    {"  60", "62"},
    {"  70", "73"},
    {"  80", "83"},
    {"  90", "94"},
    {"100", "104"},
    {"110", "114"},
    {"120", "125"},
}};

const std::array<BallGroup, 4> ballGroups{{
    {1, "нормальной твердости общего назначения"},
    {2, "повышенной твердости общего назначения"},
    {3, "высокой твердости для измельчения руд черных металлов"},
    {4, "особо высокой твердости для измельчения руд цветных металлов, цемента и огнеупоров"},
}};

std::string_view ballGroupDescription(double g)
{
    for (const auto& row : ballGroups)
        if (row.group == g) return row.description;
    return {};
}

double ballMass(double d)
{
    // d³/8 is the radius cubed in mm3, and 1e-3 makes it cm3; the 1e-3 below turns grams into kg.
    // A 52 mm ball has 73.62 cm3 and weighs 0.578 kg.
    const double volume = 4.0 / 3 * Пи * d * d * d / 8 * 1e-3;  // cm3
    return 1e-3 * ПлотностьСтали * volume;
}

double ballsByMass(double mass, double m1) { return kit::decimalStepsLiteral(mass / m1, 0); }

}  // namespace stock
