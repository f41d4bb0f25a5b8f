// How the controls show their captions.
#pragma once

#include "kit/picture.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>

namespace kit {

// Normalises CR LF, LF CR and a lone CR to one line break for display.
QString displayLines(const QString& text);

// The windows were laid out for a narrower font than its metric twin drawn
// here: a caption that does not fit its room in `font` (laid out with
// `flags`, Qt::TextWordWrap included or not) is drawn condensed, the least
// that makes it fit and no narrower than 85 %. A caption that fits no
// better condensed keeps the font.
QFont fittedFont(const QFont& font, const QRectF& room, int flags, const QString& text);

// A caption drawn once and kept (kit/kept_pictures.h) on the ground it is
// shown on: a control draws the picture in the caption's stead while it
// shows the text, in the font (its own, before any condensing), room,
// colour and ground the picture was drawn for, and so loads none of the
// caption's fonts to show it. Drawn on its ground, not on a transparent one
// laid over it, its pixels are the ones drawing the text there gives.
struct KeptCaption {
    Picture picture;
    QString text;
    QFont font;
    QSize room;
    QColor colour;
    QColor ground;
    QColor edge;  // of the room's last column and row, where they are not of the ground
    // A ground of tiles instead (its tiles laid from a point `at` to the
    // left and above of the room's top left), as a form lays a picture
    // under a transparent label.
    Picture tiles;
    QPoint at;
    int flags = 0;     // the layout's, as for fittedFont
    bool fit = false;  // condensed as fittedFont says
    bool shows(const QString& t, const QFont& f, QSize r, const QColor& c, const QColor& g) const
    {
        return !picture.isNull() && r == room && c == colour && g == ground && t == text && f == font;
    }
};
// The caption as its control draws it at the top left of its room, on its ground.
QPixmap drawnCaption(const KeptCaption& caption);

}  // namespace kit
