// The multi-line text box.
//
// Event rules:
// - TextArea: Change whenever the text actually changes.
// - Text boxes: the context menu always offers copying and selecting all;
//   other edits only as far as the box's own key handlers let them through,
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

protected:
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;

private:
    void textMayHaveChanged();
    QString m_last;
};

}  // namespace kit
