// Keys under a real desktop: a message box, a menu, a context menu and a
// drop-down list own the keyboard while they are open; Enter presses a
// focused button; the on-top switch keeps the window and its focus; windows
// keep inside the screen and never stay maximised without a maximise button.
#include "kit/controls.h"
#include "testing/driver.h"
#include "kit/form.h"
#include "kit/keys.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/clipboard.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

class ОкноКлавиш : public kit::Form {
public:
    kit::TextBox Ввод{this, "Ввод", {120, 120, 1500, 285}, "12"};
    kit::TextBox Итог{this, "Итог", {120, 480, 600, 285}};
    kit::ComboBox Список{this, "Список", {120, 840, 1500, 315}, kit::ComboBox::DropDownList};
    kit::CommandButton Считать{this, "Считать", {1800, 120, 1200, 375}, "Считать"};
    kit::ComboBox Толщина{this, "Толщина", {1800, 840, 1200, 315}};
    kit::TextBox Масса{this, "Масса", {120, 1200, 1200, 285}};
    kit::TextBox Свободный{this, "Свободный", {1440, 1200, 1200, 285}};
    kit::ComboBox Выбор{this, "Выбор", {120, 1560, 3000, 315}};
    kit::TextArea Пояснение{this, "Пояснение", {3240, 1200, 1500, 600}, "Сталь конструкционная"};
    kit::Menu* Файл = nullptr;
    QString keys;  // what the key preview saw
    QString acts;  // the keys the key preview acts on
    int clicks = 0, menuRuns = 0;

    ОкноКлавиш() : kit::Form(QStringLiteral("ОкноКлавиш"))
    {
        setClientSize(4800, 2400);
        KeyPreview = true;
        Список.AddItems({QStringLiteral("один"), QStringLiteral("два")});
        // An input box that takes digits only, as the section windows filter them.
        Ввод.KeyPress = [](int& k) {
            if (k != 8 && (k < '0' || k > '9')) k = 0;
        };
        Толщина.KeyPress = Ввод.KeyPress;
        // A result and a pick-only list: no typed character, Backspace only.
        Масса.KeyPress = [](int& k) {
            if (k != 8) k = 0;
        };
        Выбор.KeyPress = Масса.KeyPress;
        Итог.setLocked(true);
        Пояснение.setLocked(true);
        Считать.Click = [this] { ++clicks; };
        Файл = addMenu(QStringLiteral("Файл"), QStringLiteral("&Файл"));
        Файл->addItem(QStringLiteral("Пункт"), QStringLiteral("Пункт"))->Click = [this] { ++menuRuns; };
    }
    void Form_KeyPress(int& k) override
    {
        keys += QChar(k);
        if (acts.contains(QChar(k))) kit::keyHandled();
    }
};
KIT_FORM(ОкноКлавиш, "ОкноКлавиш")

// Pages chosen by commands standing in the menu bar, with no menu below
// them; the second window has a menu before them.
class ОкноСтраниц : public kit::Form {
public:
    kit::TextBox Ввод{this, "Ввод", {120, 120, 1500, 285}};
    QStringList runs;
    explicit ОкноСтраниц(bool menuFirst = false)
        : kit::Form(menuFirst ? QStringLiteral("ОкноМенюСтраниц") : QStringLiteral("ОкноСтраниц"))
    {
        setClientSize(4800, 1200);
        if (menuFirst)
            addMenu(QStringLiteral("Файл"), QStringLiteral("&Файл"))
                ->addItem(QStringLiteral("Пункт"), QStringLiteral("Пункт"))
                ->Click = [this] { runs << QStringLiteral("Пункт"); };
        for (const QString& name : {QStringLiteral("Марки"), QStringLiteral("Обозначения"), QStringLiteral("Хим")})
            addCommand(name, name)->Click = [this, name] { runs << name; };
    }
};
class ОкноМенюСтраниц : public ОкноСтраниц {
public:
    ОкноМенюСтраниц() : ОкноСтраниц(true) {}
};
KIT_FORM(ОкноСтраниц, "ОкноСтраниц")
KIT_FORM(ОкноМенюСтраниц, "ОкноМенюСтраниц")

void press(QWidget* w, int key, const QString& text = {})
{
    QKeyEvent p(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &p);
    QKeyEvent r(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &r);
}

QWidget* keyTarget(QWidget* window) { return window->focusWidget() ? window->focusWidget() : window; }

