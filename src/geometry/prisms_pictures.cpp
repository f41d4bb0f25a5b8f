// The sketches of the prisms and parallelepipeds of the solids window, with
// the vertex letters their captions name.
#include "geometry/solids_pictures.h"
#include "geometry/solids_sketch.h"

#include "kit/picture.h"

#include <QVector3D>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace geometry {

namespace {

using namespace sketches;

// A solid given by its vertices about the origin (x right, y up, z towards
// the viewer), drawn turned, with letters at some vertices, thin segments
// (diagonals) and shaded sections.
struct Solid {
    std::vector<QVector3D> v;
    std::vector<QVector3D> extra;  // points off the vertices, numbered after them
    std::map<int, QString> letters;
    std::vector<std::pair<int, int>> segments;
    std::vector<std::pair<int, int>> axes;
    std::vector<std::vector<int>> sections;
    std::vector<std::pair<QPointF, QString>> notes;  // picture offsets from the centre
    double yaw = 0.5, pitch = 0.35, scale = 60;
    std::optional<QPointF> letterCentre;
    bool fit = false;  // the outline's box centred in the picture, not the vertices' mean
};

QPixmap draw(const Solid& solid)
{
    return make([&](Sketch& s) {
        QPointF c(W / 2.0, H / 2.0 + 4);
        if (solid.fit) {
            QPolygonF outline;
            for (const auto& v : solid.v) {
                const QVector3D t = turn(v, solid.yaw, solid.pitch);
                outline << QPointF(solid.scale * t.x(), -solid.scale * t.y());
            }
            c -= outline.boundingRect().center();
        }
        const Polyhedron p = hull(solid.v);
        auto pt = drawPolyhedron(s, p, solid.yaw, solid.pitch, c, solid.scale);
        for (const auto& e : solid.extra) {
            const QVector3D t = turn(e, solid.yaw, solid.pitch);
            pt.emplace_back(c.x() + solid.scale * t.x(), c.y() - solid.scale * t.y());
        }
        for (const auto& sec : solid.sections) {
            QPolygonF poly;
            for (int i : sec) poly << pt[size_t(i)];
            QColor fill = срез;
            fill.setAlpha(110);
            s.polygon(poly, LineKind::Thin, fill);
        }
        for (const auto& [a, b] : solid.segments) s.line(pt[size_t(a)], pt[size_t(b)], LineKind::Thin);
        for (const auto& [a, b] : solid.axes) s.line(pt[size_t(a)], pt[size_t(b)], LineKind::Centre);
        // Letters stand outside the outline, away from the picture's centre
        // of the solid.
        QPointF mid;
        for (const auto& q : pt) mid += q;
        mid /= double(pt.size());
        if (solid.letterCentre) mid = *solid.letterCentre;
        for (const auto& [i, letter] : solid.letters) {
            QPointF d = pt[size_t(i)] - mid;
            const double l = std::hypot(d.x(), d.y());
            if (l > 0) d /= l;
            s.text(pt[size_t(i)] + d * 9, letter);
        }
        for (const auto& [at, note] : solid.notes) s.text(c + at, note);
    });
}

// A right prism on a base polygon (x, z) of height h: lower vertices 0..n−1,
// upper n..2n−1.
std::vector<QVector3D> prism(const std::vector<QPointF>& base, double h)
{
    std::vector<QVector3D> v;
    for (double y : {-h / 2, h / 2})
        for (const auto& b : base) v.emplace_back(float(b.x()), float(y), float(b.y()));
    return v;
}

std::vector<QPointF> regular(int n, double r, double turnDeg)
{
    std::vector<QPointF> b;
    for (int i = 0; i < n; ++i) {
        const double t = (turnDeg + 360.0 * i / n) * M_PI / 180;
        b.emplace_back(r * std::cos(t), r * std::sin(t));
    }
    return b;
}

QPixmap triangularPrism()
{
    Solid s;
    s.v = prism(regular(3, 0.9, 90), 2.0);
    // The diagonal section through a lower side and the opposite upper vertex.
    s.sections = {{1, 2, 3}};
    s.notes = {{{-4, 72}, QStringLiteral("a")}, {{-58, 0}, QStringLiteral("H")}};
    s.yaw = 0.75;
    s.pitch = 0.35;
    s.scale = 52;
    return draw(s);
}

QPixmap quadrangularPrism()
{
    // A, B, C, D below; E, F, G, H above them.
    Solid s;
    s.v = prism({{-0.7, 0.7}, {0.7, 0.7}, {0.7, -0.7}, {-0.7, -0.7}}, 2.0);
    s.letters = {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "E"}, {5, "F"}, {6, "G"}, {7, "H"}};
    s.sections = {{0, 2, 6, 4}};
    s.segments = {{0, 6}, {0, 7}, {0, 2}};
    s.yaw = 0.45;
    s.scale = 50;
    return draw(s);
}

