// The text box, a line of text.
//
// Event rules:
// - TextBox: Change whenever the text actually changes; KeyPress sees each
//   typed character as an 8-bit code the handler may replace (0 discards);
//   Ctrl+letters reach KeyPress as 1..26, but for the editing shortcuts,
//   which are the box's commands (kit/text_entry.h); Delete and arrows do
//   not reach it.
// - Text boxes: text pasted, dropped or committed by an input method goes
//   through KeyPress as if typed, whole or not at all (kit/text_entry.h).
// - Text boxes: the context menu always offers copying and selecting all;
//   the edits wherever the box takes typed characters and is not locked,
//   none in a box that takes no typed character (a result).
#pragma once

#include "kit/control.h"

#include <QLineEdit>
#include <QString>

#include <optional>

namespace kit {

// Fills what the box's frame leaves of `e`'s area with what lies around the
// box: a box that paints itself opaque (no repaint of the window under it)
// calls it before drawing.
void fillUnder(QWidget* box, QPaintEvent* e);

class TextBox : public QLineEdit, public Control {
public:
    TextBox(Parent parent, const QString& name, const Tw& place, const QString& text = {}, int index = -1);
    QString Text() const
    {
        noteRead(this);
        return text();
    }
    void setText(const QString& t);
    void setAlignment(int a);
    void setLocked(bool on) { setReadOnly(on); }
    bool Locked() const { return isReadOnly(); }
    void setBorder(bool on) { setFrame(on); }
    int SelStart() const;
    void setSelStart(int pos);
    int SelLength() const;
    void setSelLength(int n);
    QString SelText() const { return selectedText(); }
    void setSelText(const QString& t);
    void setMaxLength(int n) { QLineEdit::setMaxLength(n > 0 ? n : 32767); }
    QString displayText() const override { return Text(); }
    QLineEdit* lineEditor() override { return this; }
    // What the box shows while it has no focus: its text, except that a
    // number in exponent form too long for the box shows its mantissa
    // shortened with "…" and its exponent whole (cut off, the exponent
    // would leave a much smaller number in sight).
    QString shownText() const;
    // Whether the text shows whole while the box has no focus, in its font
    // within its frame.
    bool showsWhole(const QString& text) const;
    // A figure written with as many of its significant digits as the box
    // shows whole: figure(n) for the most n, `most` down to 1, that fits
    // (the last when none does). A long figure is rounded, never cut.
    QString fitting(const std::function<QString(int)>& figure, int most = 15) const;
    // The whole text selected, so that typing replaces it (the box takes the
    // focus after a message about it).
    void selectWhole();
    // The box's font, taken when it first holds a text or the focus: until
    // then an empty box draws no letter nor cursor, and a font of its own
    // would only load a font engine at the start.
    void setFontForText(const QFont& f);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;

private:
    void textMayHaveChanged();
    void takeFontForText();
    QRect textRect() const;
    QString m_last;
    std::optional<QFont> m_fontForText;
    bool m_caretToEnd = false;
    bool m_byCode = false;  // the program writes the text: no user's edit
};

}  // namespace kit
