// The four sketches of the cutting window, 260 x 144 px: the tool in the
// part, the turn of the work or the tool (v), the feed (f) and the depth of
// cut (ap), or the pitch of a thread.
#include "kit/picture.h"
#include "kit/sketch.h"

#include <QtMath>

namespace {

using kit::LineKind;
using kit::Sketch;

constexpr int kWidth = 260, kHeight = 144;
const QColor kTool(205, 205, 205);

// A turn about an axis seen from the side: part of an ellipse round it
// (angles counter-clockwise, 270 nearest the viewer below), an arrowhead at
// its end.
void turn(Sketch& s, QPointF c, double rx, double ry, double fromDeg, double spanDeg)
{
    const QRectF box(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    QPainterPath p;
    p.arcMoveTo(box, fromDeg);
    p.arcTo(box, fromDeg, spanDeg);
    s.path(p, LineKind::Thin);
    const double end = qDegreesToRadians(fromDeg + spanDeg), sense = spanDeg > 0 ? 1 : -1;
    const QPointF tip(c.x() + rx * std::cos(end), c.y() - ry * std::sin(end));
    // the tangent, y growing downwards on the picture
    const double dx = -rx * std::sin(end) * sense, dy = -ry * std::cos(end) * sense;
    s.arrowhead(tip, qRadiansToDegrees(std::atan2(-dy, dx)));
}

// A straight arrow from `from` to `to`.
void arrow(Sketch& s, QPointF from, QPointF to)
{
    s.line(from, to, LineKind::Thin);
    s.arrowhead(to, qRadiansToDegrees(std::atan2(from.y() - to.y(), to.x() - from.x())));
}

// The work on a lathe: its axis at y 74, its end face at x 16, the
// diameter D shown across it, its turn v beyond its other end.
constexpr double kAxis = 74, kR = 40;
void lathePart(Sketch& s, const QPolygonF& outline)
{
    s.polygon(outline, LineKind::Contour, Qt::white);
    s.centreLine({8, kAxis}, {236, kAxis});
    s.dimLine({60, kAxis - kR}, {60, kAxis + kR});
    s.text({64, kAxis - 18}, kit::diameterText(QStringLiteral("D")), kit::Anchor::Left);
    turn(s, {228, kAxis - 6}, 8, 24, 120, 120);
    s.text({240, kAxis - 6}, QStringLiteral("v"), kit::Anchor::Left);
}

// A tool turning about its upright axis, from `left` to `right` and from
// `top` down to `bottom`: the axis, the diameter D over it, its turn v
// round it at `at`.
void toolTurning(Sketch& s, double left, double right, double top, double bottom, double at)
{
    const double mid = (left + right) / 2;
    s.centreLine({mid, top - 6}, {mid, bottom + 6});
    s.dimHorizontal({left, top}, {right, top}, top - 12, kit::diameterText(QStringLiteral("D")));
    turn(s, {mid, at}, (right - left) / 2 + 8, 7, 190, 150);
    s.text({right + 14, at - 2}, QStringLiteral("v"), kit::Anchor::Left);
}

const kit::PictureRegistration turning(QStringLiteral("cutting-turning"), [] {
    return Sketch::make(kWidth, kHeight, [](Sketch& s) {
        // Turned from 40 to 32 px in radius right of the tool, which feeds
        // towards the chuck.
        const double step = 150, end = 214, r = 32;
        lathePart(s,
                  QPolygonF({{16, kAxis - kR},
                             {step, kAxis - kR},
                             {step, kAxis - r},
                             {end, kAxis - r},
                             {end, kAxis + r},
                             {step, kAxis + r},
                             {step, kAxis + kR},
                             {16, kAxis + kR}}));
        s.polygon(QPolygonF({{step, kAxis - r}, {141, 24}, {141, 6}, {175, 6}, {175, 22}, {156, kAxis - r - 4}}),
                  LineKind::Contour, kTool);
        arrow(s, {228, 16}, {186, 16});
        s.text({207, 14}, QStringLiteral("f"), kit::Anchor::Bottom);
        // The depth of cut at the step below the axis.
        s.line({step, kAxis + kR}, {234, kAxis + kR}, LineKind::Thin);
        s.line({end, kAxis + r}, {234, kAxis + r}, LineKind::Thin);
        s.dimNarrow({228, kAxis + r}, {228, kAxis + kR}, 4);
        s.text({237, kAxis + (r + kR) / 2}, QStringLiteral("ap"), kit::Anchor::Left);
    });
});

const kit::PictureRegistration drilling(QStringLiteral("cutting-drilling"), [] {
    return Sketch::make(kWidth, kHeight, [](Sketch& s) {
        // The part in section, the drill a third of its way down into it.
        const double top = 76, left = 112, right = 152, mid = (left + right) / 2, lip = 112, point = 124;
        QPainterPath part, hole, drill;
        part.addRect(30, top, 204, kHeight - 8 - top);
        hole.addPolygon(QPolygonF({{left, top - 1}, {right, top - 1}, {right, lip}, {mid, point}, {left, lip}}));
        hole.closeSubpath();
        part = part.subtracted(hole);
        s.hatch(part);
        s.path(part);
        drill.addPolygon(QPolygonF({{left, 30}, {right, 30}, {right, lip}, {mid, point}, {left, lip}}));
        drill.closeSubpath();
        s.path(drill, LineKind::Contour, kTool);
        for (double y = 44; y < lip - 10; y += 18) s.line({left, y}, {right, y + 12}, LineKind::Thin);
        toolTurning(s, left, right, 30, point, 58);
        arrow(s, {196, 26}, {196, 62});
        s.text({202, 44}, QStringLiteral("f"), kit::Anchor::Left);
    });
});

const kit::PictureRegistration milling(QStringLiteral("cutting-milling"), [] {
    return Sketch::make(kWidth, kHeight, [](Sketch& s) {
        // An end mill feeding to the right, cutting ap off the top of the
        // part: the milled top at the left, the part's top as it was drawn
        // over it.
        const double top = 84, cut = 100, left = 96, right = 136;
        s.polygon(QPolygonF({{14, cut}, {right, cut}, {right, top}, {250, top}, {250, 140}, {14, 140}}),
                  LineKind::Contour, Qt::white);
        s.line({14, top}, {left, top}, LineKind::Phantom);
        s.rect({left, 30, right - left, cut - 30}, LineKind::Contour, kTool);
        for (double y = 40; y < cut - 10; y += 16) s.line({left, y + 10}, {right, y}, LineKind::Thin);
        toolTurning(s, left, right, 30, cut, 50);
        arrow(s, {152, 66}, {194, 66});
        s.text({173, 64}, QStringLiteral("f"), kit::Anchor::Bottom);
        s.dimNarrow({40, top}, {40, cut}, 4);
        s.text({46, (top + cut) / 2}, QStringLiteral("ap"), kit::Anchor::Left);
    });
});

const kit::PictureRegistration threading(QStringLiteral("cutting-threading"), [] {
    return Sketch::make(kWidth, kHeight, [](Sketch& s) {
        // The thread from x 110 to the end, crests 16 px apart; the tool in
        // a groove, advancing a pitch each turn.
        const double start = 110, end = 214, pitch = 16, depth = 10;
        QPolygonF outline({{16, kAxis - kR}});
        for (double x = start; x <= end; x += pitch / 2)
            outline << QPointF(x, kAxis - kR + (int((x - start) / (pitch / 2)) % 2 == 0 ? 0 : depth));
        QPolygonF below;
        for (auto it = outline.crbegin(); it != outline.crend(); ++it) below << QPointF(it->x(), 2 * kAxis - it->y());
        outline << below;
        lathePart(s, outline);
        const double root = start + 2.5 * pitch;
        s.polygon(QPolygonF({{root, kAxis - kR + depth},
                             {root - pitch / 2, kAxis - kR},
                             {root - pitch / 2, 8},
                             {root + pitch / 2, 8},
                             {root + pitch / 2, kAxis - kR}}),
                  LineKind::Contour, kTool);
        arrow(s, {196, 18}, {162, 18});
        s.text({179, 16}, QStringLiteral("f = P"), kit::Anchor::Bottom);
        const double crest = start + 4 * pitch;
        s.dimHorizontal({crest, kAxis + kR}, {crest + pitch, kAxis + kR}, 134, QStringLiteral("P"));
    });
});

}  // namespace
