/*
 * Paints a captioned, optionally bordered box and turns mouse events into Click and DblClick. The
 * setters only store a value and ask for a repaint; paintEvent reads them all afresh.
 */
#include "kit/frame.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace kit {

Frame::Frame(Parent parent, const QString& name, const Tw& place, const QString& caption, int index)
    : QWidget(parent.widget), Control(this, parent, name, index, place), m_caption(caption)
{
    setFont(defaultFont());
    m_back = QColor();  // transparent unless set
    setLayer(Layer::Backdrop);
}

void Frame::setBackColor(const QColor& c)
{
    m_back = c;
    update();
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_back.isValid()) p.fillRect(rect(), m_back);
    if (!m_border) return;
    const QFontMetrics fm(font());
    // The border's top edge runs through the middle of the caption: a font 16 pixels high puts it
    // at 8.
    const int top = m_caption.isEmpty() ? 0 : fm.height() / 2;
    // Two pixels are given up because drawRect reaches one past the width and the white copy is
    // shifted one more: at width 100 the lines end at 98 and 99.
    const QRect r = rect().adjusted(0, top, -2, -2);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(r);
    p.setPen(QColor(255, 255, 255));
    p.drawRect(r.translated(1, 1));
    if (!m_caption.isEmpty()) {
        const QString shown = QString(m_caption).remove(QLatin1Char('&'));
        const int w = fm.horizontalAdvance(shown) + 4;
        const QRect tr(7, 0, w, fm.height());
        // Covers the border behind the caption.
        p.fillRect(tr, m_back.isValid() ? m_back : form() ? form()->BackColor() : buttonFace());
        p.setPen(isEnabled() ? palette().color(QPalette::WindowText) : QColor(128, 128, 128));
        p.drawText(tr, Qt::AlignCenter, shown);
    }
}

void Frame::mouseReleaseEvent(QMouseEvent* e)
{
    // Qt sends a release after a double click too, so Click fires again after DblClick.
    if (e->button() == Qt::LeftButton) fire(Click);
}
void Frame::mouseDoubleClickEvent(QMouseEvent*) { fire(DblClick); }

}  // namespace kit
