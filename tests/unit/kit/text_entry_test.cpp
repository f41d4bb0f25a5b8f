// Every route by which text enters a box obeys the box's key handler as
// typing does, and the editing shortcuts work in every box as commands.
#include "kit/controls.h"
#include "testing/driver.h"
#include "kit/edit_menu.h"
#include "kit/form.h"
#include "kit/menu.h"
#include "kit/clipboard.h"

#include "paste_texts.h"
#include "route_name.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <functional>
#include <map>
#include <tuple>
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
    // An editable list of numbers, as a sheet's thickness.
    kit::ComboBox Толщина{this, "Толщина", {120, 1920, 1500, 315}};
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
        Толщина.KeyPress = filter(QStringLiteral("0123456789,"));
        Толщина.AddItems({QStringLiteral("2,5"), QStringLiteral("3")});
        Итог.setLocked(true);
        for (kit::Control* c : boxes()) c->Change = [this, c] { ++changes[c]; };
    }
    std::vector<kit::Control*> boxes()
    {
        return {&Число, &Цифры, &Выбор, &Комбо, &Текст, &Итог, &Масса, &Регистр, &Толщина};
    }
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
// left off. A number grouped by blanks is pasted (not committed by an input
// method) as typed without them when the box takes that. A paste changes
// the box once. (A drop and the middle button's paste land where the
// pointer is, past the "7", and replace no selection.)
TEST_F(TextEntry, EveryRouteTakesWhatTypingTakesOrNothing)
{
    using R = kit::drive::Route;
    const R pastes[] = {R::CtrlV, R::ShiftInsert, R::ContextMenu, R::MiddleClick, R::Drop, R::InputMethod};
    const std::vector<QString> texts = pasteTexts();
    // Each kind of box types as it should, so the table compares with the right thing.
    const std::pair<kit::Control*, QString> kinds[] = {
        {&f->Число, QStringLiteral("1000")},   {&f->Цифры, QStringLiteral("1000")},
        {&f->Выбор, QStringLiteral("7")},      {&f->Комбо, QStringLiteral("-1000")},
        {&f->Текст, QStringLiteral("-1000")},  {&f->Итог, QStringLiteral("7")},
        {&f->Масса, QStringLiteral("7")},      {&f->Регистр, QStringLiteral("7")},
        {&f->Толщина, QStringLiteral("1000")},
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
            // The same number as typed here, where the text is one written elsewhere.
            QString reading = line;
            if (!taken && line == QStringLiteral("1 000")) {
                reading = QStringLiteral("1000");
                fresh(c);
                kit::drive::enterBy(c, R::Typed, reading);
                if (textOf(c) != u8(reading)) reading = line;
            }
            for (R route : pastes) {
                if (route == R::MiddleClick && !selection) continue;  // no selection on this platform
                SCOPED_TRACE(
                    u8(QStringLiteral("%1, %2, \"%3\"").arg(c->name(), QString::fromLatin1(routeName(route)), text)));
                fresh(c);
                kit::drive::enterBy(c, route, text);
                const bool atPointer = route == R::Drop || route == R::MiddleClick;
                const QString entered = taken || route == R::InputMethod ? line : reading;
                const bool takes = taken || (route != R::InputMethod && reading != line);
                const std::string expected = u8(!takes          ? QStringLiteral("7")
                                                    : atPointer ? QStringLiteral("7") + entered
                                                                : entered);
                EXPECT_EQ(textOf(c), expected) << "typed: \"" << typed << "\"";
                EXPECT_EQ(f->changes[c], takes ? 1 : 0);
            }
        }
    }
}

