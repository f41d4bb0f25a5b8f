// The line calculator window: what its scenarios cannot reach (sizes, the
// on-top state, button pictures, dragging, the notification-area icon), and
// the result box after each kind of expression, in the locale under test.
#include "shell/line_calculator/line_calculator_window.h"

#include "testing/driver.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/numtext.h"
#include "kit/clipboard.h"
#include "kit/notify_icon.h"
#include "shell/line_calculator/line_calculator_pictures.h"
#include "shell/line_calculator/tray_icon.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>

namespace {

using shell::LineCalculatorWindow;

// GoogleTest builds a new fixture for each test, and SetUp gives it a newly shown window. The
// forms, the captured messages and the notification-area setting are global to the process, so
// they are reset both before and after a test.
class Form46Test : public ::testing::Test {
protected:
    // Old forms are unloaded first, so that the instance asked for below does not carry over the
    // state of an earlier test. Captured messages are cleared after that, and the window is shown
    // last.
    void SetUp() override
    {
        kit::forms::unloadAllSilently();
        kit::forms::resetEnded();
        kit::testing::setNotifyAreaAvailable(true);
        kit::msgcapture::clear();
        // The form is looked up by name and the cast is unchecked, so the name must stay that of a
        // LineCalculatorWindow. A null here fails the assertion, and GoogleTest then skips the
        // test body but still runs TearDown.
        w = static_cast<LineCalculatorWindow*>(kit::forms::instance(QStringLiteral("Форма46")));
        ASSERT_NE(w, nullptr);
        w->Show();
    }
    // A message still pending at this point fails the test, so a test that provokes one has to
    // clear it itself. The final clear keeps such a failure from spreading to the next test.
    void TearDown() override
    {
        kit::forms::unloadAllSilently();
        settle();
        kit::testing::setNotifyAreaAvailable(true);
        EXPECT_TRUE(kit::msgcapture::pending().empty());
        kit::msgcapture::clear();
    }
    // With no event loop running, processEvents() alone leaves deferred deletions waiting. They
    // are therefore sent explicitly first, and whatever they post is handled by the second call.
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // The event goes straight to the widget and the real cursor does not move. As in Qt's own
    // events, a move names no button as its cause, and a button still held shows only in the
    // buttons argument.
    static void mouse(QWidget* target, QEvent::Type type, Qt::MouseButtons buttons, QPoint at = QPoint(5, 5))
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    // No move comes before the press, so a click does not hover first. The release passes NoButton
    // because Qt leaves the released button out of the held ones.
    void click(kit::Image& b)
    {
        mouse(&b, QEvent::MouseButtonPress, Qt::LeftButton);
        mouse(&b, QEvent::MouseButtonRelease, Qt::NoButton);
    }
    static QString pic(const char* holder) { return shell::form46pictures::id(QString::fromUtf8(holder)); }

