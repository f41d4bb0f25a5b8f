#include "threads/profile_drawings.h"

#include "kit/picture.h"
#include "shell/shared/constants.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace threads::drawings {

using kit::Anchor;
using kit::LineKind;
using kit::Sketch;

namespace {

using Модуль1::Пи;
double rad(double deg) { return deg * Пи / 180; }
double tanDeg(double deg) { return std::tan(rad(deg)); }

QString sideId(const char* kind, Side side)
{
    return QStringLiteral("thread_%1_%2")
        .arg(QLatin1String(kind), side == Side::Bolt ? QStringLiteral("bolt") : QStringLiteral("nut"));
}

QFont drawingFont() { return kit::font(QStringLiteral("Arial"), 8.25); }

// A thin line of a diameter carried out of the profile to the right.
void extendLine(Sketch& s, double y, double from, double to) { s.line({from, y}, {to, y}, LineKind::Thin); }

}  // namespace

// ---- building blocks -------------------------------------------------------------

void appendArc(Turn& turn, QPointF centre, double r, double a0, double a1, int steps)
{
    for (int i = 0; i <= steps; ++i) {
        const double a = rad(a0 + (a1 - a0) * i / steps);
        turn.push_back({centre.x() + r * std::cos(a), centre.y() + r * std::sin(a)});
    }
}

QPolygonF outline(const Turn& turn, double pitch, double x0, int turns, double top)
{
    QPolygonF out;
    for (int k = 0; k < turns; ++k)
        for (std::size_t i = (k == 0 ? 0 : 1); i < turn.size(); ++i)
            out << QPointF(x0 + k * pitch + turn[i].x(), top + turn[i].y());
    return out;
}

void section(Sketch& s, const QPolygonF& line, Side side, double edge, double from, double to)
{
    QPolygonF region = line;
    region << QPointF(line.last().x(), edge) << QPointF(line.first().x(), edge);
    QPainterPath area;
    area.addPolygon(region);
    area.closeSubpath();
    QPainterPath window;
    window.addRect(QRectF(from, -1000, to - from, 3000));
    s.hatch(area.intersected(window), side == Side::Bolt ? 45 : 135, 5);
    QPainter& p = s.painter();
    p.save();
    p.setClipRect(QRectF(from, -1000, to - from, 3000));
    s.polyline(line);
    p.restore();
}

void axis(Sketch& s, double y) { s.centreLine({3, y}, {s.width() - 3.0, y}); }

double crossing(const QPolygonF& line, double y, double x0)
{
    for (int i = 1; i < line.size(); ++i) {
        const QPointF a = line[i - 1], b = line[i];
        if (b.x() < x0 || (a.y() - y) * (b.y() - y) > 0 || a.y() == b.y()) continue;
        const double x = a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y());
        if (x >= x0) return x;
    }
    return x0;
}

// ---- metric 60° ------------------------------------------------------------------
// Labels (twips from the corner): h 120,120; D1 2640,735; D2 2280,1005;
// D3 2040,1260; P 1080,1260; RR 40,1260.