// A number written as other programs write it: groups of three digits
// parted by a blank, a no-break or a narrow no-break space, the typographic
// minus. Each box takes it by every paste route as it takes the number typed
// here; a box that takes the text as it stands keeps it so; a box that
// refuses a character of the reading refuses the whole paste.
TEST_F(TextEntry, ANumberWrittenElsewhereIsPastedAsTyped)
{
    using R = kit::drive::Route;
    const QString nbsp(QChar(0x00A0)), nnbsp(QChar(0x202F)), minus(QChar(0x2212));
    struct Case {
        QString pasted;
        // Число (digits and both signs), Цифры (digits), Толщина (digits and
        // the comma), Текст (anything), Регистр (nothing); "" for refused.
        QString число, цифры, толщина, текст;
    };
    const Case cases[] = {
        {QStringLiteral("12 000"), QStringLiteral("12000"), QStringLiteral("12000"), QStringLiteral("12000"),
         QStringLiteral("12 000")},
        {QStringLiteral("1") + nbsp + QStringLiteral("234"), QStringLiteral("1234"), QStringLiteral("1234"),
         QStringLiteral("1234"), QStringLiteral("1") + nbsp + QStringLiteral("234")},
        {QStringLiteral("1") + nnbsp + QStringLiteral("234"), QStringLiteral("1234"), QStringLiteral("1234"),
         QStringLiteral("1234"), QStringLiteral("1") + nnbsp + QStringLiteral("234")},
        {QStringLiteral("1 234,5"), QStringLiteral("1234,5"), QString(), QStringLiteral("1234,5"),
         QStringLiteral("1 234,5")},
        {QStringLiteral("1 234.5"), QStringLiteral("1234.5"), QString(), QString(), QStringLiteral("1 234.5")},
        {minus + QStringLiteral("12"), QString(), QString(), QString(), minus + QStringLiteral("12")},
        {nbsp + QStringLiteral("12 000") + nnbsp, QStringLiteral("12000"), QStringLiteral("12000"),
         QStringLiteral("12000"), QStringLiteral("12 000")},
        {QStringLiteral("1 23"), QString(), QString(), QString(), QStringLiteral("1 23")},
        {QStringLiteral("12 000a"), QString(), QString(), QString(), QStringLiteral("12 000a")},
    };
    const bool selection = QGuiApplication::clipboard()->supportsSelection();
    for (const Case& k : cases) {
        const std::pair<kit::Control*, QString> boxes[] = {
            {&f->Число, k.число}, {&f->Цифры, k.цифры},     {&f->Толщина, k.толщина},
            {&f->Текст, k.текст}, {&f->Регистр, QString()},
        };
        for (const auto& [c, expected] : boxes) {
            for (R route : {R::CtrlV, R::ShiftInsert, R::ContextMenu, R::MiddleClick, R::Drop}) {
                if (route == R::MiddleClick && !selection) continue;
                SCOPED_TRACE(u8(
                    QStringLiteral("%1, %2, \"%3\"").arg(c->name(), QString::fromLatin1(routeName(route)), k.pasted)));
                fresh(c);
                kit::drive::enterBy(c, route, k.pasted);
                const bool atPointer = route == R::Drop || route == R::MiddleClick;
                const QString left = expected.isEmpty() ? QStringLiteral("7")
                    : atPointer                         ? QStringLiteral("7") + expected
                                                        : expected;
                EXPECT_EQ(textOf(c), u8(left));
                EXPECT_EQ(f->changes[c], expected.isEmpty() ? 0 : 1);
            }
        }
    }
    // A box that takes the minus takes the typographic one as it.
    f->Цифры.KeyPress = filter(QStringLiteral("-0123456789"));
    for (R route : {R::CtrlV, R::ShiftInsert, R::ContextMenu, R::Drop}) {
        SCOPED_TRACE(routeName(route));
        fresh(&f->Цифры);
        f->Цифры.setText(QString());
        kit::drive::enterBy(&f->Цифры, route, minus + QStringLiteral("12 000"));
        EXPECT_EQ(textOf(&f->Цифры), "-12000");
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
    const bool editable[] = {true, true, false, true, true, false, false, false, true};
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

// A key as an X server with the Russian layout reports it: Ctrl+Ф for the
// key of A, the Cyrillic letter as key and text, the key's own code and its
// symbol native.
void russianKey(QWidget* target, QChar letter, quint32 scanCode, Qt::KeyboardModifiers mods)
{
    const QChar typed = mods & Qt::ShiftModifier ? letter.toUpper() : letter.toLower();
    const quint32 keysym = 0x6c0 + (QStringView(u"юабцдефгхийклмнопярстужвьызшэщчъ").indexOf(letter.toLower()));
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(type, letter.toUpper().unicode(), mods, scanCode, keysym + (mods & Qt::ShiftModifier ? 0x20 : 0), 0,
                    QString(typed));
        QApplication::sendEvent(target, &e);
        kit::drive::settle();
    }
}

// Every editing key works from the keyboard in an editable list as in a
// text box, the key coming to the list as a user's does (its edit field
// only shows the text), and with the Russian layout too, whatever letter
// the key types.
TEST_F(TextEntry, EveryEditingKeyWorksInAnEditableListAsInATextBox)
{
    enum Does { Selects, Copies, Cuts, Pastes, Undoes, Redoes };
    struct Key {
        QKeyCombination key;
        Does does;
    };
    std::vector<Key> keys = {
        {QKeyCombination(Qt::ControlModifier, Qt::Key_Insert), Copies},
        {QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete), Cuts},
        {QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert), Pastes},
    };
    const std::pair<QKeySequence::StandardKey, Does> standard[] = {
        {QKeySequence::SelectAll, Selects}, {QKeySequence::Copy, Copies}, {QKeySequence::Cut, Cuts},
        {QKeySequence::Paste, Pastes},      {QKeySequence::Undo, Undoes}, {QKeySequence::Redo, Redoes},
    };
    for (const auto& [which, does] : standard)
        for (const QKeySequence& s : QKeySequence::keyBindings(which))
            if (s.count() == 1) keys.push_back({s[0], does});
    // The Russian letters on the keys of A, C, X, V, Z and Y, and their X key codes.
    const std::map<int, std::pair<QChar, quint32>> russian = {
        {Qt::Key_A, {u'ф', 38}}, {Qt::Key_C, {u'с', 54}}, {Qt::Key_X, {u'ч', 53}},
        {Qt::Key_V, {u'м', 55}}, {Qt::Key_Z, {u'я', 52}}, {Qt::Key_Y, {u'н', 29}},
    };
    for (kit::Control* c : {static_cast<kit::Control*>(&f->Число), static_cast<kit::Control*>(&f->Толщина)}) {
        for (const Key& k : keys) {
            for (bool cyrillic : {false, true}) {
                const auto letter = russian.find(k.key.key());
                if (cyrillic && letter == russian.end()) continue;
                SCOPED_TRACE(u8(c->name() + QLatin1Char(' ') + QKeySequence(k.key).toString())
                             + (cyrillic ? " (Russian layout)" : ""));
                // "125" typed, all of it selected (but to select it), "3" on
                // the clipboard; an undo done before a redo.
                setText(c, QStringLiteral("12"));
                kit::drive::focus(c);
                key(c, Qt::Key_End, Qt::NoModifier);
                key(c, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
                if (k.does == Redoes) kit::runEditCommand(*c, kit::EditCommand::Undo);
                if (k.does != Selects) selectAll(c);
                kit::setClipboardText(QStringLiteral("3"));
                // The key goes where the focus is, as on a real display: to
                // the list itself, not to its edit field.
                QWidget* focused = QApplication::focusWidget();
                ASSERT_EQ(focused, c->widget());
                if (cyrillic) {
                    russianKey(focused, letter->second.first, letter->second.second, k.key.keyboardModifiers());
                } else {
                    const int code = k.key.key();
                    const bool ctrlLetter =
                        k.key.keyboardModifiers() & Qt::ControlModifier && code >= Qt::Key_A && code <= Qt::Key_Z;
                    kit::drive::sendKey(focused, code, k.key.keyboardModifiers(),
                                        ctrlLetter ? QString(QChar(code - Qt::Key_A + 1)) : QString());
                }
                const std::string all = k.does == Redoes ? "12" : "125";
                switch (k.does) {
                case Selects: EXPECT_EQ(selectionOf(c), all); break;
                case Copies:
                    EXPECT_EQ(clipboard(), "125");
                    EXPECT_EQ(textOf(c), "125");
                    break;
                case Cuts:
                    EXPECT_EQ(clipboard(), "125");
                    EXPECT_EQ(textOf(c), "");
                    break;
                case Pastes: EXPECT_EQ(textOf(c), "3"); break;
                case Undoes: EXPECT_EQ(textOf(c), "12"); break;
                case Redoes: EXPECT_EQ(textOf(c), "125"); break;
                }
            }
        }
    }
}

