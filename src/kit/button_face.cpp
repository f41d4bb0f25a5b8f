/*
 * Paints button faces: a bevelled ground from drawFace, then a picture, a ready-made caption or
 * plain text from drawButtonContent. A caption's look is gathered by faceCaption, and
 * keptFaceCaption later decides whether the stored one still fits the button. Both, like the
 * drawing and the font fitting, take their room from captionRoom and their flags from
 * FaceCaptionFlags, so a stored caption lands where fresh text would.
 */
#include "kit/button_face.h"

#include "kit/caption.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPen>
#include <QWidget>

namespace kit {

void drawFace(QPainter& p, const QRect& r, const QColor& face, bool sunken, bool focus)
{
    p.fillRect(r, face);
    const QColor light = face.lighter(150), dark = face.darker(160), darker = QColor(64, 64, 64);
    const QRect a = r.adjusted(0, 0, -1, -1);
    // Raised faces are white at the top and left and dark at the bottom and right; sunken ones
    // swap the two.
    p.setPen(sunken ? darker : QColor(255, 255, 255));
    p.drawLine(a.topLeft(), a.topRight());
    p.drawLine(a.topLeft(), a.bottomLeft());
    p.setPen(sunken ? QColor(255, 255, 255) : darker);
    // Drawn after the top and left lines, so the shared corner pixels take this second colour.
    p.drawLine(a.bottomLeft(), a.bottomRight());
    p.drawLine(a.topRight(), a.bottomRight());
    const QRect b = a.adjusted(1, 1, -1, -1);
    p.setPen(sunken ? dark : light);
    p.drawLine(b.topLeft(), b.topRight());
    p.drawLine(b.topLeft(), b.bottomLeft());
    p.setPen(sunken ? light : dark);
    p.drawLine(b.bottomLeft(), b.bottomRight());
    p.drawLine(b.topRight(), b.bottomRight());
    if (focus) {
        QPen pen(Qt::black, 1, Qt::DotLine);
        p.setPen(pen);
        // drawRect reaches one pixel past the rectangle's width and height, hence 4 on the far
        // sides against 3 on the near ones.
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

namespace {
constexpr int FaceCaptionFlags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap;
// In a face 10 pixels wide, columns 0 to 9, the room is columns 2 to 7, and drawFace's inner right
// bevel is column 7. A sunken face shifts the room by one pixel without resizing it.
QRect captionRoom(const QRect& r, bool sunken) { return r.adjusted(2, 2, -2, -2).translated(sunken ? 1 : 0, sunken ? 1 : 0); }
QColor captionColour(const QWidget& w)
{
    return w.isEnabled() ? w.palette().color(QPalette::ButtonText) : QColor(128, 128, 128);
}
}  // namespace

KeptCaption faceCaption(const QAbstractButton& b, const QColor& face, bool fit)
{
    KeptCaption c;
    c.text = b.text();
    c.font = b.font();
    c.room = captionRoom(b.rect(), false).size();
    c.colour = captionColour(b);
    c.ground = face;
    // The room's last column and row are the raised face's inner bevel (drawFace).
    c.edge = face.darker(160);
    c.flags = FaceCaptionFlags;
    c.fit = fit;
    return c;
}

const KeptCaption* keptFaceCaption(const QAbstractButton& b, const QColor& face, bool sunken, const KeptCaption& kept)
{
    // A sunken caption sits one pixel further on, and the focus frame runs inside the room the
    // stored picture would be laid over.
    if (sunken || b.hasFocus()) return nullptr;
    return kept.shows(b.text(), b.font(), captionRoom(b.rect(), false).size(), captionColour(b), face) ? &kept
                                                                                                      : nullptr;
}

void drawButtonContent(QPainter& p, QWidget* w, const QRect& r, const QString& caption, const Picture& pic, bool sunken,
                       const QFont* captionFont, const KeptCaption* kept)
{
    const QFont& font = captionFont ? *captionFont : w->font();
    const QRect inner = captionRoom(r, sunken);
    const QColor text = captionColour(*w);
    if (!pic.isNull()) {
        QPixmap pm = pic.pixmap();
        int y = inner.top() + (inner.height() - pm.height()) / 2;
        // With a caption the picture moves to the top, leaving the space below it for the text.
        if (!caption.isEmpty()) y = inner.top() + 2;
        const int x = inner.left() + (inner.width() - pm.width()) / 2;
        if (!w->isEnabled()) p.setOpacity(0.4);
        p.drawPixmap(x, y, pm);
        // Only the picture is faded; a disabled caption is already grey from captionColour.
        p.setOpacity(1.0);
        if (!caption.isEmpty()) {
            p.setPen(text);
            p.setFont(font);
            p.drawText(inner.adjusted(0, pm.height(), 0, 0), Qt::AlignCenter | Qt::TextShowMnemonic, caption);
        }
        return;
    }
    // The pen and font are not set here, since the stored picture brings its own text.
    if (kept) {
        p.drawPixmap(inner.topLeft(), kept->picture.pixmap());
        return;
    }
    p.setPen(text);
    p.setFont(font);
    p.drawText(inner, FaceCaptionFlags, caption);
}

bool paintStateFace(QAbstractButton* b, const QColor& back, bool graphical, const QFont& captionFont,
                    const KeptCaption* kept)
{
    QPainter p(b);
    if (graphical) {
        const bool sunken = b->isChecked() || b->isDown();
        drawFace(p, b->rect(), back, sunken, b->hasFocus());
        // kept is not checked against the sunken state here, so callers should pass what
        // keptFaceCaption returned for the same state.
        drawButtonContent(p, b, b->rect(), b->text(), Picture(), sunken, &captionFont, kept);
        return true;
    }
    p.fillRect(b->rect(), back);
    // False means only the ground was filled: no bevel, focus frame or caption.
    return false;
}

QFont fittedFaceFont(const QAbstractButton& b)
{
    // The room and the layout drawButtonContent gives a caption.
    return fittedFont(b.font(), captionRoom(b.rect(), false), FaceCaptionFlags, b.text());
}

}  // namespace kit
