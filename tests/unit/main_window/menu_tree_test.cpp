// The main window's menu bar: every entry in order with its caption,
// shortcut and state; every command that shows a window names it as it is
// registered and goes through the window registry (one instance, brought to
// the front when used again); every section window has its command.
#include "menu_tree_expected.h"

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/clipboard.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/menu_tree.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <set>

namespace {

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// Deferred deletes go out explicitly by type, and then once more, because the events processed in
// between may themselves ask for objects to be deleted. After this call a closed window is really
// gone, so tests settle before they look at what is loaded.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The release goes to the same widget as the press, and settle() comes only after both. A target
// that the press has marked for deferred deletion is therefore still alive when it gets the
// release.
void press(QWidget* target, int key, Qt::KeyboardModifiers mods, const QString& text)
{
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &up);
    settle();
}

// The letter must be a capital from A to Z, as both values are offsets from 'A'. For 'M' the
// offset is 12: the key is Qt::Key_A + 12, which is Key_M, and the text is control character 13.
void ctrl(QWidget* target, char letter)
{
    press(target, Qt::Key_A + (letter - 'A'), Qt::ControlModifier, QString(QChar(letter - 'A' + 1)));
}

// Windows, pending messages, the ended flag and the clipboard are shared by the whole process.
// They are reset on both sides of each test, so it neither inherits anything from an earlier test
// nor leaves anything behind.
class WithWindows : public ::testing::Test {
protected:
    void SetUp() override { clean(); }
    void TearDown() override { clean(); }
    // Windows are unloaded first, so the resets after them also wipe what the unloading itself
    // left, and settle() comes last to carry out the deletions. It is static and harmless to
    // repeat, so a test may also call it halfway to start over.
    static void clean()
    {
        kit::forms::unloadAllSilently();
        kit::forms::resetEnded();
        kit::msgcapture::clear();
        kit::clearClipboard();
        settle();
    }
};

// ------------------------------------------------------------------ the main window's tree

class MainMenu : public WithWindows {
protected:
    MainWindow& mainWindow()
    {
        kit::Form* f = kit::forms::instance(QStringLiteral("Форма1"));
        // An exception is used because ASSERT_ macros work only in functions returning void.
        // GoogleTest reports it as a failure of the running test, and the null pointer is never
        // dereferenced.
        if (!f) throw std::runtime_error("the main window did not load");
        f->Show();
        settle();
        return static_cast<MainWindow&>(*f);
    }
};

// The entries as the user sees them, depth first.
struct Seen {
    // 0 for an entry of the bar itself, one more for each menu it lies in.
    int depth;
    QAction* action;
};

// A menu's entries are made as it first opens.
void collect(const QList<QAction*>& actions, int depth, std::vector<Seen>& out)
{
    for (QAction* a : actions) {
        out.push_back({depth, a});
        if (a->menu()) {
            // The signal is sent by hand because no menu is really opened here. Without it the
            // menu's actions would not exist yet and the walk would miss them. Each entry is
            // recorded before its children, which gives the same order as the expected table.
            Q_EMIT a->menu()->aboutToShow();
            collect(a->menu()->actions(), depth + 1, out);
        }
    }
}

