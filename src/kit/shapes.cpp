/*
 * Paints simple shapes and straight lines as backdrop widgets that let the mouse through to what
 * lies beneath. A shape fits its outline into the rectangle the widget was given, while a line
 * works the other way round: its two ends, kept in twips, decide the widget's place and size.
 */
#include "kit/shapes.h"

#include <QPainter>
#include <QPen>

namespace kit {

Shape::Shape(Parent parent, const QString& name, const Tw& place, int kind, int index)
    : QWidget(parent.widget), Control(this, parent, name, index, place), m_kind(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setLayer(Layer::Backdrop);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Kinds numbered from Oval up have curves and are smoothed; Rectangle and Square keep hard
    // pixel edges.
    p.setRenderHint(QPainter::Antialiasing, m_kind >= Oval);
    QPen pen(m_borderColor, m_borderWidth, m_dashed ? Qt::DashLine : Qt::SolidLine);
    p.setPen(pen);
    p.setBrush(m_filled ? QBrush(m_fill) : Qt::NoBrush);
    const int half = m_borderWidth / 2;
    // The pen is centred on the outline, so the rectangle shrinks to keep the stroke inside: in a
    // widget 100 wide, a border of 3 runs along x = 1 and x = 98 and covers pixels 0 to 99.
    QRect r = rect().adjusted(half, half, -half - 1, -half - 1);
    if (m_kind == Square || m_kind == Circle || m_kind == RoundedSquare) {
        const int s = qMin(r.width(), r.height());
        r = QRect(r.left() + (r.width() - s) / 2, r.top() + (r.height() - s) / 2, s, s);
    }
    switch (m_kind) {
    case Oval:
    case Circle: p.drawEllipse(r); break;
    case RoundedRectangle:
    case RoundedSquare: p.drawRoundedRect(r, 20, 20, Qt::RelativeSize); break;
    default: p.drawRect(r); break;
    }
}

Line::Line(Parent parent, const QString& name, int x1, int y1, int x2, int y2, int index)
    : QWidget(parent.widget), Control(this, parent, name, index, Tw{}), m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setLayer(Layer::Backdrop);
    setEnds(x1, y1, x2, y2);
}

void Line::setEnds(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    // A pixel of room on every side: at a fractional scale factor the
    // widget's edges fall between device pixels, and a line drawn on an edge
    // would be clipped away.
    const int l = qMin(x1, x2), t = qMin(y1, y2);
    Move(l, t, qAbs(x2 - x1) + 2 * TwipsPerPixel, qAbs(y2 - y1) + 2 * TwipsPerPixel);
    setGeometry(geometry().adjusted(-1, -1, 1, 1));
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(m_color, m_width));
    // The ends against the widget, whatever room setEnds left around them.
    const QPoint o = Tw{qMin(m_x1, m_x2), qMin(m_y1, m_y2), 0, 0}.toPixels().topLeft() + originIn(parentWidget())
        - geometry().topLeft();
    // From (300, 600) to (900, 150) the corner is (300, 150), and the ends lie (0, 450) and (600,
    // 0) from it.
    const int l = qMin(m_x1, m_x2), t = qMin(m_y1, m_y2);
    p.drawLine(QPoint(px(m_x1 - l), px(m_y1 - t)) + o, QPoint(px(m_x2 - l), px(m_y2 - t)) + o);
}

}  // namespace kit
