// Every route by which text enters a box obeys the box's key handler as
// typing does, and the editing shortcuts work in every box as commands.
#include "kit/controls.h"
#include "kit/driver.h"
#include "kit/edit_menu.h"
#include "kit/form.h"
#include "kit/menu.h"
#include "kit/platform.h"

#include "paste_texts.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <functional>
#include <vector>

namespace {

// A key filter as the windows write it: the characters of `set` and
// Backspace pass, every other code becomes 0.
std::function<void(int&)> filter(const QString& set, bool backspace = true)
{
    return [set, backspace](int& k) {
        if ((k == 8 && backspace) || (k > 8 && k < 256 && set.contains(QChar(k)))) return;
        k = 0;
    };
}

class ОкноВвода : public kit::Form {
public:
    kit::TextBox Число{this, "Число", {120, 120, 1500, 285}};
    kit::TextBox Цифры{this, "Цифры", {120, 480, 1500, 285}};
    kit::ComboBox Выбор{this, "Выбор", {120, 840, 1500, 315}};
    kit::ComboBox Комбо{this, "Комбо", {120, 1200, 1500, 315}};
    kit::TextBox Текст{this, "Текст", {120, 1560, 1500, 285}};
    kit::TextBox Итог{this, "Итог", {1800, 120, 1500, 285}};
    kit::TextBox Масса{this, "Масса", {1800, 480, 1500, 285}};
    kit::TextBox Регистр{this, "Регистр", {1800, 840, 1500, 285}};
    kit::TextArea Пояснение{this, "Пояснение", {1800, 1200, 1500, 600}};
    std::map<const kit::Control*, int> changes;
    int menuRuns = 0;

