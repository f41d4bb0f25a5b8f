// The list box.
//
// Event rules:
// - ListBox: Click when the selection changes (user or code) or the user
//   clicks an item; DblClick.
// - Lists and combo boxes find an item by the characters typed (Qt's
//   type-ahead over the kit's items, kit/type_ahead.h), whether the key
//   handler refuses the character or there is none: the item found is
//   chosen (Click).
#pragma once

#include "kit/control.h"
#include "kit/type_ahead.h"

#include <QListView>
#include <QStandardItem>
#include <QString>
#include <QStringList>

namespace kit {

// A list view over the kit's items (not a QListWidget, whose model is its
// own): the type-ahead's match() is the kit's.
class ListBox : public QListView, public Control {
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
    void refusedCharacter(QChar c) override;
    // As a QListWidget's: the rows, the current one, an item by its row.
    int count() const { return m_items->rowCount(); }
    int currentRow() const { return currentIndex().row(); }
    void setCurrentRow(int row);
    QStandardItem* item(int row) const { return m_items->item(row); }
    QRect visualItemRect(const QStandardItem* i) const { return visualRect(i->index()); }
    void scrollToItem(const QStandardItem* i) { scrollTo(i->index()); }

protected:
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    bool viewportEvent(QEvent*) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    ListItems* m_items;
    bool m_quiet = false;
};

}  // namespace kit
