// The drawing of the cotter pins window: the pin from the side, eye at the
// left, the longer leg below; the eye length, the length and the leg
// extension dimensioned above where the window's labels stand, the eye width
// and the wire diameter led down to the bottom edge; at the right the two
// variants of the legs' ends.
#include "fasteners/cotter_pictures.h"

#include "kit/picture.h"
#include "kit/sketch.h"

#include <cmath>

namespace fasteners::pictures {

namespace {

using kit::LineKind;
using kit::Sketch;

constexpr int kW = 361, kH = 93;
constexpr double kY = 48;                 // the joint between the legs
constexpr double kWire = 7;               // half the wire diameter: one leg
constexpr double kEyeL = 16, kEyeR = 56;  // the eye along the pin
constexpr double kEyeH = 13.5;            // half the eye width
constexpr double kShort = 182, kLong = 210;
constexpr double kDimY = 20;

void шплинтСбоку(Sketch& s)
{
    const double cx = (kEyeL + kEyeR) / 2, rx = (kEyeR - kEyeL) / 2;
    // The outer loop of the eye, open where the legs leave it.
    const double t = std::acos(std::sqrt(1 - (kWire / kEyeH) * (kWire / kEyeH))) * 180 / M_PI;
    const double xJoin = cx + rx * std::cos(t * M_PI / 180);
    QPainterPath петля;
    петля.arcMoveTo(QRectF(kEyeL, kY - kEyeH, 2 * rx, 2 * kEyeH), t);
    петля.arcTo(QRectF(kEyeL, kY - kEyeH, 2 * rx, 2 * kEyeH), t, 360 - 2 * t);
    s.path(петля);
    s.ellipse({cx, kY}, rx - kWire, kEyeH - kWire);
    // The legs: the shorter above, the longer below.
    s.line({xJoin, kY - kWire}, {kShort, kY - kWire});
    s.line({kShort, kY - kWire}, {kShort, kY});
    s.line({cx + rx - kWire, kY}, {kLong, kY});
    s.line({xJoin, kY + kWire}, {kLong, kY + kWire});
    s.line({kLong, kY}, {kLong, kY + kWire});

    // A section of the wire laid over the legs.
    const QPointF сечение(118, kY);
    QPainterPath круг;
    круг.addEllipse(сечение, kWire, kWire);
    s.path(круг, LineKind::Thin, Qt::white);
    s.hatch(круг, 45, 3);
    s.line({сечение.x() - kWire, kY}, {сечение.x() + kWire, kY}, LineKind::Thin);
    s.circle(сечение, kWire, LineKind::Thin);

    // Above: eye length, length, leg extension, one after the other.
    s.dimHorizontal({kEyeL, kY}, {kEyeR, kY - kWire}, kDimY);
    s.dimHorizontal({kEyeR, kY - kWire}, {kShort, kY - kWire}, kDimY);
    s.dimHorizontal({kShort, kY - kWire}, {kLong, kY}, kDimY);

    // The eye width and the wire diameter, led down to the bottom edge.
    const double xe = cx - 8;
    s.dimNarrow({xe, kY - kEyeH}, {xe, kY + kEyeH}, 8);
    s.polyline(QPolygonF{QPointF(xe, kY + kEyeH + 8), QPointF(48, 88), QPointF(104, 88)}, LineKind::Thin);
    const double xw = 140;
    s.dimNarrow({xw, kY - kWire}, {xw, kY + kWire}, 9);
    s.polyline(QPolygonF{QPointF(xw, kY + kWire + 9), QPointF(130, 88), QPointF(185, 88)}, LineKind::Thin);
}

// The ends of the legs of a variant, the shorter leg ending at x, the longer
// at x + 22; the second variant cuts them at a slant.
void концы(Sketch& s, double x, bool косые)
{
    const double y = 66, from = x - 26, ext = 22;
    const double ск = косые ? 4 : 0;
    s.line({from, y - kWire}, {x + ск, y - kWire});
    s.line({x + ск, y - kWire}, {x - ск, y});
    s.line({from, y}, {x + ext - ск, y});
    s.line({from, y + kWire}, {x + ext + ск, y + kWire});
    s.line({x + ext + ск, y + kWire}, {x + ext - ск, y});
    // Broken off at the left.
    s.line({from, y - kWire - 2}, {from, y + kWire + 2}, LineKind::Thin);
    s.dimHorizontal({x, y - kWire}, {x + ext, y}, 44);
}

void рисунокШплинта(Sketch& s)
{
    шплинтСбоку(s);
    s.text({306, 8}, QStringLiteral("Варианты"));
    концы(s, 262, false);
    концы(s, 333, true);
}

const kit::PictureRegistration регистрация(шплинт, [] { return Sketch::make(kW, kH, рисунокШплинта); });

}  // namespace

}  // namespace fasteners::pictures
