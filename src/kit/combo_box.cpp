#include "kit/combo_box.h"

#include "kit/edit_menu.h"
#include "kit/text_box.h"
#include "kit/text_entry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWheelEvent>

namespace kit {

namespace {
// One completer with no list, never used to complete: it only stands in an
// edit while QComboBox adopts the edit (see the constructor).
QCompleter* standInCompleter()
{
    static QPointer<QCompleter> c;
    if (!c) c = new QCompleter(qApp);
    return c;
}
// The list's edit field paints all of itself, as a text box does: a blink
// of its cursor repaints the field alone.
class OpaqueEdit : public QLineEdit {
public:
    explicit OpaqueEdit(QWidget* parent) : QLineEdit(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        fillUnder(this, e);
        QLineEdit::paintEvent(e);
    }
};

}  // namespace

ComboBox::ComboBox(Parent parent, const QString& name, const Tw& place, Style style, int index)
    : QComboBox(parent.widget), Control(this, parent, name, index, place), m_style(style)
{
    setFont(defaultFont());
    setMaxVisibleItems(8);
    setFocusPolicy(Qt::StrongFocus);
    setModel(new ListItems(0, 1, this));
    if (style == DropDownCombo) {
        // What setEditable(true) does, less building the popup list now.
        auto* edit = new OpaqueEdit(this);
        edit->setPalette(palette());
        // An edit without a completer gets one of Qt's own, built over the
        // list's model and thrown away just below; a stand-in spares that.
        edit->setCompleter(standInCompleter());
        setLineEdit(edit);
        m_scrollPending = true;
        setCompleter(nullptr);
        setInsertPolicy(QComboBox::NoInsert);
        // An editable list shows its own text, no current item: items put
        // into an empty list leave it so, as Qt leaves a list with a
        // placeholder (which an editable list never paints), instead of
        // writing the first item into the edit field for keepText to undo.
        setPlaceholderText(QStringLiteral(" "));
        lineEdit()->installEventFilter(this);
        // Finishing an edit (focus out, Enter) on a text equal to an item is
        // no pick here: only the user's choice of an item raises Click.
        disconnect(lineEdit(), SIGNAL(editingFinished()), this, SLOT(_q_editingFinished()));
        disconnect(lineEdit(), SIGNAL(returnPressed()), this, SLOT(_q_returnPressed()));
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] { typed(); });
        // A paste from the context menu changes the text without textEdited.
        connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
            if (lineEdit()->text() != m_text && !signalsBlocked() && !m_popupClosing) typed();
        });
    }
    connect(this, &QComboBox::activated, this, [this](int i) {
        m_popupClosing = false;
        if (m_style == DropDownCombo) {
            m_pick = i;
            m_text = itemText(i);
            QSignalBlocker b(lineEdit());
            lineEdit()->setText(m_text);
        }
        fire(Click);
    });
}

// An editable list keeps the focus while its edit field shows the text:
// keys and an input method's text come to the list, which hands them to
// the field past the field's event filter. They take the box's routes here.
bool ComboBox::event(QEvent* e)
{
    if (lineEdit() && (e->type() == QEvent::KeyPress || e->type() == QEvent::InputMethod)
        && entryEvent(*this, lineEdit(), e))
        return true;
    const bool handled = QComboBox::event(e);
    // The list paints all of itself: its focus coming or going repaints the
    // list alone, not the window under it. The style's polish clears it.
    if (e->type() == QEvent::Polish) setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

// A font change makes QComboBox build its popup list and lay out every
// item; windows set fonts on many lists at load, most never opened. The
// popup takes the font when it is first needed.
void ComboBox::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange) {
        m_fontPending = true;
        QWidget::changeEvent(e);
        return;
    }
    QComboBox::changeEvent(e);
}

void ComboBox::applyFont() const
{
    if (!m_fontPending) return;
    m_fontPending = false;
    QEvent change(QEvent::FontChange);
    const_cast<ComboBox*>(this)->QComboBox::changeEvent(&change);
}

