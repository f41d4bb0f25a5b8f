/*
 * Multiplies out a box's volume and six-face area: 10 × 20 × 30 gives 6000 and 2200.
 */
#include "stock/box_calc.h"

namespace stock {

double boxVolume(double length, double width, double height) { return height * width * length; }

double boxArea(double length, double width, double height)
{
    return 2 * (length * width + width * height + length * height);
}

}  // namespace stock
