/*
 * Paints fixed shapes from back to front, body, display, then keys, and leaves the painter's pen
 * and brush changed.
 */
#include "shell/main_window/program_icon.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRectF>

namespace shell {

void paintProgramIcon(QPainter& p)
{
    p.setPen(QPen(QColor(40, 40, 60), 1.5));
    p.setBrush(QColor(200, 200, 210));
    p.drawRoundedRect(QRectF(4, 1.5, 24, 29), 3, 3);
    p.setBrush(QColor(190, 230, 190));
    p.drawRect(QRectF(7, 4.5, 18, 6));
    p.setPen(Qt::NoPen);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            p.setBrush(c == 3 ? QColor(200, 60, 60) : QColor(60, 60, 90));
            // The last column spans 21.1 to 24.5, inside the display's right edge at 25.
            p.drawRect(QRectF(7 + c * 4.7, 13 + r * 4.3, 3.4, 3));
        }
}

}  // namespace shell
