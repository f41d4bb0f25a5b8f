// The layout pictures of the rectangular sheet blank: one part, parts side by
// side, parts end to end (a sheet outline holding yellow parts outlined in red).
#include "kit/picture.h"
#include "kit/sketch.h"

namespace {

using kit::LineKind;
using kit::Sketch;

constexpr int kW = 69, kH = 29;
const QColor partFill(255, 255, 0);
const QColor partLine(255, 0, 0);

// The sheet, open at the right where a row is broken off.
void sheet(Sketch& s, bool brokenOff)
{
    s.setColor(Qt::black);
    if (brokenOff) {
        s.polyline(QPolygonF{QPointF(68, 1), QPointF(1, 1), QPointF(1, 27), QPointF(68, 27)}, LineKind::Thin);
        s.polyline(QPolygonF{QPointF(66, 1), QPointF(63, 8), QPointF(67, 14), QPointF(63, 20), QPointF(66, 27)},
                   LineKind::Thin);
    } else {
        s.rect({1, 1, 66, 26}, LineKind::Thin);
    }
}

void part(Sketch& s, const QRectF& r)
{
    s.setColor(partLine);
    s.rect(r, LineKind::Thin, partFill);
}

const kit::PictureRegistration one("blank-sheet-one", [] {
    return Sketch::make(kW, kH, [](Sketch& s) {
        sheet(s, false);
        part(s, {6, 6, 56, 16});
    });
});

const kit::PictureRegistration sideBySide("blank-sheet-width", [] {
    return Sketch::make(kW, kH, [](Sketch& s) {
        sheet(s, true);
        for (int i = 0; i < 5; ++i) part(s, {5.0 + i * 12, 5, 8, 18});
    });
});

const kit::PictureRegistration endToEnd("blank-sheet-length", [] {
    return Sketch::make(kW, kH, [](Sketch& s) {
        sheet(s, true);
        part(s, {5, 8, 26, 12});
        part(s, {35, 8, 26, 12});
    });
});

}  // namespace
