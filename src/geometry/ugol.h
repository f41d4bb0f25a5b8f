// The angle text of the geometry windows: an angle in radians written in the
// unit the window's angle list chooses, with its number of decimals.
#pragma once

#include <QString>

namespace geometry {

// The units, in the order of the angle lists: "градусах", "радианах" and
// degrees-minutes-seconds.
enum class АнгловаяЕдиница { Градусы = 0, Радианы = 1, ГМС = 2 };

// Ugol: degrees or radians as Fix(x·10^k + 0.5)/10^k in the locale; in the
// third unit D°MM'SS'' with whole degrees toward zero, seconds rounded half
// up on the angle's 15 digits, 60 seconds carried into a minute and 60
// minutes into a degree, a negative angle as its size behind a minus (k does
// not apply). Any other unit, or an angle that is no number, gives "".
QString Ugol(double radians, int unit, int k);

}  // namespace geometry
