/*
 * Turns a flat list of rows into nested menus, where a row's level picks the menu it goes into, so
 * parents must come before their entries. A command either opens a window through the registry,
 * looked up by name at each click, or runs a handler the caller supplies; the main window supplies
 * its own methods from a name table.
 */
#include "shell/main_window/menu_tree.h"

#include "kit/controls.h"
#include "kit/form.h"
#include "shell/main_window/main_window.h"

#include <QKeySequence>
#include <map>
#include <string>
#include <vector>

namespace shell {

namespace {
QString text(const char* utf8) { return QString::fromUtf8(utf8); }
}  // namespace

void showWindow(const char* windowName)
{
    const QString name = text(windowName);
    if (!kit::forms::isRegistered(name)) return;
    if (kit::Form* f = kit::forms::instance(name)) f->Show();
}

void buildMenuTree(kit::Form& form, std::span<const MenuRow> rows, const OwnCommands& own)
{
    // The menu each level's entries go into: [0] the current menu of the
    // bar, [1] the current submenu.
    std::vector<kit::Menu*> open;
    for (const MenuRow& row : rows) {
        const QString name = text(row.name), caption = text(row.caption);
        if (row.level == 0) {
            open.assign(1, form.addMenu(name, caption));
            continue;
        }
        // A menu must be open before rows go into it: level 2 needs both a bar menu and a submenu
        // in `open`.
        Q_ASSERT(row.level <= int(open.size()));
        // Closes deeper menus: after a submenu `open` holds two, and the next level 1 row cuts it
        // to one, so it lands in the bar's menu again.
        open.resize(row.level);
        kit::Menu* parent = open.back();
        kit::Menu* item = nullptr;
        switch (row.kind) {
        case MenuKind::Bar: Q_ASSERT(false); continue;
        case MenuKind::Separator: item = parent->addSeparator(name); break;
        case MenuKind::Submenu:
            item = parent->addSubmenu(name, caption);
            open.push_back(item);
            break;
        case MenuKind::Command:
            item = parent->addItem(name, caption,
                                   QKeySequence::fromString(text(row.shortcut), QKeySequence::PortableText));
            if (*row.windowName) {
                // The handler keeps its own copy of the name, so it does not depend on the row's
                // storage.
                const std::string window = row.windowName;
                item->Click = [window] { showWindow(window.c_str()); };
                // A window not built yet: the command stays, disabled.
                item->setEnabled(kit::forms::isRegistered(text(row.windowName)));
            } else {
                item->Click = own ? own(row.name) : std::function<void()>();
                if (!item->Click) item->setEnabled(false);
            }
            break;
        }
        // Applied last and only to take away: a Disabled row ends up disabled even when its window
        // is registered.
        if (row.start == MenuStart::Disabled) item->setEnabled(false);
        if (row.start == MenuStart::Hidden) item->setVisible(false);
    }
}

}  // namespace shell

void MainWindow::buildMenus()
{
    using Command = void (MainWindow::*)();
    static const std::map<std::string_view, Command> commands = {
        {"Поверх", &MainWindow::Поверх_Click},   {"Copy_Y", &MainWindow::Copy_Y_Click},
        {"Paste_X", &MainWindow::Paste_X_Click}, {"minim", &MainWindow::minim_Click},
        {"norm", &MainWindow::norm_Click},       {"Выход", &MainWindow::Выход_Click},
    };
    shell::buildMenuTree(*this, shell::mainMenuTree(), [this](std::string_view name) -> std::function<void()> {
        const auto it = commands.find(name);
        if (it == commands.end()) return {};
        const Command command = it->second;
        // Holds `this`, so the handler may run only while the window exists.
        return [this, command] { (this->*command)(); };
    });
}
