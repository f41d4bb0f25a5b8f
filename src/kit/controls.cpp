#include "kit/controls.h"

#include "kit/keys.h"
#include "kit/msgbox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QPointer>
#include <QStandardItemModel>
#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <QStyleOptionSlider>
#include <QRegularExpression>
#include <QStylePainter>
#include <QWheelEvent>

namespace kit {

namespace {

// One palette change for the roles together: each change is resolved and
// handed down to every child.
void setPaletteColor(QWidget* w, std::initializer_list<QPalette::ColorRole> roles, const QColor& c)
{
    QPalette p = w->palette();
    for (QPalette::ColorRole role : roles) p.setColor(role, c);  // in every colour group
    w->setPalette(p);
}

// A raised or sunken 3D face in the classic style.
void drawFace(QPainter& p, const QRect& r, const QColor& face, bool sunken, bool focus)
{
    p.fillRect(r, face);
    const QColor light = face.lighter(150), dark = face.darker(160), darker = QColor(64, 64, 64);
    const QRect a = r.adjusted(0, 0, -1, -1);
    p.setPen(sunken ? darker : QColor(255, 255, 255));
    p.drawLine(a.topLeft(), a.topRight());
    p.drawLine(a.topLeft(), a.bottomLeft());
    p.setPen(sunken ? QColor(255, 255, 255) : darker);
    p.drawLine(a.bottomLeft(), a.bottomRight());
    p.drawLine(a.topRight(), a.bottomRight());
    const QRect b = a.adjusted(1, 1, -1, -1);
    p.setPen(sunken ? dark : light);
    p.drawLine(b.topLeft(), b.topRight());
    p.drawLine(b.topLeft(), b.bottomLeft());
    p.setPen(sunken ? light : dark);
    p.drawLine(b.bottomLeft(), b.bottomRight());
    p.drawLine(b.topRight(), b.bottomRight());
    if (focus) {
        QPen pen(Qt::black, 1, Qt::DotLine);
        p.setPen(pen);
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

void drawButtonContent(QPainter& p, QWidget* w, const QRect& r, const QString& caption, const Picture& pic,
                       bool sunken, const QFont* captionFont = nullptr)
{
    const QFont& font = captionFont ? *captionFont : w->font();
    const QRect inner = r.adjusted(2, 2, -2, -2).translated(sunken ? 1 : 0, sunken ? 1 : 0);
    const QColor text = w->isEnabled() ? w->palette().color(QPalette::ButtonText) : QColor(128, 128, 128);
    if (!pic.isNull()) {
        QPixmap pm = pic.pixmap();
        int y = inner.top() + (inner.height() - pm.height()) / 2;
        if (!caption.isEmpty()) y = inner.top() + 2;
        const int x = inner.left() + (inner.width() - pm.width()) / 2;
        if (!w->isEnabled()) p.setOpacity(0.4);
        p.drawPixmap(x, y, pm);
        p.setOpacity(1.0);
        if (!caption.isEmpty()) {
            p.setPen(text);
            p.setFont(font);
            p.drawText(inner.adjusted(0, pm.height(), 0, 0), Qt::AlignCenter | Qt::TextShowMnemonic, caption);
        }
        return;
    }
    p.setPen(text);
    p.setFont(font);
    p.drawText(inner, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, caption);
}
// A check box or option button: in the graphical style a button face, sunk
// while on (true: painted); else only its background, under the platform's
// own drawing of the box and caption.
bool paintStateFace(QAbstractButton* b, const QColor& back, bool graphical, const QFont& captionFont)
{
    QPainter p(b);
    if (graphical) {
        const bool sunken = b->isChecked() || b->isDown();
        drawFace(p, b->rect(), back, sunken, b->hasFocus());
        drawButtonContent(p, b, b->rect(), b->text(), Picture(), sunken, &captionFont);
        return true;
    }
    p.fillRect(b->rect(), back);
    return false;
}
}  // namespace

QString displayLines(const QString& text)
{
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QFont fittedFont(const QFont& font, const QRectF& room, int flags, const QString& text)
{
    // Blanks and line breaks at the end draw nothing.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace()) --end;
    if (end == 0 || room.isEmpty()) return font;
    const QString shown = text.left(end);
    auto fits = [&](const QFont& f) {
        const QFontMetricsF fm(f);
        const QRectF need = fm.boundingRect(room, flags, shown);
        // One line taller than the room shows no more for being narrower.
        return need.width() <= room.width() + 0.5
            && (need.height() <= room.height() + 0.5 || need.height() <= fm.height() + 0.5);
    };
    if (fits(font)) return font;
    QFont f = font;
    for (int stretch : {96, 92, 88, 85}) {
        f.setStretch(stretch);
        if (fits(f)) return f;
    }
    return font;
}

// ---------------------------------------------------------------- Control

namespace {

// Where twips 0,0 of a container lie in its widget.
QPoint originIn(const QWidget* container)
{
    auto* box = dynamic_cast<const PictureBox*>(container);
    return box ? box->clientOrigin() : QPoint();
}

}  // namespace

Control::Control(QWidget* self, Parent parent, const QString& name, int index, const Tw& place)
    : m_self(self), m_name(name), m_index(index), m_place(place)
{
    self->setParent(parent.widget);
    self->setObjectName(name);
    self->setGeometry(place.toPixels().translated(originIn(parent.widget)));
}

Form* Control::form() const
{
    for (QWidget* w = m_self; w; w = w->parentWidget())
        if (auto* f = dynamic_cast<Form*>(w)) return f;
    return nullptr;
}

Control* controlOf(QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        if (auto* c = dynamic_cast<Control*>(w)) return c;
        if (dynamic_cast<Form*>(w)) return nullptr;
    }
    return nullptr;
}

void Control::Move(int left, int top, int width, int height)
{
    m_place.left = left;
    m_place.top = top;
    if (width >= 0) m_place.width = width;
    if (height >= 0) m_place.height = height;
    m_self->setGeometry(m_place.toPixels().translated(originIn(m_self->parentWidget())));
}

void Control::setBackColor(const QColor& c)
{
    m_back = c;
    m_self->setAutoFillBackground(true);
    setPaletteColor(m_self, {QPalette::Base, QPalette::Window, QPalette::Button}, c);
    m_self->update();
}

void Control::setForeColor(const QColor& c)
{
    m_fore = c;
    setPaletteColor(m_self, {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}, c);
    m_self->update();
}

void Control::SetFocus()
{
    m_self->setFocus(Qt::OtherFocusReason);
    // Qt moves the focus only in an active window; the runner and code expect
    // the focus handlers to run at once.
    if (QApplication::focusWidget() != m_self && m_self->focusProxy() == nullptr) {
        if (auto* f = form()) {
            if (!f->isActiveWindow()) f->activateWindow();
        }
    }
}

void Control::setTabStop(bool on) { m_self->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }

void Control::userClick() { fire(Click); }
void Control::userDblClick() { fire(DblClick); }

void Control::fire(const std::function<void()>& handler) const
{
    if (!handler) return;
    Form* f = form();
    if (!f || !f->eventsEnabled()) return;
    invoke(f, handler);
}

void Control::fireMouse(const std::function<void(int, int, double, double)>& h, QMouseEvent* e) const
{
    if (!h) return;
    const int b = e->type() == QEvent::MouseButtonRelease ? buttonMask(e->button()) : buttonMask(e->buttons());
    const int s = modifierMask(e->modifiers());
    const double x = tw(int(e->position().x())), y = tw(int(e->position().y()));
    fire([&] { h(b, s, x, y); });
}

void Control::focusIn() { fire(GotFocus); }
void Control::focusOut() { fire(LostFocus); }

// ---------------------------------------------------------------- TextBox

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
    connect(this, &QLineEdit::textChanged, this, [this] { textMayHaveChanged(); });
}

void TextBox::textMayHaveChanged()
{
    if (text() == m_last) return;
    m_last = text();
    fire(Change);
}

void TextBox::setText(const QString& t)
{
    if (t == text()) return;
    QLineEdit::setText(t);
    // A text the program writes shows from its start, as the system's text
    // boxes show it (a long number must not show its middle); where the user
    // is typing, the caret stays at the end.
    if (!hasFocus()) {
        setCursorPosition(0);
        m_caretToEnd = true;
    }
    rethrowPending();
}

namespace {
// Whether a control's own key handler lets this KeyPress code (or KeyDown
// code) through unchanged.
bool controlAllowsKey(const Control& c, int code, bool keyDown)
{
    try {
        int k = code;
        if (keyDown) {
            if (c.KeyDown) c.KeyDown(k, 0);
        } else if (c.KeyPress) {
            c.KeyPress(k);
        }
        return k == code;
    } catch (...) {
        return false;
    }
}

// Whether a control's key handler lets any printable character through.
bool controlTakesTyping(const Control& c)
{
    if (!c.KeyPress) return true;
    for (int code = 32; code < 127; ++code)
        if (controlAllowsKey(c, code, false)) return true;
    return false;
}

// A text box's context menu (Qt's standard one, of a line edit or a text
// area, made by the caller). Copying and selecting all change nothing:
// every box offers them, whatever its key handlers refuse (Ctrl+C stays
// theirs), named as the system's own boxes name them. The edits come only
// as far as the control's own key handlers let them through (a box that
// refuses Ctrl+V is not pasted into from its menu either), and not at all
// in a box that takes no typed character: a result is copied, never
// deleted from its menu. The entries are known by their shortcuts (Ctrl+Z,
// Ctrl+Y, Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+A); the one without a shortcut is
// Delete.
void showAllowedContextMenu(QMenu* menu, bool readOnly, const Control& c, QContextMenuEvent* e)
{
    const bool edits = !readOnly && controlTakesTyping(c);
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        const QString t = a->text();
        const qsizetype tab = t.indexOf(QLatin1Char('\t'));
        QKeyCombination k;
        if (tab >= 0) {
            const QKeySequence seq = QKeySequence::fromString(t.mid(tab + 1), QKeySequence::NativeText);
            if (!seq.isEmpty()) k = seq[0];
        }
        const bool ctrlLetter = k.keyboardModifiers() == Qt::ControlModifier && k.key() >= Qt::Key_A && k.key() <= Qt::Key_Z;
        if (ctrlLetter && (k.key() == Qt::Key_C || k.key() == Qt::Key_A)) {
            a->setText((k.key() == Qt::Key_C ? QStringLiteral("&Копировать") : QStringLiteral("Выделить все")) + t.mid(tab));
            continue;
        }
        bool allowed = edits;
        if (edits) {
            if (tab < 0)
                allowed = controlAllowsKey(c, vbKeyDelete, true);
            else if (ctrlLetter)
                allowed = controlAllowsKey(c, k.key() - Qt::Key_A + 1, false);
            else if (k.keyboardModifiers() == (Qt::ControlModifier | Qt::ShiftModifier) && k.key() == Qt::Key_Z)
                allowed = controlAllowsKey(c, 25, false);  // redo, Ctrl+Y elsewhere
        }
        if (!allowed) {
            menu->removeAction(a);
            delete a;
        }
    }
    // No separator at either end or twice in a row.
    QAction* last = nullptr;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() && (!last || last->isSeparator())) {
            menu->removeAction(a);
            delete a;
            continue;
        }
        last = a;
    }
    if (last && last->isSeparator()) {
        menu->removeAction(last);
        delete last;
    }
    e->accept();
    if (menu->actions().isEmpty()) {
        delete menu;
        return;
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}
}  // namespace

