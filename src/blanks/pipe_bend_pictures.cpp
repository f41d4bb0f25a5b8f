// The pipe-bend window's pictures: the kind outlines (32 x 32 px), the pipe
// sketches (320 x 225 px) whose dimension lines end at the window's input
// boxes, and the template schemes (120 x 75 px).
#include "kit/picture.h"
#include "kit/sketch.h"

#include <cmath>

namespace {

using kit::Anchor;
using kit::LineKind;
using kit::Sketch;

// Where the window's boxes stand on a sketch, in the sketch's pixels.
constexpr double лево = 72, право = 232, ось = 152, основание = 185;
constexpr double стенка = 8;      // the wall in the break-out
constexpr double уровеньD = 20;   // the D box: 120..185 x 11..30
constexpr double линияH1 = 26;    // the H1 box: 2..51 x 113..132
constexpr double линияH2 = 285;   // the H2 box: 256..313 x 71..90
constexpr double уровеньB = 205;  // the b box: 152..201 x 195..214
constexpr double правыйКрайB = 201;

QPolygonF дуга(QPointF c, double r, double from, double to, int n = 40)
{
    QPolygonF p;
    for (int i = 0; i <= n; ++i) {
        const double a = (from + (to - from) * i / n) * M_PI / 180;
        p << c + QPointF(r * std::cos(a), -r * std::sin(a));
    }
    return p;
}

// The wall in a break-out at the lower right, its thickness dimensioned
// towards the b box; `низ` is the height of the pipe's end at the wall.
void стенкаСРазмером(Sketch& s, double низ)
{
    const double x = право - стенка;
    s.line({x, 40 + 15}, {x, низ - 40}, LineKind::Hidden);
    s.polyline(QPolygonF{QPointF(196, низ), QPointF(199, низ - 12), QPointF(194, низ - 24), QPointF(198, низ - 36),
                         QPointF(право, низ - 36)},
               LineKind::Thin);
    s.line({x, низ - 36}, {x, низ});
    s.hatch(QPolygonF{QPointF(x, низ - 36), QPointF(право, низ - 36), QPointF(право, низ), QPointF(x, низ)}, 45, 3);
    s.line({x, низ}, {x, уровеньB + 3}, LineKind::Thin);
    s.line({право, низ}, {право, уровеньB + 3}, LineKind::Thin);
    s.dimNarrow({x, уровеньB}, {право, уровеньB}, 10);
    s.line({x - 10, уровеньB}, {правыйКрайB, уровеньB}, LineKind::Thin);
}

void общее(Sketch& s, QPointF верхЛевый, QPointF верхПравый)
{
    s.centreLine({ось, 12}, {ось, основание + 8});
    s.dimHorizontal(верхЛевый, верхПравый, уровеньD);
    s.line({лево + стенка, верхЛевый.y() + 8}, {лево + стенка, основание - 4}, LineKind::Hidden);
}

const kit::PictureRegistration трубаК("bend-pipe1", [] {
    return Sketch::make(320, 225, [](Sketch& s) {
        const QPointF tl(лево, 135), tr(право, 45);
        s.polygon(QPolygonF{QPointF(лево, основание), QPointF(право, основание), tr, tl});
        общее(s, tl, tr);
        s.dimVertical(tl, {лево, основание}, линияH1);
        s.dimVertical(tr, {право, основание}, линияH2);
        стенкаСРазмером(s, основание);
    });
});

const kit::PictureRegistration трубаП("bend-pipe2", [] {
    return Sketch::make(320, 225, [](Sketch& s) {
        const QPointF tl(лево, 85), tr(право, 40), bl(лево, 145), br(право, 190);
        s.polygon(QPolygonF{tl, tr, br, bl});
        s.centreLine({лево - 10, 115}, {право + 10, 115});
        s.centreLine({ось, 12}, {ось, 195});
        s.dimHorizontal(tl, tr, уровеньD);
        s.line({лево + стенка, 85 + 10}, {лево + стенка, 145 - 6}, LineKind::Hidden);
        s.dimVertical(tl, bl, линияH1);
        s.dimVertical(tr, br, линияH2);
        стенкаСРазмером(s, 190 - 45.0 * стенка / 160);
    });
});

const kit::PictureRegistration трубаР("bend-pipe3", [] {
    return Sketch::make(320, 225, [](Sketch& s) {
        // The saddle: an arc through both top corners, dipping 35 px in the middle.
        const double провал = 35, верх = 45, полу = (право - лево) / 2;
        const double r = (полу * полу + провал * провал) / (2 * провал);
        const QPointF центр(ось, верх + провал - r);
        const double угол = std::asin(полу / r) * 180 / M_PI;
        QPolygonF контур = дуга(центр, r, 270 - угол, 270 + угол);
        контур << QPointF(право, основание) << QPointF(лево, основание);
        s.polygon(контур);
        общее(s, {лево, верх}, {право, верх});
        s.dimVertical({право, верх}, {право, основание}, линияH2);
        // The radius: an arrow onto the arc from the H1 box.
        const double x = 100;
        const QPointF цель(x, центр.y() + std::sqrt(r * r - (x - ось) * (x - ось)));
        const QPointF от(51, 122);
        s.line(от, цель, LineKind::Thin);
        s.arrowhead(цель, std::atan2(от.y() - цель.y(), цель.x() - от.x()) * 180 / M_PI);
        стенкаСРазмером(s, основание);
    });
});

// The kind outlines on the kind panel.
const kit::PictureRegistration вид1("bend-kind1", [] {
    return Sketch::make(
        32, 32,
        [](Sketch& s) {
            s.polygon(QPolygonF{QPointF(8, 28), QPointF(24, 28), QPointF(24, 4), QPointF(8, 15)});
        },
        Qt::transparent);
});

const kit::PictureRegistration вид2("bend-kind2", [] {
    return Sketch::make(
        32, 32,
        [](Sketch& s) {
            s.polygon(QPolygonF{QPointF(8, 10), QPointF(24, 3), QPointF(24, 29), QPointF(8, 22)});
        },
        Qt::transparent);
});

const kit::PictureRegistration вид3("bend-kind3", [] {
    return Sketch::make(
        32, 32,
        [](Sketch& s) {
            QPolygonF p = дуга({16, -6}, 17.9, 270 - 26.6, 270 + 26.6, 12);
            p << QPointF(24, 28) << QPointF(8, 28);
            s.polygon(p);
        },
        Qt::transparent);
});

// The schemes: the template's curve over half the development and its
// mirror, with one point's Xi and Yi.
void оси(Sketch& s, double база, double доY)
{
    s.setFont(kit::font(QStringLiteral("Arial"), 6.75));
    s.line({3, база}, {117, база}, LineKind::Thin);
    s.line({60, 72}, {60, доY}, LineKind::Thin);
    s.arrowhead({117, база}, 0);
    s.arrowhead({60, доY}, 90);
    s.text({115, база - 2}, QStringLiteral("X"), Anchor::BottomRight);
    s.text({63, доY}, QStringLiteral("Y"), Anchor::TopLeft);
}

template <class Height>
QPolygonF кривая(double база, Height h)
{
    QPolygonF p;
    for (double x = 6; x <= 114.01; x += 1) p << QPointF(x, база - h(x));
    return p;
}

void точка(Sketch& s, double база, double x, double y, double уровеньX)
{
    s.line({x, база}, {x, y}, LineKind::Thin);
    s.dimLine({60, уровеньX}, {x, уровеньX});
    s.text({(60 + x) / 2, уровеньX - 1}, QStringLiteral("Xi"), Anchor::Bottom);
    s.text({x + 2, (база + y) / 2}, QStringLiteral("Yi"), Anchor::Left);
}

const kit::PictureRegistration график1("bend-scheme1", [] {
    return Sketch::make(120, 75, [](Sketch& s) {
        const double база = 66;
        const auto h = [](double x) { return 14 + 44 * (1 + std::cos(M_PI * (x - 60) / 54)) / 2; };
        оси(s, база, 3);
        s.polyline(кривая(база, h));
        s.line({6, база}, {6, база - h(6)});
        s.line({114, база}, {114, база - h(114)});
        точка(s, база, 86, база - h(86), 58);
    });
});

const kit::PictureRegistration график2("bend-scheme2", [] {
    return Sketch::make(120, 75, [](Sketch& s) {
        const double база = 37;
        const auto h = [](double x) { return 8 + 22 * (1 + std::cos(M_PI * (x - 60) / 54)) / 2; };
        оси(s, база, 3);
        s.polyline(кривая(база, h));
        s.polyline(кривая(база, [&](double x) { return -h(x); }));
        s.line({6, база - h(6)}, {6, база + h(6)});
        s.line({114, база - h(114)}, {114, база + h(114)});
        точка(s, база, 86, база - h(86), база - 4);
    });
});

const kit::PictureRegistration график3("bend-scheme3", [] {
    return Sketch::make(120, 75, [](Sketch& s) {
        const double база = 66;
        const auto h = [](double x) { return 44 + 12 * std::cos(2 * M_PI * (x - 60) / 54); };
        оси(s, база, 3);
        s.polyline(кривая(база, h));
        s.line({6, база}, {6, база - h(6)});
        s.line({114, база}, {114, база - h(114)});
        точка(s, база, 86, база - h(86), 58);
    });
});

}  // namespace
