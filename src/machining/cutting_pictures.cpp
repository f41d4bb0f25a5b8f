// The sketches of the cutting window. The four of the operations, 260 x 144
// px: the tool in the part, the turn of the work or the tool (v), the feed
// (f) and the depth of cut (ap), or the pitch of a thread. The three of the
// operations' blocks, 208 x 100 px: the marks of a turning tool's nose, a
// drill's point and a countersink, a milling cutter's chip and a ball's
// scallop.
#include "kit/kept_pictures.h"
#include "kit/picture.h"
#include "kit/sketch.h"
#include "kit/style.h"

#include <QtMath>

namespace {

using kit::LineKind;
using kit::Sketch;

constexpr int kWidth = 260, kHeight = 144;

// Each sketch is drawn once and kept in a file of its own in the user's
// cache, read when the window first shows it: drawing one outlines its
// letters in fonts nothing else loads, which costs the window's first show
// more than all the rest. Its letters are in the controls' font.
struct Kept {
    Kept(const char* id, QSize size, kit::PictureMaker make)
    {
        const QString name = QString::fromLatin1(id);
        kit::registerKeptPictures(name, kit::defaultFont, {{name, size, std::move(make)}});
    }
};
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

const Kept turning("cutting-turning", {kWidth, kHeight}, [] {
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

const Kept drilling("cutting-drilling", {kWidth, kHeight}, [] {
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

const Kept milling("cutting-milling", {kWidth, kHeight}, [] {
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

const Kept threading("cutting-threading", {kWidth, kHeight}, [] {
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

// ---------------------------------------------------------------- the blocks' sketches, 208 x 100 px

namespace {

constexpr int kBlockWidth = 208, kBlockHeight = 100;

// The lower arc of a circle of radius r about c between the abscissas
// c.x − half and c.x + half: the mark a round tool leaves.
QPainterPath bowl(QPointF c, double r, double half)
{
    QPainterPath p;
    const double a = qRadiansToDegrees(std::asin(half / r));
    p.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 270 - a);
    p.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 270 - a, 2 * a);
    return p;
}

// Turning: the marks of the nose, a feed apart, their height Rz, the nose
// radius rε in one of them.
const Kept roughness("cutting-roughness", {kBlockWidth, kBlockHeight}, [] {
    return Sketch::make(kBlockWidth, kBlockHeight, [](Sketch& s) {
        const double r = 26, f = 40, valley = 66, left = 14;
        const double cusp = valley - (r - std::sqrt(r * r - f * f / 4));
        QPainterPath surface;
        surface.moveTo(left, kBlockHeight - 6);
        surface.lineTo(left, cusp);
        for (double x = left + f / 2; x < 180; x += f) surface.connectPath(bowl({x, valley - r}, r, f / 2));
        const double right = surface.currentPosition().x();
        surface.lineTo(right, kBlockHeight - 6);
        surface.closeSubpath();
        s.hatch(surface);
        s.path(surface);
        // The nose in the third mark.
        const QPointF nose(left + 2.5 * f, valley - r);
        s.circle(nose, r, LineKind::Phantom);
        s.dimRadius(nose, r, 135);
        s.text({nose.x() + 3, nose.y() + 3}, QStringLiteral("rε"), kit::Anchor::Left);
        s.dimHorizontal({left + f, cusp}, {left + 2 * f, cusp}, 18, QStringLiteral("f"));
        s.line({right, cusp}, {right + 10, cusp}, LineKind::Thin);
        s.line({right - f / 2, valley}, {right + 10, valley}, LineKind::Thin);
        s.dimNarrow({right + 6, cusp}, {right + 6, valley}, 6);
        s.text({right + 12, (cusp + valley) / 2}, QStringLiteral("Rz"), kit::Anchor::Left);
    });
});

// Drilling: the drill's point, its angle σ and length l; a countersink of
// diameter Dк and angle β at a hole's mouth, h deep from its edge.
const Kept drillPoint("cutting-drill-point", {kBlockWidth, kBlockHeight}, [] {
    return Sketch::make(kBlockWidth, kBlockHeight, [](Sketch& s) {
        const double left = 24, right = 64, mid = (left + right) / 2, shank = 58;
        const double tip = shank + (right - left) / 2 / std::tan(qDegreesToRadians(59.0));
        s.polygon(QPolygonF({{left, 10}, {right, 10}, {right, shank}, {mid, tip}, {left, shank}}), LineKind::Contour,
                  kTool);
        s.centreLine({mid, 4}, {mid, tip + 6});
        s.line({right, shank}, {right + 16, shank}, LineKind::Thin);
        s.line({mid, tip}, {right + 16, tip}, LineKind::Thin);
        s.dimNarrow({right + 10, shank}, {right + 10, tip}, 6);
        s.text({right + 14, (shank + tip) / 2}, QStringLiteral("l"), kit::Anchor::Left);
        s.dimAngle({mid, tip}, 16, 31, 118);
        s.text({mid - 3, tip - 22}, QStringLiteral("σ"), kit::Anchor::Right);

        // The part in section: a hole 40 px across, a 90° countersink 68 px
        // across its mouth.
        const double top = 40, bottom = 94, hole = 20, sink = 34, axis = 154, depth = sink - hole;
        QPainterPath part, cut;
        part.addRect(102, top, 104, bottom - top);
        cut.addPolygon(QPolygonF({{axis - sink, top - 1},
                                  {axis + sink, top - 1},
                                  {axis + hole, top + depth},
                                  {axis + hole, bottom + 1},
                                  {axis - hole, bottom + 1},
                                  {axis - hole, top + depth}}));
        cut.closeSubpath();
        part = part.subtracted(cut);
        s.hatch(part);
        s.path(part);
        s.centreLine({axis, top - 6}, {axis, bottom});
        s.dimHorizontal({axis - sink, top}, {axis + sink, top}, 16, QStringLiteral("Dк"));
        // h inside the hole, from the mouth to the countersink's end.
        s.line({axis - sink, top}, {axis - 4, top}, LineKind::Thin);
        s.line({axis - hole, top + depth}, {axis - 4, top + depth}, LineKind::Thin);
        s.dimNarrow({axis - 12, top}, {axis - 12, top + depth}, 5);
        s.text({axis - 9, top + depth / 2}, QStringLiteral("h"), kit::Anchor::Left);
        // β between the countersink's sides, met below the mouth.
        const QPointF apex(axis, top + sink);
        s.line({axis + hole, top + depth}, apex, LineKind::Phantom);
        s.line({axis - hole, top + depth}, apex, LineKind::Phantom);
        s.dimAngle(apex, 22, 45, 90);
        s.text({axis + 5, apex.y() - 11}, QStringLiteral("β"), kit::Anchor::Left);
    });
});

// Milling, in plan: a cutter of diameter D a width ae into the work, the
// chip its tooth cuts between its path and the path of the tooth before,
// thickest (hex) where it leaves the work; from the side, the scallop h a
// ball nose leaves between passes s apart.
const Kept chip("cutting-chip", {kBlockWidth, kBlockHeight}, [] {
    return Sketch::make(kBlockWidth, kBlockHeight, [](Sketch& s) {
        const QPointF c(44, 50);
        const double r = 28, ae = 10, fz = 7;
        const double cut = c.y() + r, edge = cut - ae;
        const double reach = std::sqrt(r * r - (edge - c.y()) * (edge - c.y()));
        const double engaged = qRadiansToDegrees(std::atan2(reach, edge - c.y()));
        // The work: milled to the cutter's reach behind it, its face ahead.
        QPainterPath work;
        work.moveTo(6, cut);
        work.lineTo(c.x(), cut);
        work.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 270, engaged);
        work.lineTo(104, edge);
        work.lineTo(104, kBlockHeight - 4);
        work.lineTo(6, kBlockHeight - 4);
        work.closeSubpath();
        // The chip: in the work, in the cutter, out of the path before.
        QPainterPath now, before, face, chipArea;
        now.addEllipse(c, r, r);
        before.addEllipse({c.x() - fz, c.y()}, r, r);
        face.addRect(c.x(), edge, r, ae);
        chipArea = now.intersected(face).subtracted(before);
        s.path(chipArea, LineKind::Thin, kTool);
        s.path(work);
        s.circle(c, r, LineKind::Thin);
        s.centreCross(c, r);
        s.arc({c.x() - fz, c.y()}, r, 270, engaged + 4, LineKind::Hidden);
        s.dimHorizontal({c.x() - r, c.y()}, {c.x() + r, c.y()}, 12, kit::diameterText(QStringLiteral("D")));
        s.line({c.x(), cut}, {96, cut}, LineKind::Thin);
        s.dimNarrow({92, edge}, {92, cut}, 5);
        s.text({88, (edge + cut) / 2}, QStringLiteral("ae"), kit::Anchor::Right);
        s.leader({c.x() + reach - 2, edge + 2}, {c.x() + reach + 14, edge - 12}, 16, QStringLiteral("hex"));

        // Two passes of a ball nose s apart and the scallop between them.
        const double R = 20, step = 36, x1 = 134, x2 = x1 + step, centres = 40;
        const double bottom = centres + R, crest = centres + std::sqrt(R * R - step * step / 4);
        QPainterPath surface;
        surface.moveTo(x1 - step / 2, kBlockHeight - 4);
        surface.lineTo(x1 - step / 2, crest);
        surface.connectPath(bowl({x1, centres}, R, step / 2));
        surface.connectPath(bowl({x2, centres}, R, step / 2));
        surface.lineTo(x2 + step / 2, kBlockHeight - 4);
        surface.closeSubpath();
        s.path(surface);
        for (double x : {x1, x2}) s.circle({x, centres}, R, LineKind::Phantom);
        s.dimHorizontal({x1, centres}, {x2, centres}, 12, QStringLiteral("s"));
        s.line({x2, bottom}, {x2 + step / 2 + 10, bottom}, LineKind::Thin);
        s.line({x1 + step / 2, crest}, {x2 + step / 2 + 10, crest}, LineKind::Thin);
        s.dimNarrow({x2 + step / 2 + 6, crest}, {x2 + step / 2 + 6, bottom}, 5);
        s.text({x2 + step / 2 + 11, (crest + bottom) / 2}, QStringLiteral("h"), kit::Anchor::Left);
    });
});

}  // namespace
