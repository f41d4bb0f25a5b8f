// How the controls show their captions.
#pragma once

#include <QFont>
#include <QRectF>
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

}  // namespace kit
