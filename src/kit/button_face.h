// The classic raised and sunken faces the buttons draw (the controls' own).
#pragma once

#include "kit/picture.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QAbstractButton;
class QPainter;
class QWidget;

namespace kit {

// A raised or sunken 3D face in the classic style.
void drawFace(QPainter& p, const QRect& r, const QColor& face, bool sunken, bool focus);

// A button's picture and caption, drawn within its face.
void drawButtonContent(QPainter& p, QWidget* w, const QRect& r, const QString& caption, const Picture& pic, bool sunken,
                       const QFont* captionFont = nullptr);

// A check box or option button: in the graphical style a button face, sunk
// while on (true: painted); else only its background, under the platform's
// own drawing of the box and caption.
bool paintStateFace(QAbstractButton* b, const QColor& back, bool graphical, const QFont& captionFont);
// The font such a button's caption is drawn in on its face, in the
// graphical style (see fittedFont).
QFont fittedFaceFont(const QAbstractButton& b);

}  // namespace kit
