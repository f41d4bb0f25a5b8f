/*
 * A push button that paints its own face and passes Qt's focus, mouse and click events on to the
 * kit's handlers. Painting lays the face first and the content over it, with the kept caption used
 * only while there is no picture and keptFaceCaption accepts it. Qt handles focus changes, presses
 * and moves before the handlers run; a release goes the other way round.
 */
#include "kit/command_button.h"

#include "kit/button_face.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kit {

CommandButton::CommandButton(Parent parent, const QString& name, const Tw& place, const QString& caption, int index)
    : QPushButton(parent.widget), Control(this, parent, name, index, place)
{
    setFont(defaultFont());
    setText(caption);
    setAutoDefault(false);
    m_back = buttonFace();
    // Without tracking, Qt sends moves only while a mouse button is held, and MouseMove would miss
    // plain hovering.
    setMouseTracking(true);
    connect(this, &QPushButton::clicked, this, [this] { fire(Click); });
}

void CommandButton::setBackColor(const QColor& c)
{
    m_back = c;
    update();
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool sunken = isDown() || isChecked();
    drawFace(p, rect(), m_back, sunken, hasFocus());
    const KeptCaption* kept = m_picture.isNull() ? keptFaceCaption(*this, m_back, sunken, m_kept) : nullptr;
    drawButtonContent(p, this, rect(), text(), m_picture, sunken, nullptr, kept);
}

KeptCaption CommandButton::captionToKeep() const { return faceCaption(*this, m_back, false); }

void CommandButton::focusInEvent(QFocusEvent* e)
{
    QPushButton::focusInEvent(e);
    focusIn(e);
}
void CommandButton::focusOutEvent(QFocusEvent* e)
{
    QPushButton::focusOutEvent(e);
    focusOut(e);
}
void CommandButton::mousePressEvent(QMouseEvent* e)
{
    QPushButton::mousePressEvent(e);
    fireMouse(MouseDown, e);
}
void CommandButton::mouseMoveEvent(QMouseEvent* e)
{
    QPushButton::mouseMoveEvent(e);
    fireMouse(MouseMove, e);
}
void CommandButton::mouseReleaseEvent(QMouseEvent* e)
{
    // MouseUp goes first because Qt's release handling emits clicked, which fires Click: the order
    // is MouseDown, MouseUp, Click.
    fireMouse(MouseUp, e);
    QPushButton::mouseReleaseEvent(e);
}

}  // namespace kit
