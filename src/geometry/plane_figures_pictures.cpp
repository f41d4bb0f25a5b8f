// Pictures of the plane-figures window, drawn with the sketch kit: the 42
// thumbnails (outlines), the sketches of figures 0 to 9 with their dimension
// lines under the window's letters, and the page arrows.
#include "geometry/plane_figures_pictures.h"

#include "geometry/figure_table.h"
#include "kit/sketch.h"

#include <QPainterPath>
#include <QtMath>

namespace figury {

// Registration and lookup both build their keys here, so the two sides cannot drift apart. The
// window calls idСтрелки itself to fetch the arrow pictures.
QString idМиниатюры(int n) { return QStringLiteral("figury_thumb_%1").arg(n); }
QString idЭскиза(int n) { return QStringLiteral("figury_sketch_%1").arg(n); }
QString idСтрелки(int i) { return QStringLiteral("figury_arrow_%1").arg(i); }

namespace {

using kit::LineKind;
using kit::Sketch;

const QColor заливка(214, 230, 250);

// Vertices of a regular n-gon inscribed in the circle of radius r about c. The angle grows
// counter-clockwise from the right-hand direction, and the sine is subtracted because y runs down.
// With поворотГрад = 90 the first vertex is the topmost; for n = 3 the others follow at 210 and
// 330 degrees, giving a level base.
QPolygonF правильный(QPointF c, double r, int n, double поворотГрад)
{
    QPolygonF p;
    for (int i = 0; i < n; ++i) {
        const double a = qDegreesToRadians(поворотГрад + 360.0 * i / n);
        p << QPointF(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
    }
    return p;
}

// Walks 2 * лучей points from the top, taking R on even steps and r on odd ones, so each tip is
// followed by a notch. For five rays the step is 36 degrees: a tip at 90, a notch at 126, the next
// tip at 162.
QPolygonF звезда(QPointF c, double R, double r, int лучей)
{
    QPolygonF p;
    for (int i = 0; i < 2 * лучей; ++i) {
        const double a = qDegreesToRadians(90 + 180.0 * i / лучей);
        const double rr = i % 2 ? r : R;
        p << QPointF(c.x() + rr * std::cos(a), c.y() - rr * std::sin(a));
    }
    return p;
}

// A QPolygonF from the helpers above does not repeat its first point, so the subpath has to be
// closed here; otherwise the last side would be missing from the stroked contour.
QPainterPath путь(const QPolygonF& p)
{
    QPainterPath path;
    path.addPolygon(p);
    path.closeSubpath();
    return path;
}

// The outline of figure n in a box of 100 x 100 units, y down.
QPainterPath контур(int n)
{
    // Figures made of one polygon return at once through путь; the others build up p and leave by
    // break. The odd-even rule set first makes a shape laid inside another one a hole, which cases
    // 4, 11 and 16 rely on.
    QPainterPath p;
    p.setFillRule(Qt::OddEvenFill);
    const QPointF ц(50, 50);
    switch (n) {
    case 0: p.addRect(15, 15, 70, 70); break;
    case 1: return путь(правильный(ц, 45, 7, 90));
    case 2: p.addRect(5, 22, 90, 56); break;
    case 3: p.addRoundedRect(5, 22, 90, 56, 16, 16); break;
    case 4:
        // The inner rectangle is inset by 12 on all four sides (17 - 5 across, 34 - 22 down), so
        // the wall has one thickness.
        p.addRoundedRect(5, 22, 90, 56, 16, 16);
        p.addRoundedRect(17, 34, 66, 32, 6, 6);
        break;
    case 5: return путь(QPolygonF{{5, 78}, {70, 78}, {95, 22}, {30, 22}});
    case 6: return путь(QPolygonF{{5, 50}, {50, 20}, {95, 50}, {50, 80}});
    case 7: return путь(QPolygonF{{5, 50}, {35, 15}, {95, 50}, {35, 85}});
    case 8: return путь(QPolygonF{{5, 78}, {95, 78}, {72, 25}, {28, 25}});
    case 9: return путь(QPolygonF{{5, 78}, {95, 78}, {80, 25}, {20, 25}});
    case 10: p.addEllipse(ц, 45, 45); break;
    case 11:
        p.addEllipse(ц, 45, 45);
        p.addEllipse(ц, 25, 25);
        break;
    case 12: p.addEllipse(ц, 47, 28); break;
    case 13:
        // The arcs are given by their bounding boxes: the right one is a circle of radius 25 about
        // (80, 50), the left one about (20, 50). A negative sweep runs clockwise on the screen, so
        // the right arc goes from (80, 25) round to (80, 75), where the lower line starts.
        p.moveTo(20, 25);
        p.lineTo(80, 25);
        p.arcTo(55, 25, 50, 50, 90, -180);
        p.lineTo(20, 75);
        p.arcTo(-5, 25, 50, 50, 270, -180);
        p.closeSubpath();
        break;
    case 14:
        // The circles overlap: one reaches x = 65, the other begins at 41. Under the odd-even rule
        // the common part would be left empty, so this case switches to the winding rule.
        p.setFillRule(Qt::WindingFill);
        p.addEllipse(QPointF(35, 50), 30, 30);
        p.addEllipse(QPointF(68, 50), 27, 27);
        break;
    case 15:
        // The path starts at the centre of the circle, (10, 80). arcTo joins it by a line to the
        // arc's start at (90, 80), and closing the subpath adds the second radius from the 60
        // degree end.
        p.moveTo(10, 80);
        p.arcTo(-70, 0, 160, 160, 0, 60);
        p.closeSubpath();
        break;
    case 16:
        p.moveTo(50, 90);
        p.arcTo(5, 0, 90, 90, 210, -240);
        p.lineTo(50, 90);
        p.addEllipse(QPointF(50, 45), 25, 25);
        break;
    case 17: return путь(QPolygonF{{5, 50}, {95, 15}, {60, 50}, {95, 85}});
    case 18: return путь(звезда(ц, 47, 27, 6));
    case 19:
        // Upper half of an ellipse with centre (50, 70) and half-axes 45 and 55, so its top is at
        // y = 15.
        p.moveTo(5, 70);
        p.arcTo(5, 15, 90, 110, 180, -180);
        p.closeSubpath();
        break;
    case 20: return путь(QPolygonF{{10, 85}, {90, 85}, {10, 15}});
    // The centre lies below 50 because a triangle reaches twice as far up from its centre as down:
    // here the apex is at 58 - 48 = 10 and the base at 58 + 24 = 82.
    case 21: return путь(правильный(QPointF(50, 58), 48, 3, 90));
    case 22: return путь(QPolygonF{{20, 88}, {80, 88}, {50, 8}});
    case 23: return путь(QPolygonF{{5, 80}, {95, 80}, {30, 15}});
    case 24:
        p.moveTo(50, 5);
        p.arcTo(5, 5, 90, 90, 90, -180);
        p.arcTo(20, 5, 90, 90, 270, 180);
        break;
    case 25:
        p.moveTo(5, 80);
        p.lineTo(5, 50);
        p.cubicTo(35, 10, 65, 10, 95, 50);
        p.lineTo(95, 80);
        p.closeSubpath();
        break;
    case 26: return путь(звезда(ц, 47, 24, 7));
    case 27:
        p.moveTo(5, 85);
        p.lineTo(5, 55);
        // Each pass draws one arch 30 units wide, starting where the last one ended: 5 to 35, 35
        // to 65, 65 to 95. The control points at y = 25 only pull the curve, whose crest stands at
        // 32.5.
        for (int i = 0; i < 3; ++i) p.cubicTo(5 + 30 * i + 10, 25, 5 + 30 * i + 20, 25, 5 + 30 * (i + 1), 55);
        p.lineTo(95, 85);
        p.closeSubpath();
        break;
    // Centred at 54 for balance: the top tip is at y = 7 and the two lower tips come to about 92.
    case 28: return путь(звезда(QPointF(50, 54), 47, 19, 5));
    case 29: {
        QPolygonF z;
        for (int i = 0; i < 8; ++i) {
            // Tips are 45 degrees apart, and each inner point comes 40 degrees after its tip. Only
            // 5 degrees remain to the next tip, so the teeth have one long and one steep edge,
            // like a saw blade.
            const double a = qDegreesToRadians(90 + 45.0 * i), b = qDegreesToRadians(90 + 45.0 * i + 40);
            z << QPointF(50 + 46 * std::cos(a), 50 - 46 * std::sin(a))
              << QPointF(50 + 22 * std::cos(b), 50 - 22 * std::sin(b));
        }
        return путь(z);
    }
    case 30: return путь(правильный(QPointF(50, 53), 47, 5, 90));
    case 31: return путь(правильный(ц, 47, 6, 0));
    // A turn of 22.5 degrees puts vertices at 67.5 and 112.5 degrees, so the octagon has a level
    // top side. The hexagon gets one with no turn, from its vertices at 60 and 120.
    case 32: return путь(правильный(ц, 47, 8, 22.5));
    case 33: return путь(QPolygonF{{10, 80}, {92, 80}, {60, 22}, {10, 22}});
    case 34:
        p.addEllipse(QPointF(42, 50), 38, 38);
        p.addEllipse(QPointF(82, 50), 25, 25);
        p.setFillRule(Qt::OddEvenFill);
        {
            // A fill rule cannot remove the part of the small circle lying outside the large one,
            // so the bite is cut by path subtraction. The small circle enters from x = 57, while
            // the large one ends at x = 80.
            QPainterPath a, b;
            a.addEllipse(QPointF(42, 50), 38, 38);
            b.addEllipse(QPointF(82, 50), 25, 25);
            return a.subtracted(b);
        }
    case 35:
        return путь(QPolygonF{{15, 8},
                              {85, 8},
                              {85, 20},
                              {56, 20},
                              {56, 80},
                              {85, 80},
                              {85, 92},
                              {15, 92},
                              {15, 80},
                              {44, 80},
                              {44, 20},
                              {15, 20}});
    case 36: return путь(QPolygonF{{20, 8}, {80, 8}, {80, 20}, {34, 20}, {34, 80}, {80, 80}, {80, 92}, {20, 92}});
    case 37: {
        // Both rectangles run far past x = 80 and are cut there by the clip. That leaves the right
        // end open and square, with rounded corners on the left only. The wall is 10 thick: 18 - 8
        // at the top, 92 - 82 at the bottom.
        QPainterPath o, i;
        o.addRoundedRect(20, 8, 120, 84, 14, 14);
        i.addRoundedRect(30, 18, 120, 64, 6, 6);
        QPainterPath clip;
        clip.addRect(0, 0, 80, 100);
        return o.subtracted(i).intersected(clip);
    }
    case 38: return путь(QPolygonF{{15, 10}, {29, 10}, {29, 76}, {90, 76}, {90, 90}, {15, 90}});
    case 39: return путь(QPolygonF{{20, 5}, {32, 5}, {32, 80}, {75, 80}, {75, 92}, {20, 92}});
    case 40:
    case 41: {
        // The two angles share one construction and differ in their legs: figure 40 is 75 wide and
        // 80 high, figure 41 is 55 wide and 85 high.
        const double w = n == 40 ? 75 : 55;
        QPainterPath o, i;
        // The rectangles start 100 units above the box and extend past its right side, so after
        // clipping only their lower left corner is left, rounded outside by 16 and inside by 7.
        // Both legs are 11 thick: 26 - 15 across, and 90 - 79 at the bottom.
        o.addRoundedRect(15, 10 - 100, 100 + w, 180, 16, 16);
        i.addRoundedRect(26, 10 - 100, 100 + w, 169, 7, 7);
        QPainterPath clip;
        clip.addRect(15, n == 40 ? 10 : 5, w, 100);
        return o.subtracted(i).intersected(clip);
    }
    default: p.addRect(10, 10, 80, 80); break;
    }
    return p;
}

void нарисоватьКонтур(Sketch& s, int n, const QRectF& box)
{
    // QTransform applies the last added operation first, so a point is scaled and then shifted. In
    // the thumbnail box {3, 3, 34, 34} the centre (50, 50) goes to 3 + 17 = 20. Width and height
    // are scaled separately, so a box that is not square stretches the figure.
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width() / 100, box.height() / 100);
    s.path(t.map(контур(n)), LineKind::Contour, заливка);
}

QPixmap миниатюраФигуры(int n)
{
    return Sketch::make(40, 40, [n](Sketch& s) { нарисоватьКонтур(s, n, {3, 3, 34, 34}); });
}

void эскизКвадрата(Sketch& s)
{
    s.rect({30, 20, 110, 100}, LineKind::Contour, заливка);
    s.line({30, 120}, {140, 20}, LineKind::Thin);
    s.dimHorizontal({30, 120}, {140, 120}, 132);
}

void эскизМногоугольника(Sketch& s)
{
    const QPointF c(72, 98);
    const double R = 56;
    // With no turn, p[1] and p[2] stand at 60 and 120 degrees and are the ends of the top side,
    // which is why the side is dimensioned between them.
    const QPolygonF p = правильный(c, R, 6, 0);
    s.polygon(p, LineKind::Contour, заливка);
    s.circle(c, R, LineKind::Centre);
    // The inscribed circle touches the middles of the sides, at R * cos(180 / 6 degrees), about
    // 48.5 for R = 56. A sketch with another number of sides needs another angle here and for r
    // below.
    s.circle(c, R * std::cos(M_PI / 6), LineKind::Centre);
    s.dimAligned(p[2], p[1], 10);
    const double r = R * std::cos(M_PI / 6);
    s.dimVertical({c.x(), c.y() - r}, {c.x(), c.y() + r}, 148);
    s.dimVertical({c.x(), c.y() - R}, {c.x(), c.y() + R}, 168);
}

void эскизПрямоугольника(Sketch& s)
{
    s.rect({38, 25, 115, 85}, LineKind::Contour, заливка);
    s.line({38, 110}, {153, 25}, LineKind::Thin);
    s.dimVertical({38, 25}, {38, 110}, 26);
    s.dimHorizontal({38, 110}, {153, 110}, 122);
}

void эскизСкругленного(Sketch& s, bool полый)
{
    QPainterPath p;
    p.addRoundedRect(20, 30, 135, 90, 26, 26);
    // The inner contour is inset by 14, and its radius is smaller by the same amount, 26 - 14 =
    // 12. Both corner arcs therefore have their centre at (46, 56), the point both radius
    // dimensions start from. Changing one of these numbers alone breaks the even wall.
    if (полый) p.addRoundedRect(34, 44, 107, 62, 12, 12);
    p.setFillRule(Qt::OddEvenFill);
    s.path(p, LineKind::Contour, заливка);
    if (полый) {
        s.dimHorizontal({20, 30}, {155, 30}, 12);
        s.dimVertical({155, 30}, {155, 120}, 168);
        s.dimRadius({46, 56}, 26, 135);
        s.dimRadius({46, 56}, 12, 45);
        s.line({46, 56}, {62, 78}, LineKind::Thin);
        s.dimNarrow({72, 106}, {72, 120}, 10);
    } else {
        s.dimHorizontal({20, 30}, {155, 30}, 18);
        s.dimVertical({155, 30}, {155, 120}, 168);
        s.dimRadius({46, 56}, 26, 135);
        s.line({46, 56}, {60, 76}, LineKind::Thin);
    }
}

void эскизПараллелограмма(Sketch& s)
{
    const QPointF A(15, 110), B(120, 110), C(160, 28), D(55, 28);
    s.polygon({A, B, C, D}, LineKind::Contour, заливка);
    s.line(A, C, LineKind::Thin);
    s.line(B, D, LineKind::Thin);
    // The height dropped from D: its foot has the x of D and the y of the base A-B.
    s.line(D, {55, 110}, LineKind::Hidden);
    s.dimVertical({15, 28}, A, 8);
    s.dimHorizontal(A, C, 126);
    // The side A-D rises 82 over a run of 40, about 64 degrees, so the arc ends on that side.
    // Moving D means changing this number too.
    s.arc(A, 22, 0, 64, LineKind::Thin);
    s.arc({87.5, 69}, 10, 151, 59, LineKind::Thin);
}

void эскизРомба(Sketch& s)
{
    const QPointF A(12, 95), B(90, 50), C(168, 95), D(90, 140);
    s.polygon({A, B, C, D}, LineKind::Contour, заливка);
    s.line(A, C, LineKind::Thin);
    s.line(B, D, LineKind::Thin);
    // A-B rises 45 over a run of 78, about 30 degrees, and A-D falls as much, so the arc spans
    // from -30 to 30.
    s.arc(A, 20, -30, 60, LineKind::Thin);
}

void эскизДельтоида(Sketch& s)
{
    // The axis A-C rises to the right; the two other vertices mirror each other across it.
    const QPointF A(15, 100), C(165, 62);
    const QPointF ось = C - A;
    const double длина = std::hypot(ось.x(), ось.y());
    // Unit normal to the axis; on the screen it points down, so B1 lies above the axis and B2
    // below it. Because both are 60 from the same point P, the figure stays symmetric when A or C
    // is moved.
    const QPointF n(-ось.y() / длина, ось.x() / длина);
    const QPointF P = A + 0.3 * ось;
    const QPointF B1 = P - 60 * n, B2 = P + 60 * n;
    s.polygon({A, B1, C, B2}, LineKind::Contour, заливка);
    s.line(A, C, LineKind::Thin);
    s.line(B1, B2, LineKind::Thin);
    s.dimAligned(A, C, 64);
}

void эскизРавнобокой(Sketch& s)
{
    const QPointF A(10, 105), B(160, 105), C(118, 42), D(52, 42);
    s.polygon({A, B, C, D}, LineKind::Contour, заливка);
    s.line(A, C, LineKind::Thin);
    s.line(B, D, LineKind::Thin);
    s.dimVertical({118, 42}, {118, 105}, 142);
    s.arc(A, 22, 0, 61, LineKind::Thin);
    // From the direction of D-A at 236 degrees, 124 further brings the arc to 360, the direction
    // of D-C: the inner angle at D.
    s.arc(D, 16, 236, 124, LineKind::Thin);
}

void эскизТрапеции(Sketch& s)
{
    const QPointF A(12, 112), B(165, 112), C(130, 40), D(40, 40);
    s.polygon({A, B, C, D}, LineKind::Contour, заливка);
    s.line(A, C, LineKind::Thin);
    s.line(B, D, LineKind::Thin);
    s.dimHorizontal(A, D, 10);
    s.dimVertical({165, 40}, B, 150);
    // Carries the upper base on to the point above B, where the height dimension begins.
    s.line(C, {165, 40}, LineKind::Thin);
    s.text({24, 104}, QStringLiteral("1"));
    s.text({48, 50}, QStringLiteral("2"));
    s.text({122, 50}, QStringLiteral("3"));
    s.text({150, 104}, QStringLiteral("4"));
    s.text({88, 92}, QStringLiteral("D°"));
}

QPixmap эскизФигуры(int n)
{
    return Sketch::make(ширинаЭскиза, высотаЭскиза, [n](Sketch& s) {
        switch (n) {
        case 0: эскизКвадрата(s); break;
        case 1: эскизМногоугольника(s); break;
        case 2: эскизПрямоугольника(s); break;
        case 3: эскизСкругленного(s, false); break;
        case 4: эскизСкругленного(s, true); break;
        case 5: эскизПараллелограмма(s); break;
        case 6: эскизРомба(s); break;
        case 7: эскизДельтоида(s); break;
        case 8: эскизРавнобокой(s); break;
        case 9: эскизТрапеции(s); break;
        // Figures without a sketch of their own get the outline, enlarged to 150 x 150 inside the
        // 177 x 169 picture.
        default: нарисоватьКонтур(s, n, {14, 10, 150, 150}); break;
        }
    });
}

// A page arrow: a bar with a head, pointing down on the first page (more
// below) and up on the second; pressed, it is drawn sunk.
QPixmap стрелкаСтраниц(int i)
{
    // The index holds two facts: 2 and 3 point down, and the odd ones are pressed. The window's
    // arrow handlers compare pictures by these same indices, so the numbering must not be changed
    // on one side only.
    const bool вниз = i >= 2, нажата = i % 2 == 1;
    return Sketch::make(
        24, 86,
        [=](Sketch& s) {
            const double сдвиг = нажата ? 1 : 0;
            s.setColor(QColor(0, 0, 128));
            QPolygonF p;
            if (вниз)
                p << QPointF(8, 6) << QPointF(16, 6) << QPointF(16, 58) << QPointF(22, 58) << QPointF(12, 80)
                  << QPointF(2, 58) << QPointF(8, 58);
            else
                p << QPointF(8, 80) << QPointF(16, 80) << QPointF(16, 28) << QPointF(22, 28) << QPointF(12, 6)
                  << QPointF(2, 28) << QPointF(8, 28);
            p.translate(сдвиг, сдвиг);
            s.polygon(p, LineKind::Thin, нажата ? QColor(120, 140, 200) : QColor(90, 120, 220));
        },
        нажата ? QColor(200, 200, 200) : QColor(236, 236, 236));
}

KIT_PICTURES(регистрация)
{
    for (int n = 0; n < числоФигур; ++n) {
        kit::registerPicture(idМиниатюры(n), [n] { return миниатюраФигуры(n); });
        if (n < 10) kit::registerPicture(idЭскиза(n), [n] { return эскизФигуры(n); });
        // Outlines are registered for every figure under a separate name, so эскиз has something
        // to fall back on where no sketch exists. For figures 0 to 9 this name gives the same
        // drawing as the sketch.
        kit::registerPicture(QStringLiteral("figury_outline_%1").arg(n), [n] { return эскизФигуры(n); });
    }
    for (int i = 0; i < 4; ++i) kit::registerPicture(idСтрелки(i), [i] { return стрелкаСтраниц(i); });
}

}  // namespace

kit::Picture миниатюра(int n) { return kit::picture(idМиниатюры(n)); }

kit::Picture эскиз(int n)
{
    // The sketch id is asked first, so a picture registered later under idЭскиза for a figure
    // above 9 replaces its outline with no change here.
    const kit::Picture p = kit::picture(idЭскиза(n));
    return p.isNull() ? kit::picture(QStringLiteral("figury_outline_%1").arg(n)) : p;
}

}  // namespace figury