bool TextBox::allowsKey(int code, bool keyDown) const { return controlAllowsKey(*this, code, keyDown); }
bool TextBox::takesTyping() const { return controlTakesTyping(*this); }

void TextBox::contextMenuEvent(QContextMenuEvent* e) { showAllowedContextMenu(createStandardContextMenu(), isReadOnly(), *this, e); }

// Where QLineEdit draws its line of text.
QRect TextBox::textRect() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    return r.adjusted(2, 0, -2, 0);
}

QString TextBox::shownText() const
{
    const QString t = text();
    if (hasFocus() || echoMode() != Normal) return t;
    const QFontMetrics fm(font());
    const int room = textRect().width();
    if (fm.horizontalAdvance(t) <= room) return t;
    static const QRegularExpression number(QStringLiteral("^([-+]?\\d+)([.,]\\d+)?([Ee][-+]?\\d+)$"));
    const QRegularExpressionMatch m = number.match(t);
    if (!m.hasMatch()) return t;
    const QString whole = m.captured(1), exponent = m.captured(3);
    const QString mantissa = whole + m.captured(2);
    for (qsizetype n = mantissa.size() - 1; n > whole.size(); --n) {
        const QString s = mantissa.left(n) + QChar(0x2026) + exponent;
        if (fm.horizontalAdvance(s) <= room) return s;
    }
    return whole + QChar(0x2026) + exponent;
}

