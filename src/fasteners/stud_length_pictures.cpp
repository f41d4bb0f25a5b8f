// The stud joints: the stud upright through the clamped parts, washers and
// nuts on it; dimension lines on the left end beside the window's labels,
// leaders on the right end at its lists.
#include "fasteners/stud_length_pictures.h"

#include "kit/picture.h"
#include "kit/sketch.h"

namespace fasteners::pictures {

namespace {

using kit::LineKind;
using kit::Sketch;

// Both large drawings are placed from this axis in pixels, with half-widths of 6 for the stud, 18
// for a washer, 22 for a nut and 50 for the parts. The dimension lines at x 36 and the leader ends
// at x 136 are fixed instead, because they have to meet the window's labels and lists.
constexpr double kX = 80;  // the stud's axis

void гайка(Sketch& s, double верх, double низ)
{
    s.rect({kX - 22, верх, 44, низ - верх});
    s.line({kX - 8, верх}, {kX - 8, низ}, LineKind::Thin);
    s.line({kX + 8, верх}, {kX + 8, низ}, LineKind::Thin);
}

void шайба(Sketch& s, double верх, double низ)
{
    s.rect({kX - 18, верх, 36, низ - верх}, LineKind::Contour, QColor(220, 220, 220));
}

// The halves leave a hole from x 70 to 90 around a stud that spans 74 to 86, so 4 px of clearance
// show on each side. One path holds both halves, so they share one hatch.
void деталь(Sketch& s, double верх, double низ, double угол)
{
    QPainterPath p;
    p.addRect(kX - 50, верх, 40, низ - верх);
    p.addRect(kX + 10, верх, 40, низ - верх);
    s.path(p);
    s.hatch(p, угол, 5);
}

void стержень(Sketch& s, double верх, double низ)
{
    s.line({kX - 6, верх}, {kX - 6, низ});
    s.line({kX + 6, верх}, {kX + 6, низ});
    s.line({kX - 6, верх}, {kX + 6, верх});
    s.line({kX - 6, низ}, {kX + 6, низ});
    s.centreLine({kX, верх}, {kX, низ}, 4);
}

// Nut 50..70, washer 70..80 beside Метка5 and Метка6; part of thickness A 80..115,
// the tapped part below.
void вГнездо(Sketch& s)
{
    стержень(s, 38, 150);
    гайка(s, 50, 70);
    шайба(s, 70, 80);
    деталь(s, 80, 115, 45);
    // These halves are 44 px wide, not 40, so they touch the stud at 74 and 86 as a thread does;
    // the reversed hatch separates them from the part above.
    QPainterPath низ;
    низ.addRect(kX - 50, 115, 44, 45);
    низ.addRect(kX + 6, 115, 44, 45);
    s.path(низ);
    s.hatch(низ, -45, 5);
    s.dimVertical({kX - 22, 50}, {kX - 22, 70}, 36);
    s.dimVertical({kX - 18, 70}, {kX - 18, 80}, 36);
    s.dimVertical({kX + 50, 80}, {kX + 50, 115}, kX + 62, QStringLiteral("A"));
    // Leader ends follow the window's layout: Комбо3 starts at 2040, 160, which at 15 units per
    // pixel is about 136, 11, and its height is 21 px, so y 20 meets its middle. Move list and
    // leader together.
    s.leader({kX + 20, 58}, {136, 20}, 0);
    s.leader({kX + 16, 75}, {136, 48}, 0);
}

// Upper nut 50..70, washer 70..80; parts 80..120 (A); lower washer 120..130,
// lower nut 130..150, the end to 165.
void сквозь(Sketch& s)
{
    стержень(s, 38, 165);
    гайка(s, 50, 70);
    шайба(s, 70, 80);
    деталь(s, 80, 100, 45);
    деталь(s, 100, 120, -45);
    шайба(s, 120, 130);
    гайка(s, 130, 150);
    s.dimVertical({kX - 22, 50}, {kX - 22, 70}, 36);
    s.dimVertical({kX - 18, 70}, {kX - 18, 80}, 36);
    s.dimVertical({kX - 18, 120}, {kX - 18, 130}, 36);
    s.dimVertical({kX - 22, 130}, {kX - 22, 150}, 36);
    s.dimVertical({kX - 6, 150}, {kX - 6, 165}, 36);
    s.dimVertical({kX + 50, 80}, {kX + 50, 120}, kX + 62, QStringLiteral("A"));
    s.leader({kX + 20, 58}, {136, 20}, 0);
    s.leader({kX + 16, 75}, {136, 48}, 0);
    s.leader({kX + 16, 125}, {136, 155}, 0);
    s.leader({kX + 20, 140}, {136, 183}, 0);
}

void малая(Sketch& s, bool насквозь)
{
    const double x = 22;
    s.rect({x - 3, 6, 6, 50});
    s.rect({x - 9, 10, 18, 7}, LineKind::Contour, QColor(160, 160, 160));
    s.rect({x - 7, 17, 14, 3}, LineKind::Contour, QColor(255, 255, 0));
    s.rect({2, 20, 16, 14}, LineKind::Contour, QColor(170, 200, 255));
    s.rect({27, 20, 16, 14}, LineKind::Contour, QColor(170, 200, 255));
    if (насквозь) {
        s.rect({2, 34, 16, 10}, LineKind::Contour, QColor(170, 230, 170));
        s.rect({27, 34, 16, 10}, LineKind::Contour, QColor(170, 230, 170));
        s.rect({x - 7, 44, 14, 3}, LineKind::Contour, QColor(255, 255, 0));
        s.rect({x - 9, 47, 18, 7}, LineKind::Contour, QColor(160, 160, 160));
    } else {
        s.rect({2, 34, 41, 22}, LineKind::Contour, QColor(170, 230, 170));
        // The filled base has just covered the lower stud, so its end is outlined again, stopping
        // at y 50 inside the base that reaches 56.
        s.rect({x - 3, 34, 6, 16});
    }
}

KIT_PICTURES(jointsGroup)
{
    kit::registerPictures({
        {шпилькаВГнездо, [] { return Sketch::make(207, 165, вГнездо); }},
        {шпилькаСквозь, [] { return Sketch::make(204, 198, сквозь); }},
        {шпилькаВГнездоМалая, [] { return Sketch::make(45, 60, [](Sketch& s) { малая(s, false); }); }},
        {шпилькаСквозьМалая, [] { return Sketch::make(45, 60, [](Sketch& s) { малая(s, true); }); }},
    });
}

}  // namespace

}  // namespace fasteners::pictures