    // Not owned here: the forms registry unloads the window. After an unload the pointer must be
    // fetched again before use, as TheIconGoesWithTheWindow does.
    LineCalculatorWindow* w = nullptr;
};

TEST_F(Form46Test, StartsOnTopAtNormalSize)
{
    EXPECT_EQ(w->Height(), 2650);
    EXPECT_EQ(w->Width(), 4220);
    EXPECT_TRUE(w->onTop());
    EXPECT_EQ(w->borderStyle(), kit::Form::BorderNone);
    EXPECT_EQ(w->Caption(), QStringLiteral("Строчный калькулятор"));
    // Проверка1 mirrors the on-top state and Проверка2 the full size, 1 for on and 0 for off; the
    // toggle tests below rely on both starting at 1.
    EXPECT_EQ(w->Проверка1.Value(), 1);
    EXPECT_EQ(w->Проверка2.Value(), 1);
    EXPECT_EQ(w->Текст2.Text(), QStringLiteral("0"));
    EXPECT_EQ(w->кн_2.picture().id(), pic("кн_2_1в"));
    EXPECT_EQ(w->кн_3.picture().id(), pic("кн_3_1м"));
    EXPECT_EQ(w->кн_7.Left(), 3720);
    EXPECT_EQ(w->кн_8.Left(), 3320);
}

TEST_F(Form46Test, SizeToggleHidesAndShowsTheHistory)
{
    click(w->кн_3);
    EXPECT_EQ(w->Height(), 1330);
    EXPECT_EQ(w->Проверка2.Value(), 0);
    // Строка2 stays 10 units above the bottom edge at either size: 1330 gives 1320 here, and 2650
    // gives 2640 after the second click.
    EXPECT_EQ(w->Строка2.Top(), 1320);
    EXPECT_LE(w->Список2.geometry().top(), w->client()->height());  // cut off below the strip
    click(w->кн_3);
    EXPECT_EQ(w->Height(), 2650);
    EXPECT_EQ(w->Проверка2.Value(), 1);
    EXPECT_EQ(w->Строка2.Top(), 2640);
    EXPECT_GT(w->client()->height(), w->Список2.geometry().bottom());
}

TEST_F(Form46Test, OnTopSwitch)
{
    click(w->кн_2);
    EXPECT_FALSE(w->onTop());
    EXPECT_EQ(w->Проверка1.Value(), 0);
    click(w->кн_2);
    EXPECT_TRUE(w->onTop());
}

TEST_F(Form46Test, HoverPressedAndNormalPictures)
{
    mouse(&w->кн_4, QEvent::MouseMove, Qt::NoButton);
    EXPECT_EQ(w->кн_4.picture().id(), pic("кн_4_2"));
    EXPECT_EQ(w->кн_4.ToolTipText(), QStringLiteral(" Копировать результат в буфер обмена "));
    mouse(&w->кн_4, QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(w->кн_4.picture().id(), pic("кн_4_3"));
    // A move over the window's background is what puts the normal picture back; no leave event is
    // sent to the button.
    mouse(w->client(), QEvent::MouseMove, Qt::NoButton, QPoint(150, 150));
    EXPECT_EQ(w->кн_4.picture().id(), pic("кн_4_1"));

    // A switch shows the set of its state: after a click the next hover
    // shows the new state's pictures, and the background its normal one.
    mouse(&w->кн_2, QEvent::MouseMove, Qt::NoButton);
    EXPECT_EQ(w->кн_2.picture().id(), pic("кн_2_2в"));
    EXPECT_EQ(w->кн_2.ToolTipText(), QStringLiteral(" Поверх всех окон / отключить "));
    click(w->кн_2);
    // The click has already switched the state, yet the button keeps the pressed picture of the
    // old state, with в. Only the next move over it brings the set with о.
    EXPECT_EQ(w->кн_2.picture().id(), pic("кн_2_3в"));
    mouse(&w->кн_2, QEvent::MouseMove, Qt::NoButton);
    EXPECT_EQ(w->кн_2.picture().id(), pic("кн_2_2о"));
    EXPECT_EQ(w->кн_2.ToolTipText(), QStringLiteral(" Поверх всех окон / включить "));
    mouse(w->client(), QEvent::MouseMove, Qt::NoButton, QPoint(150, 150));
    EXPECT_EQ(w->кн_2.picture().id(), pic("кн_2_1о"));

    click(w->кн_3);
    mouse(&w->кн_3, QEvent::MouseMove, Qt::NoButton);
    EXPECT_EQ(w->кн_3.picture().id(), pic("кн_3_2н"));
    EXPECT_EQ(w->кн_3.ToolTipText(), QStringLiteral(" Нормальный размер "));
    // The point is higher up than the earlier 150 because the window is now 1330 high instead of
    // 2650.
    mouse(w->client(), QEvent::MouseMove, Qt::NoButton, QPoint(150, 60));
    EXPECT_EQ(w->кн_3.picture().id(), pic("кн_3_1н"));

    // The first button's hover restores the others first.
    mouse(&w->кн_6, QEvent::MouseMove, Qt::NoButton);
    mouse(&w->кн_1_1, QEvent::MouseMove, Qt::NoButton);
    EXPECT_EQ(w->кн_6.picture().id(), pic("кн_6_1"));
    EXPECT_EQ(w->кн_1_1.picture().id(), pic("кн_1_2"));
    EXPECT_EQ(w->кн_1_1.ToolTipText(), QStringLiteral(" Открыть основной калькулятор "));
}

TEST_F(Form46Test, EveryButtonPictureIsDrawn)
{
    // The two switches, кн_2 and кн_3, have three pictures for each of their two states, the other
    // buttons three in all. The normal picture of the first button ends in 0, not 1.
    for (const char* h : {"кн_1_0",  "кн_1_2",  "кн_1_3",  "кн_2_1в", "кн_2_2в", "кн_2_3в", "кн_2_1о", "кн_2_2о",
                          "кн_2_3о", "кн_3_1м", "кн_3_2м", "кн_3_3м", "кн_3_1н", "кн_3_2н", "кн_3_3н", "кн_4_1",
                          "кн_4_2",  "кн_4_3",  "кн_5_1",  "кн_5_2",  "кн_5_3",  "кн_6_1",  "кн_6_2",  "кн_6_3",
                          "кн_7_1",  "кн_7_2",  "кн_7_3",  "кн_8_1",  "кн_8_2",  "кн_8_3"}) {
        const kit::Picture p = kit::picture(pic(h));
        // The size stands for the picture being there. EXPECT with the holder's name lets one run
        // report each bad picture instead of stopping at the first.
        EXPECT_EQ(p.width(), 24) << h;
        EXPECT_EQ(p.height(), 24) << h;
    }
    EXPECT_EQ(kit::picture(shell::form46pictures::iconId()).width(), 32);
}

// The result box after Enter, one line per expression: a value, or no
// result at all beside a message, never a 0 that could be copied as one.
// '@' stands for the decimal sign of the locale under test.
TEST_F(Form46Test, ResultOrMessageAndAnEmptyResultBox)
{
    const char* evaluator = "Уточните вводимое выражение!!!!!";
    const char* unfinished = "необходимо закончить вводимое выражение!";
    // This text differs from the evaluator's only in its exclamation marks, one against five, so
    // the comparison below also tells which check refused the input.
    const char* decimalsNoNumber = "Уточните вводимое выражение!";
    // The decimals go into Комбо1 and the typed text into Текст1. A row with a message expects
    // exactly one box and an empty result.
    struct Row {
        const char* decimals;
        const char* typed;
        const char* result;
        const char* message;  // nullptr: none
    };
    // Parentheses are not treated alike: a missing closing one is accepted, so (2+3 gives 5, while
    // one too many is refused. With decimals 2, 1/3 is cut to 0@33; with them empty no rounding is
    // asked for.
    const Row rows[] = {
        {"", "2 + 2", "4", nullptr},
        {"", "1@5 * 3", "4@5", nullptr},
        {"", "(2+3", "5", nullptr},
        {"", "1000+1", "1001", nullptr},
        {"", "1 000+1", "", evaluator},
        {"", "2 3", "", evaluator},
        {"", "2+3)", "", evaluator},
        {"", "(2+3))*2", "", evaluator},
        {"", "1/0", "", evaluator},
        {"", "*3", "", evaluator},
        {"", "7 %", "", evaluator},
        {"", "abc", "", evaluator},
        {"", "   ", "", evaluator},
        {"", "2*", "", unfinished},
        {"", "(1 + 2) * (", "", unfinished},
        {"2", "1/3", "0@33", nullptr},
        {"2", "1/0", "", evaluator},
        {"2", "2 3", "", evaluator},
        {"x", "cos(0)/4", "", decimalsNoNumber},
    };
    // Used on both the input and the expected result, so 1@5 * 3 and 4@5 carry the same decimal
    // sign as the window in whichever locale runs.
    const auto local = [](const char* text) {
        return QString::fromUtf8(text).replace(QLatin1Char('@'), kit::decimalSign());
    };
    const auto enter = [&](const QString& text) {
        w->Текст1.setText(text);
        kit::drive::focus(&w->Текст1);
        kit::drive::typeChar(&w->Текст1, QLatin1Char('\r'));
        kit::drive::settle();
    };
    // What the result box shows while the box is up, beside it.
    QString besideTheBox;
    // The observer reads the result box at the moment a message is captured. Checking only
    // afterwards would miss an old result that stood beside the open box and was cleared later.
    kit::msgcapture::setObserver([&](const kit::CapturedMessage&) { besideTheBox = w->Текст2.Text(); });
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string("decimals \"") + r.decimals + "\", expression \"" + r.typed + "\"");
        // The decimals are emptied before the preliminary 5, so that a setting left by the
        // previous row, such as x, cannot refuse it.
        w->Комбо1.setText(QString());
        enter(QStringLiteral("5"));  // a result standing before
        ASSERT_EQ(w->Текст2.Text(), QStringLiteral("5"));
        w->Комбо1.setText(QString::fromUtf8(r.decimals));
        enter(local(r.typed));
        EXPECT_EQ(w->Текст2.Text().toStdString(), local(r.result).toStdString());
        const auto boxes = kit::msgcapture::pending();
        if (r.message) {
            EXPECT_EQ(boxes.size(), 1u);
            // The count above is only an EXPECT, so the test goes on after a failure, and front()
            // on an empty list would be undefined.
            if (!boxes.empty()) {
                EXPECT_EQ(boxes.front().text.toStdString(), r.message);
                EXPECT_EQ(boxes.front().title, QStringLiteral("Извините, но ..."));
                EXPECT_EQ(besideTheBox.toStdString(), "");
            }
        } else {
            EXPECT_TRUE(boxes.empty());
        }
        // Each row must count only its own box, and TearDown expects none to be left.
        kit::msgcapture::clear();
    }
    // The observer refers to locals of this body, so it is taken off before they go out of scope.
    kit::msgcapture::setObserver(nullptr);
}