QPixmap hexagonalPrism()
{
    // A lower and B upper on the front edge; C, D on the opposite edge; E, F
    // on the edge two sides away.
    Solid s;
    s.v = prism(regular(6, 0.85, 100), 1.9);
    s.letters = {{1, "A"}, {7, "B"}, {10, "C"}, {4, "D"}, {9, "E"}, {3, "F"}};
    s.sections = {{1, 4, 10, 7}};
    s.segments = {{1, 10}, {1, 9}, {1, 3}, {3, 9}};
    s.yaw = 0.15;
    s.pitch = 0.4;
    s.scale = 52;
    return draw(s);
}

QPixmap parallelepiped()
{
    Solid s;
    // AD along the front, AB into the depth.
    s.v = prism({{-1.0, 0.55}, {-1.0, -0.55}, {1.0, -0.55}, {1.0, 0.55}}, 1.3);
    s.letters = {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "E"}, {5, "F"}, {6, "G"}, {7, "H"}};
    s.segments = {{0, 6}, {0, 2}, {0, 5}, {0, 7}};
    s.yaw = 0.4;
    s.scale = 56;
    return draw(s);
}

// A regular pyramid on an N-gon: base vertices 0..N−1, the apex N, the
// base centre as the first extra point.
QPixmap regularPyramid(int N)
{
    Solid s;
    for (const auto& b : regular(N, 1.0, 90 + 180.0 / N)) s.v.emplace_back(float(b.x()), -0.8f, float(b.y()));
    s.v.emplace_back(0.f, 1.1f, 0.f);
    s.extra = {{0.f, -0.8f, 0.f}};
    s.axes = {{N, N + 1}};
    s.notes = {{{-4, 78}, QStringLiteral("a")}};
    s.yaw = 0.3;
    s.pitch = 0.3;
    s.scale = 64;
    return draw(s);
}

// A regular truncated pyramid: lower vertices 0..N−1, upper N..2N−1.
Solid truncated(int N, double turnDeg)
{
    Solid s;
    const auto lower = regular(N, 1.0, turnDeg), upper = regular(N, 0.55, turnDeg);
    for (const auto& b : lower) s.v.emplace_back(float(b.x()), -0.75f, float(b.y()));
    for (const auto& b : upper) s.v.emplace_back(float(b.x()), 0.75f, float(b.y()));
    s.yaw = 0.25;
    s.pitch = 0.4;
    s.scale = 70;
    return s;
}

QPixmap truncatedTriangular()
{
    // ABC below, DEF above; G, H the midpoints of AB and DE.
    Solid s = truncated(3, 150);
    s.extra = {(s.v[0] + s.v[1]) / 2, (s.v[3] + s.v[4]) / 2};
    s.letters = {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "E"}, {5, "F"}, {6, "G"}, {7, "H"}};
    s.sections = {{6, 2, 5, 7}};
    s.letterCentre = QPointF(W / 2.0, H / 2.0);
    return draw(s);
}

QPixmap truncatedQuadrangular()
{
    Solid s = truncated(4, 135);
    s.letters = {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "E"}, {5, "F"}, {6, "G"}, {7, "H"}};
    s.sections = {{0, 2, 6, 4}};
    return draw(s);
}

QPixmap truncatedHexagonal()
{
    Solid s = truncated(6, 120);
    s.letters = {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "E"},  {5, "F"},
                 {6, "G"}, {7, "H"}, {8, "K"}, {9, "L"}, {10, "M"}, {11, "N"}};
    s.sections = {{0, 2, 8, 6}, {1, 4, 10, 7}};
    return draw(s);
}

