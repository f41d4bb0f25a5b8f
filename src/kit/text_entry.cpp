#include "kit/text_entry.h"

#include "kit/control.h"
#include "kit/keys.h"
#include "kit/numtext.h"
#include "kit/clipboard.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <utility>

namespace kit {

namespace {

QLineEdit* lineEditOf(Control& box) { return box.lineEditor(); }
const QLineEdit* lineEditOf(const Control& box) { return const_cast<Control&>(box).lineEditor(); }

QPlainTextEdit* areaOf(Control& box) { return box.areaEditor(); }
const QPlainTextEdit* areaOf(const Control& box) { return const_cast<Control&>(box).areaEditor(); }

bool isLineBreak(char32_t c) { return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029; }

bool isBlank(QChar c)
{
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F) || c == u'\t' || isLineBreak(c.unicode());
}

// Whether the text, entered over the selection (a drop: at the pointer,
// replacing nothing), keeps within the box's maximum length.
bool fits(const QLineEdit* le, qsizetype entered, bool overSelection = true)
{
    const qsizetype kept = le->text().size() - (overSelection ? le->selectedText().size() : 0);
    return kept + entered <= le->maxLength();
}

}  // namespace

EditCommand editCommandOf(QKeyCombination key)
{
    const QKeyCombination k(key.keyboardModifiers() & ~Qt::KeypadModifier, key.key());
    static const std::pair<QKeySequence::StandardKey, EditCommand> standard[] = {
        {QKeySequence::SelectAll, EditCommand::SelectAll},
        {QKeySequence::Copy, EditCommand::Copy},
        {QKeySequence::Cut, EditCommand::Cut},
        {QKeySequence::Paste, EditCommand::Paste},
        {QKeySequence::Undo, EditCommand::Undo},
        {QKeySequence::Redo, EditCommand::Redo},
    };
    for (const auto& [which, command] : standard)
        for (const QKeySequence& s : QKeySequence::keyBindings(which))
            if (s.count() == 1 && s[0] == k) return command;
    // The older keys of the desktop these boxes come from, on every platform.
    if (k == QKeyCombination(Qt::ControlModifier, Qt::Key_Insert)) return EditCommand::Copy;
    if (k == QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete)) return EditCommand::Cut;
    if (k == QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert)) return EditCommand::Paste;
    return EditCommand::None;
}

EditCommand editCommandOf(const QKeyEvent* e) { return editCommandOf(shortcutKey(e)); }

bool typedInto(const Control* c, bool areas)
{
    auto* box = const_cast<Control*>(c);
    return box && (box->lineEditor() || (areas && box->areaEditor()));
}

Control* textBoxOf(QWidget* w)
{
    if (!w) return nullptr;
    // A text box, a text area, an editable list: an editable list has the
    // focus itself; its edit field only shows it.
    if (auto* c = dynamic_cast<Control*>(w); typedInto(c, true)) return c;
    if (auto* c = dynamic_cast<Control*>(w->parentWidget()); c && c->lineEditor() == w) return c;
    return nullptr;
}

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

bool controlTakesTyping(const Control& c)
{
    if (!c.KeyPress) return true;
    for (int code = 32; code < 127; ++code)
        if (controlAllowsKey(c, code, false)) return true;
    return false;
}

bool editable(const Control& box)
{
    bool locked = true;
    if (const QLineEdit* le = lineEditOf(box)) locked = le->isReadOnly();
    else if (const QPlainTextEdit* a = areaOf(box)) locked = a->isReadOnly();
    return !locked && box.widget()->isEnabled() && controlTakesTyping(box);
}

namespace {

// The text a paste has had taken so far, while it goes through its box's
// key handler.
struct Entering {
    const Control* box = nullptr;
    const QString* taken = nullptr;
};
Entering g_entering;

}  // namespace

QString textBeforeKey(const Control& box)
{
    QString before;
    if (const QLineEdit* le = lineEditOf(box))
        before = le->text().left(le->hasSelectedText() ? le->selectionStart() : le->cursorPosition());
    else if (const QPlainTextEdit* a = areaOf(box)) {
        const QTextCursor c = a->textCursor();
        before = a->toPlainText().left(c.selectionStart());
    }
    if (g_entering.box == &box && g_entering.taken) before += *g_entering.taken;
    return before;
}

namespace {

// The text character by character through the box's key handler, as typed.
std::optional<QString> throughKeyFilter(const Control& box, QStringView text, bool multiLine)
{
    QString taken;
    taken.reserve(text.size());
    const Entering outer = std::exchange(g_entering, Entering{&box, &taken});
    struct Restore {
        Entering outer;
        ~Restore() { g_entering = outer; }
    } restore{outer};
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString piece(text[i]);
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) piece += text[++i];
        else if (text[i].isSurrogate()) return std::nullopt;
        const char32_t u = piece.size() == 1 ? piece[0].unicode() : QChar::surrogateToUcs4(piece[0], piece[1]);
        int code = piece.size() == 1 ? toAnsi(piece[0]) : '?';
        if (isLineBreak(u)) {
            // CR LF, CR or LF: one line break, which is Enter typed.
            if (!multiLine) return std::nullopt;
            if (u == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            piece = QStringLiteral("\n");
            code = vbKeyReturn;
        } else if (u == u'\t') {
            if (!multiLine) return std::nullopt;
        } else if (QChar::category(u) == QChar::Other_Control) {
            return std::nullopt;
        }
        if (!box.KeyPress) {
            taken += piece;
            continue;
        }
        int key = code;
        try {
            box.KeyPress(key);
        } catch (...) {
            return std::nullopt;
        }
        if (key == code) taken += piece;
        else if (key >= 32 && key != 127) taken += fromAnsi(key);  // replaced, as typing replaces it
        else return std::nullopt;
    }
    return taken;
}

}  // namespace