void ComboBox::showPopup()
{
    applyFont();
    currentFromText();
    if (m_scrollPending) {
        m_scrollPending = false;
        view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    QComboBox::showPopup();
}

// A pick from the opened list closes it, then Qt writes the item into the
// edit field and reports the pick: that write is part of the pick (a Click),
// not an edit (a Change). A list closed without a pick ends the mark by the
// next turn of the event loop.
void ComboBox::hidePopup()
{
    if (m_style == DropDownCombo) {
        m_popupClosing = true;
        QMetaObject::invokeMethod(
            this, [this] { m_popupClosing = false; }, Qt::QueuedConnection);
    }
    QComboBox::hidePopup();
}

QSize ComboBox::sizeHint() const
{
    applyFont();
    return QComboBox::sizeHint();
}

QSize ComboBox::minimumSizeHint() const
{
    applyFont();
    return QComboBox::minimumSizeHint();
}

void ComboBox::typed()
{
    const QString now = lineEdit()->text();
    if (now == m_text) return;
    m_text = now;
    m_pick = -1;
    fire(Change);
}

// After the list changed, an editable list shows the text it had, with no
// item current. Only an insertion into an empty list moves them; rewriting
// an unchanged text would lay it out again and move the caret.
void ComboBox::keepText()
{
    if (currentIndex() != -1) setCurrentIndex(-1);
    if (lineEdit()->text() != m_text) {
        QSignalBlocker b(lineEdit());
        lineEdit()->setText(m_text);
    }
}

void ComboBox::AddItem(const QString& item, int at)
{
    QSignalBlocker block(this);
    const int cur = currentIndex();
    if (at < 0 || at > count()) addItem(item);
    else insertItem(at, item);
    if (m_style == DropDownCombo) {
        if (m_pick >= 0 && at >= 0 && at <= m_pick) ++m_pick;
        keepText();
    } else {
        setCurrentIndex(cur < 0 ? -1 : (at >= 0 && at <= cur ? cur + 1 : cur));
    }
}

void ComboBox::AddItems(const QStringList& items)
{
    if (items.isEmpty()) return;
    // One insertion: item by item, each row re-laid the list and rewrote the
    // text, which made filling a long list a good part of a window's load.
    QSignalBlocker block(this);
    const int cur = currentIndex();
    insertItems(count(), items);
    if (m_style == DropDownCombo) {
        keepText();
    } else {
        setCurrentIndex(cur);
    }
}

void ComboBox::RemoveItem(int i)
{
    if (i < 0 || i >= count()) kit::raise(ErrInvalidCall);
    QSignalBlocker block(this);
    removeItem(i);
    if (m_style == DropDownCombo) {
        if (m_pick == i) m_pick = -1;
        else if (m_pick > i) --m_pick;
        keepText();
    }
}

void ComboBox::Clear()
{
    QSignalBlocker block(this);
    clear();
    m_pick = -1;
    if (m_style == DropDownCombo) {
        QSignalBlocker b(lineEdit());
        lineEdit()->setText(m_text);
    }
}

void ComboBox::setItems(const QStringList& items)
{
    if (items != this->items()) {
        Clear();
        AddItems(items);
        return;
    }
    // What Clear and AddItems leave: no item current, and an editable
    // list's text as if written again (caret at its end, nothing selected,
    // nothing to undo); an edit field already so is not laid out again.
    QSignalBlocker block(this);
    m_pick = -1;
    if (currentIndex() != -1) setCurrentIndex(-1);
    if (m_style == DropDownCombo) {
        QLineEdit* e = lineEdit();
        if (e->text() != m_text || e->cursorPosition() != m_text.size() || e->hasSelectedText() || e->isModified()
            || e->isUndoAvailable() || e->isRedoAvailable()) {
            QSignalBlocker b(e);
            e->setText(m_text);
        }
    }
}

QString ComboBox::List(int i) const
{
    if (i < 0 || i >= count()) return {};
    return itemText(i);
}

QStringList ComboBox::items() const
{
    QStringList l;
    for (int i = 0; i < count(); ++i) l << itemText(i);
    return l;
}

int ComboBox::ListIndex() const
{
    if (m_style == DropDownList) return currentIndex();
    if (m_pick >= 0 && m_pick < count() && itemText(m_pick) == m_text) return m_pick;
    for (int i = 0; i < count(); ++i)
        if (itemText(i) == m_text) return i;
    return -1;
}

void ComboBox::setListIndex(int i)
{
    if (i < -1 || i >= count()) kit::raise(ErrInvalidCall);
    if (i == ListIndex()) return;
    if (m_style == DropDownList) {
        QSignalBlocker block(this);
        setCurrentIndex(i);
    } else {
        m_pick = i;
        m_text = i >= 0 ? itemText(i) : QString();
        QSignalBlocker block(this);
        setCurrentIndex(-1);
        QSignalBlocker b(lineEdit());
        lineEdit()->setText(m_text);
    }
    fire(Click);
    rethrowPending();
}

QString ComboBox::Text() const
{
    noteRead(this);
    if (m_style == DropDownList) return currentIndex() >= 0 ? itemText(currentIndex()) : QString();
    return m_text;
}

void ComboBox::setText(const QString& t)
{
    if (m_style == DropDownList) {
        const int i = findText(t, Qt::MatchExactly);
        if (i < 0) return;  // a drop-down list shows only its items
        {
            QSignalBlocker block(this);
            setCurrentIndex(i);
        }
        fire(Click);
        rethrowPending();
        return;
    }
    if (t == m_text) return;
    m_text = t;
    m_pick = -1;
    {
        QSignalBlocker b(lineEdit());
        lineEdit()->setText(t);
    }
    fire(Change);
    rethrowPending();
}

void ComboBox::pickItem(int i)
{
    // What choosing an item in the opened list does, without opening it.
    {
        QSignalBlocker block(this);
        setCurrentIndex(m_style == DropDownList ? i : -1);
    }
    emit activated(i);
}

void ComboBox::paintEvent(QPaintEvent* e)
{
    fillUnder(this, e);
    QComboBox::paintEvent(e);
}

void ComboBox::currentFromText()
{
    if (m_style != DropDownCombo) return;
    const int i = ListIndex();
    if (currentIndex() == i) return;
    QSignalBlocker block(this);
    QSignalBlocker b(lineEdit());
    setCurrentIndex(i);
    if (lineEdit()->text() != m_text) lineEdit()->setText(m_text);
}

void ComboBox::keyPressEvent(QKeyEvent* e)
{
    // Qt moves an editable list from its current item, which a text the
    // program set, a text typed or a list refilled leaves unset: the first
    // press then only picked the first item, or nothing. Here the move
    // starts from the item the text shows, and picks (Click, no Change).
    if (m_style == DropDownCombo && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        int step = 0;
        if (e->key() == Qt::Key_Up || e->key() == Qt::Key_PageUp) step = -1;
        else if (e->key() == Qt::Key_Down || e->key() == Qt::Key_PageDown) step = 1;
        if (step != 0) {
            e->accept();
            const int from = ListIndex();
            const int to = from < 0 ? (step > 0 ? 0 : -1) : from + step;
            if (to >= 0 && to < count()) pickItem(to);
            return;
        }
    }
    QComboBox::keyPressEvent(e);
}

// A character the key handler refused: in a list one types into it is
// refused typing; in a list picked from only, a search.
void ComboBox::refusedCharacter(QChar c)
{
    if (!searchesList(c) || (m_style == DropDownCombo && controlTakesTyping(*this))) return;
    seek(c);
}

// What Qt's closed drop-down list does with a character typed (the search
// of its opened list, from the item shown), for the characters that do not
// come to it: those of a list picked from only, and those a key handler
// refuses.
void ComboBox::seek(QChar c)
{
    const int from = ListIndex();
    QAbstractItemView* list = view();
    list->setCurrentIndex(model()->index(from, modelColumn()));
    list->keyboardSearch(QString(c));
    const int row = list->currentIndex().row();
    if (row >= 0 && row != from) pickItem(row);
}

void ComboBox::wheelEvent(QWheelEvent* e) { e->ignore(); }
void ComboBox::focusInEvent(QFocusEvent* e)
{
    QComboBox::focusInEvent(e);
    focusIn(e);
}
void ComboBox::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    focusOut(e);
}

void ComboBox::contextMenuEvent(QContextMenuEvent* e)
{
    // From the keyboard the menu is asked of the list itself.
    if (lineEdit()) showAllowedContextMenu(lineEdit()->createStandardContextMenu(), *this, e);
    else QComboBox::contextMenuEvent(e);
}

bool ComboBox::eventFilter(QObject* o, QEvent* e)
{
    if (lineEdit() && o == lineEdit() && entryEvent(*this, lineEdit(), e)) return true;
    if (lineEdit() && o == lineEdit() && e->type() == QEvent::MouseButtonDblClick) fire(DblClick);
    if (lineEdit() && o == lineEdit() && e->type() == QEvent::ContextMenu) {
        showAllowedContextMenu(lineEdit()->createStandardContextMenu(), *this, static_cast<QContextMenuEvent*>(e));
        return true;
    }
    return QComboBox::eventFilter(o, e);
}

}  // namespace kit
