// The sketches of the solids window, drawn with the drawing kit at the size of
// the sketch box (3015 x 3135 twips): polyhedra in a turned parallel view with
// their hidden edges dashed, bodies of rotation as a view with the ellipses
// of their circles.
#include "geometry/solids_pictures.h"
#include "geometry/solids_sketch.h"

#include "kit/picture.h"
#include "kit/sketch.h"

#include <QVector3D>
#include <cmath>
#include <vector>

namespace geometry {

// Key under which the registrations at the end of this namespace store a sketch, so both sides
// have to form it here: solid 107 gives "solids-107", distinct from "solids-7".
QString solidsPictureId(int n) { return QStringLiteral("solids-%1").arg(n); }

namespace sketches {

QFont letters() { return kit::font(QStringLiteral("MS Sans Serif"), 8.25, true); }

// Common frame of the sketches: the letter font is set before `draw` runs, so a sketch can write
// its texts without choosing a font itself.
QPixmap make(const std::function<void(Sketch&)>& draw)
{
    return Sketch::make(W, H, [&](Sketch& s) {
        s.setFont(letters());
        draw(s);
    });
}

// ---- polyhedra ------------------------------------------------------------------

// The faces of the convex hull of points lying on a sphere about the origin.
Polyhedron hull(std::vector<QVector3D> v)
{
    // The vertices are copied in their given order, since the faces hold indices into this list
    // rather than points.
    Polyhedron p{v, {}};
    std::vector<QVector3D> normals;
    const int n = int(v.size());
    // Tries the plane through each triple of vertices and keeps those that bound the solid. The
    // cost grows with the fourth power of the vertex count, which is fine here: the largest list,
    // 20 vertices, has 1140 triples.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            for (int k = j + 1; k < n; ++k) {
                QVector3D nrm = QVector3D::crossProduct(v[j] - v[i], v[k] - v[i]);
                // A triple with a repeated or collinear point spans no plane, and its near-zero
                // normal would have no usable direction.
                if (nrm.length() < 1e-6f) continue;
                nrm.normalize();
                float d = QVector3D::dotProduct(nrm, v[i]);
                // d is the plane's distance from the origin; making it positive turns the normal
                // outward, which holds only while the origin lies inside the solid. A plane
                // through the origin has d = 0 and either direction, but the next test drops it
                // because vertices lie on both sides, as with the octahedron's equator.
                if (d < 0) {
                    nrm = -nrm;
                    d = -d;
                }
                bool outside = false;
                // A plane carries a face only when no vertex lies beyond it. The tolerance absorbs
                // float rounding, which could otherwise reject a true face because of its own
                // corners.
                for (const auto& q : v) outside = outside || QVector3D::dotProduct(nrm, q) > d + 1e-4f;
                if (outside) continue;
                bool known = false;
                // A face with more than three corners is met by several triples: a cube's square
                // by 4, a dodecahedron's pentagon by 10. Outward normals differ from face to face
                // on a convex solid, so comparing them is enough to keep just the first.
                for (const auto& m : normals) known = known || (m - nrm).length() < 1e-4f;
                if (known) continue;
                normals.push_back(nrm);
                std::vector<int> face;
                QVector3D c;
                // Collects all vertices in the plane, not just the triple that found it, so that
                // squares and pentagons come out whole.
                for (int m = 0; m < n; ++m)
                    if (std::abs(QVector3D::dotProduct(nrm, v[size_t(m)]) - d) < 1e-4f) {
                        face.push_back(m);
                        c += v[size_t(m)];
                    }
                c /= float(face.size());
                // Order the vertices around the face's centre.
                const QVector3D e1 = (v[size_t(face[0])] - c).normalized();
                // e1, e2 and the outward normal form a right-handed set, so rising angles run
                // anticlockwise as seen from outside.
                const QVector3D e2 = QVector3D::crossProduct(nrm, e1);
                // Sorting by angle makes neighbours in the list, the last and first included, the
                // ends of real edges. drawPolyhedron and polyhedronSketch read edges that way;
                // index order could join opposite corners of a square.
                std::sort(face.begin(), face.end(), [&](int a, int b) {
                    const QVector3D da = v[size_t(a)] - c, db = v[size_t(b)] - c;
                    return std::atan2(QVector3D::dotProduct(da, e2), QVector3D::dotProduct(da, e1))
                        < std::atan2(QVector3D::dotProduct(db, e2), QVector3D::dotProduct(db, e1));
                });
                p.faces.push_back(face);
            }
    return p;
}

// Turned by `yaw` about the vertical and tipped by `pitch` towards the viewer;
// x right, y up, z towards the viewer.
QVector3D turn(const QVector3D& p, double yaw, double pitch)
{
    const double cy = std::cos(yaw), sy = std::sin(yaw), cp = std::cos(pitch), sp = std::sin(pitch);
    // The yaw comes first and the pitch then acts on its result; swapping them would tilt the
    // vertical axis sideways.
    const double x = p.x() * cy + p.z() * sy, z = -p.x() * sy + p.z() * cy;
    // A positive pitch shows the solid from above: with 0.42 the point (0, 1, 0) goes to about (0,
    // 0.91, 0.41), nearer the viewer, while a point in front moves down.
    const double y = p.y() * cp - z * sp, z2 = p.y() * sp + z * cp;
    return QVector3D(float(x), float(y), float(z2));
}

// Draws the polyhedron filling a box about the centre; returns the picture
// points of the vertices.
std::vector<QPointF> drawPolyhedron(Sketch& s, const Polyhedron& p, double yaw, double pitch, QPointF c, double scale)
{
    std::vector<QVector3D> t;
    for (const auto& v : p.v) t.push_back(turn(v, yaw, pitch));
    std::vector<QPointF> pt;
    // Parallel projection: the depth z is dropped, and y changes sign because it grows downwards
    // in the picture.
    for (const auto& v : t) pt.emplace_back(c.x() + scale * v.x(), c.y() - scale * v.y());
    std::vector<bool> front;
    for (const auto& f : p.faces) {
        // Three corners give the normal of the whole face, so each face must be flat and list its
        // corners in ring order, as hull leaves them.
        QVector3D n = QVector3D::crossProduct(t[size_t(f[1])] - t[size_t(f[0])], t[size_t(f[2])] - t[size_t(f[0])]);
        QVector3D centre;
        for (int i : f) centre += t[size_t(i)];
        if (QVector3D::dotProduct(n, centre) < 0) n = -n;  // outward: the solid stands about the origin
        // A face seen exactly edge-on counts as looking away, and the small threshold keeps
        // rounding from turning it to the front.
        front.push_back(n.z() > 1e-6f);
    }
    // Faces towards the viewer are filled; an edge is hidden when both its faces look away.
    for (size_t i = 0; i < p.faces.size(); ++i) {
        if (!front[i]) continue;
        QPolygonF poly;
        for (int v : p.faces[i]) poly << pt[size_t(v)];
        s.polygon(poly, LineKind::Thin, тело);
    }
    // The first pass draws the hidden edges and the second the visible ones, so contours cover
    // dashes where they cross. Both come after the fills, which would otherwise paint over the
    // dashed lines.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < p.faces.size(); ++i) {
            const auto& f = p.faces[i];
            for (size_t k = 0; k < f.size(); ++k) {
                const int a = f[k], b = f[(k + 1) % f.size()];
                bool visible = false;
                // Looks for the faces sharing this edge. Neighbouring faces run along it in
                // opposite directions, hence the test both ways round; one front face is enough to
                // make it visible. Each edge is reached from both its faces and so drawn twice,
                // with the same result.
                for (size_t j = 0; j < p.faces.size(); ++j) {
                    const auto& g = p.faces[j];
                    for (size_t m = 0; m < g.size(); ++m) {
                        const int x = g[m], y = g[(m + 1) % g.size()];
                        if ((x == a && y == b) || (x == b && y == a)) visible = visible || front[j];
                    }
                }
                if (visible == (pass == 1))
                    s.line(pt[size_t(a)], pt[size_t(b)], visible ? LineKind::Contour : LineKind::Hidden);
            }
        }
    return pt;
}

}  // namespace sketches

