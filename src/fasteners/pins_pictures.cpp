// The drawings of the pins window. The pin lies along the picture, its small
// or working end at the left; every dimension ends in a shelf under (or over)
// the place where the window's callout label stands, so the labels M1..M8
// read as the dimension texts. Label places are those the window gives each
// standard and execution, in pixels.
#include "fasteners/pins_pictures.h"

#include "kit/picture.h"
#include "kit/sketch.h"

#include <cmath>

namespace fasteners::pictures {

namespace {

using kit::Anchor;
using kit::LineKind;
using kit::Sketch;

constexpr int kW = 297, kH = 169;
constexpr double Y = 95;  // axis

// A label's box on the drawing from its twips place.
QRectF метка(int left, int top, int width) { return QRectF(left / 15.0, top / 15.0, width / 15.0, 17); }

double направление(QPointF от, QPointF к) { return std::atan2(-(к.y() - от.y()), к.x() - от.x()) * 180 / M_PI; }

// A leader from the target to a shelf along the label's bottom (label above)
// or top (label below); an arrow at the target unless it is a dimension line's end.
void полка(Sketch& s, QPointF цель, const QRectF& r, bool стрелка = true)
{
    const bool над = r.center().y() < цель.y();
    const double y = над ? r.bottom() + 1 : r.top() - 1;
    const double x = std::clamp(цель.x(), r.left(), r.right());
    const QPointF локоть(x == цель.x() ? x : (цель.x() < r.left() ? r.left() : r.right()), y);
    s.line(цель, локоть, LineKind::Thin);
    s.line({r.left() + 4, y}, {r.right() - 4, y}, LineKind::Thin);
    if (стрелка && цель != локоть) s.arrowhead(цель, направление(локоть, цель));
}

// A diameter across the pin at x, its text on the label above.
void диаметр(Sketch& s, double x, double r, const QRectF& м)
{
    s.dimLine({x, Y - r}, {x, Y + r});
    полка(s, {x, Y - r}, м, false);
}

// The length under the pin from x0 to x1, its text on the label below.
void длина(Sketch& s, double x0, double x1, double низ, const QRectF& м)
{
    const double y = м.top() - 1;
    s.line({x0, низ + 3}, {x0, y + 3}, LineKind::Thin);
    s.line({x1, низ + 3}, {x1, y + 3}, LineKind::Thin);
    s.dimLine({x0, y}, {x1, y});
}

// Ends of a pin: how the end face meets the body.
enum class Конец { Прямой, Фаска15, Фаска45, Фаска25, Сфера };

// The pin's outline from x0 (radius r0) to x1 (radius r1) with its ends.
QPainterPath тело(double x0, double r0, double x1, double r1, Конец левый, Конец правый)
{
    auto фаска = [](Конец к, double r) -> std::pair<double, double> {  // along, across
        switch (к) {
        case Конец::Фаска15: return {std::min(10.0, r * 0.7), std::min(10.0, r * 0.7) * 0.27};
        case Конец::Фаска45: return {3.5, 3.5};
        case Конец::Фаска25: return {6, 2.8};
        default: return {0, 0};
        }
    };
    QPainterPath p;
    const auto [ла, лр] = фаска(левый, r0);
    const auto [па, пр] = фаска(правый, r1);
    p.moveTo(x0 + ла, Y - r0);
    p.lineTo(x1 - па, Y - r1);
    if (правый == Конец::Сфера) {
        p.cubicTo(x1 + r1 * 0.5, Y - r1, x1 + r1 * 0.5, Y + r1, x1 - па, Y + r1);
    } else {
        p.lineTo(x1, Y - r1 + пр);
        p.lineTo(x1, Y + r1 - пр);
        p.lineTo(x1 - па, Y + r1);
    }
    p.lineTo(x0 + ла, Y + r0);
    if (левый == Конец::Сфера) {
        p.cubicTo(x0 - r0 * 0.5, Y + r0, x0 - r0 * 0.5, Y - r0, x0 + ла, Y - r0);
    } else {
        p.lineTo(x0, Y + r0 - лр);
        p.lineTo(x0, Y - r0 + лр);
        p.closeSubpath();
    }
    // The chamfer edges seen from the side.
    if (ла > 0) p.moveTo(x0 + ла, Y - r0), p.lineTo(x0 + ла, Y + r0);
    if (па > 0) p.moveTo(x1 - па, Y - r1), p.lineTo(x1 - па, Y + r1);
    return p;
}

// A hole of radius rh and depth h from the end face at x (dir -1: into the
// pin from its right end, +1: from its left end), cut open in section
// within a wall of radius r; `резьба` draws the thread's outer line thin.
void отверстие(Sketch& s, double x, double dir, double r, double rh, double h, bool резьба)
{
    const double дно = x + dir * h;
    const double край = дно + dir * 8;  // where the section ends
    for (double знак : {-1.0, 1.0}) {
        QPolygonF стенка;
        стенка << QPointF(x, Y + знак * rh) << QPointF(дно, Y + знак * rh) << QPointF(дно + dir * rh * 0.6, Y)
               << QPointF(край, Y) << QPointF(край, Y + знак * r) << QPointF(x, Y + знак * r);
        s.hatch(стенка, знак < 0 ? 45 : 45, 4);
    }
    s.polyline({QPointF(x, Y - rh), QPointF(дно, Y - rh), QPointF(дно + dir * rh * 0.6, Y), QPointF(дно, Y + rh),
                QPointF(x, Y + rh)});
    s.line({дно, Y - rh}, {дно, Y + rh});
    if (резьба) {
        const double rr = rh * 1.25;
        s.line({x, Y - rr}, {дно, Y - rr}, LineKind::Thin);
        s.line({x, Y + rr}, {дно, Y + rr}, LineKind::Thin);
    }
    s.line({край, Y - r}, {край, Y + r}, LineKind::Thin);  // the section's edge
}

void крест(Sketch& s, double x0, double x1) { s.centreLine({x0 - 6, Y}, {x1 + 6, Y}); }

void метка1_50(Sketch& s, QPointF at)
{
    s.text(at, QStringLiteral("1:50"));
    s.polygon({at + QPointF(-24, 4), at + QPointF(-14, 0), at + QPointF(-24, -4)}, LineKind::Thin);
}

// ---- the drawings ----

void цилиндр3128(Sketch& s, int исп)
{
    // The right end stops short of the radius label below it.
    const double x0 = 40, x1 = 200, r = 17;
    const Конец левый = исп == 3 ? Конец::Прямой : Конец::Фаска15;
    const Конец правый = исп == 1 ? Конец::Сфера : исп == 2 ? Конец::Фаска15 : Конец::Прямой;
    s.path(тело(x0, r, x1, r, левый, правый));
    крест(s, x0, x1 + 8);
    // Right of the chamfer's label, which stands under the diameter's.
    диаметр(s, 140, r, метка(960, 330, 975));
    длина(s, x0, исп == 1 ? x1 + r * 0.37 : x1, Y + r, метка(1440, 2130, 1095));
    if (исп != 3) {
        полка(s, {x0 + 4, Y - r + 1}, метка(1080, 810, 735));
        s.text({x0 - 2, Y + r + 12}, QStringLiteral("15°"), Anchor::Left);
    }
    if (исп == 1) {
        полка(s, {x1 + 4, Y - r + 2}, метка(2160, 810, 975));
        полка(s, {x1 + 6, Y + 8}, метка(3240, 1920, 855));
    }
    if (исп == 2) s.text({x1 - 14, Y + r + 12}, QStringLiteral("15°"), Anchor::Left);
}

void конус3129(Sketch& s, int исп)
{
    const double x0 = 40, x1 = 240, r0 = 13, r1 = 18;
    const Конец к = исп == 1 ? Конец::Сфера : Конец::Фаска45;
    s.path(тело(x0, r0, x1, r1, к, к));
    крест(s, x0 - 6, x1 + 8);
    диаметр(s, 76, r0 + 0.9, метка(660, 330, 975));
    диаметр(s, 226, r1 - 0.3, метка(2280, 330, 975));
    длина(s, исп == 1 ? x0 - 6 : x0, исп == 1 ? x1 + 6 : x1, Y + r1, метка(1440, 2130, 1095));
    if (исп == 1) {
        полка(s, {x0 - 3, Y - r0 + 4}, метка(1080, 810, 735));
        полка(s, {x1 + 4, Y - r1 + 3}, метка(2160, 810, 975));
    } else {
        полка(s, {x0 + 2, Y - r0 + 1}, метка(1020, 810, 735));
    }
    метка1_50(s, {150, Y + r1 + 14});
}

void конус9464(Sketch& s, int исп)
{
    // The ends where the length's extension lines pass beside the figures
    // of the radius (left) and of the thread's depth (right), not through.
    const double x0 = 58, x1 = 262, r0 = 13, r1 = 18;
    const Конец левый = исп == 1 ? Конец::Сфера : Конец::Фаска45;
    s.path(тело(x0, r0, x1, r1, левый, Конец::Прямой));
    отверстие(s, x1, -1, r1, 6, 50, true);
    // The thread's mouth, countersunk.
    s.line({x1, Y - 9}, {x1 - 3, Y - 6});
    s.line({x1, Y + 9}, {x1 - 3, Y + 6});
    крест(s, x0 - 6, x1);
    диаметр(s, 76, r0 + 0.9, метка(660, 330, 975));
    // The thread: a leader onto its outer line.
    полка(s, {x1 - 40, Y - 7.5}, метка(2380, 330, 975));
    полка(s, {x1 - 1, Y - 8}, метка(2160, 810, 975));
    if (исп == 1) {
        полка(s, {x0 - 3, Y - r0 + 4}, метка(1080, 810, 735));
        полка(s, {x0 - 5, Y + 4}, метка(120, 1980, 735));
    } else {
        полка(s, {x0 + 2, Y - r0 + 1}, метка(1010, 810, 735));
    }
    // The thread depth above the label at the right.
    const QRectF м8 = метка(3240, 1800, 855);
    s.line({x1 - 50, Y + 6}, {x1 - 50, м8.top() - 1}, LineKind::Thin);
    s.line({x1, Y + r1}, {x1, м8.top() - 1}, LineKind::Thin);
    s.dimLine({x1 - 50, м8.top() - 4}, {x1, м8.top() - 4});
    длина(s, исп == 1 ? x0 - 6 : x0, x1, Y + r0, метка(1440, 2130, 1095));
    метка1_50(s, {150, Y + r1 + 12});
}

void конус9465(Sketch& s, int исп)
{
    const double x0 = 58, x1 = 186, r0 = 13, r1 = 17;
    const double шейка = 10, конец = 268, rs = 10;
    const Конец левый = исп == 1 ? Конец::Сфера : Конец::Фаска45;
    s.path(тело(x0, r0, x1, r1, левый, Конец::Прямой));
    // The neck and the threaded stem.
    s.rect({x1, Y - 7, шейка, 14});
    s.path(тело(x1 + шейка, rs, конец, rs, Конец::Прямой, Конец::Фаска45));
    s.line({x1 + шейка, Y - rs * 0.8}, {конец - 3.5, Y - rs * 0.8}, LineKind::Thin);
    s.line({x1 + шейка, Y + rs * 0.8}, {конец - 3.5, Y + rs * 0.8}, LineKind::Thin);
    крест(s, x0 - 6, конец);
    диаметр(s, 79, r0 + 0.8, метка(700, 330, 975));
    // The stem's length over the stem, up to its label.
    const QRectF м2 = метка(2600, 330, 975);
    s.line({x1, Y - 8}, {x1, м2.bottom() + 4}, LineKind::Thin);
    s.line({конец, Y - rs}, {конец, м2.bottom() + 4}, LineKind::Thin);
    s.dimLine({x1, м2.bottom() + 1}, {конец, м2.bottom() + 1});
    полка(s, {x1 + шейка / 2, Y - 7}, метка(1500, 810, 735));
    полка(s, {240, Y - rs}, метка(2800, 810, 975));
    if (исп == 2) полка(s, {x0 + 2, Y + r0 - 1}, метка(60, 1980, 735));
    длина(s, исп == 1 ? x0 - 6 : x0, x1, Y + r1, метка(1440, 2130, 1095));
    метка1_50(s, {150, Y + r1 + 14});
}

void заклепочный10774(Sketch& s, int исп)
{
    const double x0 = 40, x1 = 250, r = 17, rb = 7, h = 16;
    const Конец к = исп == 1 ? Конец::Фаска25 : Конец::Прямой;
    s.path(тело(x0, r, x1, r, к, к));
    отверстие(s, x0, 1, r, rb, h, false);
    отверстие(s, x1, -1, r, rb, h, false);
    крест(s, x0, x1);
    диаметр(s, 140, r, метка(960, 330, 975));  // right of the chamfer's label
    // The bore across, at the right end.
    диаметр(s, x1 - 8, rb, метка(2280, 330, 975));
    // The bore depth.
    const QRectF м4 = метка(2160, 810, 975);
    s.line({x1 - h, Y - rb}, {x1 - h, м4.bottom() + 4}, LineKind::Thin);
    s.line({x1, Y - r}, {x1, м4.bottom() + 4}, LineKind::Thin);
    s.dimLine({x1 - h, м4.bottom() + 1}, {x1, м4.bottom() + 1});
    s.line({м4.right() - 4, м4.bottom() + 1}, {x1 - h, м4.bottom() + 1}, LineKind::Thin);
    if (исп == 1) {
        полка(s, {x0 + 3, Y - r + 1}, метка(1080, 810, 735));
        s.text({x0 - 4, Y + r + 12}, QStringLiteral("25°"), Anchor::Left);
    }
    длина(s, x0, x1, Y + r, метка(1440, 2130, 1095));
}

void резьбовой12207(Sketch& s)
{
    const double x0 = 30, x1 = 200, r = 17, rh = 6, h = 44;
    s.path(тело(x0, r, x1, r, Конец::Фаска25, Конец::Фаска25));
    отверстие(s, x1, -1, r, rh, h, true);
    крест(s, x0, x1);
    // The diameter right of the chamfer's label, the thread's leader right
    // of the depth's.
    диаметр(s, 140, r, метка(960, 330, 975));
    полка(s, {x1 - 8, Y - rh * 1.25}, метка(2280, 330, 975));
    const QRectF м4 = метка(2160, 810, 975);
    s.line({x1 - h, Y - rh}, {x1 - h, м4.bottom() + 4}, LineKind::Thin);
    s.line({x1, Y - r + 3}, {x1, м4.bottom() + 4}, LineKind::Thin);
    s.dimLine({x1 - h, м4.bottom() + 1}, {x1, м4.bottom() + 1});
    полка(s, {x0 + 3, Y - r + 1}, метка(1080, 810, 735));
    s.text({x0 - 4, Y + r + 12}, QStringLiteral("25°"), Anchor::Left);
    // The end view of the threaded end.
    const QPointF ц(256, Y);
    s.circle(ц, r);
    s.circle(ц, r - 2.8, LineKind::Thin);
    s.circle(ц, rh);
    s.arc(ц, rh * 1.25, 100, 270, LineKind::Thin);
    s.centreCross(ц, r, 4);
    const QRectF м5 = метка(3480, 810, 735);
    const double rv = r - 6;
    s.line({ц.x() - rv, Y - 2}, {ц.x() - rv, м5.bottom() + 4}, LineKind::Thin);
    s.line({ц.x() + rv, Y - 2}, {ц.x() + rv, м5.bottom() + 4}, LineKind::Thin);
    s.dimLine({ц.x() - rv, м5.bottom() + 1}, {ц.x() + rv, м5.bottom() + 1});
    длина(s, x0, x1, Y + r, метка(1440, 2130, 1095));
}

// ---- the small pictures: the pins upright ----

void миниатюра(Sketch& s, int стандарт)
{
    constexpr double cx = 16, верх = 6, низ = 66;
    QPainterPath p;
    auto цилиндр = [&](double r0, double r1, double до) {
        p.moveTo(cx - r0, верх + 2);
        p.quadTo(cx, верх - 2, cx + r0, верх + 2);
        p.lineTo(cx + r1, до);
        p.lineTo(cx - r1, до);
        p.closeSubpath();
    };
    switch (стандарт) {
    case 0: цилиндр(6, 6, низ); break;
    case 1: цилиндр(5, 7, низ); break;
    case 2:
        цилиндр(5, 7, низ);
        s.line({cx - 2.5, низ}, {cx - 2.5, низ - 14}, LineKind::Hidden);
        s.line({cx + 2.5, низ}, {cx + 2.5, низ - 14}, LineKind::Hidden);
        break;
    case 3:
        цилиндр(5, 7, низ - 16);
        p.addRect(cx - 3, низ - 16, 6, 3);
        p.addRect(cx - 4, низ - 13, 8, 13);
        break;
    case 4:
        цилиндр(6, 6, низ);
        s.line({cx - 3, верх + 1}, {cx - 3, верх + 7}, LineKind::Hidden);
        s.line({cx + 3, верх + 1}, {cx + 3, верх + 7}, LineKind::Hidden);
        s.line({cx - 3, низ}, {cx - 3, низ - 6}, LineKind::Hidden);
        s.line({cx + 3, низ}, {cx + 3, низ - 6}, LineKind::Hidden);
        break;
    case 5:
        цилиндр(6, 6, низ);
        s.line({cx - 3, низ}, {cx - 3, низ - 16}, LineKind::Hidden);
        s.line({cx + 3, низ}, {cx + 3, низ - 16}, LineKind::Hidden);
        break;
    }
    s.path(p, LineKind::Contour, QColor(200, 200, 210));
    s.centreLine({cx, верх - 3}, {cx, низ + 3});
}

void чертёж(Sketch& s, int k)
{
    switch (k) {
    case 0:
    case 1:
    case 2: цилиндр3128(s, k + 1); break;
    case 3:
    case 4: конус3129(s, k - 2); break;
    case 5:
    case 6: конус9464(s, k - 4); break;
    case 7:
    case 8: конус9465(s, k - 6); break;
    case 9:
    case 10: заклепочный10774(s, k - 8); break;
    default: резьбовой12207(s); break;
    }
}

KIT_PICTURES(регистрация)
{
    for (int k = 0; k < int(чертежиШтифтов.size()); ++k)
        kit::registerPicture(QLatin1String(чертежиШтифтов[size_t(k)].id),
                             [k] { return Sketch::make(kW, kH, [k](Sketch& s) { чертёж(s, k); }); });
    for (int i = 0; i < 6; ++i)
        kit::registerPicture(миниатюраШтифта(i), [i] {
            return Sketch::make(
                32, 72, [i](Sketch& s) { миниатюра(s, i); }, Qt::transparent);
        });
}

}  // namespace

}  // namespace fasteners::pictures
