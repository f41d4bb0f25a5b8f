#include "kit/list_box.h"

#include <QFocusEvent>
#include <QMouseEvent>

namespace kit {

ListBox::ListBox(Parent parent, const QString& name, const Tw& place, int index)
    : QListWidget(parent.widget), Control(this, parent, name, index, place)
{
    setFont(defaultFont());
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (!m_quiet) fire(Click);
    });
}

void ListBox::AddItem(const QString& item, int at)
{
    m_quiet = true;
    if (at < 0 || at > count()) addItem(item);
    else insertItem(at, item);
    m_quiet = false;
}

void ListBox::AddItems(const QStringList& items)
{
    // One insertion: the view re-lays itself and restarts its timers for
    // every row inserted, which made long lists a good part of a load.
    m_quiet = true;
    addItems(items);
    m_quiet = false;
}

void ListBox::RemoveItem(int i)
{
    if (i < 0 || i >= count()) kit::raise(ErrInvalidCall);
    m_quiet = true;
    delete takeItem(i);
    m_quiet = false;
}

void ListBox::Clear()
{
    m_quiet = true;
    clear();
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
    QListWidget::mousePressEvent(e);
    const QModelIndex hit = indexAt(e->position().toPoint());
    if (hit.isValid() && hit.row() == before && e->button() == Qt::LeftButton) fire(Click);
    fireMouse(MouseDown, e);
}
void ListBox::mouseMoveEvent(QMouseEvent* e)
{
    fireMouse(MouseMove, e);
    if (!(e->buttons() & Qt::LeftButton)) QListWidget::mouseMoveEvent(e);
}
void ListBox::mouseReleaseEvent(QMouseEvent* e)
{
    QListWidget::mouseReleaseEvent(e);
    fireMouse(MouseUp, e);
}
void ListBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    QListWidget::mouseDoubleClickEvent(e);
    fire(DblClick);
}
void ListBox::focusInEvent(QFocusEvent* e)
{
    QListWidget::focusInEvent(e);
    focusIn(e);
}
void ListBox::focusOutEvent(QFocusEvent* e)
{
    QListWidget::focusOutEvent(e);
    focusOut(e);
}

// Qt's own type-ahead, with its items compared from their first non-blank
// character as well (beginsWithTyped).
void ListBox::keyboardSearch(const QString& search)
{
    const int row = m_search.find(
        search, currentRow(), count(), [this](int r) { return item(r)->text(); },
        [this](int r) { return bool(item(r)->flags() & Qt::ItemIsEnabled); });
    if (row >= 0) setCurrentRow(row);
}

// A list picked from refuses every typed character: it still searches.
void ListBox::refusedCharacter(QChar c)
{
    if (searchesList(c)) keyboardSearch(QString(c));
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
    return QListWidget::viewportEvent(e);
}

}  // namespace kit
