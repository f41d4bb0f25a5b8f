// Thumbnails (40 x 40 px) and dimensioned sketches (200 x 150 px, shape 9
// 233 x 165) of the developed-length window's bend shapes.
#include "kit/picture.h"
#include "kit/sketch.h"

#include <QPainterPath>
#include <cmath>

namespace {

using kit::LineKind;
using kit::Sketch;

// A strip bent along a path: the outline drawn as a thick polyline.

QPolygonF shape(int n, double k, double ox, double oy)
{
    // Centre lines of the shapes in a 40-unit box, scaled by k.
    QPolygonF p;
    switch (n) {
    case 2: p << QPointF(6, 4) << QPointF(6, 34) << QPointF(36, 34); break;
    case 3: p << QPointF(6, 6) << QPointF(6, 34) << QPointF(34, 34) << QPointF(34, 12); break;
    case 4: p << QPointF(4, 34) << QPointF(18, 34) << QPointF(18, 8) << QPointF(36, 8); break;
    case 5:
        p << QPointF(2, 34) << QPointF(10, 34) << QPointF(10, 8) << QPointF(30, 8) << QPointF(30, 34)
          << QPointF(38, 34);
        break;
    case 8: p << QPointF(2, 32) << QPointF(12, 32) << QPointF(28, 10) << QPointF(38, 10); break;
    case 9: p << QPointF(4, 34) << QPointF(20, 6) << QPointF(36, 34); break;
    default: break;
    }
    for (QPointF& q : p) q = QPointF(ox + q.x() * k, oy + q.y() * k);
    return p;
}

QPixmap thumb(int n)
{
    return Sketch::make(40, 40, [n](Sketch& s) {
        if (n == 1) {
            s.arc({20, 30}, 16, 0, 180);
            s.arc({20, 30}, 12, 0, 180);
            return;
        }
        s.polyline(shape(n, 1, 0, 0));
    });
}

const kit::PictureRegistration t1("bend1_thumb", [] { return thumb(1); });
const kit::PictureRegistration t2("bend2_thumb", [] { return thumb(2); });
const kit::PictureRegistration t3("bend3_thumb", [] { return thumb(3); });
const kit::PictureRegistration t4("bend4_thumb", [] { return thumb(4); });
const kit::PictureRegistration t5("bend5_thumb", [] { return thumb(5); });
const kit::PictureRegistration t8("bend8_thumb", [] { return thumb(8); });
const kit::PictureRegistration t9("bend9_thumb", [] { return thumb(9); });

// Shape 1: an arc through A°, its thickness S (label at 152, 28 px) and L beneath.
const kit::PictureRegistration s1("bend1", [] {
    return Sketch::make(200, 150, [](Sketch& s) {
        const QPointF c(90, 100);
        s.arc(c, 60, 20, 140);
        s.arc(c, 70, 20, 140);
        s.line(c + QPointF(60 * std::cos(20 * M_PI / 180), -60 * std::sin(20 * M_PI / 180)),
               c + QPointF(70 * std::cos(20 * M_PI / 180), -70 * std::sin(20 * M_PI / 180)));
        s.line(c + QPointF(60 * std::cos(160 * M_PI / 180), -60 * std::sin(160 * M_PI / 180)),
               c + QPointF(70 * std::cos(160 * M_PI / 180), -70 * std::sin(160 * M_PI / 180)));
        s.dimAngle(c, 30, 20, 140, QStringLiteral("A°"));
        s.dimRadius(c, 60, 110, QStringLiteral("R"));
        s.dimNarrow(c + QPointF(0, -60), c + QPointF(0, -70), 10);
        s.line({149, 33}, {93, 33}, LineKind::Thin);  // ends short of the S
        s.dimHorizontal({20, 135}, {180, 135}, 140, QStringLiteral("L"));
    });
});

// Shapes 2 to 5: strips with the outside sizes; S at the right (label 152..172, 100 px).
QPixmap bent(int n)
{
    return Sketch::make(200, 150, [n](Sketch& s) {
        const QPolygonF p = shape(n, 3.4, 20, 4);
        s.polyline(p);
        QPolygonF q = p;
        for (QPointF& pt : q) pt += QPointF(5, -5);
        s.polyline(q, LineKind::Thin);
        const QString h = n == 3 ? QStringLiteral("h2") : QStringLiteral("h");
        switch (n) {
        case 2:
            s.dimVertical(p[0], p[1], 8, h);
            s.dimHorizontal(p[1], p[2], 145, QStringLiteral("L1"));
            break;
        case 3:
            s.dimVertical(p[0], p[1], 8, QStringLiteral("h2"));
            s.dimHorizontal(p[1], p[2], 145, QStringLiteral("L1"));
            s.dimVertical(p[3], p[2], 150, QStringLiteral("h1"));
            break;
        case 4:
            s.dimHorizontal(p[0], p[1], 145, QStringLiteral("L1"));
            s.dimVertical(p[2], p[1], 40, h);
            s.dimHorizontal(p[2], p[3], 12, QStringLiteral("L2"));
            break;
        default:
            s.dimHorizontal(p[0], p[1], 145, QStringLiteral("L1"));
            s.dimHorizontal(p[2], p[3], 12, QStringLiteral("L3"));
            s.dimHorizontal(p[4], p[5], 145, QStringLiteral("L2"));
            s.dimVertical(p[2], p[1], 60, h);
            break;
        }
        // Ends short of the letter, which stands at 152 or at 172.
        s.leader({p.last().x() - 4, p.last().y() - 2}, {170, 110}, 0);
    });
}

const kit::PictureRegistration s2("bend2", [] { return bent(2); });
const kit::PictureRegistration s3("bend3", [] { return bent(3); });
const kit::PictureRegistration s4("bend4", [] { return bent(4); });
const kit::PictureRegistration s5("bend5", [] { return bent(5); });

// Shape 8: the centre line with its legs, arcs and inclined run.
const kit::PictureRegistration s8("bend8", [] {
    return Sketch::make(200, 150, [](Sketch& s) {
        const QPolygonF p = shape(8, 4.5, 10, -10);
        s.polyline(p, LineKind::Centre);
        s.polyline(p);
        s.dimHorizontal(p[0], p[1], 140, QStringLiteral("L1"));
        s.dimHorizontal(p[2], p[3], 20, QStringLiteral("L2"));
        s.dimHorizontal(p[0], p[3], 8, QStringLiteral("L"));
        s.dimAngle(p[1], 26, 0, 54, QStringLiteral("A°"));
        s.text(p[1] + QPointF(-8, 14), QStringLiteral("R1"));
        s.text(p[2] + QPointF(6, -12), QStringLiteral("R2"));
    });
});

// Shape 9: an inverted V with the included angle, the inner radius and the width.
const kit::PictureRegistration s9("bend9", [] {
    return Sketch::make(233, 165, [](Sketch& s) {
        const QPointF top(105, 30);
        const QPointF l(30, 140), r(180, 140);
        s.line(top, l);
        s.line(top, r);
        s.line(top + QPointF(0, 10), l + QPointF(10, 0));
        s.line(top + QPointF(0, 10), r + QPointF(-10, 0));
        s.dimHorizontal(l, r, 158, QStringLiteral("L"));
        s.dimAngle(top, 40, 236, 68, QStringLiteral("A°"));
        s.text(top + QPointF(0, -12), QStringLiteral("R"));
        s.leader(r + QPointF(-5, -4), {200, 108}, 0);
    });
});

}  // namespace
