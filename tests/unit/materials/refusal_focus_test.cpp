// What the scenarios cannot see of the heat-treatment, carbide-tips and
// units windows: where the focus goes after each message (the box the
// message names, never a button or a list), and that their unsigned boxes
// take no minus by any route.
#include "kit/controls.h"
#include "testing/user.h"
#include "testing/driver.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/numtext.h"
#include "materials/carbide_tips_window.h"
#include "materials/heat_treatment_window.h"
#include "minus_routes.h"
#include "shown_window.h"
#include "units/units_window.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace {

using RefusalFocus = CommaWindowsTest;

// One press of "Результат" from the button itself, after the texts given.
TEST_F(RefusalFocus, EachExpansionMessageFocusesTheBoxItNames)
{
    // `given` is the entry picked in Комбо4, `size` goes to Текст6 and `value` to Текст8. The two
    // boxes are told apart by the rows: a size of 0 with a good value of 1 must lead to Текст6,
    // while 1500,5 against the limit of 1500 must lead to Текст8. A lone comma and an empty text
    // both count as input errors.
    struct Case {
        const char *given, *size, *value, *text, *focus;
    } cases[] = {
        {"расширение, мм", "100", "120", "Уточните расширение: нагрев выше 1500° не бывает, сталь плавится!",
         "Текст8"},
        {"расширение, мм", "0,00001", "1000", "Уточните расширение: нагрев выше 1500° не бывает, сталь плавится!",
         "Текст8"},
        {"расширение, мм", "0", "1", "Уточните размер, он должен быть более 0!", "Текст6"},
        {"температура, °", "100", "1500,5", "Уточните температуру: она должна быть не выше 1500°, сталь плавится!",
         "Текст8"},
        {"температура, °", "100", ",", "Уточните вводимое выражение!", "Текст8"},
        {"температура, °", ",", "100", "Уточните вводимое выражение!", "Текст6"},
        {"расширение, мм", "", "1", "Уточните вводимое выражение!", "Текст6"},
    };
    for (const Case& c : cases) {
        // Each row works on a newly shown window, since the row before ended by unloading all
        // forms.
        auto& f = shown<HeatTreatmentWindow>("Форма30");
        QApplication::setActiveWindow(&f);
        kit::drive::userPick(f.Комбо4, f.Комбо4.items().indexOf(QString::fromUtf8(c.given)));
        // A good job first: the refusal leaves none of its result standing.
        f.Текст6.setText(QStringLiteral("1000"));
        f.Текст8.setText(QStringLiteral("1"));
        f.Комманда4.SetFocus();
        kit::drive::userClick(f.Комманда4);
        // Without a result here, the later check that Текст7 is empty would pass even if the
        // refusal cleared nothing.
        ASSERT_FALSE(f.Текст7.Text().isEmpty()) << c.text;
        f.Текст6.setText(QString::fromUtf8(c.size));
        f.Текст8.setText(QString::fromUtf8(c.value));
        // Focus goes back to the button, so a message that moved no focus would leave it there and
        // fail the row.
        f.Комманда4.SetFocus();
        kit::drive::userClick(f.Комманда4);
        const auto shownBoxes = kit::msgcapture::pending();
        // Exactly one box also shows that the good job before raised none, as nothing was cleared
        // in between. It must be an ASSERT, because front() of an empty list is undefined.
        ASSERT_EQ(shownBoxes.size(), 1u) << c.text;
        EXPECT_EQ(shownBoxes.front().text.toStdString(), c.text);
        EXPECT_EQ(f.Текст7.Text(), QString()) << c.text;
        EXPECT_EQ(focusName(), c.focus) << c.text;
        kit::msgcapture::clear();
        kit::forms::unloadAllSilently();
    }
}

// The heating time's and the tips' input error, and the units window's
// temperature below absolute zero.
TEST_F(RefusalFocus, TheOtherMessagesFocusTheirBox)
{
    auto& h = shown<HeatTreatmentWindow>("Форма30");
    QApplication::setActiveWindow(&h);
    // A lone comma passes for typed text but is no number, so the button has to refuse it.
    h.Текст4.setText(QStringLiteral(","));
    h.Комманда3.SetFocus();
    kit::drive::userClick(h.Комманда3);
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(focusName(), "Текст4");
    kit::msgcapture::clear();
    kit::forms::unloadAllSilently();

    auto& t = shown<CarbideTipsWindow>("Форма59");
    QApplication::setActiveWindow(&t);
    t.Текст1.setText(QString());
    t.Обозначение.SetFocus();
    // This window is driven by the pick itself: no button is pressed, and the list holds the focus
    // until the message moves it to the emptied count box.
    kit::drive::userPick(t.Обозначение, 0);
    ASSERT_FALSE(kit::msgcapture::pending().empty());
    // Only the last box is compared, so earlier ones raised on the way here do not fail the test.
    EXPECT_EQ(kit::msgcapture::pending().back().text, QStringLiteral("уточните количество пластин!"));
    EXPECT_EQ(focusName(), "Текст1");
    kit::msgcapture::clear();
    kit::forms::unloadAllSilently();

    auto& u = shown<UnitsWindow>("Форма40");
    QApplication::setActiveWindow(&u);
    // The quantity is picked before the units because indexOf searches the lists as they stand at
    // the moment of the call.
    kit::drive::userPick(u.Список2, u.Список2.items().indexOf(QStringLiteral("температура")));
    kit::drive::userPick(u.Комбо1, u.Комбо1.items().indexOf(QStringLiteral("°C")));
    kit::drive::userPick(u.Комбо2, u.Комбо2.items().indexOf(QStringLiteral("°K")));
    // −300 °C lies 26,85 degrees below the −273,15 the message names.
    u.Текст1.setText(QStringLiteral("-300"));
    u.Комбо2.SetFocus();
    // Changing the target unit is what asks for the conversion here. The focus starts on that
    // list, yet must end in the box with the wrong figure.
    kit::drive::userPick(u.Комбо2, u.Комбо2.items().indexOf(QStringLiteral("°F")));
    ASSERT_FALSE(kit::msgcapture::pending().empty());
    EXPECT_EQ(kit::msgcapture::pending().back().text.toStdString(),
              "Уточните количество меры: температура не бывает ниже абсолютного нуля (-273,15 °C)!");
    EXPECT_EQ(u.Текст2.Text(), QString());
    EXPECT_EQ(focusName(), "Текст1");
}

TEST_F(RefusalFocus, NoMinusEntersASizeOrACount)
{
    struct Box {
        const char *window, *box;
    } boxes[] = {
        {"Форма30", "Текст4"},
        {"Форма30", "Текст6"},
        {"Форма30", "Текст8"},
        {"Форма59", "Текст1"},
    };
    // The windows are opened by name through the base class, so one loop serves both window types.
    for (const Box& b : boxes) {
        kit::Form& f = shown<kit::Form>(b.window);
        QApplication::setActiveWindow(&f);
        kit::Control* box = kit::findControl(f, QString::fromUtf8(b.box));
        ASSERT_NE(box, nullptr) << b.window << " " << b.box;
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the routes that let a minus in.
        EXPECT_EQ(routesBringingAMinus(box), std::vector<std::string>{}) << b.window << " " << b.box;
        kit::msgcapture::clear();
        kit::forms::unloadAllSilently();
    }
}

}  // namespace
