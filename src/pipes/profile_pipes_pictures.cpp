// The sections are drawn so that the window's size boxes stand on their
// lines: the vertical size above the shelf at the upper left, the radius
// above the shelf at the upper right, the wall on the leader at mid-height,
// the horizontal size over the dimension line at the bottom (and the second
// radius of the drop shapes over the lower-right shelf).
#include "pipes/profile_pipes_pictures.h"

#include "kit/picture.h"
#include "kit/sketch.h"

#include <QTransform>
#include <cmath>
#include <functional>

namespace pipes::pictures {

namespace {

using kit::LineKind;
using kit::Sketch;

constexpr int W = 172, H = 176;
// Box places in pixels (twips / 15) inside the picture box.
constexpr double shelfY = 28;       // under Текст2 and Текст3
constexpr double wallY = 77;        // under Текст4
constexpr double bottomDimY = 170;  // under Текст1
constexpr double vertDimX = 30;
constexpr double lowShelfY = 136;  // under Текст9

struct Section {
    QPainterPath outer, inner;
    bool hatched = true;
};

double rad(double deg) { return deg * M_PI / 180; }
QPointF onCircle(QPointF c, double r, double deg)
{
    return {c.x() + r * std::cos(rad(deg)), c.y() - r * std::sin(rad(deg))};
}

QPainterPath roundedRect(const QRectF& r, double radius)
{
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

// The hull of two circles on one vertical, the smaller above: a drop.
QPainterPath drop(QPointF top, double r1, QPointF bottom, double r2)
{
    const double d = bottom.y() - top.y();
    const double a = std::asin((r2 - r1) / d) * 180 / M_PI;  // tangent points below the horizontal
    QPainterPath p;
    p.moveTo(onCircle(top, r1, -a));
    p.arcTo(QRectF(top.x() - r1, top.y() - r1, 2 * r1, 2 * r1), -a, 180 + 2 * a);
    p.lineTo(onCircle(bottom, r2, 180 + a));
    p.arcTo(QRectF(bottom.x() - r2, bottom.y() - r2, 2 * r2, 2 * r2), 180 + a, 180 - 2 * a);
    p.closeSubpath();
    return p;
}

// A flatter drop: straight sides and a shallow bottom.
QPainterPath flatDrop(double inset)
{
    const QPointF top(75, 57);
    const double r1 = 12 - inset;
    QPainterPath p;
    p.moveTo(top.x() + r1, top.y());
    p.arcTo(QRectF(top.x() - r1, top.y() - r1, 2 * r1, 2 * r1), 0, 180);
    p.lineTo(45 + inset, 128);
    p.cubicTo(45 + inset, 152 - inset, 105 - inset, 152 - inset, 105 - inset, 128);
    p.closeSubpath();
    return p;
}

Section sectionOf(const QString& id)
{
    Section s;
    if (id == И8638) {
        s.outer = drop({75, 55}, 10, {75, 120}, 30);
        s.inner = drop({75, 55}, 6, {75, 120}, 26);
        s.hatched = false;
    } else if (id == И8638_А) {
        s.outer = flatDrop(0);
        s.inner = flatDrop(4);
        s.hatched = false;
    } else if (id == И_кв || id == И_кв1) {
        s.outer = roundedRect({42, 40, 110, 110}, 12);
        s.inner = roundedRect({50, 48, 94, 94}, 4);
    } else if (id == И_пр || id == И_пр1) {
        s.outer = roundedRect({42, 48, 118, 84}, 12);
        s.inner = roundedRect({50, 56, 102, 68}, 4);
    } else if (id == И8644А) {
        s.outer = roundedRect({42, 50, 118, 76}, 38);
        s.inner = roundedRect({48, 56, 106, 64}, 32);
    } else if (id == И8644Б) {
        s.outer.moveTo(55, 50);
        s.outer.lineTo(147, 50);
        s.outer.quadTo(168, 88, 147, 126);
        s.outer.lineTo(55, 126);
        s.outer.quadTo(34, 88, 55, 50);
        s.inner.moveTo(58, 56);
        s.inner.lineTo(144, 56);
        s.inner.quadTo(160, 88, 144, 120);
        s.inner.lineTo(58, 120);
        s.inner.quadTo(42, 88, 58, 56);
    } else if (id == И8644В) {
        s.outer.moveTo(80, 50);
        s.outer.lineTo(147, 50);
        s.outer.arcTo(142, 50, 10, 10, 90, -90);
        s.outer.lineTo(152, 121);
        s.outer.arcTo(142, 116, 10, 10, 0, -90);
        s.outer.lineTo(80, 126);
        s.outer.arcTo(42, 50, 76, 76, 270, -180);
        s.outer.closeSubpath();
        s.inner.moveTo(80, 56);
        s.inner.lineTo(146, 56);
        s.inner.lineTo(146, 120);
        s.inner.lineTo(80, 120);
        s.inner.arcTo(48, 56, 64, 64, 270, -180);
        s.inner.closeSubpath();
    } else if (id == И8646А || id == И8646В) {
        // A ring with a flat double-walled fin (two for type В).
        QPainterPath ring;
        ring.addEllipse(QPointF(90, 95), 35, 35);
        QPainterPath fin;
        fin.addRect(120, 92, 42, 6);
        if (id == И8646В) fin.addRect(28, 92, 42, 6);
        s.outer = ring.united(fin);
        s.inner.addEllipse(QPointF(90, 95), 30, 30);
        s.hatched = false;
    } else if (id == И8646Б) {
        QPainterPath lens;
        lens.moveTo(50, 95);
        lens.quadTo(100, 45, 150, 95);
        lens.quadTo(100, 145, 50, 95);
        QPainterPath ears;
        ears.addEllipse(QPointF(48, 95), 5, 5);
        ears.addEllipse(QPointF(152, 95), 5, 5);
        s.outer = lens.united(ears);
        s.inner.moveTo(58, 95);
        s.inner.quadTo(100, 55, 142, 95);
        s.inner.quadTo(100, 135, 58, 95);
        s.hatched = false;
    }
    return s;
}

bool dropShape(const QString& id) { return id == И8638 || id == И8638_А; }

// The outermost x at height y inside a path.
double rightFace(const QPainterPath& p, double y)
{
    QPainterPath strip;
    strip.addRect(0, y - 0.25, W, 0.5);
    const QPainterPath cut = p.intersected(strip);
    return cut.isEmpty() ? 0 : cut.boundingRect().right();
}

// The wall between the outer and the inner outline, without path arithmetic.
QPainterPath wallOf(const Section& s)
{
    QPainterPath wall = s.outer;
    wall.addPath(s.inner);
    wall.setFillRule(Qt::OddEvenFill);
    return wall;
}

// Where the upper-right leader points: the corner or end whose radius it names.
QPointF radiusTarget(const QString& id)
{
    if (id == И8638) return onCircle({75, 55}, 10, 45);
    if (id == И8638_А) return onCircle({75, 57}, 12, 45);
    if (id == И_кв) return onCircle({140, 52}, 12, 45);
    if (id == И_кв1) return onCircle({140, 52}, 4, 45);
    if (id == И_пр) return onCircle({148, 60}, 12, 45);
    if (id == И_пр1) return onCircle({148, 60}, 4, 45);
    if (id == И8644А) return onCircle({122, 88}, 38, 45);
    if (id == И8644Б) return {151, 60};
    if (id == И8644В) return onCircle({147, 55}, 5, 45);
    if (id == И8646Б) return {120, 68};
    return onCircle({90, 95}, 35, 60);  // the ring's wall
}

QPixmap sketch(const QString& id)
{
    return Sketch::make(W, H, [&](Sketch& s) {
        const Section sec = sectionOf(id);
        const QPainterPath wall = wallOf(sec);
        if (sec.hatched) s.hatch(wall, 45, 4);
        s.path(sec.outer);
        s.path(sec.inner);
        const QRectF box = sec.outer.boundingRect();

        // Vertical size on the left; its upper extension turns into the shelf of Текст2.
        s.dimVertical({box.center().x(), box.top()}, {box.center().x(), box.bottom()}, vertDimX);
        s.line({vertDimX, box.top()}, {vertDimX, shelfY}, LineKind::Thin);
        s.line({vertDimX, shelfY}, {2, shelfY}, LineKind::Thin);
        // Horizontal size at the bottom, under Текст1.
        s.dimHorizontal({box.left(), box.center().y()}, {box.right(), box.center().y()}, bottomDimY);
        // The radius on the upper-right shelf (Текст3).
        const double elbowX = dropShape(id) ? 100 : 96;
        s.leader(radiusTarget(id), {elbowX, shelfY}, W - 4 - elbowX);
        // The wall at mid-height on the right (Текст4), arrows from both sides.
        const double outerX = rightFace(sec.outer, wallY), innerX = rightFace(sec.inner, wallY);
        const double fromX = dropShape(id) ? 117 : 72;
        s.line({std::min(fromX, innerX - 10), wallY}, {W - 4.0, wallY}, LineKind::Thin);
        s.arrowhead({innerX, wallY}, 0);
        s.arrowhead({outerX, wallY}, 180);
        if (id == И8638) {
            // The large bottom radius on the lower-right shelf (Текст9).
            s.leader(onCircle({75, 120}, 30, -40), {117, lowShelfY}, 49);
        } else if (id == И8638_А) {
            s.leader({100, 144}, {117, lowShelfY}, 49);
        }
        if (id == И8646А || id == И8646В)
            s.text({141, 107}, id == И8646А ? QStringLiteral("0,5") : QStringLiteral("3"));
    });
}

// A thumbnail: the section scaled into 16 x 32 px, the wall filled.
QPixmap thumb(const QString& id)
{
    return Sketch::make(16, 32, [&](Sketch& s) {
        const Section sec = sectionOf(id);
        const QRectF box = sec.outer.boundingRect();
        const double k = 14.0 / std::max(box.width(), box.height());
        QTransform t;
        t.translate(8, 20);
        t.scale(k, k);
        t.translate(-box.center().x(), -box.center().y());
        s.path(t.map(wallOf(sec)), LineKind::Thin, Qt::black);
    });
}

const QString* const thumbs[] = {&И8638,  &И8638_А, &И_кв,   &И8644А, &И8644Б, &И8644В, &И_пр,
                                 &И8646А, &И8646Б,  &И8646В, &И_кв1,  &И_пр1,  &И_кв,   &И_пр};
const char* const suffixes[] = {"00", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};

KIT_PICTURES(registrations)
{
    for (const QString* id :
         {&И8638, &И8638_А, &И_кв, &И_кв1, &И_пр, &И_пр1, &И8644А, &И8644Б, &И8644В, &И8646А, &И8646Б, &И8646В})
        kit::registerPicture(*id, [id] { return sketch(*id); });
    for (int i = 0; i < 14; ++i) {
        const QString* id = thumbs[i];
        kit::registerPicture(thumbnail(QString::fromLatin1(suffixes[i])), [id] { return thumb(*id); });
    }
}

}  // namespace

QString thumbnail(const QString& suffix) { return QStringLiteral("pipes-thumbnail-") + suffix; }

}  // namespace pipes::pictures
