#include "kit/edit_menu.h"

#include "kit/control.h"
#include "kit/key_routing.h"
#include "kit/keys.h"
#include "kit/text_entry.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

#include <utility>

namespace kit {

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

// The key a command's entry shows: its platform key, as Qt's menu shows it.
QKeyCombination keyOf(EditCommand command)
{
    QKeySequence::StandardKey which = QKeySequence::UnknownKey;
    switch (command) {
    case EditCommand::None: return QKeyCombination();
    case EditCommand::SelectAll: which = QKeySequence::SelectAll; break;
    case EditCommand::Copy: which = QKeySequence::Copy; break;
    case EditCommand::Cut: which = QKeySequence::Cut; break;
    case EditCommand::Paste: which = QKeySequence::Paste; break;
    case EditCommand::Undo: which = QKeySequence::Undo; break;
    case EditCommand::Redo: which = QKeySequence::Redo; break;
    }
    const QKeySequence s(which);
    return s.isEmpty() ? QKeyCombination() : s[0];
}

// Qt names the standard entries of a text area's context menu, but not yet
// a line's: these get the names of the captions Qt gives them.
void nameEntries(QMenu* menu)
{
    static const std::pair<const char*, const char*> captions[] = {
        {"&Undo", "edit-undo"},   {"&Redo", "edit-redo"},    {"Cu&t", "edit-cut"},         {"&Copy", "edit-copy"},
        {"&Paste", "edit-paste"}, {"Delete", "edit-delete"}, {"Select All", "select-all"},
    };
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->objectName().isEmpty()) continue;
        const QString caption = a->text().section(QLatin1Char('\t'), 0, 0);
        for (const auto& [source, name] : captions)
            if (caption == QCoreApplication::translate("QLineEdit", source)) a->setObjectName(QLatin1String(name));
    }
}

// Qt names the standard entries of an edit's context menu.
bool isDelete(const QAction* a) { return a->objectName() == QLatin1String("edit-delete"); }

}  // namespace

EditCommand entryCommand(const QAction* a)
{
    static const std::pair<const char*, EditCommand> named[] = {
        {"select-all", EditCommand::SelectAll}, {"edit-copy", EditCommand::Copy}, {"edit-cut", EditCommand::Cut},
        {"edit-paste", EditCommand::Paste},     {"edit-undo", EditCommand::Undo}, {"edit-redo", EditCommand::Redo},
    };
    for (const auto& [name, command] : named)
        if (a->objectName() == QLatin1String(name)) return command;
    return EditCommand::None;
}

void showAllowedContextMenu(QMenu* menu, Control& c, QContextMenuEvent* e)
{
    const bool edits = editable(c);
    Form* f = c.form();
    QPointer<QWidget> box(c.widget());
    nameEntries(menu);
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        const QString t = a->text();
        const qsizetype tab = t.indexOf(QLatin1Char('\t'));
        QString caption = tab < 0 ? t : t.left(tab);
        const EditCommand command = entryCommand(a);
        bool allowed = false;
        if (command == EditCommand::Copy) {
            caption = QStringLiteral("&Копировать");
            allowed = true;
        } else if (command == EditCommand::SelectAll) {
            caption = QStringLiteral("Выделить все");
            allowed = true;
        } else if (command != EditCommand::None) {
            allowed = edits;
        } else if (isDelete(a)) {
            allowed = edits && controlAllowsKey(c, vbKeyDelete, true);
        }
        // Anything else (a submenu of control characters for right-to-left
        // text) would enter characters past the key handler.
        if (!allowed) {
            menu->removeAction(a);
            delete a;
            continue;
        }
        QKeyCombination k = keyOf(command);
        if (f && !noKey(k) && menuTakesKey(*f, k)) k = otherKey(command);
        a->setText(noKey(k) ? caption
                            : caption + QLatin1Char('\t') + QKeySequence(k).toString(QKeySequence::NativeText));
        if (command == EditCommand::None) continue;
        // Each command runs as its key runs it: a paste through the key
        // handler, select all setting the selection too.
        auto* entry = new QAction(a->text(), menu);
        entry->setObjectName(a->objectName());
        entry->setEnabled(a->isEnabled());
        QObject::connect(entry, &QAction::triggered, entry, [box, &c, command] {
            if (box) runEditCommand(c, command);
        });
        menu->insertAction(a, entry);
        menu->removeAction(a);
        delete a;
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
