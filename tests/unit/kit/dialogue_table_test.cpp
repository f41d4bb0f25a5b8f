// The dialogue's table (kit/dialogue.h), one case a row, named as the row:
// each case drives a window of two boxes, lists, a button, a caption, an
// option, a check box and two computations through the row's event and
// checks what it becomes, every part of the row's decision with it.
#include "dialogue_window.h"
#include "kit/controls.h"
#include "kit/dialogue.h"
#include "kit/form.h"
#include "kit/keys.h"
#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "kit/results.h"
#include "testing/capture.h"
#include "testing/driver.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QMessageBox>
#include <QWheelEvent>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <new>
#include <tuple>
#include <stdexcept>

namespace {

using dialogue_window::kInputError;
using dialogue_window::ОкноНабора;

const QString kSize6 = QStringLiteral("Уточните размер 6");
const QString kCount = QStringLiteral("Уточните количество");
const QString kAngle = QStringLiteral("Уточните угол");

class DialogueTable;
struct Row {
    const char* name;
    void (*run)(DialogueTable&);
};

class DialogueTable : public testing::TestWithParam<Row>, public dialogue_window::Driving {
public:
    void SetUp() override { start(); }
    void TearDown() override { finish(); }
    // Another window of the program, opened as its menu command opens it;
    // whoever holds it may delete it.
    kit::Form* another()
    {
        kit::Form* f = kit::drive::open(QStringLiteral("ОкноДругое"));
        EXPECT_NE(f, nullptr);
        return f;
    }
};

TEST_P(DialogueTable, Row) { GetParam().run(*this); }

const Row kRows[] = {
    {"hold_open",
     [](DialogueTable& t) {
         // Loaded with a failure naming the first box: said once it is left.
         t.open([](ОкноНабора& w) { w.Размер.setText(QStringLiteral("6")); });
         EXPECT_EQ(t.said(), QStringList()) << "said as the window opened";
         EXPECT_EQ(t.w->Итог.Text(), QString());
         t.keyIn(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kSize6});
         t.expectMending(t.w->Размер);
         // One naming the second box waits there, the user not yet in it:
         // leaving the first box into it says nothing, leaving it does.
         t.open([](ОкноНабора& w) { w.итоги.run([&] { throw kit::Failed{kAngle, &w.Угол}; }); });
         EXPECT_EQ(t.said(), QStringList()) << "said as the window opened";
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList()) << "said on leaving the first box";
         t.key(t.w->Угол, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kAngle});
         t.expectMending(t.w->Угол);
         // One naming no box waits in the first input that takes the focus
         // (the hidden one before it takes none) and sends the focus back
         // there.
         t.open([](ОкноНабора& w) { w.вторые.run([] { throw kit::Failed{kCount}; }); });
         kit::drive::click(&t.w->Угол);
         EXPECT_EQ(t.said(), QStringList{kCount});
         t.expectMending(t.w->Размер);
         // Shown with one, and one more as its activation computes: both
         // wait; once activated the window has opened, and the program's
         // own step says at once.
         kit::forms::unloadAllSilently();
         kit::drive::settle();
         ОкноНабора::приЗагрузке = nullptr;
         kit::testing::inOneEvent([&] {
             t.w = static_cast<ОкноНабора*>(kit::forms::instance(QStringLiteral("ОкноНабора")));
             t.w->Размер.Change = nullptr;
             t.w->Размер.setText(QStringLiteral("6"));
             t.w->считатьПриАктивации = true;
             t.w->Show();
         });
         kit::drive::activate(t.w);
         EXPECT_EQ(t.w->Итог.Text(), QString()) << "the activation did not compute";
         EXPECT_EQ(t.said(), QStringList()) << "said as the window was activated";
         t.w->считатьПриАктивации = false;
         t.w->Размер.Change = [w = t.w] { w->счёт(); };
         kit::drive::click(&t.w->Считать);
         EXPECT_EQ(t.said(), QStringList{kSize6});
         kit::drive::activate(t.w);
         kit::testing::inOneEvent([&] { t.w->Размер.setText(QStringLiteral("7")); });
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните размер 7")});
     }},
    {"open_no_input",
     [](DialogueTable& t) {
         t.open([](ОкноНабора& w) {
             for (kit::TextBox* b : {&w.Размер, &w.Угол, &w.Итог, &w.Второй}) b->setEnabled(false);
             w.Список.setEnabled(false);
             w.Размер.setText(QStringLiteral("-"));
         });
         EXPECT_EQ(t.said(), QStringList{kInputError}) << "nowhere to wait: said as the window opened";
     }},
    {"hold_typing",
     [](DialogueTable& t) {
         // Typed: said once the box is left, the focus back in it.
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         EXPECT_EQ(t.said(), QStringList()) << "said while the user types";
         EXPECT_EQ(t.w->Итог.Text(), QString());
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kSize6});
         t.expectMending(t.w->Размер);
         // In the list one types into, as in a box.
         t.w->Список.Change = [w = t.w] { w->счёт(w->Список, w->Итог, w->итоги); };
         t.typeOver(t.w->Список, QStringLiteral("7"));
         EXPECT_EQ(t.said(), QStringList()) << "said while the user types into the list";
         t.key(t.w->Список, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните размер 7")});
         t.expectMending(t.w->Список);
         t.w->Список.Change = nullptr;
         // A space typed is typing too.
         t.typeOver(t.w->Размер, QStringLiteral("6 "));
         EXPECT_EQ(t.said(), QStringList()) << "said as the space was typed";
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said().size(), 1);
         // A refusal naming no box sends the focus back where it was typed.
         t.typeOver(t.w->Угол, QStringLiteral("0"));
         EXPECT_EQ(t.said(), QStringList());
         t.key(t.w->Угол, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kCount});
         t.expectMending(t.w->Угол);
         // One naming another box sends it there.
         t.w->Угол.Change = [w = t.w] { w->итоги.run([w] { throw kit::Failed{kAngle, &w->Размер}; }); };
         t.typeOver(t.w->Угол, QStringLiteral("5"));
         t.key(t.w->Угол, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kAngle});
         t.expectMending(t.w->Размер);
         t.w->Угол.Change = [w = t.w] { w->угол(); };
         kit::invoke(t.w, [&] { t.w->Угол.setText(QStringLiteral("28")); });
         t.said();
         // In a text area, as in a box.
         t.w->Записка.Change = [w = t.w] { w->вторые.run([] { throw kit::Failed{QStringLiteral("Уточните марку")}; }); };
         kit::drive::focus(&t.w->Записка);
         kit::drive::typeChar(&t.w->Записка, QChar(u'1'));
         kit::drive::settle();
         EXPECT_EQ(t.said(), QStringList()) << "said while the user types into the text area";
         kit::drive::click(&t.w->Угол);
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните марку")});
         t.w->Записка.Change = nullptr;
         // An input method's text and a drop are typing too.
         kit::drive::focus(&t.w->Угол);
         t.w->Угол.selectAll();
         QInputMethodEvent commit;
         commit.setCommitString(QStringLiteral("0"));
         QApplication::sendEvent(&t.w->Угол, &commit);
         kit::drive::settle();
         ASSERT_EQ(t.w->Угол.Text(), QStringLiteral("0"));
         EXPECT_EQ(t.said(), QStringList()) << "said as the input method gave its text";
         t.key(t.w->Угол, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kCount});
         t.sizeByCode(QString());
         kit::drive::enterBy(&t.w->Размер, kit::drive::Route::Drop, QStringLiteral("6"));
         ASSERT_EQ(t.w->Размер.Text(), QStringLiteral("6"));
         EXPECT_EQ(t.said(), QStringList()) << "said as the text was dropped";
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kSize6});
         t.sizeByCode(QStringLiteral("50"));
         // The middle button pastes into a box (the platform's selection
         // pasted as the button comes up; the box's own handler stands for
         // it here, where the platform has none).
         kit::invoke(t.w, [&] { t.w->Угол.setText(QStringLiteral("28")); });
         t.w->Угол.MouseUp = [w = t.w](int button, int, double, double) {
             if (button == 4) w->Угол.setText(QStringLiteral("0"));
         };
         kit::drive::focus(&t.w->Угол);
         const QPointF in = t.w->Угол.mapTo(t.w, QPointF(20, 10));
         t.mouse(t.w, in, Qt::MiddleButton, QEvent::MouseButtonPress, Qt::MiddleButton);
         t.mouse(t.w, in, Qt::NoButton, QEvent::MouseButtonRelease, Qt::MiddleButton);
         kit::drive::settle();
         ASSERT_EQ(t.w->Угол.Text(), QStringLiteral("0"));
         EXPECT_EQ(t.said(), QStringList()) << "said as the middle button pasted";
         t.key(t.w->Угол, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kCount});
         // The left button pastes nothing: what its click makes the box
         // compute, naming no box, is said at once.
         kit::invoke(t.w, [&] { t.w->Угол.setText(QStringLiteral("28")); });
         t.w->Угол.MouseUp = [w = t.w](int button, int, double, double) {
             if (button == 1) w->Угол.setText(QStringLiteral("0"));
         };
         kit::drive::focus(&t.w->Угол);
         t.mouse(t.w, in, Qt::LeftButton, QEvent::MouseButtonPress, Qt::LeftButton);
         t.mouse(t.w, in, Qt::NoButton, QEvent::MouseButtonRelease, Qt::LeftButton);
         kit::drive::settle();
         ASSERT_EQ(t.w->Угол.Text(), QStringLiteral("0"));
         EXPECT_EQ(t.said(), QStringList{kCount}) << "held as a paste";
         t.w->Угол.MouseUp = nullptr;
         // Typing into a box of another window holds nothing of this one's:
         // what its computation finds is said at once, the focus then in
         // its own window's input to mend.
         {
             std::unique_ptr<kit::Form> other(t.another());
             auto* поле = static_cast<kit::TextBox*>(kit::findControl(*other, QStringLiteral("Поле")));
             поле->Change = [w = t.w] { w->вторые.run([] { throw kit::Failed{QStringLiteral("Уточните марку")}; }); };
             kit::drive::focus(&t.w->Угол);
             t.typeOver(*поле, QStringLiteral("1"));
             EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните марку")});
             EXPECT_EQ(t.w->focusWidget(), &t.w->Размер) << "the input to mend is not this window's";
         }
         kit::drive::activate(t.w);
         // The program moving the focus on after a keystroke is the box
         // left: what the keystroke found is said then.
         t.w->Размер.Change = [w = t.w] {
             w->счёт();
             w->Угол.SetFocus();
         };
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         EXPECT_EQ(t.said(), QStringList{kSize6}) << "the program took the user out of the box";
         t.w->Размер.Change = [w = t.w] { w->счёт(); };
         // A key in a list box is no typing: what it finds, naming no box,
         // sends the focus to the first input, not back into the list.
         kit::drive::focus(&t.w->Выбор);
         t.said();
         t.w->Выбор.Click = [w = t.w] { w->вторые.run([] { throw kit::Failed{kCount}; }); };
         t.key(t.w->Выбор, Qt::Key_Down);
         EXPECT_EQ(t.said(), QStringList{kCount});
         t.expectMending(t.w->Размер);
         t.w->Выбор.Click = nullptr;
     }},
    {"hold_menu",
     [](DialogueTable& t) {
         // Paste by the keys in the box's menu; select all by the keys and by
         // a click in it: neither Enter in the box nor a pick.
         QGuiApplication::clipboard()->setText(QStringLiteral("6"));
         enum class How { PasteByKeys, AllByKeys, AllByMouse };
         for (const How how : {How::PasteByKeys, How::AllByKeys, How::AllByMouse}) {
             SCOPED_TRACE(int(how));
             const bool byMouse = how == How::AllByMouse, all = how != How::PasteByKeys;
             if (all) {
                 t.typeOver(t.w->Размер, QStringLiteral("7"));
             } else {
                 kit::drive::focus(&t.w->Размер);
                 t.w->Размер.selectAll();
             }
             QLineEdit& line = t.w->Размер;
             const QPoint at = line.rect().center();
             QContextMenuEvent open(QContextMenuEvent::Mouse, at, line.mapToGlobal(at));
             QApplication::sendEvent(&line, &open);
             kit::drive::settle();
             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
             ASSERT_NE(menu, nullptr);
             QAction* chosen = nullptr;
             for (QAction* a : menu->actions())
                 if (a->objectName() == QLatin1String(all ? "select-all" : "edit-paste")) chosen = a;
             ASSERT_NE(chosen, nullptr);
             if (byMouse) {
                 const QPoint p = menu->actionGeometry(chosen).center();
                 QMouseEvent press(QEvent::MouseButtonPress, p, menu->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                                   Qt::NoModifier);
                 QApplication::sendEvent(menu, &press);
                 QMouseEvent release(QEvent::MouseButtonRelease, p, menu->mapToGlobal(p), Qt::LeftButton,
                                     Qt::NoButton, Qt::NoModifier);
                 QApplication::sendEvent(menu, &release);
             } else {
                 menu->setActiveAction(chosen);
                 kit::drive::sendKey(menu, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
             }
             kit::drive::settle();
             EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu stays open";
             const QString typed = all ? QStringLiteral("7") : QStringLiteral("6");
             ASSERT_EQ(t.w->Размер.Text(), typed);
             EXPECT_EQ(t.said(), QStringList()) << "said while the user is still in the box";
             if (all) {
                 EXPECT_EQ(line.selectedText(), typed);
             }
             t.key(t.w->Размер, Qt::Key_Tab);
             EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните размер ") + typed});
             t.sizeByCode(QStringLiteral("50"));
         }
     }},
    {"hold_click",
     [](DialogueTable& t) {
         // Leaving the angle computes the size, which the click lands in.
         t.w->Угол.LostFocus = [w = t.w] { w->счёт(); };
         t.sizeByCode(QStringLiteral("6"));
         EXPECT_EQ(t.said(), QStringList{kSize6});
         t.typeOver(t.w->Угол, QStringLiteral("3"));
         kit::drive::click(&t.w->Размер);
         EXPECT_EQ(t.said(), QStringList()) << "said on the click into the box it names";
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kSize6});
         t.expectMending(t.w->Размер);
         // Named among the boxes a failure blames: the focus comes back to it.
         t.w->Угол.LostFocus = [w = t.w] {
             w->итоги.run([w] { throw kit::Failed{kAngle, &w->Угол, QStringLiteral("Извините, но ..."), kit::vbInformation, {&w->Размер}}; });
         };
         kit::drive::click(&t.w->Угол);
         kit::drive::click(&t.w->Размер);
         EXPECT_EQ(t.said(), QStringList()) << "said on the click into a box it blames";
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kAngle});
         t.expectMending(t.w->Размер);
         // A failure that does not name the box clicked into is said at once.
         t.w->Угол.LostFocus = [w = t.w] { w->вторые.run([w] { throw kit::Failed{kAngle, &w->Угол}; }); };
         kit::drive::click(&t.w->Угол);
         kit::drive::click(&t.w->Размер);
         EXPECT_EQ(t.said(), QStringList{kAngle}) << "a failure of another box";
         t.expectMending(t.w->Угол);
         t.w->Угол.LostFocus = nullptr;
         // What the box's own click (its release) or a double click's second
         // press finds waits there too.
         using Handler = std::function<void()> kit::Control::*;
         const std::vector<std::tuple<const char*, Handler, void (*)(kit::Control*), QString>> own = {
             {"the box's own click", &kit::Control::Click, kit::drive::click, QStringLiteral("Уточните марку")},
             {"a double click", &kit::Control::DblClick, kit::drive::dblclick, QStringLiteral("Уточните ход")},
         };
         for (const auto& [how, handler, act, word] : own) {
             SCOPED_TRACE(how);
             t.w->Размер.*handler = [w = t.w, word = word] { w->итоги.run([&] { throw kit::Failed{word, &w->Размер}; }); };
             act(&t.w->Размер);
             EXPECT_EQ(t.said(), QStringList()) << "said on the click";
             t.key(t.w->Размер, Qt::Key_Tab);
             EXPECT_EQ(t.said(), QStringList{word});
             t.w->Размер.*handler = nullptr;
         }
         // The program moving the focus on from the box clicked into is the
         // box left: what the click found is said then.
         t.w->Размер.Click = [w = t.w] {
             w->итоги.run([w] { throw kit::Failed{QStringLiteral("Уточните шаг"), &w->Размер}; });
             w->Угол.SetFocus();
         };
         kit::drive::click(&t.w->Размер);
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните шаг")}) << "the program took the user out of the box";
         t.expectMending(t.w->Размер);
         t.w->Размер.Click = nullptr;
         // A press is a click into a box only in the box itself: an item
         // clicked in a list box, or in the opened list of a list one types
         // into, is a pick. A failure naming the angle and blaming the list
         // is said then, the focus in the angle.
         const auto blaming = [w = t.w](kit::Control& list) {
             return [w, &list] {
                 w->вторые.run([w, &list] {
                     throw kit::Failed{kAngle, &w->Угол, QStringLiteral("Извините, но ..."), kit::vbInformation, {&list}};
                 });
             };
         };
         t.w->Выбор.Click = blaming(t.w->Выбор);
         kit::drive::pick(&t.w->Выбор, 1);
         EXPECT_EQ(t.said(), QStringList{kAngle}) << "an item clicked in the list box";
         t.expectMending(t.w->Угол);
         t.w->Выбор.Click = nullptr;
         t.w->Список.Click = blaming(t.w->Список);
         kit::drive::focus(&t.w->Список);
         t.w->Список.showPopup();
         kit::drive::settle();
         QAbstractItemView* list = t.w->Список.view();
         ASSERT_TRUE(list->isVisible());
         const QPointF at = list->viewport()->mapTo(list->window(), QPointF(list->visualRect(list->model()->index(1, 0)).center()));
         t.mouse(list->window(), at, Qt::LeftButton, QEvent::MouseButtonPress);
         t.mouse(list->window(), at, Qt::NoButton, QEvent::MouseButtonRelease);
         kit::drive::settle();
         ASSERT_EQ(t.w->Список.ListIndex(), 1) << "no item picked";
         EXPECT_EQ(t.said(), QStringList{kAngle}) << "an item clicked in the opened list";
         t.expectMending(t.w->Угол);
         t.w->Список.Click = nullptr;
     }},
    {"drop",
     [](DialogueTable& t) {
         t.sizeByCode(QStringLiteral("6"));
         EXPECT_EQ(t.said(), QStringList{kSize6});
         kit::testing::inOneEvent([&] { t.w->счёт(); });
         EXPECT_EQ(t.said(), QStringList()) << "the same word over the same inputs";
         // Found again after another word of the same computation: that one goes too.
         kit::testing::inOneEvent([&] {
             t.w->итоги.run([] { throw kit::Failed{QStringLiteral("Уточните марку")}; });
             t.w->счёт();
         });
         EXPECT_EQ(t.said(), QStringList());
         // Another word over the same inputs is said.
         kit::testing::inOneEvent([&] { t.w->итоги.run([] { throw kit::Failed{QStringLiteral("Уточните марку")}; }); });
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните марку")}) << "another word";
         // The word said last is the one that stands: the first is said again.
         kit::testing::inOneEvent([&] { t.w->счёт(); });
         EXPECT_EQ(t.said(), QStringList{kSize6}) << "the word said before the last";
         t.sizeByCode(QStringLiteral("6"));
         t.said();
         // The inputs are what the user sets: a box, a list one types into,
         // a list box, an option, a check box; changed, the word is said
         // again. A result or a caption is no input.
         const std::vector<std::pair<const char*, std::function<void()>>> changes = {
             {"a box", [&t] { t.w->Угол.setText(QStringLiteral("3")); }},
             {"a list one types into", [&t] { t.w->Список.setText(QStringLiteral("80")); }},
             {"a list box", [&t] { t.w->Выбор.setListIndex(1); }},
             {"an option", [&t] { t.w->Вариант.setValue(true); }},
             {"a check box", [&t] { t.w->Флажок.setValue(1); }},
         };
         for (const auto& [what, change] : changes) {
             SCOPED_TRACE(what);
             kit::invoke(t.w, change);
             t.said();
             kit::testing::inOneEvent([&] { t.w->счёт(); });
             EXPECT_EQ(t.said(), QStringList{kSize6}) << "over other inputs";
         }
         kit::invoke(t.w, [&] {
             t.w->Второй.setText(QStringLiteral("7"));
             t.w->Подпись.setCaption(QStringLiteral("Другая"));
         });
         kit::testing::inOneEvent([&] { t.w->счёт(); });
         EXPECT_EQ(t.said(), QStringList()) << "a result and a caption changed";
         // A word that names the inputs it follows from is said again only
         // when one of them changes, and stands beside the other such words
         // of its computation; any other word is its computation's one.
         const auto word = [&t](const QString& text, kit::Control& reads) {
             kit::testing::inOneEvent([&] {
                 t.w->итоги.run([&] {
                     kit::Failed f{text, &reads};
                     f.reads = std::vector<kit::Control*>{&reads};
                     throw f;
                 });
             });
             return t.said();
         };
         EXPECT_EQ(word(kAngle, t.w->Угол), QStringList{kAngle});
         kit::invoke(t.w, [&] { t.w->Выбор.setListIndex(0); });
         EXPECT_EQ(word(kAngle, t.w->Угол), QStringList()) << "an input it does not follow from changed";
         EXPECT_EQ(word(kCount, t.w->Выбор), QStringList{kCount});
         EXPECT_EQ(word(kAngle, t.w->Угол), QStringList()) << "said before another such word";
         EXPECT_EQ(word(kCount, t.w->Выбор), QStringList());
         // Changed and back between two runs of its own: said again.
         kit::invoke(t.w, [&] { t.w->Угол.setText(QStringLiteral("4")); });
         EXPECT_EQ(word(kCount, t.w->Выбор), QStringList());
         kit::invoke(t.w, [&] { t.w->Угол.setText(QStringLiteral("3")); });
         EXPECT_EQ(word(kAngle, t.w->Угол), QStringList{kAngle}) << "what it follows from changed between";
         // Another word puts them by; said after them, it is said again.
         kit::testing::inOneEvent([&] { t.w->итоги.run([] { throw kit::Failed{QStringLiteral("Уточните марку")}; }); });
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните марку")});
         EXPECT_EQ(word(kAngle, t.w->Угол), QStringList{kAngle}) << "after a word that names none";
         kit::testing::inOneEvent([&] { t.w->итоги.run([] { throw kit::Failed{QStringLiteral("Уточните марку")}; }); });
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните марку")}) << "before a word that names its inputs";
     }},
    {"switch",
     [](DialogueTable& t) {
         {
             kit::Switching s(*t.w);
             kit::testing::inOneEvent([&] { t.w->Размер.setText(QStringLiteral("6")); });
         }
         EXPECT_EQ(t.said(), QStringList()) << "a refusal of the program's own switch";
         {
             kit::Switching s(*t.w);
             kit::testing::inOneEvent([&] { t.w->Размер.setText(QStringLiteral("-")); });
         }
         EXPECT_EQ(t.said(), QStringList{kInputError}) << "a text that does not read";
     }},
    {"due",
     [](DialogueTable& t) {
         t.w->Считать.Click = [w = t.w] { w->Угол.setText(QStringLiteral("0")); };
         kit::drive::click(&t.w->Считать);
         EXPECT_EQ(t.said(), QStringList{kCount});
         // A computation's later failure in the same event replaces its earlier one.
         kit::testing::inOneEvent([&] {
             t.w->вторые.run([] { throw kit::Failed{kAngle}; });
             t.w->вторые.run([] { throw kit::Failed{QStringLiteral("Уточните марку")}; });
         });
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните марку")});
         // Found again after another's, the same word moves after that one:
         // the words in the order of their last finding, the focus in the
         // first one's input.
         kit::testing::inOneEvent([&] {
             t.w->итоги.run([w = t.w] { throw kit::Failed{kSize6, &w->Размер}; });
             t.w->вторые.run([w = t.w] { throw kit::Failed{kAngle, &w->Угол}; });
             t.w->итоги.run([w = t.w] { throw kit::Failed{kSize6, &w->Размер}; });
         });
         EXPECT_EQ(t.said(), (QStringList{kAngle, kSize6}));
         t.expectMending(t.w->Угол);
     }},
    {"code",
     [](DialogueTable& t) {
         // A run that touches no control: nothing but the run itself says it.
         kit::invoke(t.w, [&] { t.w->вторые.run([] { throw kit::Failed{kCount}; }); });
         EXPECT_EQ(kit::msgcapture::pending().size(), 1u) << "not said at once";
         EXPECT_EQ(t.said(), QStringList{kCount});
         t.sizeByCode(QStringLiteral("6"));
         EXPECT_EQ(t.said(), QStringList{kSize6});
         t.expectMending(t.w->Размер);
         // On a window loaded and not shown, at once too.
         kit::forms::unloadAllSilently();
         kit::drive::settle();
         t.w = static_cast<ОкноНабора*>(kit::forms::instance(QStringLiteral("ОкноНабора")));
         t.w->итоги.run([&] { throw kit::Failed{kAngle, &t.w->Угол}; });
         EXPECT_EQ(t.said(), QStringList{kAngle}) << "on a hidden window";
     }},
    {"command",
     [](DialogueTable& t) {
         t.sizeByCode(QStringLiteral("6"));
         EXPECT_EQ(t.said(), QStringList{kSize6});
         // F5 in the box computes again, changing no text: a request.
         t.w->Размер.KeyDown = [w = t.w](int& code, int) {
             if (code == kit::vbKeyF1 + 4) w->счёт();
         };
         t.key(t.w->Размер, Qt::Key_F5);
         EXPECT_EQ(t.said(), QStringList{kSize6});
         // What it finds is due at once, not held as typing: a good run of
         // the same computation after it in the same event takes it.
         t.w->Размер.KeyDown = [w = t.w](int& code, int) {
             if (code != kit::vbKeyF1 + 4) return;
             w->счёт();
             w->итоги.run([w] { w->Итог.setText(QStringLiteral("1")); });
         };
         t.key(t.w->Размер, Qt::Key_F5);
         EXPECT_EQ(t.said(), QStringList()) << "held as typing past the good run";
         // Two computations it runs that refuse: each a request, said at once.
         t.w->Размер.KeyDown = [w = t.w](int& code, int) {
             if (code != kit::vbKeyF1 + 4) return;
             w->счёт();
             w->вторые.run([w] { throw kit::Failed{kAngle, &w->Угол}; });
         };
         t.key(t.w->Размер, Qt::Key_F5);
         EXPECT_EQ(t.said(), (QStringList{kSize6, kAngle}));
         t.w->Размер.KeyDown = nullptr;
         // In a list one types into too.
         t.w->Список.Change = [w = t.w] { w->счёт(w->Список, w->Итог, w->итоги); };
         kit::invoke(t.w, [&] { t.w->Список.setText(QStringLiteral("7")); });
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните размер 7")});
         t.w->Список.KeyDown = [w = t.w](int& code, int) {
             if (code == kit::vbKeyF1 + 4) w->счёт(w->Список, w->Итог, w->итоги);
         };
         t.key(t.w->Список, Qt::Key_F5);
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните размер 7")});
         // Tab (Shift+Tab too), Enter and Escape are no such keys: what they compute asks
         // for nothing, and what waits in a box the user has not been in
         // keeps waiting, found again.
         for (const bool list : {false, true}) {
             for (const int k : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Escape}) {
                 SCOPED_TRACE(std::string(list ? "the list, " : "the box, ") + std::to_string(k));
                 t.open([](ОкноНабора& w) { w.вторые.run([&] { throw kit::Failed{kAngle, &w.Угол}; }); });
                 kit::Control& c = list ? static_cast<kit::Control&>(t.w->Список) : t.w->Размер;
                 const auto again = [w = t.w] { w->вторые.run([w] { throw kit::Failed{kAngle, &w->Угол}; }); };
                 c.LostFocus = again;
                 c.KeyDown = [again](int& code, int) {
                     if (code == kit::vbKeyReturn || code == kit::vbKeyEscape) again();
                 };
                 t.keyIn(c, k);
                 EXPECT_EQ(t.said(), QStringList()) << "asked";
                 c.LostFocus = nullptr;
                 c.KeyDown = nullptr;
             }
         }
     }},
    {"keep",
     [](DialogueTable& t) {
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         kit::testing::inOneEvent([&] { t.w->счёт(); });
         EXPECT_EQ(t.said(), QStringList()) << "said before the box was left";
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kSize6});
         // Found again over other inputs, it stands over them: said once
         // the box is left, it is not said again over them.
         t.typeOver(t.w->Размер, QStringLiteral("7"));
         kit::invoke(t.w, [&] { t.w->Угол.setText(QStringLiteral("3")); });
         kit::testing::inOneEvent([&] { t.w->счёт(); });
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните размер 7")});
         kit::testing::inOneEvent([&] { t.w->счёт(); });
         EXPECT_EQ(t.said(), QStringList()) << "said again over the inputs it was found again over";
         // A request that finds it again, a button of another window's
         // included, has it said.
         std::unique_ptr<kit::Form> other(t.another());
         kit::Control* кнопка = kit::findControl(*other, QStringLiteral("Кнопка"));
         кнопка->Click = [w = t.w] { w->счёт(); };
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         kit::drive::click(кнопка);
         EXPECT_EQ(t.said(), QStringList{kSize6}) << "a request";
         // Another word found while it waits is due in its place.
         t.typeOver(t.w->Размер, QStringLiteral("7"));
         kit::testing::inOneEvent([&] { t.w->итоги.run([] { throw kit::Failed{QStringLiteral("Уточните марку")}; }); });
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните марку")}) << "kept waiting as the word before";
     }},
    {"leave",
     [](DialogueTable& t) {
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         kit::drive::click(&t.w->Угол);
         EXPECT_EQ(t.said(), QStringList{kSize6});
         t.expectMending(t.w->Размер);
         kit::drive::click(&t.w->Угол);
         EXPECT_EQ(t.said(), QStringList()) << "said again on a second leave";
         // One the user was not in as it was found (the window opened with
         // it) is said once the user has been in its box and leaves it.
         t.open([](ОкноНабора& w) { w.вторые.run([&] { throw kit::Failed{kAngle, &w.Угол}; }); });
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList()) << "said before the user was in its box";
         t.key(t.w->Угол, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kAngle});
     }},
    {"enter",
     [](DialogueTable& t) {
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         t.key(t.w->Размер, Qt::Key_Return);
         EXPECT_EQ(t.said(), QStringList{kSize6});
         t.expectMending(t.w->Размер);
         // The keypad's Enter too.
         t.typeOver(t.w->Размер, QStringLiteral("5"));
         EXPECT_EQ(t.said(), QStringList());
         t.key(t.w->Размер, Qt::Key_Enter, Qt::KeypadModifier);
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните размер 5")});
         t.expectMending(t.w->Размер);
         // Whatever takes the key: the window's own handler eats it here;
         // the text stays selected, so that the next key replaces it.
         t.w->Размер.KeyPress = [](int& k) {
             if (k == 13) k = 0;
         };
         t.typeOver(t.w->Размер, QStringLiteral("7"));
         EXPECT_EQ(t.said(), QStringList());
         t.key(t.w->Размер, Qt::Key_Return);
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните размер 7")});
         t.expectMending(t.w->Размер);
         kit::drive::typeChar(&t.w->Размер, QChar(u'8'));
         EXPECT_EQ(t.w->Размер.Text(), QStringLiteral("8"));
         t.w->Размер.KeyPress = nullptr;
     }},
    {"click_into",
     [](DialogueTable& t) {
         t.w->Размер.Click = [w = t.w] { w->счёт(); };
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         kit::drive::click(&t.w->Размер);
         EXPECT_EQ(t.said(), QStringList()) << "said on a click into the same box";
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kSize6});
         t.expectMending(t.w->Размер);
         kit::drive::click(&t.w->Размер);
         EXPECT_EQ(t.said(), QStringList()) << "said again by a click into it";
         t.w->Размер.Click = nullptr;
     }},
    {"ask",
     [](DialogueTable& t) {
         // What waits in a box the user has not been in (the window opened
         // with it) is said on every way of asking, the focus never in it.
         const auto wheel = [&t](QWidget* on) {
             const QPointF at(on->width() / 2.0, on->height() / 2.0);
             // Delivered at once: the window system's queue is flushed.
             QWindowSystemInterface::handleWheelEvent(t.w->windowHandle(), on->mapTo(t.w, at), on->mapToGlobal(at),
                                                      QPoint(), QPoint(0, -120));
             QWindowSystemInterface::flushWindowSystemEvents();
             kit::drive::settle();
         };
         const std::vector<std::pair<const char*, std::function<void()>>> asks = {
             {"a click on the button", [&t] { kit::drive::click(&t.w->Считать); }},
             {"a click on the caption", [&t] { kit::drive::click(&t.w->Подпись); }},
             {"a click on the option", [&t] { kit::drive::click(&t.w->Вариант); }},
             {"a click on the check box", [&t] { kit::drive::click(&t.w->Флажок); }},
             {"an item picked in the list box", [&t] { kit::drive::pick(&t.w->Выбор, 1); }},
             {"an item picked in the list's popup", [&t] { kit::drive::pick(&t.w->Список, 1); }},
             {"an item clicked in the list's popup",
              [&t] {
                  kit::drive::focus(&t.w->Список);
                  t.w->Список.showPopup();
                  kit::drive::settle();
                  QAbstractItemView* list = t.w->Список.view();
                  ASSERT_TRUE(list->isVisible());
                  const QPoint at = list->visualRect(list->model()->index(1, 0)).center();
                  t.mouse(list->window(), list->viewport()->mapTo(list->window(), QPointF(at)), Qt::LeftButton,
                          QEvent::MouseButtonPress);
                  t.mouse(list->window(), list->viewport()->mapTo(list->window(), QPointF(at)), Qt::NoButton,
                          QEvent::MouseButtonRelease);
                  kit::drive::settle();
                  EXPECT_EQ(t.w->Список.ListIndex(), 1) << "no item picked";
              }},
             {"Space on the button",
              [&t] { t.keyIn(t.w->Считать, Qt::Key_Space); }},
             {"Enter on the button",
              [&t] { t.keyIn(t.w->Считать, Qt::Key_Return); }},
             {"Down in the list box",
              [&t] { t.keyIn(t.w->Выбор, Qt::Key_Down); }},
             {"Down in the list one types into",
              [&t] { t.keyIn(t.w->Список, Qt::Key_Down); }},
             {"PageDown in the list one types into",
              [&t] { t.keyIn(t.w->Список, Qt::Key_PageDown); }},
             {"PageUp in the list one types into",
              [&t] {
                  t.w->Список.setListIndex(1);
                  t.keyIn(t.w->Список, Qt::Key_PageUp);
                  EXPECT_EQ(t.w->Список.ListIndex(), 0) << "no item picked";
              }},
             {"a letter the drop-down list searches by",
              [&t] {
                  const int before = t.w->Марка.ListIndex();
                  kit::drive::focus(&t.w->Марка);
                  kit::drive::sendKey(kit::drive::keyTarget(&t.w->Марка), Qt::Key_unknown, Qt::NoModifier,
                                      QStringLiteral("с"));
                  kit::drive::settle();
                  EXPECT_NE(t.w->Марка.ListIndex(), before) << "no item picked";
              }},
             {"a figure the list picked from only searches by",
              [&t] {
                  t.w->Список.KeyPress = [](int& k) { k = 0; };
                  kit::drive::focus(&t.w->Список);
                  kit::drive::sendKey(kit::drive::keyTarget(&t.w->Список), Qt::Key_8, Qt::NoModifier,
                                      QStringLiteral("8"));
                  kit::drive::settle();
                  EXPECT_EQ(t.w->Список.Text(), QStringLiteral("80")) << "no item picked";
                  t.w->Список.KeyPress = nullptr;
              }},
             {"the wheel over the list one types into", [&t, wheel] { wheel(&t.w->Список); }},
             {"the wheel over the list box", [&t, wheel] { wheel(&t.w->Выбор); }},
         };
         for (const auto& [how, ask] : asks) {
             SCOPED_TRACE(how);
             t.open([](ОкноНабора& w) { w.вторые.run([&] { throw kit::Failed{kAngle, &w.Угол}; }); });
             EXPECT_EQ(t.said(), QStringList());
             ask();
             EXPECT_EQ(t.said(), QStringList{kAngle}) << "not asked";
         }
         // A request whose computation shows another window asks in its own.
         {
             t.open([](ОкноНабора& w) { w.вторые.run([&] { throw kit::Failed{kAngle, &w.Угол}; }); });
             std::unique_ptr<kit::Form> other(t.another());
             other->Hide();
             kit::drive::settle();
             t.w->Считать.Click = [f = other.get()] { f->Show(); };
             t.keyIn(t.w->Считать, Qt::Key_Return);
             EXPECT_EQ(t.said(), QStringList{kAngle}) << "not asked";
             ASSERT_TRUE(other->isVisible());
         }
         // A key the program sends within an event of its own is no user's:
         // Enter on the button so asks for nothing; the user's does.
         {
             t.open([](ОкноНабора& w) { w.вторые.run([&] { throw kit::Failed{kAngle, &w.Угол}; }); });
             kit::testing::inOneEvent([&] {
                 QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                 QApplication::sendEvent(&t.w->Считать, &enter);
             });
             kit::drive::settle();
             EXPECT_EQ(t.said(), QStringList()) << "asked by the program's own key";
             t.keyIn(t.w->Считать, Qt::Key_Return);
             EXPECT_EQ(t.said(), QStringList{kAngle}) << "not asked";
         }
         // Tab out of a list box, Space opening a drop-down list and Escape
         // closing it ask for nothing.
         const std::vector<std::pair<const char*, std::function<void()>>> none = {
             {"Tab out of the list box",
              [&t] { t.keyIn(t.w->Выбор, Qt::Key_Tab); }},
             {"the wheel over a box", [&t, wheel] { wheel(&t.w->Размер); }},
             {"a click into a box of a window of no form, then on its button",
              [&t] {
                  QWidget window;
                  window.resize(200, 120);
                  kit::TextBox box{&window, "Поле", {0, 0, 1500, 285}};
                  QPushButton button(QStringLiteral("OK"), &window);
                  button.setGeometry(0, 60, 100, 30);
                  button.setFocusPolicy(Qt::NoFocus);
                  window.show();
                  kit::drive::activate(&window);
                  for (QWidget* on : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&button)}) {
                      const QPointF at = on->mapTo(&window, QPointF(on->width() / 2.0, on->height() / 2.0));
                      t.mouse(&window, at, Qt::LeftButton, QEvent::MouseButtonPress);
                      t.mouse(&window, at, Qt::NoButton, QEvent::MouseButtonRelease);
                      kit::drive::settle();
                  }
                  EXPECT_EQ(QApplication::focusWidget(), &box) << "the click did not reach the box";
              }},
             {"Space and Escape on the drop-down list",
              [&t] {
                  // Space comes with its text, as from a keyboard: no search.
                  kit::drive::focus(&t.w->Марка);
                  kit::drive::sendKey(kit::drive::keyTarget(&t.w->Марка), Qt::Key_Space, Qt::NoModifier,
                                      QStringLiteral(" "));
                  kit::drive::settle();
                  ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the list did not open";
                  kit::drive::sendKey(QApplication::activePopupWidget(), Qt::Key_Escape, Qt::NoModifier, QString());
                  kit::drive::settle();
                  ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "the list did not close";
              }},
         };
         for (const auto& [how, act] : none) {
             SCOPED_TRACE(how);
             t.open([](ОкноНабора& w) { w.вторые.run([&] { throw kit::Failed{kAngle, &w.Угол}; }); });
             act();
             EXPECT_EQ(t.said(), QStringList()) << "asked";
         }
         t.open();
         // A request that leaves the focus in the box typed in (a click on a
         // caption that computes), a button, a list's item: what waits there
         // is said.
         t.w->Подпись.Click = [w = t.w] { w->вторые.run([w] { w->Второй.setText(QStringLiteral("1")); }); };
         t.w->Список.Change = [w = t.w] { w->счёт(); };
         const std::vector<std::pair<const char*, std::function<void()>>> leaves = {
             {"a caption", [&t] { kit::drive::click(&t.w->Подпись); }},
             {"a button", [&t] { kit::drive::click(&t.w->Считать); }},
             {"a list's item", [&t] { kit::drive::pick(&t.w->Список, 1); }},
         };
         for (const auto& [how, ask] : leaves) {
             SCOPED_TRACE(how);
             t.typeOver(t.w->Размер, QStringLiteral("6"));
             ask();
             kit::drive::settle();
             EXPECT_EQ(t.said(), QStringList{kSize6});
             t.expectMending(t.w->Размер);
             t.sizeByCode(QStringLiteral("50"));
         }
         t.w->Подпись.Click = nullptr;
         t.w->Список.Change = nullptr;
         // What a request finds is answered though it was said before over
         // the same inputs: the button's click (as it comes up), Space or
         // Enter on it, an arrow in the list box.
         t.w->Выбор.Click = [w = t.w] { w->счёт(); };
         const std::vector<std::pair<const char*, std::function<void()>>> again = {
             {"a click on the button", [&t] { kit::drive::click(&t.w->Считать); }},
             {"Space on the button", [&t] { t.keyIn(t.w->Считать, Qt::Key_Space); }},
             {"Enter on the button", [&t] { t.keyIn(t.w->Считать, Qt::Key_Return); }},
             {"Down in the list box", [&t] { t.keyIn(t.w->Выбор, Qt::Key_Down); }},
         };
         for (const auto& [how, ask] : again) {
             SCOPED_TRACE(how);
             t.w->Выбор.setListIndex(0);
             t.sizeByCode(QStringLiteral("6"));
             EXPECT_EQ(t.said(), QStringList{kSize6});
             ask();
             EXPECT_EQ(t.said(), QStringList{kSize6}) << "not answered";
             t.sizeByCode(QStringLiteral("50"));
         }
         t.w->Выбор.Click = nullptr;
         // What a letter's pick finds in a list picked from only is said at
         // once, and the focus goes to an input to mend: the letter types
         // nothing into the list.
         t.open();
         t.w->Список.KeyPress = [](int& k) { k = 0; };
         t.w->Список.AddItem(QStringLiteral("7"));
         t.w->Список.Click = [w = t.w] { w->вторые.run([] { throw kit::Failed{QStringLiteral("Уточните шаг")}; }); };
         kit::drive::focus(&t.w->Список);
         kit::drive::sendKey(kit::drive::keyTarget(&t.w->Список), Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
         kit::drive::settle();
         EXPECT_EQ(t.w->Список.Text(), QStringLiteral("7")) << "no item picked";
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните шаг")});
         t.expectMending(t.w->Размер);
         t.w->Список.KeyPress = nullptr;
         t.w->Список.Click = nullptr;
         // A request in another window asks nothing of this one.
         std::unique_ptr<kit::Form> other(t.another());
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         kit::drive::click(kit::findControl(*other, QStringLiteral("Кнопка")));
         EXPECT_EQ(t.said(), QStringList()) << "a button of another window";
         kit::drive::activate(t.w);
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kSize6});
     }},
    {"again",
     [](DialogueTable& t) {
         // A refusal that names no box, typed in the second box, asked
         // again by the button: the focus goes back where it was typed.
         t.w->Считать.Click = [w = t.w] { w->угол(); };
         t.typeOver(t.w->Угол, QStringLiteral("0"));
         kit::drive::click(&t.w->Считать);
         EXPECT_EQ(t.said(), QStringList{kCount});
         t.expectMending(t.w->Угол);
         // Another word of the same computation then is none of the typing:
         // it takes the first input, the focus being on the button.
         t.w->Считать.Click = [w = t.w] { w->вторые.run([] { throw kit::Failed{QStringLiteral("Уточните марку")}; }); };
         t.typeOver(t.w->Угол, QStringLiteral("-1"));
         kit::drive::click(&t.w->Считать);
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните марку")});
         t.expectMending(t.w->Размер);
     }},
    {"retype",
     [](DialogueTable& t) {
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         kit::drive::typeChar(&t.w->Размер, QChar(u'\b'));  // emptied: a quiet run
         kit::drive::settle();
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList());
         // A key that changes no text (the cursor moved) takes nothing.
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         t.key(t.w->Размер, Qt::Key_Left);
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kSize6});
     }},
    {"mend",
     [](DialogueTable& t) {
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         kit::testing::inOneEvent([&] { t.w->итоги.run([&] { (void)t.w->Размер.Text(); }); });
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList()) << "after a run that read the box ended well";
         // Another computation's good run mends nothing.
         t.typeOver(t.w->Размер, QStringLiteral("7"));
         kit::testing::inOneEvent([&] { t.w->вторые.run([&] { (void)t.w->Размер.Text(); }); });
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните размер 7")});
         // Its own that does not read the box, or that ends quietly, neither.
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         kit::testing::inOneEvent([&] { t.w->итоги.run([&] { t.w->Итог.setText(QStringLiteral("1")); }); });
         kit::testing::inOneEvent([&] {
             t.w->итоги.run([&] {
                 (void)t.w->Размер.Text();
                 throw kit::Incomplete{};
             });
         });
         EXPECT_EQ(t.said(), QStringList()) << "while the user is in the box";
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kSize6});
         // A good run during which another computation fails has read no
         // more than its own body did.
         t.typeOver(t.w->Угол, QStringLiteral("0"));
         kit::testing::inOneEvent([&] { t.w->вторые.run([&] { t.w->Размер.setText(QStringLiteral("5")); }); });
         // The message took the user out of the box: its word comes next.
         kit::testing::inOneEvent([] {});
         EXPECT_EQ(t.said(), (QStringList{QStringLiteral("Уточните размер 5"), kCount}));
     }},
    {"mend_due",
     [](DialogueTable& t) {
         kit::testing::inOneEvent([&] {
             t.w->вторые.run([] { throw kit::Failed{kCount}; });
             t.w->вторые.run([] { throw kit::Incomplete{}; });
         });
         EXPECT_EQ(t.said(), QStringList());
         kit::testing::inOneEvent([&] {
             t.w->итоги.run([&] { throw kit::Failed{kCount, &t.w->Угол}; });
             t.w->итоги.run([&] { t.w->Итог.setText(QStringLiteral("3")); });
         });
         EXPECT_EQ(t.said(), QStringList());
     }},
    {"forget",
     [](DialogueTable& t) {
         kit::testing::inOneEvent([&] {
             std::unique_ptr<kit::Results> gone(new kit::Results(*t.w, {&t.w->Второй}));
             gone->run([] { throw kit::Failed{kCount}; });
         });
         EXPECT_EQ(t.said(), QStringList());
         // Its word goes with it: a computation made where it was is said.
         alignas(kit::Results) unsigned char place[sizeof(kit::Results)];
         for (int i = 0; i < 2; ++i) {
             SCOPED_TRACE(i);
             auto* made = new (place) kit::Results(*t.w, {&t.w->Второй});
             kit::testing::inOneEvent([&] { made->run([] { throw kit::Failed{kCount}; }); });
             EXPECT_EQ(t.said(), QStringList{kCount});
             made->~Results();
         }
     }},
    {"close",
     [](DialogueTable& t) {
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         t.w->Hide();
         kit::drive::settle();
         EXPECT_EQ(t.said(), QStringList()) << "what it held";
         t.w->Show();
         kit::drive::settle();
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList()) << "what it held, shown again";
         kit::testing::inOneEvent([&] {
             t.w->вторые.run([] { throw kit::Failed{kCount}; });
             t.w->close();
         });
         EXPECT_EQ(t.said(), QStringList()) << "what it had due";
         // Its words forgotten: shown again, the same is said again.
         t.open();
         t.sizeByCode(QStringLiteral("6"));
         EXPECT_EQ(t.said(), QStringList{kSize6});
         t.w->Hide();
         t.w->Show();
         kit::drive::settle();
         kit::testing::inOneEvent([&] { t.w->счёт(); });
         EXPECT_EQ(t.said(), QStringList{kSize6}) << "what it said";
         // Its press ended: a button held as it hid holds nothing back.
         t.sizeByCode(QStringLiteral("50"));
         t.mouse(t.w, QPointF(1, 1), Qt::LeftButton, QEvent::MouseButtonPress);
         ASSERT_NE(QGuiApplication::mouseButtons(), Qt::NoButton);
         t.w->Hide();
         t.w->Show();
         kit::drive::settle();
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kSize6}) << "its press";
     }},
    {"minimise",
     [](DialogueTable& t) {
         // A button held in the window itself as the window manager
         // minimises it: its words are kept, its press is not.
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         t.mouse(t.w, QPointF(1, 1), Qt::LeftButton, QEvent::MouseButtonPress);
         ASSERT_NE(QGuiApplication::mouseButtons(), Qt::NoButton);
         QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
             t.w->windowHandle(), Qt::WindowMinimized);
         kit::drive::settle();
         QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
             t.w->windowHandle(), Qt::WindowNoState);
         kit::drive::settle();
         EXPECT_EQ(t.said(), QStringList());
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kSize6}) << "the words of a window the manager hid are kept";
         // Restored, it does not open again: a step of the program's says at once.
         QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
             t.w->windowHandle(), Qt::WindowMinimized);
         QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
             t.w->windowHandle(), Qt::WindowNoState);
         kit::drive::settle();
         kit::testing::inOneEvent([&] { t.w->вторые.run([] { throw kit::Failed{QStringLiteral("Уточните марку")}; }); });
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните марку")}) << "held as the window opened";
     }},
    {"say",
     [](DialogueTable& t) {
         kit::testing::inOneEvent([&] {
             t.w->вторые.run([&] { throw kit::Failed{kAngle, &t.w->Угол}; });
             t.w->итоги.run([&] { throw kit::Failed{kAngle, &t.w->Угол}; });
         });
         EXPECT_EQ(t.said(), (QStringList{kAngle})) << "each distinct text once";
         t.expectMending(t.w->Угол);
         // The same text under another title is another word.
         kit::testing::inOneEvent([&] {
             t.w->вторые.run([] { throw kit::Failed{QStringLiteral("Уточните шаг")}; });
             t.w->итоги.run([] { throw kit::Failed{QStringLiteral("Уточните шаг"), nullptr, QStringLiteral("Ошибка!")}; });
         });
         EXPECT_EQ(t.said(), (QStringList{QStringLiteral("Уточните шаг"), QStringLiteral("Уточните шаг")}));
         // A failure without a text of its own: the input-error message.
         kit::testing::inOneEvent([&] { t.w->вторые.run([] { throw kit::Failed{}; }); });
         EXPECT_EQ(t.said(), QStringList{kInputError});
         // Every window's, as the event ends, in the order their dialogues came.
         {
             std::unique_ptr<kit::Form> other(t.another());
             kit::Results там(*other, {});
             kit::testing::inOneEvent([&] {
                 там.run([] { throw kit::Failed{QStringLiteral("Уточните марку")}; });
                 t.w->вторые.run([] { throw kit::Failed{kCount}; });
             });
             EXPECT_EQ(t.said(), (QStringList{kCount, QStringLiteral("Уточните марку")}));
         }
         // One box at a time, shown on the screen, in that order: none is
         // said while another is being said.
         {
             std::unique_ptr<kit::Form> other(t.another());
             kit::Results там(*other, {});
             QStringList shown;
             int most = 0;
             QTimer answer;
             answer.setInterval(0);
             QObject::connect(&answer, &QTimer::timeout, [&] {
                 int open = 0;
                 for (QWidget* top : QApplication::topLevelWidgets()) open += qobject_cast<QMessageBox*>(top) && top->isVisible();
                 most = std::max(most, open);
                 if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                     shown << box->text();
                     box->accept();
                 }
             });
             kit::msgcapture::setCapturing(false);
             answer.start();
             kit::testing::inOneEvent([&] {
                 там.run([] { throw kit::Failed{QStringLiteral("Уточните шаг")}; });
                 t.w->вторые.run([] { throw kit::Failed{QStringLiteral("Уточните длину")}; });
             });
             answer.stop();
             kit::msgcapture::setCapturing(true);
             EXPECT_EQ(shown, (QStringList{QStringLiteral("Уточните длину"), QStringLiteral("Уточните шаг")}));
             EXPECT_EQ(most, 1) << "a box shown over another";
         }
         // An event an exception ends: said at the next one's end.
         try {
             kit::testing::inOneEvent([&] {
                 t.w->вторые.run([] { throw kit::Failed{kAngle}; });
                 throw std::runtime_error("stopped");
             });
         } catch (const std::runtime_error&) {
         }
         EXPECT_EQ(t.said(), QStringList()) << "said while the exception unwound";
         kit::testing::inOneEvent([] {});
         EXPECT_EQ(t.said(), QStringList{kAngle});
         kit::drive::activate(t.w);
         // What the focus moving to the input to mend finds is said too.
         kit::drive::focus(&t.w->Размер);
         t.w->Размер.LostFocus = [w = t.w] { w->вторые.run([] { throw kit::Failed{QStringLiteral("Уточните ход")}; }); };
         kit::testing::inOneEvent([&] { t.w->итоги.run([&] { throw kit::Failed{QStringLiteral("Уточните высоту"), &t.w->Угол}; }); });
         EXPECT_EQ(t.said(), (QStringList{QStringLiteral("Уточните высоту"), QStringLiteral("Уточните ход")}));
         t.w->Размер.LostFocus = nullptr;
         // The input to mend: the box typed in, when the failure concerns
         // it, wherever the focus went since.
         t.typeOver(t.w->Угол, QStringLiteral("-1"));
         t.key(t.w->Угол, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kCount});
         t.expectMending(t.w->Угол);
         kit::invoke(t.w, [&] { t.w->Угол.setText(QStringLiteral("28")); });
         // The input to mend, when the failure names none: the text input
         // the user is in; for the input-error message, the one the user
         // was in last; else the window's first input.
         kit::drive::focus(&t.w->Угол);
         kit::testing::inOneEvent([&] { t.w->вторые.run([] { throw kit::Failed{QStringLiteral("Уточните марку")}; }); });
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните марку")});
         t.expectMending(t.w->Угол);
         kit::drive::focus(&t.w->Считать);
         kit::testing::inOneEvent([&] { t.w->вторые.run([] { throw kit::Failed{}; }); });
         EXPECT_EQ(t.said(), QStringList{kInputError});
         t.expectMending(t.w->Угол);
         kit::drive::focus(&t.w->Считать);
         kit::testing::inOneEvent([&] { t.w->вторые.run([] { throw kit::Failed{QStringLiteral("Уточните ширину")}; }); });
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните ширину")});
         t.expectMending(t.w->Размер);
         // A named input that cannot take the focus: the first that can.
         kit::drive::focus(&t.w->Считать);
         t.w->Угол.setEnabled(false);
         kit::testing::inOneEvent([&] { t.w->итоги.run([&] { throw kit::Failed{kCount, &t.w->Угол}; }); });
         EXPECT_EQ(t.said(), QStringList{kCount});
         t.expectMending(t.w->Размер);
         t.w->Угол.setEnabled(true);
         // Hidden, the same.
         kit::drive::focus(&t.w->Считать);
         t.w->Угол.setVisible(false);
         kit::testing::inOneEvent([&] { t.w->итоги.run([&] { throw kit::Failed{QStringLiteral("Уточните высоту"), &t.w->Угол}; }); });
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните высоту")});
         t.expectMending(t.w->Размер);
         t.w->Угол.setVisible(true);
         // A drop-down list named: the focus there, no text to select.
         kit::drive::focus(&t.w->Считать);
         kit::testing::inOneEvent([&] { t.w->итоги.run([&] { throw kit::Failed{QStringLiteral("Уточните марку"), &t.w->Марка}; }); });
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните марку")});
         t.expectMending(t.w->Марка);
         // A list one types into: its text selected.
         kit::invoke(t.w, [&] { t.w->Список.setText(QStringLiteral("80")); });
         t.w->Список.lineEdit()->deselect();
         kit::testing::inOneEvent([&] { t.w->итоги.run([&] { throw kit::Failed{QStringLiteral("Уточните толщину"), &t.w->Список}; }); });
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните толщину")});
         t.expectMending(t.w->Список);
         // A text input of another window is none of this window's.
         {
             std::unique_ptr<kit::Form> other(t.another());
             kit::drive::focus(&t.w->Считать);
             kit::drive::focus(kit::findControl(*other, QStringLiteral("Поле")));
             kit::testing::inOneEvent([&] { t.w->вторые.run([] { throw kit::Failed{kAngle}; }); });
             EXPECT_EQ(t.said(), QStringList{kAngle});
             EXPECT_EQ(t.w->focusWidget(), &t.w->Размер) << "the input to mend is not this window's";
         }
     }},
    {"say_typed",
     [](DialogueTable& t) {
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         t.w->Считать.Click = [w = t.w] {
             w->вторые.run([&] { throw kit::Failed{kAngle, &w->Угол}; });
             w->счёт();
         };
         kit::drive::click(&t.w->Считать);
         EXPECT_EQ(t.said(), (QStringList{kAngle, kSize6}));
         t.expectMending(t.w->Размер);
     }},
    {"list_open",
     [](DialogueTable& t) {
         kit::drive::focus(&t.w->Список);
         t.w->Список.showPopup();
         kit::drive::settle();
         ASSERT_NE(QApplication::activePopupWidget(), nullptr);
         kit::testing::inOneEvent([&] { t.w->Угол.setText(QStringLiteral("0")); });
         EXPECT_EQ(t.said(), QStringList()) << "with the list open";
         t.w->Список.hidePopup();
         kit::drive::settle();
         EXPECT_EQ(t.said(), QStringList{kCount}) << "once it closed";
     }},
    {"button_held",
     [](DialogueTable& t) {
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         kit::drive::press(&t.w->Угол);
         EXPECT_EQ(t.said(), QStringList()) << "with the button held";
         kit::drive::sendKey(&t.w->Угол, Qt::Key_Shift, Qt::NoModifier, QString());
         kit::drive::settle();
         EXPECT_EQ(t.said(), QStringList()) << "a key with the button held";
         kit::drive::release();
         EXPECT_EQ(t.said(), QStringList{kSize6});
         t.expectMending(t.w->Размер);
     }},
    {"unsay",
     [](DialogueTable& t) {
         t.sizeByCode(QStringLiteral("6"));
         EXPECT_EQ(t.said(), QStringList{kSize6});
         // Emptied (a quiet run over other inputs), then typed as it was:
         // said again on leaving.
         t.typeOver(t.w->Размер, QStringLiteral("\b"));
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kSize6}) << "retyped after it was emptied";
         // A good run between, over the very same inputs: said again.
         bool refuses = true;
         const auto run = [&] {
             kit::testing::inOneEvent([&] {
                 t.w->итоги.run([&] {
                     if (refuses) throw kit::Failed{kSize6, &t.w->Размер};
                 });
             });
         };
         run();
         EXPECT_EQ(t.said(), QStringList()) << "the same word over the same inputs";
         refuses = false;
         run();
         refuses = true;
         run();
         EXPECT_EQ(t.said(), QStringList{kSize6}) << "after a good run";
     }},
    {"thread",
     [](DialogueTable& t) {
         // An event of an object in another thread under way while the
         // user types: the typing is read as ever, and nothing is said
         // from that thread.
         struct Receiver : QObject {
             QSemaphore inside, go;
             bool event(QEvent* e) override
             {
                 if (e->type() != QEvent::User) return QObject::event(e);
                 inside.release();
                 go.acquire();
                 return true;
             }
         };
         QThread worker;
         Receiver receiver;
         receiver.moveToThread(&worker);
         worker.start();
         struct Stop {
             QThread& worker;
             Receiver& receiver;
             ~Stop()
             {
                 receiver.go.release();
                 worker.quit();
                 worker.wait();
             }
         } stop{worker, receiver};
         QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
         ASSERT_TRUE(receiver.inside.tryAcquire(1, 5000));
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         receiver.go.release();
         worker.quit();
         worker.wait();
         EXPECT_EQ(t.said(), QStringList()) << "said while the user types";
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kSize6});
     }},
    {"press_ends",
     [](DialogueTable& t) {
         // A press held in another window holds back what is due here until
         // it ends: released, its window hidden, minimised or gone, this
         // window activated or given a key.
         enum class How { Released, Hidden, Minimised, Gone, Activated, Keyed };
         for (const How how : {How::Released, How::Hidden, How::Minimised, How::Gone, How::Activated, How::Keyed}) {
             SCOPED_TRACE(int(how));
             std::unique_ptr<kit::Form> other(t.another());
             t.mouse(other.get(), QPointF(20, 20), Qt::LeftButton, QEvent::MouseButtonPress);
             ASSERT_NE(QGuiApplication::mouseButtons(), Qt::NoButton);
             t.sizeByCode(QStringLiteral("6"));
             EXPECT_EQ(t.said(), QStringList()) << "said with a button held";
             switch (how) {
             case How::Released:
                 t.mouse(other.get(), QPointF(20, 20), Qt::NoButton, QEvent::MouseButtonRelease);
                 break;
             case How::Hidden: other->hide(); break;
             case How::Minimised:
                 QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
                     other->windowHandle(), Qt::WindowMinimized);
                 break;
             case How::Gone: other.reset(); break;
             case How::Activated: kit::drive::activate(t.w); break;
             case How::Keyed: kit::drive::sendKey(&t.w->Угол, Qt::Key_Shift, Qt::NoModifier, QString()); break;
             }
             kit::drive::settle();
             EXPECT_EQ(t.said(), QStringList{kSize6});
             t.expectMending(t.w->Размер);
             t.releaseAll();
             other.reset();
             kit::drive::settle();
             t.sizeByCode(QStringLiteral("50"));
         }
         // Shown again, a window hidden under its press holds none of before.
         std::unique_ptr<kit::Form> other(t.another());
         t.mouse(other.get(), QPointF(20, 20), Qt::LeftButton, QEvent::MouseButtonPress);
         other->hide();
         kit::drive::settle();
         other->Show();
         kit::drive::settle();
         ASSERT_NE(QGuiApplication::mouseButtons(), Qt::NoButton);
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kSize6});
         t.expectMending(t.w->Размер);
     }},
};

INSTANTIATE_TEST_SUITE_P(Dialogue, DialogueTable, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

}  // namespace
