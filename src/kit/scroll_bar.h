// The scroll bar.
//
// Event rules:
// - ScrollBar: a tab stop; the arrows and page keys move it.
#pragma once

#include "kit/control.h"

#include <QScrollBar>
#include <QString>
#include <functional>

namespace kit {

class ScrollBar : public QScrollBar, public Control {
public:
    ScrollBar(Parent parent, const QString& name, const Tw& place, Qt::Orientation o, int index = -1);
    int Value() const { return value(); }
    void setValue(int v);
    std::function<void()> Scroll;
    QString displayText() const override { return QString::number(value()); }

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
};

}  // namespace kit
