// The sketches of the welding windows: joints in section, lettered with the
// dimensions of the windows' boxes.
#include "welding/welding_pictures.h"

#include "kit/picture.h"
#include "kit/sketch.h"

#include <cmath>

namespace welding::pictures {

namespace {

using kit::Anchor;
using kit::LineKind;
using kit::Sketch;

// The canvas that the coordinates below are laid out on. Y grows downwards, so a smaller y lies
// higher in the picture.
constexpr int kW = 260, kH = 135;
const QColor weldGrey(200, 200, 200);

// The sketches give dimAngle degrees, while atan2 returns radians.
double deg(double rad) { return rad * 180 / M_PI; }

// Weld metal: light fill with a close cross hatch, its outline contour.
void weld(Sketch& s, const QPolygonF& p)
{
    // The fill goes first, because painted after the hatch it would cover the lines.
    s.polygon(p, LineKind::Thin, weldGrey);
    s.hatch(p, 135, 3);
}
// Metal of a joined part. Its hatch leans the other way from the weld's and is twice as wide
// apart, 6 against 3, so the two stay distinct where they touch.
void part(Sketch& s, const QPolygonF& p)
{
    s.hatch(p, 45, 6);
    s.polygon(p);
}

// ---- welded bars, joint С25 ------------------------------------------------------

QPixmap barSketch()
{
    return Sketch::make(kW, kH, [](Sketch& s) {
        // The bar fills y 45 to 105 and is bevelled from both surfaces towards its middle. The
        // unbevelled land runs 4 either side of mid, y 71 to 79, and the gap runs from x 127 to
        // 133.
        const double top = 45, bottom = 105, mid = 75, land = 4, half = 3, cx = 130;
        const double bevel = 12;  // half-width the bevel adds at the surface
        const double gTop = 36, gBottom = 114;
        part(s,
             QPolygonF({{20, top},
                        {cx - half - bevel, top},
                        {cx - half, mid - land},
                        {cx - half, mid + land},
                        {cx - half - bevel, bottom},
                        {20, bottom}}));
        part(s,
             QPolygonF({{240, top},
                        {cx + half + bevel, top},
                        {cx + half, mid - land},
                        {cx + half, mid + land},
                        {cx + half + bevel, bottom},
                        {240, bottom}}));
        // The weld overlaps each bevel edge by 4: the left edge is at 130 - 3 - 12 = 115, so the
        // seam starts at 111 and, by symmetry, ends at 149.
        const double eL = cx - half - bevel - 4, eR = cx + half + bevel + 4;
        QPolygonF w;
        w << QPointF(eL, top);
        // The crown is a parabola: u runs from -1 to 1, so 1 - u * u is 0 at both edges and 1 in
        // the middle. At i = 6, x is 130 and y is 45 - 9 = 36, which is gTop.
        for (int i = 0; i <= 12; ++i) {
            const double x = eL + (eR - eL) * i / 12.0, u = (x - cx) / ((eR - eL) / 2);
            w << QPointF(x, top - (top - gTop) * (1 - u * u));
        }
        w << QPointF(eR, top) << QPointF(cx + half + bevel, top) << QPointF(cx + half, mid - land)
          << QPointF(cx + half, mid + land) << QPointF(cx + half + bevel, bottom) << QPointF(eR, bottom);
        // The lower crown is walked from right to left, so that the outline goes on round the
        // weld. Counting upwards here would make it cross itself.
        for (int i = 12; i >= 0; --i) {
            const double x = eL + (eR - eL) * i / 12.0, u = (x - cx) / ((eR - eL) / 2);
            w << QPointF(x, bottom + (gBottom - bottom) * (1 - u * u));
        }
        w << QPointF(eL, bottom) << QPointF(cx - half - bevel, bottom) << QPointF(cx - half, mid + land)
          << QPointF(cx - half, mid - land) << QPointF(cx - half - bevel, top);
        weld(s, w);
        s.line({20, mid}, {240, mid}, LineKind::Centre);
        s.dimVertical({20, top}, {20, bottom}, 10, QStringLiteral("d"));
        s.dimHorizontal({eL, top}, {eR, top}, 18, QStringLiteral("e"));
        s.dimNarrow({200, gTop}, {200, top}, 10, QStringLiteral("g"));
        // Carries the crown's height out to x 200, where g is measured clear of the weld.
        s.line({cx, gTop}, {204, gTop}, LineKind::Thin);
        s.dimNarrow({cx - half, 126}, {cx + half, 126}, 12);
        s.text({cx + 20, 126}, QStringLiteral("b"), Anchor::Left);
        s.line({cx - half, mid + land}, {cx - half, 129}, LineKind::Thin);
        s.line({cx + half, mid + land}, {cx + half, 129}, LineKind::Thin);
        s.leader({cx - half, mid}, {70, 88}, -30, QStringLiteral("c"));
        // Direction of the left bevel seen from its lower corner, with y turned to point up:
        // atan2(26, -12) is about 114.8°. The arc starts at the vertical, 90°, and so spans about
        // 24.8°.
        const double a = deg(std::atan2(mid - land - top, -bevel));
        s.dimAngle({cx - half, mid - land}, 40, 90, a - 90 + 0.0001, QString());
        s.text({cx - 40, 32}, QStringLiteral("A°"), Anchor::Centre);
    });
}

// ---- pipe butt joints: section through both walls, outer surface up ----------------

QPolygonF reinforcement(double left, double right, double y, double height, bool up)
{
    QPolygonF p;
    const double mid = (left + right) / 2, half = (right - left) / 2;
    for (int i = 0; i <= 16; ++i) {
        const double x = left + (right - left) * i / 16.0, u = (x - mid) / half;
        p << QPointF(x, y + (up ? -1 : 1) * height * (1 - u * u));
    }
    return p;
}

// One drawing serves the pipe joints with two, one or no bevelled edges; each flag opens the
// groove on its own side.
QPixmap pipeSketch(bool bevelLeft, bool bevelRight)
{
    return Sketch::make(kW, kH, [=](Sketch& s) {
        const double outer = 52, inner = 84, cx = 130, half = 3;
        const bool anyBevel = bevelLeft || bevelRight;
        // Without a bevel the land is 0, so the two lowest points of each edge coincide and the
        // edge becomes a straight vertical.
        const double land = anyBevel ? 6 : 0;
        const double open = 18;  // the bevel's width at the outer surface
        // A bevelled left edge meets the outer surface at 130 - 3 - 18 = 109, a square one at 127.
        const double lTop = cx - half - (bevelLeft ? open : 0), rTop = cx + half + (bevelRight ? open : 0);
        part(s, QPolygonF({{28, outer}, {lTop, outer}, {cx - half, inner - land}, {cx - half, inner}, {28, inner}}));
        part(s, QPolygonF({{230, outer}, {rTop, outer}, {cx + half, inner - land}, {cx + half, inner}, {230, inner}}));
        const double eL = lTop - 4, eR = rTop + 4, g = 9;
        // The outline runs along the crown, down the right edge, back along the root and up the
        // left edge.
        QPolygonF w = reinforcement(eL, eR, outer, g, true);
        w << QPointF(rTop, outer) << QPointF(cx + half, inner - land) << QPointF(cx + half, inner);
        // The ends are passed right before left to get the root's points in that returning order.
        // It reaches 3 past the gap on both sides, from x 136 to 124, and hangs 3 below the inner
        // surface.
        QPolygonF root = reinforcement(cx + half + 3, cx - half - 3, inner, 3, false);
        w << root << QPointF(cx - half, inner) << QPointF(cx - half, inner - land) << QPointF(lTop, outer);
        weld(s, w);
        s.line({10, 124}, {250, 124}, LineKind::Centre);
        s.dimVertical({230, outer}, {230, inner}, 244, QStringLiteral("S"));
        s.dimVertical({28, outer}, {28, 124}, 16, QStringLiteral("D"));
        s.dimHorizontal({eL, outer}, {eR, outer}, 20, QStringLiteral("e"));
        s.line({(eL + eR) / 2, outer - g}, {eR + 30, outer - g}, LineKind::Thin);
        s.dimNarrow({eR + 26, outer - g}, {eR + 26, outer}, 9);
        s.text({eR + 30, outer - g - 9}, QStringLiteral("g"), Anchor::Left);
        s.line({cx - half, inner + 2}, {cx - half, 110}, LineKind::Thin);
        s.line({cx + half, inner + 2}, {cx + half, 110}, LineKind::Thin);
        s.dimNarrow({cx - half, 106}, {cx + half, 106}, 12);
        s.text({cx + 18, 106}, QStringLiteral("b"), Anchor::Left);
        if (anyBevel) {
            // One bevel is dimensioned even when there are two, and the left one is preferred. The
            // land and angle marks below all follow that choice of side.
            const double vx = bevelLeft ? cx - half : cx + half;
            s.line({vx, inner - land}, {bevelLeft ? 60.0 : 200.0, inner - land}, LineKind::Thin);
            const double cxDim = bevelLeft ? 66 : 194;
            s.dimNarrow({cxDim, inner - land}, {cxDim, inner}, 9);
            s.text({cxDim + (bevelLeft ? -5 : 5), inner - land - 9}, QStringLiteral("c"),
                   bevelLeft ? Anchor::Right : Anchor::Left);
            const double top = bevelLeft ? lTop : rTop;
            // For a left bevel this is atan2(26, -18), about 124.7°, and for a right one about
            // 55.3°. Either way the arc lies between the bevel and the vertical and spans about
            // 34.7°; the left arc starts at 90°, the right one at dir.
            const double dir = deg(std::atan2(inner - land - outer, top - vx));
            if (bevelLeft) s.dimAngle({vx, inner - land}, 26, 90, dir - 90, QString());
            else s.dimAngle({vx, inner - land}, 26, dir, 90 - dir, QString());
            s.text({bevelLeft ? vx - 26 : vx + 26, outer - 10}, QStringLiteral("A°"), Anchor::Centre);
        }
    });
}

// ---- pipe-to-flange joints: the pipe wall upright, the flange across it ----------------

enum class Flange { У5, У7, У8 };

QPixmap flangeSketch(Flange kind)
{
    return Sketch::make(kW, kH, [=](Sketch& s) {
        // The flange ends well left of the picture's edge: the thickness
        // at its end stands between the two.
        const double axis = 24, pin = 100, pout = 114, bore = 120, top = 48, bottom = 96, end = 236;
        // For У8 the pipe ends level with the flange's lower face, where the back weld spans both.
        // For the others it stops 10 short, which leaves a corner for the inner fillet.
        const double pipeEnd = kind == Flange::У8 ? bottom : bottom - 10;
        const bool bevel = kind != Flange::У5;
        const double f = 12, bevelTop = bore + 14;  // chamfer height, bevel width at the face
        part(s, QPolygonF({{pin, 20}, {pout, 20}, {pout, pipeEnd}, {pin, pipeEnd}}));
        QPolygonF fl;
        // The chamfer cuts the bore's upper corner from (134, 48) to (120, 60); У5 keeps the
        // corner square.
        if (bevel) fl << QPointF(bevelTop, top) << QPointF(bore, top + f);
        else fl << QPointF(bore, top);
        fl << QPointF(bore, bottom) << QPointF(end, bottom) << QPointF(end, top);
        part(s, fl);
        s.line({axis, 8}, {axis, 130}, LineKind::Centre);
        // The outer weld: fills the bevel, then a fillet of leg K with convexity.
        const double K = 22;
        QPolygonF outerWeld;
        outerWeld << QPointF(pout, top - K) << QPointF(pout, top + (bevel ? f : 0));
        if (bevel) outerWeld << QPointF(bore, top + f);
        outerWeld << QPointF(bevel ? bevelTop : bore, top);
        // On a straight fillet face the two offsets add up to K. At 0.55 each they add up to 1.1
        // K, which pushes the middle of the face outwards, and the g leader points at this spot.
        outerWeld << QPointF(pout + K + (bevel ? 0 : 0), top) << QPointF(pout + K * 0.55, top - K * 0.55);
        weld(s, outerWeld);
        s.line({pout, top - K}, {bevel ? bevelTop + 10 : pout + K + 10, top - K}, LineKind::Thin);
        s.dimNarrow({pout + K + 8, top - K}, {pout + K + 8, top}, 8);
        s.text({pout + K + 13, top - K / 2}, QStringLiteral("K"), Anchor::Left);
        s.leader({pout + K * 0.55, top - K * 0.55}, {165, 16}, 12, QStringLiteral("g"));
        if (kind == Flange::У8) {
            // The back weld runs from x 94 to 126, across the pipe wall, the gap and the edge of
            // the flange, and bulges 6 below them. The points added next return along the lower
            // face.
            const QPolygonF back = reinforcement(pin - 6, bore + 6, bottom, 6, false);
            QPolygonF w = back;
            w << QPointF(bore, bottom) << QPointF(pout, bottom) << QPointF(pin, bottom);
            weld(s, w);
            s.dimHorizontal({pin - 6, bottom}, {bore + 6, bottom}, 131, QStringLiteral("e"));
            s.leader({bore + 3, bottom + 4}, {150, 124}, 12, QStringLiteral("g1"));  // left of the b
            s.dimVertical({end, top}, {end, bottom}, 254, QStringLiteral("f1"));
        } else {
            // The inner fillet K1 in the corner of the set-back pipe end and the bore.
            weld(s, QPolygonF({{pin - 1, pipeEnd}, {bore, pipeEnd}, {bore, bottom}, {pin + 4, pipeEnd + 3}}));
            s.leader({pin + 6, pipeEnd + 4}, {80, 116}, -14, QStringLiteral("K1"));
        }
        if (kind == Flange::У5) s.dimVertical({end, top}, {end, bottom}, 254, QStringLiteral("S1"));
        if (bevel) {
            s.dimNarrow({190, top}, {190, top + f}, 8);
            s.line({bore, top + f}, {194, top + f}, LineKind::Thin);
            s.text({194, top - 8}, QStringLiteral("f"), Anchor::Left);  // above the hatched section
            // The chamfer rises at atan2(12, 14), about 40.6°, so the arc to the vertical spans
            // about 49.4°.
            const double dir = deg(std::atan2(f, bevelTop - bore));
            s.dimAngle({bore, top + f}, 30, dir, 90 - dir, QString());
            // Halfway along that arc, about 65.3°, back in radians for cos and sin. The leader
            // starts there at the arc's radius of 30, and the sine is subtracted because y grows
            // downwards.
            const double mid = (dir + 90) / 2 * M_PI / 180;
            s.leader({bore + 30 * std::cos(mid), top + f - 30 * std::sin(mid)}, {205, 30}, 14, QStringLiteral("A°"));
        }
        s.dimNarrow({pout, 106}, {bore, 106}, 10);
        s.line({pout, pipeEnd}, {pout, 110}, LineKind::Thin);
        s.line({bore, bottom}, {bore, 110}, LineKind::Thin);
        s.text({bore + 19, 106}, QStringLiteral("b"), Anchor::Left);  // beyond the line's end
        s.dimHorizontal({axis, 20}, {pout, 20}, 14, QStringLiteral("D/2"));
        s.dimNarrow({pin, 36}, {pout, 36}, 10);
        s.text({pin - 19, 36}, QStringLiteral("S"), Anchor::Right);
    });
}

}  // namespace

// These two only build an id and do not check the joint's name: "У10" gives "welding-norm-У10".
// The prefixes keep a name used by both windows from meaning one picture.
QString normJoint(const QString& joint) { return QStringLiteral("welding-norm-") + joint; }
QString sheetJoint(const QString& joint) { return QStringLiteral("welding-sheet-") + joint; }

KIT_PICTURES(weldingPictures)
{
    // What is registered is the function that draws, not a finished picture. Ids must stay
    // distinct, since a later registration replaces an earlier one with the same id.
    kit::registerPicture(barC25, barSketch);
    kit::registerPicture(pipeC17, [] { return pipeSketch(true, true); });
    kit::registerPicture(pipeC8, [] { return pipeSketch(true, false); });
    kit::registerPicture(pipeC2, [] { return pipeSketch(false, false); });
    kit::registerPicture(flangeU5, [] { return flangeSketch(Flange::У5); });
    kit::registerPicture(flangeU7, [] { return flangeSketch(Flange::У7); });
    kit::registerPicture(flangeU8, [] { return flangeSketch(Flange::У8); });
}

}  // namespace welding::pictures
