#include "shell/shared/background.h"

#include "kit/style.h"

#include <QPainter>

void ФонПлиткой(QPainter& p, const kit::Form& окно, const kit::Picture& плитка)
{
    const int w = плитка.width(), h = плитка.height();
    if (плитка.isNull() || w <= 0 || h <= 0) return;  // no tile yet: the back colour shows
    const int ширина = kit::px(окно.Width()), высота = kit::px(окно.Height());
    // One tiled fill over the whole tiles that cover the window, rather
    // than a copy per tile.
    p.drawTiledPixmap(QRect(0, 0, (ширина + w - 1) / w * w, (высота + h - 1) / h * h), плитка.pixmap());
}
