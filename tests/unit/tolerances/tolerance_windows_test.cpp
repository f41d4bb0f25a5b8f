// What the scenarios cannot see of the tolerance and roughness windows:
// sizes, the enlarged view, where the focus goes and which buttons work.
#include "kit/controls.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "shown_window.h"
#include "tolerances/angle_tolerances_window.h"
#include "tolerances/fits_window.h"
#include "tolerances/roughness_by_machining_window.h"
#include "tolerances/roughness_window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <functional>

namespace {

struct ToleranceWindows : WindowsTest {};

TEST_F(ToleranceWindows, ClientSizes)
{
    struct Case {
        const char* name;
        int width, height;
    };
    const Case cases[] = {
        {"Форма28", 6600, 3330}, {"Форма62", 2685, 2490}, {"Форма27", 9075, 7785}, {"Sheroch", 4545, 5655}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kit::Form* f = kit::forms::instance(QString::fromUtf8(c.name));
        ASSERT_NE(f, nullptr);
        EXPECT_NEAR(f->ScaleWidth(), c.width, 15);
        EXPECT_NEAR(f->ScaleHeight(), c.height, 15);
        EXPECT_EQ(f->borderStyle(), kit::Form::FixedSingle);
        EXPECT_FALSE(f->onTop());
    }
}

TEST_F(ToleranceWindows, ThePictureButtonEnlargesAndRestoresTheFitsWindow)
{
    auto& f = shown<FitsWindow>("Форма28");
    const int left = f.Left(), top = f.Top();
    // Compact: the heading and the picture of replaced fields lie outside.
    EXPECT_LT(f.ScaleWidth(), f.Метка6.Left() + 15);
    EXPECT_LT(f.ScaleHeight(), f.Изображение1.Top() + 15);
    f.Комманда5.userClick();
    EXPECT_EQ(f.Width(), 8840);
    EXPECT_EQ(f.Height(), 6825);
    EXPECT_GE(f.ScaleWidth(), f.Метка6.Left() + f.Метка6.Width());
    EXPECT_GE(f.ScaleHeight(), f.Изображение1.Top() + f.Изображение1.Height());
    f.Комманда5.userClick();
    EXPECT_EQ(f.Width(), 6660);
    EXPECT_EQ(f.Height(), 3810);
    EXPECT_EQ(f.Left(), left);
    EXPECT_EQ(f.Top(), top);
    f.Комманда5.userClick();
    f.Unload();
    // Opened again it is compact.
    auto& g = shown<FitsWindow>("Форма28");
    EXPECT_NEAR(g.ScaleWidth(), 6600, 15);
    g.Комманда5.userClick();
    EXPECT_EQ(g.Width(), 8840);
}

TEST_F(ToleranceWindows, ButtonsOfWindowsNotInTheProgramAreDisabled)
{
    auto& f = shown<FitsWindow>("Форма28");
    const std::pair<kit::CommandButton*, const char*> buttons[] = {
        {&f.Комманда3, "Форма62"}, {&f.Комманда1, "Форма64"}, {&f.Комманда2, "Форма63"}, {&f.Комманда4, "Форма61"}};
    for (const auto& [button, window] : buttons) {
        SCOPED_TRACE(window);
        const bool registered = kit::forms::isRegistered(QString::fromUtf8(window));
        EXPECT_EQ(button->isEnabled(), registered);
        if (!registered) continue;
        button->userClick();
        kit::Form* opened = kit::forms::loaded(QString::fromUtf8(window));
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        button->userClick();
        EXPECT_EQ(kit::forms::loaded(QString::fromUtf8(window)), opened);
    }
    EXPECT_TRUE(f.Комманда3.isEnabled());
}

TEST_F(ToleranceWindows, FocusAtOpening)
{
    auto& f62 = shown<AngleTolerancesWindow>("Форма62");
    EXPECT_EQ(QApplication::focusWidget(), &f62.Текст1);
    auto& f27 = shown<RoughnessWindow>("Форма27");
    EXPECT_EQ(kit::controlOf(QApplication::focusWidget()), &f27.Комбо10);
    auto& sh = shown<RoughnessByMachiningWindow>("Sheroch");
    EXPECT_EQ(QApplication::focusWidget(), &sh.Список1);
}

// Each message of the fits window, after a pick in one list, puts the focus
// into the list it asks about.
TEST_F(ToleranceWindows, EachFitsMessagePutsTheFocusIntoItsList)
{
    struct Case {
        const char* what;
        std::function<void(FitsWindow&)> before;
        kit::ComboBox FitsWindow::*picked;
        const char* item;
        const char* text;
        kit::ComboBox FitsWindow::*focus;
    };
    const Case cases[] = {
        {"no interval yet", [](FitsWindow&) {}, &FitsWindow::Комбо1, "8", "какие номинальные размеры Вас интересует?",
         &FitsWindow::НР},
        {"the field emptied", [](FitsWindow& f) { f.ПД.setText(QString()); }, &FitsWindow::НР, "св. 24 до 30",
         "уточните поле допуска", &FitsWindow::ПД},
        {"the grade emptied",
         [](FitsWindow& f) {
             f.НР.userPick(f.НР.items().indexOf(QStringLiteral("св. 3 до 6")));
             f.Комбо1.setText(QString());
         },
         &FitsWindow::ПД, "e", "какой допуск Вы хотели бы посмотреть?", &FitsWindow::Комбо1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& f = shown<FitsWindow>("Форма28");
        c.before(f);
        ASSERT_TRUE(kit::msgcapture::pending().empty());
        kit::ComboBox& list = f.*c.picked;
        list.SetFocus();
        const int i = list.items().indexOf(QString::fromUtf8(c.item));
        ASSERT_GE(i, 0);
        list.userPick(i);
        ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
        EXPECT_EQ(kit::msgcapture::pending().front().text.toStdString(), c.text);
        EXPECT_EQ(kit::controlOf(QApplication::focusWidget()), &(f.*c.focus));
        kit::forms::unloadAllSilently();
        kit::msgcapture::clear();
    }
}

}  // namespace
