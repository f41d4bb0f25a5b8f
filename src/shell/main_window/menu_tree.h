// The menu bar of the main window as data, and the builder that turns rows
// of such data into menus of a window.
//
// Every command that shows a window goes through the window registry: the
// item gives the name the window is registered under (its form name, such as
// "Форма13", not its C++ class); when that name is registered the command
// shows its default instance (loading it first, or bringing the open one to
// the front), otherwise the item stays in its place, disabled. Registering
// a window is all it takes to enable its command.
#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace kit {
class Form;
}

namespace shell {

enum class MenuKind { Bar, Submenu, Command, Separator };
enum class MenuStart { Shown, Disabled, Hidden };

struct MenuRow {
    int level;  // 0 a menu of the bar, 1 its entries, 2 entries of a submenu
    MenuKind kind;
    const char* name;      // the item's name (UTF-8)
    const char* caption;   // exactly as shown, "&" before the access key; "-" for a separator
    const char* shortcut;  // "Ctrl+C" form, or ""
    MenuStart start;
    const char* windowName;  // registered name of the window the command shows; "" for the window's own command
};

// The nine menus of the main window, entry by entry in their order.
std::span<const MenuRow> mainMenuTree();

// The handler of a command that acts on the menu's own window, by item
// name; an empty function for a name it does not know.
using OwnCommands = std::function<std::function<void()>(std::string_view name)>;

// Adds the menus of `rows` to the window's menu bar. A command with a window
// shows it through the registry and is enabled only when that name is
// registered; a command without one runs what `own` gives for its name and
// stays disabled when that is nothing.
void buildMenuTree(kit::Form& form, std::span<const MenuRow> rows, const OwnCommands& own);

// The command of a window item: the default instance of the window registered
// as `windowName`, loaded when needed, shown non-modally or brought to the
// front. Does nothing for a name that is not registered.
void showWindow(const char* windowName);

}  // namespace shell
