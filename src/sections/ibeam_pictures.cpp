// The I-beam drawings, 194 x 180 px: sloped and parallel inner flange faces.
// The windows' labels stand on the shelves and lines these leave free
// (places in ibeam_window_base.cpp, twips / 15).
#include "sections/ibeam_pictures.h"

#include "kit/picture.h"
#include "kit/sketch.h"

#include <cmath>
#include <vector>

namespace sections::pictures {

namespace {

using kit::LineKind;
using kit::Sketch;

constexpr double kLeft = 40, kRight = 160, kTop = 28, kBottom = 160, kWebL = 95, kWebR = 105, kT = 14;
// Where the flange thickness is measured: half-way along the overhang.
constexpr double kTX = kRight - (kRight - kWebR) / 2;

QPixmap ibeamSketch(bool sloped)
{
    return Sketch::make(194, 180, [sloped](Sketch& s) {
        // Flange thickness at x (left or right overhang alike).
        auto th = [sloped](double x) {
            const double d = x > 100 ? kTX - x : x - (200 - kTX);
            return sloped ? kT + d * 0.12 : kT;
        };
        const double edge = sloped ? 2.5 : 0, fillet = 9;
        const std::vector<QPointF> pts{{kLeft, kTop},
                                       {kRight, kTop},
                                       {kRight, kTop + th(kRight)},
                                       {kWebR, kTop + th(kWebR)},
                                       {kWebR, kBottom - th(kWebR)},
                                       {kRight, kBottom - th(kRight)},
                                       {kRight, kBottom},
                                       {kLeft, kBottom},
                                       {kLeft, kBottom - th(kLeft)},
                                       {kWebL, kBottom - th(kWebL)},
                                       {kWebL, kTop + th(kWebL)},
                                       {kLeft, kTop + th(kLeft)}};
        const QPainterPath outline =
            kit::roundedOutline(pts, {0, 0, edge, fillet, fillet, edge, 0, 0, edge, fillet, fillet, edge});
        s.hatch(outline, 45, 6);
        s.path(outline);
        s.centreLine({100, kTop}, {100, kBottom}, 8);

        // b: along the top.
        s.dimHorizontal({kLeft, kTop}, {kRight, kTop}, 16);
        // h: on the left, with its shelf for the label.
        s.dimVertical({kLeft, kTop}, {kLeft, kBottom}, 30);
        s.line({30, 94}, {0, 94}, LineKind::Thin);
        // R: to the fillet between web and upper flange.
        s.leader({kWebL - 3, kTop + th(kWebL) + 3}, {78, 62}, -34);
        // r: to the rounded edge of the lower flange.
        if (sloped) s.leader({kLeft + 1, kBottom - th(kLeft) - 1}, {56, 128}, 34);
        // s: across the web, on to the label's shelf.
        s.dimNarrow({kWebL, 94}, {kWebR, 94}, 8);
        s.line({kWebR + 8, 94}, {142, 94}, LineKind::Thin);
        // t: on the lower flange, its leader up to the right.
        const double tx = sloped ? kTX : 140;
        s.dimNarrow({tx, kBottom - th(tx)}, {tx, kBottom}, 7);
        s.line({tx, kBottom - th(tx) - 7}, {150, 124}, LineKind::Thin);
        s.line({150, 124}, {192, 124}, LineKind::Thin);
        // (b − s)/4: from the flange edge to the thickness line.
        if (sloped) {
            s.line({kTX, kBottom + 2}, {kTX, 174}, LineKind::Thin);
            s.line({kRight, kBottom + 2}, {kRight, 174}, LineKind::Thin);
            s.dimLine({kTX, 170}, {kRight, 170});
        }
    });
}

}  // namespace

KIT_PICTURES(iBeamPictures)
{
    kit::registerPicture(ibeamSloped, [] { return ibeamSketch(true); });
    kit::registerPicture(ibeamParallel, [] { return ibeamSketch(false); });
}

}  // namespace sections::pictures
