// Shapes and lines drawn on a window or container.
#pragma once

#include "kit/control.h"

#include <QColor>
#include <QString>
#include <QWidget>

namespace kit {

class Shape : public QWidget, public Control {
public:
    enum Kind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
    Shape(Parent parent, const QString& name, const Tw& place, int kind = Rectangle, int index = -1);
    void setKind(int k)
    {
        m_kind = k;
        update();
    }
    void setBorderColor(const QColor& c)
    {
        m_borderColor = c;
        update();
    }
    // Read back as the program set it (windows keep a choice in it).
    QColor BorderColor() const { return m_borderColor; }
    void setBorderWidth(int px)
    {
        m_borderWidth = px;
        update();
    }
    void setFill(const QColor& c)
    {
        m_fill = c;
        m_filled = true;
        update();
    }
    // The outline colour as a colour number (red + 256·green + 65536·blue).
    QString displayText() const override { return QString::number(colorNumber(m_borderColor)); }
    void setBorderDashed(bool on)
    {
        m_dashed = on;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_kind;
    QColor m_borderColor = Qt::black, m_fill;
    int m_borderWidth = 1;
    bool m_filled = false, m_dashed = false;
};

// A line from (x1, y1) to (x2, y2), twips in the container's coordinates.
class Line : public QWidget, public Control {
public:
    Line(Parent parent, const QString& name, int x1, int y1, int x2, int y2, int index = -1);
    void setEnds(int x1, int y1, int x2, int y2);
    void setBorderColor(const QColor& c)
    {
        m_color = c;
        update();
    }
    void setBorderWidth(int px)
    {
        m_width = px;
        update();
    }
    void placeAgain() override { setEnds(m_x1, m_y1, m_x2, m_y2); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_x1, m_y1, m_x2, m_y2;
    QColor m_color = Qt::black;
    int m_width = 1;
};

}  // namespace kit