    explicit ОкноВвода(const QString& name = QStringLiteral("ОкноВвода")) : kit::Form(name)
    {
        setClientSize(3600, 2400);
        Число.KeyPress = filter(QStringLiteral("0123456789.,"));
        Цифры.KeyPress = filter(QStringLiteral("0123456789"));
        // A list picked from, never typed into; a result written by the
        // window; a calculator's register, which takes not even Backspace.
        Выбор.KeyPress = filter(QString());
        Масса.KeyPress = filter(QString());
        Регистр.KeyPress = filter(QString(), false);
        Выбор.AddItems({QStringLiteral("Сталь"), QStringLiteral("Медь")});
        Комбо.AddItems({QStringLiteral("М10"), QStringLiteral("М12")});
        Итог.setLocked(true);
        for (kit::Control* c : boxes()) c->Change = [this, c] { ++changes[c]; };
    }
    std::vector<kit::Control*> boxes() { return {&Число, &Цифры, &Выбор, &Комбо, &Текст, &Итог, &Масса, &Регистр}; }
};
KIT_FORM(ОкноВвода, "ОкноВвода")

// The same window with a menu that takes Ctrl+C, as the main calculator's does.
class ОкноСМеню : public ОкноВвода {
public:
    ОкноСМеню() : ОкноВвода(QStringLiteral("ОкноСМеню"))
    {
        addMenu(QStringLiteral("Правка"), QStringLiteral("&Файл"))
            ->addItem(QStringLiteral("Copy_Y"), QStringLiteral("&Копировать \"Y\""),
                      QKeySequence(QStringLiteral("Ctrl+C")))
            ->Click = [this] { ++menuRuns; };
    }
};
KIT_FORM(ОкноСМеню, "ОкноСМеню")

// Texts as UTF-8, so that a failure shows them readably.
std::string u8(const QString& s) { return s.toStdString(); }

std::string textOf(kit::Control* c)
{
    if (auto* t = dynamic_cast<kit::TextBox*>(c)) return u8(t->Text());
    if (auto* cb = dynamic_cast<kit::ComboBox*>(c)) return u8(cb->Text());
    if (auto* a = dynamic_cast<kit::TextArea*>(c)) return u8(a->Text());
    return {};
}

std::string selectionOf(kit::Control* c)
{
    if (auto* t = dynamic_cast<kit::TextBox*>(c)) return u8(t->selectedText());
    if (auto* cb = dynamic_cast<kit::ComboBox*>(c)) return u8(cb->lineEdit()->selectedText());
    if (auto* a = dynamic_cast<kit::TextArea*>(c)) return u8(a->textCursor().selectedText());
    return {};
}

std::string clipboard() { return u8(kit::clipboardText()); }

void setText(kit::Control* c, const QString& t)
{
    if (auto* b = dynamic_cast<kit::TextBox*>(c)) b->setText(t);
    else if (auto* cb = dynamic_cast<kit::ComboBox*>(c)) cb->setText(t);
    else if (auto* a = dynamic_cast<kit::TextArea*>(c)) a->setText(t);
}

void selectAll(kit::Control* c)
{
    if (auto* t = dynamic_cast<kit::TextBox*>(c)) t->selectAll();
    else if (auto* cb = dynamic_cast<kit::ComboBox*>(c)) cb->lineEdit()->selectAll();
    else if (auto* a = dynamic_cast<kit::TextArea*>(c)) a->selectAll();
}

void key(kit::Control* c, int k, Qt::KeyboardModifiers mods, const QString& text = {})
{
    kit::drive::sendKey(kit::drive::keyTarget(c), k, mods, text);
}

// The context menu the keyboard opens on `target`; null when none opens.
QMenu* openContextMenu(QWidget* target)
{
    QContextMenuEvent open(QContextMenuEvent::Keyboard, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &open);
    kit::drive::settle();
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Its entries, the menu closed again; none when no menu opened.
QStringList contextMenuEntries(QWidget* target)
{
    QStringList entries;
    QMenu* menu = openContextMenu(target);
    if (!menu) return entries;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) entries << a->text();
    menu->close();
    kit::drive::settle();
    return entries;
}

const char* routeName(kit::drive::Route r)
{
    using R = kit::drive::Route;
    switch (r) {
    case R::Typed: return "typed";
    case R::CtrlV: return "Ctrl+V";
    case R::ShiftInsert: return "Shift+Insert";
    case R::ContextMenu: return "context menu";
    case R::MiddleClick: return "middle click";
    case R::Drop: return "drop";
    case R::InputMethod: return "input method";
    }
    return "";
}

class TextEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit::forms::unloadAllSilently();
        kit::forms::resetEnded();
        kit::forms::setProgramEndHandler([] {});
        f = &kit::form<ОкноВвода>();
        f->Show();
        QApplication::setActiveWindow(f);
        kit::drive::settle();
    }
    void TearDown() override
    {
        if (QWidget* p = QApplication::activePopupWidget()) p->close();
        kit::forms::unloadAllSilently();
        kit::drive::settle();
        kit::clearClipboard();
    }
    // The box holds "7", all of it selected, as after a click and Ctrl+A.
    void fresh(kit::Control* c)
    {
        setText(c, QStringLiteral("7"));
        kit::drive::focus(c);
        selectAll(c);
        f->changes.clear();
    }
    ОкноВвода* f = nullptr;
};

// What a paste leaves is what typing the same text leaves when typing takes
// every character of it; a text with a character typing would drop (a sign,
// a letter, a blank, a line break within it, a direction mark) leaves the box
// as it was, whatever the route; the line end that closes a copied line is
// left off. A paste changes the box once. (A drop and the
// middle button's paste land where the pointer is, past the "7", and
// replace no selection.)
TEST_F(TextEntry, EveryRouteTakesWhatTypingTakesOrNothing)
{
    using R = kit::drive::Route;
    const R pastes[] = {R::CtrlV, R::ShiftInsert, R::ContextMenu, R::MiddleClick, R::Drop, R::InputMethod};
    const std::vector<QString> texts = pasteTexts();
    // Each kind of box types as it should, so the table compares with the right thing.
    const std::pair<kit::Control*, QString> kinds[] = {
        {&f->Число, QStringLiteral("1000")},  {&f->Цифры, QStringLiteral("1000")},  {&f->Выбор, QStringLiteral("7")},
        {&f->Комбо, QStringLiteral("-1000")}, {&f->Текст, QStringLiteral("-1000")}, {&f->Итог, QStringLiteral("7")},
        {&f->Масса, QStringLiteral("7")},     {&f->Регистр, QStringLiteral("7")},
    };
    for (const auto& [c, typed] : kinds) {
        fresh(c);
        kit::drive::enterBy(c, R::Typed, QStringLiteral("-1000"));
        ASSERT_EQ(textOf(c), u8(typed)) << u8(c->name());
    }
    const bool selection = QGuiApplication::clipboard()->supportsSelection();
    for (kit::Control* c : f->boxes()) {
        for (const QString& text : texts) {
            // A line copied whole: its line end is left off in a one-line box.
            QString line = text;
            if (line.endsWith(u'\n')) line.chop(line.endsWith(QStringLiteral("\r\n")) ? 2 : 1);
            fresh(c);
            kit::drive::enterBy(c, R::Typed, line);
            const std::string typed = textOf(c);
            const bool taken = typed == u8(line);
            for (R route : pastes) {
                if (route == R::MiddleClick && !selection) continue;  // no selection on this platform
                SCOPED_TRACE(
                    u8(QStringLiteral("%1, %2, \"%3\"").arg(c->name(), QString::fromLatin1(routeName(route)), text)));
                fresh(c);
                kit::drive::enterBy(c, route, text);
                const bool atPointer = route == R::Drop || route == R::MiddleClick;
                const std::string expected = u8(!taken          ? QStringLiteral("7")
                                                    : atPointer ? QStringLiteral("7") + line
                                                                : line);
                EXPECT_EQ(textOf(c), expected) << "typed: \"" << typed << "\"";
                EXPECT_EQ(f->changes[c], taken ? 1 : 0);
            }
        }
    }
}

