// The sketches of the bent sections. The windows' boxes stand on the
// shelves and dimension lines these leave free (places in the windows,
// twips / 15).
#include "sections/bent_pictures.h"

#include "kit/picture.h"
#include "kit/sketch.h"

namespace sections::pictures {

namespace {

using kit::LineKind;
using kit::Sketch;

// A bent channel: outer web face at x0, wall S, bends of inner radius R.
QPixmap bentChannelSketch(bool equal)
{
    return Sketch::make(175, 250, [equal](Sketch& s) {
        const double x0 = 40, top = 40, bottom = 215, S = 8, R = 7, lower = 140, upper = equal ? 140 : 110;
        const double Ro = R + S;
        QPainterPath p;
        p.moveTo(upper, top);
        p.lineTo(x0 + Ro, top);
        p.arcTo(x0, top, 2 * Ro, 2 * Ro, 90, 90);
        p.lineTo(x0, bottom - Ro);
        p.arcTo(x0, bottom - 2 * Ro, 2 * Ro, 2 * Ro, 180, 90);
        p.lineTo(lower, bottom);
        p.lineTo(lower, bottom - S);
        p.lineTo(x0 + Ro, bottom - S);
        p.arcTo(x0 + S, bottom - S - 2 * R, 2 * R, 2 * R, 270, -90);
        p.lineTo(x0 + S, top + S + R);
        p.arcTo(x0 + S, top + S, 2 * R, 2 * R, 180, -90);
        p.lineTo(upper, top + S);
        p.closeSubpath();
        s.hatch(p, 45, 5);
        s.path(p);

        // h: on the left; its box stands over the upper end.
        s.dimVertical({x0, top}, {x0, bottom}, 20);
        s.line({20, top - 3}, {20, 34}, LineKind::Thin);
        // b1: over the narrower upper flange.
        if (!equal) s.dimHorizontal({x0, top}, {upper, top}, 22);
        // S: across the web, on to its shelf.
        s.dimNarrow({x0, 128}, {x0 + S, 128}, 8);
        s.line({x0 + S + 8, 128}, {98, 128}, LineKind::Thin);
        // R: from the lower inner bend.
        s.leader({x0 + S + 2.5, bottom - S - 2.5}, {82, 170}, 62);
        // b: under the section.
        s.dimHorizontal({x0, bottom}, {lower, bottom}, 232);
    });
}

// A bent angle: outer face of the vertical leg at x0, foot at `bottom`.
QPixmap bentAngleSketch()
{
    return Sketch::make(159, 184, [](Sketch& s) {
        const double x0 = 40, top = 20, bottom = 160, S = 10, R = 8, toe = 140;
        const double Ro = R + S;
        QPainterPath p;
        p.moveTo(x0, top);
        p.lineTo(x0, bottom - Ro);
        p.arcTo(x0, bottom - 2 * Ro, 2 * Ro, 2 * Ro, 180, 90);
        p.lineTo(toe, bottom);
        p.lineTo(toe, bottom - S);
        p.lineTo(x0 + Ro, bottom - S);
        p.arcTo(x0 + S, bottom - S - 2 * R, 2 * R, 2 * R, 270, -90);
        p.lineTo(x0 + S, top);
        p.closeSubpath();
        s.hatch(p, 45, 5);
        s.path(p);
        // The height of the vertical leg; its box stands over the upper end.
        s.dimVertical({x0, top}, {x0, bottom}, 20);
        // S across the vertical leg near its top, on to its shelf.
        s.dimNarrow({x0, 42}, {x0 + S, 42}, 8);
        s.line({x0 + S + 8, 42}, {104, 42}, LineKind::Thin);
        // R to the inner bend.
        s.leader({x0 + S + 2.5, bottom - S - 2.5}, {80, 110}, 70);
        // The width of the horizontal leg, its box above the line.
        s.dimHorizontal({x0, bottom}, {toe, bottom}, 178);
    });
}

}  // namespace

KIT_PICTURES(bentPictures)
{
    kit::registerPicture(bentChannelEqual, [] { return bentChannelSketch(true); });
    kit::registerPicture(bentChannelUnequal, [] { return bentChannelSketch(false); });
    kit::registerPicture(bentAngle, [] { return bentAngleSketch(); });
}

}  // namespace sections::pictures
