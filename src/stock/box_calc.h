// Rectangular box: volume and total surface area.
#pragma once

namespace stock {

double boxVolume(double length, double width, double height);
double boxArea(double length, double width, double height);

}  // namespace stock
