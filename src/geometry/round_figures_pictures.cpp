// Sketches of the round figures 10 to 19: the outline with its dimension
// lines, each ending beside the place where the window puts its letter
// (a letter box of 375 twips centres its letter, so a letter at Left, Top
// stands about at Left/15 + 12, Top/15 + 9 px). The circle, ellipse and oval
// have no letters of the window: their sketches name their sizes themselves.
#include "geometry/plane_figures_pictures.h"

#include "kit/sketch.h"

#include <QPainterPath>
#include <QtMath>

namespace figury {

namespace {

using kit::LineKind;
using kit::Sketch;

const QColor заливка(214, 230, 250);

// The point at `градусы` (counter-clockwise, y down) on a circle.
QPointF на(QPointF ц, double r, double градусы)
{
    const double a = qDegreesToRadians(градусы);
    return {ц.x() + r * std::cos(a), ц.y() - r * std::sin(a)};
}

// The direction from a to b in degrees, counter-clockwise with y down.
double направление(QPointF a, QPointF b) { return qRadiansToDegrees(std::atan2(a.y() - b.y(), b.x() - a.x())); }

void эскизКруга(Sketch& s)
{
    const QPointF ц(88, 84);
    const double r = 66;
    s.circle(ц, r, LineKind::Contour, заливка);
    s.centreCross(ц, r, 6);
    s.dimDiameter(ц, r, 30, QStringLiteral("D"));
    s.dimRadius(ц, r, 225, QStringLiteral("R"));
}

void эскизКольца(Sketch& s)
{
    const QPointF ц(88, 78);
    const double R = 68, r = 44;
    QPainterPath p;
    p.addEllipse(ц, R, R);
    p.addEllipse(ц, r, r);
    p.setFillRule(Qt::OddEvenFill);
    s.path(p, LineKind::Contour, заливка);
    s.centreCross(ц, R, 5);
    s.dimDiameter(ц, R, 10);                     // D, its letter below the left half
    s.dimDiameter(ц, r, 340);                    // d, its letter above the left end
    s.dimNarrow(на(ц, r, 40), на(ц, R, 40), 8);  // S, its letter inside the hole
    s.dimRadius(ц, R, 225);                      // R, its letter beyond the arrow
    s.line(на(ц, R, 225), на(ц, R + 10, 225), LineKind::Thin);
    s.dimRadius(ц, r, 308);  // r, through the ring to its letter
    s.line(на(ц, r, 308), на(ц, R + 8, 308), LineKind::Thin);
}

void эскизЭллипса(Sketch& s)
{
    const QPointF ц(88, 78);
    const double A = 66, B = 44;
    const double c = std::sqrt(A * A - B * B);
    s.ellipse(ц, A, B, LineKind::Contour, заливка);
    s.centreLine({ц.x() - A - 6, ц.y()}, {ц.x() + A + 6, ц.y()});
    s.centreLine({ц.x(), ц.y() - B - 6}, {ц.x(), ц.y() + B + 6});
    const QPointF F(ц.x() - c, ц.y()), F1(ц.x() + c, ц.y());
    const QPointF M(F1.x(), ц.y() - B * B / A);
    const double x = 34;
    const QPointF P(ц.x() - x, ц.y() - B * std::sqrt(1 - x * x / (A * A)));
    for (QPointF т : {F, F1, M, P, ц}) s.circle(т, 1.6, LineKind::Thin, Qt::black);
    s.line(F1, M, LineKind::Thin);
    s.line(P, {P.x(), ц.y()}, LineKind::Hidden);
    s.line(P, {ц.x(), P.y()}, LineKind::Hidden);
    s.text({ц.x() + 5, ц.y() + 3}, QStringLiteral("O"), kit::Anchor::TopLeft);
    s.text({F.x(), ц.y() + 3}, QStringLiteral("F"), kit::Anchor::Top);
    s.text({F1.x(), ц.y() + 3}, QStringLiteral("F1"), kit::Anchor::Top);
    s.text({M.x() + 3, M.y() - 2}, QStringLiteral("M"), kit::Anchor::BottomLeft);
    s.text({P.x() - 2, P.y() - 2}, QStringLiteral("P"), kit::Anchor::BottomRight);
    s.text({(P.x() + ц.x()) / 2, P.y() - 1}, QStringLiteral("x"), kit::Anchor::Bottom);
    s.text({P.x() - 2, (P.y() + ц.y()) / 2}, QStringLiteral("y"), kit::Anchor::Right);
    s.dimHorizontal({ц.x() - A, ц.y()}, {ц.x() + A, ц.y()}, 146, QStringLiteral("a"));
    s.dimVertical({ц.x(), ц.y() - B}, {ц.x(), ц.y() + B}, 168, QStringLiteral("b"));
}

void эскизОвала(Sketch& s)
{
    const double x0 = 14, x1 = 150, y0 = 54, y1 = 118;
    const double R = (y1 - y0) / 2;
    QPainterPath p;
    p.addRoundedRect(QRectF(x0, y0, x1 - x0, y1 - y0), R, R);
    s.path(p, LineKind::Contour, заливка);
    s.centreLine({x0 - 4, (y0 + y1) / 2}, {x1 + 4, (y0 + y1) / 2});
    s.centreLine({x0 + R, y0 - 5}, {x0 + R, y1 + 5});
    s.centreLine({x1 - R, y0 - 5}, {x1 - R, y1 + 5});
    s.dimHorizontal({x0, (y0 + y1) / 2}, {x1, (y0 + y1) / 2}, 30, QStringLiteral("a"));
    s.dimVertical({x1 - R, y0}, {x1 - R, y1}, 168, QStringLiteral("b"));
    s.dimRadius({x0 + R, (y0 + y1) / 2}, R, 225, QStringLiteral("R"));
}

void эскизДвухКругов(Sketch& s)
{
    // The smaller circle above, the larger below; a the distance of the
    // centres, h the overall size, both on the right.
    const QPointF цr(70, 48), цR(70, 112);
    const double r = 30, R = 42;
    QPainterPath малый, большой;
    малый.addEllipse(цr, r, r);
    большой.addEllipse(цR, R, R);
    s.path(малый.united(большой), LineKind::Contour, заливка);
    // The arcs inside the union, hidden.
    const double y = (цR.y() * цR.y() - цr.y() * цr.y() + r * r - R * R) / (2 * (цR.y() - цr.y()));
    const double половинаХорды = std::sqrt(r * r - (y - цr.y()) * (y - цr.y()));
    const double уr = qRadiansToDegrees(std::asin((y - цr.y()) / r));
    const double уR = qRadiansToDegrees(std::asin((цR.y() - y) / R));
    s.arc(цr, r, -180 + уr, 180 - 2 * уr + 0, LineKind::Hidden);
    s.arc(цR, R, уR, 180 - 2 * уR, LineKind::Hidden);
    s.line({цr.x() - половинаХорды, y}, {цr.x() + половинаХорды, y}, LineKind::Thin);
    s.centreLine({цr.x(), цr.y() - r - 5}, {цR.x(), цR.y() + R + 5});
    s.centreLine({цr.x() - r - 4, цr.y()}, {цr.x() + r + 4, цr.y()});
    s.centreLine({цR.x() - R - 4, цR.y()}, {цR.x() + R + 4, цR.y()});
    s.dimRadius(цr, r, 150);
    s.text(на(цr, r / 2, 150) + QPointF(0, -6), QStringLiteral("r"));
    s.dimRadius(цR, R, 215, QStringLiteral("R"));
    s.dimVertical(цr, цR, 133);
    s.dimVertical({цr.x(), цr.y() - r}, {цR.x(), цR.y() + R}, 158);
}

void эскизСектора(Sketch& s)
{
    const QPointF O(88, 150);
    const double R = 94;
    QPainterPath p;
    p.moveTo(O);
    p.arcTo(QRectF(O.x() - R, O.y() - R, 2 * R, 2 * R), 50, 80);
    p.closeSubpath();
    s.path(p, LineKind::Contour, заливка);
    s.line(на(O, R, 50), на(O, R, 130), LineKind::Thin);
    s.dimHorizontal(на(O, R, 130), на(O, R, 50), 18);  // a, its letter under the line
    s.dimRadius(O, R, 112);                            // R
    s.dimAngle(O, 45, 50, 80);                         // A, its letter at the right end
}

void эскизКольцевогоСектора(Sketch& s)
{
    const QPointF O(88, 160);
    const double R = 118, r = 45, от = 48, до = 132;
    QPainterPath p;
    p.arcMoveTo(QRectF(O.x() - R, O.y() - R, 2 * R, 2 * R), от);
    p.arcTo(QRectF(O.x() - R, O.y() - R, 2 * R, 2 * R), от, до - от);
    p.arcTo(QRectF(O.x() - r, O.y() - r, 2 * r, 2 * r), до, от - до);
    p.closeSubpath();
    s.path(p, LineKind::Contour, заливка);
    s.line(O, на(O, r, от), LineKind::Centre);
    s.line(O, на(O, r, до), LineKind::Centre);
    s.centreLine({O.x(), O.y() + 4}, {O.x(), O.y() - R - 6});
    s.dimHorizontal(на(O, R, до), на(O, R, от), 24);  // B
    s.dimLine(на(O, r, 80), на(O, R, 80));            // S
    s.dimRadius(O, R, 113);                           // R
    s.dimRadius(O, r, до);                            // r
    s.dimAngle(O, 62, от, до - от);                   // A
    s.arc(O, 62, 37, от - 37, LineKind::Thin);
    // H: from the line through the ends of the inner arc to the middle of the outer one.
    const QPointF конец = на(O, r, от);
    s.line(на(O, r, до), конец, LineKind::Thin);
    s.dimVertical({O.x(), O.y() - R}, конец, 147);
}

void эскизДельтоида(Sketch& s)
{
    // Side vertices on the left, the tip on the right, the re-entrant
    // vertex between them on the axis.
    const QPointF V1(52, 38), V2(52, 128), T(168, 83), Q(100, 83);
    s.polygon({V1, T, V2, Q}, LineKind::Contour, заливка);
    s.centreLine({V1.x() - 6, Q.y()}, {T.x() + 5, T.y()});
    s.dimHorizontal(V1, T, 24);                                                       // L
    s.dimVertical(V1, V2, 30);                                                        // d2
    s.dimHorizontal(Q, T, 125);                                                       // d1
    s.dimAngle(V1, 18, направление(V1, Q), направление(V1, T) - направление(V1, Q));  // B
    s.dimAngle(T, 30, направление(T, V1), 360 - 2 * направление(T, V1));              // C
    s.line(на(T, 30, 168), {139, 59}, LineKind::Thin);
    // A, the reflex angle that faces the tip.
    s.dimAngle(Q, 13, направление(Q, V2), направление(Q, V1) - направление(Q, V2));
    s.line(на(Q, 13, -60), {104, 108}, LineKind::Thin);
}

void эскизЗвезды(Sketch& s)
{
    const QPointF ц(88, 90);
    const double L = 40, внешний = L * std::sqrt(3.0);
    QPolygonF p;
    for (int i = 0; i < 12; ++i) p << на(ц, i % 2 ? L : внешний, 90 + 30 * i);
    s.polygon(p, LineKind::Contour, заливка);
    s.circle(ц, внешний, LineKind::Centre);
    s.circle(ц, L, LineKind::Centre);
    // L over the horizontal side of the upper-left point, h beside the top point.
    s.dimHorizontal(на(ц, внешний, 150), на(ц, L, 120), 20);
    s.dimVertical(на(ц, внешний, 90), на(ц, L, 60), 160);
    s.line(на(ц, L, 60), на(ц, внешний, 30), LineKind::Thin);
}

void эскизСегмента(Sketch& s)
{
    // The axis right of the middle, so that R stands beyond the arc and h
    // above it, each beside its arrow.
    const QPointF O(106, 124);
    const double R = 83;
    const double от = qRadiansToDegrees(std::acos(62 / R)), до = 180 - от;
    QPainterPath p;
    p.arcMoveTo(QRectF(O.x() - R, O.y() - R, 2 * R, 2 * R), от);
    p.arcTo(QRectF(O.x() - R, O.y() - R, 2 * R, 2 * R), от, до - от);
    p.closeSubpath();
    s.path(p, LineKind::Contour, заливка);
    s.line(O, на(O, R, от), LineKind::Thin);
    s.line(O, на(O, R, до), LineKind::Thin);
    s.centreLine({O.x(), O.y() + 6}, {O.x(), O.y() - R - 6});
    s.dimHorizontal(на(O, R, до), на(O, R, от), 18);       // a, its letter under the line
    s.dimVertical({O.x(), O.y() - R}, на(O, R, от), 143);  // h
    s.dimRadius(O, R, 125);                                // R
    s.dimAngle(O, 42, от, до - от);                        // A
    s.arc(O, 42, до, 165 - до, LineKind::Thin);
    s.line(на(O, 42, 165), {46, 120}, LineKind::Thin);
}

QPixmap эскизКруглой(int n)
{
    return Sketch::make(ширинаЭскиза, высотаЭскиза, [n](Sketch& s) {
        switch (n) {
        case 10: эскизКруга(s); break;
        case 11: эскизКольца(s); break;
        case 12: эскизЭллипса(s); break;
        case 13: эскизОвала(s); break;
        case 14: эскизДвухКругов(s); break;
        case 15: эскизСектора(s); break;
        case 16: эскизКольцевогоСектора(s); break;
        case 17: эскизДельтоида(s); break;
        case 18: эскизЗвезды(s); break;
        default: эскизСегмента(s); break;
        }
    });
}

KIT_PICTURES(регистрация)
{
    for (int n = 10; n < 20; ++n) kit::registerPicture(idЭскиза(n), [n] { return эскизКруглой(n); });
}

}  // namespace

}  // namespace figury