namespace {

using namespace sketches;

// The golden ratio, about 1.618, from which the icosahedron and dodecahedron take their
// coordinates.
const double φ = (1 + std::sqrt(5.0)) / 2;

// The corners at ±1 put the centre at the origin, as hull and drawPolyhedron require; the edge is
// 2, or 100 picture units at scale 50 before turning.
Polyhedron cube()
{
    std::vector<QVector3D> v;
    for (int x : {-1, 1})
        for (int y : {-1, 1})
            for (int z : {-1, 1}) v.emplace_back(x, y, z);
    return hull(v);
}

Polyhedron tetrahedron()
{
    // Standing on a face, with one vertex on top.
    const float r = 1, h = float(std::sqrt(8.0) / 3);
    // The four vertices lie on the unit sphere: the base stands at height -1/3 with radius √(8/9),
    // and 8/9 + 1/9 = 1. This keeps the origin at the solid's centre, on which the outward normals
    // depend.
    std::vector<QVector3D> v = {{0, 1, 0}};
    for (int i = 0; i < 3; ++i) {
        const double a = 2 * M_PI * i / 3;
        v.emplace_back(float(std::sqrt(8.0 / 9) * std::cos(a)) * r, -1.0f / 3,
                       float(std::sqrt(8.0 / 9) * std::sin(a)) * r);
    }
    (void)h;
    return hull(v);
}

Polyhedron octahedron() { return hull({{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}); }

// Twelve vertices: (0, ±1, ±φ) and its cyclic shifts. The edge is 2, as between (0, -1, φ) and (0,
// 1, φ), and the vertices lie about 1.90 from the origin.
Polyhedron icosahedron()
{
    std::vector<QVector3D> v;
    const float f = float(φ);
    for (int a : {-1, 1})
        for (int b : {-1, 1}) {
            v.emplace_back(0, a, b * f);
            v.emplace_back(a, b * f, 0);
            v.emplace_back(b * f, 0, a);
        }
    return hull(v);
}

// Twenty vertices: the 8 corners of a cube and 12 points made of 0, 1/φ and φ. They share one
// sphere, since 1/φ² + φ² = 0.382 + 2.618 = 3 = 1 + 1 + 1.
Polyhedron dodecahedron()
{
    std::vector<QVector3D> v;
    const float f = float(φ), g = float(1 / φ);
    for (int x : {-1, 1})
        for (int y : {-1, 1}) {
            for (int z : {-1, 1}) v.emplace_back(x, y, z);
            v.emplace_back(0, x * g, y * f);
            v.emplace_back(x * g, y * f, 0);
            v.emplace_back(x * f, 0, y * g);
        }
    return hull(v);
}

// Names the edge between two picture points with a letter beside its middle.
void edgeLetter(Sketch& s, QPointF a, QPointF b, const QString& letter, double offset = 9)
{
    const QPointF m = (a + b) / 2;
    // The edge turned by a right angle; swapping a and b moves the letter to the other side. For
    // the cone's slant from (152, 170) to (92, 30) with offset 10, the middle (122, 100) gives a
    // letter near (113, 104), inside the outline.
    QPointF n(b.y() - a.y(), a.x() - b.x());
    const double l = std::hypot(n.x(), n.y());
    // Coinciding points leave a zero vector, and the letter then sits on the point itself instead
    // of dividing by zero.
    if (l > 0) n /= l;
    s.text(m + n * offset, letter);
}

QPixmap polyhedronSketch(const Polyhedron& p, double yaw, double pitch, double scale)
{
    return make([&](Sketch& s) {
        const auto pt = drawPolyhedron(s, p, yaw, pitch, {W / 2.0, H / 2.0 + 6}, scale);
        // The letter of the edge: the lowest edge on the front, named below it.
        int a = 0, b = -1;
        // Picture y grows downwards, so the lowest edge has the largest mean y. Of equally low
        // edges the first met stays, and b remains -1 when there are no faces, which leaves the
        // letter out.
        double best = -1e9;
        for (const auto& f : p.faces)
            for (size_t k = 0; k < f.size(); ++k) {
                const int x = f[k], y = f[(k + 1) % f.size()];
                const double low = (pt[size_t(x)].y() + pt[size_t(y)].y()) / 2;
                if (low > best) {
                    best = low;
                    a = x;
                    b = y;
                }
            }
        if (b >= 0) {
            const QPointF m = (pt[size_t(a)] + pt[size_t(b)]) / 2;
            s.text({m.x(), m.y() + 10}, QStringLiteral("a"));
        }
    });
}

// ---- bodies of rotation -----------------------------------------------------------

constexpr double кЭллипс = 0.28;  // depth of a circle seen from above the horizon

// A vertical body of rotation: radius by height from the top y0 to the bottom y1.
void axis(Sketch& s, double cx, double top, double bottom) { s.centreLine({cx, top - 8}, {cx, bottom + 8}); }

// The arc of an ellipse of half-axes rx, ry.
void ellipseArc(Sketch& s, QPointF c, double rx, double ry, double from, double span, LineKind kind)
{
    // Angles are in degrees, anticlockwise from the right as Qt counts them: 0 to 180 is the
    // upper, far half of a circle seen from above, and 180 to 360 the near half. arcMoveTo starts
    // the path on the arc; without it a line would run in from the origin.
    QPainterPath p;
    const QRectF r(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    p.arcMoveTo(r, from);
    p.arcTo(r, from, span);
    s.path(p, kind);
}

// Shared by the cylinder (equal radii), the cone (rTop = 0), the truncated cone and the star body.
// The heights are those of the circles' centres, so the ellipses reach beyond them by radius times
// кЭллипс.
void frustum(Sketch& s, double cx, double yTop, double rTop, double yBottom, double rBottom)
{
    QPainterPath body;
    body.moveTo(cx - rTop, yTop);
    body.lineTo(cx - rBottom, yBottom);
    // Runs from the left end of the base along its near half to the right end, where the right
    // side begins.
    body.arcTo(QRectF(cx - rBottom, yBottom - rBottom * кЭллипс, 2 * rBottom, 2 * rBottom * кЭллипс), 180, 180);
    body.lineTo(cx + rTop, yTop);
    body.closeSubpath();
    s.path(body, LineKind::Contour, тело);
    // The far half of the base is dashed over the fill. The top ellipse comes last and covers the
    // straight line that closes the body; a cone ends in a point and has none.
    ellipseArc(s, {cx, yBottom}, rBottom, rBottom * кЭллипс, 0, 180, LineKind::Hidden);
    if (rTop > 0) s.ellipse({cx, yTop}, rTop, rTop * кЭллипс, LineKind::Contour, тело);
}

QPixmap cylinderSketch()
{
    return make([](Sketch& s) {
        const double cx = 92, top = 44, bottom = 168, r = 52;
        frustum(s, cx, top, r, bottom, r);
        axis(s, cx, top, bottom);
        s.dimRadius({cx, bottom}, r, 0, QStringLiteral("R"));
        s.dimVertical({cx + r, top}, {cx + r, bottom}, cx + r + 22, QStringLiteral("H"));
        // The diagonal of the axial section, from the lower left corner to the upper right one.
        s.line({cx - r, bottom}, {cx + r, top}, LineKind::Thin);
    });
}

QPixmap coneSketch()
{
    return make([](Sketch& s) {
        const double cx = 92, top = 30, bottom = 170, r = 60;
        frustum(s, cx, top, 0, bottom, r);
        axis(s, cx, top, bottom);
        s.dimHorizontal({cx, bottom}, {cx + r, bottom}, bottom + r * кЭллипс + 12, QStringLiteral("R"));
        s.dimVertical({cx, top}, {cx, bottom}, cx - r - 18, QStringLiteral("H"));
        edgeLetter(s, {cx + r, bottom}, {cx, top}, QStringLiteral("L"), 10);
        // Angle between slant and base: a height of 140 over a radius of 60 gives about 66.8°. At
        // the right corner the slant points to 180 - a = 113.2°, and adding a reaches 180°, the
        // direction of the centre.
        const double a = std::atan2(bottom - top, r) * 180 / M_PI;
        s.arc({cx + r, bottom}, 22, 180 - a, a, LineKind::Thin);
        s.text({cx + r - 16, bottom - 7}, QStringLiteral("α"));
    });
}

QPixmap truncatedConeSketch()
{
    return make([](Sketch& s) {
        const double cx = 92, top = 50, bottom = 166, r = 30, R = 62;
        frustum(s, cx, top, r, bottom, R);
        axis(s, cx, top, bottom);
        s.dimHorizontal({cx, top}, {cx + r, top}, top - r * кЭллипс - 10, QStringLiteral("r"));
        s.dimHorizontal({cx, bottom}, {cx + R, bottom}, bottom + R * кЭллипс + 12, QStringLiteral("R"));
        s.dimVertical({cx, top}, {cx, bottom}, cx - R - 16, QStringLiteral("H"));
        edgeLetter(s, {cx + R, bottom}, {cx + r, top}, QStringLiteral("L"), 10);
        // The slant runs over R - r = 32 while rising 116, so α is about 74.6°.
        const double a = std::atan2(bottom - top, R - r) * 180 / M_PI;
        s.arc({cx + R, bottom}, 22, 180 - a, a, LineKind::Thin);
        s.text({cx + R - 17, bottom - 7}, QStringLiteral("α"));
    });
}

void sphereOutline(Sketch& s, QPointF c, double R)
{
    s.circle(c, R, LineKind::Contour, тело);
    // The equator as seen from above: its far half dashed, its near half thin, both drawn after
    // the filled circle that would hide them.
    ellipseArc(s, c, R, R * кЭллипс, 0, 180, LineKind::Hidden);
    ellipseArc(s, c, R, R * кЭллипс, 180, 180, LineKind::Thin);
}

QPixmap sphereSketch()
{
    return make([](Sketch& s) {
        const QPointF c(W / 2.0, H / 2.0);
        sphereOutline(s, c, 72);
        s.dimRadius(c, 72, 40, QStringLiteral("R"));
        s.circle(c, 1.5, LineKind::Contour, Qt::black);
    });
}

// The sphere with a cutting plane at height y of the picture: the segment
// above it (the smaller part) or below it (the larger one) is shaded.
QPixmap segmentSketch(bool smaller)
{
    return make([smaller](Sketch& s) {
        const QPointF c(W / 2.0, 112);
        // Both variants use the same cut, 34 above the centre, so r = √(4900 - 1156) ≈ 61.2. The
        // rim points lie at a ≈ 29.1° and 180 - a.
        const double R = 70, d = 34, y = c.y() - d, r = std::sqrt(R * R - d * d);
        const double a = std::asin(d / R) * 180 / M_PI;
        QPainterPath part;
        // The arcs make up the full circle: about 121.9° over the top for the smaller part and
        // 238.1° round the bottom for the larger. Closing the path draws the cut as a chord.
        if (smaller) {
            part.moveTo(c.x() + r, y);
            part.arcTo(QRectF(c.x() - R, c.y() - R, 2 * R, 2 * R), a, 180 - 2 * a);
        } else {
            part.moveTo(c.x() - r, y);
            part.arcTo(QRectF(c.x() - R, c.y() - R, 2 * R, 2 * R), 180 - a, 180 + 2 * a);
        }
        part.closeSubpath();
        s.circle(c, R, LineKind::Thin);
        s.path(part, LineKind::Contour, тело);
        s.ellipse({c.x(), y}, r, r * кЭллипс, LineKind::Contour, срез);
        s.circle(c, 1.5, LineKind::Contour, Qt::black);
        s.line(c, {c.x(), y}, LineKind::Thin);
        s.text({c.x() - 8, (c.y() + y) / 2}, QStringLiteral("d"));
        s.line({c.x(), y}, {c.x() + r, y}, LineKind::Thin);
        s.text({c.x() + r / 2, y - 8}, QStringLiteral("r"));
        s.dimRadius(c, R, smaller ? -35 : -60, QStringLiteral("R"));
        // The height runs from the cut to the pole of the shaded part: R - d = 36 here, R + d =
        // 104 in the other variant.
        if (smaller) s.dimVertical({c.x() + r, y}, {c.x(), c.y() - R}, c.x() + R + 12, QStringLiteral("h"));
        else s.dimVertical({c.x() + r, y}, {c.x(), c.y() + R}, c.x() + R + 12, QStringLiteral("h"));
    });
}

QPixmap layerSketch(bool sameSide)
{
    return make([sameSide](Sketch& s) {
        const QPointF c(92, 108);
        const double R = 70;
        // A smaller y is higher. With sameSide both planes lie above the centre, by 12 and 50;
        // otherwise one is 30 below and the other 34 above. Each distance must stay under R, or
        // the roots and arcsines below have no value.
        const double ya = sameSide ? c.y() - 12 : c.y() + 30;  // plane of chord a (lower)
        const double yb = sameSide ? c.y() - 50 : c.y() - 34;  // plane of chord b (upper)
        const double ra = std::sqrt(R * R - (ya - c.y()) * (ya - c.y()));
        const double rb = std::sqrt(R * R - (yb - c.y()) * (yb - c.y()));
        s.circle(c, R, LineKind::Thin);
        // Heights above the centre turned into angles on the circle; a plane below it gives a
        // negative one. With sameSide they are about 9.9° and 45.6°, so each side arc sweeps
        // 35.7°.
        const double aa = std::asin((c.y() - ya) / R) * 180 / M_PI, ab = std::asin((c.y() - yb) / R) * 180 / M_PI;
        QPainterPath layer;
        layer.moveTo(c.x() - ra, ya);
        layer.lineTo(c.x() + ra, ya);
        // The right arc climbs from the lower plane to the upper one. The left arc starts at 180 -
        // ab and sweeps the same angle back down, so the outline closes at its starting point.
        layer.arcTo(QRectF(c.x() - R, c.y() - R, 2 * R, 2 * R), aa, ab - aa);
        layer.lineTo(c.x() - rb, yb);
        layer.arcTo(QRectF(c.x() - R, c.y() - R, 2 * R, 2 * R), 180 - ab, ab - aa);
        layer.closeSubpath();
        s.path(layer, LineKind::Contour, тело);
        // The upper cut is open to view and drawn whole; of the lower circle the body hides the
        // far half, which is dashed.
        s.ellipse({c.x(), yb}, rb, rb * кЭллипс, LineKind::Contour, срез);
        ellipseArc(s, {c.x(), ya}, ra, ra * кЭллипс, 0, 180, LineKind::Hidden);
        ellipseArc(s, {c.x(), ya}, ra, ra * кЭллипс, 180, 180, LineKind::Contour);
        s.circle(c, 1.5, LineKind::Contour, Qt::black);
        s.line({c.x() - ra, ya}, {c.x() + ra, ya}, LineKind::Thin);
        s.text({c.x() - ra / 2, ya + 8}, QStringLiteral("a"));
        s.line({c.x() - rb, yb}, {c.x() + rb, yb}, LineKind::Thin);
        s.text({c.x() - rb / 2, yb - 8}, QStringLiteral("b"));
        s.dimVertical({c.x() + rb, yb}, {c.x() + ra, ya}, c.x() + R + 12, QStringLiteral("h"));
        s.dimRadius(c, R, -135, QStringLiteral("R"));
    });
}

QPixmap sectorSketch()
{
    return make([](Sketch& s) {
        const QPointF c(92, 124);
        // The cap's rim lies 46 above the centre, so r = √(5776 - 2116) ≈ 60.5 and the cap is 76 -
        // 46 = 30 high.
        const double R = 76, y = c.y() - 46, r = std::sqrt(R * R - 46.0 * 46.0);
        const double a = std::asin(46.0 / R) * 180 / M_PI;
        s.circle(c, R, LineKind::Thin);
        QPainterPath sector;
        sector.moveTo(c);
        sector.lineTo(c.x() + r, y);
        // The outline goes from the centre to the right rim point at about 37.3°, over the cap by
        // 105.5°, and closes back to the centre.
        sector.arcTo(QRectF(c.x() - R, c.y() - R, 2 * R, 2 * R), a, 180 - 2 * a);
        sector.closeSubpath();
        s.path(sector, LineKind::Contour, тело);
        s.ellipse({c.x(), y}, r, r * кЭллипс, LineKind::Thin);
        s.line({c.x(), y}, {c.x() + r, y}, LineKind::Thin);
        s.text({c.x() + r / 2, y + 8}, QStringLiteral("r"));
        s.dimVertical({c.x() + r, y}, {c.x(), c.y() - R}, c.x() + R + 10, QStringLiteral("h"));
        s.dimRadius(c, R, -30, QStringLiteral("R"));
    });
}

QPixmap torusSketch()
{
    return make([](Sketch& s) {
        const QPointF c(W / 2.0, 92);
        const double R = 84, t = 22;  // outer radius, tube radius
        s.ellipse(c, R, R * 0.42, LineKind::Contour, тело);
        // The hole is white paint over the filled ring, not a gap, so it must follow the outer
        // ellipse. The extra 4 makes it flatter than the outline's proportion.
        s.ellipse(c, R - 2 * t, (R - 2 * t) * 0.42 - 4, LineKind::Contour, Qt::white);
        s.ellipse(c, R - t, (R - t) * 0.42, LineKind::Centre);
        // The section below: two circles of the tube.
        const double y = 170;
        s.centreLine({c.x() - R - 4, y}, {c.x() + R + 4, y});
        // The tube centres stand R - t = 62 to either side, so the circles' outer edges, at 84,
        // line up with the ring above. D spans these edges, 168, and d one tube, 44.
        for (double x : {c.x() - R + t, c.x() + R - t}) {
            s.circle({x, y}, t, LineKind::Contour, срез);
            s.hatch(QPainterPath([&] {
                        QPainterPath p;
                        p.addEllipse(QPointF(x, y), t, t);
                        return p;
                    }()),
                    45, 4);
        }
        s.dimHorizontal({c.x() - R, y}, {c.x() + R, y}, y + t + 12, QStringLiteral("D"));
        s.dimLine({c.x() + R - 2 * t, y - t - 6}, {c.x() + R, y - t - 6}, QStringLiteral("d"));
    });
}

QPixmap filletSketch()
{
    return make([](Sketch& s) {
        // The ball on the left, the cylinder along the axis to the right.
        const QPointF c(72, 96);
        const double R = 46, r = 22, end = 188;
        // The cylinder meets the ball where the ball's half-width equals r: √(2116 - 484) ≈ 40.4
        // right of its centre. This needs r < R.
        const double x = std::sqrt(R * R - r * r), join = c.x() + x;
        const double a = std::asin(r / R) * 180 / M_PI;
        QPainterPath body;
        body.moveTo(join, c.y() - r);
        // Goes round the ball from the upper joint over the left to the lower one, about 302.9°,
        // leaving open the gap where the cylinder begins.
        body.arcTo(QRectF(c.x() - R, c.y() - R, 2 * R, 2 * R), a, 360 - 2 * a);
        body.lineTo(end, c.y() + r);
        body.lineTo(end, c.y() - r);
        body.closeSubpath();
        s.path(body, LineKind::Contour, тело);
        s.line({join, c.y() - r}, {join, c.y() + r}, LineKind::Thin);
        s.centreLine({c.x() - R - 6, c.y()}, {end + 6, c.y()});
        s.dimVertical({c.x(), c.y() - R}, {c.x(), c.y() + R}, c.x() - R - 8, QStringLiteral("D"));
        s.dimVertical({end, c.y() - r}, {end, c.y() + r}, end - 14, QStringLiteral("d"));
        // The three lengths agree: L1 = 46 + 40.4 = 86.4 to the joint and L2 = 75.6 beyond it make
        // L = 162.
        s.dimHorizontal({c.x() - R, c.y() + R}, {end, c.y() + r}, c.y() + R + 36, QStringLiteral("L"));
        s.dimHorizontal({c.x() - R, c.y()}, {join, c.y() + r}, c.y() + R + 16, QStringLiteral("L1"));
        s.dimHorizontal({join, c.y() - r}, {end, c.y() - r}, c.y() - R - 12, QStringLiteral("L2"));
    });
}

QPixmap starSketch()
{
    return make([](Sketch& s) {
        // Above: the body in a view; below: the star profile of the base.
        const double cx = 96, top = 22, bottom = 86, R = 62, rt = 48;
        frustum(s, cx, top, rt * 0.8, bottom, R * 0.8);
        // Tooth lines on the axis and at 0.9 of the half-width on each side. Top and bottom use
        // their own half-widths, 38.4 and 49.6, so the outer lines follow the taper.
        for (double k : {-0.5, 0.0, 0.5})
            s.line({cx + k * rt * 0.8 * 2 * 0.9, top + 4}, {cx + k * R * 0.8 * 2 * 0.9, bottom + 8}, LineKind::Thin);
        axis(s, cx, top, bottom);
        s.dimHorizontal({cx - rt * 0.8, top}, {cx + rt * 0.8, top}, top - 10, QStringLiteral("d1"));
        s.text({cx + R * 0.8 + 8, (top + bottom) / 2 - 10}, QStringLiteral("B"));
        s.text({cx - R * 0.8 - 8, (top + bottom) / 2 - 10}, QStringLiteral("A"));
        const QPointF c(cx, 146);
        const int N = 6;
        const double tip = 40, root = 27;
        QPolygonF star;
        // Tips and roots alternate every 30°, starting with a tip at the top. So star[0] is the
        // top tip and star[1] the root to its left, which the letters below rely on.
        for (int i = 0; i < 2 * N; ++i) {
            const double ang = M_PI / 2 + M_PI * i / N;
            const double rr = i % 2 ? root : tip;
            star << QPointF(c.x() + rr * std::cos(ang), c.y() - rr * std::sin(ang));
        }
        s.polygon(star, LineKind::Contour, срез);
        s.circle(c, tip, LineKind::Centre);
        // Measures the circle through the tips: with six teeth the points at the far left and
        // right of the star are roots, inside the ends of this dimension.
        s.dimHorizontal({c.x() - tip, c.y()}, {c.x() + tip, c.y()}, c.y() + tip + 6, QStringLiteral("d3"));
        s.text(star[1] + QPointF(-10, 2), QStringLiteral("C"));
        s.text(star[0] + QPointF(0, 12), QStringLiteral("D"));
    });
}

KIT_PICTURES(registrations)
{
    const auto reg = [](int n, kit::PictureMaker m) { kit::registerPicture(solidsPictureId(n), std::move(m)); };
    // The last number scales the model to picture units, and the models differ in size: the cube's
    // corners lie √3 from the centre and reach about 87 at 50, the octahedron's lie at 1 and reach
    // 80.
    reg(4, [] { return polyhedronSketch(cube(), 0.55, 0.42, 50); });
    reg(12, [] { return polyhedronSketch(tetrahedron(), 0.35, 0.25, 82); });
    reg(13, [] { return polyhedronSketch(octahedron(), 0.45, 0.22, 80); });
    reg(14, [] { return polyhedronSketch(dodecahedron(), 0.35, 0.3, 48); });
    reg(15, [] { return polyhedronSketch(icosahedron(), 0.3, 0.25, 50); });
    reg(5, coneSketch);
    reg(6, sphereSketch);
    reg(7, [] { return segmentSketch(true); });
    // 107 and 119 are the second arrangements of 7 and 19 and have pictures of their own, from the
    // same procedures with the flag reversed.
    reg(107, [] { return segmentSketch(false); });
    reg(10, cylinderSketch);
    reg(17, truncatedConeSketch);
    reg(19, [] { return layerSketch(true); });
    reg(119, [] { return layerSketch(false); });
    reg(20, sectorSketch);
    reg(21, starSketch);
    reg(22, torusSketch);
    reg(24, filletSketch);
}

}  // namespace

}  // namespace geometry
