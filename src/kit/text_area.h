// The multi-line text box.
//
// Event rules:
// - TextArea: Change whenever the text actually changes.
// - Text boxes: text pasted, dropped or committed by an input method goes
//   through KeyPress as if typed, whole or not at all; the editing shortcuts
//   are the box's commands (kit/text_entry.h).
// - Text boxes: the context menu always offers copying and selecting all;
//   the edits wherever the box takes typed characters and is not locked,
//   none in a box that takes no typed character (a result).
#pragma once

#include "kit/control.h"

#include <QPlainTextEdit>
#include <QString>

namespace kit {

// A multi-line text box: its Text uses CR LF line breaks.
class TextArea : public QPlainTextEdit, public Control {
public:
    TextArea(Parent parent, const QString& name, const Tw& place, const QString& text = {}, int index = -1);
    QString Text() const;
    void setText(const QString& t);
    void setLocked(bool on) { setReadOnly(on); }
    void setScrollBars(bool vertical, bool horizontal);
    QString displayText() const override { return Text(); }
    QPlainTextEdit* areaEditor() override { return this; }

protected:
    bool event(QEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;

private:
    void textMayHaveChanged();
    QString m_last;
};

}  // namespace kit