// A paste into a line comes without the blanks and line ends around it
// (copied from a page or a table) by every paste route; a blank inside
// still refuses it, typing is as before, and a text area keeps them all.
TEST_F(TextEntry, APasteIntoALineDropsTheBlanksAroundIt)
{
    using R = kit::drive::Route;
    const bool selection = QGuiApplication::clipboard()->supportsSelection();
    const QString nbsp(QChar(0x00A0));
    const std::pair<QString, const char*> texts[] = {
        {QStringLiteral(" 12,5"), "12,5"},       {QStringLiteral("12,5 "), "12,5"},
        {nbsp + QStringLiteral("12,5"), "12,5"}, {QStringLiteral("\t12,5"), "12,5"},
        {QStringLiteral("12,5\n"), "12,5"},      {QStringLiteral(" \t12,5") + nbsp + QStringLiteral(" \r\n"), "12,5"},
        {QStringLiteral("\r\n12,5"), "12,5"},    {QStringLiteral("12 ,5"), nullptr},
        {QStringLiteral(" \n "), nullptr},
    };
    for (kit::Control* c : {static_cast<kit::Control*>(&f->Число), static_cast<kit::Control*>(&f->Толщина)}) {
        for (const auto& [text, taken] : texts) {
            for (R route : {R::CtrlV, R::ShiftInsert, R::ContextMenu, R::MiddleClick, R::Drop}) {
                if (route == R::MiddleClick && !selection) continue;
                SCOPED_TRACE(
                    u8(QStringLiteral("%1, %2, \"%3\"").arg(c->name(), QString::fromLatin1(routeName(route)), text)));
                fresh(c);
                kit::drive::enterBy(c, route, text);
                const bool atPointer = route == R::Drop || route == R::MiddleClick;
                const QString expected = !taken
                    ? QStringLiteral("7")
                    : (atPointer ? QStringLiteral("7") : QString()) + QString::fromUtf8(taken);
                EXPECT_EQ(textOf(c), u8(expected));
                EXPECT_EQ(f->changes[c], taken ? 1 : 0);
            }
        }
    }
    fresh(&f->Число);
    kit::drive::enterBy(&f->Число, R::Typed, QStringLiteral(" 1 2"));
    EXPECT_EQ(textOf(&f->Число), "12") << "typed, each blank refused alone";
    fresh(&f->Пояснение);
    kit::drive::enterBy(&f->Пояснение, R::CtrlV, QStringLiteral(" 12\n"));
    EXPECT_EQ(textOf(&f->Пояснение), " 12\r\n") << "a text area";
}

