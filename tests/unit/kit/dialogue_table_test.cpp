// The dialogue's table (kit/dialogue.h), one case a row, named as the row:
// each case drives a window of two boxes, a list, a button and two
// computations through the row's event and checks what it becomes.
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
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QThread>
#include <qpa/qwindowsysteminterface.h>

#include <functional>
#include <memory>

namespace {

using dialogue_window::ОкноНабора;

const QString kSize6 = QStringLiteral("Уточните размер 6");

class DialogueTable;
struct Row {
    const char* name;
    void (*run)(DialogueTable&);
};

class DialogueTable : public testing::TestWithParam<Row> {
public:
    ОкноНабора* w = nullptr;
    int inputErrors = 0;
    kit::Dialogue::InputErrorReport program = nullptr;
    static DialogueTable* s_now;

    void SetUp() override
    {
        s_now = this;
        kit::msgcapture::clear();
        program = kit::Dialogue::setInputErrorReport([] { ++s_now->inputErrors; });
        // Every word is said from the program's own thread.
        kit::msgcapture::setObserver([](const kit::CapturedMessage&) {
            EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        });
        open();
    }
    void TearDown() override
    {
        ОкноНабора::приЗагрузке = nullptr;
        kit::forms::unloadAllSilently();
        kit::drive::settle();
        kit::Dialogue::setInputErrorReport(program);
        kit::msgcapture::setObserver({});
        kit::msgcapture::clear();
        s_now = nullptr;
    }
    // The window (again) from its menu command, as the user opens it.
    void open(std::function<void(ОкноНабора&)> load = nullptr)
    {
        kit::forms::unloadAllSilently();
        kit::drive::settle();
        ОкноНабора::приЗагрузке = std::move(load);
        w = static_cast<ОкноНабора*>(kit::drive::open(QStringLiteral("ОкноНабора")));
        ASSERT_NE(w, nullptr);
        // The angle computes here, its refusal naming no box; the list
        // computes only where a case asks.
        w->Угол.Change = [w = w] { w->угол(); };
        w->Список.Change = nullptr;
        kit::drive::settle();
    }
    // Typed over the box's whole text, key by key.
    void typeOver(kit::Control& c, const QString& keys)
    {
        kit::drive::focus(&c);
        if (auto* t = dynamic_cast<kit::TextBox*>(&c)) t->selectAll();
        for (QChar k : keys) kit::drive::typeChar(&c, k);
        kit::drive::settle();
    }
    void key(kit::Control& c, int k)
    {
        kit::drive::sendKey(kit::drive::keyTarget(&c), k, Qt::NoModifier,
                            k == Qt::Key_Return ? QStringLiteral("\r") : QString());
        kit::drive::settle();
    }
    // What was said since the last look: a message's text, an empty one
    // for each input-error message.
    QStringList said()
    {
        QStringList m;
        for (const auto& c : kit::msgcapture::pending()) m << c.text;
        for (; inputErrors > 0; --inputErrors) m << QString();
        kit::msgcapture::clear();
        return m;
    }
    // The focus is in the box, its whole text selected.
    void expectMending(kit::Control& c)
    {
        QWidget* fw = QApplication::focusWidget();
        EXPECT_TRUE(fw == c.widget() || c.widget()->isAncestorOf(fw)) << "the focus is elsewhere";
        if (auto* line = dynamic_cast<kit::TextBox*>(&c)) {
            EXPECT_EQ(line->selectedText(), line->text());
        }
    }
    // The code sets the size: said at once.
    void sizeByCode(const QString& text)
    {
        kit::invoke(w, [&] { w->Размер.setText(text); });
    }
    void mouse(QWidget* window, QPointF at, Qt::MouseButtons buttons, QEvent::Type type)
    {
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            window->windowHandle(), at, window->mapToGlobal(at), buttons, Qt::LeftButton, type);
    }
};
DialogueTable* DialogueTable::s_now = nullptr;

TEST_P(DialogueTable, Row) { GetParam().run(*this); }

