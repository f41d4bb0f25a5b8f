// The classic raised and sunken faces the buttons draw (the controls' own).
#pragma once

#include "kit/caption.h"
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

// A button's picture and caption, drawn within its face; a caption of no
// picture from `kept` where given (see keptFaceCaption).
void drawButtonContent(QPainter& p, QWidget* w, const QRect& r, const QString& caption, const Picture& pic, bool sunken,
                       const QFont* captionFont = nullptr, const KeptCaption* kept = nullptr);
// What a button of no picture shows as its caption on its face of colour
// `face`, to be kept (`fit`: condensed to its room, as fittedFaceFont).
KeptCaption faceCaption(const QAbstractButton& b, const QColor& face, bool fit);
// `kept` where a button draws its caption from it now, on its face of
// colour `face` (raised, with no focus mark over the caption); else null.
const KeptCaption* keptFaceCaption(const QAbstractButton& b, const QColor& face, bool sunken, const KeptCaption& kept);

// A check box or option button: in the graphical style a button face, sunk
// while on (true: painted); else only its background, under the platform's
// own drawing of the box and caption.
bool paintStateFace(QAbstractButton* b, const QColor& back, bool graphical, const QFont& captionFont,
                    const KeptCaption* kept = nullptr);
// The font such a button's caption is drawn in on its face, in the
// graphical style (see fittedFont).
QFont fittedFaceFont(const QAbstractButton& b);

}  // namespace kit