class Routing : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit::msgcapture::clear();
        kit::forms::unloadAllSilently();
        kit::forms::resetEnded();
        kit::forms::setProgramEndHandler([] {});
        f = &kit::form<ОкноКлавиш>();
        f->Show();
        QApplication::setActiveWindow(f);
        f->Ввод.setFocus();
        kit::drive::settle();
    }
    void TearDown() override
    {
        kit::msgcapture::setCapturing(true);
        if (QWidget* p = QApplication::activePopupWidget()) p->close();
        kit::forms::unloadAllSilently();
        kit::drive::settle();
    }
    // Shows a real box and runs `act` on it once it is up.
    int realBox(int style, const std::function<void(QWidget* box)>& act)
    {
        kit::msgcapture::setCapturing(false);
        whenBoxIsUp(act, 200);
        int answer = 0;
        kit::invoke(f, [&] { answer = kit::MsgBox(QStringLiteral("деление на \"0\" невозможно!"), style); });
        kit::msgcapture::setCapturing(true);
        return answer;
    }
    static void whenBoxIsUp(const std::function<void(QWidget* box)>& act, int tries)
    {
        QTimer::singleShot(5, [act, tries] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !box->isVisible()) {
                if (tries > 0) whenBoxIsUp(act, tries - 1);
                return;
            }
            act(box);
            // Never leave a box open if the key did not close it.
            QTimer::singleShot(0, [] {
                if (QWidget* b = QApplication::activeModalWidget()) b->close();
            });
        });
    }
    ОкноКлавиш* f = nullptr;
};

TEST_F(Routing, KeysOnARealMessageBoxReachOnlyTheBox)
{
    EXPECT_EQ(realBox(kit::vbOKOnly, [](QWidget* b) { press(keyTarget(b), Qt::Key_Return, QStringLiteral("\r")); }),
              kit::vbOK);
    EXPECT_EQ(realBox(kit::vbOKCancel, [](QWidget* b) { press(keyTarget(b), Qt::Key_Escape); }), kit::vbCancel);
    EXPECT_EQ(realBox(kit::vbYesNo | kit::vbDefaultButton2,
                      [](QWidget* b) { press(keyTarget(b), Qt::Key_Space, QStringLiteral(" ")); }),
              kit::vbNo);
    EXPECT_EQ(f->keys, QString()) << "the owner's key preview saw the box's keys";
    EXPECT_EQ(QApplication::focusWidget(), &f->Ввод) << "the focus goes back where it was";
}

TEST_F(Routing, ARealMessageBoxIsAsWideAsItsTitleBarNeedsAndHasNoMaximise)
{
    // A title bar draws the title in the desktop's bold font beside the
    // window's icon and up to three buttons: openbox's default theme needs
    // 111 px besides the text. A narrower box cut "Извините, но ..." to
    // "Извин... , но ...".
    QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    desktop.setBold(true);
    for (const char* t : {"Извините, но ...", "Ошибка!", "Внимание!", "Нет результата, по той простой причине, что:"}) {
        const QString title = QString::fromUtf8(t);
        int width = 0;
        Qt::WindowFlags flags;
        kit::msgcapture::setCapturing(false);
        whenBoxIsUp(
            [&](QWidget* box) {
                width = box->width();
                flags = box->windowFlags();
            },
            200);
        kit::MsgBox(QStringLiteral("ок"), kit::vbOKOnly, title);
        kit::msgcapture::setCapturing(true);
        QFont bold = QApplication::font();
        bold.setBold(true);
        EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(title)) << t;
        EXPECT_GE(width, QFontMetrics(desktop).horizontalAdvance(title) + 111) << t;
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << t;
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint) << t;
    }
}

