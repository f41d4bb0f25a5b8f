// What the scenarios cannot see of the stock windows: where the focus goes,
// the windows' sizes and whether they open on top.
#include "kit/controls.h"
#include "testing/user.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/numtext.h"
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
#include <functional>
#include <vector>

namespace {

// Adds nothing to WindowsTest. The derived type gives these tests a suite name of their own, which
// TEST_F takes from the fixture.
struct StockWindows : WindowsTest {};

TEST_F(StockWindows, ChoosingAPipeMovesTheFocusToTheOuterDiameter)
{
    auto& f4 = shown<CylinderWindow>("Форма4");
    // The focus is first put on another control, so that finding it in the diameter box proves the
    // option moved it. Setting the option from code has to be enough to run its handler.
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
    // The bore rule is checked before the angle, but no pipe is chosen here, so the angle is what
    // gets reported. 90 itself is already outside the range.
    auto& f = shown<CutCylinderWindow>("Форма65");
    f.Диаметр.setText(QStringLiteral("100"));
    f.Длина.setText(QStringLiteral("200"));
    f.Угол.setText(QStringLiteral("90"));
    f.Диаметр.SetFocus();
    kit::drive::userClick(f.Комманда1);
    // Exactly one message: a second one could have moved the focus again.
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), &f.Угол);
}

TEST_F(StockWindows, CountByMassTakesTheFocusToTheMass)
{
    auto& f = shown<BallsWindow>("Шары");
    // Starts from the list, so the focus can reach the mass box only through the option.
    f.Список1.SetFocus();
    f.Опция2.setValue(true);
    EXPECT_EQ(QApplication::focusWidget(), &f.Текст5);
}