std::optional<QString> admitted(const Control& box, const QString& whole, Entry how)
{
    const bool multiLine = areaOf(box) != nullptr;
    // A line copied whole brings its line end along, a number copied from a
    // page or a table its blanks: a one-line box takes the text without
    // them. A break inside the text still refuses it, and so does a blank
    // that is not a number's group separator.
    QStringView text(whole);
    if (!multiLine && how == Entry::Pasted) {
        while (!text.isEmpty() && isBlank(text.front())) text = text.mid(1);
        while (!text.isEmpty() && isBlank(text.back())) text.chop(1);
    } else if (!multiLine && !text.isEmpty() && isLineBreak(text.back().unicode())) {
        const bool crlf = text.endsWith(u"\r\n");
        text.chop(crlf ? 2 : 1);
    }
    std::optional<QString> taken = throughKeyFilter(box, text, multiLine);
    if (taken || how != Entry::Pasted) return taken;
    // A number copied from elsewhere, grouped or with the typographic minus,
    // is taken as it would be typed here; another refused character still
    // refuses the whole text.
    const QString plain = numberAsTyped(text.toString());
    if (plain == text) return std::nullopt;
    return throughKeyFilter(box, plain, multiLine);
}

bool enterText(Control& box, const QString& text)
{
    if (text.isEmpty() || !editable(box)) return false;
    const std::optional<QString> t = admitted(box, text, Entry::Pasted);
    if (!t || t->isEmpty()) return false;
    if (QLineEdit* le = lineEditOf(box)) {
        if (!fits(le, t->size())) return false;
        le->insert(*t);
    } else if (QPlainTextEdit* a = areaOf(box)) {
        a->insertPlainText(*t);
    }
    return true;
}

void runEditCommand(Control& box, EditCommand command)
{
    QLineEdit* le = lineEditOf(box);
    QPlainTextEdit* area = areaOf(box);
    if (!le && !area) return;
    switch (command) {
    case EditCommand::None: break;
    case EditCommand::SelectAll: {
        le ? le->selectAll() : area->selectAll();
        QClipboard* clipboard = QGuiApplication::clipboard();
        const QString all = le ? le->selectedText() : area->textCursor().selection().toPlainText();
        if (clipboard->supportsSelection() && !all.isEmpty()) clipboard->setText(all, QClipboard::Selection);
        break;
    }
    case EditCommand::Copy: le ? le->copy() : area->copy(); break;
    case EditCommand::Paste: enterText(box, clipboardText()); break;
    case EditCommand::Cut:
        if (editable(box)) le ? le->cut() : area->cut();
        break;
    case EditCommand::Undo:
        if (editable(box)) le ? le->undo() : area->undo();
        break;
    case EditCommand::Redo:
        if (editable(box)) le ? le->redo() : area->redo();
        break;
    }
}

bool entryEvent(Control& box, QWidget* editor, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        const EditCommand command = editCommandOf(static_cast<QKeyEvent*>(e));
        if (command == EditCommand::None) return false;
        e->accept();
        runEditCommand(box, command);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the selection where it was pressed.
        auto* le = qobject_cast<QLineEdit*>(editor);
        if (!le || static_cast<QMouseEvent*>(e)->button() != Qt::MiddleButton
            || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        if (editable(box)) {
            le->deselect();
            enterText(box, QGuiApplication::clipboard()->text(QClipboard::Selection));
        }
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // The key handler judges the text once, when it is dropped.
        if (!qobject_cast<QLineEdit*>(editor)) return false;
        auto* d = static_cast<QDropEvent*>(e);
        if (d->mimeData()->hasText() && editable(box)) return false;
        d->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* le = qobject_cast<QLineEdit*>(editor);
        if (!le) return false;
        auto* d = static_cast<QDropEvent*>(e);
        const QString text = d->mimeData()->text();
        std::optional<QString> t =
            d->mimeData()->hasText() && editable(box) ? admitted(box, text, Entry::Pasted) : std::nullopt;
        // Moved within the box, the text leaves its old place.
        const bool moved = d->source() == editor && d->dropAction() == Qt::MoveAction;
        if (t && !fits(le, t->size(), moved)) t.reset();
        if (t && !t->isEmpty() && *t == text) return false;  // the edit drops it as it is
        // The edit's caret shown at the pointer while dragging goes.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(editor, &leave);
        if (!t || t->isEmpty()) {
            d->ignore();
            return true;
        }
        // Trimmed, or a character the key handler replaced: the drop brings
        // what typing would, as a copy.
        le->setCursorPosition(le->cursorPositionAt(d->position().toPoint()));
        le->insert(*t);
        d->setDropAction(Qt::CopyAction);
        d->accept();
        return true;
    }
    case QEvent::InputMethod: {
        auto* im = static_cast<QInputMethodEvent*>(e);
        const QString commit = im->commitString();
        if (commit.isEmpty()) return false;
        const std::optional<QString> t = editable(box) ? admitted(box, commit, Entry::Typed) : std::nullopt;
        if (!t) im->setCommitString(QString());
        else if (*t != commit) im->setCommitString(*t, im->replacementStart(), im->replacementLength());
        return false;
    }
    default: return false;
    }
}

}  // namespace kit
