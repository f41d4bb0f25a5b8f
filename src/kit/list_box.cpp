#include "kit/list_box.h"

#include <QFocusEvent>
#include <QMouseEvent>

namespace kit {

ListBox::ListBox(Parent parent, const QString& name, const Tw& place, int index)
    : QListView(parent.widget), Control(this, parent, name, index, place), m_items(new ListItems(0, 1, this))
{
    setModel(m_items);
    setFont(defaultFont());
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Its items are chosen, never edited (a QStandardItem may be).
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ListBox::AddItem(const QString& item, int at)
{
    m_quiet = true;
    if (at < 0 || at > count()) m_items->appendRow(new QStandardItem(item));
    else m_items->insertRow(at, new QStandardItem(item));
    m_quiet = false;
}

void ListBox::AddItems(const QStringList& items)
{
    // One insertion: the view re-lays itself and restarts its timers for
    // every row inserted, which made long lists a good part of a load.
    QList<QStandardItem*> rows;
    rows.reserve(items.size());
    for (const QString& t : items) rows << new QStandardItem(t);
    m_quiet = true;
    m_items->invisibleRootItem()->appendRows(rows);
    m_quiet = false;
}

void ListBox::RemoveItem(int i)
{
    if (i < 0 || i >= count()) kit::raise(ErrInvalidCall);
    m_quiet = true;
    m_items->removeRow(i);
    m_quiet = false;
}

void ListBox::Clear()
{
    m_quiet = true;
    selectionModel()->clear();
    m_items->removeRows(0, count());
    setCurrentRow(-1);
    m_quiet = false;
}

QString ListBox::List(int i) const
{
    if (i < 0 || i >= count()) return {};
    return item(i)->text();
}

void ListBox::setList(int i, const QString& t)
{
    if (i >= 0 && i < count()) item(i)->setText(t);
}

void ListBox::setCurrentRow(int row)
{
    selectionModel()->setCurrentIndex(m_items->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

void ListBox::setListIndex(int i)
{
    if (i < -1 || i >= count()) kit::raise(ErrInvalidCall);
    if (i == currentRow()) return;
    setCurrentRow(i);
    if (i < 0) clearSelection();
    rethrowPending();
}

QString ListBox::Text() const
{
    noteRead(this);
    return currentRow() >= 0 ? item(currentRow())->text() : QString();
}

QStringList ListBox::items() const
{
    QStringList l;
    for (int i = 0; i < count(); ++i) l << item(i)->text();
    return l;
}

void ListBox::mousePressEvent(QMouseEvent* e)
{
    const int before = currentRow();
    QListView::mousePressEvent(e);
    const QModelIndex hit = indexAt(e->position().toPoint());
    if (hit.isValid() && hit.row() == before && e->button() == Qt::LeftButton) fire(Click);
    fireMouse(MouseDown, e);
}
void ListBox::mouseMoveEvent(QMouseEvent* e)
{
    fireMouse(MouseMove, e);
    if (!(e->buttons() & Qt::LeftButton)) QListView::mouseMoveEvent(e);
}
void ListBox::mouseReleaseEvent(QMouseEvent* e)
{
    QListView::mouseReleaseEvent(e);
    fireMouse(MouseUp, e);
}
void ListBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    QListView::mouseDoubleClickEvent(e);
    fire(DblClick);
}
void ListBox::focusInEvent(QFocusEvent* e)
{
    QListView::focusInEvent(e);
    focusIn(e);
}
void ListBox::focusOutEvent(QFocusEvent* e)
{
    QListView::focusOutEvent(e);
    focusOut(e);
}

// A list picked from refuses every typed character: it still searches.
void ListBox::refusedCharacter(QChar c)
{
    if (searchesList(c)) keyboardSearch(QString(c));
}

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QListView::currentChanged(current, previous);
    if (!m_quiet) fire(Click);
}

// Qt repaints a list whenever its window is activated or deactivated, for
// styles that draw an inactive selection apart. With one palette for both
// the list looks the same, and every window opened would repaint the lists
// of the window it came from and its own once more. A change of focus
// still repaints the list (its focus frame).
bool ListBox::viewportEvent(QEvent* e)
{
    if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate)
        && palette().isEqual(QPalette::Active, QPalette::Inactive))
        return QAbstractScrollArea::viewportEvent(e);
    return QListView::viewportEvent(e);
}

}  // namespace kit