// A text area takes line breaks, in any of their spellings, and tabs, but
// keeps its key handler's word on every other character.
TEST_F(TextEntry, ATextAreaTakesLineBreaksAsEnterTyped)
{
    using R = kit::drive::Route;
    kit::Control* c = &f->Пояснение;
    for (R route : {R::CtrlV, R::ShiftInsert, R::ContextMenu, R::Drop, R::InputMethod}) {
        SCOPED_TRACE(routeName(route));
        const QString before = route == R::Drop ? QStringLiteral("7") : QString();  // a drop lands past the "7"
        fresh(c);
        kit::drive::enterBy(c, route, QStringLiteral("a\r\nb\rc\nd\te"));
        EXPECT_EQ(textOf(c), u8(before + QStringLiteral("a\r\nb\r\nc\r\nd\te")));
        f->Пояснение.KeyPress = filter(QStringLiteral("abcde"));
        fresh(c);
        kit::drive::enterBy(c, route, QStringLiteral("ab\ncd"));
        EXPECT_EQ(textOf(c), "7") << "Enter, which the filter refuses";
        fresh(c);
        kit::drive::enterBy(c, route, QStringLiteral("abcd"));
        EXPECT_EQ(textOf(c), u8(before + QStringLiteral("abcd")));
        f->Пояснение.KeyPress = nullptr;
        f->Пояснение.setLocked(true);
        fresh(c);
        kit::drive::enterBy(c, route, QStringLiteral("abcd"));
        EXPECT_EQ(textOf(c), "7") << "a locked area";
        f->Пояснение.setLocked(false);
    }
}

// Select all, copy, cut, undo and redo are commands of every box, whatever
// its key filter; cut and undo change only a box the user may edit. After
// select all a typed character replaces the text.
TEST_F(TextEntry, EditingShortcutsWorkInEveryBox)
{
    const bool editable[] = {true, true, false, true, true, false, false, false};
    int i = 0;
    for (kit::Control* c : f->boxes()) {
        const bool edits = editable[i++];
        SCOPED_TRACE(u8(c->name()));
        setText(c, QStringLiteral("500"));
        kit::drive::focus(c);
        key(c, Qt::Key_End, Qt::NoModifier);
        key(c, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
        EXPECT_EQ(selectionOf(c), "500") << "Ctrl+A";
        kit::clearClipboard();
        key(c, Qt::Key_C, Qt::ControlModifier, QString(QChar(3)));
        EXPECT_EQ(clipboard(), "500") << "Ctrl+C";
        kit::clearClipboard();
        key(c, Qt::Key_Insert, Qt::ControlModifier);
        EXPECT_EQ(clipboard(), "500") << "Ctrl+Insert";
        key(c, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
        EXPECT_EQ(textOf(c), edits ? "2" : "500") << "typed over the selection";
        if (edits) {
            key(c, Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)));
            EXPECT_EQ(textOf(c), "500") << "Ctrl+Z";
        }
        for (const auto& [k, mods] : {std::pair{Qt::Key_X, Qt::ControlModifier}, {Qt::Key_Delete, Qt::ShiftModifier}}) {
            setText(c, QStringLiteral("500"));
            selectAll(c);
            kit::clearClipboard();
            key(c, k, mods, k == Qt::Key_X ? QString(QChar(24)) : QString());
            EXPECT_EQ(textOf(c), edits ? "" : "500") << "cut";
            EXPECT_EQ(clipboard(), edits ? "500" : "") << "cut";
        }
    }
}

