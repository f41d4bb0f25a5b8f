// The option button.
//
// Event rules:
// - OptionButton: Click only when it becomes selected; buttons of one
//   container form a group, which may start with none selected.
#pragma once

#include "kit/state_button.h"

#include <QRadioButton>
#include <QRect>

namespace kit {

class OptionButton : public StateButton<QRadioButton, QStyle::SE_RadioButtonContents, QStyle::CE_RadioButton> {
public:
    OptionButton(Parent parent, const QString& name, const Tw& place, const QString& caption = {}, int index = -1);
    bool Value() const { return isChecked(); }
    void setValue(bool on);
    // A caption that wraps over several lines at the button's width.
    void setWordWrap(bool on)
    {
        m_wrap = on;
        refit();
    }
    bool wordWrap() const { return m_wrap; }
    // Where a wrapped caption is laid out.
    QRect wrappedCaptionRect() const;

protected:
    void nextCheckState() override;
    QFont fittedCaptionFont() const override;
    void paintCaption(QPaintEvent* e, const QFont& shown) override;

private:
    bool m_wrap = false;
};

}  // namespace kit