void TextBox::paintEvent(QPaintEvent* e)
{
    const QString shown = shownText();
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
    const Qt::Alignment h = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    p.drawText(r, int(h | Qt::AlignVCenter), shown);
}


void TextBox::setAlignment(int a)
{
    QLineEdit::setAlignment(a == AlignRight ? Qt::AlignRight | Qt::AlignVCenter
                           : a == AlignCenter ? Qt::AlignHCenter | Qt::AlignVCenter
                                              : Qt::AlignLeft | Qt::AlignVCenter);
}

int TextBox::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }
void TextBox::setSelStart(int pos) { setCursorPosition(qBound(0, pos, int(text().size()))); }
int TextBox::SelLength() const { return int(selectedText().size()); }
void TextBox::setSelLength(int n)
{
    const int start = cursorPosition();
    setSelection(start, qBound(0, n, int(text().size()) - start));
}
void TextBox::setSelText(const QString& t)
{
    insert(t);
    rethrowPending();
}

void TextBox::userClick()
{
    SetFocus();
    fire(Click);
}

void TextBox::focusInEvent(QFocusEvent* e)
{
    // Shown from its start while unfocused; typing goes on at the end (a
    // click still puts the caret where it points, Tab still selects all).
    if (m_caretToEnd) {
        m_caretToEnd = false;
        setCursorPosition(int(text().size()));
    }
    QLineEdit::focusInEvent(e);
    focusIn();
}
void TextBox::focusOutEvent(QFocusEvent* e) { QLineEdit::focusOutEvent(e); focusOut(); }
void TextBox::mousePressEvent(QMouseEvent* e) { QLineEdit::mousePressEvent(e); fireMouse(MouseDown, e); }
void TextBox::mouseReleaseEvent(QMouseEvent* e)
{
    QLineEdit::mouseReleaseEvent(e);
    fireMouse(MouseUp, e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) fire(Click);
}
void TextBox::mouseMoveEvent(QMouseEvent* e) { QLineEdit::mouseMoveEvent(e); fireMouse(MouseMove, e); }
void TextBox::mouseDoubleClickEvent(QMouseEvent* e) { QLineEdit::mouseDoubleClickEvent(e); fire(DblClick); }

// ---------------------------------------------------------------- TextArea

TextArea::TextArea(Parent parent, const QString& name, const Tw& place, const QString& text, int index)
    : QPlainTextEdit(parent.widget), Control(this, parent, name, index, place)
{
    setFont(defaultFont());
    QPlainTextEdit::setPlainText(displayLines(text));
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
    if (displayLines(t) == toPlainText()) return;
    QPlainTextEdit::setPlainText(displayLines(t));
    rethrowPending();
}

void TextArea::setScrollBars(bool vertical, bool horizontal)
{
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TextArea::textMayHaveChanged()
{
    const QString now = Text();
    if (now == m_last) return;
    m_last = now;
    fire(Change);
}

void TextArea::contextMenuEvent(QContextMenuEvent* e)
{
    showAllowedContextMenu(createStandardContextMenu(e->pos()), isReadOnly(), *this, e);
}

void TextArea::focusInEvent(QFocusEvent* e) { QPlainTextEdit::focusInEvent(e); focusIn(); }
void TextArea::focusOutEvent(QFocusEvent* e) { QPlainTextEdit::focusOutEvent(e); focusOut(); }
void TextArea::mouseDoubleClickEvent(QMouseEvent* e) { QPlainTextEdit::mouseDoubleClickEvent(e); fire(DblClick); }

// ---------------------------------------------------------------- Label

Label::Label(Parent parent, const QString& name, const Tw& place, const QString& caption, int index)
    : QLabel(parent.widget), Control(this, parent, name, index, place)
{
    setFont(defaultFont());
    setAlignment(AlignLeft);
    QLabel::setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
    setCaption(caption);
}

void Label::setCaption(const QString& c)
{
    m_caption = c;
    QString shown = displayLines(c);
    if (m_mnemonic) {
        QString out;
        for (int i = 0; i < shown.size(); ++i) {
            if (shown[i] == QLatin1Char('&')) {
                if (i + 1 < shown.size() && shown[i + 1] == QLatin1Char('&')) { out += QLatin1Char('&'); ++i; }
                continue;
            }
            out += shown[i];
        }
        shown = out;
    }
    setText(shown);
    m_fitted = false;
    if (m_autoSize) {
        adjustSize();
        m_place.width = tw(width());
        m_place.height = tw(height());
    }
}

void Label::setAlignment(int a)
{
    QLabel::setAlignment(a == AlignRight ? Qt::AlignRight | Qt::AlignTop
                        : a == AlignCenter ? Qt::AlignHCenter | Qt::AlignTop
                                           : Qt::AlignLeft | Qt::AlignTop);
    m_fitted = false;
}

QRect Label::captionRect() const
{
    QRect r = contentsRect();
    const int m = margin();
    r.adjust(m, m, -m, -m);
    // A framed label keeps its text half an x from the side it is aligned
    // to; not from the top, which its lines were placed for.
    if (frameWidth() > 0) {
        const int in = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        if (alignment() & Qt::AlignLeft) r.setLeft(r.left() + in);
        if (alignment() & Qt::AlignRight) r.setRight(r.right() - in);
    }
    return r;
}

QFont Label::shownFont() const
{
    if (!m_fitted) {
        m_fitted = true;
        m_shown = m_autoSize ? font()
                             : fittedFont(font(), captionRect(), int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0), text());
    }
    return m_shown;
}

