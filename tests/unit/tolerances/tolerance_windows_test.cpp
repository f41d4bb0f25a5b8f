// What the scenarios cannot see of the tolerance and roughness windows:
// sizes, the enlarged view, where the focus goes and which buttons work.
#include "kit/controls.h"
#include "testing/user.h"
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
#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Drives the windows as a user would and reads back what they show. Each test opens a window by
// its registered name, clicks or picks through kit::drive, and then checks sizes, visibility, the
// focus or the messages held by kit::msgcapture. Windows keep state between actions, so the order
// of steps matters: starting values are read before the first click, and the message cases unload
// everything before the next one begins.
struct ToleranceWindows : WindowsTest {};

TEST_F(ToleranceWindows, ClientSizes)
{
    struct Case {
        const char* name;
        int width, height;
    };
    const Case cases[] = {
        {"Форма28", 10815, 4065}, {"Форма62", 2685, 2490}, {"Форма27", 9075, 7785}, {"Sheroch", 4545, 5655}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kit::Form* f = kit::forms::instance(QString::fromUtf8(c.name));
        ASSERT_NE(f, nullptr);
        // The size may differ by 15 either way, so a width of 10815 passes from 10800 to 10830.
        EXPECT_NEAR(f->ScaleWidth(), c.width, 15);
        EXPECT_NEAR(f->ScaleHeight(), c.height, 15);
        EXPECT_EQ(f->borderStyle(), kit::Form::FixedSingle);
        EXPECT_FALSE(f->onTop());
    }
}

TEST_F(ToleranceWindows, ThePictureButtonEnlargesAndRestoresTheFitsWindow)
{
    auto& f = shown<FitsWindow>("Форма28");
    // Read before the first click, to show at the end that enlarging and restoring leave the
    // window where it was.
    const int left = f.Left(), top = f.Top(), width = f.Width();
    // Compact: the heading of the replaced fields is hidden, the picture
    // lies below.
    EXPECT_FALSE(f.Метка6.isVisible());
    // The inner height ends less than 15 below the picture's top, so at most a sliver of it could
    // show.
    EXPECT_LT(f.ScaleHeight(), f.Изображение1.Top() + 15);
    kit::drive::userClick(f.Комманда5);
    EXPECT_EQ(f.Width(), width);
    // Height is the outer size; the compact 4515 below goes with an inner height of about 4065.
    EXPECT_EQ(f.Height(), 7515);
    EXPECT_TRUE(f.Метка6.isVisible());
    // The width did not change, so the heading must fit the compact width; only the picture needs
    // the added height.
    EXPECT_GE(f.ScaleWidth(), f.Метка6.Left() + f.Метка6.Width());
    EXPECT_GE(f.ScaleHeight(), f.Изображение1.Top() + f.Изображение1.Height());
    kit::drive::userClick(f.Комманда5);
    EXPECT_EQ(f.Width(), width);
    EXPECT_EQ(f.Height(), 4515);
    EXPECT_FALSE(f.Метка6.isVisible());
    EXPECT_EQ(f.Left(), left);
    EXPECT_EQ(f.Top(), top);
    // Enlarged once more before unloading, so that a size surviving the unload would be seen on
    // reopening.
    kit::drive::userClick(f.Комманда5);
    f.Unload();
    // Opened again it is compact.
    auto& g = shown<FitsWindow>("Форма28");
    EXPECT_NEAR(g.ScaleWidth(), 10815, 15);
    EXPECT_FALSE(g.Метка6.isVisible());
    // The button toggles, so this first click must enlarge. Had the earlier state survived, it
    // would shrink the window instead.
    kit::drive::userClick(g.Комманда5);
    EXPECT_EQ(g.Height(), 7515);
}

// The fit block lies in the window in both sizes, clear of every control
// of the window's own, seen or not.
TEST_F(ToleranceWindows, TheFitBlockOverlapsNothing)
{
    auto& f = shown<FitsWindow>("Форма28");
    // Rectangles come from the controls' own positions, whether visible or not. QRect's right edge
    // is left + width - 1, so a control 100 wide at 0 and another starting at 100 touch without
    // intersecting.
    const auto rect = [](const kit::Control& c) { return QRect(c.Left(), c.Top(), c.Width(), c.Height()); };
    const QRect block = rect(f.Рамка2);
    // The first pass checks the compact window and enlarges it, the second checks the enlarged one
    // and restores it.
    for (int size = 1; size <= 2; ++size) {
        EXPECT_LE(block.right(), f.ScaleWidth());
        EXPECT_LE(block.bottom(), f.ScaleHeight());
        kit::drive::userClick(f.Комманда5);
    }
    const kit::Control* others[] = {&f.Комманда3, &f.Комманда1, &f.Комманда2,   &f.Комманда4,
                                    &f.Рамка1,    &f.Метка6,    &f.Изображение1};
    for (const kit::Control* c : others) EXPECT_FALSE(block.intersects(rect(*c))) << c->name().toStdString();
    // Inside the block, no two controls share a point.
    std::vector<const kit::Control*> controls;
    // The search goes through all nested widgets, and several of them can belong to one control.
    // Each control is kept once, or it would be found overlapping itself.
    for (QWidget* w : f.Рамка2.findChildren<QWidget*>())
        if (const kit::Control* c = kit::controlOf(w);
            c && c != &f.Рамка2 && std::find(controls.begin(), controls.end(), c) == controls.end())
            controls.push_back(c);
    // With an empty list the loops below would pass without checking anything.
    EXPECT_GE(controls.size(), 15u);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(QRect(0, 0, block.width(), block.height()).contains(rect(*controls[i])))
            << controls[i]->name().toStdString();
        // Starting at i + 1 takes each pair once and never a control with itself; 15 controls make
        // 105 pairs.
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(rect(*controls[i]).intersects(rect(*controls[j])))
                << controls[i]->name().toStdString() << " " << controls[j]->name().toStdString();
    }
}

