// The drawings of the self-tapping and wood screw windows: the screw lying
// with its head to the left, the end view of the head at the right. Every
// dimension ends under the window's label that carries its value (labels
// at 840/1920/3000 twips along the top, 840 under the head, 1200 above the
// length line).
#include "fasteners/self_tapping_pictures.h"

#include "kit/picture.h"
#include "kit/sketch.h"

#include <cmath>

namespace fasteners::pictures {

namespace {

using kit::LineKind;
using kit::Sketch;

enum class Head { Countersunk, Raised, HalfRound, Hexagon };
enum class Recess { None, Slot, Cross };

struct Screw {
    Head head;
    Recess recess;
    bool pointed;       // a long point (else a plain end with a short taper)
    bool threadToHead;  // else a plain shank between head and thread
};

// The head small and its face left enough that its underside keeps clear
// of the raised part's figure below it.
constexpr double axis = 78, face = 68, under = 94, R = 25, r = 11, rMinor = 8, end = 182;
constexpr double ex = 228, ey = 80;  // end view centre
constexpr double topDim = 38;        // dimension lines along the top
constexpr double slotHalf = 3;

void recessSide(Sketch& s, Recess recess, double from, double depth)
{
    if (recess == Recess::Slot) {
        s.rect({from, axis - slotHalf, depth, 2 * slotHalf}, LineKind::Contour, Qt::white);
    } else if (recess == Recess::Cross) {
        QPolygonF v;
        v << QPointF(from, axis - 7) << QPointF(from + depth, axis) << QPointF(from, axis + 7);
        s.polyline(v);
        s.line({from, axis}, {from + depth - 2, axis}, LineKind::Thin);
    }
}

void recessEnd(Sketch& s, Recess recess, double radius)
{
    if (recess == Recess::Slot) {
        s.rect({ex - radius, ey - slotHalf, 2 * radius, 2 * slotHalf}, LineKind::Contour, Qt::white);
    } else if (recess == Recess::Cross) {
        const double a = 9, w = 2;
        QPolygonF c;
        c << QPointF(ex - w, ey - a) << QPointF(ex + w, ey - a) << QPointF(ex + w, ey - w) << QPointF(ex + a, ey - w)
          << QPointF(ex + a, ey + w) << QPointF(ex + w, ey + w) << QPointF(ex + w, ey + a) << QPointF(ex - w, ey + a)
          << QPointF(ex - w, ey + w) << QPointF(ex - a, ey + w) << QPointF(ex - a, ey - w) << QPointF(ex - w, ey - w);
        s.polygon(c, LineKind::Contour, Qt::white);
    }
}

void screw(Sketch& s, const Screw& k)
{
    // Where the head begins (its leftmost point) and where the head height
    // and the length are measured from.
    double headLeft = face, heightFrom = face, lengthFrom = face;
    switch (k.head) {
    case Head::Countersunk: {
        QPolygonF h;
        h << QPointF(face, axis - R) << QPointF(under, axis - r) << QPointF(under, axis + r) << QPointF(face, axis + R);
        s.polygon(h);
        recessSide(s, k.recess, face, 8);
        break;
    }
    case Head::Raised: {
        headLeft = face - 8;
        QPolygonF h;
        h << QPointF(face, axis - R) << QPointF(under, axis - r) << QPointF(under, axis + r) << QPointF(face, axis + R);
        s.polygon(h);
        QPainterPath dome;
        dome.moveTo(face, axis - R);
        dome.quadTo(headLeft - 8, axis, face, axis + R);
        s.path(dome);
        recessSide(s, k.recess, headLeft + 1, 10);
        break;
    }
    case Head::HalfRound: {
        headLeft = face;
        lengthFrom = under;
        QPainterPath dome;
        dome.moveTo(under, axis - R);
        dome.arcTo(QRectF(face, axis - R, 2 * (under - face), 2 * R), 90, 180);
        dome.closeSubpath();
        s.path(dome);
        recessSide(s, k.recess, face, 9);
        break;
    }
    case Head::Hexagon:
        s.rect({face, axis - R, under - face, 2 * R});
        s.line({face, axis - R / 2}, {under, axis - R / 2});
        s.line({face, axis + R / 2}, {under, axis + R / 2});
        lengthFrom = under;
        break;
    }
    heightFrom = headLeft;

    // The shank: its outline, the point or the short taper, and the thread
    // (thin lines at the root) from the end up to the head or to the plain part.
    const double pointFrom = k.pointed ? end - 26 : end - 4;
    QPolygonF shank;
    shank << QPointF(under, axis - r) << QPointF(pointFrom, axis - r);
    if (k.pointed) shank << QPointF(end, axis);
    else shank << QPointF(end, axis - r + 4) << QPointF(end, axis + r - 4);
    shank << QPointF(pointFrom, axis + r) << QPointF(under, axis + r);
    s.polyline(shank);
    const double threadFrom = k.threadToHead ? under : under + 34;
    const double threadTo = k.pointed ? pointFrom + 8 : pointFrom;
    s.line({threadFrom, axis - rMinor}, {threadTo, axis - rMinor}, LineKind::Thin);
    s.line({threadFrom, axis + rMinor}, {threadTo, axis + rMinor}, LineKind::Thin);
    if (!k.threadToHead) s.line({threadFrom, axis - r}, {threadFrom, axis + r});
    if (k.pointed) {
        s.line({threadTo, axis - rMinor}, {end, axis}, LineKind::Thin);
        s.line({threadTo, axis + rMinor}, {end, axis}, LineKind::Thin);
    } else {
        s.line({pointFrom, axis - r}, {pointFrom, axis + r}, LineKind::Thin);
    }
    s.centreLine({headLeft - 10, axis}, {end + 8, axis});

    // End view of the head.
    if (k.head == Head::Hexagon) {
        QPolygonF hex;
        for (int i = 0; i < 6; ++i) {
            const double a = (90 + 60 * i) * M_PI / 180;
            hex << QPointF(ex + R * std::cos(a), ey - R * std::sin(a));
        }
        s.polygon(hex);
        s.circle({ex, ey}, R * std::sqrt(3.0) / 2 - 1, LineKind::Thin);
    } else {
        s.circle({ex, ey}, R);
        if (k.head == Head::Raised || k.head == Head::HalfRound) s.circle({ex, ey}, R - 4, LineKind::Thin);
    }
    recessEnd(s, k.recess, k.head == Head::Hexagon ? 0 : R);
    s.centreCross({ex, ey}, R, 5);

    // Head height along the top, under Метка1.
    s.dimHorizontal({heightFrom, axis - R}, {under, axis - R}, topDim);
    // Thread diameter at the end of the shank; its upper extension line
    // rises to a shelf under Метка2.
    const double dx = end - 8;
    s.dimLine({dx, axis + r}, {dx, axis - r});
    s.line({dx, axis - r}, {dx, topDim}, LineKind::Thin);
    s.line({dx, topDim}, {136, topDim}, LineKind::Thin);
    // Head diameter (or width across flats) over the end view, under Метка3.
    const double half = k.head == Head::Hexagon ? R * std::sqrt(3.0) / 2 : R;
    s.dimHorizontal({ex - half, ey}, {ex + half, ey}, topDim);
    // The raised part below the head, under Метка4.
    if (k.head == Head::Raised) {
        s.line({headLeft, axis}, {headLeft, 122}, LineKind::Thin);
        s.line({face, axis + R}, {face, 122}, LineKind::Thin);
        s.dimNarrow({headLeft, 119}, {face, 119}, 10);
    }
    // The length below the screw, under Метка5.
    s.dimHorizontal({lengthFrom, axis + R}, {end, axis}, 152);
}

// Upright thumbnail of a self-tapping screw, 18 x 34: the head on top.
QPixmap selfTappingIcon(Head head, bool pointed)
{
    return Sketch::make(18, 34, [head, pointed](Sketch& s) {
        const double cx = 9, top = 2, bottom = 33, rr = 3;
        QPainterPath p;
        switch (head) {
        case Head::Countersunk:
        case Head::Raised:
            p.moveTo(cx - 8, top + 1);
            if (head == Head::Raised) p.quadTo(cx, top - 2, cx + 8, top + 1);
            else p.lineTo(cx + 8, top + 1);
            p.lineTo(cx + rr, top + 7);
            break;
        default:
            p.moveTo(cx - 8, top + 7);
            p.quadTo(cx - 8, top - 2, cx, top);
            p.quadTo(cx + 8, top - 2, cx + 8, top + 7);
            p.lineTo(cx + rr, top + 7);
            break;
        }
        p.lineTo(cx + rr, pointed ? bottom - 7 : bottom - 1);
        p.lineTo(pointed ? cx : cx + rr - 1, bottom);
        if (!pointed) p.lineTo(cx - rr + 1, bottom);
        p.lineTo(cx - rr, pointed ? bottom - 7 : bottom - 1);
        p.lineTo(cx - rr, top + 7);
        p.lineTo(head == Head::HalfRound ? cx - 8 : cx - 8, head == Head::HalfRound ? top + 7 : top + 1);
        p.closeSubpath();
        s.painter().setRenderHint(QPainter::Antialiasing, false);
        s.path(p, LineKind::Thin);
        // The slot and the thread turns.
        s.line({cx, top}, {cx, top + 4}, LineKind::Contour);
        for (double y = top + 10; y < bottom - 3; y += 3) s.line({cx - rr, y}, {cx + rr, y + 1.5}, LineKind::Thin);
    });
}

// Thumbnail of a wood-screw head in side view, 34 x 18.
QPixmap woodIcon(Head head)
{
    return Sketch::make(34, 18, [head](Sketch& s) {
        const double cy = 9, x0 = 3, x1 = 12;
        s.painter().setRenderHint(QPainter::Antialiasing, false);
        switch (head) {
        case Head::HalfRound: {
            QPainterPath p;
            p.moveTo(x1, cy - 7);
            p.arcTo(QRectF(x0, cy - 7, 2 * (x1 - x0), 14), 90, 180);
            p.closeSubpath();
            s.path(p, LineKind::Thin);
            break;
        }
        case Head::Hexagon:
            s.rect({x0, cy - 7, x1 - x0, 14}, LineKind::Thin);
            s.line({x0, cy - 3.5}, {x1, cy - 3.5}, LineKind::Thin);
            s.line({x0, cy + 3.5}, {x1, cy + 3.5}, LineKind::Thin);
            break;
        default: {
            QPolygonF h;
            h << QPointF(x0, cy - 7) << QPointF(x1, cy - 2) << QPointF(x1, cy + 2) << QPointF(x0, cy + 7);
            s.polygon(h, LineKind::Thin);
            if (head == Head::Raised) s.arc({x0 + 4, cy}, 7, 120, 120, LineKind::Thin);
            break;
        }
        }
        if (head != Head::Hexagon) s.line({x0, cy}, {x0 + 3, cy}, LineKind::Contour);
        QPolygonF shank;
        shank << QPointF(x1, cy - 2) << QPointF(27, cy - 2) << QPointF(32, cy) << QPointF(27, cy + 2)
              << QPointF(x1, cy + 2);
        s.polyline(shank, LineKind::Thin);
        for (double x = 16; x < 28; x += 3) s.line({x, cy - 2}, {x + 1.5, cy + 2}, LineKind::Thin);
    });
}

const QString selfIds[6] = {QStringLiteral("10619"), QStringLiteral("10620"), QStringLiteral("10621"),
                            QStringLiteral("11650"), QStringLiteral("11651"), QStringLiteral("11652")};
const Head selfHeads[6] = {Head::Countersunk, Head::Raised, Head::HalfRound,
                           Head::HalfRound,   Head::Raised, Head::Countersunk};
const QString woodIds[4] = {QStringLiteral("1144"), QStringLiteral("1145"), QStringLiteral("1146"),
                            QStringLiteral("11473")};
const Head woodHeads[4] = {Head::HalfRound, Head::Countersunk, Head::Raised, Head::Hexagon};

KIT_PICTURES(registrations)
{
    for (int i = 0; i < 6; ++i) {
        for (int e = 1; e <= 2; ++e) {
            const Screw k{selfHeads[i], e == 1 ? Recess::Slot : Recess::Cross, i >= 3, true};
            kit::registerPicture(саморез(i, e),
                                 [k] { return Sketch::make(267, 160, [k](Sketch& s) { screw(s, k); }); });
        }
        const Head h = selfHeads[i];
        const bool pointed = i >= 3;
        kit::registerPicture(малыйСаморез(i), [h, pointed] { return selfTappingIcon(h, pointed); });
    }
    for (int i = 0; i < 4; ++i) {
        for (int e = 1; e <= (i == 3 ? 1 : 4); ++e) {
            const Recess recess = i == 3 ? Recess::None : e <= 2 ? Recess::Slot : Recess::Cross;
            const Screw k{woodHeads[i], recess, true, e == 2 || e == 4};
            kit::registerPicture(шуруп(i, e), [k] { return Sketch::make(267, 160, [k](Sketch& s) { screw(s, k); }); });
        }
        const Head h = woodHeads[i];
        kit::registerPicture(малыйШуруп(i), [h] { return woodIcon(h); });
    }
}

}  // namespace

QString саморез(int стандарт, int исполнение)
{
    return QStringLiteral("self-tapping-%1-%2").arg(selfIds[стандарт]).arg(исполнение);
}

QString малыйСаморез(int стандарт) { return QStringLiteral("self-tapping-%1-icon").arg(selfIds[стандарт]); }

QString шуруп(int стандарт, int исполнение)
{
    return QStringLiteral("wood-screw-%1-%2").arg(woodIds[стандарт]).arg(исполнение);
}

QString малыйШуруп(int стандарт) { return QStringLiteral("wood-screw-%1-icon").arg(woodIds[стандарт]); }

}  // namespace fasteners::pictures