void Label::paintEvent(QPaintEvent*)
{
    // As QLabel draws plain text, in the caption's room and font.
    QPainter p(this);
    drawFrame(&p);
    p.setFont(shownFont());
    const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextForceLeftToRight;
    style()->drawItemText(&p, captionRect(), flags, palette(), isEnabled(), text(), foregroundRole());
}

void Label::resizeEvent(QResizeEvent* e)
{
    m_fitted = false;
    QLabel::resizeEvent(e);
}

void Label::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) m_fitted = false;
    QLabel::changeEvent(e);
}

void Label::setTransparent(bool on)
{
    m_transparent = on;
    setAutoFillBackground(!on);
    update();
}

void Label::setBorder(bool on)
{
    setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
    m_fitted = false;
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    setCaption(m_caption);
}

void Label::setBackColor(const QColor& c)
{
    Control::setBackColor(c);
    setAutoFillBackground(!m_transparent);
}

void Label::setForeColor(const QColor& c) { Control::setForeColor(c); }

void Label::mousePressEvent(QMouseEvent* e)
{
    m_pressed = true;
    fireMouse(MouseDown, e);
}
void Label::mouseReleaseEvent(QMouseEvent* e)
{
    fireMouse(MouseUp, e);
    if (m_pressed && e->button() == Qt::LeftButton) fire(Click);
    m_pressed = false;
}
void Label::mouseMoveEvent(QMouseEvent* e) { fireMouse(MouseMove, e); }
void Label::mouseDoubleClickEvent(QMouseEvent*) { fire(DblClick); }

// ---------------------------------------------------------------- ComboBox

namespace {
// Type-ahead: an item is found by the letters typed, from its first
// character or from its first after leading blanks (lists line their
// numbers up with blanks: "  12 х 6" is found by typing 12).
bool beginsWithTyped(QStringView item, QStringView typed, Qt::CaseSensitivity cs)
{
    if (item.startsWith(typed, cs)) return true;
    qsizetype i = 0;
    while (i < item.size() && item[i].isSpace()) ++i;
    return i > 0 && item.mid(i).startsWith(typed, cs);
}

// The items of a combo box, searched by type-ahead as above: both the
// drop-down list's search and a closed list's go through match.
class ComboItems : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                          Qt::MatchFlags flags) const override
    {
        if (role != Qt::DisplayRole || (flags & Qt::MatchTypeMask) != Qt::MatchStartsWith
            || (flags & Qt::MatchRecursive) || start.parent().isValid() || value.typeId() != QMetaType::QString)
            return QStandardItemModel::match(start, role, value, hits, flags);
        const QString typed = value.toString();
        const Qt::CaseSensitivity cs = (flags & Qt::MatchCaseSensitive) ? Qt::CaseSensitive : Qt::CaseInsensitive;
        const int rows = rowCount(), from = start.isValid() ? start.row() : 0;
        QModelIndexList found;
        for (int n = 0; n < rows && (hits < 0 || found.size() < hits); ++n) {
            const int row = from + n;
            if (row >= rows && !(flags & Qt::MatchWrap)) break;
            const QModelIndex i = index(row % rows, start.isValid() ? start.column() : 0);
            if (beginsWithTyped(i.data(Qt::DisplayRole).toString(), typed, cs)) found << i;
        }
        return found;
    }
};

// One completer with no list, never used to complete: it only stands in an
// edit while QComboBox adopts the edit (see the constructor).
QCompleter* standInCompleter()
{
    static QPointer<QCompleter> c;
    if (!c) c = new QCompleter(qApp);
    return c;
}
}  // namespace

ComboBox::ComboBox(Parent parent, const QString& name, const Tw& place, Style style, int index)
    : QComboBox(parent.widget), Control(this, parent, name, index, place), m_style(style)
{
    setFont(defaultFont());
    setMaxVisibleItems(8);
    setFocusPolicy(Qt::StrongFocus);
    setModel(new ComboItems(0, 1, this));
    if (style == DropDownCombo) {
        // What setEditable(true) does, less building the popup list now.
        auto* edit = new QLineEdit(this);
        edit->setPalette(palette());
        // An edit without a completer gets one of Qt's own, built over the
        // list's model and thrown away just below; a stand-in spares that.
        edit->setCompleter(standInCompleter());
        setLineEdit(edit);
        m_scrollPending = true;
        setCompleter(nullptr);
        setInsertPolicy(QComboBox::NoInsert);
        lineEdit()->installEventFilter(this);
        // Finishing an edit (focus out, Enter) on a text equal to an item is
        // no pick here: only the user's choice of an item raises Click.
        disconnect(lineEdit(), SIGNAL(editingFinished()), this, SLOT(_q_editingFinished()));
        disconnect(lineEdit(), SIGNAL(returnPressed()), this, SLOT(_q_returnPressed()));
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] { typed(); });
        // A paste from the context menu changes the text without textEdited.
        connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
            if (lineEdit()->text() != m_text && !signalsBlocked()) typed();
        });
    }
    connect(this, &QComboBox::activated, this, [this](int i) {
        if (m_style == DropDownCombo) {
            m_pick = i;
            m_text = itemText(i);
            QSignalBlocker b(lineEdit());
            lineEdit()->setText(m_text);
        }
        fire(Click);
    });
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