// Each entry of a box's context menu that shows a key does from the menu
// what the key does from the keyboard, in every kind of box; where the
// window's menu takes the key, the entry shows the command's other key.
TEST_F(TextEntry, EveryKeyTheContextMenuShowsWorksFromTheKeyboard)
{
    for (int window = 0; window < 2; ++window) {
        if (window) {
            kit::forms::unloadAllSilently();
            f = &kit::form<ОкноСМеню>();
            f->Show();
            QApplication::setActiveWindow(f);
            kit::drive::settle();
        }
        std::vector<kit::Control*> boxes = f->boxes();
        boxes.push_back(&f->Пояснение);
        for (kit::Control* c : boxes) {
            SCOPED_TRACE(u8(c->name()) + (window ? " (a menu takes Ctrl+C)" : ""));
            // A state with something to undo, redo, copy, cut and paste.
            auto prepare = [&] {
                setText(c, QStringLiteral("12"));
                kit::drive::focus(c);
                key(c, Qt::Key_End, Qt::NoModifier);
                key(c, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
                key(c, Qt::Key_Home, Qt::NoModifier);
                key(c, Qt::Key_Right, Qt::ShiftModifier);
                kit::setClipboardText(QStringLiteral("3"));
            };
            auto state = [&] { return std::vector<std::string>{textOf(c), selectionOf(c), clipboard()}; };
            prepare();
            const QStringList entries = contextMenuEntries(kit::drive::keyTarget(c));
            ASSERT_FALSE(entries.isEmpty());
            for (const QString& entry : entries) {
                const qsizetype tab = entry.indexOf(QLatin1Char('\t'));
                if (tab < 0) continue;
                SCOPED_TRACE(u8(entry));
                const QKeyCombination k = QKeySequence::fromString(entry.mid(tab + 1), QKeySequence::NativeText)[0];
                if (window) {
                    EXPECT_NE(k, QKeyCombination(Qt::ControlModifier, Qt::Key_C));
                }
                prepare();
                QMenu* menu = openContextMenu(kit::drive::keyTarget(c));
                ASSERT_TRUE(menu);
                for (QAction* a : menu->actions())
                    if (a->text() == entry) a->trigger();
                if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
                kit::drive::settle();
                const std::vector<std::string> fromMenu = state();
                prepare();
                const int runs = f->menuRuns;
                QString text;
                if (k.keyboardModifiers() == Qt::ControlModifier && k.key() >= Qt::Key_A && k.key() <= Qt::Key_Z)
                    text = QChar(k.key() - Qt::Key_A + 1);
                key(c, k.key(), k.keyboardModifiers(), text);
                EXPECT_EQ(state(), fromMenu);
                EXPECT_EQ(f->menuRuns, runs) << "the key ran the window's menu";
            }
        }
    }
}

// The window's own menu shortcut on an editing key stays the window's.
TEST_F(TextEntry, AWindowsMenuShortcutComesFirst)
{
    kit::forms::unloadAllSilently();
    auto& w = kit::form<ОкноСМеню>();
    w.Show();
    QApplication::setActiveWindow(&w);
    kit::drive::settle();
    w.Итог.setText(QStringLiteral("4,84"));
    kit::drive::focus(&w.Итог);
    w.Итог.selectAll();
    kit::clearClipboard();
    key(&w.Итог, Qt::Key_C, Qt::ControlModifier, QString(QChar(3)));
    EXPECT_EQ(w.menuRuns, 1);
    EXPECT_EQ(clipboard(), "");
    key(&w.Итог, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(w.menuRuns, 1);
    EXPECT_EQ(clipboard(), "4,84");
    // The box's menu shows the key that copies.
    const QStringList entries = contextMenuEntries(&w.Итог);
    const QString copy = QStringLiteral("&Копировать\t")
        + QKeySequence(Qt::ControlModifier | Qt::Key_Insert).toString(QKeySequence::NativeText);
    EXPECT_TRUE(entries.contains(copy)) << u8(entries.join(QStringLiteral(" | ")));
}

}  // namespace
