#include "kit/edit_menu.h"

#include "kit/control.h"
#include "kit/keys.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>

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
        const bool ctrlLetter =
            k.keyboardModifiers() == Qt::ControlModifier && k.key() >= Qt::Key_A && k.key() <= Qt::Key_Z;
        if (ctrlLetter && (k.key() == Qt::Key_C || k.key() == Qt::Key_A)) {
            a->setText((k.key() == Qt::Key_C ? QStringLiteral("&Копировать") : QStringLiteral("Выделить все"))
                       + t.mid(tab));
            continue;
        }
        bool allowed = edits;
        if (edits) {
            if (tab < 0) allowed = controlAllowsKey(c, vbKeyDelete, true);
            else if (ctrlLetter) allowed = controlAllowsKey(c, k.key() - Qt::Key_A + 1, false);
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

}  // namespace kit
