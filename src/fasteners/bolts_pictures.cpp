// The drawings of the bolts window, drawn with the drawing kit. The places
// of the dimensions match the window's labels that carry their values.
#include "fasteners/bolts_pictures.h"

#include "kit/picture.h"
#include "kit/sketch.h"

#include <QPainter>
#include <cmath>

namespace fasteners::pictures {

namespace {

using kit::LineKind;
using kit::Sketch;

// ---- hex bolt, 170 x 110 px --------------------------------------------------------

constexpr int kHexW = 170, kHexH = 110;
// Vertical centre of the bolt in picture pixels, with y growing downwards. The overlay pictures
// subtract their own offset from this value, so a change here moves them along with the bolt.
constexpr double kAxis = 50;
// kHeadR is the x of the head's bearing face, where the shank starts. kHeadR_ is a different
// thing: half the width across corners, 20, and also the radius of the circle through the
// hexagon's corners in the end view.
constexpr double kHeadL = 8, kHeadR = 23, kHeadR_ = 20;  // head from x 8 to 23, 40 px across corners
constexpr double kShankR = 8;                            // shank 16 px across
constexpr double kEnd = 105, kThread = 56;               // thread from x 56 to the end
constexpr double kMinor = 6;                             // thread root, half across
constexpr QPointF kEndView(142, kAxis);

// Unscoped on purpose of use: hexBolt compares these values with a plain int. The numbers equal
// the indexes of болт[1] to болт[5], under which hexGroup registers the drawings.
enum Исполнение { Простой = 1, ОтверстиеВРезьбе = 2, ОтверстияВГоловке = 3, Углубление = 4, УглублениеИОтверстие = 5 };

// Starts at 90 degrees, so one corner points up and the flats stand vertical at left and right;
// the width across flats can then be dimensioned horizontally. The sine is subtracted because y
// grows downwards: i = 1 gives 150 degrees, about (124.7, 40).
QPolygonF hexagonEnd()
{
    QPolygonF hex;
    for (int i = 0; i < 6; ++i) {
        const double a = (90 + 60 * i) * M_PI / 180;
        hex << QPointF(kEndView.x() + kHeadR_ * std::cos(a), kEndView.y() - kHeadR_ * std::sin(a));
    }
    return hex;
}

// Draws the side view, its dimensions and the end view in one pass. The execution switches on
// three independent additions: the recess with its section, the cross hole in the thread, and the
// holes through the head. Execution 5 gets the first two.
void hexBolt(Sketch& s, int исполнение)
{
    const bool углубление = исполнение == Углубление || исполнение == УглублениеИОтверстие;
    // From corners to flats: 20 * 0.866 gives about 17.3. The end view uses it for the inscribed
    // circle and for the ends of the across-flats dimension.
    const double flats = kHeadR_ * std::sqrt(3.0) / 2;  // half across flats
    // The recess radius is about 13.9, which keeps it inside the inscribed circle of 17.3. The
    // depth of 4.5 stays well short of the head's 15 px thickness.
    const double recessR = 0.8 * flats, recessDepth = 4.5;

    // Side view: the head across its corners, the shank, the thread.
    s.centreLine({kHeadL - 4, kAxis}, {kEnd + 4, kAxis});
    if (углубление) {
        // Upper half in section through the recess.
        QPolygonF cut;
        // The cut material is an L shape: the upper half of the head from x 8 to 23, less the
        // recess, which takes out x 8 to 12.5 from the axis up to y 36.1.
        cut << QPointF(kHeadL, kAxis - kHeadR_) << QPointF(kHeadR, kAxis - kHeadR_) << QPointF(kHeadR, kAxis)
            << QPointF(kHeadL + recessDepth, kAxis) << QPointF(kHeadL + recessDepth, kAxis - recessR)
            << QPointF(kHeadL, kAxis - recessR);
        s.hatch(cut, 45, 4);
        s.polygon(cut);
        // The polygon closed the upper half alone, so the lower half, seen from outside, gets its
        // three outer sides one by one.
        s.line({kHeadL, kAxis}, {kHeadL, kAxis + kHeadR_});
        s.line({kHeadL, kAxis + kHeadR_}, {kHeadR, kAxis + kHeadR_});
        s.line({kHeadR, kAxis}, {kHeadR, kAxis + kHeadR_});
        // A single edge line here, since the upper one would lie in the sectioned half.
        s.line({kHeadL, kAxis + kHeadR_ / 2}, {kHeadR, kAxis + kHeadR_ / 2}, LineKind::Thin);
        // Below the axis the recess bottom lies behind the uncut metal, hence the hidden line.
        s.line({kHeadL + recessDepth, kAxis}, {kHeadL + recessDepth, kAxis + recessR}, LineKind::Hidden);
    } else {
        s.rect({kHeadL, kAxis - kHeadR_, kHeadR - kHeadL, 2 * kHeadR_});
        // The hexagon's side corners lie at 20 * sin 30 = 10 from the axis, so the two edges run
        // at y 40 and 60, level with those corners in the end view.
        s.line({kHeadL, kAxis - kHeadR_ / 2}, {kHeadR, kAxis - kHeadR_ / 2}, LineKind::Thin);
        s.line({kHeadL, kAxis + kHeadR_ / 2}, {kHeadR, kAxis + kHeadR_ / 2}, LineKind::Thin);
    }
    QPolygonF shank;
    // An open outline that begins and ends on the bearing face, which closes it. The 2 px steps
    // before x 105 make the end chamfer.
    shank << QPointF(kHeadR, kAxis - kShankR) << QPointF(kEnd - 2, kAxis - kShankR)
          << QPointF(kEnd, kAxis - kShankR + 2) << QPointF(kEnd, kAxis + kShankR - 2)
          << QPointF(kEnd - 2, kAxis + kShankR) << QPointF(kHeadR, kAxis + kShankR);
    s.polyline(shank);
    s.line({kThread, kAxis - kMinor}, {kEnd, kAxis - kMinor}, LineKind::Thin);
    s.line({kThread, kAxis + kMinor}, {kEnd, kAxis + kMinor}, LineKind::Thin);
    s.line({kThread, kAxis - kShankR}, {kThread, kAxis + kShankR});
    // The hole centre at x 95 falls inside the thread, which runs from 56 to 105, and radius 3
    // stays within the thread root at 6.
    if (исполнение == ОтверстиеВРезьбе || исполнение == УглублениеИОтверстие) {
        s.circle({kEnd - 10, kAxis}, 3);
        s.centreCross({kEnd - 10, kAxis}, 3, 3);
    }
    if (исполнение == ОтверстияВГоловке) {
        // A hole seen end on, at the middle of the head's thickness: x 15.5, y 44.
        s.circle({(kHeadL + kHeadR) / 2, kAxis - kHeadR_ / 2 + 4}, 2.5);
    }

    // Dimensions: thread length, length, overall length (the window's labels
    // stand above their lines).
    s.dimHorizontal({kThread, kAxis - kShankR}, {kEnd, kAxis - kShankR}, 23);
    // The last argument is matched to the window's labels. Метка10 ends at 1375 there and the
    // image starts at 120; at 15 units a pixel that is about y 83.7, just above this line at 85.
    s.dimHorizontal({kHeadR, kAxis + kShankR}, {kEnd, kAxis + kShankR}, 85);
    s.dimHorizontal({kHeadL, kAxis + kHeadR_}, {kEnd, kAxis + kShankR}, 104);

    // End view of the head, with the width across flats.
    const QPolygonF hex = hexagonEnd();
    s.polygon(hex);
    // With radius equal to half the width across flats, the circle touches the hexagon's sides.
    s.circle(kEndView, flats, LineKind::Thin);
    s.centreCross(kEndView, kHeadR_, 3);
    if (углубление) s.circle(kEndView, recessR);
    if (исполнение == ОтверстияВГоловке) {
        // The two hidden lines are 5 px apart, the diameter of the hole drawn in the side view;
        // the -4 lifts the pair to y 43.5 and 48.5.
        for (double dy : {-2.5, 2.5})
            s.line({kEndView.x() - flats, kEndView.y() + dy - 4}, {kEndView.x() + flats, kEndView.y() + dy - 4},
                   LineKind::Hidden);
    }
    // Measured from the side corners at y 40, which are the upper ends of the vertical flats.
    s.dimHorizontal({kEndView.x() - flats, kEndView.y() - kHeadR_ / 2},
                    {kEndView.x() + flats, kEndView.y() - kHeadR_ / 2}, 24);
    // Leader to the size.
    s.leader({kEnd - 14, kAxis + kMinor + 1}, {118, 103}, 48);
}

QPixmap hexBoltPicture(int исполнение)
{
    return Sketch::make(kHexW, kHexH, [исполнение](Sketch& s) { hexBolt(s, исполнение); });
}

// The shoulder and the narrower neck under the head of the sub-head bolts.
QPixmap subHeadPicture()
{
    return Sketch::make(19, 33, [](Sketch& s) {
        // 50 - 34 = 16: with the overlay laid at y 34, its axis falls on the bolt's axis. Changing
        // подголовокY alone therefore keeps the two aligned inside the picture.
        const double axis = kAxis - подголовокY;
        s.line({0.5, 0}, {0.5, 33});
        s.rect({0.5, axis - 13, 6, 26});
        QPolygonF neck;
        neck << QPointF(6.5, axis - 7) << QPointF(19, axis - 7);
        s.polyline(neck);
        neck.clear();
        neck << QPointF(6.5, axis + 7) << QPointF(19, axis + 7);
        s.polyline(neck);
        // The neck is 7 px to each side and the shank 8; these short strokes close the 1 px step
        // between them near the overlay's right edge.
        s.line({18, axis - kShankR}, {18, axis - 7}, LineKind::Thin);
        s.line({18, axis + 7}, {18, axis + kShankR}, LineKind::Thin);
        s.centreLine({0, axis}, {19, axis});
    });
}

// The thread running up to the face of the head: the piece of the shank at
// x 22..56, y 32..65 of the drawing.
QPixmap fullThreadPicture()
{
    return Sketch::make(34, 33, [](Sketch& s) {
        // The offsets turn drawing coordinates into those of the piece. It is 34 px wide, so it
        // ends at x 56, exactly where the drawn thread begins, and the thin root lines join up.
        const double x0 = 22, y0 = 32;
        const double top = kAxis - kShankR - y0, bottom = kAxis + kShankR - y0, axis = kAxis - y0;
        // The bearing face lands at x 1 of the piece, over the face of the head beneath it.
        s.line({kHeadR - x0, 0}, {kHeadR - x0, 33});
        s.line({kHeadR - x0, top}, {34, top});
        s.line({kHeadR - x0, bottom}, {34, bottom});
        s.line({kHeadR - x0, axis - kMinor}, {34, axis - kMinor}, LineKind::Thin);
        s.line({kHeadR - x0, axis + kMinor}, {34, axis + kMinor}, LineKind::Thin);
        s.centreLine({kHeadR - x0, axis}, {34, axis});
    });
}

QPixmap whitePatch()
{
    // Nothing is drawn, so the blank sheet is the result. At the window's place for И_01 it spans
    // about x 30 to 106 and y 15 to 37, which hides the thread-length dimension at y 23.
    return Sketch::make(76, 22, [](Sketch&) {});
}

// The drawing of a bolt with the sub-head laid over it, as the window shows it.
QPixmap withSubHead(int исполнение)
{
    QPixmap p = hexBoltPicture(исполнение);
    QPainter painter(&p);
    // The same offsets put И_02 in place in the window, so the combined picture and the live
    // overlay agree.
    painter.drawPixmap(подголовокX, подголовокY, subHeadPicture());
    return p;
}

// ---- T-slot bolts, 180 x 115 px ------------------------------------------------------

constexpr int kSlotW = 180, kSlotH = 115;

// Execution 1 and 2 of 13152 have heads of different shape, hence two values for one standard.
enum class Пазовый { Г12201, Г13152_1, Г13152_2, Г14724 };

// The eye bolt and the three headed bolts share one shank and thread. Either branch must set
// shankFrom, the x where the shank outline starts, because the common part after them reads it.
void slotBolt(Sketch& s, Пазовый вид)
{
    const double axis = 48, r = 7, minor = 5.5, end = 118, thread = 74;
    const QPointF endView(150, axis);
    double shankFrom;
    if (вид == Пазовый::Г14724) {
        // The eye: outer circle and hole, the shank from its edge.
        const QPointF eye(30, axis);
        s.circle(eye, 17);
        s.circle(eye, 7);
        s.centreCross(eye, 17, 3);
        // At 7 px from the axis the eye's circle of radius 17 is at x 30 + 15.5 = 45.5, so a shank
        // starting at 46 meets its edge without entering the eye.
        shankFrom = 46;
        s.dimVertical({30, axis - 17}, {30, axis + 17}, 6);
        // Length is taken from the centre of the eye, the overall length below from its outer edge
        // at 30 - 17 = 13.
        s.dimHorizontal({30, axis}, {end, axis + r}, 84);
        s.dimHorizontal({13, axis}, {end, axis + r}, 104);
        // The eye seen along the shank: its thickness.
        s.rect({endView.x() - 8, endView.y() - 17, 16, 34});
        s.centreLine({endView.x(), endView.y() - 21}, {endView.x(), endView.y() + 21});
        s.dimHorizontal({endView.x() - 8, endView.y() - 17}, {endView.x() + 8, endView.y() - 17}, 24);
    } else {
        const double headL = 14, headR = 27, half = 20;
        shankFrom = headR;
        // This head has 3 px chamfers at the two outer corners; the other two kinds use a plain
        // rectangle of the same 13 by 40 size.
        if (вид == Пазовый::Г13152_2) {
            QPolygonF head;
            head << QPointF(headL + 3, axis - half) << QPointF(headR, axis - half) << QPointF(headR, axis + half)
                 << QPointF(headL + 3, axis + half) << QPointF(headL, axis + half - 3)
                 << QPointF(headL, axis - half + 3);
            s.polygon(head);
        } else {
            s.rect({headL, axis - half, headR - headL, 2 * half});
        }
        if (вид == Пазовый::Г12201) {
            s.line({headL, axis - half + 6}, {headR, axis - half + 6}, LineKind::Thin);
            s.line({headL, axis + half - 6}, {headR, axis + half - 6}, LineKind::Thin);
        }
        s.dimVertical({headL, axis - half}, {headL, axis + half}, 6);
        s.dimHorizontal({headR, axis}, {end, axis + r}, 84);
        s.dimHorizontal({headL, axis + half}, {end, axis + r}, 104);
        // The head seen along the axis.
        switch (вид) {
        case Пазовый::Г12201:
            // Round head with two flats.
            s.arc(endView, 20, 60, 60);
            s.arc(endView, 20, 240, 60);
            // The arcs run from 60 to 120 and from 240 to 300 degrees. Their ends lie at 20 * cos
            // 60 = 10 and 20 * sin 60 = 17.3 from the centre, which is where the two flats must
            // start and stop.
            s.line({endView.x() - 10, endView.y() - 17.3}, {endView.x() - 10, endView.y() + 17.3});
            s.line({endView.x() + 10, endView.y() - 17.3}, {endView.x() + 10, endView.y() + 17.3});
            s.dimHorizontal({endView.x() - 10, endView.y() - 17.3}, {endView.x() + 10, endView.y() - 17.3}, 24);
            break;
        case Пазовый::Г13152_1:
            s.rect({endView.x() - 18, endView.y() - 18, 36, 36});
            s.dimHorizontal({endView.x() - 18, endView.y() - 18}, {endView.x() + 18, endView.y() - 18}, 24);
            break;
        case Пазовый::Г13152_2:
            s.rect({endView.x() - 14, endView.y() - 14, 28, 28});
            // Half the diagonal of the 28 px square is 19.8, so the circle of 19 passes just
            // inside its corners.
            s.circle(endView, 19);
            s.dimHorizontal({endView.x() - 14, endView.y() - 14}, {endView.x() + 14, endView.y() - 14}, 24);
            break;
        // The eye bolt is handled in the branch above and does not get here.
        default: break;
        }
        s.centreCross(endView, 20, 3);
    }
    QPolygonF shank;
    shank << QPointF(shankFrom, axis - r) << QPointF(end - 2, axis - r) << QPointF(end, axis - r + 2)
          << QPointF(end, axis + r - 2) << QPointF(end - 2, axis + r) << QPointF(shankFrom, axis + r);
    s.polyline(shank);
    s.line({thread, axis - minor}, {end, axis - minor}, LineKind::Thin);
    s.line({thread, axis + minor}, {end, axis + minor}, LineKind::Thin);
    s.line({thread, axis - r}, {thread, axis + r});
    s.centreLine({shankFrom - 2, axis}, {end + 4, axis});
    s.dimHorizontal({thread, axis - r}, {end, axis - r}, 25);
    s.leader({end - 12, axis + minor + 1}, {124, 104}, 44);
}

QPixmap slotPicture(Пазовый вид)
{
    return Sketch::make(kSlotW, kSlotH, [вид](Sketch& s) { slotBolt(s, вид); });
}

// ---- selector pictures, 64 x 32 px ------------------------------------------------------

QPixmap selectorPicture(int вид)
{
    // The number follows the window's frames: 1 is 12201, 2 is 13152 and 3 is 14724. The thick
    // outline with hidden lines and the thin plain one tell the first two heads apart at this
    // small size.
    return Sketch::make(64, 32, [вид](Sketch& s) {
        const double axis = 16;
        if (вид == 3) {
            s.circle({13, axis}, 10);
            s.circle({13, axis}, 4);
        } else {
            const QRectF head(4, 4, 12, 24);
            if (вид == 1) {
                s.painter().setPen(QPen(Qt::black, 3));
                s.painter().drawRect(head);
                s.line({6, 10}, {14, 10}, LineKind::Hidden);
                s.line({6, 22}, {14, 22}, LineKind::Hidden);
            } else {
                s.rect(head, LineKind::Thin);
            }
        }
        // The shank starts at the right edge of what was drawn: 13 + 10 = 23 for the eye, 4 + 12 =
        // 16 for a head.
        const double from = вид == 3 ? 23 : 16;
        s.line({from, axis - 4}, {60, axis - 4});
        s.line({from, axis + 4}, {60, axis + 4});
        s.line({60, axis - 4}, {60, axis + 4});
        // Slanted strokes suggest the thread. They start at x 40, 43 and so on to 58, and the last
        // leans to 60, so none passes the end line.
        for (double x = 40; x < 60; x += 3) s.line({x, axis - 4}, {x + 2, axis + 4}, LineKind::Thin);
    });
}

KIT_PICTURES(hexGroup)
{
    // Pairs an id with a function that draws, not with a finished pixmap. The ids are the
    // constants of bolts_pictures.h that the window puts in its images' Tag, so a picture missing
    // here has nothing to answer its id.
    kit::registerPictures({
        {болт[1], [] { return hexBoltPicture(Простой); }},
        {болт[2], [] { return hexBoltPicture(ОтверстиеВРезьбе); }},
        {болт[3], [] { return hexBoltPicture(ОтверстияВГоловке); }},
        {болт[4], [] { return hexBoltPicture(Углубление); }},
        {болт[5], [] { return hexBoltPicture(УглублениеИОтверстие); }},
        {болт[6], [] { return withSubHead(Простой); }},
        {болт[7], [] { return withSubHead(Углубление); }},
        {подголовок, subHeadPicture},
        {заплатка, whitePatch},
        {полнаяРезьба, fullThreadPicture},
    });
}

KIT_PICTURES(slotGroup)
{
    // One entry per value of Пазовый, then the three selector pictures numbered like the frames in
    // the window.
    kit::registerPictures({
        {болт12201, [] { return slotPicture(Пазовый::Г12201); }},
        {болт13152_1, [] { return slotPicture(Пазовый::Г13152_1); }},
        {болт13152_2, [] { return slotPicture(Пазовый::Г13152_2); }},
        {болт14724, [] { return slotPicture(Пазовый::Г14724); }},
        {выбор12201, [] { return selectorPicture(1); }},
        {выбор13152, [] { return selectorPicture(2); }},
        {выбор14724, [] { return selectorPicture(3); }},
    });
}

}  // namespace

}  // namespace fasteners::pictures
