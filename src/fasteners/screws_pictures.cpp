// The drawings of the screws window, drawn with the drawing kit. The screw
// lies along the picture with its head at the left; the leaders and
// dimension lines end where the window's five boxes lie: head diameter top
// left, thread top right, head height above the head, thread length below
// the thread, overall length at the bottom.
#include "fasteners/screws_pictures.h"

#include "fasteners/screws_calc.h"
#include "kit/picture.h"
#include "kit/sketch.h"

#include <QPainterPath>

namespace fasteners::pictures {

namespace {

using kit::LineKind;
using kit::Sketch;

constexpr int kW = 176, kH = 152;
// With the axis at y 85 the crests lie at 73 and 97, the root lines at 75 and 95 and the head
// edges at 59 and 111. The patch uses the same constants but a fixed top of 70, so moving the axis
// means moving that and the window's И_0 too.
constexpr double kAxis = 85;
constexpr double kR = 12, kMinor = 10;        // thread crest and root, half across
constexpr double kHead = 18, kUnder = 45;     // head from x 18 to 45
constexpr double kHeadR = 26;                 // head half across
constexpr double kBoundary = 82, kEnd = 150;  // thread from the boundary to the end

// Нет is more than an empty head: винт draws it on a path of its own and returns before the head
// switch.
enum class Голова { Нет, Цилиндр, Шестигранник, Полукруглая, Полупотайная, Потайная, Скругленная, Квадрат, Бурт };
enum class Конец { Фаска, Конус, Цапфа, Засверленный };

struct Вид {
    Голова голова;
    Конец конец;
};

// Reduces the twelve standards to a head and an end form, which the drawing and the thumbnail both
// build on.
Вид видВинта(Винт в)
{
    switch (в) {
    case Винт::Г1476: return {Голова::Нет, Конец::Конус};
    case Винт::Г1477: return {Голова::Нет, Конец::Фаска};
    case Винт::Г1478: return {Голова::Нет, Конец::Цапфа};
    case Винт::Г1482: return {Голова::Квадрат, Конец::Цапфа};
    case Винт::Г1485: return {Голова::Квадрат, Конец::Засверленный};
    case Винт::Г1488: return {Голова::Бурт, Конец::Фаска};
    case Винт::Г1491: return {Голова::Цилиндр, Конец::Фаска};
    case Винт::Г11738: return {Голова::Шестигранник, Конец::Фаска};
    case Винт::Г17473: return {Голова::Полукруглая, Конец::Фаска};
    case Винт::Г17474: return {Голова::Полупотайная, Конец::Фаска};
    case Винт::Г17475: return {Голова::Потайная, Конец::Фаска};
    case Винт::Г11644: return {Голова::Скругленная, Конец::Фаска};
    }
    // Reached for a value outside the cases above; a standard added to Винт without a case here
    // would be drawn with a cylindrical head and a chamfered end.
    return {Голова::Цилиндр, Конец::Фаска};
}

// The slot across the head's face, seen from the side: a notch on the axis.
void шлиц(Sketch& s, double x, double глубина) { s.rect({x, kAxis - 3, глубина, 6}, LineKind::Contour, Qt::white); }

// The threaded end from `от` to the end, with its point.
void конец(Sketch& s, double от, Конец к)
{
    // The outlines below stay open at `от`: the caller draws what closes them there, the thread
    // boundary or the left edge of a set screw.
    const double top = kAxis - kR, bottom = kAxis + kR;
    QPolygonF p;
    switch (к) {
    case Конец::Фаска:
    case Конец::Засверленный:
        // A chamfer of 2 px: the crest at y 73 runs to x 148 and drops to y 75 at x 150. The
        // drilled end shares this outline and adds its hole below.
        p << QPointF(от, top) << QPointF(kEnd - 2, top) << QPointF(kEnd, top + 2) << QPointF(kEnd, bottom - 2)
          << QPointF(kEnd - 2, bottom) << QPointF(от, bottom);
        s.polyline(p);
        s.line({kEnd - 2, top + 2}, {kEnd - 2, bottom - 2}, LineKind::Thin);
        // The hole is hidden behind the thread: 8 px wide, 8 px deep, with a drill point reaching
        // 11 px.
        if (к == Конец::Засверленный) {
            s.line({kEnd, kAxis - 4}, {kEnd - 8, kAxis - 4}, LineKind::Hidden);
            s.line({kEnd, kAxis + 4}, {kEnd - 8, kAxis + 4}, LineKind::Hidden);
            s.line({kEnd - 8, kAxis - 4}, {kEnd - 11, kAxis}, LineKind::Hidden);
            s.line({kEnd - 8, kAxis + 4}, {kEnd - 11, kAxis}, LineKind::Hidden);
        }
        break;
    // The half height falls from 12 to 3 over the last 9 px, thus 45° on either side of the axis.
    case Конец::Конус:
        // A 90° point down to a small flat.
        p << QPointF(от, top) << QPointF(kEnd - 9, top) << QPointF(kEnd, kAxis - 3) << QPointF(kEnd, kAxis + 3)
          << QPointF(kEnd - 9, bottom) << QPointF(от, bottom);
        s.polyline(p);
        s.line({kEnd - 9, top}, {kEnd - 9, bottom}, LineKind::Thin);
        break;
    case Конец::Цапфа: {
        // The full thread stops at x 138. The pin goes on at half height 7, inside the root lines
        // at 10, with a chamfer of 1 px at its tip.
        const double шейка = kEnd - 12, r = 7;
        p << QPointF(от, top) << QPointF(шейка, top) << QPointF(шейка, bottom) << QPointF(от, bottom);
        s.polyline(p);
        QPolygonF ц;
        ц << QPointF(шейка, kAxis - r) << QPointF(kEnd - 1, kAxis - r) << QPointF(kEnd, kAxis - r + 1)
          << QPointF(kEnd, kAxis + r - 1) << QPointF(kEnd - 1, kAxis + r) << QPointF(шейка, kAxis + r);
        s.polyline(ц);
        break;
    }
    }
}

void винт(Sketch& s, Винт в)
{
    const Вид вид = видВинта(в);
    const double top = kAxis - kR, bottom = kAxis + kR;
    // Where the root lines stop: x 141 for the cone, 138 for the pin, 148 for the chamfer. The
    // offsets 9, 12 and 2 repeat those in конец and must change with them, or the thin lines would
    // run past the thread or fall short.
    const double резьбаК = вид.конец == Конец::Конус ? kEnd - 9 : вид.конец == Конец::Цапфа ? kEnd - 12 : kEnd - 2;
    // Drawn first, so that the white slot painted later covers the axis line across the notch.
    s.centreLine({kHead - 4, kAxis}, {kEnd + 4, kAxis});

    if (вид.голова == Голова::Нет) {
        // A set screw: threaded from end to end, slotted at the left.
        s.line({kHead + 2, top}, {kHead, top + 2});
        s.line({kHead, top + 2}, {kHead, bottom - 2});
        s.line({kHead, bottom - 2}, {kHead + 2, bottom});
        // Supplies the right end alone; the chamfered left edge is drawn by the three lines above.
        конец(s, kHead + 2, вид.конец);
        s.line({kHead + 2, kAxis - kMinor}, {резьбаК, kAxis - kMinor}, LineKind::Thin);
        s.line({kHead + 2, kAxis + kMinor}, {резьбаК, kAxis + kMinor}, LineKind::Thin);
        шлиц(s, kHead, 5);
        s.leader({резьбаК - 20, top}, {100, 28}, 52);
        s.dimHorizontal({kHead, bottom}, {kEnd, bottom}, 127);
        // Leaves without head, shank and thread-length dimensions; the window hides the three
        // matching boxes for these standards in Текст.
        return;
    }

    // Head.
    const double ht = kAxis - kHeadR, hb = kAxis + kHeadR;
    double лицо = kHead;  // where the head's face stands (the dimensions start there)
    switch (вид.голова) {
    case Голова::Цилиндр:
        s.rect({kHead, ht, kUnder - kHead, 2 * kHeadR});
        шлиц(s, kHead, 8);
        break;
    case Голова::Шестигранник:
        s.rect({kHead, ht, kUnder - kHead, 2 * kHeadR});
        // The socket in dashed lines: 26 px across, 14 px deep, its bottom coming to a point at 19
        // px.
        s.line({kHead, kAxis - 13}, {kHead + 14, kAxis - 13}, LineKind::Hidden);
        s.line({kHead, kAxis + 13}, {kHead + 14, kAxis + 13}, LineKind::Hidden);
        s.line({kHead + 14, kAxis - 13}, {kHead + 19, kAxis}, LineKind::Hidden);
        s.line({kHead + 14, kAxis + 13}, {kHead + 19, kAxis}, LineKind::Hidden);
        break;
    case Голова::Полукруглая: {
        QPainterPath p;
        p.moveTo(kUnder, ht);
        // The ellipse is twice as wide as the head, x 18 to 72. Starting at its top (90°) and
        // sweeping 180° counterclockwise draws the left half, so the flat side falls on x 45,
        // where the shank begins.
        p.arcTo(QRectF(kHead, ht, 2 * (kUnder - kHead), 2 * kHeadR), 90, 180);
        p.closeSubpath();
        s.path(p);
        шлиц(s, kHead, 8);
        break;
    }
    case Голова::Скругленная: {
        QPainterPath p;
        p.moveTo(kUnder, ht);
        p.lineTo(kHead + 9, ht);
        // Rounds the two face corners by 9 px and leaves the side towards the shank square.
        p.quadTo(kHead, ht, kHead, ht + 9);
        p.lineTo(kHead, hb - 9);
        p.quadTo(kHead, hb, kHead + 9, hb);
        p.lineTo(kUnder, hb);
        p.closeSubpath();
        s.path(p);
        шлиц(s, kHead, 8);
        break;
    }
    case Голова::Потайная:
    case Голова::Полупотайная: {
        // The cone from the head's diameter down to the shank.
        const double основание = вид.голова == Голова::Полупотайная ? kHead + 6 : kHead;
        QPolygonF p;
        // The flanks fall from half height 26 at the base to the shank's 12 at x 45, so the cone
        // meets the shank lines without a step.
        p << QPointF(основание, ht) << QPointF(kUnder, top) << QPointF(kUnder, bottom) << QPointF(основание, hb);
        s.polygon(p);
        if (вид.голова == Голова::Полупотайная) {
            QPainterPath дуга;
            дуга.moveTo(основание, ht);
            // The control point at x 12 puts the crown of the curve at (24 + 2 * 12 + 24) / 4 =
            // 18, which is kHead. The dimensions that start at the face therefore fit this head as
            // well.
            дуга.quadTo(kHead - 6, kAxis, основание, hb);
            s.path(дуга);
        }
        шлиц(s, вид.голова == Голова::Полупотайная ? kHead : kHead, 9);
        break;
    }
    case Голова::Квадрат:
        s.rect({kHead, ht + 3, kUnder - kHead, 2 * kHeadR - 6});
        s.line({kHead, kAxis - 8}, {kUnder, kAxis - 8}, LineKind::Thin);
        s.line({kHead, kAxis + 8}, {kUnder, kAxis + 8}, LineKind::Thin);
        break;
    case Голова::Бурт:
        // The square part ends 7 px early, at x 38, and leaves that width to the collar, which has
        // the full head diameter.
        s.rect({kHead, ht + 6, kUnder - kHead - 7, 2 * kHeadR - 12});
        s.line({kHead, kAxis - 7}, {kUnder - 7, kAxis - 7}, LineKind::Thin);
        s.line({kHead, kAxis + 7}, {kUnder - 7, kAxis + 7}, LineKind::Thin);
        s.rect({kUnder - 7, ht, 7, 2 * kHeadR});
        break;
    // Handled by the early return above; the case keeps the switch complete.
    case Голова::Нет: break;
    }

    // Shank, boundary and thread.
    s.line({kUnder, top}, {kBoundary, top});
    s.line({kUnder, bottom}, {kBoundary, bottom});
    // The line where the full thread begins; the window lays the patch over it when the thread
    // runs further left.
    s.line({kBoundary, top}, {kBoundary, bottom});
    конец(s, kBoundary, вид.конец);
    s.line({kBoundary, kAxis - kMinor}, {резьбаК, kAxis - kMinor}, LineKind::Thin);
    s.line({kBoundary, kAxis + kMinor}, {резьбаК, kAxis + kMinor}, LineKind::Thin);

    // Thread leader, head diameter leader, head height, thread length,
    // overall length.
    s.leader({резьбаК - 20, top}, {100, 28}, 52);
    // Square and collar heads take the diameter leader near their left end at y 62, which is the
    // top edge of the square. On the countersunk heads it ends 6 px lower, as their edge slopes
    // towards the axis.
    const bool естьЛицо = вид.голова != Голова::Квадрат && вид.голова != Голова::Бурт;
    if (естьЛицо)
        s.leader({kUnder - 8, ht + (вид.голова == Голова::Потайная || вид.голова == Голова::Полупотайная ? 6 : 0)},
                 {40, 28}, -36);
    else s.leader({kHead + 6, ht + 3}, {40, 28}, -36);
    s.dimHorizontal({лицо, ht}, {kUnder, ht}, 54);
    // Carries the head-height line on to x 126, beneath the window's box for it, whose lower edge
    // is at (530 + 240) / 15 = 51 px.
    s.line({kUnder, 54}, {126, 54}, LineKind::Thin);
    // The square-headed set screws show no thread length.
    if (вид.голова != Голова::Квадрат) s.dimHorizontal({kBoundary, bottom}, {kEnd, bottom}, 102);
    s.dimHorizontal({лицо, hb}, {kEnd, bottom}, 127);
}

// The thumbnail: the screw standing, head up.
void миниатюра(Sketch& s, Винт в)
{
    const Вид вид = видВинта(в);
    const double x = 8, r = 3;
    // The y at which the shank starts. Without a head it keeps 2, so the shank fills the height
    // down to 29.
    double низГоловы = 2;
    switch (вид.голова) {
    case Голова::Нет: break;
    case Голова::Полукруглая: {
        QPainterPath p;
        p.moveTo(2, 9);
        // Begins at the left end of the ellipse, (2, 9), and sweeps clockwise over the top to (14,
        // 9).
        p.arcTo(QRectF(2, 2, 12, 14), 180, -180);
        p.closeSubpath();
        s.path(p, LineKind::Thin);
        низГоловы = 9;
        break;
    }
    case Голова::Потайная:
    case Голова::Полупотайная: {
        QPolygonF p;
        p << QPointF(2, 3) << QPointF(14, 3) << QPointF(x + r, 9) << QPointF(x - r, 9);
        s.polygon(p, LineKind::Thin);
        if (вид.голова == Голова::Полупотайная) s.arc({x, 4}, 6, 0, 180, LineKind::Thin);
        низГоловы = 9;
        break;
    }
    case Голова::Бурт:
        s.rect({4, 2, 8, 6}, LineKind::Thin);
        s.rect({2, 8, 12, 2}, LineKind::Thin);
        низГоловы = 10;
        break;
    // Cylinder, hexagon socket, rounded and square heads share this plain box and look alike at
    // this size.
    default: s.rect({2.5, 2, 11, 8}, LineKind::Thin); низГоловы = 10;
    }
    s.rect({x - r, низГоловы, 2 * r, 29 - низГоловы}, LineKind::Thin);
    // Slanted strokes 2 px apart stand for the thread. They start 3 px below the head, and the
    // last one ends no lower than the shank's end at 29.
    for (double y = низГоловы + 3; y < 29; y += 2) s.line({x - r, y}, {x + r, y + 1}, LineKind::Thin);
    // The slot of a set screw, ending at y 5 where the thread strokes begin.
    if (вид.голова == Голова::Нет) s.line({x, 2}, {x, 5}, LineKind::Contour);
}

// A blank piece carrying the thread lines on, that hides the boundary.
QPixmap заплатка()
{
    return Sketch::make(30, 55, [](Sketch& s) {
        // The patch's top in the drawing: И_0 stands at 1050 twips, and 1050 / 15 = 70 px.
        // Subtracting it makes the lines meet those beneath: the crests come to y 3 and 27, the
        // roots to 5 and 25, the axis to 15.
        const double y0 = 70;
        s.line({0, kAxis - kR - y0}, {30, kAxis - kR - y0});
        s.line({0, kAxis + kR - y0}, {30, kAxis + kR - y0});
        s.line({0, kAxis - kMinor - y0}, {30, kAxis - kMinor - y0}, LineKind::Thin);
        s.line({0, kAxis + kMinor - y0}, {30, kAxis + kMinor - y0}, LineKind::Thin);
        s.centreLine({0, kAxis - y0}, {30, kAxis - y0});
        // Continues the thread-length dimension line, which the drawing has at y 102.
        s.line({0, 102 - y0}, {30, 102 - y0}, LineKind::Thin);
    });
}

KIT_PICTURES(регистрация)
{
    // Registers functions that draw on demand, not finished pixmaps. They capture the screw by
    // value because they outlive the loop, and the ids come from the standard's number, by which
    // the windows ask for them.
    for (Винт в : всеВинты) {
        const std::string_view номер = инфоВинта(в).номер;
        kit::registerPicture(чертежВинта(номер), [в] { return Sketch::make(kW, kH, [в](Sketch& s) { винт(s, в); }); });
        kit::registerPicture(миниатюраВинта(номер),
                             [в] { return Sketch::make(16, 32, [в](Sketch& s) { миниатюра(s, в); }); });
    }
    kit::registerPicture(заплаткаВинта, заплатка);
}

}  // namespace

}  // namespace fasteners::pictures
