// What the scenarios cannot see of the bolts window: what each message finds
// already emptied when it shows, where the focus goes after it, the window's
// size and its start on top.
#include "fasteners/bolts_window.h"
#include "testing/driver.h"
#include "testing/user.h"
#include "kit/controls.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "retyped_masses.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>

#include <functional>
#include <vector>

namespace {

struct BoltsWindowTest : testing::Test {
    void SetUp() override
    {
        kit::msgcapture::clear();
        kit::Form* f = kit::forms::instance(QStringLiteral("ФормаБолты"));
        ASSERT_NE(f, nullptr);
        f->Show();
        QApplication::processEvents();
        w = static_cast<BoltsWindow*>(f);
        ASSERT_TRUE(kit::msgcapture::pending().empty());
    }
    void TearDown() override
    {
        kit::msgcapture::setObserver(nullptr);
        kit::forms::unloadAllSilently();
        kit::msgcapture::clear();
    }
    // The texts of the given results at the moment the next message shows.
    void watch(std::initializer_list<QString (*)(BoltsWindow&)> reads)
    {
        seen.clear();
        // A copy: the initializer list's array dies with the caller's statement.
        std::vector<QString (*)(BoltsWindow&)> kept(reads);
        kit::msgcapture::setObserver([this, kept](const kit::CapturedMessage& m) {
            seen.push_back(m.text);
            for (auto read : kept) seen.push_back(read(*w));
        });
    }
    static QString текст1(BoltsWindow& f) { return f.Текст1.Text(); }
    static QString текст2(BoltsWindow& f) { return f.Текст2.Text(); }
    static QString метка6(BoltsWindow& f) { return f.Метка6.Caption(); }
    static QString метка26(BoltsWindow& f) { return f.Метка26.Caption(); }
    static QString метка13(BoltsWindow& f) { return f.Метка13.Caption(); }

