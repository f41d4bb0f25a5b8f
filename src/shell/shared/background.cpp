/*
 * Covers a window with copies of one tile, row by row from the top left.
 */
#include "shell/shared/background.h"

#include "kit/picture.h"
#include "kit/style.h"

#include <QPainter>

void ФонПлиткой(QPainter& p, const kit::Form& окно, const kit::Picture& плитка)
{
    const int w = плитка.width(), h = плитка.height();
    // A zero width or height would also keep the loops below from ever advancing.
    if (плитка.isNull() || w <= 0 || h <= 0) return;  // no tile yet: the back colour shows
    const int ширина = kit::px(окно.Width()), высота = kit::px(окно.Height());
    for (int y = 0; y < высота; y += h)
        for (int x = 0; x < ширина; x += w) kit::drawPixmapInStrips(p, {x, y}, плитка.pixmap());
}
