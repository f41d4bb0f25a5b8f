// What the scenarios cannot see of the stock windows: where the focus goes,
// the windows' sizes and whether they open on top.
#include "kit/form.h"
#include "kit/msgbox.h"
#include "shown_window.h"
#include "stock/balls_window.h"
#include "stock/bar_window.h"
#include "stock/box_window.h"
#include "stock/chain_window.h"
#include "stock/cut_cylinder_window.h"
#include "stock/cylinder_window.h"
#include "stock/sheets_window.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace {

struct StockWindows : WindowsTest {};

TEST_F(StockWindows, ChoosingAPipeMovesTheFocusToTheOuterDiameter)
{
    auto& f4 = shown<CylinderWindow>("Форма4");
    f4.Комбо1.SetFocus();
    f4.Опция2.setValue(true);
    EXPECT_EQ(QApplication::focusWidget(), &f4.Диаметр);

    auto& f65 = shown<CutCylinderWindow>("Форма65");
    f65.Комбо3.SetFocus();
    f65.Опция2.setValue(true);
    EXPECT_EQ(QApplication::focusWidget(), &f65.Диаметр);
}

TEST_F(StockWindows, AnAngleOutOfRangeTakesTheFocusToTheAngle)
{
    auto& f = shown<CutCylinderWindow>("Форма65");
    f.Диаметр.setText(QStringLiteral("100"));
    f.Длина.setText(QStringLiteral("200"));
    f.Угол.setText(QStringLiteral("90"));
    f.Диаметр.SetFocus();
    f.Комманда1.userClick();
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), &f.Угол);
}

TEST_F(StockWindows, CountByMassTakesTheFocusToTheMass)
{
    auto& f = shown<BallsWindow>("Шары");
    f.Список1.SetFocus();
    f.Опция2.setValue(true);
    EXPECT_EQ(QApplication::focusWidget(), &f.Текст5);
}

TEST_F(StockWindows, SizesAndOnTop)
{
    struct Case {
        const char* name;
        int width, height;
        bool client, onTop;
    };
    const Case cases[] = {
        {"Форма13", 4905, 4155, true, true}, {"Форма14", 4590, 4260, true, true},  {"Форма4", 5565, 4755, true, false},
        {"Форма3", 7185, 1410, true, true},  {"Форма65", 6960, 4620, true, false}, {"Цепь_к", 5235, 5880, false, true},
        {"Шары", 4080, 5940, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kit::Form* f = kit::forms::instance(QString::fromUtf8(c.name));
        ASSERT_NE(f, nullptr);
        // Sizes round to whole pixels of 15 twips.
        EXPECT_NEAR(c.client ? f->ScaleWidth() : f->Width(), c.width, 15);
        EXPECT_NEAR(c.client ? f->ScaleHeight() : f->Height(), c.height, 15);
        EXPECT_EQ(f->onTop(), c.onTop);
        EXPECT_EQ(f->borderStyle(), kit::Form::FixedSingle);
    }
}

}  // namespace