QPixmap truncatedNGonal()
{
    // The section through the edges AB and DC, k sides apart below.
    Solid s = truncated(8, 112.5);
    s.letters = {{0, "A"}, {8, "B"}, {11, "C"}, {3, "D"}};
    s.sections = {{0, 3, 11, 8}};
    return draw(s);
}

QPixmap equalEdgesOnRectangle()
{
    // ABCD below, the apex E above the crossing of the diagonals.
    Solid s;
    for (const auto& b : std::vector<QPointF>{{-1.1, 0.6}, {-1.1, -0.6}, {1.1, -0.6}, {1.1, 0.6}})
        s.v.emplace_back(float(b.x()), -0.7f, float(b.y()));
    s.v.emplace_back(0.f, 1.1f, 0.f);
    s.extra = {{0.f, -0.7f, 0.f}};
    s.letters = {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "E"}};
    s.sections = {{1, 3, 4}};
    s.segments = {{0, 2}};
    s.axes = {{4, 5}};
    s.yaw = 0.35;
    s.pitch = 0.35;
    s.scale = 62;
    return draw(s);
}

// Vertices about their mean, so that the hull sees the origin inside.
std::vector<QVector3D> centred(std::vector<QVector3D> v)
{
    QVector3D m;
    for (const auto& p : v) m += p;
    m /= float(v.size());
    for (auto& p : v) p -= m;
    return v;
}

// Where the segments ab and cd of the (x, z) plane cross.
QPointF crossing(QPointF a, QPointF b, QPointF c, QPointF d)
{
    const QPointF r = b - a, q = d - c;
    const double t = ((c.x() - a.x()) * q.y() - (c.y() - a.y()) * q.x()) / (r.x() * q.y() - r.y() * q.x());
    return a + t * r;
}

QPixmap prismOnTriangle()
{
    // ABC below, DEF above them.
    Solid s;
    s.v = prism({{-1.05, 0.45}, {0.95, 0.6}, {0.25, -0.7}}, 1.9);
    s.letters = {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "E"}, {5, "F"}};
    s.yaw = 0.3;
    s.pitch = 0.35;
    s.scale = 54;
    return draw(s);
}

QPixmap inclinedParallelepiped()
{
    // A front left, B front right, C back right, D back left; E, F, G, H
    // above them along the slanted edges.
    const std::vector<QPointF> base = {{-1.0, 0.45}, {0.6, 0.45}, {1.05, -0.45}, {-0.55, -0.45}};
    Solid s;
    for (const auto& b : base) s.v.emplace_back(float(b.x()), -0.65f, float(b.y()));
    for (const auto& b : base) s.v.emplace_back(float(b.x() + 0.3), 0.65f, float(b.y() - 0.35));
    s.v = centred(s.v);
    s.letters = {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "E"}, {5, "F"}, {6, "G"}, {7, "H"}};
    s.segments = {{0, 2}, {1, 3}, {0, 6}};
    s.yaw = -0.3;
    s.pitch = 0.5;
    s.scale = 54;
    return draw(s);
}

QPixmap regularNGonalPrism()
{
    // A and D lower vertices some sides apart, B and C above them.
    Solid s;
    s.v = prism(regular(7, 0.95, 100), 1.9);
    s.letters = {{2, "A"}, {9, "B"}, {11, "C"}, {4, "D"}};
    s.sections = {{2, 4, 11, 9}};
    s.yaw = 0.2;
    s.pitch = 0.4;
    s.scale = 52;
    return draw(s);
}

// A right prism on the quadrilateral ABCD (x, z), EFGH above; O, where the
// diagonals of the base cross, is the extra point 8.
QPixmap prismWithCrossing(const std::vector<QPointF>& base)
{
    Solid s;
    s.v = centred(prism(base, 1.5));
    const QPointF o = crossing(base[0], base[2], base[1], base[3]);
    const QVector3D shift = prism(base, 1.5)[0] - s.v[0];
    s.extra = {QVector3D(float(o.x()), -0.75f, float(o.y())) - shift};
    s.letters = {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "E"}, {5, "F"}, {6, "G"}, {7, "H"}, {8, "O"}};
    s.segments = {{0, 2}, {1, 3}};
    s.yaw = 0.3;
    s.pitch = 0.45;
    s.scale = 56;
    return draw(s);
}