TEST_F(MainMenu, BarReadsEntryByEntryWithCaptionsShortcutsAndStates)
{
    MainWindow& f = mainWindow();
    QMenuBar* bar = f.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    std::vector<Seen> seen;
    collect(bar->actions(), 0, seen);
    // This must stop the test, not merely fail it: the loop uses the same index for both lists,
    // and a longer menu would read past the end of kTree.
    ASSERT_EQ(seen.size(), std::size(menu_expected::kTree));
    for (size_t i = 0; i < seen.size(); ++i) {
        const auto& e = menu_expected::kTree[i];
        QAction* a = seen[i].action;
        SCOPED_TRACE(testing::Message() << "entry " << i << " " << e.name);
        EXPECT_EQ(seen[i].depth, e.depth);
        EXPECT_EQ(a->objectName(), q(e.name));
        EXPECT_FALSE(a->isChecked());
        switch (e.kind) {
        case menu_expected::Bar:
        case menu_expected::Submenu:
            ASSERT_NE(a->menu(), nullptr);
            EXPECT_EQ(a->menu()->title(), q(e.caption));
            EXPECT_TRUE(a->isEnabled());
            break;
        case menu_expected::Separator: EXPECT_TRUE(a->isSeparator()); break;
        case menu_expected::Command: {
            ASSERT_EQ(a->menu(), nullptr);
            ASSERT_FALSE(a->isSeparator());
            // The table holds the portable spelling of a shortcut, while the action's text shows
            // the native one after a tab. A command without a shortcut must have no tab at all.
            const QString shortcut =
                QKeySequence::fromString(q(e.shortcut), QKeySequence::PortableText).toString(QKeySequence::NativeText);
            EXPECT_EQ(a->text(), shortcut.isEmpty() ? q(e.caption) : q(e.caption) + QLatin1Char('\t') + shortcut);
            kit::Menu* m = f.findMenu(q(e.name));
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->Caption(), q(e.caption));
            EXPECT_EQ(m->shortcut(), QKeySequence::fromString(q(e.shortcut), QKeySequence::PortableText));
            // Every window is built: a command that shows one is enabled.
            const bool enabled = *e.windowName || e.start != menu_expected::Disabled;
            if (e.start == menu_expected::Hidden) {
                // Qt disables an action while it is hidden; its own state
                // shows again once it is shown.
                a->setVisible(true);
                EXPECT_EQ(a->isEnabled(), enabled);
                // Hidden again at once, because the visibility check after the switch expects the
                // entry in its start state.
                a->setVisible(false);
            } else {
                EXPECT_EQ(a->isEnabled(), enabled);
            }
            break;
        }
        }
        // Disabled entries still count as visible; only the Hidden start state takes an entry out
        // of sight.
        EXPECT_EQ(a->isVisible(), e.start != menu_expected::Hidden);
    }
}

// items() also holds hidden entries and separators. Hidden ones are left out here, and the rest
// are compared by caption and in order, so an entry that moves fails the test just as a missing
// one does.
TEST_F(MainMenu, FastenerMenuShowsThirteenEntriesAndOneSeparator)
{
    MainWindow& f = mainWindow();
    kit::Menu* fasteners = f.findMenu(QStringLiteral("Метиз"));
    ASSERT_NE(fasteners, nullptr);
    QStringList seen, expected;
    for (kit::Menu* m : fasteners->items())
        if (m->Visible()) seen << m->Caption();
    for (const char* c : menu_expected::kFastenerMenuSeen) expected << q(c);
    EXPECT_EQ(seen, expected);
}

// Being out of sight is not enough: trigger() must also refuse to run the command when called
// directly, and neither ring window may end up loaded.
TEST_F(MainMenu, RetainingRingCommandsStayHidden)
{
    MainWindow& f = mainWindow();
    for (const char* name : {"Kol_0", "kolu"}) {
        kit::Menu* m = f.findMenu(q(name));
        ASSERT_NE(m, nullptr) << name;
        EXPECT_FALSE(m->Visible()) << name;
        EXPECT_FALSE(m->trigger()) << name;
    }
    EXPECT_FALSE(kit::forms::isLoaded(QStringLiteral("Kolzo1")));
    EXPECT_FALSE(kit::forms::isLoaded(QStringLiteral("Kolzo")));
}

// A command names its window by the name the window registers under; any
// other name (its C++ class, a misspelling) leaves the command disabled
// without a word, so the table itself is checked, not only what it shows.
TEST_F(MainMenu, EveryWindowCommandNamesARegisteredWindow)
{
    int commands = 0;
    for (const shell::MenuRow& r : shell::mainMenuTree()) {
        if (!*r.windowName) continue;
        ++commands;
        EXPECT_TRUE(kit::forms::isRegistered(q(r.windowName)))
            << r.name << ": no window is registered as " << r.windowName;
    }
    // Guards against an empty table, or one without window names, for which the loop above would
    // pass having checked nothing.
    EXPECT_GT(commands, 0);
}

