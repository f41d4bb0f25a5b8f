// The drawings of the spring retaining rings window. The ring is seen from
// the front with its gap at the bottom; its dimension and leader lines end
// where the window's labels stand: the outer diameter at the upper right, the
// inner one at the lower right, the angle (execution 1) at the upper left,
// the gap under the gap (execution 1) or at the left (execution 2), the hole
// and its distance from the lug's end face (execution 2) at the bottom. The
// third drawing holds the section A–A at the left and the end of the shaft
// with its groove at the right.
#include "fasteners/retaining_rings_pictures.h"

#include "kit/picture.h"
#include "kit/sketch.h"

#include <QtMath>

namespace fasteners::pictures {

namespace {

using kit::Anchor;
using kit::LineKind;
using kit::Sketch;

constexpr int kW = 210, kH = 188;
const QPointF kC(92, 96);           // centre of the ring
constexpr double kR = 58, kr = 45;  // outer and inner radius

QPointF на(double r, double deg)
{
    return kC + QPointF(r * qCos(qDegreesToRadians(deg)), -r * qSin(qDegreesToRadians(deg)));
}

QPainterPath круг(QPointF c, double r)
{
    QPainterPath p;
    p.addEllipse(c, r, r);
    return p;
}

// The two circles under the odd-even rule: the same ring as the outer circle
// less the inner one, without a path operation of its own (the cuts that
// follow give the same outline either way).
QPainterPath кольцо()
{
    QPainterPath p = круг(kC, kR);
    p.addPath(круг(kC, kr));
    return p;
}

// What both executions show: the outer and inner diameters and the section
// mark A–A through the top of the ring.
void общее(Sketch& s)
{
    s.centreLine({kC.x() - kR - 8, kC.y()}, {kC.x() + kR + 8, kC.y()});
    s.centreLine({kC.x(), kC.y() - kR - 6}, {kC.x(), kC.y() + 10});
    s.leader(на(kR, 45), {146, 43}, 46);
    s.dimDiameter(kC, kr, -25);
    s.line(на(kr, -25), {150, 128}, LineKind::Thin);
    s.line({150, 128}, {198, 128}, LineKind::Thin);
    for (double y : {kC.y() - kR - 12, kC.y() - kr + 5}) {
        s.line({kC.x(), y}, {kC.x(), y + 8}, LineKind::Contour);
        s.line({kC.x(), y + (y < kC.y() - kR ? 0 : 8)}, {kC.x() + 12, y + (y < kC.y() - kR ? 0 : 8)}, LineKind::Thin);
        s.arrowhead({kC.x() + 12, y + (y < kC.y() - kR ? 0 : 8)}, 0);
    }
    s.text({kC.x() + 17, kC.y() - kR - 15}, QStringLiteral("А"), Anchor::Left);
    s.text({kC.x() + 17, kC.y() - kr + 16}, QStringLiteral("А"), Anchor::Left);
}

void исполнение1(Sketch& s)
{
    QPainterPath клин;
    клин.moveTo(kC);
    клин.lineTo(на(90, 256));
    клин.lineTo(на(90, 284));
    клин.closeSubpath();
    s.path(кольцо().subtracted(клин));
    общее(s);
    // The opening angle: thin rays from the centre through the ends of the gap.
    s.line(kC, на(kR + 6, 256), LineKind::Thin);
    s.line(kC, на(kR + 6, 284), LineKind::Thin);
    s.dimAngle(kC, 24, 256, 28);
    s.line(на(24, 262), {38, 66}, LineKind::Thin);
    s.line({38, 66}, {0, 66}, LineKind::Thin);
    // The gap, under it, its figure at the left.
    const QPointF a = на(kR, 256), b = на(kR, 284);
    s.dimHorizontal(a, b, 181);
    s.line({a.x(), 181}, {20, 181}, LineKind::Thin);
}

void исполнение2(Sketch& s)
{
    const QPointF лев = на(44, 253), прав = на(44, 287);
    constexpr double ушко = 13, отв = 4, зазор = 5;
    QPainterPath щель;
    щель.addRect(kC.x() - зазор, kC.y() + 20, 2 * зазор, kR + 10);
    const QPainterPath тело = кольцо()
                                  .united(круг(лев, ушко))
                                  .united(круг(прав, ушко))
                                  .subtracted(щель)
                                  .subtracted(круг(лев, отв))
                                  .subtracted(круг(прав, отв));
    s.path(тело);
    s.centreCross(лев, отв, 3);
    s.centreCross(прав, отв, 3);
    общее(s);
    // The gap between the lugs, its figure at the left.
    const double yg = лев.y() + 5;
    s.dimNarrow({kC.x() - зазор, yg}, {kC.x() + зазор, yg}, 8);
    s.line({kC.x() - зазор - 15, yg}, {36, 130}, LineKind::Thin);
    s.line({36, 130}, {0, 130}, LineKind::Thin);
    // From the centre of the hole to the lug's end face, below.
    const double y1 = 170;
    s.line(лев, {лев.x(), y1 + 3}, LineKind::Thin);
    s.line({kC.x() - зазор, yg + 8}, {kC.x() - зазор, y1 + 3}, LineKind::Thin);
    s.dimNarrow({лев.x(), y1}, {kC.x() - зазор, y1}, 6);
    s.line({лев.x() - 13, y1}, {16, y1}, LineKind::Thin);
    // The hole, its figure at the lower right.
    s.leader(прав + QPointF(отв * 0.7, отв * 0.7), {114, 173}, 38);
}

void канавка(Sketch& s)
{
    // Section A–A of the ring: thickness below, radial width at the right.
    const QRectF сеч(20, 40, 12, 40);
    s.rect(сеч, LineKind::Contour);
    s.hatch(QPolygonF(сеч), 45, 4);
    s.text({26, 24}, QStringLiteral("А–А"));
    s.dimVertical(сеч.topRight(), сеч.bottomRight(), 48);
    s.line({сеч.left(), сеч.bottom()}, {сеч.left(), 114}, LineKind::Thin);
    s.line({сеч.right(), сеч.bottom()}, {сеч.right(), 114}, LineKind::Thin);
    s.dimNarrow({сеч.left(), 111}, {сеч.right(), 111}, 6);
    s.line({сеч.right() + 13, 111}, {78, 111}, LineKind::Thin);
    s.line({100, 4}, {100, kH - 4}, LineKind::Thin);

    // The end of the shaft, broken off at the left, with its groove.
    constexpr double ось = 96, R = 44, Rк = 37, начало = 112, конец = 266, к1 = 166, к2 = 182, фаска = 3;
    QPolygonF вал;
    вал << QPointF(начало, ось - R) << QPointF(к1, ось - R) << QPointF(к1, ось - Rк) << QPointF(к2, ось - Rк)
        << QPointF(к2, ось - R) << QPointF(конец - фаска, ось - R) << QPointF(конец, ось - R + фаска)
        << QPointF(конец, ось + R - фаска) << QPointF(конец - фаска, ось + R) << QPointF(к2, ось + R)
        << QPointF(к2, ось + Rк) << QPointF(к1, ось + Rк) << QPointF(к1, ось + R) << QPointF(начало, ось + R);
    s.polyline(вал);
    QPainterPath излом;
    излом.moveTo(начало, ось - R);
    излом.cubicTo(начало - 8, ось - R / 2, начало + 8, ось + R / 2, начало, ось + R);
    s.path(излом, LineKind::Thin);
    s.line({к1, ось - Rк}, {к1, ось + Rк}, LineKind::Thin);
    s.line({к2, ось - Rк}, {к2, ось + Rк}, LineKind::Thin);
    s.line({конец - фаска, ось - R}, {конец - фаска, ось + R}, LineKind::Thin);
    s.centreLine({начало - 6, ось}, {конец + 6, ось});
    // Shaft diameter (upper left) and groove diameter (upper right).
    s.dimLine({126, ось - R}, {126, ось + R});
    s.line({126, ось - R}, {126, 34}, LineKind::Thin);
    s.line({120, 34}, {166, 34}, LineKind::Thin);
    const double xк = (к1 + к2) / 2;
    s.dimLine({xк, ось - Rк}, {xк, ось + Rк});
    s.line({xк, ось - Rк}, {xк, 34}, LineKind::Thin);
    s.line({xк, 34}, {238, 34}, LineKind::Thin);
    // Groove width and the distance from the groove to the end, below.
    s.dimHorizontal({к1, ось + Rк}, {к2, ось + Rк}, 181);
    s.line({к1, 181}, {150, 181}, LineKind::Thin);
    s.dimHorizontal({к2, ось + R}, {конец, ось + R - фаска}, 181);
}

KIT_PICTURES(регистрация)
{
    // Transparent, so that the picture box's border shows around them.
    kit::registerPicture(кольцоВалаИсполнения1(), [] { return Sketch::make(kW, kH, исполнение1, Qt::transparent); });
    kit::registerPicture(кольцоВалаИсполнения2(), [] { return Sketch::make(kW, kH, исполнение2, Qt::transparent); });
    kit::registerPicture(канавкаКольцаВала(), [] { return Sketch::make(277, kH, канавка, Qt::transparent); });
}

}  // namespace

}  // namespace fasteners::pictures