// Each range message, from a window whose focus was on the button or option
// that computed: afterwards the focus is in the box the message is about,
// where retyping mends it.
TEST_F(StockWindows, EachRangeMessagePutsTheFocusIntoItsBox)
{
    // A number with the decimal sign the locale does not use.
    const QString wrongSign = kit::decimalSign() == QLatin1Char(',') ? QStringLiteral("1.5") : QStringLiteral("1,5");
    const QString bore = QStringLiteral("Внутренний диаметр должен быть меньше наружного");
    // Line feed first, then carriage return, the reverse of the usual pair. The texts are compared
    // whole, so the order counts.
    const QString lf = QString(QChar(10)) + QChar(13);
    // The opening shared by the cut cylinder's angle and height messages.
    const QString параметры = QStringLiteral("Уточните параметры!") + lf;
    // Controls are named by text, not by member, so that one table can serve windows of different
    // classes.
    struct Case {
        const char* window;
        // Applied in the order written, with the options ahead of the boxes. An option carries an
        // empty text because only its being chosen matters.
        std::vector<std::pair<const char*, QString>> inputs;  // an option is chosen, a box typed into
        const char* act;                                      // the button pressed or the option chosen
        QString text;
        const char* focus;
    };
    // Each case breaks one rule by a small margin. Chamfers of 6 and 5 make 11 on a length of 10.
    // A radius or chamfer of 11 exceeds the 10 that a solid bar of diameter 20 allows, half of 20
    // − 0. In the chain window a wire of 10 needs a width over 30 and a length over 40. Where two
    // boxes share the blame, the focus goes to the first of the pair.
    const Case cases[] = {
        {"Форма4",
         {{"Опция2", {}}, {"Диаметр", "50"}, {"Диаметр_в", "50"}, {"Длина", "100"}},
         "Комманда1",
         bore,
         "Диаметр_в"},
        {"Форма4",
         {{"Опция4", {}}, {"Диаметр", "50"}, {"Длина", "10"}, {"Текст4", "6"}, {"Текст5", "5"}},
         "Комманда1",
         QStringLiteral("Суммарный размер фасок Ф1 и Ф2 не должен превышать длину"),
         "Текст4"},
        {"Форма4",
         {{"Опция2", {}},
          {"Опция4", {}},
          {"Диаметр", "50"},
          {"Диаметр_в", "20"},
          {"Длина", "10"},
          {"Текст6", "6"},
          {"Текст7", "5"}},
         "Комманда1",
         QStringLiteral("Суммарный размер фасок Ф3 и Ф4 не должен превышать длину"),
         "Текст6"},
        {"Форма4",
         {{"Опция5", {}}, {"Диаметр", "20"}, {"Длина", "100"}, {"Текст4", "11"}},
         "Комманда1",
         QStringLiteral("Суммарный размер радиусов R1 и R3 не должен превышать ") + lf
             + QStringLiteral("полуразность диаметров "),
         "Текст4"},
        {"Форма4",
         {{"Опция4", {}}, {"Диаметр", "20"}, {"Длина", "100"}, {"Текст5", "11"}},
         "Комманда1",
         QStringLiteral("Суммарный размер фасок Ф2 и Ф4 не должен превышать ") + lf
             + QStringLiteral("полуразности диаметров "),
         "Текст5"},
        {"Форма65",
         {{"Опция2", {}}, {"Диаметр", "100"}, {"Диаметр_в", "100"}, {"Длина", "200"}, {"Угол", "30"}},
         "Комманда1",
         bore,
         "Диаметр_в"},
        {"Форма65",
         {{"Диаметр", "100"}, {"Длина", "200"}, {"Угол", "-90"}},
         "Комманда1",
         параметры + QStringLiteral("Угол  должен быть в интервале -90° < A < 90°  ! "),
         "Угол"},
        {"Форма65",
         {{"Диаметр", "100"}, {"Длина", "50"}, {"Угол", "30"}},
         "Комманда1",
         параметры + QStringLiteral("Размер ''h'' получается отрицательным! "),
         "Длина"},
        // The "?" button's reason, with the focus in the box it asks to mend.
        {"Цепь_к",
         {{"Текст2", "100"}, {"Текст3", "40"}, {"Текст4", "10"}, {"Текст1", wrongSign}},
         "Комманда1",
         QStringLiteral(" - проверьте знак, отделяющий дробную часть.") + lf
             + QStringLiteral("Что Вы поставили точку или запятую?") + lf
             + QStringLiteral("Убедитесь, что занесены исходные данные."),
         "Текст1"},
        {"Цепь_к",
         {{"Текст2", "100"}, {"Текст3", "40"}, {"Текст4", wrongSign}, {"Текст1", "10"}},
         "Комманда1",
         QStringLiteral(" - проверьте знак, отделяющий дробную часть.") + lf
             + QStringLiteral("Что Вы поставили точку или запятую?") + lf
             + QStringLiteral("Убедитесь, что занесены исходные данные."),
         "Текст4"},
        {"Цепь_к",
         {{"Текст2", "100"}, {"Текст3", "20"}, {"Текст4", "10"}, {"Текст1", "10"}},
         "Комманда1",
         QStringLiteral("ширина звена (B) должна быть ") + lf + QStringLiteral(" - более 3 диаметров проволоки (D)"),
         "Текст3"},
        {"Цепь_к",
         {{"Текст2", "38"}, {"Текст3", "35"}, {"Текст4", "10"}, {"Текст1", "10"}},
         "Комманда1",
         QStringLiteral(" - длина звена (А) должна быть ") + lf + QStringLiteral("более 4 диаметров проволоки (D)"),
         "Текст2"},
        // Typed width first, the link 40 long and 30 wide: its width is in A,
        // and the message names A; on the bound of 3 wires it is refused.
        {"Цепь_к",
         {{"Текст2", "30"}, {"Текст3", "40"}, {"Текст4", "10"}, {"Текст1", "10"}},
         "Комманда1",
         QStringLiteral("ширина звена (А) должна быть ") + lf + QStringLiteral(" - более 3 диаметров проволоки (D)"),
         "Текст2"},
        // Typed width first, the link 39 long: its length is in B, 4 wires at most.
        {"Цепь_к",
         {{"Текст2", "35"}, {"Текст3", "40"}, {"Текст4", "10"}, {"Текст1", "10"}},
         "Комманда1",
         QStringLiteral(" - длина звена (B) должна быть ") + lf + QStringLiteral("более 4 диаметров проволоки (D)"),
         "Текст3"},
    };
    for (const Case& c : cases) {
        // Tells apart the cases of one window in a failure report. It takes the last input's name,
        // so a case needs at least one input.
        const std::string what = std::string(c.window) + " " + c.inputs.back().first + " " + c.text.toStdString();
        // Opened as the base form, since the window's class differs from case to case.
        kit::Form& f = shown<kit::Form>(c.window);
        for (const auto& [name, value] : c.inputs) {
            kit::Control* box = kit::findControl(f, QString::fromUtf8(name));
            // A misspelt name in the table ends the test here with the case and the name, before
            // the pointer is used.
            ASSERT_NE(box, nullptr) << what << " " << name;
            // The control's real type decides what its entry means: an option is chosen, a text
            // box is filled.
            if (auto* o = dynamic_cast<kit::OptionButton*>(box)) o->setValue(true);
            if (auto* t = dynamic_cast<kit::TextBox*>(box)) t->setText(value);
        }
        // Filling in the inputs must raise nothing, or the message checked below might not come
        // from the button.
        ASSERT_TRUE(kit::msgcapture::pending().empty()) << what;
        kit::Control* act = kit::findControl(f, QString::fromUtf8(c.act));
        // Takes the focus away from the box filled last, which in several cases is the very box
        // the message should lead to.
        act->SetFocus();
        if (auto* b = dynamic_cast<kit::CommandButton*>(act)) kit::drive::userClick(*b);
        if (auto* o = dynamic_cast<kit::OptionButton*>(act)) o->setValue(true);
        ASSERT_EQ(kit::msgcapture::pending().size(), 1u) << what;
        // Compared as std::string so that a mismatch prints as readable text.
        EXPECT_EQ(kit::msgcapture::pending().front().text.toStdString(), c.text.toStdString()) << what;
        // Qt reports the focused widget; controlOf gives the control it belongs to, which can be
        // compared with the one found by name.
        EXPECT_EQ(kit::controlOf(QApplication::focusWidget()), kit::findControl(f, QString::fromUtf8(c.focus))) << what;
        // The next case may use the same window and must not inherit its options or texts. The
        // messages are cleared after the unloading, so the next case starts with none pending.
        kit::forms::unloadAllSilently();
        kit::msgcapture::clear();
    }
}

