/*
 * Traces a rivet head's side outline as one closed path: half an ellipse, a rectangle or a cone,
 * the last with an optional rounded cap.
 */
#include "fasteners/rivet_heads.h"

#include <QRectF>

namespace fasteners::pictures {

QPainterPath головкаЗаклепки(ГоловкаЗаклепки вид, double x, double y, double r, double h, double d, double купол)
{
    QPainterPath p;
    switch (вид) {
    case ГоловкаЗаклепки::Полукруглая:
    case ГоловкаЗаклепки::Низкая:
        // A cap: an elliptic half from the bearing face.
        p.moveTo(x, y - r);
        p.arcTo(QRectF(x - h, y - r, 2 * h, 2 * r), 90, 180);
        p.closeSubpath();
        break;
    case ГоловкаЗаклепки::Плоская: p.addRect(QRectF(x - h, y - r, h, 2 * r)); break;
    case ГоловкаЗаклепки::Потайная:
    case ГоловкаЗаклепки::Полупотайная:
        p.moveTo(x, y - d);
        p.lineTo(x - h, y - r);
        // Both branches end at (x - h, y + r), so the closing cone line fits either; the arc
        // starts where the previous line stopped.
        if (купол > 0) p.arcTo(QRectF(x - h - купол, y - r, 2 * купол, 2 * r), 90, 180);
        else p.lineTo(x - h, y + r);
        p.lineTo(x, y + d);
        p.closeSubpath();
        break;
    }
    return p;
}

}  // namespace fasteners::pictures