// Every window opens from its command, once, and comes to the front on a
// second use.
TEST_F(MainMenu, EveryWindowOpensFromItsCommand)
{
    MainWindow& f = mainWindow();
    int built = 0;
    for (const auto& e : menu_expected::kTree) {
        // Separators, submenus and the main window's own commands have no window to open, and a
        // hidden command refuses to run, so these are passed over.
        if (e.kind != menu_expected::Command || !*e.windowName || e.start == menu_expected::Hidden) continue;
        SCOPED_TRACE(e.name);
        const QString window = q(e.windowName);
        kit::Menu* m = f.findMenu(q(e.name));
        ASSERT_NE(m, nullptr);
        if (!kit::forms::isRegistered(window)) {
            // Recorded without leaving the test, so that one unregistered window does not keep the
            // remaining commands from being tried.
            ADD_FAILURE() << "no window is registered as " << e.windowName;
            continue;
        }
        ++built;
        // Holds only because each round unloads every window but the main one. A window left over
        // from an earlier round would make the first use below look like a second one.
        ASSERT_FALSE(kit::forms::isLoaded(window));
        EXPECT_TRUE(m->reachable());
        kit::testing::inOneEvent([&] { EXPECT_TRUE(m->trigger()); });
        settle();
        kit::Form* w = kit::forms::loaded(window);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), window);
        EXPECT_EQ(w->Caption(), q(e.windowCaption));
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->isModal());
        EXPECT_EQ(QApplication::activeWindow(), w);
        EXPECT_TRUE(f.isVisible());

        // Another window comes to the front; the command brings the same one back.
        f.Show();
        settle();
        ASSERT_EQ(QApplication::activeWindow(), &f);
        // The count is compared as well as the pointer: the registry could go on returning the
        // first window even if the command had created another beside it.
        const int count = kit::forms::loadedCount();
        kit::testing::inOneEvent([&] { EXPECT_TRUE(m->trigger()); });
        settle();
        EXPECT_EQ(kit::forms::loaded(window), w);
        EXPECT_EQ(kit::forms::loadedCount(), count);
        EXPECT_EQ(QApplication::activeWindow(), w);
        EXPECT_TRUE(w->isVisible());

        // Closed by the user, it loads afresh from its command.
        w->close();
        // From here on w must not be used, as the window it pointed to has been unloaded. The one
        // loaded next is looked up again by name.
        settle();
        EXPECT_FALSE(kit::forms::isLoaded(window));
        kit::testing::inOneEvent([&] { EXPECT_TRUE(m->trigger()); });
        settle();
        ASSERT_TRUE(kit::forms::isLoaded(window));
        EXPECT_TRUE(kit::forms::loaded(window)->isVisible());

        // The main window stays, since f and the menu entries taken from it serve all rounds.
        for (kit::Form* other : kit::forms::loadedForms())
            if (other != &f) other->Unload();
        settle();
        // The message after << is evaluated only when the check fails, that is when a box is
        // pending, so front() is never called on an empty list.
        EXPECT_TRUE(kit::msgcapture::pending().empty())
            << "a box while showing the window: " << kit::msgcapture::pending().front().text.toStdString();
        // Keeps a box raised by one window from being reported against the next.
        kit::msgcapture::clear();
    }
    RecordProperty("built windows", built);
}

