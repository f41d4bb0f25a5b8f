// Pictures of the About window (eight subjects of the program around a
// turning ring) and the icons of the help, About and scheme windows. Each
// is drawn at the size it is shown at, on a transparent ground.
#include "shell/info/info_pictures.h"

#include "kit/picture.h"
#include "kit/style.h"

#include <QConicalGradient>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>
#include <functional>

namespace info::pictures {

// The id is plain text and k goes in unchecked. Only 0 to 7 are paired with drawings at the end of
// the file, so subject(8) makes an id that this file registers nothing for.
QString subject(int k) { return QStringLiteral("autor_subject_%1").arg(k); }
// Frame n is registered below with the ring turned by 45 * n degrees, so frame 2 stands at 90.
QString ringFrame(int n) { return QStringLiteral("autor_ring_%1").arg(n); }
QString ringDesign() { return QStringLiteral("autor_ring"); }
QString helpIcon() { return QStringLiteral("icon_help"); }
QString aboutIcon() { return QStringLiteral("icon_about"); }
QString schemeIcon() { return QStringLiteral("icon_scheme"); }

}  // namespace info::pictures

namespace {

using Draw = std::function<void(QPainter&)>;

// Drawn on an image in the pixmap's own transparent format and handed over
// whole: no opaque buffer made first and thrown away, no copy at the end.
QPixmap canvas(int w, int h, const Draw& draw)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined memory. Without this fill, pixels the drawing leaves untouched
    // would show garbage instead of transparency.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is moved away; a painter still active
        // on the image would make the hand-over invalid.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Each drawing gets a fresh painter, so a translation, rotation or brush it leaves behind
        // ends here and cannot leak into another picture.
        draw(p);
    }
    return QPixmap::fromImage(std::move(image));
}

const QColor kOutline(40, 44, 52);

// Polished steel across a band from a to b: dark edge, bright stripe, dark edge.
QLinearGradient steel(QPointF a, QPointF b, QColor base = QColor(176, 184, 194))
{
    // Gradient points are picture coordinates, not relative to the shape. Callers pass the top and
    // bottom of the part they fill: a band from 10.5 to 20.5 has its bright stripe at 10.5 + 0.28
    // * 10 = 13.3.
    QLinearGradient g(a, b);
    g.setColorAt(0.0, base.darker(170));
    // lighter(135) multiplies the brightness by 1.35. For the default base 194 becomes about 262,
    // and Qt takes what exceeds 255 off the saturation, so the stripe tends to white.
    g.setColorAt(0.28, base.lighter(135));
    g.setColorAt(0.45, base);
    g.setColorAt(1.0, base.darker(200));
    return g;
}