void ComboBox::userPick(int i)
{
    if (i < 0 || i >= count()) return;
    if (m_style == DropDownList) {
        QSignalBlocker block(this);
        setCurrentIndex(i);
    } else {
        QSignalBlocker block(this);
        setCurrentIndex(-1);
    }
    emit activated(i);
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
            if (to >= 0 && to < count()) userPick(to);
            return;
        }
    }
    QComboBox::keyPressEvent(e);
}

void ComboBox::wheelEvent(QWheelEvent* e) { e->ignore(); }
void ComboBox::focusInEvent(QFocusEvent* e) { QComboBox::focusInEvent(e); focusIn(); }
void ComboBox::focusOutEvent(QFocusEvent* e) { QComboBox::focusOutEvent(e); focusOut(); }

void ComboBox::contextMenuEvent(QContextMenuEvent* e)
{
    // From the keyboard the menu is asked of the list itself.
    if (lineEdit()) showAllowedContextMenu(lineEdit()->createStandardContextMenu(), lineEdit()->isReadOnly(), *this, e);
    else QComboBox::contextMenuEvent(e);
}

bool ComboBox::eventFilter(QObject* o, QEvent* e)
{
    if (lineEdit() && o == lineEdit() && e->type() == QEvent::MouseButtonDblClick) fire(DblClick);
    if (lineEdit() && o == lineEdit() && e->type() == QEvent::ContextMenu) {
        showAllowedContextMenu(lineEdit()->createStandardContextMenu(), lineEdit()->isReadOnly(), *this,
                               static_cast<QContextMenuEvent*>(e));
        return true;
    }
    return QComboBox::eventFilter(o, e);
}

// ---------------------------------------------------------------- ListBox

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

QString ListBox::Text() const { return currentRow() >= 0 ? item(currentRow())->text() : QString(); }

QStringList ListBox::items() const
{
    QStringList l;
    for (int i = 0; i < count(); ++i) l << item(i)->text();
    return l;
}

void ListBox::userPick(int i)
{
    if (i < 0 || i >= count()) return;
    if (i == currentRow()) fire(Click);
    else setCurrentRow(i);
}

void ListBox::userDblClick() { fire(DblClick); }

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
void ListBox::mouseReleaseEvent(QMouseEvent* e) { QListWidget::mouseReleaseEvent(e); fireMouse(MouseUp, e); }
void ListBox::mouseDoubleClickEvent(QMouseEvent* e) { QListWidget::mouseDoubleClickEvent(e); fire(DblClick); }
void ListBox::focusInEvent(QFocusEvent* e) { QListWidget::focusInEvent(e); focusIn(); }
void ListBox::focusOutEvent(QFocusEvent* e) { QListWidget::focusOutEvent(e); focusOut(); }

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
        if (beginsWithTyped(item(row)->text(), typed, Qt::CaseInsensitive) && (item(row)->flags() & Qt::ItemIsEnabled)) {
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

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(Parent parent, const QString& name, const Tw& place, const QString& caption, int index)
    : QPushButton(parent.widget), Control(this, parent, name, index, place)
{
    setFont(defaultFont());
    setText(caption);
    setAutoDefault(false);
    m_back = buttonFace();
    setMouseTracking(true);
    connect(this, &QPushButton::clicked, this, [this] { fire(Click); });
}

void CommandButton::setBackColor(const QColor& c)
{
    m_back = c;
    update();
}

void CommandButton::userClick()
{
    if (!isEnabled() || !isVisible()) return;
    click();
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool sunken = isDown() || isChecked();
    drawFace(p, rect(), m_back, sunken, hasFocus());
    drawButtonContent(p, this, rect(), text(), m_picture, sunken);
}

void CommandButton::focusInEvent(QFocusEvent* e) { QPushButton::focusInEvent(e); focusIn(); }
void CommandButton::focusOutEvent(QFocusEvent* e) { QPushButton::focusOutEvent(e); focusOut(); }
void CommandButton::mousePressEvent(QMouseEvent* e) { QPushButton::mousePressEvent(e); fireMouse(MouseDown, e); }
void CommandButton::mouseMoveEvent(QMouseEvent* e) { QPushButton::mouseMoveEvent(e); fireMouse(MouseMove, e); }
void CommandButton::mouseReleaseEvent(QMouseEvent* e) { fireMouse(MouseUp, e); QPushButton::mouseReleaseEvent(e); }

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Parent parent, const QString& name, const Tw& place, const QString& caption, int index)
    : QCheckBox(parent.widget), Control(this, parent, name, index, place)
{
    setFont(defaultFont());
    setText(caption);
    m_back = buttonFace();
    connect(this, &QCheckBox::toggled, this, [this] { fire(Click); });
}

void CheckBox::setValue(int v)
{
    const bool on = v != 0;
    if (on == isChecked()) return;
    setChecked(on);
    rethrowPending();
}

bool CheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void CheckBox::setBackColor(const QColor& c)
{
    m_back = c;
    update();
}

QFont CheckBox::shownFont() const
{
    if (!m_fitted) {
        m_fitted = true;
        if (m_graphical) {
            m_shown = fittedFont(font(), rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                                 text());
        } else {
            QStyleOptionButton opt;
            initStyleOption(&opt);
            m_shown = fittedFont(font(), style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this),
                                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text());
        }
    }
    return m_shown;
}

void CheckBox::paintEvent(QPaintEvent* e)
{
    const QFont shown = shownFont();
    if (paintStateFace(this, m_back, m_graphical, shown)) return;
    if (shown == font()) {
        QCheckBox::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.fontMetrics = QFontMetrics(shown);
    p.setFont(shown);
    p.drawControl(QStyle::CE_CheckBox, opt);
}

void CheckBox::resizeEvent(QResizeEvent* e)
{
    m_fitted = false;
    QCheckBox::resizeEvent(e);
}

void CheckBox::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) m_fitted = false;
    QCheckBox::changeEvent(e);
}