// A paste that does not fit the box's maximum length is refused whole, as
// any refused paste: cut short it would be another number.
TEST_F(TextEntry, APasteLongerThanTheBoxTakesIsRefusedWhole)
{
    using R = kit::drive::Route;
    const bool selection = QGuiApplication::clipboard()->supportsSelection();
    f->Число.setMaxLength(5);
    for (R route : {R::CtrlV, R::ShiftInsert, R::ContextMenu, R::MiddleClick, R::Drop}) {
        if (route == R::MiddleClick && !selection) continue;
        SCOPED_TRACE(routeName(route));
        const bool atPointer = route == R::Drop || route == R::MiddleClick;
        // Over the selected "7", or beside it.
        const QString fitting = atPointer ? QStringLiteral("12,5") : QStringLiteral("12,55");
        fresh(&f->Число);
        kit::drive::enterBy(&f->Число, route, fitting + QLatin1Char('5'));
        EXPECT_EQ(textOf(&f->Число), "7");
        EXPECT_EQ(f->changes[&f->Число], 0);
        fresh(&f->Число);
        kit::drive::enterBy(&f->Число, route, QLatin1Char(' ') + fitting + QLatin1Char(' '));
        EXPECT_EQ(textOf(&f->Число), u8((atPointer ? QStringLiteral("7") : QString()) + fitting)) << "blanks around";
    }
}