TEST_F(Routing, OpenPopupsOwnTheKeyboard)
{
    const std::function<QWidget*()> opens[] = {
        [&] {
            f->findChild<QMenu*>()->popup(f->mapToGlobal(QPoint(0, 0)));
            return f->findChild<QMenu*>();
        },
        [&] {
            QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(5, 5), f->Итог.mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(&f->Итог, &e);
            return QApplication::activePopupWidget();
        },
        [&] {
            f->Список.showPopup();
            return QApplication::activePopupWidget();
        },
    };
    int which = 0;
    for (const auto& open : opens) {
        SCOPED_TRACE(which++);
        QWidget* popup = open();
        kit::drive::settle();
        ASSERT_TRUE(popup);
        ASSERT_EQ(QApplication::activePopupWidget(), popup->window());
        QWidget* target = QApplication::activePopupWidget()->focusWidget()
            ? QApplication::activePopupWidget()->focusWidget()
            : QApplication::activePopupWidget();
        press(target, Qt::Key_5, QStringLiteral("5"));
        press(target, Qt::Key_Escape);
        kit::drive::settle();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Escape closes the popup";
        EXPECT_EQ(f->keys, QString()) << "a key reached the window behind the popup";
        EXPECT_EQ(f->Ввод.Text(), QStringLiteral("12"));
        EXPECT_EQ(f->menuRuns, 0);
    }
    // Enter in the menu runs its item only.
    f->findChild<QMenu*>()->popup(f->mapToGlobal(QPoint(0, 0)));
    kit::drive::settle();
    f->findChild<QMenu*>()->setActiveAction(f->findChild<QMenu*>()->actions().value(0));
    press(f->findChild<QMenu*>(), Qt::Key_Return, QStringLiteral("\r"));
    kit::drive::settle();
    EXPECT_EQ(f->menuRuns, 1);
    EXPECT_EQ(f->keys, QString());
}

TEST_F(Routing, AClickInTheWindowGivesTheKeysBackFromTheMenuBar)
{
    auto* bar = f->findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    press(keyTarget(f), Qt::Key_F10);
    kit::drive::settle();
    if (QWidget* p = QApplication::activePopupWidget()) press(p, Qt::Key_Escape);
    kit::drive::settle();
    ASSERT_TRUE(bar->hasFocus()) << "F10, then Escape: the bar keeps the keyboard";
    press(keyTarget(f), Qt::Key_5, QStringLiteral("5"));
    EXPECT_EQ(f->keys, QString());
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(3, 3), f->Итог.mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f->Итог, &down);
    kit::drive::settle();
    EXPECT_FALSE(bar->hasFocus());
    press(keyTarget(f), Qt::Key_5, QStringLiteral("5"));
    EXPECT_EQ(f->keys, QStringLiteral("5"));
}

// Every box's context menu copies and selects all, in the system's words,
// whatever its key filter refuses; the edits come in every box that takes
// typed characters, and not at all in a box that takes none (a result).
TEST_F(Routing, ContextMenusCopyAlwaysAndEditAsTheBoxAllows)
{
    // The entries offered, without their shortcuts and mnemonics.
    auto offered = [](QWidget& box, QMenu** keep = nullptr) {
        QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(5, 5), box.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&box, &e);
        kit::drive::settle();
        QStringList texts;
        if (QWidget* p = QApplication::activePopupWidget()) {
            for (QAction* a : p->actions())
                if (!a->isSeparator()) texts << a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
            if (keep) *keep = qobject_cast<QMenu*>(p);
            else p->close();
        }
        kit::drive::settle();
        return texts;
    };
    const QStringList resultMenu{QStringLiteral("Копировать"), QStringLiteral("Выделить все")};
    const QStringList editMenu{QStringLiteral("Отменить действие"), QStringLiteral("Повторить действие"),
                               QStringLiteral("Вырезать"),          QStringLiteral("Копировать"),
                               QStringLiteral("Вставить"),          QStringLiteral("Удалить"),
                               QStringLiteral("Выделить все")};
    f->Итог.setText(QStringLiteral("706,5"));
    f->Масса.setText(QStringLiteral("4,84"));
    f->Свободный.setText(QStringLiteral("текст"));
    f->Выбор.setText(QStringLiteral("Шплинт 0,6x4 ГОСТ 397-79"));
    const std::pair<QWidget*, QStringList> cases[] = {
        {&f->Свободный, editMenu},         {&f->Ввод, editMenu},        {f->Толщина.lineEdit(), editMenu},
        {&f->Толщина, editMenu},           {&f->Масса, resultMenu},     {&f->Итог, resultMenu},
        {f->Выбор.lineEdit(), resultMenu}, {&f->Пояснение, resultMenu},
    };
    for (const auto& [box, menu] : cases) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(offered(*box), menu);
    }

    // With nothing selected Ctrl+C copies nothing; the menu selects all and
    // copies the result.
    kit::clearClipboard();
    f->Масса.setFocus();
    press(&f->Масса, Qt::Key_C, QStringLiteral("\x03"));
    EXPECT_EQ(kit::clipboardText(), QString());
    for (const char* entry : {"Выделить все", "Копировать"}) {
        QMenu* menu = nullptr;
        offered(f->Масса, &menu);
        ASSERT_TRUE(menu);
        for (QAction* a : menu->actions())
            if (a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == QString::fromUtf8(entry))
                a->trigger();
        menu->close();
        kit::drive::settle();
    }
    EXPECT_EQ(f->Масса.selectedText(), QStringLiteral("4,84"));
    EXPECT_EQ(kit::clipboardText(), QStringLiteral("4,84"));
    EXPECT_EQ(f->Масса.Text(), QStringLiteral("4,84"));
}

