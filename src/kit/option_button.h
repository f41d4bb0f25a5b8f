// The option button.
//
// Event rules:
// - OptionButton: Click only when it becomes selected; buttons of one
//   container form a group, which may start with none selected.
#pragma once

#include "kit/control.h"

#include <QFont>
#include <QRadioButton>
#include <QRect>
#include <QString>

namespace kit {

class OptionButton : public QRadioButton, public Control {
public:
    OptionButton(Parent parent, const QString& name, const Tw& place, const QString& caption = {}, int index = -1);
    bool Value() const { return isChecked(); }
    void setValue(bool on);
    QString Caption() const { return text(); }
    void setCaption(const QString& c)
    {
        setText(c);
        m_fitted = false;
    }
    void setGraphical(bool on)
    {
        m_graphical = on;
        m_fitted = false;
        update();
    }
    bool graphical() const { return m_graphical; }
    // A caption that wraps over several lines at the button's width.
    void setWordWrap(bool on)
    {
        m_wrap = on;
        m_fitted = false;
        update();
    }
    bool wordWrap() const { return m_wrap; }
    void setBackColor(const QColor& c) override;
    QString displayText() const override { return isChecked() ? QStringLiteral("on") : QStringLiteral("off"); }
    void userClick() override { click(); }
    // The font the caption is drawn in (see fittedFont).
    QFont shownFont() const;
    // Where a wrapped caption is laid out.
    QRect wrappedCaptionRect() const;

protected:
    // The whole rectangle takes the click, not only the circle and caption.
    bool hitButton(const QPoint& pos) const override;
    void nextCheckState() override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    bool m_graphical = false;
    bool m_wrap = false;
    mutable bool m_fitted = false;
    mutable QFont m_shown;
};

}  // namespace kit