// Every section window has its command in the menu, reached by the captions
// it is listed under; nothing else is reachable but the help, About and
// scheme windows.
TEST_F(MainMenu, EverySectionWindowHasItsCommand)
{
    MainWindow& f = mainWindow();
    std::set<QString> served;
    for (const auto& s : menu_expected::kServices) {
        SCOPED_TRACE(s.windowName);
        // The walk starts at the bar and goes one menu deeper with each caption. An empty caption
        // ends a path shorter than its array, so the first one must not be empty or m would still
        // be null after the loop.
        const std::vector<kit::Menu*>* items = &f.menus();
        kit::Menu* m = nullptr;
        for (const char* caption : s.path) {
            if (!*caption) break;
            // Reset at each level, so a caption that is not found fails the check below instead of
            // passing with the parent entry left in m.
            m = nullptr;
            for (kit::Menu* x : *items)
                if (x->Caption() == q(caption)) m = x;
            ASSERT_NE(m, nullptr) << "no entry " << caption;
            items = &m->items();
        }
        ASSERT_FALSE(m->isSubmenu());
        ASSERT_FALSE(m->isSeparator());
        // The entry found by its captions is traced back by name to its row in the real table,
        // which tells the window it opens. The caption of that window is then compared through the
        // expected tree.
        const shell::MenuRow* row = nullptr;
        for (const auto& r : shell::mainMenuTree())
            if (q(r.name) == m->name()) row = &r;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(q(row->windowName), q(s.windowName));
        for (const auto& e : menu_expected::kTree)
            if (q(e.name) == m->name()) {
                EXPECT_EQ(q(e.windowCaption), q(s.caption));
            }
        // insert() reports false in second when the name was already in the set, which means two
        // services lead to the same window.
        EXPECT_TRUE(served.insert(q(s.windowName)).second) << "two commands for one window";
    }

    std::set<QString> shown;
    for (const auto& r : shell::mainMenuTree()) {
        if (!*r.windowName) continue;
        EXPECT_TRUE(shown.insert(q(r.windowName)).second) << r.windowName << " has two commands";
        if (!served.count(q(r.windowName))) {
            EXPECT_TRUE(std::set<QString>({"Форма26", "Autor", "Cxema"}).count(q(r.windowName))) << r.windowName;
        }
    }
    // Each window outside the services was checked to be one of the three names above, and none
    // occurs twice. A difference of exactly three therefore also proves that none of those three
    // is missing.
    EXPECT_EQ(shown.size(), served.size() + 3);
}

TEST_F(MainMenu, OwnCommandsRunThroughTheirShortcutsOnlyWhileEnabled)
{
    MainWindow& f = mainWindow();
    for (const char* name : {"Поверх", "Copy_Y", "Paste_X", "minim", "norm", "Выход"}) {
        kit::Menu* m = f.findMenu(q(name));
        ASSERT_NE(m, nullptr) << name;
        EXPECT_TRUE(bool(m->Click)) << name;
    }
    kit::Menu* minim = f.findMenu(QStringLiteral("minim"));
    kit::Menu* norm = f.findMenu(QStringLiteral("norm"));
    EXPECT_TRUE(minim->Enabled());
    EXPECT_FALSE(norm->Enabled());
    ASSERT_EQ(f.Height(), 3650);

    // The keys go to a text box and not to the window, since that is where the focus is while
    // numbers are typed; the menu shortcuts have to work from there.
    QWidget* target = &f.Поле1;
    ctrl(target, 'N');  // disabled at start: nothing
    EXPECT_EQ(f.Height(), 3650);
    ctrl(target, 'M');
    EXPECT_EQ(f.Height(), 1700);
    EXPECT_FALSE(minim->Enabled());
    EXPECT_TRUE(norm->Enabled());
    // 2000 is neither the small nor the normal height, so a disabled command that ran after all
    // would show itself by setting 1700.
    f.setHeight(2000);
    ctrl(target, 'M');  // disabled now: the height stays as it is
    EXPECT_EQ(f.Height(), 2000);
    ctrl(target, 'N');
    EXPECT_EQ(f.Height(), 3650);
    EXPECT_TRUE(minim->Enabled());
    EXPECT_FALSE(norm->Enabled());

    // The text is put in Поле2 while the keys go to Поле1. Finding it on the clipboard shows that
    // the menu command ran and not a copy by the focused box.
    f.Поле2.setText(QStringLiteral("12,5"));
    ctrl(target, 'C');
    EXPECT_EQ(kit::clipboardText(), QStringLiteral("12,5"));
    EXPECT_EQ(f.Поле2.Text(), QStringLiteral("12,5"));

    kit::setClipboardText(QStringLiteral("7"));
    ctrl(target, 'V');
    EXPECT_EQ(f.Поле1.Text(), QStringLiteral("7"));
    EXPECT_TRUE(kit::msgcapture::pending().empty());
}

// ------------------------------------------------------------------ the builder on a tree of its own

int g_loads = 0;

