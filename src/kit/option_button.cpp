#include "kit/option_button.h"

#include "kit/button_face.h"
#include "kit/caption.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace kit {

OptionButton::OptionButton(Parent parent, const QString& name, const Tw& place, const QString& caption, int index)
    : QRadioButton(parent.widget), Control(this, parent, name, index, place)
{
    setFont(defaultFont());
    setText(caption);
    setAutoExclusive(false);
    m_back = buttonFace();
}

void OptionButton::setValue(bool on)
{
    if (!on) {
        setChecked(false);
        return;
    }
    if (isChecked()) return;
    for (QObject* o : parentWidget()->children()) {
        auto* other = dynamic_cast<OptionButton*>(o);
        if (other && other != this) other->setChecked(false);
    }
    setChecked(true);
    fire(Click);
    rethrowPending();
}

bool OptionButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void OptionButton::nextCheckState()
{
    // A click selects; it never clears the selected button.
    if (!isChecked()) setValue(true);
}

void OptionButton::setBackColor(const QColor& c)
{
    m_back = c;
    update();
}

QRect OptionButton::wrappedCaptionRect() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect box = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
    return rect().adjusted(box.width() + 6, 0, 0, 0);
}

QFont OptionButton::shownFont() const
{
    if (!m_fitted) {
        m_fitted = true;
        if (m_graphical) {
            m_shown = fittedFaceFont(*this);
        } else if (m_wrap) {
            m_shown =
                fittedFont(font(), wrappedCaptionRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
        } else {
            QStyleOptionButton opt;
            initStyleOption(&opt);
            m_shown = fittedFont(font(), style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this),
                                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text());
        }
    }
    return m_shown;
}

void OptionButton::paintEvent(QPaintEvent* e)
{
    const QFont shown = shownFont();
    if (paintStateFace(this, m_back, m_graphical, shown)) return;
    if (!m_wrap) {
        if (shown == font()) {
            QRadioButton::paintEvent(e);
            return;
        }
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        opt.fontMetrics = QFontMetrics(shown);
        p.setFont(shown);
        p.drawControl(QStyle::CE_RadioButton, opt);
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

void OptionButton::resizeEvent(QResizeEvent* e)
{
    m_fitted = false;
    QRadioButton::resizeEvent(e);
}

void OptionButton::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) m_fitted = false;
    QRadioButton::changeEvent(e);
}

void OptionButton::focusInEvent(QFocusEvent* e)
{
    QRadioButton::focusInEvent(e);
    focusIn();
}
void OptionButton::focusOutEvent(QFocusEvent* e)
{
    QRadioButton::focusOutEvent(e);
    focusOut();
}

}  // namespace kit
