// The picture box and the image.
#pragma once

#include "kit/control.h"
#include "kit/picture.h"

#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>

class QPainter;

namespace kit {

// A picture box (border, background, picture at its corner, children) or,
// with setImageStyle, an image (no border; the picture stretched on request).
class PictureBox : public QWidget, public Control {
public:
    PictureBox(Parent parent, const QString& name, const Tw& place, int index = -1);
    const Picture& picture() const { return m_picture; }
    void setPicture(const Picture& p);
    // A bordered box holds its controls inside the border, where its
    // picture and drawing start.
    void setBorder(bool on);
    bool Border() const { return m_border; }
    QPoint clientOrigin() const override { return m_border ? QPoint(2, 2) : QPoint(); }
    void setStretch(bool on)
    {
        m_stretch = on;
        update();
    }
    void setAutoSize(bool on);
    void setImageStyle();  // an Image control: no border, transparent
    void setBackColor(const QColor& c) override;
    // Extra painting after the picture (sketch overlays).
    std::function<void(QPainter&)> Paint;
    QString displayText() const override { return m_picture.id(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    void updateOpacity();
    Picture m_picture;
    bool m_border = true, m_stretch = false, m_autoSize = false, m_transparent = false, m_pressed = false;
};

class Image : public PictureBox {
public:
    Image(Parent parent, const QString& name, const Tw& place, int index = -1) : PictureBox(parent, name, place, index)
    {
        setImageStyle();
        setLayer(Layer::UnderInputs);
    }
};

}  // namespace kit