// The paste button appends the clipboard as the expression box takes a
// paste: a copied line without its line end; a text with a break inside,
// or a tab, not at all.
TEST_F(Form46Test, ThePasteButtonAppendsOneLine)
{
    const struct {
        const char* clipboard;
        const char* after;
    } cases[] = {
        {"2+3", "1+2+3"}, {"2+3\n", "1+2+3"}, {"2+3\r\n", "1+2+3"}, {"2\n+3", "1+"}, {"2\t3", "1+"}, {"", "1+"},
    };
    for (const auto& c : cases) {
        // The box is refilled for each case, since the button appends: a refused paste must leave
        // exactly 1+, not the remains of the case before.
        w->Текст1.setText(QStringLiteral("1+"));
        kit::setClipboardText(QString::fromUtf8(c.clipboard));
        click(w->кн_5);
        EXPECT_EQ(w->Текст1.Text().toStdString(), c.after) << c.clipboard;
    }
    kit::clearClipboard();
}

// The history shows its newest line after each result, a failed one too,
// however many lines stand above it.
TEST_F(Form46Test, TheHistoryShowsTheNewestLine)
{
    // Events are settled first so that any pending scrolling is done. The item's whole rectangle
    // must lie in the viewport; a line cut off at the edge does not count. The list must not be
    // empty.
    const auto newestInSight = [&] {
        kit::drive::settle();
        const QRect item = w->Список2.visualItemRect(w->Список2.item(w->Список2.count() - 1));
        return w->Список2.viewport()->rect().contains(item);
    };
    for (int i = 1; i <= 30; ++i) {
        SCOPED_TRACE(i);
        // The twentieth expression fails on purpose. It must still add its line, which the count
        // below checks, and its message is cleared at the end of the pass.
        w->Текст1.setText(i == 20 ? QStringLiteral("1/0") : QStringLiteral("%1+1").arg(i));
        kit::drive::focus(&w->Текст1);
        kit::drive::typeChar(&w->Текст1, QLatin1Char('\r'));
        ASSERT_EQ(w->Список2.count(), i);
        EXPECT_TRUE(newestInSight());
        kit::msgcapture::clear();
    }
    // The list counts from 0, so index 29 is the thirtieth line, and it holds the expression as
    // typed.
    EXPECT_EQ(w->Список2.List(29).toStdString(), "30+1");
    // The first line is out of sight by now: the list did scroll.
    EXPECT_FALSE(w->Список2.viewport()->rect().contains(w->Список2.visualItemRect(w->Список2.item(0))));
}

