#include "kit/edit_menu.h"

#include "kit/control.h"
#include "kit/key_routing.h"
#include "kit/keys.h"
#include "kit/platform.h"
#include "kit/text_entry.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

namespace kit {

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

namespace {

// The other key of a command, for an entry whose own key the window's menu takes.
QKeyCombination otherKey(EditCommand command)
{
    switch (command) {
    case EditCommand::Copy: return QKeyCombination(Qt::ControlModifier, Qt::Key_Insert);
    case EditCommand::Cut: return QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete);
    case EditCommand::Paste: return QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert);
    default: return QKeyCombination();
    }
}

bool noKey(QKeyCombination k) { return k.key() == Qt::Key_unknown || k.toCombined() == 0; }

// The key an entry shows after its caption.
QKeyCombination shownKey(const QAction* a)
{
    const QString t = a->text();
    const qsizetype tab = t.indexOf(QLatin1Char('\t'));
    if (tab < 0) return QKeyCombination();
    const QKeySequence seq = QKeySequence::fromString(t.mid(tab + 1), QKeySequence::NativeText);
    return seq.isEmpty() ? QKeyCombination() : seq[0];
}

}  // namespace

EditCommand entryCommand(const QAction* a)
{
    const QKeyCombination k = shownKey(a);
    return noKey(k) ? EditCommand::None : editCommandOf(k);
}

void showAllowedContextMenu(QMenu* menu, Control& c, QContextMenuEvent* e)
{
    const bool edits = editable(c);
    Form* f = c.form();
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        // A submenu (control characters for right-to-left text) would enter
        // characters past the key handler.
        bool allowed = !a->menu();
        const QString t = a->text();
        const qsizetype tab = t.indexOf(QLatin1Char('\t'));
        QString caption = tab < 0 ? t : t.left(tab);
        QKeyCombination k = shownKey(a);
        const EditCommand command = entryCommand(a);
        if (command == EditCommand::Copy) caption = QStringLiteral("&Копировать");
        else if (command == EditCommand::SelectAll) caption = QStringLiteral("Выделить все");
        else if (allowed && command == EditCommand::None) allowed = edits && controlAllowsKey(c, vbKeyDelete, true);
        else allowed = allowed && edits;
        if (!allowed) {
            menu->removeAction(a);
            delete a;
            continue;
        }
        if (f && !noKey(k) && menuTakesKey(*f, k)) k = otherKey(command);
        a->setText(noKey(k) ? caption
                            : caption + QLatin1Char('\t') + QKeySequence(k).toString(QKeySequence::NativeText));
        if (command == EditCommand::Paste) {
            // Qt's own paste would enter the text past the key handler.
            auto* paste = new QAction(a->text(), menu);
            paste->setEnabled(a->isEnabled());
            QPointer<QWidget> box(c.widget());
            QObject::connect(paste, &QAction::triggered, paste, [box, &c] {
                if (box) enterText(c, clipboardText());
            });
            menu->insertAction(a, paste);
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

}  // namespace kit
