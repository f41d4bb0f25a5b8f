#include "kit/list_box.h"

#include "kit/type_ahead.h"

#include <QApplication>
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
    const int rows = count();
    if (rows == 0) return;
    const qint64 since = m_typedAt.isValid() ? m_typedAt.restart() : -1;
    if (since < 0) m_typedAt.start();
    int from = currentRow() >= 0 ? currentRow() : 0;
    bool skipCurrent = false;
    if (search.isEmpty() || since < 0 || since > QApplication::keyboardInputInterval()) {
        m_typed = search;
        skipCurrent = currentRow() >= 0;
    } else {
        m_typed += search;
    }
    if (m_typed.isEmpty()) return;
    // The same letter again and again walks the items that begin with it.
    const bool sameKey = m_typed.size() > 1 && m_typed.count(m_typed.back()) == m_typed.size();
    if (sameKey) skipCurrent = true;
    const QString typed = sameKey ? QString(m_typed.front()) : m_typed;
    if (skipCurrent) from = (from + 1) % rows;
    for (int n = 0; n < rows; ++n) {
        const int row = (from + n) % rows;
        if (beginsWithTyped(item(row)->text(), typed, Qt::CaseInsensitive)
            && (item(row)->flags() & Qt::ItemIsEnabled)) {
            setCurrentRow(row);
            return;
        }
    }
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
