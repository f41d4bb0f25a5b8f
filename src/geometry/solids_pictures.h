// The sketches of the solids window, one per solid number, with the letters
// that the captions name.
#pragma once

#include <QString>

namespace geometry {

// The id of the sketch of solid n (a picture is registered for the solids
// the window calculates).
QString solidsPictureId(int n);

}  // namespace geometry
