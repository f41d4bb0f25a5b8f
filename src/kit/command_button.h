// The command button.
#pragma once

#include "kit/caption.h"
#include "kit/control.h"
#include "kit/picture.h"

#include <QPushButton>
#include <QString>

namespace kit {

class CommandButton : public QPushButton, public Control {
public:
    CommandButton(Parent parent, const QString& name, const Tw& place, const QString& caption = {}, int index = -1);
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    // Graphical style: the face colour and the picture show.
    void setPicture(const Picture& p)
    {
        m_picture = p;
        update();
    }
    const Picture& picture() const { return m_picture; }
    // The caption drawn once and kept, shown while it is what the button
    // shows (kit/caption.h); what it shows now, to be kept.
    void setKeptCaption(const KeptCaption& c)
    {
        m_kept = c;
        update();
    }
    KeptCaption captionToKeep() const;  // on the face as it is now
    void setBackColor(const QColor& c) override;
    QString displayText() const override { return text(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    Picture m_picture;
    KeptCaption m_kept;
};

}  // namespace kit
