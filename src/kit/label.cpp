/*
 * Shows a caption on a form and passes the mouse to the program's handlers. The text set by
 * setCaption() is drawn in a font fitted to the label's room. That font is worked out at the first
 * need and remembered until m_fitted is cleared, so whatever changes the text, room, alignment or
 * font has to clear it. Painting first tries a picture of the caption made beforehand:
 * captionToKeep() describes what such a picture must show, and keptCaption() decides whether the
 * one at hand still matches.
 */
#include "kit/label.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace kit {

Label::Label(Parent parent, const QString& name, const Tw& place, const QString& caption, int index)
    : QLabel(parent.widget), Control(this, parent, name, index, place)
{
    setFont(defaultFont());
    setAlignment(AlignLeft);
    QLabel::setWordWrap(true);
    // Plain text keeps QLabel from reading a caption such as "<b>" as markup.
    setTextFormat(Qt::PlainText);
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    setCaption(caption);
    setLayer(Layer::UnderInputs);
}

void Label::setCaption(const QString& c)
{
    // The caption is kept as given, with its ampersands, so that setAutoSize() can run it through
    // here again.
    m_caption = c;
    QString shown = displayLines(c);
    // A single '&' is dropped and a double one shows as one: "&Open" becomes "Open", "A && B"
    // becomes "A & B". One at the very end vanishes.
    if (m_mnemonic) {
        QString out;
        for (int i = 0; i < shown.size(); ++i) {
            if (shown[i] == QLatin1Char('&')) {
                if (i + 1 < shown.size() && shown[i + 1] == QLatin1Char('&')) {
                    out += QLatin1Char('&');
                    ++i;
                }
                continue;
            }
            out += shown[i];
        }
        shown = out;
    }
    setText(shown);
    m_fitted = false;
    // The label takes the size of its text, and the stored place follows it in width and height;
    // its left and top stay.
    if (m_autoSize) {
        adjustSize();
        m_place.width = tw(width());
        m_place.height = tw(height());
    }
}

// Any value other than AlignRight and AlignCenter counts as left; the text is always at the top.
void Label::setAlignment(int a)
{
    QLabel::setAlignment(a == AlignRight        ? Qt::AlignRight | Qt::AlignTop
                             : a == AlignCenter ? Qt::AlignHCenter | Qt::AlignTop
                                                : Qt::AlignLeft | Qt::AlignTop);
    m_fitted = false;
}

QRect Label::captionRect() const
{
    QRect r = contentsRect();
    const int m = margin();
    r.adjust(m, m, -m, -m);
    // A framed label keeps its text half an x from the side it is aligned
    // to; not from the top, which its lines were placed for.
    if (frameWidth() > 0) {
        // An x 7 pixels wide gives 3. Centred text matches neither test and keeps the full width.
        const int in = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        if (alignment() & Qt::AlignLeft) r.setLeft(r.left() + in);
        if (alignment() & Qt::AlignRight) r.setRight(r.right() - in);
    }
    return r;
}

QFont Label::shownFont() const
{
    if (!m_fitted) {
        m_fitted = true;
        // A label that sizes itself to its text needs no fitting.
        m_shown = m_autoSize
            ? font()
            : fittedFont(font(), captionRect(), int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0), text());
    }
    return m_shown;
}

int Label::captionFlags() const
{
    return int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextForceLeftToRight;
}

KeptCaption Label::captionToKeep(const QColor& ground, const Picture& tiles) const
{
    KeptCaption c;
    const QRect room = captionRect();
    c.text = text();
    // The label's own font goes in, not the fitted one; the fit field tells whether it is still to
    // be fitted to the room.
    c.font = font();
    c.room = room.size();
    c.colour = palette().color(foregroundRole());
    c.ground = ground;
    c.tiles = tiles;
    // The tiles start at the top left of the label's parent, the form's client area.
    c.at = pos() + room.topLeft();
    c.flags = captionFlags();
    c.fit = !m_autoSize;
    return c;
}

const KeptCaption* Label::keptCaption(const QRect& room) const
{
    // A kept picture stands for an enabled, transparent, unframed label at one position. As fit
    // was stored as the opposite of m_autoSize, finding the two equal means the mode has changed
    // since.
    if (!m_transparent || !isEnabled() || frameWidth() > 0 || m_kept.flags != captionFlags() || m_kept.fit == m_autoSize
        || m_kept.at != pos() + room.topLeft())
        return nullptr;
    return m_kept.shows(text(), font(), room.size(), palette().color(foregroundRole()), m_kept.ground) ? &m_kept
                                                                                                     : nullptr;
}

void Label::paintEvent(QPaintEvent*)
{
    // As QLabel draws plain text, in the caption's room and font.
    QPainter p(this);
    drawFrame(&p);
    const QRect room = captionRect();
    // With a kept picture the text is not laid out and shownFont() is not called.
    if (const KeptCaption* kept = keptCaption(room)) {
        p.drawPixmap(room.topLeft(), kept->picture.pixmap());
        return;
    }
    p.setFont(shownFont());
    style()->drawItemText(&p, room, captionFlags(), palette(), isEnabled(), text(), foregroundRole());
}

void Label::resizeEvent(QResizeEvent* e)
{
    m_fitted = false;
    QLabel::resizeEvent(e);
}

void Label::changeEvent(QEvent* e)
{
    // A style change may alter the text's metrics, so the font is fitted anew as well.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) m_fitted = false;
    QLabel::changeEvent(e);
}

void Label::setTransparent(bool on)
{
    m_transparent = on;
    setAutoFillBackground(!on);
    update();
}

void Label::setBorder(bool on)
{
    setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
    // The frame takes part of the contents and brings in the side gap of captionRect(), so the
    // room is different now.
    m_fitted = false;
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    // Setting the caption again measures the text when turned on and drops the remembered font
    // either way.
    setCaption(m_caption);
}

void Label::setBackColor(const QColor& c)
{
    Control::setBackColor(c);
    // Set after the base call, so that a transparent label stays unfilled whatever colour it is
    // given.
    setAutoFillBackground(!m_transparent);
}

void Label::setForeColor(const QColor& c) { Control::setForeColor(c); }

void Label::mousePressEvent(QMouseEvent* e)
{
    m_pressed = true;
    fireMouse(MouseDown, e);
}
void Label::mouseReleaseEvent(QMouseEvent* e)
{
    fireMouse(MouseUp, e);
    // MouseUp comes before Click, and only the left button clicks. Qt sends the second press of a
    // double click as a double-click event, which leaves m_pressed false, so its release fires
    // MouseUp but no second Click.
    if (m_pressed && e->button() == Qt::LeftButton) fire(Click);
    m_pressed = false;
}
void Label::mouseMoveEvent(QMouseEvent* e) { fireMouse(MouseMove, e); }
void Label::mouseDoubleClickEvent(QMouseEvent*) { fire(DblClick); }

}  // namespace kit
