// The overview's text panel: the scroll bar moves the text by its topic's
// factor, a topic change starts the new text from its top.
#include "threads/thread_overview_window.h"
#include "testing/user.h"
#include "shown_window.h"

#include "testing/driver.h"

#include <QApplication>

namespace {

using OverviewWindow = WindowsTest;

TEST_F(OverviewWindow, ScrollFactorsByTopic)
{
    ThreadOverviewWindow& w = shown<ThreadOverviewWindow>("Rez_Vid");
    EXPECT_EQ(w.Метка1.Top(), 0);
    const int factors[] = {7, 67, 0, 60};
    for (int topic = 0; topic < 4; ++topic) {
        kit::drive::userPick(w.Комбо1, topic);
        EXPECT_EQ(w.Метка1.Top(), 0) << topic;
        w.ВСкролинг1.setValue(100);
        EXPECT_EQ(w.Метка1.Top(), -100 * factors[topic]) << topic;
        w.ВСкролинг1.setValue(10);
        EXPECT_EQ(w.Метка1.Top(), -10 * factors[topic]) << topic;
    }
    // A new topic resets the bar and shows its text from the top.
    kit::drive::userPick(w.Комбо1, 1);
    EXPECT_EQ(w.ВСкролинг1.Value(), 0);
    EXPECT_EQ(w.Метка1.Top(), 0);
    EXPECT_EQ(w.Метка1.Caption().count(QStringLiteral("\n\r")), 10);  // eleven paragraphs
}

// An edited topic text chooses no item: the bar then moves by 60 per unit.
TEST_F(OverviewWindow, EditedTopicScrollsBySixty)
{
    ThreadOverviewWindow& w = shown<ThreadOverviewWindow>("Rez_Vid");
    kit::drive::userPick(w.Комбо1, 2);
    kit::drive::focus(&w.Комбо1);
    kit::drive::sendKey(kit::drive::keyTarget(&w.Комбо1), Qt::Key_End, Qt::NoModifier, QString());
    kit::drive::typeChar(&w.Комбо1, QChar(8));
    EXPECT_EQ(w.Комбо1.ListIndex(), -1);
    w.ВСкролинг1.setValue(5);
    EXPECT_EQ(w.Метка1.Top(), -300);
    EXPECT_TRUE(w.Метка1.Caption().startsWith(QStringLiteral("1. Нарезание")));
}

// The text panel from the keyboard: Tab reaches its scroll bar, whose keys
// move the text.
TEST_F(OverviewWindow, TheTextScrollsFromTheKeyboard)
{
    ThreadOverviewWindow& w = shown<ThreadOverviewWindow>("Rez_Vid");
    QApplication::setActiveWindow(&w);
    w.Список1.setFocus();
    auto key = [](int k) { kit::drive::sendKey(QApplication::focusWidget(), k, Qt::NoModifier, QString()); };
    for (int i = 0; i < 10 && QApplication::focusWidget() != &w.ВСкролинг1; ++i) key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &w.ВСкролинг1) << "Tab never reached the text's scroll bar";
    const QString sample = w.Список1.Text();
    key(Qt::Key_Down);
    EXPECT_EQ(w.ВСкролинг1.Value(), 1);
    EXPECT_EQ(w.Метка1.Top(), -7);
    key(Qt::Key_End);
    EXPECT_EQ(w.ВСкролинг1.Value(), 100);
    EXPECT_EQ(w.Список1.Text(), sample) << "the keys changed the sample";
}

}  // namespace