void CheckBox::focusInEvent(QFocusEvent* e) { QCheckBox::focusInEvent(e); focusIn(); }
void CheckBox::focusOutEvent(QFocusEvent* e) { QCheckBox::focusOutEvent(e); focusOut(); }

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(Parent parent, const QString& name, const Tw& place, const QString& caption, int index)
    : QRadioButton(parent.widget), Control(this, parent, name, index, place)
{
    setFont(defaultFont());
    setText(caption);
    setAutoExclusive(false);
    m_back = buttonFace();
}

void OptionButton::setValue(bool on)
{
    if (!on) {
        setChecked(false);
        return;
    }
    if (isChecked()) return;
    for (QObject* o : parentWidget()->children()) {
        auto* other = dynamic_cast<OptionButton*>(o);
        if (other && other != this) other->setChecked(false);
    }
    setChecked(true);
    fire(Click);
    rethrowPending();
}

bool OptionButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void OptionButton::nextCheckState()
{
    // A click selects; it never clears the selected button.
    if (!isChecked()) setValue(true);
}

void OptionButton::setBackColor(const QColor& c)
{
    m_back = c;
    update();
}

QRect OptionButton::wrappedCaptionRect() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect box = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
    return rect().adjusted(box.width() + 6, 0, 0, 0);
}

QFont OptionButton::shownFont() const
{
    if (!m_fitted) {
        m_fitted = true;
        if (m_graphical) {
            m_shown = fittedFont(font(), rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                                 text());
        } else if (m_wrap) {
            m_shown = fittedFont(font(), wrappedCaptionRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
        } else {
            QStyleOptionButton opt;
            initStyleOption(&opt);
            m_shown = fittedFont(font(), style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this),
                                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text());
        }
    }
    return m_shown;
}

void OptionButton::paintEvent(QPaintEvent* e)
{
    const QFont shown = shownFont();
    if (paintStateFace(this, m_back, m_graphical, shown)) return;
    if (!m_wrap) {
        if (shown == font()) {
            QRadioButton::paintEvent(e);
            return;
        }
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        opt.fontMetrics = QFontMetrics(shown);
        p.setFont(shown);
        p.drawControl(QStyle::CE_RadioButton, opt);
        return;
    }
    // The circle at the left, level with the first line; the caption beside
    // it, broken into lines at the button's width.
    QPainter p(this);
    p.setFont(shown);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect box = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
    const QFontMetrics fm(shown);
    const QRect text = wrappedCaptionRect();
    const QRect used = fm.boundingRect(text, Qt::TextWordWrap | Qt::AlignLeft, this->text());
    const int top = (height() - used.height()) / 2;
    opt.rect = QRect(box.left(), top + (fm.height() - box.height()) / 2, box.width(), box.height());
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &opt, &p, this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(QRect(text.left(), top, text.width(), used.height()), Qt::TextWordWrap | Qt::AlignLeft, this->text());
    if (hasFocus()) {
        QStyleOptionFocusRect f;
        f.initFrom(this);
        f.rect = QRect(text.left() - 2, top, used.width() + 4, used.height());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &f, &p, this);
    }
}

void OptionButton::resizeEvent(QResizeEvent* e)
{
    m_fitted = false;
    QRadioButton::resizeEvent(e);
}

void OptionButton::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) m_fitted = false;
    QRadioButton::changeEvent(e);
}

void OptionButton::focusInEvent(QFocusEvent* e) { QRadioButton::focusInEvent(e); focusIn(); }
void OptionButton::focusOutEvent(QFocusEvent* e) { QRadioButton::focusOutEvent(e); focusOut(); }

// ---------------------------------------------------------------- Frame

Frame::Frame(Parent parent, const QString& name, const Tw& place, const QString& caption, int index)
    : QWidget(parent.widget), Control(this, parent, name, index, place), m_caption(caption)
{
    setFont(defaultFont());
    m_back = QColor();  // transparent unless set
}

void Frame::setBackColor(const QColor& c)
{
    m_back = c;
    update();
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_back.isValid()) p.fillRect(rect(), m_back);
    if (!m_border) return;
    const QFontMetrics fm(font());
    const int top = m_caption.isEmpty() ? 0 : fm.height() / 2;
    const QRect r = rect().adjusted(0, top, -2, -2);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(r);
    p.setPen(QColor(255, 255, 255));
    p.drawRect(r.translated(1, 1));
    if (!m_caption.isEmpty()) {
        const QString shown = QString(m_caption).remove(QLatin1Char('&'));
        const int w = fm.horizontalAdvance(shown) + 4;
        const QRect tr(7, 0, w, fm.height());
        p.fillRect(tr, m_back.isValid() ? m_back : form() ? form()->BackColor() : buttonFace());
        p.setPen(isEnabled() ? palette().color(QPalette::WindowText) : QColor(128, 128, 128));
        p.drawText(tr, Qt::AlignCenter, shown);
    }
}

void Frame::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) fire(Click);
}
void Frame::mouseDoubleClickEvent(QMouseEvent*) { fire(DblClick); }

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(Parent parent, const QString& name, const Tw& place, int index)
    : QWidget(parent.widget), Control(this, parent, name, index, place)
{
    setFont(defaultFont());
    m_back = buttonFace();
    setMouseTracking(true);
    updateOpacity();
}

// A box that fills itself wholly hides what lies under it (a box shown in
// place of another): Qt need not paint that first.
void PictureBox::updateOpacity()
{
    setAttribute(Qt::WA_OpaquePaintEvent, !m_transparent && m_back.isValid() && m_back.alpha() == 255);
}

void PictureBox::setPicture(const Picture& p)
{
    m_picture = p;
    if (m_autoSize && !p.isNull()) {
        const int extra = m_border ? 4 : 0;
        Move(m_place.left, m_place.top, tw(p.width() + extra), tw(p.height() + extra));
    }
    update();
}

