// The sketches and icons of the stock windows, drawn with the drawing kit.
#include "stock/stock_pictures.h"

#include "kit/picture.h"
#include "kit/sketch.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace stock::pictures {

namespace {

using kit::Anchor;
using kit::Sketch;
using kit::LineKind;

QFont labelFont() { return kit::font(QStringLiteral("MS Sans Serif"), 8.25, true); }

// ---- bar sections ----------------------------------------------------------

constexpr int kBarW = 82, kBarH = 71;
constexpr double kBarDimY = 13;  // the D box lies just above this line

// Both extension lines start at the same height fromY, and the dimension line is put at y = 13 for
// every bar section, so the three sketches carry it in the same place. Pass the height at which
// the section reaches its full width.
void barDimension(Sketch& s, double left, double right, double fromY)
{
    s.dimHorizontal({left, fromY}, {right, fromY}, kBarDimY);
}

QPixmap barRoundSketch()
{
    return Sketch::make(kBarW, kBarH, [](Sketch& s) {
        // The centre (41, 45) is the middle of the 82 px width and is shared by the three
        // sections. With r = 21 the circle runs from y = 24 to 66, clear of the dimension line at
        // 13.
        const QPointF c(41, 45);
        const double r = 21;
        QPainterPath p;
        p.addEllipse(c, r, r);
        s.hatch(p, 45, 5);
        s.circle(c, r);
        s.centreCross(c, r, 3);
        // The circle is widest at its centre height, so the extension lines start there, at x = 20
        // and 62.
        barDimension(s, c.x() - r, c.x() + r, c.y());
    });
}

QPixmap barHexagonSketch()
{
    return Sketch::make(kBarW, kBarH, [](Sketch& s) {
        // Standing on a vertex: two vertical flats, dimensioned across them.
        const QPointF c(41, 45);
        // Across the flats a regular hexagon measures R times the root of 3, so 40 px gives a
        // vertex radius R of about 23.1.
        const double flats = 40, R = flats / std::sqrt(3.0);
        QPolygonF hex;
        for (int i = 0; i < 6; ++i) {
            // The vertices go 90, 150, 210 degrees and so on, the first one straight up. The sine
            // is subtracted because y grows downwards on the picture.
            const double a = (90 + 60 * i) * M_PI / 180;
            hex << QPointF(c.x() + R * std::cos(a), c.y() - R * std::sin(a));
        }
        s.hatch(hex, 45, 5);
        s.polygon(hex);
        s.centreCross(c, R, 3);
        // The vertical flats end R / 2 above and below the centre, so the extension lines start at
        // their upper ends, at y of about 33.5.
        barDimension(s, c.x() - flats / 2, c.x() + flats / 2, c.y() - R / 2);
    });
}

QPixmap barSquareSketch()
{
    return Sketch::make(kBarW, kBarH, [](Sketch& s) {
        const QRectF sq(21, 25, 40, 40);
        s.hatch(QPolygonF(sq), 45, 5);
        s.rect(sq);
        s.centreCross(sq.center(), 20, 3);
        barDimension(s, sq.left(), sq.right(), sq.top());
    });
}

// ---- cylinder and pipe in side view ----------------------------------------

enum class Edge { Sharp, Chamfer, Radius };

// A rectangle whose corners (top left, top right, bottom right, bottom left)
// are cut by a chamfer or rounded by a radius of the given size (0: sharp).
QPainterPath cornered(const QRectF& r, Edge kind, const double size[4])
{
    const double x0 = r.left(), x1 = r.right(), y0 = r.top(), y1 = r.bottom();
    // A sharp edge ignores the size array: with zeros the start, end and centre of a corner all
    // fall on the corner point itself.
    const double c[4] = {kind == Edge::Sharp ? 0 : size[0], kind == Edge::Sharp ? 0 : size[1],
                         kind == Edge::Sharp ? 0 : size[2], kind == Edge::Sharp ? 0 : size[3]};
    // Each corner: the point where it starts (clockwise on screen), where it
    // ends, and for a radius the centre and the start angle of its arc.
    const QPointF from[4] = {{x0, y0 + c[0]}, {x1 - c[1], y0}, {x1, y1 - c[2]}, {x0 + c[3], y1}};
    const QPointF to[4] = {{x0 + c[0], y0}, {x1, y0 + c[1]}, {x1 - c[2], y1}, {x0, y1 - c[3]}};
    const QPointF centre[4] = {
        {x0 + c[0], y0 + c[0]}, {x1 - c[1], y0 + c[1]}, {x1 - c[2], y1 - c[2]}, {x0 + c[3], y1 - c[3]}};
    // Qt counts angles counterclockwise from three o'clock, so the sweep of -90 runs clockwise.
    // The top left arc starts at 180, the left side, and ends at 90, the top, which is its point
    // in to.
    const double start[4] = {180, 90, 0, 270};
    QPainterPath p;
    p.moveTo(from[0]);
    for (int i = 0; i < 4; ++i) {
        p.lineTo(from[i]);
        // A corner of size 0 is the single point just reached, so there is nothing to cut or
        // round.
        if (c[i] <= 0) continue;
        if (kind == Edge::Chamfer) p.lineTo(to[i]);
        else p.arcTo(QRectF(centre[i].x() - c[i], centre[i].y() - c[i], 2 * c[i], 2 * c[i]), start[i], -90);
    }
    // Closing draws the left side, from the end of the bottom left corner up to from[0].
    p.closeSubpath();
    return p;
}

struct SideView {
    bool pipe;
    Edge edge;
};

constexpr int kCylW = 144, kCylH = 125;
// The body is 86 by 60 px and the bore 26 px high, which leaves two walls of 17 px. The axis is
// derived from the outer edges alone, so the bore limits must stay symmetric about y = 56.
constexpr double kX0 = 36, kX1 = 122, kTop = 26, kBottom = 86, kBoreTop = 43, kBoreBottom = 69;
constexpr double kAxis = (kTop + kBottom) / 2;

// One routine draws the solid and the pipe with all three edge kinds. The shape comes first, then
// the axis and sizes, and last the corner marks, which sharp edges skip.
QPixmap sideViewSketch(SideView v)
{
    return Sketch::make(kCylW, kCylH, [v](Sketch& s) {
        // On a pipe wall an outer and an inner corner share one end face of 17 px. The sums 8 + 6
        // and 7 + 5 stay below that, so a straight piece remains between them.
        const double outer = v.edge == Edge::Radius ? 8 : 7;  // corner sizes on the picture
        const double inner = v.edge == Edge::Radius ? 6 : 5;
        const bool cut = v.edge != Edge::Sharp;

        if (!v.pipe) {
            const double c[4] = {outer, outer, outer, outer};
            const QPainterPath body = cornered(QRectF(kX0, kTop, kX1 - kX0, kBottom - kTop), v.edge, c);
            s.path(body, LineKind::Contour, QColor(236, 236, 236));
            if (v.edge == Edge::Chamfer) {
                // Where the chamfer cones meet the cylinder.
                s.line({kX0 + outer, kTop}, {kX0 + outer, kBottom});
                s.line({kX1 - outer, kTop}, {kX1 - outer, kBottom});
            } else if (v.edge == Edge::Radius) {
                // A rounding runs into the cylinder without a sharp edge, so its limits, at x = 44
                // and 114, are drawn thin.
                s.line({kX0 + outer, kTop}, {kX0 + outer, kBottom}, LineKind::Thin);
                s.line({kX1 - outer, kTop}, {kX1 - outer, kBottom}, LineKind::Thin);
            }
        } else {
            // Longitudinal section: the two walls hatched, the bore open.
            const double top[4] = {outer, outer, inner, inner};
            // The sizes follow the corner order of cornered(), top left first and clockwise. The
            // bore lies under the upper wall and over the lower one, so the two arrays are mirror
            // images.
            const double bottom[4] = {inner, inner, outer, outer};
            const QPainterPath wallTop = cornered(QRectF(kX0, kTop, kX1 - kX0, kBoreTop - kTop), v.edge, top);
            const QPainterPath wallBottom =
                cornered(QRectF(kX0, kBoreBottom, kX1 - kX0, kBottom - kBoreBottom), v.edge, bottom);
            // Hatching goes first so that the wall outlines lie over the ends of its strokes.
            s.hatch(wallTop, 45, 5);
            s.hatch(wallBottom, 45, 5);
            s.path(wallTop);
            s.path(wallBottom);
            // The far side of the bore: the edges of the inner corners.
            const double e = cut ? inner : 0;
            // With sharp edges these lines coincide with the end faces at x = 36 and 122 and are
            // full contours. A chamfer moves them in by 5 px, a radius by 6, and they become thin.
            s.line({kX0 + e, kBoreTop}, {kX0 + e, kBoreBottom}, cut ? LineKind::Thin : LineKind::Contour);
            s.line({kX1 - e, kBoreTop}, {kX1 - e, kBoreBottom}, cut ? LineKind::Thin : LineKind::Contour);
        }
        s.centreLine({kX0, kAxis}, {kX1, kAxis}, 6);

        // Sizes: ⌀D on the left, L below, ⌀d inside the bore.
        s.setFont(labelFont());
        s.dimVertical({kX0 - 2, kBottom}, {kX0 - 2, kTop}, 16, kit::diameterText(QStringLiteral("D")));
        s.dimHorizontal({kX0, kBottom + 2}, {kX1, kBottom + 2}, 106, QStringLiteral("L"));
        if (v.pipe) s.dimLine({88, kBoreBottom}, {88, kBoreTop}, kit::diameterText(QStringLiteral("d")));

        if (!cut) return;
        // Marks 1 and 2 belong to the outer edges at the left and right end, 3 and 4 to the bore
        // edges. They stand at the upper side, though the lower corners are cut by the same sizes.
        const QString mark = v.edge == Edge::Chamfer ? QStringLiteral("Ф") : QStringLiteral("R");
        s.setColor(QColor(0, 0, 160));
        s.text({kX0 + 1, kTop - 2}, mark + QStringLiteral("1"), Anchor::BottomLeft);
        s.text({kX1 - 1, kTop - 2}, mark + QStringLiteral("2"), Anchor::BottomRight);
        if (v.pipe) {
            // The extra 3 px keeps the mark clear of the thin line that runs down at the inner
            // corner size.
            s.text({kX0 + inner + 3, kBoreTop + 1}, mark + QStringLiteral("3"), Anchor::TopLeft);
            s.text({kX1 - inner - 3, kBoreTop + 1}, mark + QStringLiteral("4"), Anchor::TopRight);
        }
    });
}

// ---- obliquely cut cylinder and pipe ---------------------------------------

constexpr int kCutW = 199, kCutH = 195;

// The order of painting gives the depth: side surface, base outline, cut face over the upper edge
// of the body, then for a pipe the bore over the face. Moving a filled shape later would cover
// lines already drawn.
QPixmap cutSketch(bool pipe)
{
    return Sketch::make(kCutW, kCutH, [pipe](Sketch& s) {
        const double cx = 110, rx = 52, ry = 13;  // the body and the depth of its ellipses
        const double base = 152;                  // centre of the base ellipse
        const double left = cx - rx, right = cx + rx;
        // Smaller y is higher on the picture: with the base at 152 the right side is 118 px tall
        // and the left one 64.
        const double yRight = 34, yLeft = 88;  // H on the right, the lower h on the left
        const QPointF topLeft(left, yLeft), topRight(right, yRight);
        // The cut rises 54 px over a width of 104 px, which makes about 27.4 degrees.
        const double slope = std::atan2(yLeft - yRight, right - left) * 180 / M_PI;
        const QPointF mid = (topLeft + topRight) / 2;
        // Half the length of the sloping cut, about 58.6 px, so the long axis of the cut ellipse
        // ends exactly at topLeft and topRight.
        const double major = std::hypot(right - left, yLeft - yRight) / 2;

        const QColor side(205, 215, 230), face(255, 250, 200), violet(128, 0, 128);

        // Side surface: from the front half of the base up to the cut.
        QPainterPath body;
        body.moveTo(left, base);
        // From 180 degrees a sweep of +180 passes through the lowest point of the ellipse to its
        // right end, which is the front half. The arc starts at the point set by moveTo, so no
        // extra segment appears.
        body.arcTo(QRectF(cx - rx, base - ry, 2 * rx, 2 * ry), 180, 180);
        body.lineTo(topRight);
        body.lineTo(topLeft);
        body.closeSubpath();
        // Both gradient points have the same y, so the shade changes across the width alone; the
        // lightest strip is at 35 % of it.
        QLinearGradient g(left, 0, right, 0);
        g.setColorAt(0, side.darker(115));
        g.setColorAt(0.35, side.lighter(112));
        g.setColorAt(1, side.darker(125));
        s.painter().save();
        // No outline here: it would draw the straight chord between topLeft and topRight. The
        // visible edges are drawn one by one below.
        s.painter().setPen(Qt::NoPen);
        s.painter().setBrush(g);
        s.painter().drawPath(body);
        s.painter().restore();

        // The hidden back half of the base.
        {
            QPainterPath back;
            // arcMoveTo puts the path at the start of the arc; without it arcTo would first draw a
            // line from the origin. The sweep from 0 to 180 degrees takes the upper, far half.
            back.arcMoveTo(QRectF(cx - rx, base - ry, 2 * rx, 2 * ry), 0);
            back.arcTo(QRectF(cx - rx, base - ry, 2 * rx, 2 * ry), 0, 180);
            s.painter().save();
            QPen pen(Qt::black, 1, Qt::DashLine);
            pen.setDashPattern({4, 2.5});
            s.painter().setPen(pen);
            s.painter().drawPath(back);
            s.painter().restore();
        }
        // The front half of the base and the two sides.
        {
            QPainterPath front;
            front.arcMoveTo(QRectF(cx - rx, base - ry, 2 * rx, 2 * ry), 180);
            front.arcTo(QRectF(cx - rx, base - ry, 2 * rx, 2 * ry), 180, 180);
            s.path(front);
        }
        s.line({left, base}, topLeft);
        s.line({right, base}, topRight);

        // The cut face: an ellipse in the inclined plane.
        auto cutEllipse = [&](double scale) {
            // The ellipse is built around the origin so that it turns about its own centre; scale
            // shrinks both axes alike, which gives the bore from the same shape.
            QPainterPath e;
            e.addEllipse(QPointF(0, 0), major * scale, ry * scale);
            QTransform t;
            // QTransform applies the call made last first: points are rotated, then moved to mid.
            // Swapping the two calls would swing the ellipse away from the body.
            t.translate(mid.x(), mid.y());
            // Positive angles turn clockwise on screen, so the minus lifts the right end: (58.6,
            // 0) lands on (162, 34), which is topRight.
            t.rotate(-slope);
            return t.map(e);
        };
        s.path(cutEllipse(1), LineKind::Contour, face);

        // The axis.
        s.centreLine({cx, base + ry + 4}, {cx, mid.y() - ry - 6});

        if (pipe) {
            const double k = 0.55;  // d / D on the picture
            const double ir = rx * k;
            const QPainterPath bore = cutEllipse(k);
            s.path(bore, LineKind::Contour, Qt::white);
            // The bore, hidden inside the wall.
            const double innerTopL = mid.y() + (yLeft - yRight) / 2 * k, innerTopR = mid.y() - (yLeft - yRight) / 2 * k;
            // The bore walls end on the long axis of the bore ellipse: 27 * 0.55 = 14.85 px below
            // and above mid, at y of about 75.9 on the left and 46.2 on the right.
            s.line({cx - ir, base}, {cx - ir, innerTopL}, LineKind::Hidden);
            s.line({cx + ir, base}, {cx + ir, innerTopR}, LineKind::Hidden);
            QPainterPath innerBase;
            // The whole inner base ellipse is dashed, since the wall hides its front half as well
            // as its back half.
            innerBase.addEllipse(QPointF(cx, base), ir, ry * k);
            s.painter().save();
            QPen pen(Qt::black, 1);
            pen.setDashPattern({4, 2.5});
            s.painter().setPen(pen);
            s.painter().drawPath(innerBase);
            s.painter().restore();
            s.setFont(labelFont());
            s.dimHorizontal({cx - ir, innerTopL - 4}, {cx + ir, innerTopR - 4}, 14, QStringLiteral("d"));
        }

        // Sizes: D under the base, H on the right, h on the left in violet,
        // the angle A° at the upper left.
        s.setFont(labelFont());
        s.dimHorizontal({left, base + 2}, {right, base + 2}, 184, QStringLiteral("D"));
        s.dimVertical({right + 2, base}, {right + 2, yRight}, 190, QStringLiteral("H"));
        s.setColor(violet);
        s.dimVertical({left - 2, base}, {left - 2, yLeft}, 10);
        s.text({13, (base + yLeft) / 2 + 8}, QStringLiteral("h"), Anchor::Left);
        // Ends the violet of h, so that the angle marks come out black.
        s.setColor(Qt::black);
        // The angle between the cut and a line parallel to the base.
        const double reach = 44;
        s.line(topLeft, {topLeft.x() - reach, topLeft.y()}, LineKind::Thin);
        // Prolongs the cut beyond topLeft, down and to the left. Together with the level line
        // above it encloses the same 27.4 degrees as the cut itself.
        s.line(topLeft, topLeft + QPointF(-reach * std::cos(slope * M_PI / 180), reach * std::sin(slope * M_PI / 180)),
               LineKind::Thin);
        // The arc starts at 180 degrees, the level line, and spans the slope; its radius of 40 px
        // stays inside the two 44 px legs.
        s.dimAngle(topLeft, reach - 4, 180, slope, QString());
        s.text({topLeft.x() - reach + 6, topLeft.y() - 3}, QStringLiteral("A°"), Anchor::BottomLeft);
    });
}

// ---- chain -------------------------------------------------------------------

constexpr int kChainW = 160, kChainH = 96;

// x is the left end, yc the middle height, a and b the outer length and width, d the wire. The
// hole is smaller by d all round, end radii included, so the wire keeps its thickness: 50 x 34
// with wire 8 leaves a 34 x 18 hole. b must exceed 2 * d.
QPainterPath linkFaceOn(double x, double yc, double a, double b, double d)
{
    QPainterPath outer, inner;
    outer.addRoundedRect(QRectF(x, yc - b / 2, a, b), b / 2, b / 2);
    inner.addRoundedRect(QRectF(x + d, yc - b / 2 + d, a - 2 * d, b - 2 * d), b / 2 - d, b / 2 - d);
    return outer.subtracted(inner);
}

QPixmap chainSketch()
{
    return Sketch::make(kChainW, kChainH, [](Sketch& s) {
        const double A = 50, B = 34, D = 8, yc = 54, x1 = 26;
        // The pitch is the inner length of a link, 34 px, so neighbours touch wire to wire: the
        // middle link starts at x = 60, and its 8 px of wire end at 68, where the wire of the
        // first link begins.
        const double pitch = A - 2 * D;
        const QColor metal(190, 196, 206), edge(160, 166, 178);

        // The middle link edge-on, passing through the holes of the other two.
        const QRectF middle(x1 + pitch, yc - D / 2, A, D);
        QPainterPath m;
        m.addRoundedRect(middle, D / 2, D / 2);
        s.path(m, LineKind::Contour, edge);
        s.line({middle.left() + D, yc}, {middle.right() - D, yc}, LineKind::Thin);

        // The outer links are painted over the middle one, which stays visible through their open
        // holes and in the gap between them.
        for (double x : {x1, x1 + 2 * pitch}) s.path(linkFaceOn(x, yc, A, B, D), LineKind::Contour, metal);
        // The middle link in front of the right end of the first link's wire.
        QPainterPath front;
        // Repaints a piece of the middle link over the first link's wire at x = 68 to 76, with 1
        // px to spare on both sides. At the third link it stays behind the wire, and so the chain
        // looks interlocked.
        front.addRect(QRectF(x1 + A - D - 1, yc - D / 2, D + 2, D));
        s.path(front.intersected(m), LineKind::Thin, edge);
        // The long edges of the middle link are redrawn across the wire, over the thin outline of
        // the patch.
        s.line({x1 + A - D, yc - D / 2}, {x1 + A, yc - D / 2});
        s.line({x1 + A - D, yc + D / 2}, {x1 + A, yc + D / 2});

        s.setFont(labelFont());
        s.dimHorizontal({x1, yc}, {x1 + A, yc}, 12, QStringLiteral("A"));
        s.dimVertical({x1 + B / 2, yc + B / 2}, {x1 + B / 2, yc - B / 2}, 12, QStringLiteral("B"));
        // With the present pitch the bracket is zero, so D stands at x = 84, in the gap from 76 to
        // 94 where the middle link is uncovered.
        const double xd = x1 + A + (pitch - A + 2 * D) / 2 + 8;
        s.dimNarrow({xd, yc + D / 2}, {xd, yc - D / 2}, 8, QStringLiteral("D"));
    });
}

// ---- icons ---------------------------------------------------------------------

QPixmap chainIconPicture()
{
    return Sketch::make(
        32, 32,
        [](Sketch& s) {
            const QColor metal(150, 160, 175);
            QPainterPath a = linkFaceOn(2, 12, 18, 12, 3);
            s.path(a, LineKind::Thin, metal);
            QPainterPath b;
            // The edge-on link is painted between the two others: over the first and under the
            // second.
            b.addRoundedRect(QRectF(14, 14, 16, 5), 2.5, 2.5);
            s.path(b, LineKind::Thin, metal.darker(115));
            s.path(linkFaceOn(12, 22, 18, 12, 3), LineKind::Thin, metal);
        },
        Qt::transparent);
}

QPixmap ballsIconPicture()
{
    return Sketch::make(
        32, 32,
        [](Sketch& s) {
            auto ball = [&](QPointF c, double r) {
                // The highlight sits up and to the left of the centre. The gradient ends at 1.3 r
                // while the far rim is about 1.5 r away, so that rim takes the darkest colour
                // evenly.
                QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.35), r * 1.3);
                g.setColorAt(0, QColor(245, 245, 250));
                g.setColorAt(0.5, QColor(150, 155, 165));
                g.setColorAt(1, QColor(70, 72, 80));
                s.painter().save();
                s.painter().setPen(QPen(QColor(50, 50, 55), 1));
                s.painter().setBrush(g);
                s.painter().drawEllipse(c, r, r);
                s.painter().restore();
            };
            ball({10, 21}, 8.5);
            ball({22, 22}, 8.5);
            // The upper ball comes last and so overlaps the two below it.
            ball({16, 11}, 8.5);
        },
        Qt::transparent);
}

}  // namespace

