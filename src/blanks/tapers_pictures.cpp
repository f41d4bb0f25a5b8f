// The tapers window's sketch of a part turned between centres (240 x 100 px):
// the taper of length L from D down to d on a part of length Lд, its angle
// per side, and the tailstock's centre set over by h.
#include "kit/picture.h"
#include "kit/sketch.h"

#include <cmath>

namespace {

using kit::LineKind;
using kit::Sketch;

const kit::PictureRegistration part("tapers_part", [] {
    return Sketch::make(240, 100, [](Sketch& s) {
        const double axis = 44, left = 22, shoulder = 78, right = 186, R = 28, r = 10;
        s.polygon(QPolygonF{QPointF(left, axis - R), QPointF(shoulder, axis - R), QPointF(right, axis - r),
                            QPointF(right, axis + r), QPointF(shoulder, axis + R), QPointF(left, axis + R)});
        s.line({shoulder, axis - R}, {shoulder, axis + R});
        s.centreLine({4, axis}, {239, axis});
        // The centres: the headstock's on the axis, the tailstock's set over.
        s.polygon(QPolygonF{QPointF(left, axis), QPointF(left - 12, axis - 6), QPointF(left - 12, axis + 6)},
                  LineKind::Thin);
        s.polygon(QPolygonF{QPointF(right, axis), QPointF(right + 12, axis - 6), QPointF(right + 12, axis + 6)},
                  LineKind::Thin);
        const double over = 16;
        s.line({222, axis + over}, {239, axis + over}, LineKind::Centre);
        s.dimVertical({222, axis}, {222, axis + over}, 235, QStringLiteral("h"));

        s.dimVertical({left + 28, axis - R}, {left + 28, axis + R}, left + 28, QStringLiteral("D"));
        s.dimVertical({right, axis - r}, {right, axis + r}, 213, QStringLiteral("d"));
        s.dimHorizontal({shoulder, axis + R}, {right, axis + r}, 82, QStringLiteral("L"));
        s.dimHorizontal({left, axis + R}, {right, axis + r}, 96, QStringLiteral("Lд"));
        // The angle per side between the cone's line and the axis's parallel,
        // its letters above that parallel.
        const double slope = std::atan((R - r) / (right - shoulder)) * 180 / M_PI;
        s.line({shoulder, axis - R}, {shoulder + 92, axis - R}, LineKind::Thin);
        s.dimAngle({shoulder, axis - R}, 64, -slope, slope);
        s.text({shoulder + 74, axis - R - 1}, QStringLiteral("α/2"), kit::Anchor::BottomLeft);
    });
});

}  // namespace