// The centre of the circle through three points of the (x, z) plane.
QPointF circumcentre(QPointF a, QPointF b, QPointF c)
{
    const double d = 2 * (a.x() * (b.y() - c.y()) + b.x() * (c.y() - a.y()) + c.x() * (a.y() - b.y()));
    const double a2 = a.x() * a.x() + a.y() * a.y(), b2 = b.x() * b.x() + b.y() * b.y(),
                 c2 = c.x() * c.x() + c.y() * c.y();
    return {(a2 * (b.y() - c.y()) + b2 * (c.y() - a.y()) + c2 * (a.y() - b.y())) / d,
            (a2 * (c.x() - b.x()) + b2 * (a.x() - c.x()) + c2 * (b.x() - a.x())) / d};
}

// A pyramid on the base polygon (x, z) with its apex at height h over the
// point `foot`: base vertices 0..n−1, the apex n, the foot n+1, then `more`
// points of the base plane.
Solid pyramidOver(const std::vector<QPointF>& base, QPointF foot, double h, const std::vector<QPointF>& more = {})
{
    Solid s;
    for (const auto& b : base) s.v.emplace_back(float(b.x()), 0.f, float(b.y()));
    s.v.emplace_back(float(foot.x()), float(h), float(foot.y()));
    s.extra.emplace_back(float(foot.x()), 0.f, float(foot.y()));
    for (const auto& m : more) s.extra.emplace_back(float(m.x()), 0.f, float(m.y()));
    // About the middle of the solid, so that the hull sees the origin inside.
    QVector3D mid;
    for (const auto& v : s.v) mid += v;
    mid /= float(s.v.size());
    for (auto& v : s.v) v -= mid;
    for (auto& e : s.extra) e -= mid;
    const int n = int(base.size());
    s.axes = {{n, n + 1}};
    s.yaw = 0.3;
    s.pitch = 0.35;
    s.scale = 58;
    s.fit = true;
    return s;
}

QPixmap equalEdgesOnRightTriangle()
{
    // The right angle at C; the apex D over the midpoint of the hypotenuse AB.
    const std::vector<QPointF> b = {{-1.2, 0.5}, {1.2, 0.5}, {-0.4, -0.63}};
    Solid s = pyramidOver(b, (b[0] + b[1]) / 2, 1.8);
    s.letters = {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}};
    s.yaw = 0.75;
    return draw(s);
}

QPixmap equalEdgesOnIsoscelesTriangle()
{
    // AB = AC; E the midpoint of BC, the section ADE the plane of symmetry.
    const std::vector<QPointF> b = {{-1.2, -0.1}, {0.9, 0.75}, {0.9, -0.75}};
    Solid s = pyramidOver(b, circumcentre(b[0], b[1], b[2]), 1.8, {(b[1] + b[2]) / 2});
    s.letters = {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {5, "E"}};
    s.sections = {{0, 5, 3}};
    s.yaw = -0.55;
    return draw(s);
}

QPixmap equalEdgesOnTriangle()
{
    const std::vector<QPointF> b = {{-1.2, 0.5}, {1.15, 0.45}, {0.1, -0.8}};
    Solid s = pyramidOver(b, circumcentre(b[0], b[1], b[2]), 1.8);
    s.letters = {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}};
    return draw(s);
}

QPixmap equalEdgesOnTrapezoid()
{
    // AD the longer base in front, BC behind; the apex E over the centre of
    // the circle through the four vertices.
    const std::vector<QPointF> b = {{-1.2, 0.55}, {-0.6, -0.6}, {0.6, -0.6}, {1.2, 0.55}};
    Solid s = pyramidOver(b, circumcentre(b[0], b[1], b[2]), 1.7);
    s.letters = {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "E"}};
    return draw(s);
}

// A pyramid with its apex E (or D) straight above a base vertex.
QPixmap heightThroughAcuteVertex()
{
    // The right angle at C; D above A.
    const std::vector<QPointF> b = {{-1.1, 0.6}, {1.2, 0.6}, {-1.1, -0.7}};
    Solid s = pyramidOver(b, b[0], 1.9);
    s.axes.clear();
    s.letters = {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}};
    s.yaw = 0.35;
    return draw(s);
}