void PictureBox::setBorder(bool on)
{
    if (m_border == on) return;
    m_border = on;
    for (QObject* o : children())
        if (auto* c = dynamic_cast<Control*>(o)) c->placeAgain();
    update();
}

void PictureBox::setAutoSize(bool on)
{
    m_autoSize = on;
    setPicture(m_picture);
}

void PictureBox::setImageStyle()
{
    m_border = false;
    m_transparent = true;
    updateOpacity();
}

void PictureBox::setBackColor(const QColor& c)
{
    m_back = c;
    m_transparent = false;
    updateOpacity();
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect inner = rect();
    if (!m_transparent) p.fillRect(rect(), m_back);
    if (m_border) {
        drawFace(p, rect(), m_transparent ? QColor(0, 0, 0, 0) : m_back, true, false);
        inner = rect().adjusted(2, 2, -2, -2);
    }
    if (!m_picture.isNull()) {
        if (m_stretch) p.drawPixmap(inner, m_picture.pixmap());
        else drawPixmapInStrips(p, inner.topLeft(), m_picture.pixmap());
    }
    if (Paint) {
        p.save();
        p.translate(inner.topLeft());
        Paint(p);
        p.restore();
    }
}

void PictureBox::mousePressEvent(QMouseEvent* e)
{
    m_pressed = true;
    fireMouse(MouseDown, e);
}
void PictureBox::mouseMoveEvent(QMouseEvent* e) { fireMouse(MouseMove, e); }
void PictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    fireMouse(MouseUp, e);
    if (m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) fire(Click);
    m_pressed = false;
}
void PictureBox::mouseDoubleClickEvent(QMouseEvent*) { fire(DblClick); }

// ---------------------------------------------------------------- Shape, Line

Shape::Shape(Parent parent, const QString& name, const Tw& place, int kind, int index)
    : QWidget(parent.widget), Control(this, parent, name, index, place), m_kind(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, m_kind >= Oval);
    QPen pen(m_borderColor, m_borderWidth, m_dashed ? Qt::DashLine : Qt::SolidLine);
    p.setPen(pen);
    p.setBrush(m_filled ? QBrush(m_fill) : Qt::NoBrush);
    const int half = m_borderWidth / 2;
    QRect r = rect().adjusted(half, half, -half - 1, -half - 1);
    if (m_kind == Square || m_kind == Circle || m_kind == RoundedSquare) {
        const int s = qMin(r.width(), r.height());
        r = QRect(r.left() + (r.width() - s) / 2, r.top() + (r.height() - s) / 2, s, s);
    }
    switch (m_kind) {
    case Oval:
    case Circle: p.drawEllipse(r); break;
    case RoundedRectangle:
    case RoundedSquare: p.drawRoundedRect(r, 20, 20, Qt::RelativeSize); break;
    default: p.drawRect(r); break;
    }
}

Line::Line(Parent parent, const QString& name, int x1, int y1, int x2, int y2, int index)
    : QWidget(parent.widget), Control(this, parent, name, index, Tw{}), m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setEnds(x1, y1, x2, y2);
}

void Line::setEnds(int x1, int y1, int x2, int y2)
{
    m_x1 = x1; m_y1 = y1; m_x2 = x2; m_y2 = y2;
    // A pixel of room on every side: at a fractional scale factor the
    // widget's edges fall between device pixels, and a line drawn on an edge
    // would be clipped away.
    const int l = qMin(x1, x2), t = qMin(y1, y2);
    Move(l, t, qAbs(x2 - x1) + 2 * TwipsPerPixel, qAbs(y2 - y1) + 2 * TwipsPerPixel);
    setGeometry(geometry().adjusted(-1, -1, 1, 1));
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(m_color, m_width));
    // The ends against the widget, whatever room setEnds left around them.
    const QPoint o = Tw{qMin(m_x1, m_x2), qMin(m_y1, m_y2), 0, 0}.toPixels().topLeft() + originIn(parentWidget())
                     - geometry().topLeft();
    const int l = qMin(m_x1, m_x2), t = qMin(m_y1, m_y2);
    p.drawLine(QPoint(px(m_x1 - l), px(m_y1 - t)) + o, QPoint(px(m_x2 - l), px(m_y2 - t)) + o);
}

// ---------------------------------------------------------------- ScrollBar

ScrollBar::ScrollBar(Parent parent, const QString& name, const Tw& place, Qt::Orientation o, int index)
    : QScrollBar(o, parent.widget), Control(this, parent, name, index, place)
{
    // A scroll bar of its own is a tab stop (one in a scroll area is not).
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (isSliderDown()) fire(Scroll);
        else fire(Change);
    });
    connect(this, &QScrollBar::sliderReleased, this, [this] { fire(Change); });
}

void ScrollBar::setValue(int v)
{
    QScrollBar::setValue(v);
    rethrowPending();
}

// Right and Left move a horizontal bar right and left (Qt turns them round
// on a scroll bar, whose page keys it inverts).
void ScrollBar::keyPressEvent(QKeyEvent* e)
{
    if (orientation() == Qt::Horizontal && e->modifiers() == Qt::NoModifier
        && (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right)) {
        e->accept();
        triggerAction(e->key() == Qt::Key_Right ? SliderSingleStepAdd : SliderSingleStepSub);
        return;
    }
    QScrollBar::keyPressEvent(e);
}

// With the focus the box of the bar shows a dotted frame: a bar is a tab
// stop, moved by the arrow and page keys.
void ScrollBar::paintEvent(QPaintEvent* e)
{
    QScrollBar::paintEvent(e);
    if (!hasFocus()) return;
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    QPainter p(this);
    QStyleOptionFocusRect f;
    f.initFrom(this);
    f.rect = style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, this).adjusted(2, 2, -2, -2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &f, &p, this);
}

// ---------------------------------------------------------------- Timer

