/*
 * Draws the sketches of thread run-outs, undercuts and grooves and makes them available under
 * string ids. Four functions build a pixmap from fixed coordinates inside a lambda handed to
 * Sketch::make, branching on internal or external and, where it applies, on taper or groove type.
 * The registration block ties an id to each combination in use, and the functions at the end build
 * the same ids from a caller's choices, so both places must spell them alike. Internal threads are
 * laid out with the mouth at the left and mirrored, except the enlarged fastener groove, which is
 * turned over vertically.
 */
#include "threads/runout_drawings.h"

#include "kit/picture.h"
#include "kit/sketch.h"

#include <QPainterPath>

#include <cmath>

namespace threads::drawings {

using kit::Anchor;
using kit::LineKind;
using kit::Sketch;

namespace {

// ---- run-out and undercut, 100 x 107 -----------------------------------------------------------

QPixmap runoutDrawing(bool internal, bool taper)
{
    // y grows downwards on the canvas, so axis - r is the upper edge of the thread and axis + r
    // the lower one.
    return Sketch::make(100, 107, [=](Sketch& s) {
        // The helper below returns how far a taper surface has closed in at x, 0.1 per unit beyond
        // from, and 0 for a cylindrical thread. At x = 92 with from = 52 it gives 4, so the upper
        // edge falls from y 36 to y 40.
        const double axis = 56;
        // Thread flanks narrow towards the end of a taper thread.
        const auto off = [taper](double x, double from) { return taper && x > from ? (x - from) * 0.1 : 0.0; };
        if (!internal) {
            // The undercut runs from face to full (16 to 52) and the run-out from start to full
            // (40 to 52), so the run-out is the last part of the undercut. The dimension lines use
            // the same constants and move with them.
            const double face = 16, full = 52, start = 40, end = 96, r = 20, root = 4;
            s.rect({2, 16, face - 2, 80});
            QPolygonF top, bottom;
            // The last two points form the chamfer: (92, 36) to (96, 40) when cylindrical, (92,
            // 40) to (96, 44.4) when taper.
            top << QPointF(face, axis - r) << QPointF(full, axis - r) << QPointF(end - 4, axis - r + off(end - 4, full))
                << QPointF(end, axis - r + 4 + off(end, full));
            // The lower edge is the upper one reflected about the axis: y 36 becomes 2 * 56 - 36 =
            // 76.
            for (const QPointF& p : top) bottom << QPointF(p.x(), 2 * axis - p.y());
            s.polyline(top);
            s.polyline(bottom);
            // Closes the end face between the two chamfers. It repeats the y of the last outline
            // point, so a change to one needs the other.
            s.line({end, axis - r + 4 + off(end, full)}, {end, axis + r - 4 - off(end, full)});
            // The thin root line rises from full depth at full to the surface at start, which is
            // what shows the run-out. Beyond full it follows the taper, staying root units inside
            // the outline up to the chamfer.
            for (double sgn : {-1.0, 1.0}) {
                s.line({start, axis + sgn * r}, {full, axis + sgn * (r - root)}, LineKind::Thin);
                s.line({full, axis + sgn * (r - root)}, {end - 4, axis + sgn * (r - root - off(end - 4, full))},
                       LineKind::Thin);
            }
            s.centreLine({0, axis}, {100, axis});
            // Undercut: from the bearing face to the full thread; run-out below.
            s.line({face, 16}, {face, 24}, LineKind::Thin);
            s.line({full, axis - r}, {full, 24}, LineKind::Thin);
            s.dimLine({face, 27}, {full, 27});
            // The two extension lines start at different heights because the run-out begins on the
            // surface (axis + r) and ends at the root (axis + r - root).
            s.line({start, axis + r}, {start, 90}, LineKind::Thin);
            s.line({full, axis + r - root}, {full, 90}, LineKind::Thin);
            s.dimNarrow({start, 87}, {full, 87}, 8);
        } else {
            // Drawn with the hole's mouth at the left, then turned over so that
            // the dimensions stand where the external thread has them.
            s.painter().translate(100, 0);
            // Together with the translation, x becomes 100 - x: the mouth at 4 lands at 96 and the
            // hole's bottom at 78 lands at 22. The translation has to come first; in the other
            // order the drawing would fall outside the canvas.
            s.painter().scale(-1, 1);
            const double face = 4, full = 46, start = 58, bottom = 78, r = 16, root = 4;
            const QRectF part(face, 26, 92, 60);
            QPainterPath hole;
            QPolygonF bore;
            // The bore narrows from the mouth when taper, by 7.4 at the bottom (x 78), and ends in
            // a cone whose tip is on the axis at x 88.
            bore << QPointF(face, axis - r) << QPointF(bottom, axis - r + off(bottom, face))
                 << QPointF(bottom + 10, axis) << QPointF(bottom, axis + r - off(bottom, face))
                 << QPointF(face, axis + r);
            hole.addPolygon(bore);
            QPainterPath body;
            body.addRect(part);
            // The hatch covers only the material, since the bore is cut out of the block before
            // filling.
            s.hatch(body.subtracted(hole), 45, 4);
            s.rect(part);
            s.polyline(QPolygonF() << QPointF(face, axis - r) << QPointF(bottom, axis - r + off(bottom, face)));
            s.polyline(QPolygonF() << QPointF(face, axis + r) << QPointF(bottom, axis + r - off(bottom, face)));
            // This cross line marks where the cone begins. It lies inside the bore's contour, so
            // the contour alone would not show it.
            s.line({bottom, axis - r + off(bottom, face)}, {bottom, axis + r - off(bottom, face)});
            s.line({bottom, axis - r + off(bottom, face)}, {bottom + 10, axis});
            s.line({bottom, axis + r - off(bottom, face)}, {bottom + 10, axis});
            // In an internal thread the thin line lies outside the bore, root units into the
            // material. Between full and start it slants back to the wall, and both ends subtract
            // the taper at their own x so that it meets the wall exactly.
            for (double sgn : {-1.0, 1.0}) {
                s.line({face, axis + sgn * (r + root)}, {full, axis + sgn * (r + root - off(full, face))},
                       LineKind::Thin);
                s.line({full, axis + sgn * (r + root - off(full, face))}, {start, axis + sgn * (r - off(start, face))},
                       LineKind::Thin);
            }
            s.centreLine({0, axis}, {100, axis});
            // Undercut: from the full thread to the bottom of the hole; run-out below.
            s.line({full, axis - r - root}, {full, 20}, LineKind::Thin);
            s.line({bottom, axis - r}, {bottom, 20}, LineKind::Thin);
            // After mirroring this spans x 22 to 54, and the run-out below spans 42 to 54, so the
            // run-out is again the end of the undercut next to the full thread.
            s.dimLine({full, 23}, {bottom, 23});
            s.line({full, axis + r + root}, {full, 92}, LineKind::Thin);
            s.line({start, axis + r}, {start, 92}, LineKind::Thin);
            s.dimNarrow({full, 89}, {start, 89}, 8);
        }
    });
}

// ---- grooves, 100 x 107 ---------------------------------------------------------------------------

QPixmap grooveDrawing(bool internal, int type, bool taper)
{
    return Sketch::make(100, 107, [=](Sketch& s) {
        const double axis = 54;
        const auto off = [taper](double x, double from) { return taper && x > from ? (x - from) * 0.1 : 0.0; };
        if (!internal) {
            // The groove takes the width from face to end (14 to 36). Its depth of 6 exceeds the
            // thread's root of 4, so the groove's bottom lies 2 units below the root line.
            const double face = 14, end = 36, tip = 96, r = 20, depth = 6, root = 4;
            s.rect({2, 14, face - 2, 84});
            for (double sgn : {-1.0, 1.0}) {
                // Y turns a distance from the axis into a canvas y on the side given by sgn, so
                // one pass draws the upper half and the other the lower.
                const auto Y = [&](double dy) { return axis + sgn * dy; };
                QPainterPath p;
                p.moveTo(face, Y(r - depth));
                // Type 2 leaves the flat bottom at x 22 and sweeps up to the surface in one wide
                // curve ending at (36, Y(20)). The other type keeps a flat bottom, rounds the
                // corner by 2 units and climbs a straight wall.
                if (type == 2) {
                    p.lineTo(face + 8, Y(r - depth));
                    p.quadTo(end, Y(r - depth), end, Y(r));
                } else {
                    p.lineTo(end - 2, Y(r - depth));
                    p.quadTo(end, Y(r - depth), end, Y(r - depth + 2));
                    p.lineTo(end, Y(r));
                }
                // The taper is counted from the groove's end, so the surface is at its full radius
                // there and has dropped 5.6 where the chamfer begins at x 92.
                p.lineTo(tip - 4, Y(r - off(tip - 4, end)));
                p.lineTo(tip, Y(r - 4 - off(tip, end)));
                s.path(p);
                s.line({end, Y(r - root)}, {tip - 4, Y(r - root - off(tip - 4, end))}, LineKind::Thin);
            }
            s.line({tip, axis - r + 4 + off(tip, end)}, {tip, axis + r - 4 - off(tip, end)});
            s.centreLine({0, axis}, {100, axis});
            // Width above, the groove's diameter and the chamfer on leaders below.
            s.line({face, 14}, {face, 18}, LineKind::Thin);
            s.line({end, axis - r}, {end, 18}, LineKind::Thin);
            s.dimLine({face, 21}, {end, 21});
            // The first leader points at the groove's bottom, the second at about the middle of
            // the lower chamfer.
            s.leader({24, axis + r - depth}, {28, 94}, 44);
            s.leader({tip - 2, axis + r - 2 - off(tip, end)}, {84, 100}, 16);
        } else {
            s.painter().translate(100, 0);
            s.painter().scale(-1, 1);
            const double face = 4, start = 56, end = 76, r = 14, root = 4, depth = 4;
            const QRectF part(face, 28, 92, 52);
            QPolygonF outline;
            // Canvas y of the groove's bottom in the upper half: 54 - 14 - 4 - 4 = 32, deeper in
            // the material than the thread's thin line at y 36.
            const double дно = axis - r - root - depth;
            outline << QPointF(face, axis - r - 4) << QPointF(face + 4, axis - r)
                    << QPointF(start, axis - r + off(start, face));
            if (type == 2) {
                // The curved groove: from the thread into the flat bottom.
                for (int i = 0; i <= 8; ++i) {
                    // Weights of a quadratic Bezier curve with its control point at (start, дно).
                    // For i = 4 they are 0.25, 0.5 and 0.25, which gives the point (58.5, 34) on
                    // the way from (56, 40) to (66, 32).
                    const double u = i / 8.0, a = (1 - u) * (1 - u), b = 2 * u * (1 - u), c = u * u;
                    outline << QPointF(a * start + b * start + c * (start + 10), a * (axis - r) + b * дно + c * дно);
                }
            } else {
                outline << QPointF(start, дно);
            }
            // The far corner is cut by 2 units and the outline stops on the axis, halfway round
            // the hole.
            outline << QPointF(end - 2, дно) << QPointF(end, дно + 2) << QPointF(end, axis);
            // The lower half is the upper one reflected and appended in reverse order, so the
            // polygon goes on round the hole and closes across the mouth. Appended in forward
            // order, its sides would cross.
            QPolygonF hole = outline;
            for (int i = int(outline.size()) - 1; i >= 0; --i)
                hole << QPointF(outline[i].x(), 2 * axis - outline[i].y());
            QPainterPath body, h;
            body.addRect(part);
            h.addPolygon(hole);
            s.hatch(body.subtracted(h), 45, 4);
            s.rect(part);
            s.polygon(hole);
            for (double sgn : {-1.0, 1.0})
                s.line({face + 2, axis + sgn * (r + root)}, {start, axis + sgn * (r + root - off(start, face))},
                       LineKind::Thin);
            s.centreLine({0, axis}, {100, axis});
            s.line({start, axis - r - root - depth}, {start, 18}, LineKind::Thin);
            s.line({end, axis - r - root - depth + 2}, {end, 18}, LineKind::Thin);
            s.dimLine({start, 21}, {end, 21});
            // The leaders' corners mirror to x 28 and 84, the same places as in the external
            // drawing. The last argument is negative because the mirroring reverses its direction
            // too.
            s.leader({66, axis + r + root + depth}, {72, 94}, -44);
            s.leader({face + 2, axis + r + 2}, {16, 100}, -16);
        }
    });
}

// ---- fasteners, 146 x 130 -------------------------------------------------------------------------

QPixmap fastenerEnd(bool internal)
{
    return Sketch::make(146, 130, [=](Sketch& s) {
        const double axis = 66;
        if (!internal) {
            // The layout follows the cylindrical case of runoutDrawing on a larger canvas:
            // undercut from 22 to 80, run-out from 62 to 80, with a chamfer of 5 at the end.
            const double face = 22, full = 80, start = 62, end = 140, r = 28, root = 5;
            s.rect({4, 18, face - 4, 96});
            for (double sgn : {-1.0, 1.0}) {
                s.polyline(QPolygonF() << QPointF(face, axis + sgn * r) << QPointF(end - 5, axis + sgn * r)
                                       << QPointF(end, axis + sgn * (r - 5)));
                s.line({start, axis + sgn * r}, {full, axis + sgn * (r - root)}, LineKind::Thin);
                s.line({full, axis + sgn * (r - root)}, {end - 5, axis + sgn * (r - root)}, LineKind::Thin);
            }
            s.line({end, axis - r + 5}, {end, axis + r - 5});
            s.centreLine({0, axis}, {146, axis});
            s.line({face, 18}, {face, 26}, LineKind::Thin);
            s.line({full, axis - r}, {full, 26}, LineKind::Thin);
            s.dimLine({face, 29}, {full, 29});
            s.line({start, axis + r}, {start, 108}, LineKind::Thin);
            s.line({full, axis + r - root}, {full, 108}, LineKind::Thin);
            s.dimNarrow({start, 105}, {full, 105}, 10);
        } else {
            s.painter().translate(146, 0);
            // Here x becomes 146 - x, so the offset must equal the canvas width given to
            // Sketch::make.
            s.painter().scale(-1, 1);
            const double face = 6, full = 70, start = 86, bottom = 112, r = 22, root = 5;
            const QRectF part(face, 32, 134, 68);
            QPolygonF bore;
            bore << QPointF(face, axis - r) << QPointF(bottom, axis - r) << QPointF(bottom + 13, axis)
                 << QPointF(bottom, axis + r) << QPointF(face, axis + r);
            QPainterPath body, hole;
            body.addRect(part);
            hole.addPolygon(bore);
            s.hatch(body.subtracted(hole), 45, 5);
            s.rect(part);
            s.polygon(bore);
            // The polygon above strokes the whole bore with its cone; this adds the edge where the
            // cone starts.
            s.line({bottom, axis - r}, {bottom, axis + r});
            for (double sgn : {-1.0, 1.0}) {
                s.line({face, axis + sgn * (r + root)}, {full, axis + sgn * (r + root)}, LineKind::Thin);
                s.line({full, axis + sgn * (r + root)}, {start, axis + sgn * r}, LineKind::Thin);
            }
            s.centreLine({0, axis}, {146, axis});
            s.line({full, axis - r - root}, {full, 24}, LineKind::Thin);
            s.line({bottom, axis - r}, {bottom, 24}, LineKind::Thin);
            s.dimLine({full, 27}, {bottom, 27});
            s.line({full, axis + r + root}, {full, 108}, LineKind::Thin);
            s.line({start, axis + r}, {start, 108}, LineKind::Thin);
            s.dimNarrow({full, 105}, {start, 105}, 10);
        }
    });
}

// The groove enlarged: the shoulder at the left, the groove with its fillet,
// the 30° flank and the first turns of the thread. Internal: mirrored about
// the thread's line, the material above.
QPixmap fastenerGroove(bool internal)
{
    return Sketch::make(146, 130, [=](Sketch& s) {
        // The sign dir lets one set of offsets serve both drawings. The groove's bottom is at 56 +
        // 26 = 82 for the external thread and at 84 - 26 = 58 for the internal one.
        const double crest = internal ? 84 : 56, dir = internal ? -1 : 1;  // towards the groove's bottom
        // Wide enough that the smaller width's line passes right of the
        // larger width's figure below it.
        const double bottomY = crest + dir * 26, shoulder = 20, flat = 70, flank = 90, fillet = 6;
        const auto Y = [&](double dy) { return crest + dir * dy; };
        QPolygonF outline;
        const double плечо = internal ? -16 : -30;  // the internal one leaves room for the radius below
        outline << QPointF(0, Y(плечо)) << QPointF(shoulder, Y(плечо)) << QPointF(shoulder, bottomY - dir * fillet);
        for (int i = 1; i <= 6; ++i) {
            // Steps through a quarter circle from the wall to the flat bottom. The loop starts at
            // 1 because the point for angle 0 is already the wall's last point; i = 6 ends at (26,
            // bottomY).
            const double a = M_PI / 2 * i / 6;
            outline << QPointF(shoulder + fillet - fillet * std::cos(a),
                               bottomY - dir * fillet + dir * fillet * std::sin(a));
        }
        outline << QPointF(flat, bottomY) << QPointF(flank, crest);
        // Four turns of 14 units start at x 90, 104, 118 and 132, and the last one ends at 146.
        // That is the right edge of the canvas, so the hatch region below can close straight down
        // it.
        for (double x = flank; x < 144; x += 14)
            outline << QPointF(x + 4, crest) << QPointF(x + 7, Y(8)) << QPointF(x + 10, Y(8)) << QPointF(x + 14, crest);
        s.polyline(outline);
        QPolygonF region = outline;
        // Closes the profile 12 units beyond the groove's bottom, on the material's side. Only the
        // hatch uses these two points, so no outline is stroked along that edge.
        region << QPointF(146, bottomY + dir * 12) << QPointF(0, bottomY + dir * 12);
        s.hatch(region, 45, 5);
        // Widths: the smaller over the flat bottom on top, the larger to the flank's end.
        s.line({shoulder, internal ? bottomY : Y(плечо)}, {shoulder, 12}, LineKind::Thin);
        s.line({flat, bottomY}, {flat, 12}, LineKind::Thin);
        s.line({flank, crest}, {flank, 30}, LineKind::Thin);
        s.dimLine({shoulder, 18}, {flat, 18});
        s.dimLine({shoulder, 36}, {flank, 36});
        // The thread's diameter at the right, the flank's angle.
        s.text({142, crest - dir * 3}, QStringLiteral("d"), internal ? Anchor::TopRight : Anchor::BottomRight);
        // The flank's angle from the groove's wall, its text inside the groove.
        s.dimAngle({flat, bottomY}, 16, internal ? -90 : 58.4, 31.6);
        // Set after the letter d is written, so the smaller font applies only from here on.
        s.setFont(kit::font(QStringLiteral("Arial"), 6));
        s.text({shoulder + 3, bottomY - dir * 23}, QStringLiteral("30° min"), Anchor::Left);
        // Leaders: the groove's diameter from its bottom, the radius from the fillet.
        s.leader({50, bottomY}, {70, 112}, 52);
        // The factor 0.3 puts the tip on the middle of the fillet: at 45° the arc is 1 - 0.707,
        // about 0.29 of the radius, from both wall and bottom.
        s.leader({shoulder + fillet * 0.3, bottomY - dir * fillet * 0.3}, {48, 124}, -42);
    });
}

KIT_PICTURES(regsGroup)
{
    // Taper grooves are registered with type 1 only. An id returned by the functions below has to
    // appear here, or no drawing of this group answers to it.
    kit::registerPictures({
        {QStringLiteral("runout_ext"), [] { return runoutDrawing(false, false); }},
        {QStringLiteral("runout_ext_taper"), [] { return runoutDrawing(false, true); }},
        {QStringLiteral("runout_int"), [] { return runoutDrawing(true, false); }},
        {QStringLiteral("runout_int_taper"), [] { return runoutDrawing(true, true); }},
        {QStringLiteral("groove_ext_1"), [] { return grooveDrawing(false, 1, false); }},
        {QStringLiteral("groove_ext_2"), [] { return grooveDrawing(false, 2, false); }},
        {QStringLiteral("groove_ext_taper"), [] { return grooveDrawing(false, 1, true); }},
        {QStringLiteral("groove_int_1"), [] { return grooveDrawing(true, 1, false); }},
        {QStringLiteral("groove_int_2"), [] { return grooveDrawing(true, 2, false); }},
        {QStringLiteral("groove_int_taper"), [] { return grooveDrawing(true, 1, true); }},
        {QStringLiteral("fastener_runout_ext"), [] { return fastenerEnd(false); }},
        {QStringLiteral("fastener_runout_int"), [] { return fastenerEnd(true); }},
        {QStringLiteral("fastener_groove_ext"), [] { return fastenerGroove(false); }},
        {QStringLiteral("fastener_groove_int"), [] { return fastenerGroove(true); }},
    });
}

}  // namespace

QString runout(bool internal, bool taper)
{
    // Gives for example "runout_ext" or "runout_int_taper".
    return QStringLiteral("runout_") + (internal ? QStringLiteral("int") : QStringLiteral("ext"))
        + (taper ? QStringLiteral("_taper") : QString());
}

QString groove(bool internal, int type, bool taper)
{
    // A taper groove ignores type, so types 1 and 2 both give "groove_ext_taper". Otherwise the
    // number goes into the id as it is, and only 1 and 2 are registered.
    return QStringLiteral("groove_") + (internal ? QStringLiteral("int_") : QStringLiteral("ext_"))
        + (taper ? QStringLiteral("taper") : QString::number(type));
}

QString fastenerRunout(int index)
{
    static const char* ids[] = {"fastener_runout_ext", "fastener_runout_int", "fastener_groove_ext",
                                "fastener_groove_int"};
    // The mask keeps the index within the four ids, wrapping instead of reading past the array: 4
    // gives the first and -1 the last.
    return QString::fromLatin1(ids[index & 3]);
}

}  // namespace threads::drawings