// F10 or a lone Alt gives the menu bar the keys even where its entries are
// commands with no menu: the arrows walk them, Enter runs one and gives the
// keys back, Escape gives them back. From an open menu the arrows go on to
// such a command and the bar keeps the keys.
TEST_F(Routing, CommandsInTheMenuBarTakeTheKeyboard)
{
    auto focused = [] { return QApplication::focusWidget(); };
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way ? "Alt" : "F10");
        kit::forms::unloadAllSilently();
        auto& w = kit::form<ОкноСтраниц>();
        w.Show();
        QApplication::setActiveWindow(&w);
        w.Ввод.setFocus();
        kit::drive::settle();
        auto* bar = w.findChild<QMenuBar*>();
        ASSERT_TRUE(bar);
        press(focused(), way ? Qt::Key_Alt : Qt::Key_F10);
        kit::drive::settle();
        ASSERT_EQ(focused(), bar) << "the bar did not take the keys";
        ASSERT_TRUE(bar->activeAction());
        EXPECT_EQ(bar->activeAction()->text(), QStringLiteral("Марки"));
        press(focused(), Qt::Key_Right);
        EXPECT_EQ(bar->activeAction()->text(), QStringLiteral("Обозначения"));
        press(focused(), Qt::Key_Return, QStringLiteral("\r"));
        kit::drive::settle();
        EXPECT_EQ(w.runs, QStringList{QStringLiteral("Обозначения")});
        EXPECT_EQ(focused(), &w.Ввод) << "the keys did not come back";
        press(focused(), way ? Qt::Key_Alt : Qt::Key_F10);
        kit::drive::settle();
        press(focused(), Qt::Key_Escape);
        kit::drive::settle();
        EXPECT_EQ(focused(), &w.Ввод);
        EXPECT_EQ(w.runs.size(), 1);
    }

    auto& w = kit::form<ОкноМенюСтраниц>();
    w.Show();
    QApplication::setActiveWindow(&w);
    w.Ввод.setFocus();
    kit::drive::settle();
    auto* bar = w.findChild<QMenuBar*>();
    press(focused(), Qt::Key_F10);
    kit::drive::settle();
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_TRUE(menu) << "the first menu did not open";
    press(menu, Qt::Key_Right);
    kit::drive::settle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_EQ(focused(), bar) << "the keys went back to the window on a command";
    EXPECT_EQ(bar->activeAction()->text(), QStringLiteral("Марки"));
    press(focused(), Qt::Key_Right);
    press(focused(), Qt::Key_Return, QStringLiteral("\r"));
    kit::drive::settle();
    EXPECT_EQ(w.runs, QStringList{QStringLiteral("Обозначения")});
    EXPECT_EQ(focused(), &w.Ввод);
}

TEST_F(Routing, EnterPressesAFocusedButton)
{
    f->Считать.setFocus();
    press(&f->Считать, Qt::Key_Return, QStringLiteral("\r"));
    kit::drive::settle();
    EXPECT_EQ(f->clicks, 1);
    EXPECT_EQ(f->keys, QStringLiteral("\r")) << "the key preview sees Enter first";
}