Timer::Timer(Form* form, const QString& name, int intervalMs, bool enabled)
    : QObject(form), m_form(form), m_interval(intervalMs), m_enabled(enabled)
{
    setObjectName(name);
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    restart();
}

void Timer::setInterval(int ms)
{
    m_interval = ms;
    restart();
}

void Timer::setEnabled(bool on)
{
    m_enabled = on;
    restart();
}

namespace {
bool g_testClock = false;
}

void Timer::setTestClock(bool on) { g_testClock = on; }

void Timer::restart()
{
    m_timer.stop();
    if (m_enabled && m_interval > 0 && !g_testClock) m_timer.start(m_interval);
}

void Timer::tick()
{
    if (!m_enabled || !Timer_ || !m_form->eventsEnabled()) return;
    invoke(m_form, Timer_);
}

// ---------------------------------------------------------------- Menu

namespace {
// A menu whose entries are made when it is first measured or opened: the
// menu bar measures a menu before it opens it, to place it on the screen.
class EntriesOnDemand : public QMenu {
public:
    using QMenu::QMenu;
    std::function<void()> makeEntries;
    QSize sizeHint() const override
    {
        if (makeEntries) makeEntries();
        return QMenu::sizeHint();
    }
};
}  // namespace

QMenu* Menu::newMenu(const QString& caption, QWidget* parent) { return new EntriesOnDemand(caption, parent); }

void Menu::watchMenu()
{
    QObject::connect(m_menu, &QMenu::aboutToShow, this, [this] { makeEntries(); });
    if (auto* m = dynamic_cast<EntriesOnDemand*>(m_menu)) m->makeEntries = [this] { makeEntries(); };
}

Menu::Menu(Form* form, const QString& name, const QString& caption, QMenu* menu, QAction* action)
    : QObject(action), m_form(form), m_name(name), m_caption(caption), m_kind(menu ? Kind::Submenu : Kind::Command),
      m_menu(menu), m_action(action)
{
    m_action->setObjectName(name);
    if (m_menu) {
        watchMenu();
    } else {
        QObject::connect(m_action, &QAction::triggered, this, [this] { trigger(); });
    }
}

Menu::Menu(Menu* parent, const QString& name, const QString& caption, Kind kind)
    : QObject(parent), m_form(parent->m_form), m_name(name), m_caption(caption), m_kind(kind), m_parent(parent)
{
}

// The entries of this menu, made as it first opens; later entries are made
// as they are added.
void Menu::makeEntries()
{
    if (m_entriesMade || !m_menu) return;
    m_entriesMade = true;
    for (Menu* item : m_items) makeEntry(item);
}

void Menu::makeEntry(Menu* item)
{
    switch (item->m_kind) {
    case Kind::Separator:
        item->m_action = m_menu->addSeparator();
        break;
    case Kind::Submenu:
        item->m_menu = newMenu(item->m_caption, m_menu);
        item->m_action = item->m_menu->menuAction();
        m_menu->addMenu(item->m_menu);
        item->watchMenu();
        break;
    case Kind::Command:
        // The shortcut is shown in the menu and matched by the key router, so
        // that it reaches the window before any control and does nothing when
        // the command is disabled.
        item->m_action = new QAction(m_menu);
        m_menu->addAction(item->m_action);
        QObject::connect(item->m_action, &QAction::triggered, item, [item] { item->trigger(); });
        break;
    }
    QAction* a = item->m_action;
    a->setObjectName(item->m_name);
    if (item->m_kind == Kind::Command) item->updateText();
    if (item->m_checkable) {
        a->setCheckable(true);
        a->setChecked(item->m_checked);
    }
    if (!item->m_enabled) a->setEnabled(false);
    if (!item->m_visible) a->setVisible(false);
}

void Menu::updateText()
{
    if (!m_action) return;
    QString t = m_caption;
    if (!m_shortcut.isEmpty()) t += QLatin1Char('\t') + m_shortcut.toString(QKeySequence::NativeText);
    m_action->setText(t);
    if (m_menu) m_menu->setTitle(m_caption);
}

void Menu::setCaption(const QString& c)
{
    m_caption = c;
    updateText();
}

// Qt holds an entry disabled while it is hidden; so do these before the
// entry is made.
bool Menu::Enabled() const { return m_action ? m_action->isEnabled() : m_enabled && m_visible; }
void Menu::setEnabled(bool on)
{
    m_enabled = on;
    if (m_action) m_action->setEnabled(on);
}
bool Menu::Visible() const { return m_action ? m_action->isVisible() : m_visible; }
void Menu::setVisible(bool on)
{
    m_visible = on;
    if (m_action) m_action->setVisible(on);
}
bool Menu::Checked() const { return m_action ? m_action->isChecked() : m_checked; }
void Menu::setChecked(bool on)
{
    m_checkable = true;
    m_checked = on;
    if (m_action) {
        m_action->setCheckable(true);
        m_action->setChecked(on);
    }
}

Menu* Menu::add(Menu* item)
{
    m_items.push_back(item);
    if (m_entriesMade) makeEntry(item);
    return item;
}

Menu* Menu::addItem(const QString& name, const QString& caption, const QKeySequence& shortcut)
{
    auto* item = new Menu(this, name, caption, Kind::Command);
    item->m_shortcut = shortcut;
    return add(item);
}

Menu* Menu::addSubmenu(const QString& name, const QString& caption) { return add(new Menu(this, name, caption, Kind::Submenu)); }

Menu* Menu::addSeparator(const QString& name) { return add(new Menu(this, name, QStringLiteral("-"), Kind::Separator)); }

bool Menu::reachable() const
{
    for (const Menu* m = this; m; m = m->m_parent)
        if (!m->Enabled() || !m->Visible()) return false;
    return true;
}

bool Menu::trigger()
{
    if (!reachable() || m_kind != Kind::Command) return false;
    if (Click && m_form && m_form->eventsEnabled()) invoke(m_form, Click);
    return true;
}

}  // namespace kit
