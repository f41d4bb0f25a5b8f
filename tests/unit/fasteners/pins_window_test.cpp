// What the scenarios cannot see of the pins window: where Klass puts the
// callout labels for each standard and execution, its size and the start on top.
#include "fasteners/pins_window.h"
#include "testing/user.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>

#include <string>

namespace {

// Gives each test a freshly shown pins window with no captured messages, and unloads the forms
// afterwards so that no choice carries over to the next test.
struct PinsWindowTest : testing::Test {
    void SetUp() override
    {
        kit::msgcapture::clear();
        kit::Form* f = kit::forms::instance(QStringLiteral("Shtifty"));
        // A null form ends the setup here, and the test body is then not run with w unset.
        ASSERT_NE(f, nullptr);
        f->Show();
        QApplication::processEvents();
        // The cast is unchecked and relies on the name "Shtifty" creating a PinsWindow.
        w = static_cast<PinsWindow*>(f);
    }
    void TearDown() override
    {
        kit::forms::unloadAllSilently();
        kit::msgcapture::clear();
    }
    PinsWindow* w = nullptr;
};

TEST_F(PinsWindowTest, OpensAtItsSizeOnTop)
{
    EXPECT_TRUE(w->пин.поверх());
    EXPECT_EQ(w->client()->width(), kit::px(7155));
    EXPECT_EQ(w->client()->height(), kit::px(6390));
    // The comparison is exact down to the blanks inside and at the end, so a trimmed row would
    // fail.
    EXPECT_EQ(w->Stroka, QStringLiteral("0,120,082  8  "));
    for (const auto& [i, о] : w->Опция1) EXPECT_EQ(о->Value(), i == 0) << i;
    EXPECT_TRUE(kit::msgcapture::pending().empty());
}

// Shown labels (besides М1 and М7, always shown) and the lefts of М1..М6 and
// the top of М8, by standard and execution.
TEST_F(PinsWindowTest, KlassShowsAndPlacesTheCallouts)
{
    const struct {
        int стандарт, исполнение;
        const char* показаны;  // of М2..М6, М8
        int l1, l2, l3, l4, l6, t8;
    } случаи[] = {
        {0, 1, "348", 960, 2280, 1080, 2160, 120, 1920},  {0, 2, "3", 960, 2280, 1080, 2160, 120, 1920},
        {0, 3, "", 960, 2280, 1080, 2160, 120, 1920},     {1, 1, "234", 660, 2280, 1080, 2160, 120, 1920},
        {1, 2, "23", 660, 2280, 1020, 2160, 120, 1920},   {2, 1, "23468", 660, 2380, 1080, 2160, 120, 1800},
        {2, 2, "2348", 660, 2380, 1010, 2160, 120, 1800}, {3, 1, "234", 700, 2600, 1500, 2800, 120, 1920},
        {3, 2, "2346", 700, 2600, 1500, 2800, 60, 1920},  {4, 1, "234", 960, 2280, 1080, 2160, 120, 1920},
        {4, 2, "24", 960, 2280, 1080, 2160, 120, 1920},   {5, 1, "2345", 960, 2280, 1080, 2160, 120, 1920},
        {5, 2, "2345", 960, 2280, 1080, 2160, 120, 1920},
    };
    // From the most moved labels back to plain places, and in the other direction.
    const int n = int(std::size(случаи));
    // Two directions give most cases a different predecessor, so a label that Klass forgets to put
    // back shows up even if one order happens to hide it.
    for (int проход = 0; проход < 2; ++проход)
        for (int i = 0; i < n; ++i) {
            const auto& к = случаи[проход == 0 ? i : n - 1 - i];
            SCOPED_TRACE(std::to_string(к.стандарт) + "/" + std::to_string(к.исполнение));
            // The standard is set before the execution. The list counts from 0, so execution 1 is
            // item 0.
            w->Опция1(к.стандарт).setValue(true);
            kit::drive::userPick(w->Комбо1, к.исполнение - 1);
            const std::string показаны = к.показаны;
            kit::Label* м[8] = {&w->М1, &w->М2, &w->М3, &w->М4, &w->М5, &w->М6, &w->М7, &w->М8};
            for (int k = 0; k < 8; ++k) {
                const bool всегда = k == 0 || k == 6;
                // Index k stands for the label numbered k + 1: k = 2 looks for '3' in the string,
                // which is М3.
                EXPECT_EQ(м[k]->Visible(), всегда || показаны.find(char('1' + k)) != std::string::npos) << k + 1;
            }
            EXPECT_EQ(w->М1.Left(), к.l1);
            EXPECT_EQ(w->М2.Left(), к.l2);
            EXPECT_EQ(w->М3.Left(), к.l3);
            EXPECT_EQ(w->М4.Left(), к.l4);
            EXPECT_EQ(w->М5.Left(), 3480);
            EXPECT_EQ(w->М6.Left(), к.l6);
            EXPECT_EQ(w->М7.Left(), 1440);
            EXPECT_EQ(w->М8.Left(), 3240);
            EXPECT_EQ(w->М8.Top(), к.t8);
            // М6 moves sideways only: its left is 60 for standard 3 with execution 2 and 120
            // elsewhere, at an unchanged top.
            EXPECT_EQ(w->М6.Top(), 1980);
        }
}

TEST_F(PinsWindowTest, RecomputesWithinItsBudget)
{
    w->Опция1(3).setValue(true);
    QElapsedTimer t;
    t.start();
    constexpr int раз = 200;
    // The two texts alternate so that each assignment changes the count; setting the same text
    // again might not cause a new calculation.
    for (int k = 0; k < раз; ++k) w->Текст2.setText(k % 2 ? QStringLiteral("1000") : QStringLiteral("250"));
    // The limit is an average of one millisecond per change, about 200 ms for the whole loop, so a
    // single slow pass does not fail the test.
    EXPECT_LT(t.nsecsElapsed() / раз, 1'000'000);
}

}  // namespace