// Two marks tell a kept window from a new one: g_loads grows with each load, and the text box
// starts with a known text that a test can overwrite.
class ОкноИзМеню : public kit::Form {
public:
    kit::TextBox Текст1{this, "Текст1", {120, 120, 1500, 285}, "исходное"};
    ОкноИзМеню() : kit::Form(QStringLiteral("ОкноИзМеню")) { setCaption(QStringLiteral("Окно из меню")); }
    void Form_Load() override { ++g_loads; }
};
// Registers the class under the name that the sample rows use; a row naming an unregistered class
// gets a disabled command.
KIT_FORM(ОкноИзМеню, "ОкноИзМеню")

class ХозяинМеню : public kit::Form {
public:
    kit::TextBox Текст1{this, "Текст1", {120, 120, 1500, 285}};
    ХозяинМеню() : kit::Form(QStringLiteral("ХозяинМеню")) {}
};
KIT_FORM(ХозяинМеню, "ХозяинМеню")

class ПозднееОкно : public kit::Form {
public:
    // This class has no KIT_FORM line on purpose: its command has to start disabled until a test
    // registers the class by hand.
    ПозднееОкно() : kit::Form(QStringLiteral("ПозднееОкно")) { setCaption(QStringLiteral("Позднее")); }
};

using K = shell::MenuKind;
using S = shell::MenuStart;
// clang-format off
const shell::MenuRow kSample[] = {
    {0, K::Bar, "Первое", "&Первое", "", S::Shown, ""},
    {1, K::Command, "Своё", "&Своё", "Ctrl+M", S::Shown, ""},
    {1, K::Command, "Ничьё", "Ничьё", "", S::Shown, ""},
    {1, K::Separator, "черта", "-", "", S::Shown, ""},
    {1, K::Submenu, "Подменю", " Подменю ", "", S::Shown, ""},
    {2, K::Command, "Есть", "Есть", "", S::Shown, "ОкноИзМеню"},
    {2, K::Command, "Нет", "Нет", "", S::Shown, "НетТакогоОкна"},
    {1, K::Command, "Скрыто", "Скрыто", "", S::Hidden, "ОкноИзМеню"},
    {1, K::Command, "Позднее", "Позднее", "", S::Shown, "ПозднееОкно"},
    {0, K::Bar, "Второе", "Второе", "", S::Shown, ""},
    {1, K::Command, "Выключено", "Выключено", "", S::Disabled, "ОкноИзМеню"},
};
// clang-format on

class Builder : public WithWindows {
protected:
    // The handler keeps the pointer, so the counter must live as long as the form's menu can be
    // triggered. Only "Своё" gets a handler; the empty function returned for other names is what
    // leaves "Ничьё" disabled.
    kit::Form& host(int* ownRuns)
    {
        kit::Form* f = kit::forms::instance(QStringLiteral("ХозяинМеню"));
        shell::buildMenuTree(*f, kSample, [ownRuns](std::string_view name) -> std::function<void()> {
            if (name == "Своё") return [ownRuns] { ++*ownRuns; };
            return {};
        });
        f->Show();
        settle();
        return *f;
    }
};

