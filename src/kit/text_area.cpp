/*
 * Puts a QPlainTextEdit behind the Control interface, with LF line breaks in the editor and CR LF
 * in the text handed out. Edits by the user or the program end in Qt's textChanged, where a
 * comparison with m_last decides whether Change fires. Text that Qt pastes or drops is entered by
 * enterText.
 */
#include "kit/text_area.h"

#include "kit/caption.h"
#include "kit/edit_menu.h"
#include "kit/text_entry.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace kit {

TextArea::TextArea(Parent parent, const QString& name, const Tw& place, const QString& text, int index)
    : QPlainTextEdit(parent.widget), Control(this, parent, name, index, place)
{
    setFont(defaultFont());
    QPlainTextEdit::setPlainText(displayLines(text));
    // Set before the connection below, so the initial text fires no Change.
    m_last = Text();
    connect(this, &QPlainTextEdit::textChanged, this, [this] { textMayHaveChanged(); });
}

QString TextArea::Text() const
{
    QString s = toPlainText();
    s.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return s;
}

void TextArea::setText(const QString& t)
{
    // The same text set again must stop here: setPlainText would reset the caret and the undo
    // history.
    if (displayLines(t) == toPlainText()) return;
    QPlainTextEdit::setPlainText(displayLines(t));
    rethrowPending();
}

void TextArea::setScrollBars(bool vertical, bool horizontal)
{
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Without a horizontal bar the lines wrap, so that their ends stay in reach.
    setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TextArea::textMayHaveChanged()
{
    const QString now = Text();
    if (now == m_last) return;
    m_last = now;
    fire(Change);
}

// For this editor entryEvent takes only the editing shortcuts; an input method's commit it
// corrects in place and returns false, so Qt enters what is left.
bool TextArea::event(QEvent* e) { return entryEvent(*this, this, e) || QPlainTextEdit::event(e); }

// Every paste, the middle button's and a drop's included, comes here.
bool TextArea::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText() && editable(*this) && admitted(*this, source->text(), Entry::Pasted);
}

void TextArea::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText()) enterText(*this, source->text());
}

void TextArea::contextMenuEvent(QContextMenuEvent* e)
{
    showAllowedContextMenu(createStandardContextMenu(e->pos()), *this, e);
}

void TextArea::focusInEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusInEvent(e);
    focusIn(e);
}
void TextArea::focusOutEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusOutEvent(e);
    focusOut(e);
}
void TextArea::mouseDoubleClickEvent(QMouseEvent* e)
{
    QPlainTextEdit::mouseDoubleClickEvent(e);
    fire(DblClick);
}

}  // namespace kit
