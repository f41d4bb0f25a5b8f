// The menus of a window's menu bar.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace kit {

class Form;

// The window whose menu bar holds the menus (kit::Form): a command's
// handler runs there as the window's own handlers run.
class MenuOwner {
public:
    virtual void runCommand(const std::function<void()>& handler) = 0;

protected:
    ~MenuOwner() = default;
};

// A menu of the menu bar, a command in it, a submenu or a separator.
class Menu : public QObject {
public:
    // A menu of the bar (made by newMenu), or a command of the bar (menu null).
    Menu(MenuOwner* owner, const QString& name, const QString& caption, QMenu* menu, QAction* action);
    static QMenu* newMenu(const QString& caption, QWidget* parent);
    const QString& name() const { return m_name; }
    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);
    bool Enabled() const;
    void setEnabled(bool on);
    bool Visible() const;
    void setVisible(bool on);
    bool Checked() const;
    void setChecked(bool on);
    const QKeySequence& shortcut() const { return m_shortcut; }
    bool isSeparator() const { return m_kind == Kind::Separator; }
    bool isSubmenu() const { return m_kind == Kind::Submenu; }
    const std::vector<Menu*>& items() const { return m_items; }
    Menu* parentMenu() const { return m_parent; }

    Menu* addItem(const QString& name, const QString& caption, const QKeySequence& shortcut = {});
    Menu* addSubmenu(const QString& name, const QString& caption);
    Menu* addSeparator(const QString& name = {});

    std::function<void()> Click;
    // Runs the command as a user does; false when it is disabled or hidden.
    bool trigger();
    // Enabled and visible along the whole path from the menu bar.
    bool reachable() const;

private:
    enum class Kind { Command, Submenu, Separator };
    // An entry of a menu: its own state until its menu first opens, when
    // the entries are made (most menus of a window are never opened).
    Menu(Menu* parent, const QString& name, const QString& caption, Kind kind);
    Menu* add(Menu* item);
    void watchMenu();
    void makeEntries();
    void makeEntry(Menu* item);
    void updateText();
    MenuOwner* m_owner;
    QString m_name, m_caption;
    Kind m_kind;
    QMenu* m_menu = nullptr;
    QAction* m_action = nullptr;
    QKeySequence m_shortcut;
    bool m_enabled = true, m_visible = true, m_checked = false, m_checkable = false;
    bool m_entriesMade = false;
    Menu* m_parent = nullptr;
    std::vector<Menu*> m_items;
    friend class Form;
};

}  // namespace kit
