// A window's picture on a page: one drawing for the printer (the print
// module's) and for a PDF saved where there is no printer (the kit's), so
// that the two pages are one.
#pragma once

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QtGlobal>

namespace kit {

// At the top left within the page's margins, scaled to fit the page, never
// above the window's own size on screen (96 dots an inch).
inline void drawOnPage(QPainter& p, const QPagedPaintDevice& page, const QPixmap& shot)
{
    const int dpi = page.logicalDpiX();
    const QRect area = page.pageLayout().paintRectPixels(dpi);
    const double fit = qMin(double(area.width()) / shot.width(), double(area.height()) / shot.height());
    const double s = qMin(fit, dpi / 96.0);
    p.scale(s, s);
    p.drawPixmap(0, 0, shot);
}

}  // namespace kit
