// The drawings of the semi-tubular rivets window. The rivet lies along the
// picture with its head at the left and the blind hole of its shank, cut open,
// at the right; the dimension lines end where the window's labels stand: the
// head height and the hole across above, the countersink angle at the left,
// the shank across and the hole depth below the shank, the head across and
// the length at the bottom.
#include "fasteners/semitubular_rivets_pictures.h"

#include "fasteners/rivet_heads.h"
#include "kit/picture.h"
#include "kit/sketch.h"

#include <cmath>

namespace fasteners::pictures {

namespace {

using kit::LineKind;
using kit::Sketch;
using Г = ГоловкаЗаклепки;
using З = Полупустотелая;

constexpr int kW = 300, kH = 185;
constexpr double kY = 85;           // axis
constexpr double kFace = 135;       // bearing face of the head
constexpr double kEnd = 280;        // end of the shank
constexpr double kD = 16, kR = 36;  // half the shank and the head across
constexpr double kHole = 9;         // half the hole across
constexpr double kBottom = 230;     // bottom of the hole's bore
constexpr double kCut = 220;        // where the local section starts

enum class Вид { Полукруглая, ПлоскаяКоническая, ПлоскаяСкруглённая, Потайная };

Вид вид(З з, int исполнение)
{
    switch (з) {
    case З::Г12641: return Вид::Полукруглая;
    case З::Г12642: return исполнение == 2 ? Вид::ПлоскаяСкруглённая : Вид::ПлоскаяКоническая;
    case З::Г12643: return Вид::Потайная;
    }
    return Вид::Полукруглая;
}

// The head's outline at face x on axis y: half across r, height h, shank d.
QPainterPath головка(Вид в, double x, double y, double r, double h, double d)
{
    switch (в) {
    case Вид::Полукруглая: return головкаЗаклепки(Г::Полукруглая, x, y, r, h, d);
    case Вид::Потайная: return головкаЗаклепки(Г::Потайная, x, y, r, h, d);
    case Вид::ПлоскаяКоническая: {
        // The side narrows towards the top face by up to 15°.
        const double t = r - h * std::tan(15 * M_PI / 180);
        QPainterPath p;
        p.addPolygon(QPolygonF({{x, y - r}, {x - h, y - t}, {x - h, y + t}, {x, y + r}, {x, y - r}}));
        return p;
    }
    case Вид::ПлоскаяСкруглённая:
        return kit::roundedOutline({{x, y - r}, {x - h, y - r}, {x - h, y + r}, {x, y + r}}, {0, h / 3, h / 3, 0});
    }
    return {};
}

double высота(Вид в)
{
    switch (в) {
    case Вид::Полукруглая: return 26;
    case Вид::Потайная: return 20;
    default: return 18;
    }
}

void чертёж(Sketch& s, З з, int исполнение)
{
    const Вид в = вид(з, исполнение);
    const double h = высота(в);
    const double верх = kFace - h;  // the head's top
    s.path(головка(в, kFace, kY, kR, h, kD));

    // The shank, open at the right for its blind hole; the hole's wall and
    // bottom cut in a local section.
    s.line({kFace, kY - kD}, {kEnd, kY - kD});
    s.line({kFace, kY + kD}, {kEnd, kY + kD});
    s.line({kEnd, kY - kD}, {kEnd, kY - kHole});
    s.line({kEnd, kY + kHole}, {kEnd, kY + kD});
    const double остриё = kHole / std::tan(59 * M_PI / 180);
    QPainterPath отверстие;
    отверстие.addPolygon(QPolygonF({{kEnd, kY - kHole},
                                    {kBottom, kY - kHole},
                                    {kBottom - остриё, kY},
                                    {kBottom, kY + kHole},
                                    {kEnd, kY + kHole},
                                    {kEnd, kY - kHole}}));
    QPainterPath сечение;
    сечение.addRect(QRectF(kCut, kY - kD, kEnd - kCut, 2 * kD));
    s.hatch(сечение.subtracted(отверстие), 45, 4);
    s.polyline(QPolygonF({{kEnd, kY - kHole},
                          {kBottom, kY - kHole},
                          {kBottom - остриё, kY},
                          {kBottom, kY + kHole},
                          {kEnd, kY + kHole}}));
    s.line({kBottom, kY - kHole}, {kBottom, kY + kHole}, LineKind::Thin);
    // The break of the section: a thin wavy line.
    QPainterPath волна;
    волна.moveTo(kCut, kY - kD);
    волна.cubicTo(kCut - 4, kY - 6, kCut + 4, kY + 6, kCut, kY + kD);
    s.path(волна, LineKind::Thin);
    s.centreLine({верх - 8, kY}, {kEnd + 8, kY});

    // The head height, above the head.
    s.dimHorizontal({верх, в == Вид::Полукруглая ? kY : kY - kR}, {kFace, kY - kR}, 44);
    // The hole across: a leader up to the label at the top right.
    s.dimLine({262, kY - kHole}, {262, kY + kHole});
    s.line({262, kY - kHole}, {262, 40}, LineKind::Thin);
    // The shank across: a leader down to the label below the middle.
    s.dimLine({180, kY - kD}, {180, kY + kD});
    s.line({180, kY + kD}, {180, 127}, LineKind::Thin);
    // The hole depth, below the hole.
    s.dimHorizontal({kBottom, kY + kHole}, {kEnd, kY + kD}, 122);
    // The head across, down to the label at the bottom left.
    const double кромка = в == Вид::Полукруглая ? kFace : верх;
    s.dimVertical({кромка, kY - kR}, {кромка, kY + kR}, 66);
    s.line({66, kY + kR}, {66, 158}, LineKind::Thin);
    // The length, from the underside of the head (the countersunk head from
    // its top face) to the end.
    s.dimHorizontal({в == Вид::Потайная ? верх : kFace, kY + kR}, {kEnd, kY + kD}, 155);

    if (в == Вид::ПлоскаяКоническая) s.text({45, 28}, QStringLiteral("15° max"));
    if (в == Вид::Потайная) {
        // The countersink angle: an arc across the cone's sides produced, its
        // leader round the head-across dimension to the label at the left.
        const QPointF вершина(kFace + kD, kY);
        const double R = 70;
        s.line({верх, kY - kR}, {вершина.x() - R * std::cos(M_PI / 4) - 3, kY - R * std::sin(M_PI / 4) - 3},
               LineKind::Thin);
        s.line({верх, kY + kR}, {вершина.x() - R * std::cos(M_PI / 4) - 3, kY + R * std::sin(M_PI / 4) + 3},
               LineKind::Thin);
        s.dimAngle(вершина, R, 135, 90);
        const double a = std::asin((kY - 38) / R);
        s.polyline(QPolygonF({{вершина.x() - R * std::cos(a), 38}, {52, 38}, {52, 79}, {10, 79}}), LineKind::Thin);
    }
}

void миниатюра(Sketch& s, З з)
{
    const Вид в = вид(з, 1);
    const double h = в == Вид::Полукруглая ? 7 : 5;
    s.path(головка(в, 12, 9, 7, h, 3), LineKind::Thin);
    s.rect({12, 6, 20, 6}, LineKind::Thin);
    s.line({26, 7.5}, {32, 7.5}, LineKind::Hidden);
    s.line({26, 10.5}, {32, 10.5}, LineKind::Hidden);
}

KIT_PICTURES(регистрация)
{
    for (З з : {З::Г12641, З::Г12642, З::Г12643}) {
        for (int и : {1, 2}) {
            if (и == 2 && з != З::Г12642) continue;
            kit::registerPicture(чертежПолупустотелой(з, и),
                                 [з, и] { return Sketch::make(kW, kH, [з, и](Sketch& s) { чертёж(s, з, и); }); });
        }
        kit::registerPicture(миниатюраПолупустотелой(з),
                             [з] { return Sketch::make(34, 18, [з](Sketch& s) { миниатюра(s, з); }); });
    }
}

}  // namespace

}  // namespace fasteners::pictures