    BoltsWindow* w = nullptr;
    QStringList seen;
};

// Each message finds its half's mass already emptied, and the sizes and
// designation of the bolt just picked written: they need neither the count
// nor the material.
TEST_F(BoltsWindowTest, AnEmptyCountFindsTheMassEmptiedAndThePickedBoltWritten)
{
    w->Текст6.setText(QString());
    w->Текст1.setText(QStringLiteral("x"));
    watch({текст1, метка6});
    kit::drive::userPick(w->DD1, w->DD1.items().indexOf(QStringLiteral("М8")));
    EXPECT_EQ(
        seen,
        QStringList({QStringLiteral("Уточните количество"), QString(), QStringLiteral("Болт М8x8 ГОСТ 7798-70")}));
    EXPECT_EQ(QApplication::focusWidget(), &w->Текст6);

    w->Текст2.setText(QStringLiteral("x"));
    watch({текст2, метка26});
    kit::drive::userPick(w->DD2, 3);
    EXPECT_EQ(seen,
              QStringList({QStringLiteral("Уточните количество"), QString(),
                           QStringLiteral("Болт ") + w->DD2.Text() + QStringLiteral(" ГОСТ 12201-66")}));
    EXPECT_NE(w->DD2.Text(), QStringLiteral("7002-0351"));
    EXPECT_EQ(QApplication::focusWidget(), &w->Текст6);
}

TEST_F(BoltsWindowTest, AnEmptyMaterialOrStandardFindsItsResultsEmptiedAndTakesTheFocus)
{
    // Emptying the material took both masses; the pick's own run empties the
    // mass shown since.
    w->Комбо2.setText(QString());
    EXPECT_EQ(w->Текст2.Text(), QString());
    w->Текст1.setText(QStringLiteral("x"));
    watch({текст1, текст2, метка6});
    kit::drive::userPick(w->LL1, 2);
    EXPECT_EQ(seen,
              QStringList({QStringLiteral("Уточните материал или его плотность"), QString(), QString(),
                           QStringLiteral("Болт М6x") + w->LL1.Text() + QStringLiteral(" ГОСТ 7798-70")}));
    EXPECT_EQ(kit::controlOf(QApplication::focusWidget()), &w->Комбо2);
    kit::msgcapture::clear();

    w->Комбо2.setText(QStringLiteral("сталь"));
    w->Комбо1.setText(QString());
    w->Текст1.setText(QStringLiteral("x"));
    w->Метка13.setCaption(QStringLiteral("y"));
    watch({текст1, метка6, метка13});
    kit::drive::userPick(w->LL1, 2);
    EXPECT_EQ(seen, QStringList({QStringLiteral("Уточните номер ГОСТа"), QString(), QString(), QString()}));
    EXPECT_EQ(kit::controlOf(QApplication::focusWidget()), &w->Комбо1);
}

// The material and the count feed both halves.
TEST_F(BoltsWindowTest, OneActionOnTheSharedInputsShowsItsMessageOnceAfterBothMassesGo)
{
    fasteners_test::expectOneMessageAfterBothMassesGo({w->Комбо2, w->Текст6, w->Комбо1, w->Текст1, w->Текст2});
}

// A material or a count emptied takes both masses and is asked for. The
// sizes and designations of both halves need neither and stay as they were.
TEST_F(BoltsWindowTest, AnInputEmptiedToBeRetypedTakesTheMassesAlone)
{
    {
        SCOPED_TRACE("material");
        fasteners_test::expectEmptyingTakesOnlyTheMasses(w->Комбо2, {&w->верх, &w->низ}, {&w->Текст1, &w->Текст2}, {},
                                                         QStringLiteral("Уточните материал или его плотность"));
    }
    {
        SCOPED_TRACE("count");
        fasteners_test::expectEmptyingTakesOnlyTheMasses(w->Текст6, {&w->верх, &w->низ}, {&w->Текст1, &w->Текст2}, {},
                                                         QStringLiteral("Уточните количество"));
    }
}

void mouse(QWidget* w, QEvent::Type type)
{
    const QPointF at(5, 5);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, w->mapToGlobal(at), button,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST_F(BoltsWindowTest, ThePinShowsItsStatesAndTellsWhatItWillDo)
{
    QWidget* pin = w->пин.Рисунок.widget();
    mouse(pin, QEvent::MouseMove);
    EXPECT_EQ(pin->toolTip(), QStringLiteral("Поверх всех окон /выключить"));
    mouse(pin, QEvent::MouseButtonPress);
    EXPECT_EQ(w->пин.Рисунок.picture().id(), QStringLiteral("bitmap108"));
    mouse(pin, QEvent::MouseButtonRelease);
    EXPECT_EQ(w->пин.Рисунок.picture().id(), QStringLiteral("bitmap107"));
    EXPECT_FALSE(w->onTop());
    mouse(pin, QEvent::MouseMove);
    EXPECT_EQ(pin->toolTip(), QStringLiteral("Поверх всех окон /включить"));
    mouse(pin, QEvent::MouseButtonPress);
    EXPECT_EQ(w->пин.Рисунок.picture().id(), QStringLiteral("bitmap109"));
    mouse(pin, QEvent::MouseButtonRelease);
    EXPECT_EQ(w->пин.Рисунок.picture().id(), QStringLiteral("bitmap106"));
    EXPECT_TRUE(w->onTop());
}

TEST_F(BoltsWindowTest, SizeColoursAndOnTop)
{
    EXPECT_NEAR(w->ScaleWidth(), 7335, 15);
    EXPECT_NEAR(w->ScaleHeight(), 6015, 15);
    EXPECT_EQ(w->borderStyle(), kit::Form::FixedSingle);
    EXPECT_TRUE(w->onTop());
    EXPECT_EQ(w->BackColor(), QColor(240, 240, 200));
    EXPECT_EQ(w->Метка6.BackColor(), QColor(60, 60, 130));
    EXPECT_EQ(w->Метка26.BackColor(), QColor(60, 60, 130));
    EXPECT_EQ(w->Рама1.BorderColor(), kit::colorFromNumber(255));
    EXPECT_EQ(w->Рама2.BorderColor(), kit::colorFromNumber(123456));
}

// A figure typed in the standard's list picks a standard, which refills the
// executions, the sizes and the lengths: one keystroke, one recomputation.
TEST_F(BoltsWindowTest, AStandardPickedByAKeyRefillsWithinTheBudget)
{
    kit::drive::focus(&w->Комбо1);
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    // Each key a search of its own: "1" picks 15589-70, "7" then 7795-70.
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(0);
    std::vector<qint64> times;
    for (int k = 0; k < 41; ++k) {
        QTest::qSleep(2);
        const QString c = k % 2 ? QStringLiteral("7") : QStringLiteral("1");
        QKeyEvent press(QEvent::KeyPress, k % 2 ? Qt::Key_7 : Qt::Key_1, Qt::NoModifier, c);
        QKeyEvent release(QEvent::KeyRelease, k % 2 ? Qt::Key_7 : Qt::Key_1, Qt::NoModifier, c);
        QElapsedTimer t;
        t.start();
        QApplication::sendEvent(target, &press);
        times.push_back(t.nsecsElapsed());
        QApplication::sendEvent(target, &release);
        ASSERT_EQ(w->Комбо1.Text(), k % 2 ? QStringLiteral("7795-70") : QStringLiteral("15589-70"));
    }
    QApplication::setKeyboardInputInterval(interval);
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
#ifdef NDEBUG
    EXPECT_LT(times[times.size() / 2], 1'000'000);
#else
    // The budget is the optimised build's; the sanitizers' debug build checks the picks only.
    (void)times;
#endif
}

}  // namespace
