#include "sections/mass_block_calc.h"

namespace sections {

double massByLength(double count, double length, double massPerMetre) { return count * (length * massPerMetre) / 1000; }

double lengthByMass(double mass, double massPerMetre, double count) { return (mass * 1000 / massPerMetre) / count; }

double massByLengthFromArea(double count, double length, double area)
{
    return count * length * area * steelDensity / 1e6;
}

double lengthByMassFromArea(double mass, double area, double count)
{
    return 1e6 * mass / (steelDensity * area * count);
}

}  // namespace sections
