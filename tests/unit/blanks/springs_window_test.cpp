// The spring window's results as the user sees them: a result too long for
// its box in exponent form keeps its exponent in sight.
#include "testing/capture.h"
#include "testing/user.h"
#include "blanks/springs_window.h"
#include "kit/numtext.h"
#include "box_room.h"
#include "shown_window.h"

namespace {

using SpringsWindowTest = WindowsTest;

TEST_F(SpringsWindowTest, AHugeResultShowsItsExponent)
{
    auto& f = shown<SpringsWindow>("Форма24");
    const QString huge = QStringLiteral("1") + QString(30, QLatin1Char('0'));
    f.D.setText(huge);
    f.D1.setText(QStringLiteral("1"));
    f.h.setText(QStringLiteral("10"));
    f.t.setText(QStringLiteral("1"));
    kit::drive::userClick(f.Комманда1);
    ASSERT_TRUE(kit::msgcapture::pending().empty());
    f.Комманда2.setFocus();  // the results have no focus
    for (kit::TextBox* box : {&f.L, &f.M, &f.Текст1}) {
        SCOPED_TRACE(box->name().toStdString());
        const QString all = box->Text();
        const qsizetype e = all.indexOf(QLatin1Char('E'));
        ASSERT_GT(e, 0) << all.toStdString();
        const QString shown = box->shownText();
        EXPECT_LE(box->fontMetrics().horizontalAdvance(shown), textRoom(*box)) << shown.toStdString();
        // The exponent whole, after as many of the mantissa's leading digits as fit.
        EXPECT_TRUE(shown.endsWith(all.mid(e))) << shown.toStdString();
        const QString digits = shown.left(shown.size() - (all.size() - e));
        if (digits != all.left(e)) {
            ASSERT_TRUE(digits.endsWith(QChar(0x2026))) << shown.toStdString();
            EXPECT_TRUE(all.startsWith(digits.chopped(1))) << shown.toStdString();
        }
    }
    // With the focus the box shows its whole text, to be read through.
    f.L.setFocus();
    EXPECT_EQ(f.L.shownText(), f.L.Text());
}

TEST_F(SpringsWindowTest, ResultsThatFitShowAsTheyAre)
{
    auto& f = shown<SpringsWindow>("Форма24");
    f.D.setText(QStringLiteral("20"));
    f.D1.setText(QStringLiteral("2"));
    f.h.setText(QStringLiteral("50"));
    f.t.setText(QStringLiteral("6"));
    kit::drive::userClick(f.Комманда1);
    f.Комманда2.setFocus();
    for (kit::TextBox* box : {&f.L, &f.M, &f.Текст1})
        EXPECT_EQ(box->shownText(), box->Text()) << box->name().toStdString();
    EXPECT_EQ(f.L.Text(), QStringLiteral("557"));
}

}  // namespace
