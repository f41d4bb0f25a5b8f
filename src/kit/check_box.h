// The check box.
//
// Event rules:
// - CheckBox: Click when Value changes.
#pragma once

#include "kit/control.h"

#include <QCheckBox>
#include <QFont>
#include <QString>

namespace kit {

class CheckBox : public QCheckBox, public Control {
public:
    CheckBox(Parent parent, const QString& name, const Tw& place, const QString& caption = {}, int index = -1);
    int Value() const { return isChecked() ? 1 : 0; }
    void setValue(int v);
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
    void setBackColor(const QColor& c) override;
    QString displayText() const override { return isChecked() ? QStringLiteral("on") : QStringLiteral("off"); }
    void userClick() override { click(); }
    // The font the caption is drawn in (see fittedFont).
    QFont shownFont() const;

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    bool m_graphical = false;
    mutable bool m_fitted = false;
    mutable QFont m_shown;
};

}  // namespace kit