TEST_F(Builder, BuildsTheRowsIntoMenusWithTheirStates)
{
    int own = 0;
    kit::Form& f = host(&own);
    ASSERT_EQ(f.menus().size(), 2u);
    EXPECT_EQ(f.menus()[0]->Caption(), QStringLiteral("&Первое"));
    // The six are the direct children: two commands, the separator, the submenu, the hidden
    // command and "Позднее". The two rows of depth 2 belong to the submenu and are not counted
    // here.
    ASSERT_EQ(f.menus()[0]->items().size(), 6u);
    kit::Menu* sub = f.findMenu(QStringLiteral("Подменю"));
    ASSERT_TRUE(sub && sub->isSubmenu());
    EXPECT_EQ(sub->Caption(), QStringLiteral(" Подменю "));
    ASSERT_EQ(sub->items().size(), 2u);
    EXPECT_EQ(sub->items()[1]->name(), QStringLiteral("Нет"));
    EXPECT_TRUE(f.findMenu(QStringLiteral("черта"))->isSeparator());
    EXPECT_EQ(f.menus()[1]->items().size(), 1u);

    EXPECT_TRUE(f.findMenu(QStringLiteral("Своё"))->Enabled());
    EXPECT_FALSE(f.findMenu(QStringLiteral("Ничьё"))->Enabled());  // no handler for it
    EXPECT_TRUE(f.findMenu(QStringLiteral("Есть"))->Enabled());
    EXPECT_FALSE(f.findMenu(QStringLiteral("Нет"))->Enabled());  // class not registered
    EXPECT_FALSE(f.findMenu(QStringLiteral("Скрыто"))->Visible());
    EXPECT_FALSE(f.findMenu(QStringLiteral("Выключено"))->Enabled());  // its start state holds

    EXPECT_TRUE(f.findMenu(QStringLiteral("Своё"))->trigger());
    EXPECT_EQ(own, 1);
    // The second run comes through the shortcut in the row, Ctrl+M, so the counter goes from 1 to
    // 2.
    ctrl(&static_cast<ХозяинМеню&>(f).Текст1, 'M');
    EXPECT_EQ(own, 2);
    // Four different reasons to refuse: no handler, an unregistered class, a hidden entry and a
    // disabled one. The last two name a window that does exist, so the check after the loop shows
    // that it was not loaded.
    for (const char* name : {"Ничьё", "Нет", "Скрыто", "Выключено"})
        EXPECT_FALSE(f.findMenu(q(name))->trigger()) << name;
    EXPECT_FALSE(kit::forms::isLoaded(QStringLiteral("ОкноИзМеню")));
    EXPECT_FALSE(kit::forms::isLoaded(QStringLiteral("НетТакогоОкна")));
}

TEST_F(Builder, AWindowCommandShowsOneInstanceAndBringsItBack)
{
    int own = 0;
    kit::Form& f = host(&own);
    kit::Menu* m = f.findMenu(QStringLiteral("Есть"));
    // The counter is global and no fixture resets it, so loads from earlier tests have to be
    // dropped here.
    g_loads = 0;
    ASSERT_TRUE(m->trigger());
    auto* w = static_cast<ОкноИзМеню*>(kit::forms::loaded(QStringLiteral("ОкноИзМеню")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(g_loads, 1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), w);
    // Typed text marks this instance: it must survive the second use of the command and be gone
    // once the window has been closed and loaded again.
    w->Текст1.setText(QStringLiteral("набрано"));

    f.Show();
    ASSERT_EQ(QApplication::activeWindow(), &f);
    ASSERT_TRUE(m->trigger());
    EXPECT_EQ(kit::forms::loaded(QStringLiteral("ОкноИзМеню")), w);
    EXPECT_EQ(g_loads, 1);
    EXPECT_EQ(w->Текст1.Text(), QStringLiteral("набрано"));
    EXPECT_EQ(QApplication::activeWindow(), w);
    EXPECT_TRUE(f.isVisible());

    w->close();
    settle();
    ASSERT_TRUE(m->trigger());
    auto* again = static_cast<ОкноИзМеню*>(kit::forms::loaded(QStringLiteral("ОкноИзМеню")));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(g_loads, 2);
    EXPECT_EQ(again->Текст1.Text(), QStringLiteral("исходное"));
}

TEST_F(Builder, RegisteringTheClassIsAllItTakesToEnableItsCommand)
{
    int own = 0;
    // Nothing here undoes a registration, so when the test is repeated in one process the class is
    // already known and the disabled state can no longer be seen. In that case only the second
    // half is checked.
    if (!kit::forms::isRegistered(QStringLiteral("ПозднееОкно"))) {
        EXPECT_FALSE(host(&own).findMenu(QStringLiteral("Позднее"))->Enabled());
        // Unloads the first host, so that the next host() call builds the menu on a new form after
        // the class has been registered.
        clean();
    }
    kit::forms::registerClass(QStringLiteral("ПозднееОкно"), std::type_index(typeid(ПозднееОкно)),
                              [] { return new ПозднееОкно; });
    kit::Menu* m = host(&own).findMenu(QStringLiteral("Позднее"));
    EXPECT_TRUE(m->Enabled());
    EXPECT_TRUE(m->trigger());
    ASSERT_TRUE(kit::forms::isLoaded(QStringLiteral("ПозднееОкно")));
    EXPECT_EQ(kit::forms::loaded(QStringLiteral("ПозднееОкно"))->Caption(), QStringLiteral("Позднее"));
}

}  // namespace
