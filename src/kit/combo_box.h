// The combo box: an editable list or a drop-down list.
//
// Event rules:
// - ComboBox: editable (typing raises Change; a pick raises Click only;
//   code setting Text raises Change; code setting ListIndex raises Click) or
//   drop-down list (pick only; code setting Text selects that item and raises
//   Click). Clear/AddItem raise nothing and keep an editable combo's text.
//   Up and Down pick the item next to the one the text shows, however the
//   text came there (one press, one item); none shown: Down picks the first.
// - Lists and combo boxes find an item by the characters typed (Qt's
//   type-ahead over the kit's items, kit/type_ahead.h). In a drop-down
//   list, and in an editable list whose key handler takes no typed
//   character (a list picked from only), each character picks (Click, no
//   Change) the item the search of the opened list finds from the one
//   shown, whether the key handler refuses the character or there is none:
//   the opened and the closed list are one search. They type nothing: each
//   is a pick, asking as an arrow does (kit/dialogue.h).
// - Text boxes (an editable list's text too): text pasted, dropped or
//   committed by an input method goes through KeyPress as if typed, whole
//   or not at all; the editing shortcuts are the box's commands
//   (kit/text_entry.h).
// - Text boxes: the context menu always offers copying and selecting all;
//   the edits wherever the box takes typed characters and is not locked,
//   none in a box that takes no typed character (a result).
#pragma once

#include "kit/control.h"
#include "kit/type_ahead.h"

#include <QComboBox>
#include <QSize>
#include <QString>
#include <QStringList>

namespace kit {

class ComboBox : public QComboBox, public Control {
public:
    enum Style { DropDownCombo = 0, DropDownList = 2 };
    ComboBox(Parent parent, const QString& name, const Tw& place, Style style = DropDownCombo, int index = -1);
    Style style() const { return m_style; }
    void AddItem(const QString& item, int at = -1);
    void AddItems(const QStringList& items);  // AddItem of each, at the end, in one insertion
    void RemoveItem(int i);
    void Clear();
    // Clear, then AddItems: a list refilled with the items it holds keeps
    // them (no rows removed and made again), and raises nothing either.
    void setItems(const QStringList& items);
    int ListCount() const { return count(); }
    QString List(int i) const;
    int ListIndex() const;
    void setListIndex(int i);
    QString Text() const;
    void setText(const QString& t);
    QStringList items() const;
    QString displayText() const override { return Text(); }
    QLineEdit* lineEditor() override { return lineEdit(); }
    void refusedCharacter(QChar c) override;
    void showPopup() override;
    void hidePopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void pickItem(int i);  // item i chosen, as in the opened list
    void seek(QChar c);    // type-ahead: the item the characters typed so far find, picked
    void typed();
    void keepText();
    // An editable list's current item made the one its text shows (the
    // drop-down list opens on it).
    void currentFromText();
    void applyFont() const;
    Style m_style;
    mutable bool m_fontPending = false;
    bool m_scrollPending = false;  // an editable list's scroll bar, set on its first popup
    QString m_text;                // editable: the text; list: unused
    bool m_popupClosing = false;   // the list closes, on a pick or not: Qt's own rewrite of the text is no edit
    int m_pick = -1;               // the item picked last (for repeated texts)
};

}  // namespace kit
