// The room a text box gives its line of text, as the line edit lays it out
// in the box's style, and whether a text fits it in the box's font: how a
// test measures a figure as the box draws it.
#pragma once

#include "kit/text_box.h"

#include <QStyle>
#include <QStyleOptionFrame>

inline int textRoom(kit::TextBox& box)
{
    QStyleOptionFrame panel;
    panel.initFrom(&box);
    panel.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &box) : 0;
    return box.style()
               ->subElementRect(QStyle::SE_LineEditContents, &panel, &box)
               .marginsRemoved(box.textMargins())
               .width()
        - 4;
}

inline bool fits(kit::TextBox& box, const QString& text)
{
    return box.fontMetrics().horizontalAdvance(text) <= textRoom(box);
}
