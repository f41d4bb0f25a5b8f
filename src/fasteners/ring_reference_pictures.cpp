// The stock drawings of the retaining rings reference window. The ring lies
// open at the bottom; its outer diameter is led out to the label at the top
// right, the inner one to the label at the right, the opening to the label
// at the bottom left; variant 1 has a notch in each end, magnified at the top
// left where the angle label stands (drawn in for the bore ring). The
// section A-A is dimensioned at its right and below; the groove drawings
// carry the diameters at the top and the groove width and its distance from
// the end at the bottom.
#include "fasteners/ring_reference_pictures.h"

#include "kit/picture.h"
#include "kit/sketch.h"

#include <cmath>

namespace fasteners::pictures {

namespace {

using kit::LineKind;
using kit::Sketch;

constexpr double kCx = 88, kCy = 100, kR = 52, kr = 42;  // the ring
constexpr double kGap = 7;                               // half the opening

enum class Уши { Нет, Наружу, Внутрь };

QPointF наКруге(double r, double угол)
{
    const double a = угол * M_PI / 180;
    return {kCx + r * std::cos(a), kCy - r * std::sin(a)};
}

// The ring open at the bottom, its end faces plain or with a V cut into
// them, drawn as one outline of two arcs and the two faces.
QPainterPath лента(bool надрез)
{
    const QRectF наружный(kCx - kR, kCy - kR, 2 * kR, 2 * kR), внутренний(kCx - kr, kCy - kr, 2 * kr, 2 * kr);
    const double ao = std::asin(kGap / kR) * 180 / M_PI, ai = std::asin(kGap / kr) * 180 / M_PI;
    const double yм = kCy + std::sqrt(kR * kR - kGap * kGap), yв = kCy + std::sqrt(kr * kr - kGap * kGap);
    const double yс = (yм + yв) / 2;
    auto торец = [&](QPainterPath& p, double x, double зн, double от, double до) {
        if (надрез) {
            const double к = от > до ? -1 : 1;
            p.lineTo(x, yс - к * 4);
            p.lineTo(x + зн * 5, yс);
            p.lineTo(x, yс + к * 4);
        }
        p.lineTo(x, до);
    };
    QPainterPath p;
    p.arcMoveTo(наружный, 270 + ao);
    p.arcTo(наружный, 270 + ao, 360 - 2 * ao);
    торец(p, kCx - kGap, -1, yм, yв);
    p.arcTo(внутренний, 270 - ai, -(360 - 2 * ai));
    торец(p, kCx + kGap, 1, yв, yм);
    p.closeSubpath();
    return p;
}

void кольцо(Sketch& s, Уши уши, bool отверстия, bool надрез, const QString& угол)
{
    QPainterPath кольцо = лента(надрез);
    if (уши != Уши::Нет) {
        // The lugs stand out of the ring beside the opening.
        const double r = уши == Уши::Наружу ? kR : kr;
        QPainterPath ушки;
        for (double угол : {270.0 - 22, 270.0 + 22}) ушки.addEllipse(наКруге(r, угол), 8, 8);
        QPainterPath проём;
        проём.addRect(QRectF(kCx - kGap, kCy, 2 * kGap, kR + 20));
        кольцо = кольцо.united(ушки.subtracted(проём));
    }
    s.path(кольцо);
    if (отверстия) {
        const double r = уши == Уши::Наружу ? kR : kr;
        for (double угол : {270.0 - 22, 270.0 + 22}) s.circle(наКруге(r, угол), 3.5);
    }
    s.centreLine({kCx - kR - 6, kCy}, {kCx + kR + 6, kCy});
    s.centreLine({kCx, kCy - kR - 6}, {kCx, kCy + kR + 6});

    // Outer diameter, led up to the right.
    const QPointF о1 = наКруге(kR, 45), о2 = наКруге(kR, 225);
    s.dimLine(о2, о1);
    s.polyline(QPolygonF{о1, QPointF(140, 49), QPointF(184, 49)}, LineKind::Thin);
    // Inner diameter, led out to the right.
    const QPointF в1 = наКруге(kr, -30), в2 = наКруге(kr, 150);
    s.dimLine(в2, в1);
    s.polyline(QPolygonF{в1, QPointF(148, 126), QPointF(184, 126)}, LineKind::Thin);
    // The opening, below, its figure to the left.
    const double yн = kCy + std::sqrt(kr * kr - kGap * kGap);
    for (double зн : {-1.0, 1.0}) s.line({kCx + зн * kGap, yн + 2}, {kCx + зн * kGap, 187}, LineKind::Thin);
    s.dimNarrow({kCx - kGap, 184}, {kCx + kGap, 184}, 9);
    s.line({kCx - kGap - 9, 184}, {14, 184}, LineKind::Thin);

    if (надрез) {
        // The notch magnified, its angle below it.
        s.polyline(QPolygonF{QPointF(6, 46), QPointF(20, 22), QPointF(34, 46)});
        s.line({2, 46}, {6, 46});
        s.line({34, 46}, {38, 46});
        s.arc({20, 22}, 16, 240, 60, LineKind::Thin);
        s.line({20, 40}, {14, 54}, LineKind::Thin);
        if (!угол.isEmpty()) s.text({12, 62}, угол);
    }
}

void сечение(Sketch& s, bool фаски)
{
    const double x0 = 8, x1 = 24, y0 = 40, y1 = 88, f = 4;
    s.text({32, 20}, QStringLiteral("А-А"));
    QPolygonF контур = фаски ? QPolygonF{QPointF(x0, y0),     QPointF(x1 - f, y0), QPointF(x1, y0 + f),
                                         QPointF(x1, y1 - f), QPointF(x1 - f, y1), QPointF(x0, y1)}
                             : QPolygonF{QPointF(x0, y0), QPointF(x1, y0), QPointF(x1, y1), QPointF(x0, y1)};
    s.hatch(контур, 45, 4);
    s.polygon(контур);
    s.dimVertical({x1, y0}, {x1, y1}, 32);
    for (double x : {x0, x1}) s.line({x, y1 + 2}, {x, 111}, LineKind::Thin);
    s.dimNarrow({x0, 108}, {x1, 108}, 6);
    s.line({x1 + 6, 108}, {62, 108}, LineKind::Thin);
}

void канавкаВала(Sketch& s)
{
    const double xл = 22, xп = 78, xк = 6, верх = 108, низ = 118, торец = 150, f = 3;
    QPolygonF вал{QPointF(xл, 0),         QPointF(xл, верх),      QPointF(xл + xк, верх), QPointF(xл + xк, низ),
                  QPointF(xл, низ),       QPointF(xл, торец - f), QPointF(xл + f, торец), QPointF(xп - f, торец),
                  QPointF(xп, торец - f), QPointF(xп, низ),       QPointF(xп - xк, низ),  QPointF(xп - xк, верх),
                  QPointF(xп, верх),      QPointF(xп, 0)};
    s.polyline(вал);
    s.line({xл, 0}, {xп, 0}, LineKind::Thin);
    // The axis stops short of the groove diameter's figure.
    s.centreLine({50, 2}, {50, 23});
    s.centreLine({50, 45}, {50, торец + 6});
    // The ring in the groove, standing out of the shaft.
    for (QRectF r : {QRectF(10, верх + 1, xл + xк - 10, низ - верх - 2),
                     QRectF(xп - xк, верх + 1, 90 - (xп - xк), низ - верх - 2)}) {
        s.hatch(QPolygonF(r), 135, 2.5);
        s.rect(r, LineKind::Thin);
    }
    s.dimLine({xл, 24}, {xп, 24});
    for (double x : {xл + xк, xп - xк}) s.line({x, верх - 2}, {x, 43}, LineKind::Thin);
    s.dimLine({xл + xк, 46}, {xп - xк, 46});
    // Groove width, led down to the left.
    for (double y : {верх, низ}) s.line({xл - 2, y}, {4, y}, LineKind::Thin);
    s.dimNarrow({7, верх}, {7, низ}, 7);
    // Its shelf reached from the right, clear of the figure on it.
    s.polyline(QPolygonF{QPointF(7, низ + 7), QPointF(7, 140), QPointF(34, 176), QPointF(0, 176)}, LineKind::Thin);
    // From the groove to the end, led down to the right.
    s.dimVertical({xп, низ}, {xп, торец}, 88);
    s.polyline(QPolygonF{QPointF(88, торец), QPointF(98, 176), QPointF(56, 176)}, LineKind::Thin);
}

void канавкаОтверстия(Sketch& s)
{
    const double xл = 14, xп = 86, xк = 6, верх = 108, низ = 118, торец = 150;
    // The housing walls, hatched, with the groove cut into them.
    const QPolygonF левая{QPointF(0, 0),         QPointF(xл, 0),   QPointF(xл, верх),  QPointF(xл - xк, верх),
                          QPointF(xл - xк, низ), QPointF(xл, низ), QPointF(xл, торец), QPointF(0, торец)};
    QPolygonF правая;
    for (const QPointF& p : левая) правая << QPointF(100 - p.x(), p.y());
    for (const QPolygonF& стенка : {левая, правая}) {
        s.hatch(стенка, 45, 6);
        s.polyline(QPolygonF(стенка.mid(1, 6)));
    }
    s.line({0, торец}, {xл, торец});
    s.line({xп, торец}, {100, торец});
    s.centreLine({50, 2}, {50, торец + 6});
    // The ring in the groove, standing into the bore.
    for (QRectF r : {QRectF(xл - xк, верх + 1, 24 - (xл - xк), низ - верх - 2),
                     QRectF(76, верх + 1, xп + xк - 76, низ - верх - 2)}) {
        s.rect(r, LineKind::Thin, Qt::white);
        s.hatch(QPolygonF(r), 135, 2.5);
        s.rect(r, LineKind::Thin);
    }
    s.dimLine({xл, 26}, {xп, 26});
    for (double x : {xл - xк, xп + xк}) s.line({x, верх - 2}, {x, 43}, LineKind::Thin);
    s.dimLine({xл - xк, 46}, {xп + xк, 46});
    // Groove width, inside the bore, led down to the left.
    for (double y : {верх, низ}) s.line({26, y}, {43, y}, LineKind::Thin);
    s.dimNarrow({40, верх}, {40, низ}, 7);
    s.polyline(QPolygonF{QPointF(40, низ + 7), QPointF(30, 176), QPointF(0, 176)}, LineKind::Thin);
    // From the groove to the face, led down to the right.
    for (double y : {низ, торец}) s.line({xп - 2, y}, {49, y}, LineKind::Thin);
    s.dimLine({52, низ}, {52, торец});
    s.polyline(QPolygonF{QPointF(52, торец), QPointF(52, 176), QPointF(98, 176)}, LineKind::Thin);
}

KIT_PICTURES(регистрация)
{
    auto рег = [](const char* номер, int w, std::function<void(Sketch&)> f) {
        kit::registerPicture(плоскоеКольцо(номер), [w, f] { return Sketch::make(w, 190, f); });
    };
    рег("13940_1", 185, [](Sketch& s) { кольцо(s, Уши::Нет, false, true, QString()); });
    рег("13940_2", 185, [](Sketch& s) { кольцо(s, Уши::Наружу, true, false, QString()); });
    рег("13941_1", 185, [](Sketch& s) { кольцо(s, Уши::Нет, false, true, QStringLiteral("90°")); });
    рег("13941_2", 185, [](Sketch& s) { кольцо(s, Уши::Внутрь, false, false, QString()); });
    рег("13940_3", 64, [](Sketch& s) { сечение(s, false); });
    рег("13940_4", 64, [](Sketch& s) { сечение(s, true); });
    рег("13940_5", 100, канавкаВала);
    рег("13941_5", 100, канавкаОтверстия);
}

}  // namespace

}  // namespace fasteners::pictures
