/*
 * Puts a QLineEdit behind the Control interface and paints a long number so that its exponent
 * stays in sight. Typing and program writes both reach textMayHaveChanged through Qt's
 * textChanged, and Change fires there only if the text differs from m_last. Two pieces of state
 * wait for the focus: m_caretToEnd, which sends the caret to the end, and m_fontForText, which a
 * first text also applies. Events pass entryEvent first, then QLineEdit, and after it the Control
 * handlers.
 */
#include "kit/text_box.h"

#include "kit/edit_menu.h"
#include "kit/text_entry.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>

#include <utility>

namespace kit {

TextBox::TextBox(Parent parent, const QString& name, const Tw& place, const QString& text, int index)
    : QLineEdit(parent.widget), Control(this, parent, name, index, place)
{
    setFont(defaultFont());
    QLineEdit::setText(text);
    setCursorPosition(0);
    m_caretToEnd = true;
    m_last = text;
    setMaxLength(32767);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // A box paints all of itself: a blink of its cursor then repaints the box
    // alone, not the window's background under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Connected after the initial text and m_last are set, so construction fires no Change.
    connect(this, &QLineEdit::textChanged, this, [this] { textMayHaveChanged(); });
}

void TextBox::setFontForText(const QFont& f)
{
    if (text().isEmpty() && !hasFocus()) m_fontForText = f;
    else setFont(f);
}

void TextBox::takeFontForText()
{
    // The exchange empties the stored font, so it is applied once and cannot later override a
    // newer one.
    if (m_fontForText) setFont(*std::exchange(m_fontForText, std::nullopt));
}

void TextBox::textMayHaveChanged()
{
    // The font comes first, so that a Change handler calling showsWhole or fitting measures with
    // the right one.
    takeFontForText();
    if (text() == m_last) return;
    // Stored before firing: a handler that sets the text again is then compared with the current
    // text, not the old one.
    m_last = text();
    fire(Change);
}

void TextBox::selectWhole()
{
    // Left set, the flag would make focusInEvent move the caret and so drop this selection.
    m_caretToEnd = false;
    selectAll();
}

void TextBox::setText(const QString& t)
{
    if (t == text()) return;
    takeFontForText();
    {
        const bool outer = std::exchange(m_byCode, true);
        QLineEdit::setText(t);
        m_byCode = outer;
    }
    // A text the program writes shows from its start, as the system's text
    // boxes show it (a long number must not show its middle); where the user
    // is typing, the caret stays at the end.
    if (!hasFocus()) {
        setCursorPosition(0);
        m_caretToEnd = true;
    }
    rethrowPending();
}

bool TextBox::event(QEvent* e)
{
    if (entryEvent(*this, this, e)) {
        // The middle button's paste, taken there, is still a button's release.
        if (e->type() == QEvent::MouseButtonRelease) fireMouse(MouseUp, static_cast<QMouseEvent*>(e));
        return true;
    }
    return QLineEdit::event(e);
}

void TextBox::contextMenuEvent(QContextMenuEvent* e) { showAllowedContextMenu(createStandardContextMenu(), *this, e); }

// Where QLineEdit draws its line of text.
QRect TextBox::textRect() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    // QLineEdit keeps 2 pixels free on each side inside its contents: a contents width of 100
    // leaves 96 for text.
    return r.adjusted(2, 0, -2, 0);
}

bool TextBox::showsWhole(const QString& text) const
{
    return QFontMetrics(font()).horizontalAdvance(text) <= textRect().width();
}

QString TextBox::fitting(const std::function<QString(int)>& figure, int most) const
{
    QString s;
    // If figure(15) and figure(14) are too wide and figure(13) fits, the loop stops with the
    // latter in s; if none fits, s ends as figure(1).
    for (int n = most; n >= 1; --n)
        if (showsWhole(s = figure(n))) break;
    return s;
}