TEST_F(Form46Test, DragWithTheLeftButtonOnly)
{
    w->move(100, 100);
    // The position is read back instead of assumed to be 100, 100, and all expected positions are
    // offsets from it.
    const QPoint start = w->pos();
    QCursor::setPos(start + QPoint(150, 150));
    // The first move with the button held only marks where the drag begins. The second puts the
    // cursor at 180, 140 against 150, 150, which shifts the window by 30, -10.
    mouse(w->client(), QEvent::MouseMove, Qt::LeftButton, QPoint(150, 150));
    QCursor::setPos(start + QPoint(180, 140));
    mouse(w->client(), QEvent::MouseMove, Qt::LeftButton, QPoint(180, 140));
    EXPECT_EQ(w->pos(), start + QPoint(30, -10));
    QCursor::setPos(start + QPoint(200, 150));
    // The drag carries on over the list from the same starting point: 200, 150 less 150, 150 is
    // 50, 0. The event's own position is the default 5, 5, so the shift follows the real cursor.
    mouse(&w->Список2, QEvent::MouseMove, Qt::LeftButton);
    EXPECT_EQ(w->pos(), start + QPoint(50, 0));

    // Without a button, or with the right one, the window stays.
    mouse(w->client(), QEvent::MouseMove, Qt::NoButton, QPoint(150, 150));
    QCursor::setPos(start + QPoint(260, 260));
    mouse(w->client(), QEvent::MouseMove, Qt::NoButton, QPoint(200, 200));
    QMouseEvent right(QEvent::MouseMove, QPointF(10, 10), w->client()->mapToGlobal(QPointF(10, 10)), Qt::NoButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w->client(), &right);
    EXPECT_EQ(w->pos(), start + QPoint(50, 0));
}