// A key the window's preview acts on (Enter as "=" in a calculator) goes on
// to the focused control but presses no button there; the keys it leaves
// alone still do.
TEST_F(Routing, AKeyTheWindowActedOnPressesNoFocusedButton)
{
    f->acts = QStringLiteral("\r ");
    f->Считать.setFocus();
    press(&f->Считать, Qt::Key_Return, QStringLiteral("\r"));
    press(&f->Считать, Qt::Key_Space, QStringLiteral(" "));
    kit::drive::settle();
    EXPECT_EQ(f->clicks, 0);
    EXPECT_EQ(f->keys, QStringLiteral("\r "));
    f->acts.clear();
    press(&f->Считать, Qt::Key_Space, QStringLiteral(" "));
    kit::drive::settle();
    EXPECT_EQ(f->clicks, 1) << "Space the window leaves alone presses the button";
    // In a text box the acted-on key still arrives.
    f->acts = QStringLiteral("5");
    f->Ввод.setFocus();
    press(&f->Ввод, Qt::Key_5, QStringLiteral("5"));
    EXPECT_EQ(f->Ввод.Text(), QStringLiteral("125"));
}

// A Cyrillic letter's key reaches KeyUp with the code of its place on the
// keyboard, as a Latin letter's does: a handler that acts at every key
// release acts on Russian typing too, whatever the Russian layout.
TEST_F(Routing, CyrillicLettersReachKeyUpWithTheirPlacesCodes)
{
    std::vector<int> codes;
    f->Ввод.KeyUp = [&codes](int& code, int) { codes.push_back(code); };
    f->Ввод.setFocus();
    const auto type = [&](int key, quint32 place, const QString& text) {
        for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(t, key, Qt::NoModifier, place, 0, 0, text);
            QApplication::sendEvent(&f->Ввод, &e);
        }
    };
    // The usual layout: Б on the comma key, Й on Q, Ё on the grave, Э on the
    // apostrophe; a phonetic one: С on S, Ц on C.
    type(0x0411, 59, QStringLiteral("б"));
    type(0x0419, 24, QStringLiteral("Й"));
    type(0x0401, 49, QStringLiteral("ё"));
    type(0x042D, 48, QStringLiteral("э"));
    type(Qt::Key_C, 54, QStringLiteral("c"));
    type(0x0421, 39, QStringLiteral("с"));
    type(0x0426, 54, QStringLiteral("ц"));
    EXPECT_EQ(codes, (std::vector<int>{188, 'Q', 192, 222, 'C', 'S', 'C'}));
    EXPECT_EQ(f->Ввод.Text(), QStringLiteral("12")) << "the digit filter still drops the letters";

    // A release that lost its symbol (the keyboard mapping changed while the
    // key was down) keeps the code of its press.
    codes.clear();
    QKeyEvent down(QEvent::KeyPress, 0x0421, Qt::NoModifier, 54, 0x6d3, 0, QStringLiteral("с"));
    QApplication::sendEvent(&f->Ввод, &down);
    QKeyEvent up(QEvent::KeyRelease, 0, Qt::NoModifier, 54, 0, 0, QString());
    QApplication::sendEvent(&f->Ввод, &up);
    EXPECT_EQ(codes, (std::vector<int>{'C'}));
}

TEST_F(Routing, ABoxTheProgramWritesShowsItsStartAndTypingGoesOnAtTheEnd)
{
    f->Считать.setFocus();
    f->Итог.setText(QStringLiteral("222929936306E+117 and more text than fits"));
    EXPECT_EQ(f->Итог.cursorPosition(), 0);
    f->Ввод.setText(QStringLiteral("34"));
    EXPECT_EQ(f->Ввод.cursorPosition(), 0);
    f->Ввод.setFocus();
    press(&f->Ввод, Qt::Key_5, QStringLiteral("5"));
    EXPECT_EQ(f->Ввод.Text(), QStringLiteral("345"));
}

TEST_F(Routing, OnTopKeepsTheWindowActiveWithItsFocus)
{
    f->Ввод.setFocus();
    const WId id = f->winId();
    f->setOnTop(true);
    kit::drive::settle();
    EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(f->winId(), id) << "the window was re-created";
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &f->Ввод);
    f->setOnTop(false);
    EXPECT_FALSE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(f->winId(), id);
}

TEST_F(Routing, WindowsOpenInsideTheScreenAndStayUnmaximised)
{
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    f->Hide();
    f->move(a.left() + 10, a.top() - 24);
    f->Show();
    EXPECT_GE(f->pos().y(), a.top());
    EXPECT_GE(f->pos().x(), a.left());

    f->setBorderStyle(kit::Form::Sizable);
    f->setMaxButton(false);
    f->setWindowState(Qt::WindowMaximized);
    kit::drive::settle();
    EXPECT_FALSE(f->windowState() & Qt::WindowMaximized);
}

}  // namespace
