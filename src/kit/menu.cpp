#include "kit/menu.h"

#include <QAction>
#include <QMenu>
#include <QSize>

namespace kit {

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

Menu::Menu(MenuOwner* owner, const QString& name, const QString& caption, QMenu* menu, QAction* action)
    : QObject(action),
      m_owner(owner),
      m_name(name),
      m_caption(caption),
      m_kind(menu ? Kind::Submenu : Kind::Command),
      m_menu(menu),
      m_action(action)
{
    m_action->setObjectName(name);
    if (m_menu) {
        watchMenu();
    } else {
        QObject::connect(m_action, &QAction::triggered, this, [this] { trigger(); });
    }
}

Menu::Menu(Menu* parent, const QString& name, const QString& caption, Kind kind)
    : QObject(parent), m_owner(parent->m_owner), m_name(name), m_caption(caption), m_kind(kind), m_parent(parent)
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
    case Kind::Separator: item->m_action = m_menu->addSeparator(); break;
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

Menu* Menu::addSubmenu(const QString& name, const QString& caption)
{
    return add(new Menu(this, name, caption, Kind::Submenu));
}

Menu* Menu::addSeparator(const QString& name)
{
    return add(new Menu(this, name, QStringLiteral("-"), Kind::Separator));
}

bool Menu::reachable() const
{
    for (const Menu* m = this; m; m = m->m_parent)
        if (!m->Enabled() || !m->Visible()) return false;
    return true;
}

bool Menu::trigger()
{
    if (!reachable() || m_kind != Kind::Command) return false;
    if (Click && m_owner) m_owner->runCommand(Click);
    return true;
}

}  // namespace kit
