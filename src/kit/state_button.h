// What a check box and an option button share: a caption drawn in a font
// fitted to the room it has, the graphical style (a button face that stays
// sunk while on), the click taken over the whole rectangle, and focus told
// to the form.
#pragma once

#include "kit/button_face.h"
#include "kit/caption.h"
#include "kit/control.h"
#include "kit/style.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace kit {

// QtButton is QCheckBox or QRadioButton; Contents and Element are the
// style's caption room and drawing of that kind.
template <class QtButton, QStyle::SubElement Contents, QStyle::ControlElement Element>
class StateButton : public QtButton, public Control {
public:
    StateButton(Parent parent, const QString& name, const Tw& place, const QString& caption, int index)
        : QtButton(parent.widget), Control(this, parent, name, index, place)
    {
        this->setFont(defaultFont());
        this->setText(caption);
        m_back = buttonFace();
    }
    QString Caption() const { return this->text(); }
    void setCaption(const QString& c)
    {
        this->setText(c);
        m_fitted = false;
    }
    void setGraphical(bool on)
    {
        m_graphical = on;
        refit();
    }
    bool graphical() const { return m_graphical; }
    void setBackColor(const QColor& c) override
    {
        m_back = c;
        this->update();
    }
    QString displayText() const override { return this->isChecked() ? QStringLiteral("on") : QStringLiteral("off"); }
    // The caption on the graphical face drawn once and kept, shown while it
    // is what the face shows (kit/caption.h); what it shows now, to be kept.
    void setKeptCaption(const KeptCaption& c)
    {
        m_kept = c;
        this->update();
    }
    KeptCaption captionToKeep() const { return faceCaption(*this, m_back, true); }  // on the face as it is now
    // The font the caption is drawn in (see fittedFont).
    QFont shownFont() const
    {
        if (!m_fitted) {
            m_fitted = true;
            m_shown = m_graphical ? fittedFaceFont(*this) : fittedCaptionFont();
        }
        return m_shown;
    }

protected:
    // The caption's font beside the box; a kind that lays its caption out
    // otherwise says so here.
    virtual QFont fittedCaptionFont() const
    {
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        return fittedFont(this->font(), this->style()->subElementRect(Contents, &opt, this),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, this->text());
    }
    // The box and caption beside the face; the style's own drawing, in the
    // fitted font where the caption needed a narrower one.
    virtual void paintCaption(QPaintEvent* e, const QFont& shown)
    {
        if (shown == this->font()) {
            QtButton::paintEvent(e);
            return;
        }
        QStylePainter p(this);
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        opt.fontMetrics = QFontMetrics(shown);
        p.setFont(shown);
        p.drawControl(Element, opt);
    }
    void refit()
    {
        m_fitted = false;
        this->update();
    }

    // The whole rectangle takes the click, not only the box and caption.
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
    void paintEvent(QPaintEvent* e) override
    {
        if (m_graphical) {
            const bool sunken = this->isChecked() || this->isDown();
            if (const KeptCaption* kept = keptFaceCaption(*this, m_back, sunken, m_kept)) {
                paintStateFace(this, m_back, true, this->font(), kept);
                return;
            }
        }
        const QFont shown = shownFont();
        if (!paintStateFace(this, m_back, m_graphical, shown)) paintCaption(e, shown);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        m_fitted = false;
        QtButton::resizeEvent(e);
    }
    void changeEvent(QEvent* e) override
    {
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) m_fitted = false;
        QtButton::changeEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override
    {
        QtButton::focusInEvent(e);
        focusIn(e);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QtButton::focusOutEvent(e);
        focusOut(e);
    }

private:
    bool m_graphical = false;
    mutable bool m_fitted = false;
    mutable QFont m_shown;
    KeptCaption m_kept;
};

}  // namespace kit
