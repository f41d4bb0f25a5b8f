// The drawings of the nuts window, drawn with the drawing kit. Each dimension
// ends under the window's label that carries its value.
#include "fasteners/nuts_pictures.h"

#include "kit/picture.h"
#include "kit/sketch.h"

#include <cmath>

namespace fasteners::pictures {

namespace {

using kit::LineKind;
using kit::Sketch;

// ---- hex nut, 140 x 132 px -------------------------------------------------------------

// Execution 1: chamfered at both ends; 2: at the bearing end only; 3: no
// chamfer but a washer face at the bearing end.
void hexNut(Sketch& s, int исполнение)
{
    const double x0 = 24, x1 = 64, axis = 68, R = 36, r = 13, rMajor = 15, face = 18;
    const double ch = 4;
    const bool left = исполнение == 1, right = исполнение != 3;
    const double body1 = исполнение == 3 ? x1 - 3 : x1;

    // Outline across the corners, the chamfers cut off at the corners.
    QPolygonF outer;
    outer << QPointF(x0 + (left ? ch : 0), axis - R) << QPointF(body1 - (right ? ch : 0), axis - R)
          << QPointF(body1, axis - R + (right ? ch : 0)) << QPointF(body1, axis + R - (right ? ch : 0))
          << QPointF(body1 - (right ? ch : 0), axis + R) << QPointF(x0 + (left ? ch : 0), axis + R)
          << QPointF(x0, axis + R - (left ? ch : 0)) << QPointF(x0, axis - R + (left ? ch : 0));
    // The lower half in section: the body less the bore, hatched.
    QPolygonF cut;
    cut << QPointF(x0, axis + r) << QPointF(body1, axis + r) << QPointF(body1, axis + R - (right ? ch : 0))
        << QPointF(body1 - (right ? ch : 0), axis + R) << QPointF(x0 + (left ? ch : 0), axis + R)
        << QPointF(x0, axis + R - (left ? ch : 0));
    s.hatch(cut, 45, 4);
    s.polygon(outer);
    s.line({x0, axis + r}, {body1, axis + r});
    s.line({x0, axis + rMajor}, {body1, axis + rMajor}, LineKind::Thin);
    // The faces seen in the upper half, with the chamfer arcs on them.
    s.line({x0, axis - face}, {body1, axis - face}, LineKind::Thin);
    s.line({x0, axis}, {body1, axis});
    if (left) {
        s.arc({x0 + 10, axis - R + 9}, 10, 180, 60, LineKind::Thin);
        s.arc({x0 + 10, axis - 9}, 10, 120, 60, LineKind::Thin);
    }
    if (right) {
        s.arc({body1 - 10, axis - R + 9}, 10, 300, 60, LineKind::Thin);
        s.arc({body1 - 10, axis - 9}, 10, 0, 60, LineKind::Thin);
    }
    if (исполнение == 3) s.rect({body1, axis - R + 5, x1 - body1, 2 * R - 10});
    s.centreLine({x0 - 6, axis}, {x1 + 8, axis});

    // Wrench size along the left side, its leader up to the label at the top left.
    s.dimVertical({x0, axis - R + 6}, {x0, axis + R - 6}, 10);
    s.line({10, axis - R + 6}, {10, 29}, LineKind::Thin);
    s.line({10, 29}, {64, 29}, LineKind::Thin);
    // The thread: a leader from the bore to the label on the right.
    s.leader({x1 - 8, axis + r + 1}, {76, 69}, 52);
    // The height along the bottom, its leader to the label on the right.
    s.dimHorizontal({x0, axis + R}, {x1, axis + R}, 112);
    s.line({x1, 112}, {70, 126}, LineKind::Thin);
    s.line({70, 126}, {112, 126}, LineKind::Thin);
}

// ---- special nuts, 145 x 104 px ----------------------------------------------------------

void wingNut(Sketch& s)
{
    // The base wide and high enough that its width's figure stands between
    // the extension lines above the dimension line, and the height's figure
    // below the base.
    const double cx = 72, base = 82, top = 50, foot = 30;
    s.setColor(QColor(96, 96, 96));
    QPolygonF body;
    body << QPointF(cx - foot, base) << QPointF(cx + foot, base) << QPointF(cx + 16, top) << QPointF(cx - 16, top);
    s.polygon(body, LineKind::Contour, QColor(220, 220, 200));
    // The wings rising to both sides.
    QPainterPath wings;
    wings.moveTo(cx - 16, top + 14);
    wings.cubicTo(cx - 40, top + 6, cx - 58, top - 4, cx - 62, top - 18);
    wings.lineTo(cx - 52, top - 20);
    wings.cubicTo(cx - 44, top - 10, cx - 30, top - 4, cx - 16, top);
    wings.closeSubpath();
    wings.moveTo(cx + 16, top + 14);
    wings.cubicTo(cx + 40, top + 6, cx + 58, top - 4, cx + 62, top - 18);
    wings.lineTo(cx + 52, top - 20);
    wings.cubicTo(cx + 44, top - 10, cx + 30, top - 4, cx + 16, top);
    wings.closeSubpath();
    s.path(wings, LineKind::Contour, QColor(200, 200, 230));
    s.setColor(Qt::black);
    s.line({cx - 6, top}, {cx - 6, base}, LineKind::Hidden);
    s.line({cx + 6, top}, {cx + 6, base}, LineKind::Hidden);
    s.centreLine({cx, top - 24}, {cx, base + 4});
    // Span of the wings across the top, the thread in the middle, the base
    // below, the height at the right.
    s.dimHorizontal({cx - 62, top - 18}, {cx + 62, top - 18}, 22);
    s.leader({cx - 6, top + 10}, {cx - 18, 38}, -38);
    s.dimHorizontal({cx - foot, base}, {cx + foot, base}, 100);
    s.dimVertical({cx + 62, top - 20}, {cx + foot, base}, 132);
}

// A round nut in section: outer diameter across the top, the thread between
// arrows in the middle, the height at the right.
void roundNut(Sketch& s, bool holes)
{
    // Low enough that the thread's figure stands above the section.
    const double cx = 72, R = 50, r = 26, y0 = 46, y1 = 76;
    QPolygonF leftPart, rightPart;
    leftPart << QPointF(cx - R, y0) << QPointF(cx - r, y0) << QPointF(cx - r, y1) << QPointF(cx - R, y1);
    rightPart << QPointF(cx + r, y0) << QPointF(cx + R, y0) << QPointF(cx + R, y1) << QPointF(cx + r, y1);
    s.hatch(leftPart, 45, 4);
    s.hatch(rightPart, 45, 4);
    s.polygon(leftPart);
    s.polygon(rightPart);
    s.line({cx - r - 2, y0}, {cx - r - 2, y1}, LineKind::Thin);
    s.line({cx + r + 2, y0}, {cx + r + 2, y1}, LineKind::Thin);
    if (holes) {
        // Holes in the face for the wrench.
        for (double x : {cx - 38, cx + 38}) {
            s.rect({x - 4, y0, 8, 10}, LineKind::Contour, Qt::white);
            s.line({x, y0 - 3}, {x, y0 + 13}, LineKind::Centre);
        }
    } else {
        // Slots in the rim.
        for (double x : {cx - R, cx + R - 8}) s.rect({x, y0 + 8, 8, 14}, LineKind::Contour, Qt::white);
    }
    s.centreLine({cx, y0 - 8}, {cx, y1 + 8});
    s.dimHorizontal({cx - R, y0}, {cx + R, y0}, 22);
    s.dimLine({cx - r, (y0 + y1) / 2}, {cx + r, (y0 + y1) / 2});
    // The height's shelf runs under its figure, which stands below the nut.
    s.dimVertical({cx + R, y0}, {cx + R, y1}, 134);
    s.line({134, y1 + 3}, {134, 97}, LineKind::Thin);
    s.line({134, 97}, {58, 97}, LineKind::Thin);
}

// A hexagon nut with a collar, or a cap nut: the wrench size across the top,
// the height at the right, a leader to the thread below.
void hexSpecial(Sketch& s, bool cap)
{
    const double cx = 66, w = 30, top = 30, bottom = 78;
    if (cap) {
        s.rect({cx - w, top + 16, 2 * w, bottom - top - 16});
        s.arc({cx, top + 16}, 20, 0, 180);
        s.line({cx - 20, top + 16}, {cx - w, top + 16});
        s.line({cx + 20, top + 16}, {cx + w, top + 16});
        s.line({cx - 10, top + 16}, {cx - 10, bottom}, LineKind::Thin);
        s.line({cx + 10, top + 16}, {cx + 10, bottom}, LineKind::Thin);
        s.line({cx - 8, top + 10}, {cx - 8, bottom}, LineKind::Hidden);
        s.line({cx + 8, top + 10}, {cx + 8, bottom}, LineKind::Hidden);
    } else {
        s.rect({cx - w, top, 2 * w, bottom - top - 12});
        s.rect({cx - w - 6, bottom - 12, 2 * w + 12, 12});
        s.line({cx - 10, top}, {cx - 10, bottom - 12}, LineKind::Thin);
        s.line({cx + 10, top}, {cx + 10, bottom - 12}, LineKind::Thin);
        s.line({cx - 8, top}, {cx - 8, bottom}, LineKind::Hidden);
        s.line({cx + 8, top}, {cx + 8, bottom}, LineKind::Hidden);
    }
    s.centreLine({cx, top - 6}, {cx, bottom + 6});
    s.dimHorizontal({cx - w, top + (cap ? 16 : 0)}, {cx + w, top + (cap ? 16 : 0)}, 22);
    s.dimVertical({cx + w, top}, {cx + w + (cap ? 0 : 6), bottom}, 110);
    s.leader({cx + 8, bottom - 4}, {cx + 14, 92}, 22);
}

// ---- miniatures ------------------------------------------------------------------------------

QPixmap miniature(int вид)
{
    return Sketch::make(49, 32, [вид](Sketch& s) {
        switch (вид) {
        case 0: {
            QPolygonF body;
            body << QPointF(18, 28) << QPointF(31, 28) << QPointF(29, 16) << QPointF(20, 16);
            s.polygon(body, LineKind::Thin, QColor(220, 220, 200));
            QPainterPath wings;
            wings.moveTo(20, 22);
            wings.cubicTo(10, 20, 5, 12, 4, 4);
            wings.lineTo(9, 4);
            wings.cubicTo(12, 12, 16, 16, 20, 16);
            wings.moveTo(29, 22);
            wings.cubicTo(39, 20, 44, 12, 45, 4);
            wings.lineTo(40, 4);
            wings.cubicTo(37, 12, 33, 16, 29, 16);
            s.path(wings, LineKind::Thin, QColor(200, 200, 230));
            break;
        }
        case 1:
            s.circle({24.5, 16}, 13, LineKind::Thin, QColor(230, 230, 230));
            s.circle({24.5, 16}, 6, LineKind::Thin, Qt::white);
            for (double a : {30.0, 210.0})
                s.circle({24.5 + 9.5 * std::cos(a * M_PI / 180), 16 - 9.5 * std::sin(a * M_PI / 180)}, 1.5,
                         LineKind::Thin, Qt::black);
            break;
        case 2: {
            QPolygonF hex;
            for (int i = 0; i < 6; ++i) {
                const double a = (30 + 60 * i) * M_PI / 180;
                hex << QPointF(24.5 + 11 * std::cos(a), 16 - 11 * std::sin(a));
            }
            s.circle({24.5, 16}, 14, LineKind::Thin, QColor(210, 210, 210));
            s.polygon(hex, LineKind::Thin, QColor(230, 230, 230));
            s.circle({24.5, 16}, 5, LineKind::Thin, Qt::white);
            break;
        }
        case 3:
            s.rect({14, 16, 21, 12}, LineKind::Thin, QColor(230, 230, 230));
            s.path(
                [] {
                    QPainterPath p;
                    p.moveTo(17, 16);
                    p.arcTo(QRectF(17, 5, 15, 22), 180, -180);
                    p.closeSubpath();
                    return p;
                }(),
                LineKind::Thin, QColor(230, 230, 230));
            break;
        default:
            s.circle({24.5, 16}, 13, LineKind::Thin, QColor(230, 230, 230));
            s.circle({24.5, 16}, 6, LineKind::Thin, Qt::white);
            for (int i = 0; i < 4; ++i) {
                const double a = 90 * i * M_PI / 180;
                s.line({24.5 + 10 * std::cos(a), 16 - 10 * std::sin(a)},
                       {24.5 + 13 * std::cos(a), 16 - 13 * std::sin(a)});
            }
            break;
        }
    });
}

KIT_PICTURES(nutsGroup)
{
    kit::registerPictures({
        {гайка[1], [] { return Sketch::make(140, 132, [](Sketch& s) { hexNut(s, 1); }); }},
        {гайка[2], [] { return Sketch::make(140, 132, [](Sketch& s) { hexNut(s, 2); }); }},
        {гайка[3], [] { return Sketch::make(140, 132, [](Sketch& s) { hexNut(s, 3); }); }},
        {спецГайка[0], [] { return Sketch::make(145, 104, wingNut); }},
        {спецГайка[1], [] { return Sketch::make(145, 104, [](Sketch& s) { roundNut(s, true); }); }},
        {спецГайка[2], [] { return Sketch::make(145, 104, [](Sketch& s) { hexSpecial(s, false); }); }},
        {спецГайка[3], [] { return Sketch::make(145, 104, [](Sketch& s) { hexSpecial(s, true); }); }},
        {спецГайка[4], [] { return Sketch::make(145, 104, [](Sketch& s) { roundNut(s, false); }); }},
        {малаяГайка[0], [] { return miniature(0); }},
        {малаяГайка[1], [] { return miniature(1); }},
        {малаяГайка[2], [] { return miniature(2); }},
        {малаяГайка[3], [] { return miniature(3); }},
        {малаяГайка[4], [] { return miniature(4); }},
    });
}

}  // namespace

}  // namespace fasteners::pictures