TEST_F(Form46Test, HidesBehindTheIconAndComesBackOnALeftPress)
{
    // Icons are counted relative to this figure, so the test does not depend on how many were
    // shown before it.
    const int before = kit::testing::shownIcons();
    click(w->кн_8);
    settle();
    EXPECT_FALSE(w->isVisible());
    ASSERT_TRUE(w->tray()->shown());
    EXPECT_EQ(kit::testing::shownIcons(), before + 1);
    EXPECT_EQ(w->tray()->tip(), QStringLiteral("Строчный калькулятор"));
    // Of the codes 0 to 6 only 1, the left press, brings the window back. Each of the others must
    // leave both the window hidden and the icon in place.
    for (int code : {0, 2, 3, 4, 5, 6}) {
        kit::testing::actOnIcons(code);
        EXPECT_FALSE(w->isVisible()) << code;
        EXPECT_TRUE(w->tray()->shown()) << code;
    }
    kit::testing::actOnIcons(1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->tray()->shown());
    EXPECT_EQ(kit::testing::shownIcons(), before);
}

TEST_F(Form46Test, TheIconGoesWithTheWindow)
{
    const int before = kit::testing::shownIcons();
    click(w->кн_8);
    // Shown again by the main window's switch, the icon stays until pressed...
    w->Show();
    // Showing the window does not remove the icon and does not add a second one.
    EXPECT_EQ(kit::testing::shownIcons(), before + 1);
    // ...but never outlives the window.
    click(w->кн_7);
    settle();
    EXPECT_FALSE(kit::forms::isLoaded(QStringLiteral("Форма46")));
    EXPECT_EQ(kit::testing::shownIcons(), before);

    // The old window is gone, so w is fetched anew. The second round unloads through Unload()
    // instead of the button, and the icon has to go on that path too.
    w = static_cast<LineCalculatorWindow*>(kit::forms::instance(QStringLiteral("Форма46")));
    w->Show();
    click(w->кн_8);
    w->Unload();
    settle();
    EXPECT_EQ(kit::testing::shownIcons(), before);
}

TEST_F(Form46Test, WithoutANotificationAreaTheWindowIsMinimisedNotHidden)
{
    // Set before the click, because that is when the window must choose between hiding and
    // minimising; TearDown sets it back. Qt counts a minimised window as visible, hence both
    // checks below.
    kit::testing::setNotifyAreaAvailable(false);
    const int before = kit::testing::shownIcons();
    click(w->кн_8);
    settle();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isMinimized());
    EXPECT_EQ(kit::testing::shownIcons(), before);
}

TEST(TrayIcon, TooltipIsCutTo63Characters)
{
    shell::TrayIcon t;
    t.setToolTipText(QString(80, QLatin1Char('x')));
    EXPECT_EQ(t.tip().size(), 63);
    t.Delete();  // nothing shown: harmless
    EXPECT_FALSE(t.shown());
    // Starts at a value that is no code used here, so the 1 expected below can only come from the
    // callback.
    int got = -1;
    t.OnIcon = [&](int16_t code) { got = code; };
    // The icon has to be shown before it can be acted on; the callback is set first so that it is
    // ready by then.
    t.Add();
    kit::testing::actOnIcons(1);
    EXPECT_EQ(got, 1);
    t.Delete();
}

}  // namespace
