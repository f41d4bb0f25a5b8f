// The bolt joints: the bolt upright, head on top; dimension lines of the
// washers and the nut end on the left beside the window's labels, A and the
// screw-in depth on the right, leaders to the lists on the right.
#include "fasteners/bolt_length_pictures.h"

#include "kit/picture.h"
#include "kit/sketch.h"

namespace fasteners::pictures {

namespace {

using kit::LineKind;
using kit::Sketch;

const QColor kШайба(220, 220, 220);

// Hexagon seen across the corners: three faces.
void шестигранник(Sketch& s, double x, double верх, double низ)
{
    s.rect({x - 22, верх, 44, низ - верх});
    s.line({x - 11, верх}, {x - 11, низ}, LineKind::Thin);
    s.line({x + 11, верх}, {x + 11, низ}, LineKind::Thin);
}

void шайба(Sketch& s, double x, double верх, double низ)
{
    s.rect({x - 18, верх, 36, низ - верх}, LineKind::Contour, kШайба);
}

// Shank from under the head to its end, the thread's root lines over its last part.
void стержень(Sketch& s, double x, double верх, double резьба, double низ)
{
    s.line({x - 7, верх}, {x - 7, низ});
    s.line({x + 7, верх}, {x + 7, низ});
    s.line({x - 7, низ}, {x + 7, низ});
    s.line({x - 5.5, резьба}, {x - 5.5, низ}, LineKind::Thin);
    s.line({x + 5.5, резьба}, {x + 5.5, низ}, LineKind::Thin);
    s.centreLine({x, верх - 16}, {x, низ}, 4);
}

// A clamped part 100 px wide with a clearance hole.
void деталь(Sketch& s, double x, double верх, double низ, double угол)
{
    QPainterPath p;
    p.addRect(x - 50, верх, 40, низ - верх);
    p.addRect(x + 10, верх, 40, низ - верх);
    s.path(p);
    s.hatch(p, угол, 5);
}

// Head 36..50, washer 50..58 beside Метка6; part A 58..76 with its letter
// below that label; the tapped part below with the thread engaged 76..104,
// its dimension beside Метка5.
void вГнездо(Sketch& s)
{
    constexpr double x = 95;
    стержень(s, x, 50, 82, 104);
    шестигранник(s, x, 36, 50);
    шайба(s, x, 50, 58);
    деталь(s, x, 58, 76, 45);
    QPainterPath низ;
    низ.addRect(x - 50, 76, 100, 46);
    QPainterPath отверстие;
    отверстие.moveTo(x - 7, 76);
    отверстие.lineTo(x - 7, 110);
    отверстие.lineTo(x, 115);
    отверстие.lineTo(x + 7, 110);
    отверстие.lineTo(x + 7, 76);
    отверстие.closeSubpath();
    const QPainterPath тело = низ.subtracted(отверстие);
    s.path(тело);
    s.hatch(тело, -45, 5);
    s.line({x - 7, 110}, {x + 7, 110}, LineKind::Thin);
    s.dimVertical({x - 18, 50}, {x - 18, 58}, 46);
    s.dimVertical({x - 50, 58}, {x - 50, 76}, 37);
    s.text({29, 72}, QStringLiteral("A"), kit::Anchor::Right);
    s.dimVertical({x + 50, 76}, {x + 7, 104}, 152);
    s.leader({x + 14, 54}, {134, 18}, 0);
}

// Head 32..46, washer 46..54, parts 54..78 (A), washer 78..86, nut 86..112,
// three pitches to 124.
void сквозь(Sketch& s)
{
    constexpr double x = 80;
    стержень(s, x, 46, 80, 124);
    шестигранник(s, x, 32, 46);
    шайба(s, x, 46, 54);
    деталь(s, x, 54, 66, 45);
    деталь(s, x, 66, 78, -45);
    шайба(s, x, 78, 86);
    шестигранник(s, x, 86, 112);
    s.dimVertical({x - 18, 46}, {x - 18, 54}, 46);
    s.dimVertical({x - 18, 78}, {x - 18, 86}, 46);
    s.dimVertical({x - 22, 86}, {x - 22, 112}, 38);
    s.dimVertical({x + 50, 54}, {x + 50, 78}, 146, QStringLiteral("A"));
    s.leader({x + 14, 50}, {134, 18}, 0);
    s.leader({x + 14, 82}, {134, 125}, 0);
    s.leader({x + 18, 99}, {134, 154}, 0);
}

void малая(Sketch& s, bool насквозь)
{
    const double x = 22;
    s.rect({x - 9, 6, 18, 7}, LineKind::Contour, QColor(160, 160, 160));
    s.rect({x - 7, 13, 14, 3}, LineKind::Contour, QColor(255, 255, 0));
    s.rect({2, 16, 16, 14}, LineKind::Contour, QColor(170, 200, 255));
    s.rect({27, 16, 16, 14}, LineKind::Contour, QColor(170, 200, 255));
    if (насквозь) {
        s.rect({x - 3, 13, 6, 42});
        s.rect({2, 30, 16, 10}, LineKind::Contour, QColor(170, 230, 170));
        s.rect({27, 30, 16, 10}, LineKind::Contour, QColor(170, 230, 170));
        s.rect({x - 7, 40, 14, 3}, LineKind::Contour, QColor(255, 255, 0));
        s.rect({x - 9, 43, 18, 7}, LineKind::Contour, QColor(160, 160, 160));
    } else {
        s.rect({2, 30, 41, 24}, LineKind::Contour, QColor(170, 230, 170));
        s.rect({x - 3, 13, 6, 33});
    }
}

KIT_PICTURES(jointsGroup)
{
    kit::registerPictures({
        {болтВГнездо, [] { return Sketch::make(207, 125, вГнездо); }},
        {болтСквозь, [] { return Sketch::make(204, 164, сквозь); }},
        {болтВГнездоМалая, [] { return Sketch::make(45, 60, [](Sketch& s) { малая(s, false); }); }},
        {болтСквозьМалая, [] { return Sketch::make(45, 60, [](Sketch& s) { малая(s, true); }); }},
    });
}

}  // namespace

}  // namespace fasteners::pictures