QString TextBox::shownText() const
{
    const QString t = text();
    // A masked echo mode returns the real text, which paintEvent finds equal to text() and leaves
    // to QLineEdit to mask.
    if (hasFocus() || echoMode() != Normal || showsWhole(t)) return t;
    const QFontMetrics fm(font());
    const int room = textRect().width();
    static const QRegularExpression number(QStringLiteral("^([-+]?\\d+)([.,]\\d+)?([Ee][-+]?\\d+)$"));
    const QRegularExpressionMatch m = number.match(t);
    if (!m.hasMatch()) return t;
    const QString whole = m.captured(1), exponent = m.captured(3);
    const QString mantissa = whole + m.captured(2);
    // Drops mantissa digits from the right until the rest fits: "-1.23456e-10" is tried as
    // "-1.2345…e-10", then "-1.234…e-10". The sign and the digits before the separator are never
    // shortened.
    for (qsizetype n = mantissa.size() - 1; n > whole.size(); --n) {
        const QString s = mantissa.left(n) + QChar(0x2026) + exponent;
        if (fm.horizontalAdvance(s) <= room) return s;
    }
    return whole + QChar(0x2026) + exponent;
}

void fillUnder(QWidget* box, QPaintEvent* e)
{
    // The rounded corners of the frame show what lies around the box.
    QPainter p(box);
    const QWidget* around = box->parentWidget() ? box->parentWidget() : box;
    p.fillRect(e->rect(), around->palette().brush(around->backgroundRole()));
}

void TextBox::paintEvent(QPaintEvent* e)
{
    // Its painter ends with the call, as it must: only one painter at a time may be active on a
    // widget.
    fillUnder(this, e);
    const QString shown = shownText();
    // QLineEdit draws the ordinary case with its cursor and selection; the drawing below needs
    // neither, since a shortened text occurs only without focus.
    if (shown == text()) {
        QLineEdit::paintEvent(e);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    const QRect r = textRect();
    p.setClipRect(r);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // Resolves leading and trailing alignment for right-to-left layouts; the mask leaves the
    // vertical part to AlignVCenter below.
    const Qt::Alignment h = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    p.drawText(r, int(h | Qt::AlignVCenter), shown);
}

void TextBox::setAlignment(int a)
{
    QLineEdit::setAlignment(a == AlignRight        ? Qt::AlignRight | Qt::AlignVCenter
                                : a == AlignCenter ? Qt::AlignHCenter | Qt::AlignVCenter
                                                   : Qt::AlignLeft | Qt::AlignVCenter);
}

// The caret may stand at either end of a selection, so the selection's own start is used.
int TextBox::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }
void TextBox::setSelStart(int pos) { setCursorPosition(qBound(0, pos, int(text().size()))); }
int TextBox::SelLength() const { return int(selectedText().size()); }
void TextBox::setSelLength(int n)
{
    // Counts from the caret, so setSelStart has to come first. With 10 characters and the caret at
    // 7, a length of 5 is cut to 3.
    const int start = cursorPosition();
    setSelection(start, qBound(0, n, int(text().size()) - start));
}
void TextBox::setSelText(const QString& t)
{
    {
        const bool outer = std::exchange(m_byCode, true);
        insert(t);
        m_byCode = outer;
    }
    rethrowPending();
}

void TextBox::focusInEvent(QFocusEvent* e)
{
    // Shown from its start while unfocused; typing goes on at the end (a
    // click still puts the caret where it points, Tab still selects all).
    if (m_caretToEnd) {
        // The caret moves before QLineEdit handles the focus; moved afterwards, it would undo the
        // selection Tab makes.
        m_caretToEnd = false;
        setCursorPosition(int(text().size()));
    }
    takeFontForText();
    QLineEdit::focusInEvent(e);
    focusIn(e);
}
void TextBox::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    focusOut(e);
}
void TextBox::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    fireMouse(MouseDown, e);
}
void TextBox::mouseReleaseEvent(QMouseEvent* e)
{
    QLineEdit::mouseReleaseEvent(e);
    fireMouse(MouseUp, e);
    // Click follows MouseUp, and only for a left button released inside the box; dragging out
    // before the release gives none.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) fire(Click);
}
void TextBox::mouseMoveEvent(QMouseEvent* e)
{
    QLineEdit::mouseMoveEvent(e);
    fireMouse(MouseMove, e);
}
void TextBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt sends a double click in place of the second press, so that press fires DblClick without a
    // MouseDown, while its release still fires MouseUp.
    QLineEdit::mouseDoubleClickEvent(e);
    fire(DblClick);
}

}  // namespace kit