namespace {

QPixmap metricDrawing(Side side)
{
    return Sketch::make(228, 128, [side](Sketch& s) {
        s.setFont(drawingFont());
        const double p = 36, H = 0.866025 * p, top = 30;
        const double pitchY = top + 3 * H / 8;
        Turn turn;
        double minorY;
        if (side == Side::Bolt) {
            // Crest p/8 wide, rounded root tangent to the flanks.
            const double R = 0.144338 * p, xa = p / 16;
            const double cy = ((p / 2 - xa) * std::cos(rad(30)) - R) / 0.5;
            turn = {{0, 0}, {xa, 0}};
            appendArc(turn, {p / 2, cy}, R, 150, 30);
            turn.push_back({p - xa, 0});
            turn.push_back({p, 0});
            minorY = top + cy + R;
        } else {
            // Flat root p/8 at the major diameter, crest p/4 at the minor one.
            const double depth = 5 * H / 8, run = depth * tanDeg(30);
            turn = {{0, 0}, {p / 16, 0}, {p / 16 + run, depth}, {p / 16 + run + p / 4, depth}, {p - p / 16, 0}, {p, 0}};
            minorY = top + depth;
        }
        const double x0 = -3;  // tooth centres at -3, 33, 69, 105, 141
        const QPolygonF line = outline(turn, p, x0, 5, top);
        section(s, line, side, side == Side::Bolt ? 66 : 24, 14, 126);

        // The three diameters with their leaders to the shelves on the right.
        extendLine(s, top, 126, 158);
        s.line({8, pitchY}, {148, pitchY}, LineKind::Centre);
        extendLine(s, minorY, 126, 136);
        s.leader({154, top}, {176, 66}, 50);
        s.leader({144, pitchY}, {152, 84}, 56);
        s.leader({133, minorY}, {136, 101}, 56);

        // Thread depth at the left, its label above.
        extendLine(s, top, 4, 14);
        extendLine(s, minorY, 4, 14);
        s.dimNarrow({8, top}, {8, minorY}, 10);

        // Pitch between two like flanks, its label under the dimension.
        const double a = 69 + p / 4, b = a + p;
        s.dimHorizontal({a, pitchY}, {b, pitchY}, 80);

        // The profile angle over a groove.
        const QPointF apex(87, top + 7 * H / 8);
        for (double dir : {60.0, 120.0})
            s.line(apex + QPointF(std::cos(rad(dir)) * 20, -std::sin(rad(dir)) * 20),
                   apex + QPointF(std::cos(rad(dir)) * 44, -std::sin(rad(dir)) * 44), LineKind::Thin);
        s.dimAngle(apex, 40, 60, 60);
        s.text({87, 10}, QStringLiteral("60°"), Anchor::Centre);

        // The root radius: the leader comes down right of its figure.
        if (side == Side::Bolt) s.leader({47.5, minorY - 1.5}, {52, 101}, -50);
        axis(s, 118);
    });
}

// ---- trapezoidal 30° -----------------------------------------------------------------
// Labels: Метка12 390,45; Метка13 510,405; Метка11 675,1545; Метка14 2040,345;
// Метка15 2040,885; Метка16 2040,1260; Метка17 2040,1635.

QPixmap trapezoidDrawing(Side side)
{
    return Sketch::make(192, 161, [side](Sketch& s) {
        s.setFont(drawingFont());
        const double p = 56, depth = 30, top = 56, crest = 0.366 * p, run = depth * tanDeg(15);
        const double rootY = top + depth, pitchY = top + depth / 2;
        const Turn turn = {
            {0, 0}, {crest / 2, 0}, {crest / 2 + run, depth}, {p - crest / 2 - run, depth}, {p - crest / 2, 0}, {p, 0}};
        const QPolygonF line = outline(turn, p, -28, 4, top);  // teeth at 28 and 84, the groove at 56
        section(s, line, side, side == Side::Bolt ? 100 : 50, 4, 112);

        // Across the groove at the top of the flanks, and at its flat bottom.
        const double g0 = 28 + crest / 2, g1 = 84 - crest / 2;
        s.dimHorizontal({g0, top}, {g1, top}, 23);
        s.dimHorizontal({g0 + run, rootY}, {g1 - run, rootY}, 46);
        // Inside the first tooth at the pitch line.
        const double half = crest / 2 + run / 2;
        s.dimLine({28 - half, pitchY}, {28 + half, pitchY});
        s.line({0, pitchY}, {130, pitchY}, LineKind::Centre);

        // The 30° between the flanks of the first tooth, drawn to their meeting point.
        const QPointF apex(28, top - (crest / 2) / tanDeg(15));
        s.line(apex, {28 - crest / 2, top}, LineKind::Thin);
        s.line(apex, {28 + crest / 2, top}, LineKind::Thin);
        s.arc(apex, 14, 255, 30, LineKind::Thin);
        s.text({12, 10}, QStringLiteral("30°"), Anchor::Centre);
        s.line({18, 14}, {26, 28}, LineKind::Thin);

        // Pitch at the bottom between two like flanks.
        const double a = 28 + half, b = a + p;
        s.dimHorizontal({a, pitchY}, {b, pitchY}, 122);

        // Depth at the right and the shelves of the three diameters.
        extendLine(s, top, 94, 130);
        extendLine(s, rootY, 112, 130);
        s.dimLine({120, top}, {120, rootY});
        s.leader({120, 64}, {136, 40}, 54);
        s.leader({128, top}, {136, 76}, 54);
        s.leader({128, pitchY}, {136, 101}, 54);
        s.leader({128, rootY}, {136, 126}, 54);
        axis(s, 150);
    });
}

// ---- buttress 3°/30° ---------------------------------------------------------------------
// Labels (left-aligned): Метка27 2010,300; Метка28 2010,855; Метка29 2010,1230;
// Метка31 2010,1605; Метка30 (centred) 780,1485.

Turn buttressTurn(double p, double depth, double crest, double steep, double slant, bool roundRoot)
{
    // Crest, the slanted flank down, the root, the steep flank up.
    const double down = depth * tanDeg(slant), up = depth * tanDeg(steep);
    Turn turn = {{0, 0}, {crest, 0}, {crest + down, depth}};
    const double r0 = crest + down, r1 = p - up;
    if (roundRoot) {
        const double w = r1 - r0, sag = w * 0.25;
        const double R = (w * w / 4 + sag * sag) / (2 * sag);
        const QPointF c((r0 + r1) / 2, depth + sag - R);
        const double half = std::asin(w / 2 / R) * 180 / Пи;
        appendArc(turn, c, R, 90 + half, 90 - half);
    }
    turn.push_back({r1, depth});
    turn.push_back({p, 0});
    return turn;
}

// An angle of a flank from the vertical, marked over the corner where it
// meets the crest line: the vertical, the flank carried on, the arc and text.
void flankAngle(Sketch& s, QPointF corner, double fromVerticalDeg, bool leftward, const QString& text, QPointF textAt)
{
    const double dir = leftward ? 90 + fromVerticalDeg : 90 - fromVerticalDeg;
    const double r = 20;
    s.line(corner, corner + QPointF(0, -r - 4), LineKind::Thin);
    s.line(corner, corner + QPointF(std::cos(rad(dir)) * (r + 4), -std::sin(rad(dir)) * (r + 4)), LineKind::Thin);
    s.arc(corner, r, leftward ? 90 : dir, fromVerticalDeg, LineKind::Thin);
    s.text(textAt, text, Anchor::Centre);
}

QPixmap buttressDrawing(Side side)
{
    return Sketch::make(198, 149, [side](Sketch& s) {
        s.setFont(drawingFont());
        const double p = 48, depth = 34, top = 52, crest = 11;
        const double rootY = top + depth, pitchY = top + depth * 0.43;
        const Turn turn = buttressTurn(p, depth, crest, 3, 30, side == Side::Bolt);
        const QPolygonF line = outline(turn, p, 6, 3, top);
        section(s, line, side, side == Side::Bolt ? 100 : 46, 4, 116);
        s.line({0, pitchY}, {124, pitchY}, LineKind::Centre);

        flankAngle(s, {6 + p + crest, top}, 30, true, QStringLiteral("30°"), {78, 34});
        flankAngle(s, {6 + 2 * p, top}, 3, false, QStringLiteral("3°"), {114, 32});

        // Pitch at the bottom between the steep flanks.
        const double a = crossing(line, pitchY, 40), b = crossing(line, pitchY, a + p - 6);
        s.dimHorizontal({a, pitchY}, {b, pitchY}, 118);

        extendLine(s, top, 113, 130);
        extendLine(s, rootY, 112, 130);
        s.dimLine({122, top}, {122, rootY});
        // The diameters' leaders reach their shelves short of the figures.
        s.leader({122, 60}, {134, 37}, 60);
        s.leader({128, top}, {131, 74}, 63);
        s.leader({128, pitchY}, {131, 99}, 63);
        s.leader({128, rootY}, {131, 124}, 63);
        axis(s, 140);
    });
}

// ---- reinforced buttress 3°/45° ---------------------------------------------------------------
// Labels (centred): Метка2 420,135; Метка3 2670,195; Метка4 30,1395;
// Метка5 1020,1395; Метка6 2010,1395; Метка9 0,945.

QPixmap buttress45Drawing(Side side)
{
    return Sketch::make(217, 126, [side](Sketch& s) {
        s.setFont(drawingFont());
        const double p = 44, depth = 24, top = 42, crest = 8;
        const double rootY = top + depth, pitchY = top + depth * 0.4;
        const Turn turn = buttressTurn(p, depth, crest, 3, 45, true);
        const QPolygonF line = outline(turn, p, 36, 3, top);
        section(s, line, side, side == Side::Bolt ? 78 : 36, 36, 168);
        s.line({30, pitchY}, {176, pitchY}, LineKind::Centre);

        flankAngle(s, {36 + p + crest, top}, 45, true, QStringLiteral("45°"), {102, 30});
        flankAngle(s, {36 + 2 * p, top}, 3, false, QStringLiteral("3°"), {138, 28});

        // Pitch at the top between like crest corners.
        s.dimHorizontal({36, top}, {36 + p, top}, 28);

        // Depth at the right, its shelf at the upper right.
        extendLine(s, top, 168, 186);
        extendLine(s, rootY, 164, 186);
        s.dimLine({180, top}, {180, rootY});
        s.leader({180, 50}, {178, 30}, 36);

        // The three diameters to the row of labels under the profile.
        extendLine(s, rootY, 164, 186);
        s.leader({46, top}, {62, 110}, -60);
        s.leader({100, pitchY}, {128, 110}, -60);
        s.leader({172, rootY}, {194, 110}, -60);

        // Root radius at the left, into the first groove.
        s.leader({36 + crest + depth + 5, rootY + 2}, {36, 80}, -34);
        axis(s, 120);
    });
}

// ---- round 30° ---------------------------------------------------------------------------------
// Labels (centred): Метка1 180,75; Метка2 2610,75; Метка3 15,975;
// Метка4 1140,1260; Метка5 2610,975.

QPixmap roundDrawing(Side side)
{
    return Sketch::make(233, 127, [side](Sketch& s) {
        s.setFont(drawingFont());
        const double p = 40, depth = 20, top = 34;
        const double rootY = top + depth, pitchY = top + depth / 2;
        // Crest and root arcs joined by 30° flanks.
        const double r = 0.238 * p;
        Turn turn;
        appendArc(turn, {0, r}, r, 270, 345, 6);
        const QPointF rootCentre(p / 2, depth - r);
        appendArc(turn, rootCentre, r, 165, 15, 10);
        appendArc(turn, {p, r}, r, 195, 270, 6);
        const QPolygonF line = outline(turn, p, 40, 4, top);
        section(s, line, side, side == Side::Bolt ? 66 : 22, 40, 196);
        s.line({26, pitchY}, {200, pitchY}, LineKind::Centre);

        // Height at the upper left, its tails short of the figures above
        // and below.
        extendLine(s, top, 10, 40);
        extendLine(s, rootY, 10, 40);
        s.dimNarrow({18, top}, {18, rootY}, 4);

        // Major diameter to the upper right, minor to the lower right,
        // pitch diameter to the lower left; the lower leaders come down
        // beside the figures on their shelves, not through them.
        extendLine(s, top, 196, 214);
        s.leader({212, top}, {230, 22}, -52);
        s.leader({180, rootY}, {176, 82}, 54);
        s.leader({56, pitchY}, {60, 82}, -58);

        // Pitch between two crests at the bottom.
        s.dimHorizontal({80, top}, {120, top}, 80);

        // The 30° of the flanks over a groove.
        const QPointF apex(60 + p / 2, rootY + 30);
        for (double dir : {75.0, 105.0})
            s.line(apex + QPointF(std::cos(rad(dir)) * 50, -std::sin(rad(dir)) * 50),
                   apex + QPointF(std::cos(rad(dir)) * 78, -std::sin(rad(dir)) * 78), LineKind::Thin);
        s.dimAngle(apex, 74, 75, 30);
        s.text({apex.x() + 18, 6}, QStringLiteral("30°"), Anchor::Left);
        axis(s, 118);
    });
}

// ---- metric taper joint -------------------------------------------------------------------------

QPixmap taperJointDrawing()
{
    return Sketch::make(322, 170, [](Sketch& s) {
        s.setFont(drawingFont());
        const double axisY = 118, plane = 170, p = 12, depth = 7;
        const double boltEnd = 236, nutFace = 118, runOut = 28;
        // The cone is drawn steeper than 1°47′24″ so that it can be seen.
        const auto crestY = [&](double x) { return 62 + (x - plane) * 0.1; };
        const auto thread = [&](QPolygonF& line, double from, double to, double lift) {
            for (double x = from; x < to - 0.1; x += p) {
                // The run-out: the grooves grow to their depth.
                const double deep = std::clamp(depth * (x - 4) / (runOut - 4), 1.0, depth);
                line << QPointF(x, crestY(x) - lift) << QPointF(x + p / 2, crestY(x + p / 2) + deep - lift);
            }
            line << QPointF(to, crestY(to) - lift);
        };

        // The external thread, its run-out at the left, its end in the nut.
        QPolygonF bolt;
        bolt << QPointF(6, axisY) << QPointF(6, crestY(6) + 3) << QPointF(10, crestY(10) - 0.5);
        thread(bolt, 16, boltEnd, 0);
        bolt << QPointF(boltEnd, axisY);
        s.polygon(bolt, LineKind::Contour, QColor(224, 232, 248));

        // The nut, hatched, its thread on the bolt's.
        QPolygonF nut;
        nut << QPointF(nutFace, 22);
        thread(nut, nutFace, 316, 0.5);
        nut << QPointF(316, 22);
        s.hatch(nut, 45, 5);
        s.polygon(nut);

        s.centreLine({4, axisY}, {318, axisY});
        s.line({plane, 2}, {plane, 166}, LineKind::Thin);
        s.text({plane + 3, 2}, QStringLiteral("Основная плоскость"), Anchor::TopLeft);

        // The angle between the cone and the axis, over the external thread.
        s.line({16, 20}, {110, 20 + 94 * 0.1}, LineKind::Thin);
        s.line({16, 20}, {110, 20}, LineKind::Thin);
        s.arc({16, 20}, 80, -5.7, 5.7, LineKind::Thin);
        s.text({16, 17}, QStringLiteral("1°47′24″"), Anchor::BottomLeft);

        // Profile angle and pitch on the external thread outside the nut.
        const QPointF groove(34, crestY(34) + depth);
        for (double side : {-1.0, 1.0})
            s.line(groove, groove + QPointF(side * 17 * tanDeg(30), 38 - groove.y()), LineKind::Thin);
        s.text({34, 37}, QStringLiteral("60°"), Anchor::Bottom);
        s.dimHorizontal({64, crestY(64)}, {76, crestY(76)}, 43);
        s.text({70, 41}, QStringLiteral("P"), Anchor::Bottom);

        // Diameters in the reference plane, from the axis.
        const struct {
            double dy, x;
            const char* text;
        } diameters[] = {{0, 182, "d, D"}, {depth / 2, 198, "d2, D2"}, {depth, 214, "d1, D1"}};
        for (const auto& d : diameters) {
            const double y = crestY(plane) + d.dy;
            s.line({plane, y}, {d.x + 3, y}, LineKind::Thin);
            s.dimLine({d.x, axisY}, {d.x, y});
            s.text({d.x - 2, (y + axisY) / 2}, QString::fromUtf8(d.text), Anchor::Bottom, 90);
        }

        // Lengths below the axis.
        const struct {
            double from, to, y;
            const char* text;
        } lengths[] = {{nutFace, boltEnd, 132, "L"}, {plane, boltEnd, 148, "L1"}, {nutFace, plane, 164, "L2"}};
        for (const auto& l : lengths) {
            s.line({l.from, axisY}, {l.from, l.y + 3}, LineKind::Thin);
            s.line({l.to, axisY}, {l.to, l.y + 3}, LineKind::Thin);
            s.dimLine({l.from, l.y}, {l.to, l.y});
            s.text({(l.from + l.to) / 2 + (l.from < plane && l.to > plane ? 24 : 0), l.y - 1},
                   QString::fromUtf8(l.text), Anchor::Bottom);
        }
    });
}

KIT_PICTURES(regsGroup)
{
    kit::registerPictures({
        {sideId("metric", Side::Bolt), [] { return metricDrawing(Side::Bolt); }},
        {sideId("metric", Side::Nut), [] { return metricDrawing(Side::Nut); }},
        {sideId("trapezoid", Side::Bolt), [] { return trapezoidDrawing(Side::Bolt); }},
        {sideId("trapezoid", Side::Nut), [] { return trapezoidDrawing(Side::Nut); }},
        {sideId("buttress", Side::Bolt), [] { return buttressDrawing(Side::Bolt); }},
        {sideId("buttress", Side::Nut), [] { return buttressDrawing(Side::Nut); }},
        {sideId("buttress45", Side::Bolt), [] { return buttress45Drawing(Side::Bolt); }},
        {sideId("buttress45", Side::Nut), [] { return buttress45Drawing(Side::Nut); }},
        {sideId("round", Side::Bolt), [] { return roundDrawing(Side::Bolt); }},
        {sideId("round", Side::Nut), [] { return roundDrawing(Side::Nut); }},
        {QStringLiteral("thread_metric_taper_joint"), [] { return taperJointDrawing(); }},
    });
}

}  // namespace

QString metric(Side side) { return sideId("metric", side); }
QString trapezoid(Side side) { return sideId("trapezoid", side); }
QString buttress(Side side) { return sideId("buttress", side); }
QString buttress45(Side side) { return sideId("buttress45", side); }
QString round(Side side) { return sideId("round", side); }
QString metricTaperJoint() { return QStringLiteral("thread_metric_taper_joint"); }

}  // namespace threads::drawings