// Ties the ids of the header to their drawing functions, which are handed over here and not
// called. A new sketch needs both an id there and a line here.
KIT_PICTURES(stockPictures)
{
    kit::registerPicture(barRound, barRoundSketch);
    kit::registerPicture(barHexagon, barHexagonSketch);
    kit::registerPicture(barSquare, barSquareSketch);
    // sideViewSketch needs an argument, so a lambda without captures fixes the variant for each
    // id.
    kit::registerPicture(cylinderSharp, [] { return sideViewSketch({false, Edge::Sharp}); });
    kit::registerPicture(cylinderChamfer, [] { return sideViewSketch({false, Edge::Chamfer}); });
    kit::registerPicture(cylinderRadius, [] { return sideViewSketch({false, Edge::Radius}); });
    kit::registerPicture(pipeSharp, [] { return sideViewSketch({true, Edge::Sharp}); });
    kit::registerPicture(pipeChamfer, [] { return sideViewSketch({true, Edge::Chamfer}); });
    kit::registerPicture(pipeRadius, [] { return sideViewSketch({true, Edge::Radius}); });
    kit::registerPicture(cutCylinder, [] { return cutSketch(false); });
    kit::registerPicture(cutPipe, [] { return cutSketch(true); });
    kit::registerPicture(chainLinks, chainSketch);
    kit::registerPicture(chainIcon, chainIconPicture);
    kit::registerPicture(ballsIcon, ballsIconPicture);
}

}  // namespace stock::pictures
