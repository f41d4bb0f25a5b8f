// The joint sections of the norm windows and the pictures of the reference
// windows: designation, signs and terms.
#include "welding/welding_pictures.h"

#include "kit/picture.h"
#include "kit/sketch.h"

#include <QPainterPath>
#include <cmath>

namespace welding::pictures {

namespace {

using kit::Anchor;
using kit::LineKind;
using kit::Sketch;

// Default fill of every weld() outline; the plan views of intermittent seams also use it for their
// seam strips.
const QColor weldGrey(190, 190, 190);

// The fill goes down first and the hatching over it, since the other order would hide the strokes.
// Hatching at 135 degrees sets a weld apart from the plates, which are hatched at 45.
void weld(Sketch& s, const QPolygonF& p, const QColor& fill = weldGrey)
{
    s.polygon(p, LineKind::Thin, fill);
    s.hatch(p, 135, 3);
}
// Hatches before outlining, so the contour lies over the ends of the strokes. The section drawings
// paint the joined plates before their weld, whose fill then covers whatever it overlaps.
void plate(Sketch& s, const QPolygonF& p)
{
    s.hatch(p, 45, 6);
    s.polygon(p);
}
void plate(Sketch& s, const QRectF& r) { plate(s, QPolygonF(r)); }

// A bead bulging from a to b by `h` px to the side given by the normal sign.
QPolygonF bead(QPointF a, QPointF b, double h)
{
    QPolygonF p;
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // Unit normal to the chord. As y grows downwards, a chord running left to right has the normal
    // (0, -1), so a positive h bulges up; swapping a and b turns the same h down. The two points
    // must differ, because len divides here.
    const QPointF n(d.y() / len, -d.x() / len);
    for (int i = 0; i <= 12; ++i) {
        // A parabola that is 0 at both ends and h in the middle: u = 0.5 gives h * 4 * 0.25 = h, u
        // = 0.25 gives 0.75 h. The 13 points include a and b, so callers continue the outline
        // straight from b.
        const double u = i / 12.0, bulge = h * 4 * u * (1 - u);
        p << a + d * u + n * bulge;
    }
    return p;
}

// ---- joints of steel structures in section ---------------------------------------

enum class Kind { Butt, Tee, Corner };
// For butt joints this tells which plates are bevelled, the Twice kinds from both surfaces and the
// rest from the top. upright() reads it differently: anything but Square bevels the left face of
// the upright plate, and the Twice kinds its right face too.
enum class Prep { Square, OneEdge, BothEdges, OneEdgeTwice, BothEdgesTwice };

// `backing` matters to butt joints alone: buttSection() draws the strip and normSection() makes
// the picture taller for it.
struct JointShape {
    Kind kind;
    Prep prep;
    bool twoSided;
    bool backing;
};

// Works out the bevel corners once and builds both plates and the weld from them, so the weld
// meets the edges exactly. The plates lie between y 16 and 36 whatever h is; h only has to leave
// room for the beads and the backing.
QPixmap buttSection(const JointShape& j, int w, int h)
{
    return Sketch::make(w, h, [=](Sketch& s) {
        const double top = 16, bottom = 36, mid = w / 2.0, half = 2;
        const double open = 9;  // bevel width at a surface
        const bool leftTop = j.prep != Prep::Square;
        const bool rightTop = j.prep == Prep::BothEdges || j.prep == Prep::BothEdgesTwice;
        const bool leftBottom = j.prep == Prep::OneEdgeTwice || j.prep == Prep::BothEdgesTwice;
        const bool rightBottom = j.prep == Prep::BothEdgesTwice;
        // y1 and y2 bound the vertical land of the edge. Bevels from the top alone leave it at the
        // bottom, 33 to 36; bevels from both surfaces leave it in the middle, 25 to 27.
        const double y1 = leftBottom || rightBottom ? (top + bottom) / 2 - 1 : bottom - 3;
        const double y2 = leftBottom || rightBottom ? (top + bottom) / 2 + 1 : bottom;
        // With w = 135 the left edge stands at x 65.5, and a bevel moves its corner 9 px back to
        // 56.5. Without a bevel the corner lies in line with the land, so the same six points per
        // plate serve square edges too.
        const QPointF lt(mid - half - (leftTop ? open : 0), top), lb(mid - half - (leftBottom ? open : 0), bottom);
        const QPointF rt(mid + half + (rightTop ? open : 0), top), rb(mid + half + (rightBottom ? open : 0), bottom);
        plate(s, QPolygonF({{6, top}, lt, {mid - half, y1}, {mid - half, y2}, lb, {6, bottom}}));
        plate(s, QPolygonF({{w - 6.0, top}, rt, {mid + half, y1}, {mid + half, y2}, rb, {w - 6.0, bottom}}));
        // The weld is one closed loop: the cap from left to right, down the right edge, across the
        // root and up the left edge. The cap overlaps each top corner by 3 px and rises 5 px, to y
        // 11.
        QPolygonF wl = bead(QPointF(lt.x() - 3, top), QPointF(rt.x() + 3, top), 5);
        wl << rt << QPointF(mid + half, y1) << QPointF(mid + half, y2) << rb;
        // Running from right to left turns the normal down, so this positive height bulges below
        // the plates. Without a second bead the root is cut flat at y 37, exactly where the
        // backing strip begins.
        if (j.twoSided) wl << bead(QPointF(rb.x() + 3, bottom), QPointF(lb.x() - 3, bottom), 4);
        else wl << QPointF(mid + half, bottom + 1) << QPointF(mid - half, bottom + 1);
        wl << lb << QPointF(mid - half, y2) << QPointF(mid - half, y1) << lt;
        weld(s, wl);
        if (j.backing) plate(s, QRectF(mid - 16, bottom + 1, 32, 7));
    });
}

// Tee (the upright plate on the middle of the base) and corner (at its end).
QPixmap upright(const JointShape& j, int w, int h)
{
    // The base is placed from the foot of the picture: at h = 72 it lies between y 54 and 66. With
    // w = 135 a tee centres the 14 px upright at x 60.5 to 74.5; a corner puts it at 95 to 109 and
    // ends the base at the same 109, flush with the outer face.
    return Sketch::make(w, h, [=](Sketch& s) {
        const double base = h - 18, baseB = h - 6, t = 14;
        const double x0 = j.kind == Kind::Tee ? w / 2.0 - t / 2 : w - 40.0, x1 = x0 + t;
        const double baseRight = j.kind == Kind::Tee ? w - 6.0 : x1;
        plate(s, QRectF(QPointF(6, base), QPointF(baseRight, baseB)));
        const bool left = j.prep != Prep::Square;
        const bool right = j.prep == Prep::OneEdgeTwice || j.prep == Prep::BothEdgesTwice;
        // The upright stops 2 px above the base to leave a root gap. A bevel starts 11 px above
        // the base and cuts 5.4 px inwards; two of them leave 14 - 10.8 = 3.2 px of flat end, so a
        // thinner plate or deeper bevel could make the edges cross.
        const double bev = 9, root = base - 2;
        QPolygonF up;
        up << QPointF(x0, 6) << QPointF(x1, 6);
        if (right) up << QPointF(x1, base - bev - 2) << QPointF(x1 - bev * 0.6, root);
        else up << QPointF(x1, root);
        if (left) up << QPointF(x0 + bev * 0.6, root) << QPointF(x0, base - bev - 2);
        else up << QPointF(x0, root);
        plate(s, up);
        const double leg = 12;
        // The weld on the left: fills the bevel and stands as a fillet.
        QPolygonF wl;
        // The weld starts at the upper end of the bevel, 11 px above the base. For a square edge
        // 12 - 9 - 2 = 1 px more is taken off, which makes the full 12 px leg.
        wl << QPointF(x0, base - bev - 2 - (left ? 0 : 0) - (left ? 0 : leg - bev - 2)) << QPointF(x0 - leg, base);
        wl << QPointF(left ? x0 + bev * 0.6 : x0, base);
        if (left) wl << QPointF(x0 + bev * 0.6, root) << QPointF(x0, base - bev - 2);
        weld(s, wl);
        if (j.twoSided || j.kind == Kind::Corner) {
            if (j.twoSided) {
                QPolygonF wr;
                // A tee gets a mirrored fillet standing on the base. At a corner with a square
                // outer face the base ends there too, so the second weld covers the ends of both
                // plates instead.
                if (j.kind == Kind::Tee || right) {
                    wr << QPointF(x1, right ? base - bev - 2 : base - leg) << QPointF(x1 + leg, base);
                    wr << QPointF(right ? x1 - bev * 0.6 : x1, base);
                    if (right) wr << QPointF(x1 - bev * 0.6, root);
                } else {
                    // The outer corner: a bead over the plates' ends.
                    wr << QPointF(x1, base - 8) << QPointF(x1 + 7, base + 2) << QPointF(x1, baseB);
                }
                weld(s, wr);
            }
        }
    });
}

// Finds the shape by exact name and lets its kind choose the drawing routine; a name without a row
// gives a null pixmap. Every joint registered at the end of the file therefore needs a row here.
QPixmap normSection(const QString& joint)
{
    static const struct {
        const char* name;
        JointShape shape;
    } shapes[] = {
        {"С2", {Kind::Butt, Prep::Square, false, false}},     {"С5", {Kind::Butt, Prep::Square, false, true}},
        {"С7", {Kind::Butt, Prep::Square, true, false}},      {"С8", {Kind::Butt, Prep::OneEdge, false, false}},
        {"С12", {Kind::Butt, Prep::OneEdge, true, false}},    {"С15", {Kind::Butt, Prep::OneEdgeTwice, true, false}},
        {"С17", {Kind::Butt, Prep::BothEdges, false, false}}, {"С19", {Kind::Butt, Prep::BothEdges, false, true}},
        {"С21", {Kind::Butt, Prep::BothEdges, true, false}},  {"С25", {Kind::Butt, Prep::BothEdgesTwice, true, false}},
        {"Т6", {Kind::Tee, Prep::OneEdge, false, false}},     {"Т7", {Kind::Tee, Prep::OneEdge, true, false}},
        {"Т8", {Kind::Tee, Prep::OneEdgeTwice, true, false}}, {"У6", {Kind::Corner, Prep::OneEdge, false, false}},
        {"У7", {Kind::Corner, Prep::OneEdge, true, false}},   {"У8", {Kind::Corner, Prep::OneEdgeTwice, false, false}},
        {"У9", {Kind::Corner, Prep::BothEdges, true, false}}, {"У10", {Kind::Corner, Prep::OneEdge, true, false}},
    };
    for (const auto& sh : shapes)
        if (QString::fromUtf8(sh.name) == joint) {
            // The strip ends at y 36 + 1 + 7 = 44, too close to the edge of a 46 px picture, hence
            // 52 with backing.
            if (sh.shape.kind == Kind::Butt) return buttSection(sh.shape, 135, sh.shape.backing ? 52 : 46);
            return upright(sh.shape, 135, 72);
        }
    return {};
}

// ---- fillet welds of sheets (120 × 95) ----------------------------------------------

QPolygonF fillet(QPointF corner, double dx, double dy)
{
    // dx and dy are signed legs that choose the quadrant, and the sign of the height makes the
    // face bulge 2 px away from the corner in each of them. For legs (-11, -11) the chord's normal
    // points at the corner, hence -2; for (11, -11) it points away, hence 2.
    QPolygonF p =
        bead(QPointF(corner.x(), corner.y() + dy), QPointF(corner.x() + dx, corner.y()), (dx > 0) == (dy > 0) ? -2 : 2);
    p << corner;
    return p;
}

QPixmap sheetSection(const QString& joint)
{
    // The first letter picks the layout, and any letter other than Н or Т is drawn as a corner.
    // `joint` must not be empty, because at(0) needs a first character.
    const QChar kind = joint.at(0);
    const bool two = joint == QStringLiteral("Н2") || joint == QStringLiteral("Т3") || joint == QStringLiteral("У5");
    return Sketch::make(120, 95, [=](Sketch& s) {
        const double leg = 11;
        if (kind == QChar(u'Н')) {
            // The sheets overlap from x 42 to 78 and touch along y 56. One fillet sits above that
            // line at the end of the upper sheet, the other below it at the end of the lower one.
            plate(s, QRectF(8, 56, 70, 14));
            plate(s, QRectF(42, 42, 70, 14));
            weld(s, fillet({42, 56}, -leg, -leg));
            if (two) weld(s, fillet({78, 56}, leg, leg));
        } else if (kind == QChar(u'Т')) {
            plate(s, QRectF(8, 64, 104, 14));
            plate(s, QRectF(53, 12, 14, 52));
            weld(s, fillet({53, 64}, -leg, -leg));
            if (two) weld(s, fillet({67, 64}, leg, -leg));
        } else {
            plate(s, QRectF(8, 64, 80, 14));
            plate(s, QRectF(74, 12, 14, 52));
            weld(s, fillet({74, 64}, -leg, -leg));
            // Both outer faces are flush at x 88, which leaves no inner corner for a fillet, so
            // the second weld is a plain triangle over the ends.
            if (two) weld(s, QPolygonF({{88, 56}, {95, 66}, {88, 78}}));
        }
    });
}

// ---- reference windows ------------------------------------------------------------------

void legTriangle(Sketch& s, QPointF bottomLeft, double size)
{
    s.polygon(QPolygonF({bottomLeft, bottomLeft + QPointF(size, 0), bottomLeft + QPointF(0, -size)}), LineKind::Thin);
}

QPixmap designationPicture()
{
    return Sketch::make(340, 100, [](Sketch& s) {
        // A tee joint with the leader to the shelf that carries the designation.
        plate(s, QRectF(10, 70, 70, 10));
        plate(s, QRectF(40, 30, 10, 40));
        weld(s, fillet({40, 70}, -8, -8));
        s.leader({34, 66}, {70, 52}, 0);
        // The shelf continues from the end of the leader at (70, 52), and the texts stand 6 px
        // above it.
        s.line({70, 52}, {330, 52}, LineKind::Thin);
        const double y = 46;
        // The x values are fixed by hand, not measured from the text, so a new font or wording
        // needs new values here and in nx. The leg triangle fits between the parts at 218 and 240.
        const struct {
            double x;
            const char* text;
        } parts[] = {{74, "ГОСТ 14771-76"}, {160, "- Т1"}, {188, "- УП"}, {218, "-"}, {240, "6 - 50Z100"}, {316, ""}};
        for (const auto& p : parts) s.text({p.x, y}, QString::fromUtf8(p.text), Anchor::BottomLeft);
        legTriangle(s, {227, 44}, 8);
        s.circle({320, 44}, 4, LineKind::Thin);
        // Numbers of the captions below the picture.
        const double nx[] = {110, 172, 201, 231, 268, 320};
        for (int i = 0; i < 6; ++i) {
            s.circle({nx[i], 14}, 7, LineKind::Thin);
            s.text({nx[i], 14}, QString::number(i + 1), Anchor::Centre);
            s.line({nx[i], 21}, {nx[i], 30}, LineKind::Thin);
        }
    });
}

QPixmap legSignPicture()
{
    // The background is transparent because the sign is laid over a caption. Its 12 px equal the
    // 180 twips of its control in the designations window at 15 twips per pixel.
    return Sketch::make(
        12, 12,
        [](Sketch& s) {
            legTriangle(s, {1.5, 10.5}, 9);
        },
        Qt::transparent);
}

QPixmap signPicture(int n)
{
    return Sketch::make(20, 20, [n](Sketch& s) {
        switch (n) {
        case 1:  // convexity removed: the arc struck through
            s.arc({10, 14}, 7, 0, 180, LineKind::Thin);
            s.line({2, 14}, {18, 14}, LineKind::Thin);
            break;
        case 2:  // smooth transition to the base metal
            s.arc({6, 14}, 4, 0, 180, LineKind::Thin);
            // The two half circles meet at x = 10 and turn opposite ways, which makes one
            // continuous wave.
            s.arc({14, 14}, 4, 180, 180, LineKind::Thin);
            break;
        case 3:  // made at mounting: a flag
            s.line({5, 18}, {5, 3}, LineKind::Thin);
            s.polygon(QPolygonF({{5, 3}, {16, 6}, {5, 9}}), LineKind::Thin, Qt::black);
            break;
        case 4:  // chain arrangement
            s.line({4, 17}, {14, 3}, LineKind::Thin);
            break;
        case 5:  // staggered arrangement
            s.polyline(QPolygonF({{4, 4}, {15, 4}, {5, 16}, {16, 16}}), LineKind::Thin);
            break;
        case 6:  // all round
            s.circle({10, 10}, 6, LineKind::Thin);
            break;
        default:  // open line
            s.arc({10, 12}, 6, 0, 180, LineKind::Thin);
            break;
        }
    });
}

// Each drawing is laid out for the size termPictureSize() gives its number, and a changed size
// moves only the parts computed from w. n must be 1 to 13, since other numbers have no valid size;
// 12 is drawn by the default branch.
QPixmap termPictureMaker(int n)
{
    const QSize sz = termPictureSize(n);
    const int w = sz.width(), h = sz.height();
    return Sketch::make(w, h, [=](Sketch& s) {
        const QColor steel(150, 170, 200), metal(230, 120, 40);
        switch (n) {
        case 1: {  // butt joint
            // Both plates end 4 px short of the middle, leaving an 8 px gap, and the cap reaches
            // 10 px over each of them.
            plate(s, QRectF(10, 40, w / 2.0 - 14, 24));
            plate(s, QRectF(w / 2.0 + 4, 40, w / 2.0 - 14, 24));
            QPolygonF wl = bead(QPointF(w / 2.0 - 14, 40), QPointF(w / 2.0 + 14, 40), 7);
            wl << QPointF(w / 2.0 + 4, 40) << QPointF(w / 2.0 + 4, 64) << QPointF(w / 2.0 - 4, 64)
               << QPointF(w / 2.0 - 4, 40);
            weld(s, wl);
            break;
        }
        case 2:  // corner joint
            plate(s, QRectF(20, 100, 200, 20));
            plate(s, QRectF(200, 20, 20, 80));
            weld(s, fillet({200, 100}, -18, -18));
            break;
        case 3:  // lap joint
            plate(s, QRectF(10, 50, 120, 16));
            plate(s, QRectF(74, 34, 120, 16));
            weld(s, fillet({74, 50}, -14, -14));
            weld(s, fillet({130, 50}, 14, 14));
            break;
        case 4:
        case 5: {  // chain and staggered intermittent seams in plan
            s.rect(QRectF(10, 20, w - 20, 80), LineKind::Thin);
            s.rect(QRectF(10, 54, w - 20, 12));
            for (int i = 0; i < 4; ++i) {
                const double x = 20 + i * 58;
                s.rect(QRectF(x, 46, 34, 8), LineKind::Thin, weldGrey);
                // Chain seams stand opposite each other; staggered ones shift by 29, half the step
                // of 58. The check drops a seam that would leave the plate: at i = 3 the staggered
                // one would end at 194 + 29 + 34 = 257, past 242, so picture 5 shows three lower
                // seams against four upper ones.
                const double x2 = n == 4 ? x : x + 29;
                if (x2 + 34 < w - 10) s.rect(QRectF(x2, 66, 34, 8), LineKind::Thin, weldGrey);
            }
            break;
        }
        case 6: {  // root of the seam
            // The groove narrows from 41 px at the top (110 to 151) to 5 px at the bottom (128 to
            // 133), and the leader starts inside that narrow end.
            plate(s, QPolygonF({{10, 50}, {110, 50}, {128, 110}, {10, 110}}));
            plate(s, QPolygonF({{w - 10.0, 50}, {151, 50}, {133, 110}, {w - 10.0, 110}}));
            QPolygonF wl = bead({106, 50}, {155, 50}, 8);
            wl << QPointF(133, 110) << QPointF(128, 110);
            weld(s, wl);
            s.leader({130, 108}, {170, 140}, 50, QStringLiteral("корень шва"));
            break;
        }
        case 7:
        case 8:
        case 9:
        case 13: {  // fillet weld of a tee: thickness, calculated height, leg, concavity
            plate(s, QRectF(20, 110, 220, 20));
            plate(s, QRectF(120, 14, 20, 96));
            const double k = 50;
            // On this chord the normal points at the corner, so 8 sinks the face for the concavity
            // picture and -5 bulges it outwards for the other three.
            QPolygonF f = n == 13 ? bead({120, 110 - k}, {120 - k, 110}, 8) : bead({120, 110 - k}, {120 - k, 110}, -5);
            f << QPointF(120, 110);
            weld(s, f);
            if (n == 7) {
                // The thickness runs through the bulge: the middle of the chord is (95, 85), and 5
                // px along the diagonal is about 3.5 px each way, taken as 4, which gives (91,
                // 81).
                s.dimAligned({120, 110}, {120 - k / 2 - 4, 110 - k / 2 - 4}, 0);
                s.leader({120 - k / 4 - 2, 110 - k / 4 - 2}, {60, 40}, -50, QStringLiteral("толщина"));
            }
            if (n == 8) {
                // The calculated height stops at the straight chord drawn here, at (95, 85), and
                // so leaves the convexity out.
                s.line({120, 110 - k}, {120 - k, 110}, LineKind::Thin);
                s.dimAligned({120, 110}, {120 - k / 2, 110 - k / 2}, 0);
                s.leader({120 - k / 4, 110 - k / 4}, {104, 30}, -96, QStringLiteral("расчетная высота"));
            }
            if (n == 9) {
                s.dimHorizontal({120 - k, 110}, {120, 110}, 138, QStringLiteral("K"));
                s.dimVertical({120, 110 - k}, {120, 110}, 160, QStringLiteral("K"));
            }
            if (n == 13) s.leader({120 - k / 2 + 6, 110 - k / 2 + 6}, {60, 40}, -50, QStringLiteral("вогнутость"));
            break;
        }
        case 10:  // tee joint
            plate(s, QRectF(20, 110, 238, 20));
            plate(s, QRectF(129, 14, 20, 96));
            weld(s, fillet({129, 110}, -16, -16));
            weld(s, fillet({149, 110}, 16, -16));
            break;
        case 11: {  // end joint: two sheets face to face, welded over their ends
            plate(s, QRectF(20, 30, 110, 14));
            plate(s, QRectF(20, 44, 110, 14));
            weld(s, bead({130, 30}, {130, 58}, -10));
            break;
        }
        default: {  // convexity of a butt weld, in colour
            s.polygon(QPolygonF({{10, 70}, {125, 70}, {125, 120}, {10, 120}}), LineKind::Contour, steel);
            s.polygon(QPolygonF({{w - 10.0, 70}, {153, 70}, {153, 120}, {w - 10.0, 120}}), LineKind::Contour, steel);
            QPolygonF wl = bead({105, 70}, {173, 70}, 16);
            wl << QPointF(153, 70) << QPointF(153, 120) << QPointF(125, 120) << QPointF(125, 70);
            s.polygon(wl, LineKind::Contour, metal);
            // The 16 px bead over y 70 has its crown at y 54, x 139. The thin line below carries
            // that level out to the dimension.
            s.dimVertical({173, 54}, {173, 70}, 200, QStringLiteral("выпуклость"));
            s.line({139, 54}, {176, 54}, LineKind::Thin);
            break;
        }
        }
    });
}

}  // namespace

// Registration and the windows build their keys through the same functions, so a key cannot differ
// between the two.
QString auxiliarySign(int n) { return QStringLiteral("welding-sign-%1").arg(n); }
QString termPicture(int n) { return QStringLiteral("welding-term-%1").arg(n); }

QSize termPictureSize(int n)
{
    // Entry n - 1 belongs to picture n, so the order must follow the switch in termPictureMaker().
    static const QSize sizes[] = {{243, 107}, {278, 144}, {204, 95},  {252, 121}, {252, 121}, {261, 167}, {278, 148},
                                  {276, 149}, {278, 149}, {278, 145}, {162, 99},  {278, 161}, {229, 161}};
    return n >= 1 && n <= 13 ? sizes[n - 1] : QSize();
}

KIT_PICTURES(weldingReferencePictures)
{
    // The makers capture the name or number by value, because the loop variable no longer exists
    // when a stored maker runs.
    for (const char* j : {"С2", "С5", "С7", "С8", "С12", "С15", "С17", "С19", "С21", "С25", "Т6", "Т7", "Т8", "У6",
                          "У7", "У8", "У9", "У10"}) {
        const QString name = QString::fromUtf8(j);
        kit::registerPicture(normJoint(name), [name] { return normSection(name); });
    }
    for (const char* j : {"Н1", "Н2", "Т1", "Т3", "У4", "У5"}) {
        const QString name = QString::fromUtf8(j);
        kit::registerPicture(sheetJoint(name), [name] { return sheetSection(name); });
    }
    kit::registerPicture(designation, designationPicture);
    kit::registerPicture(legSign, legSignPicture);
    for (int i = 1; i <= 7; ++i) kit::registerPicture(auxiliarySign(i), [i] { return signPicture(i); });
    for (int i = 1; i <= 13; ++i) kit::registerPicture(termPicture(i), [i] { return termPictureMaker(i); });
}

}  // namespace welding::pictures
