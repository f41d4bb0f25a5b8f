// The drawings of the tubular rivets window: the rivet lies along the picture
// with its head at the left, the upper half of the tube and head cut and
// hatched, the end view at the right. The dimension lines end where the
// window's labels stand: the head height above the head, the wall leader
// above the tube, the shank across its end, the head across the end view,
// the length at the bottom and the countersink angle at the left.
#include "fasteners/tubular_rivets_pictures.h"

#include "fasteners/rivet_heads.h"
#include "kit/picture.h"
#include "kit/sketch.h"

#include <QRegion>
#include <QtMath>
#include <cmath>
#include <functional>

namespace fasteners::pictures {

namespace {

using kit::LineKind;
using kit::Sketch;
using П = Пустотелая;

constexpr int kW = 305, kH = 150;
constexpr double kY = 85;           // axis
constexpr double kFace = 56;        // underside of the head
constexpr double kEnd = 200;        // end of the shank
constexpr double kR = 14, kB = 10;  // the tube's outer and bore radii
constexpr double kCx = 266;         // centre of the end view

double радиусГоловки(П п) { return п == П::Г12638 ? 30 : п == П::Г12639 ? 28 : 26; }

void заклепка(Sketch& s, П п, bool свернутая)
{
    const double R = радиусГоловки(п);
    QPainterPath разрез;  // the cut half of the head, hatched with the wall
    double торец = 0;     // the head's far end
    double верхК = 0;     // where the head height's right extension line starts

    // The head, its outline first with the tube's region left to the tube.
    auto безТрубки = [&](const std::function<void()>& draw) {
        QRegion всё(0, 0, kW, kH);
        s.painter().save();
        s.painter().setClipRegion(всё.subtracted(QRegion(int(kFace) - 1, int(kY - kR) - 1, kW, int(2 * kR) + 3)));
        draw();
        s.painter().restore();
    };
    switch (п) {
    case П::Г12638: {
        // Curled back from the tube: a half ring whose inside meets the
        // tube's outside and whose outside meets the bore.
        const double rin = 6, rout = 10, cy = kY - kR - rin;
        торец = kFace - rout;
        верхК = cy - rout;
        разрез.moveTo(kFace, cy - rout);
        разрез.arcTo(QRectF(kFace - rout, cy - rout, 2 * rout, 2 * rout), 90, 180);
        разрез.lineTo(kFace, kY - kR);
        разрез.arcTo(QRectF(kFace - rin, cy - rin, 2 * rin, 2 * rin), 270, -180);
        разрез.closeSubpath();
        s.path(разрез);
        // The lower half seen from outside.
        const double cyl = 2 * kY - cy;
        QPainterPath вид;
        вид.moveTo(kFace, cyl - rout);
        вид.arcTo(QRectF(kFace - rout, cyl - rout, 2 * rout, 2 * rout), 90, 180);
        s.path(вид);
        s.line({kFace, kY + kR}, {kFace, cyl + rout});
        break;
    }
    case П::Г12639: {
        const double h = kR - kB;  // as thick as the wall
        торец = kFace - h;
        верхК = kY - R;
        безТрубки([&] { s.path(головкаЗаклепки(ГоловкаЗаклепки::Плоская, kFace, kY, R, h, kR)); });
        разрез.addRect(QRectF(торец, kY - R, h, R - kB));
        break;
    }
    case П::Г12640: {
        const double h = R - kR;  // a 90° cone
        торец = kFace - h;
        верхК = kY - kR;
        безТрубки([&] { s.path(головкаЗаклепки(ГоловкаЗаклепки::Потайная, kFace, kY, R, h, kR)); });
        const double w = kR - kB;
        разрез.moveTo(kFace, kY - kR);
        разрез.lineTo(торец, kY - R);
        разрез.lineTo(торец, kY - R + w);
        разрез.lineTo(kFace, kY - kB);
        разрез.closeSubpath();
        s.path(разрез);
        break;
    }
    }

    // The tube: the wall cut above, the outside seen below, the bore hidden.
    const QRectF стенка(kFace, kY - kR, kEnd - kFace, kR - kB);
    разрез.addRect(стенка);
    s.hatch(разрез.simplified(), 45, 4);
    s.line({kFace, kY - kR}, {kEnd, kY - kR});
    s.line({п == П::Г12639 ? торец : kFace, kY - kB}, {kEnd, kY - kB});
    s.line({kFace, kY + kR}, {kEnd, kY + kR});
    s.line({kEnd, kY - kR}, {kEnd, kY + kR});
    s.line({kFace, kY + kB}, {kEnd, kY + kB}, LineKind::Hidden);
    if (свернутая) s.line({kFace + 2, kY + 6}, {kEnd, kY + 6}, LineKind::Thin);  // the seam
    s.centreLine({торец - 8, kY}, {kEnd + 6, kY});

    // The end view: the head's outline, the tube's end and the bore; a rolled
    // tube shows its slot at the top.
    s.circle({kCx, kY}, R);
    if (свернутая) {
        const double щель = 14;  // degrees of the slot
        s.arc({kCx, kY}, kR, 90 + щель / 2, 360 - щель);
        s.arc({kCx, kY}, kB, 90 + щель / 2, 360 - щель);
        for (double a : {90 - щель / 2, 90 + щель / 2}) {
            const double r = qDegreesToRadians(a);
            s.line({kCx + kB * std::cos(r), kY - kB * std::sin(r)}, {kCx + kR * std::cos(r), kY - kR * std::sin(r)});
        }
    } else {
        s.circle({kCx, kY}, kR);
        s.circle({kCx, kY}, kB);
    }
    s.centreCross({kCx, kY}, R, 4);

    // The head height, up to its label above the head.
    s.line({торец, п == П::Г12638 ? kY - kR - 6 : kY - R}, {торец, 37}, LineKind::Thin);
    s.line({kFace, верхК}, {kFace, 37}, LineKind::Thin);
    s.dimNarrow({торец, 40}, {kFace, 40}, 8);
    // The wall: a leader from the cut wall up to its label.
    s.leader({160, kY - (kR + kB) / 2}, {150, 58}, -46, QString(), true);
    // The shank across its end, up to the label above the end.
    s.dimVertical({kEnd, kY - kR}, {kEnd, kY + kR}, 214);
    s.line({214, kY - kR}, {214, 40}, LineKind::Thin);
    s.line({214, 40}, {172, 40}, LineKind::Thin);
    // The head across the end view.
    s.dimHorizontal({kCx - R, kY}, {kCx + R, kY}, 42);
    // The length, from the underside of the head to the end.
    s.dimHorizontal({kFace, п == П::Г12640 ? kY + kR : kY + R}, {kEnd, kY + kR}, 124);
    // The countersink angle, with a leader to its label at the left.
    if (п == П::Г12640) {
        const QPointF вершина(kFace + kR, kY);
        const double r = 35;  // the arc just clear of the head's far face
        s.dimAngle(вершина, r, 135, 90);
        const double a = qDegreesToRadians(165.0);
        s.line({вершина.x() + r * std::cos(a), kY - r * std::sin(a)}, {30, 78}, LineKind::Thin);
    }
}

void миниатюра(Sketch& s, П п)
{
    const auto вид = п == П::Г12638 ? ГоловкаЗаклепки::Полукруглая
        : п == П::Г12639            ? ГоловкаЗаклепки::Плоская
                                    : ГоловкаЗаклепки::Потайная;
    const double h = п == П::Г12638 ? 5 : п == П::Г12639 ? 2 : 4;
    s.path(головкаЗаклепки(вид, 12, 9, 7, h, 3), LineKind::Thin);
    s.rect({12, 6, 20, 6}, LineKind::Thin);
    s.line({12, 8}, {32, 8}, LineKind::Hidden);
    s.line({12, 10}, {32, 10}, LineKind::Hidden);
}

KIT_PICTURES(регистрация)
{
    const struct {
        П п;
        int исп;
        bool свернутая;
    } чертежи[] = {
        {П::Г12638, 1, false}, {П::Г12638, 2, true},  {П::Г12639, 1, false},
        {П::Г12639, 2, true},  {П::Г12640, 1, false}, {П::Г12640, 3, true},
    };
    for (const auto& ч : чертежи)
        kit::registerPicture(чертежПустотелой(ч.п, ч.исп),
                             [ч] { return Sketch::make(kW, kH, [ч](Sketch& s) { заклепка(s, ч.п, ч.свернутая); }); });
    for (П п : {П::Г12638, П::Г12639, П::Г12640})
        kit::registerPicture(миниатюраПустотелой(п),
                             [п] { return Sketch::make(34, 18, [п](Sketch& s) { миниатюра(s, п); }); });
}

}  // namespace

}  // namespace fasteners::pictures
