/*
 * Plain formulas without state or checks. Dividing by 1000 turns the length in mm into metres: 2
 * pieces of 3000 mm at 8 kg/m give 2 × 24000 / 1000 = 48 kg.
 */
#include "sections/mass_block_calc.h"

#include "shell/shared/constants.h"

namespace sections {

using Модуль1::ПлотностьСтали;

double massByLength(double count, double length, double massPerMetre) { return count * (length * massPerMetre) / 1000; }

double lengthByMass(double mass, double massPerMetre, double count) { return (mass * 1000 / massPerMetre) / count; }

double massByLengthFromArea(double count, double length, double area)
{
    return count * length * area * ПлотностьСтали / 1e6;
}

double lengthByMassFromArea(double mass, double area, double count)
{
    return 1e6 * mass / (ПлотностьСтали * area * count);
}

}  // namespace sections
