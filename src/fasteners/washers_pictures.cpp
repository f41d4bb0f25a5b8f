// The drawings of the washers window, drawn with the drawing kit. Each
// dimension ends under the window's label that carries its value.
#include "fasteners/washers_pictures.h"

#include "kit/picture.h"
#include "kit/sketch.h"

namespace fasteners::pictures {

namespace {

using kit::LineKind;
using kit::Sketch;

// The washer lies flat: its two cut halves either side of the axis.
void section(Sketch& s)
{
    const double cx = 128, R = 86, r = 38, top = 60, bottom = 82;
    const QRectF left(cx - R, top, R - r, bottom - top), right(cx + r, top, R - r, bottom - top);
    for (const QRectF& part : {left, right}) {
        s.hatch(QPolygonF(part), 45, 4);
        s.rect(part);
    }
    s.centreLine({cx, top - 16}, {cx, bottom + 16});
    // The thickness at the left, its leader up to the label.
    s.dimVertical({cx - R, top}, {cx - R, bottom}, 22);
    s.line({22, top - 3}, {22, 28}, LineKind::Thin);
    s.line({22, 28}, {62, 28}, LineKind::Thin);
    // The inner diameter above, the outer one below.
    s.dimHorizontal({cx - r, top}, {cx + r, top}, 32);
    s.dimHorizontal({cx - R, bottom}, {cx + R, bottom}, 118);
}

// A flat washer in section, as wide as its standard makes it against its bore.
void flatMiniature(Sketch& s, double R, double r)
{
    const double cx = 29.5, top = 6, bottom = 14;
    for (const QRectF& part : {QRectF(cx - R, top, R - r, bottom - top), QRectF(cx + r, top, R - r, bottom - top)}) {
        s.hatch(QPolygonF(part), 45, 3);
        s.rect(part, LineKind::Thin);
    }
    s.line({cx, 2}, {cx, 18}, LineKind::Thin);
}

// A spring washer seen from the side: a thick ring with its slanting split.
void springMiniature(Sketch& s)
{
    const double cx = 29.5;
    s.rect({cx - 20, 6, 40, 8}, LineKind::Contour, QColor(220, 220, 220));
    s.line({cx - 3, 6}, {cx + 3, 14}, LineKind::Contour);
    s.line({cx - 8, 6}, {cx - 8, 14}, LineKind::Hidden);
    s.line({cx + 8, 6}, {cx + 8, 14}, LineKind::Hidden);
}

KIT_PICTURES(washersGroup)
{
    kit::registerPictures({
        {шайба, [] { return Sketch::make(219, 151, section); }},
        {малаяШайба[0], [] { return Sketch::make(59, 20, [](Sketch& s) { flatMiniature(s, 28, 7); }); }},
        {малаяШайба[1], [] { return Sketch::make(59, 20, [](Sketch& s) { flatMiniature(s, 16, 9); }); }},
        {малаяШайба[2], [] { return Sketch::make(59, 20, [](Sketch& s) { flatMiniature(s, 21, 9); }); }},
        {малаяШайба[3], [] { return Sketch::make(59, 20, springMiniature); }},
    });
}

}  // namespace

}  // namespace fasteners::pictures
