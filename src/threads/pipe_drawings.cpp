/*
 * Draws the 55° profile and the three taper joints as pixmaps and registers a drawing function
 * under each picture's name. The functions at the end return just these names, which the windows
 * hand to kit::picture, so both places must spell them alike. One routine serves both sides of the
 * profile and another serves the joints, which differ in the Joint passed in. Coordinates are
 * pixels with y growing downwards.
 */
#include "threads/pipe_drawings.h"

#include "kit/picture.h"

#include <algorithm>
#include <cmath>

namespace threads::drawings {

using kit::Anchor;
using kit::LineKind;
using kit::Sketch;

namespace {

QFont drawingFont() { return kit::font(QStringLiteral("Arial"), 8.25); }
void thinLine(Sketch& s, double y, double from, double to) { s.line({from, y}, {to, y}, LineKind::Thin); }

// ---- 55° profile ---------------------------------------------------------------------
// Labels (twips from the corner): P 600,120 (centred); depth 1920,120;
// d 2340,600; d2 2100,1040; d1 1970,1440.

QPixmap pipe55Drawing(Side side)
{
    return Sketch::make(212, 137, [side](Sketch& s) {
        s.setFont(drawingFont());
        // With a pitch of 44 pixels the height is 28.2 and the radius 6.0, so the crests lie at
        // 36, the pitch line at 50.1 and the roots at 64.2.
        const double p = 44, h = 0.640327 * p, r = 0.137329 * p, top = 36;
        const double rootY = top + h, pitchY = top + h / 2;
        // Crest and root rounded, tangent to flanks 27,5° off the vertical.
        Turn turn;
        // The arcs supply the curved parts, and the straight flanks come from joining their ends.
        // The crest arc stops at about (5.4, 3.2) and the root arc starts at (16.6, 24.9): 11.3
        // across and 21.7 down, which is 27.5° off the vertical. Changing one end angle alone
        // would bend that flank.
        appendArc(turn, {0, r}, r, 270, 332.5, 5);
        appendArc(turn, {p / 2, h - r}, r, 152.5, 27.5, 10);
        appendArc(turn, {p, r}, r, 207.5, 270, 5);
        const QPolygonF line = outline(turn, p, -5, 4, top);  // crests at -5, 39, 83, 127
        section(s, line, side, side == Side::Bolt ? 100 : 24, 4, 118);

        // Pitch between like flanks at the pitch line, its label above.
        const double a = -5 + p + p / 4, b = a + p;
        // A flank crosses the pitch line a quarter pitch from its crest, so the crest at 39 gives
        // a = 50 and b = 94.
        s.line({a, pitchY}, {a, 24}, LineKind::Thin);
        s.line({b, pitchY}, {b, 24}, LineKind::Thin);
        s.dimLine({a, 27}, {b, 27});

        // The 55° over the groove between the first two teeth.
        const QPointF apex(17, rootY + 0.160082 * p);
        // The apex is where the straight flanks would meet if the root were not rounded: 7 pixels
        // below it, in the middle of the groove at -5 + 22 = 17. The rays at 62.5° and 117.5°
        // enclose the 55°; the sine is negated because y grows downwards.
        for (double dir : {62.5, 117.5})
            s.line(apex + QPointF(std::cos(dir * M_PI / 180) * 24, -std::sin(dir * M_PI / 180) * 24),
                   apex + QPointF(std::cos(dir * M_PI / 180) * 50, -std::sin(dir * M_PI / 180) * 50), LineKind::Thin);
        s.dimAngle(apex, 46, 62.5, 55);
        s.text({17, 12}, QStringLiteral("55°"), Anchor::Centre);

        // Depth at the right, its leader up to the top shelf.
        s.line({0, pitchY}, {144, pitchY}, LineKind::Centre);
        thinLine(s, top, 118, 152);
        thinLine(s, rootY, 112, 132);
        s.dimLine({124, top}, {124, rootY});
        s.line({124, top}, {124, 25}, LineKind::Thin);
        thinLine(s, 25, 124, 192);

        // Arrows up at the crest, pitch and root lines, shelves below them;
        // each leader reaches its shelf left of the figure written on it.
        s.leader({148, top}, {156, 57}, 54);
        // The shelves fit the labels that the windows lay over this picture, at 15 twips to the
        // pixel. The d2 label at 2100,1040 with a height of 255 starts at pixel 140 and spans 69
        // to 86 down, so its shelf lies at 86. A label moved there needs its shelf moved here.
        s.leader({134, pitchY}, {137, 86}, 67);
        s.leader({122, rootY}, {127, 113}, 75);
        axis(s, 128);
    });
}

// ---- taper joints ------------------------------------------------------------------------

struct Joint {
    // Picture size in pixels. Pitch, tooth depth, run-out and several captions keep fixed pixel
    // values, so the layout suits sizes near these three.
    int w, h;
    // halfAngle is just printed, but profileAngle is also read back to choose the slope of the
    // angle's rays.
    QString profileAngle, halfAngle;
    QString outer, inner;  // words on the two parts
    bool workingHeight;    // H1 marked on a tooth
    bool lengthL;          // L from the gauge plane into the coupling
};

QPixmap jointDrawing(const Joint& j)
{
    return Sketch::make(j.w, j.h, [j](Sketch& s) {
        s.setFont(drawingFont());
        const double W = j.w, axisY = j.h - 44, p = 12, depth = 7;
        // For the 333 x 156 joint the axis is at y = 112, the gauge plane at x = 173.2 and the end
        // of the external thread at 253.1.
        const double plane = W * 0.52, boltEnd = W * 0.76, nutFace = plane, runOut = 28;
        // The crest line is 58 above the axis at the gauge plane and nears the axis by 1 pixel in
        // 10 to the right. That is 5.7°, far steeper than the half-angle printed, so that the
        // taper can be seen.
        const auto crestY = [&](double x) { return axisY - 58 + (x - plane) * 0.1; };
        const auto thread = [&](QPolygonF& line, double from, double to, double lift) {
            // The 0.1 keeps a rounding error from starting one more tooth right at the end.
            for (double x = from; x < to - 0.1; x += p) {
                // Makes the run-out: the groove starting at x = 16 is 3.5 deep, and from x = 28 on
                // it has the full 7. The clamp keeps later grooves, and so the whole nut, at 7.
                const double deep = std::clamp(depth * (x - 4) / (runOut - 4), 1.0, depth);
                line << QPointF(x, crestY(x) - lift) << QPointF(x + p / 2, crestY(x + p / 2) + deep - lift);
            }
            line << QPointF(to, crestY(to) - lift);
        };

        QPolygonF bolt;
        // Half a section: the outline starts on the axis at the left and returns to it at boltEnd.
        bolt << QPointF(6, axisY) << QPointF(6, crestY(6) + 3) << QPointF(10, crestY(10) - 0.5);
        thread(bolt, 16, boltEnd, 0);
        bolt << QPointF(boltEnd, axisY);
        s.polygon(bolt, LineKind::Contour, QColor(224, 232, 248));

        QPolygonF nut;
        nut << QPointF(nutFace, 24);
        // Uses the same crest line as the bolt, raised by half a pixel, so the two threads stay
        // engaged along the taper.
        thread(nut, nutFace, W - 6, 0.5);
        nut << QPointF(W - 6, 24);
        s.hatch(nut, 45, 5);
        s.polygon(nut);

        s.centreLine({4, axisY}, {W - 4, axisY});
        s.text({W - 6, axisY - 2}, QStringLiteral("Ось резьбы"), Anchor::BottomRight);
        s.line({plane, 18}, {plane, j.h - 4.0}, LineKind::Thin);
        s.leader({plane, 22}, {plane + 10, 16}, 100, QStringLiteral("Основная плоскость"));
        s.text({60, axisY - 20}, j.outer, Anchor::Centre);
        s.text({(nutFace + W) / 2 + 10, 38}, j.inner, Anchor::Centre);
        s.leader({20, crestY(20) + 3}, {30, 16}, 60, QStringLiteral("Сбег резьбы"));

        // The half-angle of the taper over the external thread.
        s.line({84, 34}, {144, 40}, LineKind::Thin);
        s.line({84, 34}, {144, 34}, LineKind::Thin);
        s.arc({84, 34}, 56, -5.7, 5.7, LineKind::Thin);
        s.text({86, 32}, j.halfAngle, Anchor::BottomLeft);

        // Profile angle and pitch on the external thread outside the nut.
        const double gx = 40 + p / 2;
        const QPointF groove(gx, crestY(gx) + depth);
        // Any text that does not begin with 60 takes 27.5, so a new angle needs its own case here.
        const double half = j.profileAngle.startsWith(QLatin1String("60")) ? 30 : 27.5;
        for (double side : {-1.0, 1.0})
            s.line(groove, groove + QPointF(side * 18 * std::tan(half * M_PI / 180), -18 - depth), LineKind::Thin);
        s.text({gx + 8, crestY(gx) - 12}, j.profileAngle, Anchor::Left);
        const double px = plane - 36;
        s.dimHorizontal({px, crestY(px)}, {px + p, crestY(px + p)}, crestY(px) - 12);
        s.text({px + p / 2, crestY(px) - 14}, QStringLiteral("P"), Anchor::Bottom);
        if (j.workingHeight) {
            const double hx = px - 2 * p;
            s.dimNarrow({hx + p / 2, crestY(hx)}, {hx + p / 2, crestY(hx) + depth}, 6);
            s.text({hx + p / 2 - 4, crestY(hx) + depth + 8}, QStringLiteral("H1"), Anchor::Right);
        }

        // Diameters in the gauge plane, from the axis.
        const struct {
            double dy, x;
            const char* text;
        } diameters[] = {{0, plane + 12, "d, D"}, {depth / 2, plane + 28, "d2, D2"}, {depth, plane + 44, "d1, D1"}};
        // dy goes down from the crest line in the gauge plane: 0, 3.5 and 7 pixels for the outer,
        // pitch and inner diameters. The dimension lines start at the axis because just half of
        // the joint is drawn.
        for (const auto& d : diameters) {
            const double y = crestY(plane) + d.dy;
            s.line({plane, y}, {d.x + 3, y}, LineKind::Thin);
            s.dimLine({d.x, axisY}, {d.x, y});
            s.text({d.x - 2, (y + axisY) / 2}, QString::fromUtf8(d.text), Anchor::Bottom, 90);
        }

        // Lengths below the axis: L2 from the plane to the end, L1 from the
        // end of the run-out to the end, L into the coupling.
        struct Len {
            double from, to, y;
            const char* text;
        };
        // L1 starts at runOut, the same x at which the grooves reach full depth.
        std::vector<Len> lengths = {{plane, boltEnd, axisY + 14, "L2"}, {runOut, boltEnd, axisY + 30, "L1"}};
        // L takes the lowest row, 40 below the axis, leaving 4 of the 44 pixels kept there.
        if (j.lengthL) lengths.push_back({plane, W - 20, axisY + 40, "L"});
        for (const auto& l : lengths) {
            s.line({l.from, axisY}, {l.from, l.y + 3}, LineKind::Thin);
            s.line({l.to, axisY}, {l.to, l.y + 3}, LineKind::Thin);
            s.dimLine({l.from, l.y}, {l.to, l.y});
            s.text({(l.from + l.to) / 2, l.y - 1}, QString::fromUtf8(l.text), Anchor::Bottom);
        }
    });
}

QString sideName(Side side) { return side == Side::Bolt ? QStringLiteral("bolt") : QStringLiteral("nut"); }

KIT_PICTURES(regsGroup)
{
    // The two pipe55 names must equal the prefix in pipe55() plus what sideName() returns.
    kit::registerPictures({
        {QStringLiteral("thread_pipe55_bolt"), [] { return pipe55Drawing(Side::Bolt); }},
        {QStringLiteral("thread_pipe55_nut"), [] { return pipe55Drawing(Side::Nut); }},
        {QStringLiteral("thread_pipe_taper_joint"),
         [] {
             return jointDrawing({333, 156, QStringLiteral("55°"), QStringLiteral("1°47'24''"),
                                  QStringLiteral("Наружная резьба"), QStringLiteral("Внутренняя резьба"), false,
                                  false});
         }},
        {QStringLiteral("thread_valve_taper_joint"),
         [] {
             return jointDrawing({347, 155, QStringLiteral("55°"), QStringLiteral("3°26'02''"),
                                  QStringLiteral("Наружная резьба"), QStringLiteral("Внутренняя резьба"), true, false});
         }},
        {QStringLiteral("thread_inch_taper_joint"),
         [] {
             // The two flags follow the order of Joint: no H1, but L into the coupling.
             return jointDrawing({331, 158, QStringLiteral("60°"), QStringLiteral("1°47'24''"), QStringLiteral("Труба"),
                                  QStringLiteral("Муфта"), false, true});
         }},
    });
}

}  // namespace

QString pipe55(Side side) { return QStringLiteral("thread_pipe55_") + sideName(side); }
QString pipeTaperJoint() { return QStringLiteral("thread_pipe_taper_joint"); }
QString valveTaperJoint() { return QStringLiteral("thread_valve_taper_joint"); }
QString inchTaperJoint() { return QStringLiteral("thread_inch_taper_joint"); }

}  // namespace threads::drawings
