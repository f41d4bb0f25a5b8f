/*
 * A radio button that keeps its group exclusive itself: selecting one clears its OptionButton
 * siblings under the same parent, then fires Click. User clicks and setValue(true) take the same
 * path. With m_wrap set, the caption is fitted and painted over several lines beside the circle;
 * otherwise StateButton does both.
 */
#include "kit/option_button.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace kit {

OptionButton::OptionButton(Parent parent, const QString& name, const Tw& place, const QString& caption, int index)
    : StateButton(parent, name, place, caption, index)
{
    // Qt refuses to uncheck the selected button of an auto-exclusive group, and setValue(false)
    // must be able to leave none selected.
    setAutoExclusive(false);
}

void OptionButton::setValue(bool on)
{
    if (!on) {
        setChecked(false);
        return;
    }
    if (isChecked()) return;
    // Only direct children of the parent count, so buttons in another container form their own
    // group. Siblings are cleared by setChecked, so no Click is fired here for them.
    for (QObject* o : parentWidget()->children()) {
        auto* other = dynamic_cast<OptionButton*>(o);
        if (other && other != this) other->setChecked(false);
    }
    setChecked(true);
    fire(Click);
    rethrowPending();
}

void OptionButton::nextCheckState()
{
    // A click selects; it never clears the selected button.
    if (!isChecked()) setValue(true);
}

QRect OptionButton::wrappedCaptionRect() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect box = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
    // Fitting and painting both use this rectangle, so the font is fitted to the width it is drawn
    // in.
    return rect().adjusted(box.width() + 6, 0, 0, 0);
}

QFont OptionButton::fittedCaptionFont() const
{
    if (!m_wrap) return StateButton::fittedCaptionFont();
    return fittedFont(font(), wrappedCaptionRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
}

void OptionButton::paintCaption(QPaintEvent* e, const QFont& shown)
{
    if (!m_wrap) {
        StateButton::paintCaption(e, shown);
        return;
    }
    // The circle at the left, level with the first line; the caption beside
    // it, broken into lines at the button's width.
    QPainter p(this);
    p.setFont(shown);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect box = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
    const QFontMetrics fm(shown);
    const QRect text = wrappedCaptionRect();
    const QRect used = fm.boundingRect(text, Qt::TextWordWrap | Qt::AlignLeft, this->text());
    const int top = (height() - used.height()) / 2;
    // With a height of 60, a caption 32 high, lines of 16 and a circle of 14, top is 14 and the
    // circle starts at 15.
    opt.rect = QRect(box.left(), top + (fm.height() - box.height()) / 2, box.width(), box.height());
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &opt, &p, this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(QRect(text.left(), top, text.width(), used.height()), Qt::TextWordWrap | Qt::AlignLeft, this->text());
    if (hasFocus()) {
        QStyleOptionFocusRect f;
        f.initFrom(this);
        f.rect = QRect(text.left() - 2, top, used.width() + 4, used.height());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &f, &p, this);
    }
}

}  // namespace kit
