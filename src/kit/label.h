// The label, a caption of one or more lines.
#pragma once

#include "kit/caption.h"
#include "kit/control.h"

#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

namespace kit {

class Label : public QLabel, public Control {
public:
    Label(Parent parent, const QString& name, const Tw& place, const QString& caption = {}, int index = -1);
    // The caption is kept exactly (CR LF, LF CR or a lone CR included);
    // display shows one line break for each.
    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);
    void setAlignment(int a);
    void setWordWrap(bool on)
    {
        QLabel::setWordWrap(on);
        m_fitted = false;
    }
    void setTransparent(bool on);  // BackStyle 0
    void setBorder(bool on);       // BorderStyle 1
    void setAutoSize(bool on);
    void setUseMnemonic(bool on)
    {
        m_mnemonic = on;
        setCaption(m_caption);
    }
    void setBackColor(const QColor& c) override;
    void setForeColor(const QColor& c) override;
    QString displayText() const override { return m_caption; }
    // The font the caption is drawn in: the label's own, condensed as far as
    // the caption needs to fit (see fittedFont).
    QFont shownFont() const;
    // Where the caption is laid out, as QLabel places plain text.
    QRect captionRect() const;
    // A transparent label's caption drawn once and kept on the colour and
    // the tiles its form lays under it (kit/caption.h), shown while it is
    // what the label shows there; what it shows now on them, to be kept.
    void setKeptCaption(const KeptCaption& c)
    {
        m_kept = c;
        update();
    }
    KeptCaption captionToKeep(const QColor& ground, const Picture& tiles) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    int captionFlags() const;
    const KeptCaption* keptCaption(const QRect& room) const;
    QString m_caption;
    bool m_mnemonic = true, m_autoSize = false, m_transparent = false, m_pressed = false;
    mutable bool m_fitted = false;
    mutable QFont m_shown;
    KeptCaption m_kept;
};

}  // namespace kit
