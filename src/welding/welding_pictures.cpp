// The sketches of the welding windows: joints in section, lettered with the
// dimensions of the windows' boxes.
#include "welding/welding_pictures.h"

#include "kit/picture.h"
#include "kit/sketch.h"

#include <QCoreApplication>
#include <cmath>

namespace welding::pictures {

namespace {

using kit::Anchor;
using kit::LineKind;
using kit::Sketch;

constexpr int kW = 260, kH = 135;
const QColor weldGrey(200, 200, 200);

double deg(double rad) { return rad * 180 / M_PI; }

// Weld metal: light fill with a close cross hatch, its outline contour.
void weld(Sketch& s, const QPolygonF& p)
{
    s.polygon(p, LineKind::Thin, weldGrey);
    s.hatch(p, 135, 3);
}
void part(Sketch& s, const QPolygonF& p)
{
    s.hatch(p, 45, 6);
    s.polygon(p);
}

// ---- welded bars, joint С25 ------------------------------------------------------

QPixmap barSketch()
{
    return Sketch::make(kW, kH, [](Sketch& s) {
        const double top = 45, bottom = 105, mid = 75, land = 4, half = 3, cx = 130;
        const double bevel = 12;  // half-width the bevel adds at the surface
        const double gTop = 36, gBottom = 114;
        part(s, QPolygonF({{20, top}, {cx - half - bevel, top}, {cx - half, mid - land}, {cx - half, mid + land},
                           {cx - half - bevel, bottom}, {20, bottom}}));
        part(s, QPolygonF({{240, top}, {cx + half + bevel, top}, {cx + half, mid - land}, {cx + half, mid + land},
                           {cx + half + bevel, bottom}, {240, bottom}}));
        const double eL = cx - half - bevel - 4, eR = cx + half + bevel + 4;
        QPolygonF w;
        w << QPointF(eL, top);
        for (int i = 0; i <= 12; ++i) {
            const double x = eL + (eR - eL) * i / 12.0, u = (x - cx) / ((eR - eL) / 2);
            w << QPointF(x, top - (top - gTop) * (1 - u * u));
        }
        w << QPointF(eR, top) << QPointF(cx + half + bevel, top) << QPointF(cx + half, mid - land)
          << QPointF(cx + half, mid + land) << QPointF(cx + half + bevel, bottom) << QPointF(eR, bottom);
        for (int i = 12; i >= 0; --i) {
            const double x = eL + (eR - eL) * i / 12.0, u = (x - cx) / ((eR - eL) / 2);
            w << QPointF(x, bottom + (gBottom - bottom) * (1 - u * u));
        }
        w << QPointF(eL, bottom) << QPointF(cx - half - bevel, bottom) << QPointF(cx - half, mid + land)
          << QPointF(cx - half, mid - land) << QPointF(cx - half - bevel, top);
        weld(s, w);
        s.line({20, mid}, {240, mid}, LineKind::Centre);
        s.dimVertical({20, top}, {20, bottom}, 10, QStringLiteral("d"));
        s.dimHorizontal({eL, top}, {eR, top}, 18, QStringLiteral("e"));
        s.dimNarrow({200, gTop}, {200, top}, 10, QStringLiteral("g"));
        s.line({cx, gTop}, {204, gTop}, LineKind::Thin);
        s.dimNarrow({cx - half, 126}, {cx + half, 126}, 12);
        s.text({cx + 20, 126}, QStringLiteral("b"), Anchor::Left);
        s.line({cx - half, mid + land}, {cx - half, 129}, LineKind::Thin);
        s.line({cx + half, mid + land}, {cx + half, 129}, LineKind::Thin);
        s.leader({cx - half, mid}, {70, 88}, -30, QStringLiteral("c"));
        const double a = deg(std::atan2(mid - land - top, -bevel));
        s.dimAngle({cx - half, mid - land}, 40, 90, a - 90 + 0.0001, QString());
        s.text({cx - 40, 32}, QStringLiteral("A°"), Anchor::Centre);
    });
}

}  // namespace

void registerAll()
{
    kit::registerPicture(barC25, barSketch);
}

}  // namespace welding::pictures

static void registerWeldingPictures() { welding::pictures::registerAll(); }
Q_COREAPP_STARTUP_FUNCTION(registerWeldingPictures)
