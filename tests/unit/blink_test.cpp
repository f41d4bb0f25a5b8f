// A text cursor blinking in a box repaints that box alone: nothing of the
// window around it (its background picture, its frames and labels) is
// painted again, on a blink or on the focus moving between boxes.
#include "kit/app.h"
#include "kit/controls.h"
#include "kit/cursor_rest.h"
#include "testing/driver.h"
#include "kit/form.h"

#include "shown_window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QStyleHints>

#include <map>

namespace {

// Counts the paint events of every widget of one window.
class Paints : public QObject {
public:
    explicit Paints(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    ~Paints() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            if (auto* w = qobject_cast<QWidget*>(o); w && w->window() == m_window) ++counts[w];
        return false;
    }
    // The paints of widgets that are neither `box` nor inside it.
    int outside(const QWidget* box) const
    {
        int n = 0;
        for (const auto& [w, count] : counts)
            if (w != box && !box->isAncestorOf(w)) n += count;
        return n;
    }
    QString outsideNames(const QWidget* box) const
    {
        QString s;
        for (const auto& [w, count] : counts)
            if (w != box && !box->isAncestorOf(w))
                s += QStringLiteral("%1 (%2) %3×; ").arg(w->objectName(), w->metaObject()->className()).arg(count);
        return s;
    }
    int inside(const QWidget* box) const
    {
        int n = 0;
        for (const auto& [w, count] : counts)
            if (w == box || box->isAncestorOf(w)) n += count;
        return n;
    }
    std::map<QWidget*, int> counts;

private:
    QWidget* m_window;
};

void waitFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Windows with a picture behind their boxes, a list one types into and
// plain boxes on frames.
TEST_F(WindowsTest, ABlinkRepaintsOnlyItsBox)
{
    const int flash = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(40);
    struct Case {
        const char* window;
        const char* box;
        const char* next;  // the box the focus then moves to
    };
    // A list one types into and boxes on the window, on frames and over a
    // tiled picture.
    for (const Case& c : {Case{"Форма13", "Комбо1", "Ширина"}, Case{"Форма13", "Ширина", "Длина"},
                          Case{"Форма67", "Текст2", "Текст3"}, Case{"Форма52", "Текст1", "Текст2"}}) {
        SCOPED_TRACE(std::string(c.window) + "." + c.box);
        kit::Form& f = shown<kit::Form>(c.window);
        kit::Control* box = kit::findControl(f, QString::fromUtf8(c.box));
        kit::Control* next = kit::findControl(f, QString::fromUtf8(c.next));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(next, nullptr);
        kit::drive::focus(box);
        waitFor(150);
        {
            Paints paints(&f);
            waitFor(400);
            EXPECT_GT(paints.inside(box->widget()), 2) << "the cursor did not blink";
            EXPECT_EQ(paints.outside(box->widget()), 0) << paints.outsideNames(box->widget()).toStdString();
        }
        {
            Paints paints(&f);
            kit::drive::focus(next);
            waitFor(100);
            int elsewhere = 0;
            for (const auto& [w, count] : paints.counts)
                if (w != box->widget() && !box->widget()->isAncestorOf(w) && w != next->widget()
                    && !next->widget()->isAncestorOf(w))
                    elsewhere += count;
            EXPECT_EQ(elsewhere, 0) << "on moving the focus: " << paints.outsideNames(box->widget()).toStdString();
        }
        kit::forms::unloadAllSilently();
        kit::drive::settle();
    }
    QApplication::setCursorFlashTime(flash);
}

// A cursor rests, shown steadily, after the time without input: nothing of
// the box is painted then; the user's key wakes it and it blinks again.
// A flash time of 0 stays 0 whatever the input.
TEST_F(WindowsTest, ACursorRestsWithoutInputAndAKeyWakesIt)
{
    const int flash = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(40);
    auto* app = static_cast<kit::Application*>(QCoreApplication::instance());
    {
        kit::CursorRest rest(200);
        app->setCursorRest(&rest);
        kit::Form& f = shown<kit::Form>("Форма13");
        kit::Control* box = kit::findControl(f, QStringLiteral("Ширина"));
        ASSERT_NE(box, nullptr);
        kit::drive::focus(box);
        kit::drive::typeChar(box, QChar(u'5'));
        {
            Paints paints(&f);
            waitFor(150);
            EXPECT_GT(paints.inside(box->widget()), 1) << "the cursor did not blink";
        }
        waitFor(150);
        EXPECT_TRUE(rest.resting());
        EXPECT_EQ(QApplication::cursorFlashTime(), 0);
        {
            Paints paints(&f);
            waitFor(200);
            EXPECT_EQ(paints.inside(box->widget()), 0) << "a resting cursor still blinks";
        }
        kit::drive::typeChar(box, QChar(u'0'));
        EXPECT_FALSE(rest.resting());
        EXPECT_EQ(QApplication::cursorFlashTime(), 40);
        {
            Paints paints(&f);
            waitFor(150);
            EXPECT_GT(paints.inside(box->widget()), 1) << "a key did not wake the cursor";
        }
        app->setCursorRest(nullptr);
        kit::forms::unloadAllSilently();
        kit::drive::settle();
    }
    EXPECT_EQ(QApplication::cursorFlashTime(), 40);
    QApplication::setCursorFlashTime(0);
    {
        kit::CursorRest rest(50);
        waitFor(100);
        EXPECT_FALSE(rest.resting());
        EXPECT_EQ(QApplication::cursorFlashTime(), 0);
    }
    QApplication::setCursorFlashTime(flash);
}

}  // namespace