QPixmap heightThroughRightVertex()
{
    // The right angle at C; D above C; H the foot of the base height from C.
    const QPointF A(-1.2, 0.6), B(1.2, -0.7), C(-1.2, -0.7);
    const QPointF d = B - A;
    const double t = ((C.x() - A.x()) * d.x() + (C.y() - A.y()) * d.y()) / (d.x() * d.x() + d.y() * d.y());
    Solid s = pyramidOver({A, B, C}, C, 1.9, {A + t * d});
    s.axes.clear();
    s.letters = {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {5, "H"}};
    s.segments = {{2, 5}, {3, 5}};
    s.yaw = -0.5;
    return draw(s);
}

QPixmap heightThroughRectangleVertex()
{
    // ABCD below, the apex E above D.
    const std::vector<QPointF> b = {{-1.2, 0.6}, {1.2, 0.6}, {1.2, -0.6}, {-1.2, -0.6}};
    Solid s = pyramidOver(b, b[3], 1.8);
    s.axes.clear();
    s.letters = {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "E"}};
    s.segments = {{0, 2}};
    s.yaw = 0.35;
    return draw(s);
}

// The centre of the circle inscribed in the triangle abc.
QPointF incentre(QPointF a, QPointF b, QPointF c)
{
    const double la = std::hypot(b.x() - c.x(), b.y() - c.y()), lb = std::hypot(a.x() - c.x(), a.y() - c.y()),
                 lc = std::hypot(a.x() - b.x(), a.y() - b.y());
    return (la * a + lb * b + lc * c) / (la + lb + lc);
}

QPixmap equalFaceAnglesOnTriangle()
{
    const std::vector<QPointF> b = {{-1.2, 0.55}, {1.2, 0.5}, {0.2, -0.8}};
    Solid s = pyramidOver(b, incentre(b[0], b[1], b[2]), 1.6);
    s.letters = {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}};
    return draw(s);
}

QPixmap equalFaceAnglesOnRhombus()
{
    // ABCD around the rhombus, AC the long diagonal; the apex E over the crossing.
    const std::vector<QPointF> b = {{-1.3, 0}, {0, 0.75}, {1.3, 0}, {0, -0.75}};
    Solid s = pyramidOver(b, {0, 0}, 1.6);
    s.letters = {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "E"}};
    s.segments = {{0, 2}, {1, 3}};
    s.yaw = 0.25;
    return draw(s);
}

KIT_PICTURES(registrations)
{
    const auto reg = [](int n, kit::PictureMaker m) { kit::registerPicture(solidsPictureId(n), std::move(m)); };
    reg(8, triangularPrism);
    reg(16, quadrangularPrism);
    reg(9, hexagonalPrism);
    reg(11, parallelepiped);
    reg(0, [] { return regularPyramid(3); });
    reg(1, [] { return regularPyramid(4); });
    reg(2, [] { return regularPyramid(6); });
    reg(3, [] { return regularPyramid(7); });
    reg(25, truncatedTriangular);
    reg(26, truncatedQuadrangular);
    reg(27, truncatedHexagonal);
    reg(28, truncatedNGonal);
    reg(29, equalEdgesOnRectangle);
    reg(30, equalEdgesOnRightTriangle);
    reg(31, equalEdgesOnIsoscelesTriangle);
    reg(32, equalEdgesOnTriangle);
    reg(33, equalEdgesOnTrapezoid);
    reg(37, heightThroughAcuteVertex);
    reg(38, heightThroughRightVertex);
    reg(39, heightThroughRectangleVertex);
    reg(40, equalFaceAnglesOnTriangle);
    reg(41, equalFaceAnglesOnRhombus);
    reg(34, prismOnTriangle);
    reg(18, inclinedParallelepiped);
    reg(23, regularNGonalPrism);
    // AB into the depth on the left, AD along the front.
    reg(35, [] { return prismWithCrossing({{-1.1, 0.5}, {-0.6, -0.6}, {1.2, -0.6}, {0.7, 0.5}}); });
    // AD the longer base in front, BC the shorter behind it.
    reg(36, [] { return prismWithCrossing({{-1.2, 0.55}, {-0.55, -0.55}, {0.7, -0.55}, {1.2, 0.55}}); });
}

}  // namespace

}  // namespace geometry