// At the moment a failure is reported, the results that need the failed
// input are empty and those that need only good inputs stand.
TEST_F(StockWindows, AtAMessageOnlyTheResultsOfGoodInputsStand)
{
    // One failure to provoke and the boxes to look at when it is reported. The act only drives the
    // window; the loop below does the checking.
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<const kit::TextBox*> standing, empty;
    };
    // The four windows are opened once and stay open for all the cases, because the table keeps
    // pointers to their boxes. What one case leaves in a window is there for the next.
    auto& box = shown<BoxWindow>("Форма3");
    auto& cyl = shown<CylinderWindow>("Форма4");
    auto& cut = shown<CutCylinderWindow>("Форма65");
    auto& bar = shown<BarWindow>("Форма14");
    const auto t = [](kit::TextBox& b, const char* text) { b.setText(QString::fromUtf8(text)); };
    // The order is part of the test. The cylinder and the cut cylinder are each left with a
    // material that names none, and their next case first has to choose steel again.
    const std::vector<Case> cases = {
        {"box, a material that names none",
         [&] {
             // No button is pressed in this window: changing the material is what computes and
             // fails. Area and volume need only the three sizes, so they stand.
             t(box.Длина, "100"), t(box.Ширина, "50"), t(box.Высота, "20");
             box.Комбо1.setText(QStringLiteral("-"));
         },
         {&box.Площадь, &box.Объем},
         {&box.Масса}},
        {"cylinder, a material that names none",
         [&] {
             t(cyl.Диаметр, "10"), t(cyl.Длина, "100");
             // Computes once with a good material, so the results are filled before the material
             // is spoilt.
             kit::drive::userClick(cyl.Комманда1);
             cyl.Комбо1.setText(QStringLiteral("-"));
         },
         {&cyl.Площадь, &cyl.Объем},
         {&cyl.Масса}},
        {"cylinder, a bore not smaller, the unit changed after a computation",
         [&] {
             cyl.Комбо1.setText(QStringLiteral("Сталь конструкционная"));
             cyl.Опция2.setValue(true);
             t(cyl.Диаметр, "50"), t(cyl.Диаметр_в, "30"), t(cyl.Длина, "100");
             kit::drive::userClick(cyl.Комманда1);
             // With the signals blocked the window does not hear of the new bore, and the results
             // for bore 30 stay in their boxes. The change of unit is then the first to meet 60
             // against an outer 50, and it has to clear them itself.
             cyl.Диаметр_в.blockSignals(true);
             t(cyl.Диаметр_в, "60");
             cyl.Диаметр_в.blockSignals(false);
             cyl.Комбо2.setListIndex(1);
         },
         {},
         {&cyl.Площадь, &cyl.Объем, &cyl.Масса}},
        {"cut cylinder, a material that names none",
         [&] {
             t(cut.Диаметр, "100"), t(cut.Длина, "200"), t(cut.Угол, "30");
             cut.Комбо1.setText(QStringLiteral("-"));
             // Here the material is already wrong when the button is pressed, so the geometry must
             // be shown by the same computation that fails on the mass.
             kit::drive::userClick(cut.Комманда1);
         },
         {&cut.h, &cut.Площадь, &cut.ПлощадьС, &cut.Объем},
         {&cut.Масса}},
        {"cut cylinder, a bore not smaller, the unit changed after a computation",
         [&] {
             cut.Комбо1.setText(QStringLiteral("Сталь конструкционная"));
             cut.Опция2.setValue(true);
             t(cut.Диаметр, "100"), t(cut.Диаметр_в, "80"), t(cut.Длина, "200"), t(cut.Угол, "30");
             kit::drive::userClick(cut.Комманда1);
             // As for the cylinder, the bore is changed unheard. It is set equal to the outer
             // diameter, which is already too large.
             cut.Диаметр_в.blockSignals(true);
             t(cut.Диаметр_в, "100");
             cut.Диаметр_в.blockSignals(false);
             cut.Комбо2.setListIndex(1);
         },
         {},
         {&cut.h, &cut.Площадь, &cut.ПлощадьС, &cut.Объем, &cut.Масса}},
        {"bar, a material that names none",
         [&] {
             t(bar.D, "20");
             bar.Комбо1.setText(QStringLiteral("-"));
         },
         {&bar.S1},
         {&bar.M1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops whatever the case before left captured.
        kit::msgcapture::clear();
        // The texts are copied when the message comes up. Reading the boxes after the act would
        // also let through a window that clears them only once the message is closed.
        std::vector<QString> standingAtMessage, emptyAtMessage;
        int messages = 0;
        kit::msgcapture::setObserver([&](const kit::CapturedMessage&) {
            // Only the first message takes the copies; later ones are just counted, since by then
            // the window may have gone on changing its boxes.
            if (messages++) return;
            for (const kit::TextBox* b : c.standing) standingAtMessage.push_back(b->Text());
            for (const kit::TextBox* b : c.empty) emptyAtMessage.push_back(b->Text());
        });
        c.act();
        // The observer refers to variables of this pass of the loop and must be gone before they
        // are.
        kit::msgcapture::setObserver({});
        // Without a message nothing would have been copied, and the two loops below would pass
        // with nothing to check. More than one message is allowed.
        ASSERT_GE(messages, 1);
        for (const QString& text : standingAtMessage) EXPECT_FALSE(text.isEmpty());
        // Compared with an empty string, not tested with isEmpty, so that a failure prints the
        // result left behind. In Qt a null string equals an empty one.
        for (const QString& text : emptyAtMessage) EXPECT_EQ(text, QString());
    }
}

TEST_F(StockWindows, SizesAndOnTop)
{
    // Sizes are in twips. The client flag tells whether they measure the area inside the frame or
    // the whole window with its border and title.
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
        // Ends the test on an unknown name, as the lines below read through the pointer.
        ASSERT_NE(f, nullptr);
        // Sizes round to whole pixels of 15 twips.
        EXPECT_NEAR(c.client ? f->ScaleWidth() : f->Width(), c.width, 15);
        // The allowance of 15 is one pixel either way: 4155 twips are 277 pixels, and 276 or 278
        // would pass too.
        EXPECT_NEAR(c.client ? f->ScaleHeight() : f->Height(), c.height, 15);
        EXPECT_EQ(f->onTop(), c.onTop);
        EXPECT_EQ(f->borderStyle(), kit::Form::FixedSingle);
    }
}

}  // namespace