const Row kRows[] = {
    {"hold_open",
     [](DialogueTable& t) {
         t.open([](ОкноНабора& w) { w.Размер.setText(QStringLiteral("6")); });
         EXPECT_EQ(t.said(), QStringList()) << "said as the window opened";
         kit::drive::focus(&t.w->Размер);
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kSize6});
         t.expectMending(t.w->Размер);
     }},
    {"open_no_input",
     [](DialogueTable& t) {
         t.open([](ОкноНабора& w) {
             for (kit::TextBox* b : {&w.Размер, &w.Угол, &w.Итог, &w.Второй}) b->setEnabled(false);
             w.Список.setEnabled(false);
             w.Размер.setText(QStringLiteral("-"));
         });
         EXPECT_EQ(t.said(), QStringList{QString()}) << "nowhere to wait: said as the window opened";
     }},
    {"hold_typing",
     [](DialogueTable& t) {
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         EXPECT_EQ(t.said(), QStringList()) << "said while the user types";
         EXPECT_EQ(t.w->Итог.Text(), QString());
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kSize6});
         t.expectMending(t.w->Размер);
     }},
    {"hold_menu",
     [](DialogueTable& t) {
         QGuiApplication::clipboard()->setText(QStringLiteral("6"));
         kit::drive::focus(&t.w->Размер);
         t.w->Размер.selectAll();
         QLineEdit& line = t.w->Размер;
         const QPoint at = line.rect().center();
         QContextMenuEvent open(QContextMenuEvent::Mouse, at, line.mapToGlobal(at));
         QApplication::sendEvent(&line, &open);
         kit::drive::settle();
         auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
         ASSERT_NE(menu, nullptr);
         QAction* paste = nullptr;
         for (QAction* a : menu->actions())
             if (a->objectName() == QStringLiteral("edit-paste")) paste = a;
         ASSERT_NE(paste, nullptr);
         menu->setActiveAction(paste);
         kit::drive::sendKey(menu, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
         kit::drive::settle();
         ASSERT_EQ(t.w->Размер.Text(), QStringLiteral("6"));
         EXPECT_EQ(t.said(), QStringList()) << "said as the menu pasted";
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kSize6});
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
         t.w->Угол.LostFocus = nullptr;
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
         EXPECT_EQ(t.said(), QStringList{QString()}) << "a text that does not read";
     }},
    {"due",
     [](DialogueTable& t) {
         t.w->Считать.Click = [w = t.w] { w->Угол.setText(QStringLiteral("0")); };
         kit::drive::click(&t.w->Считать);
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните количество")});
     }},
    {"code",
     [](DialogueTable& t) {
         // A run that touches no control: nothing but the run itself says it.
         kit::invoke(t.w, [&] { t.w->вторые.run([] { throw kit::Failed{QStringLiteral("Уточните количество")}; }); });
         EXPECT_EQ(kit::msgcapture::pending().size(), 1u) << "not said at once";
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните количество")});
         t.sizeByCode(QStringLiteral("6"));
         EXPECT_EQ(t.said(), QStringList{kSize6});
         t.expectMending(t.w->Размер);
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
         t.w->Размер.KeyDown = nullptr;
     }},
    {"keep",
     [](DialogueTable& t) {
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         kit::testing::inOneEvent([&] { t.w->счёт(); });
         EXPECT_EQ(t.said(), QStringList()) << "said before the box was left";
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kSize6});
     }},
    {"leave",
     [](DialogueTable& t) {
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         kit::drive::click(&t.w->Угол);
         EXPECT_EQ(t.said(), QStringList{kSize6});
         t.expectMending(t.w->Размер);
         kit::drive::click(&t.w->Угол);
         EXPECT_EQ(t.said(), QStringList()) << "said again on a second leave";
     }},
    {"enter",
     [](DialogueTable& t) {
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         t.key(t.w->Размер, Qt::Key_Return);
         EXPECT_EQ(t.said(), QStringList{kSize6});
         t.expectMending(t.w->Размер);
     }},
    {"click_into",
     [](DialogueTable& t) {
         t.w->Размер.Click = [w = t.w] { w->счёт(); };
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         kit::drive::click(&t.w->Размер);
         EXPECT_EQ(t.said(), QStringList()) << "said on a click into the same box";
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kSize6});
         t.w->Размер.Click = nullptr;
     }},
    {"ask",
     [](DialogueTable& t) {
         // A request that leaves the focus in the box (a click on a caption
         // that computes), a button, a list's item.
         t.w->Подпись.Click = [w = t.w] { w->вторые.run([w] { w->Второй.setText(QStringLiteral("1")); }); };
         t.w->Список.Change = [w = t.w] { w->счёт(); };
         const std::vector<std::pair<const char*, std::function<void()>>> asks = {
             {"a caption", [&t] { kit::drive::click(&t.w->Подпись); }},
             {"a button", [&t] { kit::drive::click(&t.w->Считать); }},
             {"a list's item", [&t] { kit::drive::pick(&t.w->Список, 1); }},
         };
         for (const auto& [how, ask] : asks) {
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
     }},
    {"again",
     [](DialogueTable& t) {
         // A refusal that names no box, typed in the second box, asked
         // again by the button: the focus goes back where it was typed.
         t.w->Считать.Click = [w = t.w] { w->угол(); };
         t.typeOver(t.w->Угол, QStringLiteral("0"));
         kit::drive::click(&t.w->Считать);
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните количество")});
         t.expectMending(t.w->Угол);
     }},
    {"retype",
     [](DialogueTable& t) {
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         kit::drive::typeChar(&t.w->Размер, QChar(u'\b'));  // emptied: a quiet run
         kit::drive::settle();
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList());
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
     }},
    {"mend_due",
     [](DialogueTable& t) {
         kit::testing::inOneEvent([&] {
             t.w->вторые.run([] { throw kit::Failed{QStringLiteral("Уточните количество")}; });
             t.w->вторые.run([] { throw kit::Incomplete{}; });
         });
         EXPECT_EQ(t.said(), QStringList());
     }},
    {"forget",
     [](DialogueTable& t) {
         kit::testing::inOneEvent([&] {
             std::unique_ptr<kit::Results> gone(new kit::Results(*t.w, {&t.w->Второй}));
             gone->run([] { throw kit::Failed{QStringLiteral("Уточните количество")}; });
         });
         EXPECT_EQ(t.said(), QStringList());
     }},
    {"close",
     [](DialogueTable& t) {
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         t.w->Hide();
         kit::drive::settle();
         EXPECT_EQ(t.said(), QStringList()) << "what it held";
         t.w->Show();
         kit::drive::settle();
         kit::testing::inOneEvent([&] {
             t.w->вторые.run([] { throw kit::Failed{QStringLiteral("Уточните количество")}; });
             t.w->close();
         });
         EXPECT_EQ(t.said(), QStringList()) << "what it had due";
     }},
    {"minimise",
     [](DialogueTable& t) {
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
             t.w->windowHandle(), Qt::WindowMinimized);
         QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
             t.w->windowHandle(), Qt::WindowNoState);
         kit::drive::activate(t.w);
         kit::drive::focus(&t.w->Размер);
         EXPECT_EQ(t.said(), QStringList());
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kSize6}) << "the words of a window the manager hid are kept";
     }},
    {"say",
     [](DialogueTable& t) {
         kit::testing::inOneEvent([&] {
             t.w->вторые.run([&] { throw kit::Failed{QStringLiteral("Уточните угол"), &t.w->Угол}; });
             t.w->итоги.run([&] { throw kit::Failed{QStringLiteral("Уточните угол"), &t.w->Угол}; });
         });
         EXPECT_EQ(t.said(), (QStringList{QStringLiteral("Уточните угол")})) << "each distinct text once";
         t.expectMending(t.w->Угол);
     }},
    {"say_typed",
     [](DialogueTable& t) {
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         t.w->Считать.Click = [w = t.w] {
             w->вторые.run([&] { throw kit::Failed{QStringLiteral("Уточните угол"), &w->Угол}; });
             w->счёт();
         };
         kit::drive::click(&t.w->Считать);
         EXPECT_EQ(t.said(), (QStringList{QStringLiteral("Уточните угол"), kSize6}));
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
         EXPECT_EQ(t.said(), QStringList{QStringLiteral("Уточните количество")}) << "once it closed";
     }},
    {"button_held",
     [](DialogueTable& t) {
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         kit::drive::press(&t.w->Угол);
         EXPECT_EQ(t.said(), QStringList()) << "with the button held";
         kit::drive::release();
         EXPECT_EQ(t.said(), QStringList{kSize6});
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
         // The inputs it was said over change: said again.
         kit::invoke(t.w, [&] { t.w->Угол.setText(QStringLiteral("3")); });
         kit::testing::inOneEvent([&] { t.w->счёт(); });
         EXPECT_EQ(t.said(), QStringList{kSize6}) << "over other inputs";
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
         // A word held in the box; an event of an object in another
         // thread reaches it there and leaves the word held.
         t.typeOver(t.w->Размер, QStringLiteral("6"));
         QThread worker;
         worker.start();
         struct Receiver : QObject {
             QThread* ranIn = nullptr;
             bool event(QEvent* e) override
             {
                 if (e->type() != QEvent::User) return QObject::event(e);
                 ranIn = QThread::currentThread();
                 return true;
             }
         } receiver;
         receiver.moveToThread(&worker);
         QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
         for (int i = 0; i < 200 && !receiver.ranIn; ++i) QThread::msleep(5);
         worker.quit();
         worker.wait();
         EXPECT_EQ(receiver.ranIn, &worker);
         EXPECT_EQ(t.said(), QStringList());
         t.key(t.w->Размер, Qt::Key_Tab);
         EXPECT_EQ(t.said(), QStringList{kSize6});
     }},
    {"press_ends",
     [](DialogueTable& t) {
         // A press held in another window ends, and the keys say what waits here.
         enum class How { Released, Hidden, Minimised, Activated, Gone };
         for (const How how : {How::Released, How::Hidden, How::Minimised, How::Activated, How::Gone}) {
             SCOPED_TRACE(int(how));
             auto* other = new kit::Form(QStringLiteral("Другое"));
             new kit::TextBox(other, "Поле", {120, 120, 1500, 285});
             other->Show();
             kit::drive::settle();
             t.mouse(other, QPointF(20, 20), Qt::LeftButton, QEvent::MouseButtonPress);
             ASSERT_NE(QGuiApplication::mouseButtons(), Qt::NoButton);
             switch (how) {
             case How::Released: t.mouse(other, QPointF(20, 20), Qt::NoButton, QEvent::MouseButtonRelease); break;
             case How::Hidden: other->hide(); break;
             case How::Minimised:
                 QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
                     other->windowHandle(), Qt::WindowMinimized);
                 break;
             case How::Activated: break;
             case How::Gone: other->close(); other = nullptr; break;
             }
             kit::drive::settle();
             kit::drive::activate(t.w);
             t.typeOver(t.w->Размер, QStringLiteral("6"));
             t.key(t.w->Размер, Qt::Key_Tab);
             EXPECT_EQ(t.said(), QStringList{kSize6});
             // Qt's record of the button put right for what follows.
             if (QGuiApplication::mouseButtons() != Qt::NoButton)
                 t.mouse(t.w, QPointF(1, 1), Qt::NoButton, QEvent::MouseButtonRelease);
             delete other;
             kit::drive::settle();
             kit::invoke(t.w, [&] { t.w->Размер.setText(QStringLiteral("50")); });
         }
     }},
};

INSTANTIATE_TEST_SUITE_P(Dialogue, DialogueTable, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

}  // namespace
