// What the scenarios cannot see of the cutting window: where the focus goes
// after a result is found past its range (the box the user changed last,
// whichever it is), the message said once.
#include "machining/cutting_window.h"
#include "kit/controls.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "shown_window.h"
#include "testing/capture.h"
#include "testing/user.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace {

using CuttingWindowFocus = CommaWindowsTest;

// D 10000, n 50, f 1, ap 10 and kc 20000: M 1 000 000 N•m, the most.
void torqueOnItsLimit(CuttingWindow& w)
{
    w.Диаметр.setText(QStringLiteral("10000"));
    w.Обороты.setText(QStringLiteral("50"));
    w.Подача.setText(QStringLiteral("1"));
    w.Глубина.setText(QStringLiteral("10"));
    w.Kc.setText(QStringLiteral("20000"));
    EXPECT_EQ(w.Момент.Text(), QStringLiteral("1000000"));
}

// D 1, n 200 000, f 0,5: vf 100 000 mm/min, the most.
void feedRateOnItsLimit(CuttingWindow& w)
{
    w.Диаметр.setText(QStringLiteral("1"));
    w.Обороты.setText(QStringLiteral("200000"));
    w.Подача.setText(QStringLiteral("0,5"));
    EXPECT_EQ(w.МинутнаяПодача.Text(), QStringLiteral("100000"));
}

TEST_F(CuttingWindowFocus, AResultPastItsRangeFocusesTheBoxChangedLast)
{
    const char* const torque = "Крутящий момент M получается более 1000000 Н•м: уточните исходные данные!";
    const char* const feedRate = "Минутная подача vf получается более 100000 мм/мин: уточните исходные данные!";
    struct Case {
        const char* name;
        void (*given)(CuttingWindow&);
        void (*change)(CuttingWindow&);
        const char *text, *focus;
    } const cases[] = {
        {"the feed", torqueOnItsLimit, [](CuttingWindow& w) { w.Подача.setText(QStringLiteral("1,001")); }, torque,
         "Подача"},
        {"the depth", torqueOnItsLimit, [](CuttingWindow& w) { w.Глубина.setText(QStringLiteral("10,01")); }, torque,
         "Глубина"},
        {"the feed of a feed rate", feedRateOnItsLimit,
         [](CuttingWindow& w) { w.Подача.setText(QStringLiteral("0,6")); }, feedRate, "Подача"},
        {"the spindle speed", feedRateOnItsLimit, [](CuttingWindow& w) { w.Обороты.setText(QStringLiteral("200001")); },
         feedRate, "Обороты"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& w = shown<CuttingWindow>("Резание");
        QApplication::setActiveWindow(&w);
        kit::drive::userClick(w.ЗаданыОбороты);
        c.given(w);
        ASSERT_TRUE(kit::msgcapture::pending().empty());
        w.Nmax.SetFocus();
        c.change(w);
        const auto boxes = kit::msgcapture::pending();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes.front().text.toStdString(), c.text);
        EXPECT_EQ(focusName(), c.focus);
        kit::msgcapture::clear();
        kit::forms::unloadAllSilently();
    }
}

}  // namespace
