// The cone window's sketches: the truncated cone (96 x 102 px) and the fan
// and ring patterns (260 x 230 px); the result boxes stand on their
// dimension lines.
#include "kit/picture.h"
#include "kit/sketch.h"

#include <cmath>

namespace {

using kit::LineKind;
using kit::Sketch;

// Angles run counterclockwise from the right, as on paper; the sine is negated because y grows
// downward in a picture. So 90 points up and 270 straight down.
QPointF polar(QPointF c, double r, double deg)
{
    return c + QPointF(r * std::cos(deg * M_PI / 180), -r * std::sin(deg * M_PI / 180));
}

const kit::PictureRegistration frustum("cone_frustum", [] {
    return Sketch::make(96, 102, [](Sketch& s) {
        // The base high enough above its dimension that the axis ends
        // short of the D standing on it.
        s.polygon(QPolygonF{QPointF(10, 76), QPointF(80, 76), QPointF(60, 25), QPointF(30, 25)});
        s.centreLine({45, 15}, {45, 79});
        s.dimHorizontal({10, 76}, {80, 76}, 94, QStringLiteral("D"));
        s.dimHorizontal({30, 25}, {60, 25}, 12, QStringLiteral("D1"));
        s.dimVertical({80, 76}, {60, 25}, 90, QStringLiteral("h"));
    });
});

const kit::PictureRegistration fan("cone_fan", [] {
    return Sketch::make(260, 230, [](Sketch& s) {
        const QPointF apex(130, 14);
        // The sector hangs below the apex, symmetric about 270. The outer chord is 2 * 190 * sin
        // 42°, about 254 px, and so just fits the 260 px width.
        const double R = 190, r = 95, half = 42;
        s.arc(apex, R, 270 - half, 2 * half);
        s.arc(apex, r, 270 - half, 2 * half);
        s.line(polar(apex, r, 270 - half), polar(apex, R, 270 - half));
        s.line(polar(apex, r, 270 + half), polar(apex, R, 270 + half));
        // The thin lines carry the straight edges on to the apex, which is no part of the blank
        // but the centre for the angle and the radius.
        s.line(apex, polar(apex, r, 270 - half), LineKind::Thin);
        s.line(apex, polar(apex, r, 270 + half), LineKind::Thin);
        s.dimAngle(apex, 26, 270 - half, 2 * half);
        s.dimAligned(polar(apex, r, 270 - half), polar(apex, R, 270 - half), -14);
        s.dimRadius(apex, R, 270);
        // From the inner arc's end down to the lowest point of the outer arc, the size fanHeight
        // gives.
        s.dimVertical(polar(apex, r, 270 + half), apex + QPointF(0, R), 252);
        s.dimHorizontal(polar(apex, R, 270 - half), polar(apex, R, 270 + half), 222);
    });
});

const kit::PictureRegistration ring("cone_ring", [] {
    return Sketch::make(260, 230, [](Sketch& s) {
        const QPointF c(130, 112);
        const double R = 92, r = 48, gap = 60;
        // The gap is centred on 90, the top: the arcs start at 120 and sweep 300 degrees round to
        // 60.
        s.arc(c, R, 90 + gap / 2, 360 - gap);
        s.arc(c, r, 90 + gap / 2, 360 - gap);
        s.line(polar(c, r, 90 + gap / 2), polar(c, R, 90 + gap / 2));
        s.line(polar(c, r, 90 - gap / 2), polar(c, R, 90 - gap / 2));
        s.line(c, polar(c, r, 90 + gap / 2), LineKind::Thin);
        s.line(c, polar(c, r, 90 - gap / 2), LineKind::Thin);
        // This angle is that of the gap and not of the sector, so the box standing on it must be
        // given the rest of the full turn.
        s.dimAngle(c, 24, 90 - gap / 2, gap);
        s.dimAligned(polar(c, R, 90 + gap / 2), polar(c, r, 90 + gap / 2), 14);
        s.dimRadius(c, R, 225);
        s.dimVertical(polar(c, R, 90 - gap / 2), c + QPointF(0, R), 252);
        s.dimHorizontal(c + QPointF(-R, 0), c + QPointF(R, 0), 222);
        s.centreCross(c, R);
    });
});

}  // namespace
