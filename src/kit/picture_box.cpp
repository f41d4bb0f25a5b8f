/*
 * Paints a box in layers, from back colour through border and picture to the Paint hook, and
 * passes Qt's mouse events on as the control's own. The setters keep the state paintEvent reads. A
 * change of back colour or transparency must go through updateOpacity, or Qt would go by a stale
 * opaque flag.
 */
#include "kit/picture_box.h"

#include "kit/button_face.h"

#include <QMouseEvent>
#include <QPainter>

namespace kit {

PictureBox::PictureBox(Parent parent, const QString& name, const Tw& place, int index)
    : QWidget(parent.widget), Control(this, parent, name, index, place)
{
    setFont(defaultFont());
    m_back = buttonFace();
    setMouseTracking(true);
    updateOpacity();
    setLayer(Layer::Backdrop);
}

// A box that fills itself wholly hides what lies under it (a box shown in
// place of another): Qt need not paint that first.
void PictureBox::updateOpacity()
{
    setAttribute(Qt::WA_OpaquePaintEvent, !m_transparent && m_back.isValid() && m_back.alpha() == 255);
}

void PictureBox::setPicture(const Picture& p)
{
    m_picture = p;
    if (m_autoSize && !p.isNull()) {
        // Two border pixels on each side: a 100 by 50 picture makes a box of 104 by 54.
        const int extra = m_border ? 4 : 0;
        Move(m_place.left, m_place.top, tw(p.width() + extra), tw(p.height() + extra));
    }
    update();
}

void PictureBox::setBorder(bool on)
{
    if (m_border == on) return;
    m_border = on;
    // clientOrigin has just moved between (0, 0) and (2, 2), so child controls are placed anew.
    for (QObject* o : children())
        if (auto* c = dynamic_cast<Control*>(o)) c->placeAgain();
    update();
}

void PictureBox::setAutoSize(bool on)
{
    m_autoSize = on;
    setPicture(m_picture);
}

void PictureBox::setImageStyle()
{
    m_border = false;
    m_transparent = true;
    updateOpacity();
}

void PictureBox::setBackColor(const QColor& c)
{
    m_back = c;
    m_transparent = false;
    updateOpacity();
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect inner = rect();
    if (!m_transparent) p.fillRect(rect(), m_back);
    if (m_border) {
        drawFace(p, rect(), m_transparent ? QColor(0, 0, 0, 0) : m_back, true, false);
        inner = rect().adjusted(2, 2, -2, -2);
    }
    if (!m_picture.isNull()) {
        // Strips match a single draw only when unscaled, so a stretched picture is drawn whole.
        if (m_stretch) p.drawPixmap(inner, m_picture.pixmap());
        else drawPixmapInStrips(p, inner.topLeft(), m_picture.pixmap());
    }
    if (Paint) {
        p.save();
        p.translate(inner.topLeft());
        Paint(p);
        p.restore();
    }
}

void PictureBox::mousePressEvent(QMouseEvent* e)
{
    m_pressed = true;
    fireMouse(MouseDown, e);
}
void PictureBox::mouseMoveEvent(QMouseEvent* e) { fireMouse(MouseMove, e); }
void PictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    fireMouse(MouseUp, e);
    // The second release of a double click gives no Click: mouseDoubleClickEvent leaves m_pressed
    // false.
    if (m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) fire(Click);
    m_pressed = false;
}
void PictureBox::mouseDoubleClickEvent(QMouseEvent*) { fire(DblClick); }

}  // namespace kit
