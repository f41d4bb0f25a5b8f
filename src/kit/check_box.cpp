#include "kit/check_box.h"

#include "kit/button_face.h"
#include "kit/caption.h"

#include <QEvent>
#include <QFocusEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace kit {

CheckBox::CheckBox(Parent parent, const QString& name, const Tw& place, const QString& caption, int index)
    : QCheckBox(parent.widget), Control(this, parent, name, index, place)
{
    setFont(defaultFont());
    setText(caption);
    m_back = buttonFace();
    connect(this, &QCheckBox::toggled, this, [this] { fire(Click); });
}

void CheckBox::setValue(int v)
{
    const bool on = v != 0;
    if (on == isChecked()) return;
    setChecked(on);
    rethrowPending();
}

bool CheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void CheckBox::setBackColor(const QColor& c)
{
    m_back = c;
    update();
}

QFont CheckBox::shownFont() const
{
    if (!m_fitted) {
        m_fitted = true;
        if (m_graphical) {
            m_shown = fittedFaceFont(*this);
        } else {
            QStyleOptionButton opt;
            initStyleOption(&opt);
            m_shown = fittedFont(font(), style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this),
                                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text());
        }
    }
    return m_shown;
}

void CheckBox::paintEvent(QPaintEvent* e)
{
    const QFont shown = shownFont();
    if (paintStateFace(this, m_back, m_graphical, shown)) return;
    if (shown == font()) {
        QCheckBox::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.fontMetrics = QFontMetrics(shown);
    p.setFont(shown);
    p.drawControl(QStyle::CE_CheckBox, opt);
}

void CheckBox::resizeEvent(QResizeEvent* e)
{
    m_fitted = false;
    QCheckBox::resizeEvent(e);
}

void CheckBox::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) m_fitted = false;
    QCheckBox::changeEvent(e);
}

void CheckBox::focusInEvent(QFocusEvent* e)
{
    QCheckBox::focusInEvent(e);
    focusIn();
}
void CheckBox::focusOutEvent(QFocusEvent* e)
{
    QCheckBox::focusOutEvent(e);
    focusOut();
}

}  // namespace kit
