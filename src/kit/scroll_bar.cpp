#include "kit/scroll_bar.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>

namespace kit {

ScrollBar::ScrollBar(Parent parent, const QString& name, const Tw& place, Qt::Orientation o, int index)
    : QScrollBar(o, parent.widget), Control(this, parent, name, index, place)
{
    // A scroll bar of its own is a tab stop (one in a scroll area is not).
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (isSliderDown()) fire(Scroll);
        else fire(Change);
    });
    connect(this, &QScrollBar::sliderReleased, this, [this] { fire(Change); });
}

void ScrollBar::setValue(int v)
{
    QScrollBar::setValue(v);
    rethrowPending();
}

// Right and Left move a horizontal bar right and left (Qt turns them round
// on a scroll bar, whose page keys it inverts).
void ScrollBar::keyPressEvent(QKeyEvent* e)
{
    if (orientation() == Qt::Horizontal && e->modifiers() == Qt::NoModifier
        && (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right)) {
        e->accept();
        triggerAction(e->key() == Qt::Key_Right ? SliderSingleStepAdd : SliderSingleStepSub);
        return;
    }
    QScrollBar::keyPressEvent(e);
}

// With the focus the box of the bar shows a dotted frame: a bar is a tab
// stop, moved by the arrow and page keys.
void ScrollBar::paintEvent(QPaintEvent* e)
{
    QScrollBar::paintEvent(e);
    if (!hasFocus()) return;
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    QPainter p(this);
    QStyleOptionFocusRect f;
    f.initFrom(this);
    f.rect =
        style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, this).adjusted(2, 2, -2, -2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &f, &p, this);
}

}  // namespace kit
