// The channel and angle drawings, drawn with the drawing kit. Shelves and
// dimension lines lie under the places of the windows' fields (twips / 15).
#include "sections/sections_pictures.h"

#include "kit/picture.h"
#include "kit/sketch.h"

#include <cmath>
#include <vector>

namespace sections::pictures {

namespace {

using kit::LineKind;
using kit::Sketch;

// ---- channel ----------------------------------------------------------------

constexpr double kWebX = 70, kWebS = 12, kTop = 40, kBottom = 210, kToeX = 170, kFlangeT = 16;
constexpr double kTX = kToeX - (kToeX - kWebX - kWebS) / 2;  // where t is measured on a sloped flange

QPixmap channelSketch(bool sloped)
{
    return Sketch::make(244, 260, [sloped](Sketch& s) {
        const double inX = kWebX + kWebS;
        // Flange thickness at x: a slope of 1:10 on the sloped faces.
        auto th = [sloped](double x) { return sloped ? kFlangeT + (kTX - x) * 0.1 : kFlangeT; };
        const std::vector<QPointF> pts{{kWebX, kTop},
                                       {kToeX, kTop},
                                       {kToeX, kTop + th(kToeX)},
                                       {inX, kTop + th(inX)},
                                       {inX, kBottom - th(inX)},
                                       {kToeX, kBottom - th(kToeX)},
                                       {kToeX, kBottom},
                                       {kWebX, kBottom}};
        const QPainterPath outline = kit::roundedOutline(pts, {0, 0, 4, 10, 10, 4, 0, 0});
        s.hatch(outline, 45, 6);
        s.path(outline);

        // h: on the left, its leader up to the shelf of the field.
        s.dimVertical({kWebX, kTop}, {kWebX, kBottom}, 40);
        s.leader({40, 70}, {32, 31}, -32);
        // (b − s)/2 on top of the sloped flange.
        if (sloped) {
            s.line({kTX, kTop - 2}, {kTX, 21}, LineKind::Thin);
            s.line({kToeX, kTop - 2}, {kToeX, 21}, LineKind::Thin);
            s.dimLine({kTX, 24}, {kToeX, 24});
        }
        // t: extension lines to the right of the flange.
        const double tx = sloped ? kTX : kToeX;
        s.line({kToeX + 2, kTop}, {200, kTop}, LineKind::Thin);
        s.line({tx + 2, kTop + th(tx)}, {200, kTop + th(tx)}, LineKind::Thin);
        s.dimNarrow({196, kTop}, {196, kTop + th(tx)}, 8);
        // s: across the web, running on to its shelf.
        s.dimNarrow({kWebX, 125}, {inX, 125}, 10);
        s.line({inX + 10, 125}, {134, 125}, LineKind::Thin);
        // R: to the fillet between web and upper flange.
        const QPointF fillet(inX + 3, kTop + th(inX) + 3);
        s.leader(fillet, {112, 92}, 70);
        // r: to the edge of the lower flange.
        s.leader({kToeX - 1, kBottom - th(kToeX) - 1}, {188, 178}, 56);
        // b: under the section.
        s.dimHorizontal({kWebX, kBottom}, {kToeX, kBottom}, 240);
    });
}

// ---- angle ------------------------------------------------------------------

QPixmap angleSketch(bool equal)
{
    const int w = equal ? 207 : 194, h = equal ? 214 : 221;
    return Sketch::make(w, h, [equal](Sketch& s) {
        const double x0 = 56, t = 14;
        const double top = equal ? 36 : 30, bottom = equal ? 180 : 186, toe = equal ? 200 : 146;
        const std::vector<QPointF> pts{{x0, top},         {x0 + t, top}, {x0 + t, bottom - t},
                                       {toe, bottom - t}, {toe, bottom}, {x0, bottom}};
        const QPainterPath outline = kit::roundedOutline(pts, {0, 3, 10, 3, 0, 0});
        s.hatch(outline, 45, 6);
        s.path(outline);

        // b: the upright leg, its leader to the upper left.
        s.dimVertical({x0, top}, {x0, bottom}, 42);
        s.leader({42, top + 34}, {34, 34}, -34);
        // t: across the upright leg, on to the right.
        s.dimNarrow({x0, 89}, {x0 + t, 89}, 10);
        s.line({x0 + t + 10, 89}, {113, 89}, LineKind::Thin);
        // R: to the inner corner; r: to the toe of the lower leg.
        s.leader({x0 + t + 3, bottom - t - 3}, {104, 118}, 40);
        if (equal) s.leader({toe - 1, bottom - t - 1}, {184, 148}, -40);
        else s.leader({toe - 1, bottom - t - 1}, {146, 148}, 40);
        // b1: the lower leg, under the section.
        s.dimHorizontal({x0, bottom}, {toe, bottom}, equal ? 211 : 214);
    });
}

}  // namespace

KIT_PICTURES(sectionPictures)
{
    kit::registerPicture(channelSloped, [] { return channelSketch(true); });
    kit::registerPicture(channelParallel, [] { return channelSketch(false); });
    kit::registerPicture(angleEqual, [] { return angleSketch(true); });
    kit::registerPicture(angleUnequal, [] { return angleSketch(false); });
}

}  // namespace sections::pictures
