// The dialogue (kit/dialogue.h) in scenarios a user meets, each of several
// rows of its table: what is said, when, and where the focus goes after.
// Each row alone is pinned by its case in dialogue_table_test.cpp.
#include "dialogue_window.h"
#include "kit/controls.h"
#include "kit/dialogue.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "kit/results.h"
#include "testing/capture.h"
#include "testing/driver.h"

#include <gtest/gtest.h>
#include <QApplication>

#include <functional>
#include <vector>

namespace {

using dialogue_window::kInputError;
using dialogue_window::ОкноНабора;

struct DialogueScenario : testing::Test, dialogue_window::Driving {
    void SetUp() override { start(); }
    void TearDown() override { finish(); }
};

// A keystroke's failure shows nothing while the user types: the results go,
// and the one message waits until the user leaves the box within the
// window; a later keystroke that mends it, or that empties the box, drops
// it, and a later failing one replaces it.
TEST_F(DialogueScenario, TypingIsNeverInterrupted)
{
    struct Случай {
        const char* что;
        QString keys;
        std::function<void(DialogueScenario&)> leave;
        QStringList shown;
        QString итог;
    };
    const auto tab = [](DialogueScenario& t) { t.key(t.w->Размер, Qt::Key_Tab); };
    const auto enter = [](DialogueScenario& t) { t.key(t.w->Размер, Qt::Key_Return); };
    const auto clickElsewhere = [](DialogueScenario& t) { kit::drive::click(&t.w->Угол); };
    const std::vector<Случай> случаи = {
        {"60 over 50: no box, the result for 60", QStringLiteral("60"), tab, {}, QStringLiteral("120")},
        {"6, then Tab", QStringLiteral("6"), tab, {QStringLiteral("Уточните размер 6")}, QString()},
        {"6, then Enter", QStringLiteral("6"), enter, {QStringLiteral("Уточните размер 6")}, QString()},
        {"6, then a click on another box",
         QStringLiteral("6"),
         clickElsewhere,
         {QStringLiteral("Уточните размер 6")},
         QString()},
        {"0 then 5: the last failure only",
         QStringLiteral("05"),
         tab,
         {QStringLiteral("Уточните размер 05")},
         QString()},
        {"6, then Backspace: emptied, nothing", QStringLiteral("6\b"), tab, {}, QString()},
        {"a text that does not read, then Tab: the input-error message",
         QStringLiteral("-"),
         tab,
         {kInputError},
         QString()},
    };
    for (const Случай& c : случаи) {
        SCOPED_TRACE(c.что);
        kit::invoke(w, [&] { w->Размер.setText(QStringLiteral("50")); });
        said();
        typeOver(w->Размер, c.keys);
        EXPECT_EQ(said(), QStringList()) << "a box while typing";
        EXPECT_EQ(w->Итог.Text(), c.итог);
        c.leave(*this);
        kit::drive::settle();
        EXPECT_EQ(said(), c.shown);
        if (!c.shown.isEmpty()) expectMending(w->Размер);
        // Shown once: leaving again shows nothing.
        kit::drive::focus(&w->Угол);
        kit::drive::settle();
        EXPECT_EQ(said(), QStringList());
    }
}

// A failure held from typing is never lost: going to another window, or a
// box another computation shows meanwhile, keeps it, and it is said once
// the user leaves the box; only closing the window drops it.
TEST_F(DialogueScenario, AHeldFailureWaitsUntilTheUserLeavesTheBox)
{
    typeOver(w->Размер, QStringLiteral("6"));
    kit::drive::settle();
    kit::Form другое(QStringLiteral("Другое"));
    kit::TextBox поле{&другое, "Поле", {120, 120, 1500, 285}};
    другое.Show();
    kit::drive::focus(&поле);
    kit::drive::settle();
    EXPECT_EQ(said(), QStringList()) << "on going to another window";
    QApplication::setActiveWindow(w);
    kit::drive::settle();
    EXPECT_EQ(said(), QStringList()) << "on coming back";
    key(w->Размер, Qt::Key_Tab);
    EXPECT_EQ(said(), QStringList{QStringLiteral("Уточните размер 6")}) << "on leaving the box";
    expectMending(w->Размер);

    // Another computation's box meanwhile.
    typeOver(w->Размер, QStringLiteral("5"));
    kit::drive::settle();
    w->вторые.run([] { throw kit::Failed{QStringLiteral("Уточните количество")}; });
    EXPECT_EQ(said(), QStringList{QStringLiteral("Уточните количество")});
    key(w->Размер, Qt::Key_Tab);
    EXPECT_EQ(said(), QStringList{QStringLiteral("Уточните размер 5")});
    expectMending(w->Размер);

    // Hidden (a window kept loaded), the window drops what it held: shown
    // again, it has nothing to say of it.
    typeOver(w->Размер, QStringLiteral("3"));
    kit::drive::settle();
    w->Hide();
    kit::drive::settle();
    EXPECT_EQ(said(), QStringList()) << "on hiding the window";
    w->Show();
    kit::drive::settle();
    key(w->Размер, Qt::Key_Tab);
    EXPECT_EQ(said(), QStringList()) << "after showing the window again";

    typeOver(w->Размер, QStringLiteral("4"));
    kit::drive::settle();
    w->close();
    kit::drive::settle();
    EXPECT_EQ(said(), QStringList()) << "on closing the window";
    kit::drive::focus(&поле);
    EXPECT_EQ(said(), QStringList()) << "after closing the window";
}

// Leaving the box by a pick in a list is one action: the held failure and
// what the pick computes are said once, after the pick, the focus back in
// the box the user typed in; the list shows the item picked.
TEST_F(DialogueScenario, APickThatLeavesTheBoxSaysOneWord)
{
    struct Случай {
        const char* что;
        std::function<void()> вторые;  // what the pick computes besides
        QStringList shown;
    };
    const std::vector<Случай> случаи = {
        {"the pick says the same again",
         [this] { w->счёт(w->Размер, w->Итог, w->итоги); },
         {QStringLiteral("Уточните размер 6")}},
        {"the pick says something else too",
         [this] { w->вторые.run([&] {
                      throw kit::Failed{QStringLiteral("Уточните количество"), &w->Угол};
                  }); },
         {QStringLiteral("Уточните размер 6"), QStringLiteral("Уточните количество")}},
        {"the pick computes well",
         [this] { w->вторые.run([&] { w->Второй.setText(QStringLiteral("1")); }); },
         {QStringLiteral("Уточните размер 6")}},
    };
    for (const Случай& c : случаи) {
        SCOPED_TRACE(c.что);
        w->Выбор.Click = nullptr;
        w->Выбор.setListIndex(0);
        w->Выбор.Click = c.вторые;
        typeOver(w->Размер, QStringLiteral("6"));
        kit::drive::settle();
        EXPECT_EQ(said(), QStringList());
        kit::drive::pick(&w->Выбор, 1);
        EXPECT_EQ(said(), c.shown);
        expectMending(w->Размер);
        EXPECT_EQ(w->Выбор.ListIndex(), 1) << "the list shows the item picked";
        key(w->Размер, Qt::Key_Tab);
        EXPECT_EQ(said(), QStringList()) << "said again on leaving";
        kit::invoke(w, [&] { w->Размер.setText(QStringLiteral("50")); });
        said();
    }
}

// A click on a button while a failure is held: the button's computation
// runs, then one word, the focus back in the box typed in, not on the
// button, whatever input the message names.
TEST_F(DialogueScenario, AButtonClickedWithAHeldFailureSaysOneWordAfterItsComputation)
{
    typeOver(w->Размер, QStringLiteral("3"));
    kit::drive::settle();
    int clicks = 0;
    w->Считать.Click = [&] {
        ++clicks;
        w->итоги.run([&] { throw kit::Failed{QStringLiteral("Уточните размер 3"), &w->Угол}; });
    };
    kit::drive::click(&w->Считать);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(said(), QStringList{QStringLiteral("Уточните размер 3")});
    expectMending(w->Размер);
    w->Считать.Click = [this] { w->счёт(); };
}

// What code sets, and what a button computes, reports at once; after the
// message the focus is in the input named, its whole text selected, so
// that typing replaces it.
TEST_F(DialogueScenario, CodeAndButtonsReportAtOnceAndTheInputIsSelected)
{
    kit::invoke(w, [&] { w->Размер.setText(QStringLiteral("9")); });
    EXPECT_EQ(said(), QStringList{QStringLiteral("Уточните размер 9")});
    expectMending(w->Размер);

    kit::drive::focus(&w->Угол);
    kit::drive::click(&w->Считать);
    kit::drive::settle();
    EXPECT_EQ(said(), QStringList{QStringLiteral("Уточните размер 9")});
    expectMending(w->Размер);
    // Typing replaces the selected text: 7 gives "7", not "97".
    kit::drive::typeChar(&w->Размер, QChar(u'7'));
    EXPECT_EQ(w->Размер.Text(), QStringLiteral("7"));
    kit::drive::settle();
    said();
}

// An action's reports wait for its end: every computation has emptied its
// results before the first message shows; a message both give shows once,
// the focus then in the first one's input; a computation the action mends
// again leaves no message.
TEST_F(DialogueScenario, OneActionReportsAfterAllItsComputations)
{
    w->Итог.setText(QStringLiteral("1"));
    w->Второй.setText(QStringLiteral("2"));
    QStringList при;
    kit::msgcapture::setObserver([&](const kit::CapturedMessage&) { при << w->Итог.Text() + "|" + w->Второй.Text(); });
    kit::drive::focus(&w->Считать);
    kit::testing::inOneEvent([&] {
        w->итоги.run([&] { throw kit::Failed{QStringLiteral("Уточните количество"), &w->Угол}; });
        EXPECT_TRUE(kit::msgcapture::pending().empty()) << "shown before the action's end";
        w->вторые.run([&] { throw kit::Failed{QStringLiteral("Уточните количество"), &w->Размер}; });
    });
    EXPECT_EQ(при, QStringList{QStringLiteral("|")});
    EXPECT_EQ(said(), QStringList{QStringLiteral("Уточните количество")});
    expectMending(w->Угол);

    kit::testing::inOneEvent([&] {
        w->итоги.run([&] { throw kit::Failed{QStringLiteral("Уточните количество"), &w->Угол}; });
        w->итоги.run([&] { w->Итог.setText(QStringLiteral("3")); });
    });
    EXPECT_EQ(said(), QStringList());
}

// Drop and unsay: a word said stands over the inputs it was said over; the
// same run again says nothing unless asked, and a good run between lets it
// be said again over the very same inputs.
TEST_F(DialogueScenario, AWordSaidIsNotSaidAgainOverTheSameInputsUnlessAskedOrMendedBetween)
{
    kit::invoke(w, [&] { w->Размер.setText(QStringLiteral("6")); });
    EXPECT_EQ(said(), QStringList{QStringLiteral("Уточните размер 6")});
    kit::testing::inOneEvent([&] { w->счёт(); });
    EXPECT_EQ(said(), QStringList()) << "the same word over the same inputs";
    kit::drive::click(&w->Считать);
    EXPECT_EQ(said(), QStringList{QStringLiteral("Уточните размер 6")}) << "a button asks";
    kit::invoke(w, [&] { w->Размер.setText(QStringLiteral("60")); });
    kit::invoke(w, [&] { w->Размер.setText(QStringLiteral("6")); });
    EXPECT_EQ(said(), QStringList{QStringLiteral("Уточните размер 6")}) << "after a good run";
}

// Keys that choose ask, as clicks do: a window opened with a failure in a
// box the user has not been in says it when an item is chosen by key in a
// list, one typed into or not.
TEST_F(DialogueScenario, AnItemChosenByKeySaysWhatTheWindowOpenedWith)
{
    for (const bool typedInto : {false, true}) {
        SCOPED_TRACE(typedInto ? "a list one types into" : "a list");
        kit::forms::unloadAllSilently();
        kit::drive::settle();
        said();
        kit::testing::inOneEvent([&] {
            w = static_cast<ОкноНабора*>(kit::forms::instance(QStringLiteral("ОкноНабора")));
            w->Угол.Change = [this] { w->счёт(w->Угол, w->Второй, w->вторые); };
            w->Список.Change = nullptr;
            w->Угол.setText(QStringLiteral("6"));
            w->Show();
        });
        kit::drive::settle();
        kit::Control& list = typedInto ? static_cast<kit::Control&>(w->Список) : w->Выбор;
        kit::drive::focus(&list);
        EXPECT_EQ(said(), QStringList()) << "said before anything was asked";
        key(list, Qt::Key_Down);
        kit::drive::settle();
        EXPECT_EQ(said(), QStringList{QStringLiteral("Уточните размер 6")});
        expectMending(w->Угол);
    }
}

// Code that runs while a message shows may close its window: the message
// is said, and the window gone is left alone (no focus put into it).
TEST_F(DialogueScenario, AWindowClosedWhileItsMessageShowsIsLeftAlone)
{
    kit::msgcapture::setObserver([](const kit::CapturedMessage&) { kit::forms::unloadAllSilently(); });
    kit::testing::inOneEvent([&] { w->вторые.run([&] { throw kit::Failed{QStringLiteral("Уточните количество"), &w->Угол}; }); });
    w = nullptr;
    EXPECT_EQ(said(), QStringList{QStringLiteral("Уточните количество")});
}

}  // namespace