TEST_F(ToleranceWindows, ButtonsOfWindowsNotInTheProgramAreDisabled)
{
    auto& f = shown<FitsWindow>("Форма28");
    const std::pair<kit::CommandButton*, const char*> buttons[] = {
        {&f.Комманда3, "Форма62"}, {&f.Комманда1, "Форма64"}, {&f.Комманда2, "Форма63"}, {&f.Комманда4, "Форма61"}};
    for (const auto& [button, window] : buttons) {
        SCOPED_TRACE(window);
        // The expectation follows the registry, so the test holds whether or not a window is built
        // into the program.
        const bool registered = kit::forms::isRegistered(QString::fromUtf8(window));
        EXPECT_EQ(button->isEnabled(), registered);
        if (!registered) continue;
        kit::drive::userClick(*button);
        kit::Form* opened = kit::forms::loaded(QString::fromUtf8(window));
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        // A second click must bring back the same form, not create another; the pointers are
        // compared for that.
        kit::drive::userClick(*button);
        EXPECT_EQ(kit::forms::loaded(QString::fromUtf8(window)), opened);
    }
    // Форма62 is expected to be registered, so at least this button must work and the loop cannot
    // pass with all four disabled.
    EXPECT_TRUE(f.Комманда3.isEnabled());
}

TEST_F(ToleranceWindows, FocusAtOpening)
{
    auto& f62 = shown<AngleTolerancesWindow>("Форма62");
    EXPECT_EQ(QApplication::focusWidget(), &f62.Текст1);
    auto& f27 = shown<RoughnessWindow>("Форма27");
    // The focus may sit in an inner widget of the combo box, so it is traced back to its control
    // before comparing.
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
        // Pointers to members, because the table is built before any window exists and each case
        // applies them to its own window.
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
             // The interval is picked first, so that the emptied grade is the only thing left to
             // ask about.
             kit::drive::userPick(f.НР, f.НР.items().indexOf(QStringLiteral("св. 3 до 6")));
             f.Комбо1.setText(QString());
         },
         &FitsWindow::ПД, "e", "какой допуск Вы хотели бы посмотреть?", &FitsWindow::Комбо1},
        {"a fit before the interval", [](FitsWindow&) {}, &FitsWindow::ПолеВала, "g6",
         "какие номинальные размеры Вас интересует?", &FitsWindow::НР},
        {"the hole emptied", [](FitsWindow& f) { f.ПолеОтверстия.setText(QString()); }, &FitsWindow::НР, "св. 24 до 30",
         "уточните поле отверстия", &FitsWindow::ПолеОтверстия},
        {"the shaft emptied", [](FitsWindow& f) { f.ПолеВала.setText(QString()); }, &FitsWindow::НР, "св. 24 до 30",
         "уточните поле вала", &FitsWindow::ПолеВала},
        {"a shaft field the interval lacks",
         [](FitsWindow& f) {
             kit::drive::userPick(f.НР, f.НР.items().indexOf(QStringLiteral("св. 30 до 40")));
             // v7 exists for 30 to 40 mm. The later pick of 6 to 10 mm leaves it selected without
             // a row, and the message tells from which size it is available.
             kit::drive::userPick(f.ПолеВала, f.ПолеВала.items().indexOf(QStringLiteral("v7")));
         },
         &FitsWindow::НР, "св. 6 до 10",
         "поля вала v7 для размеров св. 6 до 10 мм в таблицах нет; оно есть для размеров св. 14 мм",
         &FitsWindow::ПолеВала},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& f = shown<FitsWindow>("Форма28");
        c.before(f);
        // The preparation must not raise a message itself, or it would be counted with the one
        // expected after the pick.
        ASSERT_TRUE(kit::msgcapture::pending().empty());
        kit::ComboBox& list = f.*c.picked;
        // In every case the list picked from differs from the one asked about, so the focus has to
        // move for the check below to pass.
        list.SetFocus();
        const int i = list.items().indexOf(QString::fromUtf8(c.item));
        // indexOf gives -1 for a missing item, which must not reach the pick.
        ASSERT_GE(i, 0);
        kit::drive::userPick(list, i);
        ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
        EXPECT_EQ(kit::msgcapture::pending().front().text.toStdString(), c.text);
        EXPECT_EQ(kit::controlOf(QApplication::focusWidget()), &(f.*c.focus));
        // The next case needs a fresh window without this one's fields, and an empty message queue
        // for its own first check.
        kit::forms::unloadAllSilently();
        kit::msgcapture::clear();
    }
}

}  // namespace
