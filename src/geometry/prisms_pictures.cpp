// The sketches of the prisms and parallelepipeds of the solids window, with
// the vertex letters their captions name.
#include "geometry/solids_pictures.h"
#include "geometry/solids_sketch.h"

#include "kit/picture.h"

#include <QVector3D>
#include <cmath>
#include <map>
#include <vector>

namespace geometry {

namespace {

using namespace sketches;

// A solid given by its vertices about the origin (x right, y up, z towards
// the viewer), drawn turned, with letters at some vertices, thin segments
// (diagonals) and shaded sections.
struct Solid {
    std::vector<QVector3D> v;
    std::map<int, QString> letters;
    std::vector<std::pair<int, int>> segments;
    std::vector<std::vector<int>> sections;
    std::vector<std::pair<QPointF, QString>> notes;   // picture offsets from the centre
    double yaw = 0.5, pitch = 0.35, scale = 60;
};

QPixmap draw(const Solid& solid)
{
    return make([&](Sketch& s) {
        const QPointF c(W / 2.0, H / 2.0 + 4);
        const Polyhedron p = hull(solid.v);
        const auto pt = drawPolyhedron(s, p, solid.yaw, solid.pitch, c, solid.scale);
        for (const auto& sec : solid.sections) {
            QPolygonF poly;
            for (int i : sec) poly << pt[size_t(i)];
            QColor fill = срез;
            fill.setAlpha(110);
            s.polygon(poly, LineKind::Thin, fill);
        }
        for (const auto& [a, b] : solid.segments) s.line(pt[size_t(a)], pt[size_t(b)], LineKind::Thin);
        // Letters stand outside the outline, away from the picture's centre
        // of the solid.
        QPointF mid;
        for (const auto& q : pt) mid += q;
        mid /= double(pt.size());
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
    s.yaw = -0.35;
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

const struct Registrations {
    Registrations()
    {
        const auto reg = [](int n, kit::PictureMaker m) { kit::registerPicture(solidsPictureId(n), std::move(m)); };
        reg(8, triangularPrism);
        reg(16, quadrangularPrism);
        reg(9, hexagonalPrism);
        reg(11, parallelepiped);
    }
} registrations;

}  // namespace

}  // namespace geometry
