// The list box.
//
// Event rules:
// - ListBox: Click when the selection changes (user or code) or the user
//   clicks an item; DblClick.
// - Lists and combo boxes find an item by its first characters typed
//   (type-ahead, kit/type_ahead.h), its leading blanks skipped, whether the
//   key handler refuses the character or there is none: the item found is
//   chosen (Click).
#pragma once

#include "kit/control.h"
#include "kit/type_ahead.h"

#include <QListWidget>
#include <QString>
#include <QStringList>

namespace kit {

class ListBox : public QListWidget, public Control {
public:
    ListBox(Parent parent, const QString& name, const Tw& place, int index = -1);
    void AddItem(const QString& item, int at = -1);
    void AddItems(const QStringList& items);  // AddItem of each, at the end, in one insertion
    void RemoveItem(int i);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int i) const;
    void setList(int i, const QString& t);
    int ListIndex() const { return currentRow(); }
    void setListIndex(int i);
    QString Text() const;
    QStringList items() const;
    QString displayText() const override { return Text(); }
    void keyboardSearch(const QString& search) override;
    void refusedCharacter(QChar c) override;

protected:
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    bool viewportEvent(QEvent*) override;

private:
    bool m_quiet = false;
    TypedSearch m_search;
};

}  // namespace kit
