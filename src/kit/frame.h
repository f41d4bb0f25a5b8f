// The frame, a captioned container.
#pragma once

#include "kit/control.h"

#include <QString>
#include <QWidget>

namespace kit {

// A frame with a caption; controls placed in it are relative to its corner.
class Frame : public QWidget, public Control {
public:
    Frame(Parent parent, const QString& name, const Tw& place, const QString& caption = {}, int index = -1);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& c)
    {
        m_caption = c;
        update();
    }
    void setBorder(bool on)
    {
        m_border = on;
        update();
    }
    void setBackColor(const QColor& c) override;
    QString displayText() const override { return m_caption; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    QString m_caption;
    bool m_border = true;
};

}  // namespace kit