void outlined(QPainter& p, const QPainterPath& path, const QBrush& fill, double width = 1.0, QColor pen = kOutline)
{
    // The pen is centred on the path, so half its width falls outside the shape. Pen and brush
    // stay set afterwards: code that next strokes an open path has to set its own brush, or Qt
    // fills the path with the one left here.
    p.setPen(QPen(pen, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath polygonPath(const QPolygonF& poly)
{
    QPainterPath path;
    path.addPolygon(poly);
    // addPolygon leaves the outline open when the last point differs from the first. Closing it
    // adds the missing edge and gives that corner a proper join.
    path.closeSubpath();
    return path;
}

QPainterPath rectPath(const QRectF& r, double radius = 0)
{
    QPainterPath path;
    if (radius > 0) path.addRoundedRect(r, radius, radius);
    else path.addRect(r);
    return path;
}

// ---- the eight subjects -------------------------------------------------------

QPixmap micrometer()  // 79 x 57
{
    // All parts are placed relative to the common axis, so they stay in line if it moves. The
    // later ones lap over the earlier: the bow lies at the bottom, the ratchet on top.
    return canvas(79, 57, [](QPainter& p) {
        const double axis = 15.5;
        // The bow, enamelled, with its grip pad.
        QPainterPath bow;
        bow.moveTo(7, axis + 2);
        // With both control points at y 58 the curve itself sinks only to (17.5 + 3 * 58 + 3 * 58
        // + 17.5) / 8, about 47.9. Half the 10.5 stroke brings it to about 53, inside the height
        // of 57.
        bow.cubicTo(5, 58, 48, 58, 46, axis + 2);
        p.setPen(QPen(kOutline, 10.5, Qt::SolidLine, Qt::FlatCap));
        // The bow is an open curve, and a brush would fill the whole space between its ends.
        p.setBrush(Qt::NoBrush);
        p.drawPath(bow);
        QLinearGradient enamel(0, 20, 0, 56);
        enamel.setColorAt(0, QColor(70, 104, 170));
        enamel.setColorAt(0.5, QColor(98, 136, 204));
        enamel.setColorAt(1, QColor(38, 62, 118));
        // The same curve is stroked twice, 10.5 wide in dark and 8 wide in enamel, which leaves a
        // rim of 1.25 on either side. Flat caps give the ends no rim; the anvil and the sleeve lap
        // over them.
        p.setPen(QPen(QBrush(enamel), 8, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(bow);
        p.setPen(QPen(QColor(255, 255, 255, 110), 1.4, Qt::SolidLine, Qt::RoundCap));
        QPainterPath shine;
        shine.moveTo(5.5, axis + 10);
        shine.cubicTo(6, 46, 22, 52, 34, 48);
        p.drawPath(shine);
        outlined(p, rectPath(QRectF(16, 40.5, 18, 6), 2), QColor(44, 44, 48), 0.8);

        // Anvil and spindle with the gap between them.
        outlined(p, rectPath(QRectF(3.5, axis - 5, 8, 10), 1), steel({0, axis - 5}, {0, axis + 5}));
        // The anvil ends at 11.5 and the spindle starts at 19, a gap of 7.5. The spindle runs to
        // 45, one unit under the sleeve, so no seam shows there.
        outlined(p, rectPath(QRectF(19, axis - 3, 26, 6)), steel({0, axis - 3}, {0, axis + 3}));
        // Sleeve with its scale.
        outlined(p, rectPath(QRectF(44, axis - 5, 15, 10)), steel({0, axis - 5}, {0, axis + 5}, QColor(196, 200, 206)));
        p.setPen(QPen(kOutline, 0.8));
        p.drawLine(QPointF(45, axis), QPointF(58.5, axis));
        // Seven marks at x 46, 48 and so on to 58; even ones are 3.2 long, odd ones 2.
        for (int i = 0; i <= 6; ++i) {
            const double x = 46 + 2 * i;
            p.drawLine(QPointF(x, axis), QPointF(x, axis - (i % 2 ? 2 : 3.2)));
        }
        // Thimble, bevelled towards the sleeve, with its graduations.
        QPainterPath thimble;
        // The narrow end starts at 58, over the last unit of the sleeve, and widens from a half
        // height of 5.5 to 8 at x 61.
        thimble.moveTo(58, axis - 5.5);
        thimble.lineTo(61, axis - 8);
        thimble.lineTo(71, axis - 8);
        thimble.lineTo(71, axis + 8);
        thimble.lineTo(61, axis + 8);
        thimble.lineTo(58, axis + 5.5);
        thimble.closeSubpath();
        outlined(p, thimble, steel({0, axis - 8}, {0, axis + 8}, QColor(206, 208, 212)));
        p.setPen(QPen(QColor(60, 60, 66), 0.7));
        // The graduations fan out with the bevel: the outermost (i = 3) runs from 4.8 off the axis
        // to 6.9, inside the half heights of 5.5 and 8.
        for (int i = -3; i <= 3; ++i) p.drawLine(QPointF(58.6, axis + i * 1.6), QPointF(61, axis + i * 2.3));
        // Ratchet, knurled.
        outlined(p, rectPath(QRectF(71, axis - 5, 6.5, 10), 1), steel({0, axis - 5}, {0, axis + 5}));
        p.setPen(QPen(QColor(70, 70, 76), 0.6));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(72.2 + 1.5 * i, axis - 4.5), QPointF(72.2 + 1.5 * i, axis + 4.5));
    });
}

QPixmap calculator()  // 54 x 52
{
    return canvas(54, 52, [](QPainter& p) {
        QLinearGradient body(0, 1, 0, 51);
        body.setColorAt(0, QColor(92, 98, 110));
        body.setColorAt(1, QColor(46, 50, 58));
        outlined(p, rectPath(QRectF(4.5, 1.5, 45, 49), 5), body, 1.2, QColor(24, 26, 30));
        // Display with a reading.
        QLinearGradient lcd(0, 6, 0, 17);
        lcd.setColorAt(0, QColor(178, 196, 160));
        lcd.setColorAt(1, QColor(150, 170, 132));
        outlined(p, rectPath(QRectF(9, 6, 36, 11), 1.5), lcd, 1, QColor(30, 32, 36));
        QFont f = kit::font(QStringLiteral("Arial"), 7, true);
        p.setFont(f);
        p.setPen(QColor(30, 40, 26));
        // The text box ends at 43.5, which keeps the reading 1.5 away from the right edge of the
        // display at 45.
        p.drawText(QRectF(10, 6, 33.5, 11), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("3,1416"));
        // Keys: four rows of four, the last column the operations.
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                // Steps of 9.2 and 7.2 leave gaps of 1.6 between keys both ways. The last key ends
                // at x 44.2 and y 48.2, inside the body's 49.5 and 50.5.
                const QRectF key(9 + c * 9.2, 21 + r * 7.2, 7.6, 5.6);
                // The column is tested first, so the key in the top right corner is orange like
                // its column, not grey like its row.
                QColor face = c == 3 ? QColor(236, 140, 52) : (r == 0 ? QColor(180, 186, 196) : QColor(232, 234, 238));
                // The gradient is made anew for each key because it is fixed in picture
                // coordinates; a shared one would shade the whole keypad as one surface.
                QLinearGradient g(key.topLeft(), key.bottomLeft());
                g.setColorAt(0, face.lighter(115));
                g.setColorAt(1, face.darker(125));
                outlined(p, rectPath(key, 1.3), g, 0.7, QColor(20, 22, 26));
            }
        }
    });
}

QPixmap channel()  // 65 x 49
{
    return canvas(65, 49, [](QPainter& p) {
        // A channel seen end on, its length running back to the upper right.
        const QPointF d(24, -13);
        // The profile spans 4 to 24 across and 16 to 46 down. Shifted by d its far end reaches x
        // 48 and y 3, so a larger profile or a longer shift must still fit in 65 x 49.
        const double x0 = 4, y0 = 16, h = 30, b = 20, t = 4.5, s = 4;
        // Profile, clockwise from the outer top corner of the web.
        const QPolygonF prof({{x0, y0},
                              {x0 + b, y0},
                              {x0 + b, y0 + t},
                              {x0 + s, y0 + t},
                              {x0 + s, y0 + h - t},
                              {x0 + b, y0 + h - t},
                              {x0 + b, y0 + h},
                              {x0, y0 + h}});
        // Sweeps the profile's edge from corner i to corner j along d. Going i, j, then back along
        // the shifted pair keeps the quadrilateral from crossing itself.
        auto face = [&](int i, int j) { return polygonPath(QPolygonF({prof[i], prof[j], prof[j] + d, prof[i] + d})); };
        const QColor top(206, 214, 226), side(150, 162, 180), inner(120, 132, 150);
        // Far faces first: the inside of the web, the upper side of the lower flange.
        outlined(p, face(3, 4), inner, 0.9);
        // There is no depth test, so the order of these calls decides what is hidden: faces drawn
        // later, and the end section last, cover the parts of the inner faces that lie behind
        // them.
        outlined(p, face(4, 5), QColor(176, 186, 202), 0.9);
        // Then the outer faces: top and tip of the upper flange, tip of the lower one.
        outlined(p, face(5, 6), side, 0.9);
        outlined(p, face(0, 1), top, 0.9);
        outlined(p, face(1, 2), side, 0.9);
        // The end face, a section: hatched.
        const QPainterPath end = polygonPath(prof);
        outlined(p, end, QColor(232, 236, 242), 1.2);
        // The clip must be lifted before the outline is drawn again, or the outer half of that pen
        // would be cut off.
        p.save();
        p.setClipPath(end);
        p.setPen(QPen(QColor(90, 100, 118), 0.8));
        // Each line climbs 30 while moving 30 to the right, a slope of 45 degrees. The range of k
        // reaches past both sides of the profile so that no corner stays bare; the clip removes
        // the rest.
        for (double k = -40; k < 60; k += 3.5) p.drawLine(QPointF(x0 + k, y0 + h), QPointF(x0 + k + h, y0));
        p.restore();
        p.setPen(QPen(kOutline, 1.2));
        p.setBrush(Qt::NoBrush);
        // The hatching ran over the inner half of the first outline, so the outline is drawn once
        // more on top.
        p.drawPath(end);
    });
}

QPixmap screwThread()  // 73 x 67
{
    return canvas(73, 67, [](QPainter& p) {
        // A threaded rod lying on a diagonal, chamfered end towards the upper right.
        p.translate(36.5, 34);
        // From here x runs along the rod and y across it. The origin was moved first, so the rod
        // turns about its own middle; positive angles turn clockwise, hence the minus sign that
        // raises the right end.
        p.rotate(-38);
        const double half = 33, rMajor = 12, rMinor = 8.8, pitch = 5.8;
        // The rod runs from -33 to 29. That length of 62 holds ten whole pitches of 5.8, and the
        // part left over is not threaded.
        const double xStart = -half, xEnd = half - 4;
        // Core.
        QLinearGradient core(0, -rMajor, 0, rMajor);
        core.setColorAt(0, QColor(92, 98, 108));
        core.setColorAt(0.3, QColor(226, 230, 236));
        core.setColorAt(0.55, QColor(170, 176, 186));
        core.setColorAt(1, QColor(70, 74, 84));
        // Outline of the threaded part: crests and roots along both edges.
        QPainterPath body;
        body.moveTo(xStart, -rMinor);
        int n = 0;
        // One pass draws one tooth on the upper edge: up over the first quarter pitch, flat crest
        // to the half, down by three quarters, then flat root. n counts the finished teeth.
        for (double x = xStart; x + pitch <= xEnd; x += pitch, ++n) {
            body.lineTo(x + pitch * 0.25, -rMajor);
            body.lineTo(x + pitch * 0.5, -rMajor);
            body.lineTo(x + pitch * 0.75, -rMinor);
            body.lineTo(x + pitch, -rMinor);
        }
        // Taken from the count instead of the summed x, so rounding does not build up: -33 + 10 *
        // 5.8 = 25.
        const double xLast = xStart + n * pitch;
        // The chamfer narrows the rod to a half height of 7.8 at x 28.5, where the end face is put
        // later.
        body.lineTo(xLast + 3.5, -rMinor + 1);
        body.lineTo(xLast + 3.5, rMinor - 1);
        // The lower edge is walked back from right to left. The tolerance of 0.01 keeps the last
        // tooth when repeated subtraction ends a hair past xStart.
        for (double x = xLast; x - pitch >= xStart - 0.01; x -= pitch) {
            body.lineTo(x - pitch * 0.25 + pitch * 0.5, rMinor);
            // Lower crests lie half a pitch behind the upper ones, as on a helix: in the first
            // pitch the upper crest spans -31.55 to -30.1, the lower one -28.65 to -27.2.
            body.lineTo(x - pitch * 0.25 + pitch * 0.25, rMajor);
            body.lineTo(x - pitch * 0.25, rMajor);
            body.lineTo(x - pitch * 0.5, rMinor);
        }
        body.lineTo(xStart, rMinor);
        body.closeSubpath();
        outlined(p, body, core, 1.0);
        // Crest lines leaning with the helix.
        p.setPen(QPen(QColor(54, 58, 66), 0.9));
        // Each line starts at the middle of an upper crest, 0.375 of a pitch in, and ends at
        // 0.875, the middle of the lower crest. A change to the tooth shape above has to be
        // carried over here.
        for (double x = xStart; x + pitch <= xEnd; x += pitch)
            p.drawLine(QPointF(x + pitch * 0.375, -rMajor), QPointF(x + pitch * 0.375 + pitch * 0.5, rMajor));
        p.setPen(QPen(QColor(255, 255, 255, 150), 0.7));
        for (double x = xStart; x + pitch <= xEnd; x += pitch)
            p.drawLine(QPointF(x + pitch * 0.2, -rMajor + 2), QPointF(x + pitch * 0.2 + pitch * 0.5, rMajor - 2));
        // The end face, seen a little from the side.
        QRadialGradient endFace(QPointF(xLast + 3.5, -2), 10);
        endFace.setColorAt(0, QColor(236, 238, 242));
        endFace.setColorAt(1, QColor(150, 156, 166));
        QPainterPath ell;
        // Its half height of rMinor - 1 equals the chamfer's end, so the ellipse closes the rod
        // exactly; the half width of 3 gives the slanted view.
        ell.addEllipse(QPointF(xLast + 3.5, 0), 3, rMinor - 1);
        outlined(p, ell, endFace, 1.0);
    });
}

// A hexagon seen across its corners: three faces, the middle one facing us.
void hexSide(QPainter& p, double x, double w, double cy, double across, double chamfer)
{
    // Seen from the side, the middle face takes half the width across corners and each outer face
    // a quarter. With across 40 and cy 25 the faces run 5 to 15, 15 to 35 and 35 to 45.
    const double third = across / 4.0;
    const QColor base(168, 176, 188);
    const QRectF mid(x, cy - third, w, 2 * third);
    const QRectF up(x, cy - 2 * third, w, third);
    const QRectF down(x, cy + third, w, third);
    // Light falls from above: the middle face is brightest, and the lower one fades to the darkest
    // tone.
    QLinearGradient gu(0, up.top(), 0, up.bottom());
    gu.setColorAt(0, base.darker(140));
    gu.setColorAt(1, base.lighter(110));
    QLinearGradient gm(0, mid.top(), 0, mid.bottom());
    gm.setColorAt(0, base.lighter(130));
    gm.setColorAt(1, base);
    QLinearGradient gd(0, down.top(), 0, down.bottom());
    gd.setColorAt(0, base.darker(120));
    gd.setColorAt(1, base.darker(190));
    // Chamfer arcs at both ends soften the outer faces.
    QPainterPath outline;
    outline.moveTo(x + chamfer, up.top());
    outline.lineTo(x + w - chamfer, up.top());
    outline.quadTo(x + w, up.top(), x + w, up.top() + chamfer);
    outline.lineTo(x + w, down.bottom() - chamfer);
    outline.quadTo(x + w, down.bottom(), x + w - chamfer, down.bottom());
    outline.lineTo(x + chamfer, down.bottom());
    outline.quadTo(x, down.bottom(), x, down.bottom() - chamfer);
    outline.lineTo(x, up.top() + chamfer);
    outline.quadTo(x, up.top(), x + chamfer, up.top());
    // The faces are plain rectangles, and the clip cuts their corners to the rounded outline. It
    // is dropped before the outline is stroked, which would otherwise lose its outer half.
    p.save();
    p.setClipPath(outline);
    p.fillRect(up, gu);
    p.fillRect(mid, gm);
    p.fillRect(down, gd);
    p.restore();
    p.setPen(QPen(kOutline, 0.8));
    // The edge lines stop 0.5 short at both ends, so their caps stay within the outline.
    p.drawLine(QPointF(x + 0.5, mid.top()), QPointF(x + w - 0.5, mid.top()));
    p.drawLine(QPointF(x + 0.5, mid.bottom()), QPointF(x + w - 0.5, mid.bottom()));
    // Drawn without a brush, since a fill would cover the three faces.
    outlined(p, outline, Qt::NoBrush, 1.1);
}

QPixmap boltAndNut()  // 61 x 50
{
    return canvas(61, 50, [](QPainter& p) {
        const double cy = 25, r = 6.5;
        // Shank.
        QPainterPath shank = rectPath(QRectF(13, cy - r, 45, 2 * r));
        outlined(p, shank, steel({0, cy - r}, {0, cy + r}), 1.0);
        // Thread from the nut to the chamfered end.
        p.setPen(QPen(QColor(60, 64, 72), 0.8));
        // The lines lean by 1.6 and start at 30, left of the nut; the nut covers those between 36
        // and 46 when it is drawn afterwards.
        for (double x = 30; x < 56; x += 2.6) p.drawLine(QPointF(x, cy - r), QPointF(x + 1.6, cy + r));
        QPainterPath tip;
        tip.moveTo(57, cy - r);
        tip.lineTo(59.5, cy - r + 2.2);
        tip.lineTo(59.5, cy + r - 2.2);
        tip.lineTo(57, cy + r);
        tip.closeSubpath();
        outlined(p, tip, QColor(150, 156, 166), 1.0);
        // Head and nut.
        hexSide(p, 2, 11.5, cy, 40, 3);
        // Head and nut come after the shank because they have to hide it. The head ends at 13.5,
        // just past the shank's start at 13.
        hexSide(p, 36, 10, cy, 36, 2.5);
        // The washer face line of the nut's chamfer.
        p.setPen(QPen(QColor(255, 255, 255, 120), 0.8));
        p.drawLine(QPointF(3.5, cy - 9.5), QPointF(3.5, cy + 9.5));
    });
}

QPixmap squareAndCompasses()  // 56 x 55
{
    return canvas(56, 55, [](QPainter& p) {
        // Set square in tinted clear plastic, with its inner cut-out.
        QPainterPath square = polygonPath(QPolygonF({{3, 6}, {3, 52}, {47, 52}}));
        square.addPolygon(QPolygonF({{9, 22}, {9, 46}, {31, 46}}));
        square.closeSubpath();
        // Points inside both triangles are counted twice and stay empty, which makes the cut-out.
        // Both triangles run the same way round, so a winding fill would close it.
        square.setFillRule(Qt::OddEvenFill);
        QLinearGradient plastic(3, 6, 40, 52);
        plastic.setColorAt(0, QColor(255, 214, 90, 215));
        plastic.setColorAt(1, QColor(238, 160, 40, 215));
        outlined(p, square, plastic, 1.0, QColor(150, 92, 10));
        p.setPen(QPen(QColor(120, 70, 10), 0.7));
        for (int i = 1; i < 11; ++i) {
            // Marks go upwards from the corner every 4 units, from y 48 to 12. Every fifth, at 32
            // and 12, is 4 long instead of 2.
            const double y = 52 - 4 * i;
            p.drawLine(QPointF(3, y), QPointF(i % 5 == 0 ? 7 : 5, y));
        }
        // Compasses: handle, hinge, a needle leg and a pencil leg.
        const QPointF hinge(38, 9);
        const QPointF needle(27, 51), lead(52.5, 47);
        // Strokes one leg three times: a dark line of 4.6, the metal of 3 over it, which leaves a
        // rim of 0.8, and a thin highlight along the first 80 percent.
        auto leg = [&](QPointF end, QColor c) {
            QPainterPath path;
            path.moveTo(hinge);
            path.lineTo(end);
            p.setPen(QPen(QColor(30, 34, 40), 4.6, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(path);
            p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(path);
            p.setPen(QPen(QColor(255, 255, 255, 160), 0.9, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(hinge + QPointF(-0.8, 1), hinge + (end - hinge) * 0.8 + QPointF(-0.8, 0));
        };
        // The legs stop short of their points, at 86 and 82 percent of the way. The needle leg
        // ends near (28.5, 45.1), and the thin needle covers the rest to (27, 51).
        const QPointF needleBase = hinge + (needle - hinge) * 0.86;
        const QPointF leadBase = hinge + (lead - hinge) * 0.82;
        leg(needleBase, QColor(190, 196, 206));
        leg(leadBase, QColor(190, 196, 206));
        p.setPen(QPen(QColor(40, 40, 44), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(needleBase, needle);
        QPainterPath pencil =
            polygonPath(QPolygonF({leadBase + QPointF(-1.8, -0.6), leadBase + QPointF(1.8, 0.6), lead}));
        outlined(p, pencil, QColor(60, 60, 64), 0.6, QColor(20, 20, 20));
        QRadialGradient knob(hinge + QPointF(-1, -2), 4);
        knob.setColorAt(0, QColor(250, 250, 252));
        knob.setColorAt(1, QColor(120, 126, 136));
        // Handle and hinge are drawn last to cover the place where the two legs meet.
        outlined(p, rectPath(QRectF(hinge.x() - 1.6, 1.5, 3.2, 6), 1), QColor(60, 64, 72), 0.6);
        QPainterPath head;
        head.addEllipse(hinge, 3.4, 3.4);
        outlined(p, head, knob, 0.9);
    });
}

QPixmap coneAndCylinder()  // 73 x 65
{
    return canvas(73, 65, [](QPainter& p) {
        // Cylinder (steel blue) behind, cone (bronze) in front.
        const double cx = 21, rx = 16, ry = 5, top = 9, bottom = 57;
        QLinearGradient blue(cx - rx, 0, cx + rx, 0);
        blue.setColorAt(0, QColor(60, 92, 150));
        blue.setColorAt(0.35, QColor(160, 192, 236));
        blue.setColorAt(1, QColor(40, 62, 110));
        QPainterPath cyl;
        cyl.moveTo(cx - rx, top);
        cyl.lineTo(cx - rx, bottom);
        // Path angles run counter-clockwise from three o'clock. Starting at 180 and sweeping +180
        // goes from the left through the bottom to the right, the near half of the base.
        cyl.arcTo(QRectF(cx - rx, bottom - ry, 2 * rx, 2 * ry), 180, 180);
        cyl.lineTo(cx + rx, top);
        // A sweep of -180 from the right also passes through the bottom, so the body ends along
        // the near rim. The full ellipse of the lid then covers the far part.
        cyl.arcTo(QRectF(cx - rx, top - ry, 2 * rx, 2 * ry), 0, -180);
        cyl.closeSubpath();
        outlined(p, cyl, blue, 1.1);
        QPainterPath lid;
        lid.addEllipse(QPointF(cx, top), rx, ry);
        outlined(p, lid, QColor(190, 210, 240), 1.1);

        const double kx = 52, krx = 17, kry = 5.5, apex = 6, base = 57;
        QLinearGradient bronze(kx - krx, 0, kx + krx, 0);
        bronze.setColorAt(0, QColor(140, 78, 30));
        bronze.setColorAt(0.38, QColor(246, 190, 120));
        bronze.setColorAt(1, QColor(110, 56, 20));
        QPainterPath cone;
        cone.moveTo(kx, apex);
        cone.lineTo(kx - krx, base);
        cone.arcTo(QRectF(kx - krx, base - kry, 2 * krx, 2 * kry), 180, 180);
        // The arc ends at the right of the base, (69, 57); closing the path draws the right flank
        // back to the apex.
        cone.closeSubpath();
        outlined(p, cone, bronze, 1.1);
        // The hidden half of the base, dashed.
        p.setPen(QPen(QColor(80, 46, 20, 170), 0.8, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // drawArc counts in sixteenths of a degree, unlike arcTo above, hence 180 * 16.
        // Counter-clockwise from the right, this is the upper, far half.
        p.drawArc(QRectF(kx - krx, base - kry, 2 * krx, 2 * kry), 0, 180 * 16);
        p.setPen(QPen(QColor(60, 70, 90, 170), 0.8, Qt::DashLine));
        p.drawArc(QRectF(cx - rx, bottom - ry, 2 * rx, 2 * ry), 0, 180 * 16);
    });
}

QPixmap weldingMask()  // 71 x 69
{
    return canvas(71, 69, [](QPainter& p) {
        // Arc glow and sparks at the lower right.
        const QPointF arc(56, 52);
        QRadialGradient glow(arc, 13);
        glow.setColorAt(0, QColor(255, 255, 230, 255));
        glow.setColorAt(0.3, QColor(255, 226, 120, 200));
        // The glow is fully transparent at 13, the radius of the circle drawn with it, so no edge
        // shows.
        glow.setColorAt(1, QColor(255, 160, 40, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(arc, 13, 13);
        struct Spark {
            double angle, from, to;
        };
        const Spark sparks[] = {{200, 4, 14}, {225, 5, 12}, {250, 3, 15}, {275, 5, 11}, {300, 4, 13},
                                {160, 4, 10}, {335, 4, 9},  {185, 8, 13}, {240, 9, 16}, {290, 8, 12}};
        for (const Spark& s : sparks) {
            // With y pointing down, angles run clockwise and 270 points straight up. The spark
            // {250, 3, 15} goes from about (55.0, 49.2) to (50.9, 37.9), up and slightly left.
            const double a = qDegreesToRadians(s.angle);
            const QPointF u(std::cos(a), std::sin(a));
            QLinearGradient g(arc + u * s.from, arc + u * s.to);
            g.setColorAt(0, QColor(255, 250, 200));
            g.setColorAt(1, QColor(255, 130, 20));
            p.setPen(QPen(QBrush(g), 1.3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(arc + u * s.from, arc + u * s.to);
        }
        // Electrode coming down to the arc.
        p.setPen(QPen(QColor(60, 50, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(68, 33), QPointF(57.5, 50));
        // The helmet: shell, visor with its dark glass, the headband pivot.
        QPainterPath shell;
        // The shell is painted after the sparks, so those flying far to the left pass behind it.
        shell.moveTo(12, 6);
        shell.cubicTo(30, 0, 44, 4, 48, 16);
        shell.cubicTo(52, 28, 50, 46, 40, 58);
        shell.cubicTo(34, 65, 18, 66, 10, 58);
        shell.cubicTo(3, 50, 2, 34, 3, 22);
        shell.cubicTo(4, 13, 7, 8, 12, 6);
        shell.closeSubpath();
        QLinearGradient g(0, 0, 50, 0);
        g.setColorAt(0, QColor(28, 58, 40));
        g.setColorAt(0.4, QColor(70, 120, 82));
        g.setColorAt(1, QColor(20, 44, 30));
        outlined(p, shell, g, 1.2, QColor(12, 22, 16));
        p.setPen(QPen(QColor(255, 255, 255, 70), 1.6, Qt::SolidLine, Qt::RoundCap));
        QPainterPath shine;
        shine.moveTo(10, 14);
        shine.cubicTo(18, 7, 30, 6, 38, 10);
        p.drawPath(shine);
        const QRectF frame(11, 22, 30, 15);
        outlined(p, rectPath(frame, 2), QColor(36, 38, 40), 1, QColor(10, 10, 10));
        QLinearGradient glass(frame.topLeft(), frame.bottomRight());
        glass.setColorAt(0, QColor(40, 96, 64));
        glass.setColorAt(0.45, QColor(16, 40, 26));
        glass.setColorAt(1, QColor(8, 20, 14));
        outlined(p, rectPath(frame.adjusted(2.5, 2.5, -2.5, -2.5), 1), glass, 0.6, QColor(0, 0, 0));
        p.setPen(QPen(QColor(255, 220, 140, 180), 1.0));
        p.drawLine(QPointF(16, 26.5), QPointF(22, 26.5));
        QPainterPath chin;
        chin.moveTo(14, 46);
        chin.cubicTo(20, 50, 32, 50, 38, 46);
        p.setPen(QPen(QColor(10, 22, 14), 1.0));
        // The brush left from the glass would otherwise fill the area under this open curve.
        p.setBrush(Qt::NoBrush);
        p.drawPath(chin);
        // The light's centre sits one unit up and left of the knob's own centre, which makes the
        // knob look round.
        QRadialGradient pivot(QPointF(44, 30), 3);
        pivot.setColorAt(0, QColor(220, 224, 230));
        pivot.setColorAt(1, QColor(90, 96, 106));
        QPainterPath knob;
        knob.addEllipse(QPointF(45, 31), 3, 3);
        outlined(p, knob, pivot, 0.8, QColor(10, 10, 10));
    });
}

// ---- the turning ring -------------------------------------------------------------

// A polished brass ring lit from one side; `turn` (degrees, clockwise) turns
// the light and the ring's mark with it.
QPixmap ring(double turn, int size = 62)
{
    return canvas(size, size, [turn, size](QPainter& p) {
        // Lengths and pen widths below are given for size 62 and scaled by s. At size 32 the outer
        // radius becomes about 14.5, so the icon keeps the proportions of the frames.
        const double s = size / 62.0;
        const QPointF c(size / 2.0, size / 2.0);
        const double rOut = 28 * s, rIn = 16 * s;
        QPainterPath band;
        band.addEllipse(c, rOut, rOut);
        band.addEllipse(c, rIn, rIn);
        band.setFillRule(Qt::OddEvenFill);
        // A conical gradient counts counter-clockwise from three o'clock, so 90 - turn puts the
        // light at the top for 0 and at the right for 90.
        QConicalGradient brass(c, 90 - turn);
        brass.setColorAt(0.00, QColor(255, 246, 196));
        brass.setColorAt(0.12, QColor(232, 184, 72));
        brass.setColorAt(0.35, QColor(150, 96, 20));
        brass.setColorAt(0.50, QColor(110, 66, 12));
        brass.setColorAt(0.65, QColor(170, 112, 30));
        brass.setColorAt(0.88, QColor(236, 194, 90));
        // The last colour repeats the first; any difference would show as a hard seam at the
        // light.
        brass.setColorAt(1.00, QColor(255, 246, 196));
        outlined(p, band, brass, 1.2 * s, QColor(90, 54, 10));
        // Soft bevels along both edges.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 90), 1.2 * s));
        p.drawEllipse(c, rOut - 2.2 * s, rOut - 2.2 * s);
        p.setPen(QPen(QColor(80, 46, 6, 110), 1.2 * s));
        p.drawEllipse(c, rIn + 2.2 * s, rIn + 2.2 * s);
        // Engraved marks every 45°, the one at the light red.
        for (int i = 0; i < 8; ++i) {
            // Here angles run clockwise because y points down, hence -90 + turn where the gradient
            // has 90 - turn. For a turn of 90 both give the right-hand side, so the red mark stays
            // at the light.
            const double a = qDegreesToRadians(-90.0 + turn + 45.0 * i);
            const QPointF u(std::cos(a), std::sin(a));
            const bool lead = i == 0;
            p.setPen(QPen(lead ? QColor(200, 20, 20) : QColor(110, 66, 10, 170), (lead ? 2.6 : 1.0) * s, Qt::SolidLine,
                          Qt::RoundCap));
            // At size 62 the red mark spans the radii 19 to 25 and the others 20 to 24, all within
            // the band from 16 to 28.
            p.drawLine(c + u * (rIn + (lead ? 3 : 4) * s), c + u * (rOut - (lead ? 3 : 4) * s));
        }
    });
}

// ---- window icons -----------------------------------------------------------------

QPixmap helpIcon()
{
    // Shares its name with the id function in info::pictures. The registration below tells the two
    // apart by the full qualification of the id.
    return canvas(32, 32, [](QPainter& p) {
        QRadialGradient g(QPointF(12, 10), 20);
        g.setColorAt(0, QColor(120, 170, 240));
        g.setColorAt(1, QColor(24, 70, 160));
        QPainterPath disc;
        disc.addEllipse(QPointF(16, 16), 14.5, 14.5);
        outlined(p, disc, g, 1.2, QColor(16, 40, 96));
        QFont f = kit::font(QStringLiteral("Arial"), 16, true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("?"));
    });
}

QPixmap schemeIcon()
{
    return canvas(32, 32, [](QPainter& p) {
        // The four small boxes start at 4, 10.5, 17 and 23.5. The leader lines leave the middle of
        // the first one downwards and of the last one upwards, so moving the boxes means moving
        // the lines.
        outlined(p, rectPath(QRectF(1.5, 3.5, 29, 25), 2), QColor(252, 255, 252), 1, QColor(60, 60, 60));
        for (int i = 0; i < 4; ++i)
            outlined(p, rectPath(QRectF(4 + 6.5 * i, 13, 5, 5)), Qt::white, 1, QColor(20, 20, 20));
        p.setPen(QPen(QColor(128, 0, 0), 1));
        p.drawLine(QPointF(6.5, 18), QPointF(6.5, 24));
        p.drawLine(QPointF(6.5, 24), QPointF(18, 24));
        p.drawLine(QPointF(26, 13), QPointF(26, 7));
        p.drawLine(QPointF(26, 7), QPointF(12, 7));
    });
}

// The entries hold functions, not finished pixmaps, so building the list draws nothing. The
// position of a drawing here fixes its id, and with it its place around the ring.
KIT_PICTURES(subjectsGroup)
{
    kit::registerPictures({
        {info::pictures::subject(0), micrometer},
        {info::pictures::subject(1), calculator},
        {info::pictures::subject(2), channel},
        {info::pictures::subject(3), screwThread},
        {info::pictures::subject(4), boltAndNut},
        {info::pictures::subject(5), squareAndCompasses},
        {info::pictures::subject(6), coneAndCylinder},
        {info::pictures::subject(7), weldingMask},
    });
}

// Eight steps of 45 degrees make one full turn, so frame 0 follows frame 7 without a jump. The
// lambdas supply the angle, since ring cannot be called without one.
KIT_PICTURES(framesGroup)
{
    kit::registerPictures({
        {info::pictures::ringFrame(0), [] { return ring(0); }},
        {info::pictures::ringFrame(1), [] { return ring(45); }},
        {info::pictures::ringFrame(2), [] { return ring(90); }},
        {info::pictures::ringFrame(3), [] { return ring(135); }},
        {info::pictures::ringFrame(4), [] { return ring(180); }},
        {info::pictures::ringFrame(5), [] { return ring(225); }},
        {info::pictures::ringFrame(6), [] { return ring(270); }},
        {info::pictures::ringFrame(7), [] { return ring(315); }},
    });
}

// The resting ring is drawn like frame 0, so the change to the first frame is not visible.
KIT_PICTURES(othersGroup)
{
    kit::registerPictures({
        {info::pictures::ringDesign(), [] { return ring(0); }},
        {info::pictures::helpIcon(), helpIcon},
        {info::pictures::aboutIcon(), [] { return ring(0, 32); }},
        {info::pictures::schemeIcon(), schemeIcon},
    });
}

}  // namespace