// A dropped text goes through the key handler once, however long the drag.
TEST_F(TextEntry, ADropIsJudgedOnceWhenDropped)
{
    int judged = 0;
    f->Число.KeyPress = [&judged](int& k) {
        if (k == '1' || k == '.' || k == '5') ++judged;  // not the probes of whether it takes typing
        if (k == '.') k = ',';
    };
    fresh(&f->Число);
    kit::drive::enterBy(&f->Число, kit::drive::Route::Drop, QStringLiteral("1.5"));
    EXPECT_EQ(textOf(&f->Число), "71,5");
    EXPECT_EQ(judged, 3);
    f->Число.KeyPress = nullptr;
}

// The standard entries of a box's context menu are known by what they are,
// not by the key their caption shows.
TEST(EditMenu, EntriesAreKnownByTheirNames)
{
    const std::tuple<const char*, const char*, kit::EditCommand> entries[] = {
        {"select-all", "Select All", kit::EditCommand::SelectAll},
        {"edit-copy", "&Copy", kit::EditCommand::Copy},
        {"edit-cut", "Cu&t\tCtrl+C", kit::EditCommand::Cut},
        {"edit-paste", "&Paste", kit::EditCommand::Paste},
        {"edit-undo", "&Undo", kit::EditCommand::Undo},
        {"edit-redo", "&Redo\tCtrl+Z", kit::EditCommand::Redo},
        {"edit-delete", "Delete", kit::EditCommand::None},
        {"", "&Paste\tCtrl+V", kit::EditCommand::None},
    };
    for (const auto& [name, text, command] : entries) {
        QAction a(QString::fromUtf8(text));
        a.setObjectName(QString::fromLatin1(name));
        EXPECT_EQ(kit::entryCommand(&a), command) << name << " " << text;
    }
}

// Opening a popup (a box's context menu, a list's drop-down, a window's
// menu) is no loss of focus: LostFocus and GotFocus fire only when the
// focus goes to another control and comes back.
TEST_F(TextEntry, APopupTakesNoFocusFromTheBox)
{
    kit::ListBox list(f, QStringLiteral("Список"), {1800, 1900, 1500, 400});
    list.AddItems({QStringLiteral("1"), QStringLiteral("2")});
    list.show();
    std::map<const kit::Control*, int> lost, got;
    std::vector<kit::Control*> controls = {&f->Число, &f->Толщина, &f->Пояснение, &list};
    for (kit::Control* c : controls) {
        c->LostFocus = [&lost, c] { ++lost[c]; };
        c->GotFocus = [&got, c] { ++got[c]; };
    }
    auto closePopups = [] {
        while (QWidget* p = QApplication::activePopupWidget()) p->close();
        kit::drive::settle();
    };
    for (kit::Control* c : controls) {
        SCOPED_TRACE(u8(c->name()));
        kit::drive::focus(c);
        lost.clear();
        got.clear();
        // Its own context menu, opened with the mouse where it has one.
        QWidget* target = kit::drive::clickPoint(c).first;
        QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(target, &right);
        kit::drive::settle();
        closePopups();
        // Some other popup, as a window's menu.
        QMenu menu;
        menu.addAction(QStringLiteral("Команда"));
        menu.popup(c->widget()->mapToGlobal(QPoint(4, 4)));
        kit::drive::settle();
        EXPECT_EQ(QApplication::activePopupWidget(), &menu);
        closePopups();
        if (auto* cb = dynamic_cast<kit::ComboBox*>(c)) {
            cb->showPopup();
            kit::drive::settle();
            cb->hidePopup();
            kit::drive::settle();
        }
        EXPECT_EQ(lost[c], 0);
        EXPECT_EQ(got[c], 0);
        EXPECT_EQ(QApplication::focusWidget(), c->widget());
        kit::drive::focus(&f->Текст);
        EXPECT_EQ(lost[c], 1) << "the focus went to another box";
        kit::drive::focus(c);
        EXPECT_EQ(got[c], 1) << "and came back";
    }
    for (kit::Control* c : controls) c->LostFocus = c->GotFocus = nullptr;
}

}  // namespace
