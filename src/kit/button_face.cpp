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
    p.setPen(sunken ? darker : QColor(255, 255, 255));
    p.drawLine(a.topLeft(), a.topRight());
    p.drawLine(a.topLeft(), a.bottomLeft());
    p.setPen(sunken ? QColor(255, 255, 255) : darker);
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
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

void drawButtonContent(QPainter& p, QWidget* w, const QRect& r, const QString& caption, const Picture& pic, bool sunken,
                       const QFont* captionFont)
{
    const QFont& font = captionFont ? *captionFont : w->font();
    const QRect inner = r.adjusted(2, 2, -2, -2).translated(sunken ? 1 : 0, sunken ? 1 : 0);
    const QColor text = w->isEnabled() ? w->palette().color(QPalette::ButtonText) : QColor(128, 128, 128);
    if (!pic.isNull()) {
        QPixmap pm = pic.pixmap();
        int y = inner.top() + (inner.height() - pm.height()) / 2;
        if (!caption.isEmpty()) y = inner.top() + 2;
        const int x = inner.left() + (inner.width() - pm.width()) / 2;
        if (!w->isEnabled()) p.setOpacity(0.4);
        p.drawPixmap(x, y, pm);
        p.setOpacity(1.0);
        if (!caption.isEmpty()) {
            p.setPen(text);
            p.setFont(font);
            p.drawText(inner.adjusted(0, pm.height(), 0, 0), Qt::AlignCenter | Qt::TextShowMnemonic, caption);
        }
        return;
    }
    p.setPen(text);
    p.setFont(font);
    p.drawText(inner, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, caption);
}

bool paintStateFace(QAbstractButton* b, const QColor& back, bool graphical, const QFont& captionFont)
{
    QPainter p(b);
    if (graphical) {
        const bool sunken = b->isChecked() || b->isDown();
        drawFace(p, b->rect(), back, sunken, b->hasFocus());
        drawButtonContent(p, b, b->rect(), b->text(), Picture(), sunken, &captionFont);
        return true;
    }
    p.fillRect(b->rect(), back);
    return false;
}

QFont fittedFaceFont(const QAbstractButton& b)
{
    // The room and the layout drawButtonContent gives a caption.
    return fittedFont(b.font(), b.rect().adjusted(2, 2, -2, -2),
                      Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, b.text());
}

}  // namespace kit
