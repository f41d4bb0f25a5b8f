/*
 * Evens out the line breaks of captions, picks a condensed font for text too big for its room, and
 * paints a caption into a pixmap to be kept. drawnCaption takes its font from fittedFont only
 * where the caption asks for it, and lays the text out with the same flags and room that were
 * measured.
 */
#include "kit/caption.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>

namespace kit {

QString displayLines(const QString& text)
{
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QFont fittedFont(const QFont& font, const QRectF& room, int flags, const QString& text)
{
    // Blanks and line breaks at the end draw nothing.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace()) --end;
    if (end == 0 || room.isEmpty()) return font;
    const QString shown = text.left(end);
    auto fits = [&](const QFont& f) {
        const QFontMetricsF fm(f);
        const QRectF need = fm.boundingRect(room, flags, shown);
        // One line taller than the room shows no more for being narrower.
        return need.width() <= room.width() + 0.5
            && (need.height() <= room.height() + 0.5 || need.height() <= fm.height() + 0.5);
    };
    if (fits(font)) return font;
    QFont f = font;
    // The first stretch that fits wins, so the least condensing: text 108 wide in a room of 100
    // measures about 103.7 at 96 and 99.4 at 92, and 92 is taken.
    for (int stretch : {96, 92, 88, 85}) {
        f.setStretch(stretch);
        if (fits(f)) return f;
    }
    return font;
}

QPixmap drawnCaption(const KeptCaption& c)
{
    QPixmap pm(c.room);
    pm.fill(c.ground.isValid() ? c.ground : QColor(Qt::transparent));
    QPainter p(&pm);
    const QRect room(QPoint(0, 0), c.room);
    if (!c.tiles.isNull()) p.drawTiledPixmap(room, c.tiles.pixmap(), c.at);
    if (c.edge.isValid()) {
        // QRect's right() and bottom() are the last pixels inside, 99 for a size of 100, so the
        // edge lands within the pixmap.
        p.fillRect(room.right(), 0, 1, room.height(), c.edge);
        p.fillRect(0, room.bottom(), room.width(), 1, c.edge);
    }
    p.setFont(c.fit ? fittedFont(c.font, room, c.flags, c.text) : c.font);
    p.setPen(c.colour);
    p.drawText(room, c.flags, c.text);
    return pm;
}

}  // namespace kit
