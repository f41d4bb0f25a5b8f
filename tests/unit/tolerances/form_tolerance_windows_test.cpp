// What the scenarios cannot see of the form-and-position tolerance windows:
// heights, sizes, focus, bringing to the front and the pointer over the symbols.
#include "kit/form.h"
#include "testing/user.h"
#include "shown_window.h"
#include "tolerances/fits_window.h"
#include "tolerances/form_position_window.h"
#include "tolerances/general_tolerances_window.h"
#include "tolerances/symbols_window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMimeData>
#include <QMouseEvent>

namespace {

// Adds nothing to WindowsTest; it only gives these tests a suite name of their own.
struct FormToleranceWindows : WindowsTest {};

// The pointer moving, no button held, at `at` (pixels) over the widget.
void pointerOver(QWidget* w, QPoint at = {2, 2})
{
    // The event carries the position both within the widget and on the screen. It is delivered
    // directly to this widget, so the real pointer stays where it is.
    QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The control Tab goes to from control c.
kit::Control* nextTabStop(kit::Control* c)
{
    QWidget* w = c->widget();
    // Skips inner widgets belonging to the same control, hidden widgets and those that Tab doesn't
    // stop at. The focus chain is a ring, so the loop ends only if another visible control accepts
    // Tab.
    do {
        w = w->nextInFocusChain();
    } while (kit::controlOf(w) == c || !w->isVisible() || !(w->focusPolicy() & Qt::TabFocus));
    return kit::controlOf(w);
}

const QString hint = QStringLiteral("Подведите курсор мышки к нужному знаку");

}  // namespace

TEST_F(FormToleranceWindows, FormPositionHeightFollowsTheTable)
{
    auto& f = shown<FormPositionWindow>("Форма64");
    EXPECT_NEAR(f.ScaleWidth(), 4965, 15);
    EXPECT_EQ(f.Height(), 4100);
    EXPECT_TRUE(f.Текст2.isVisible());
    // The notes fit in the window.
    EXPECT_GE(f.ScaleHeight(), f.Текст2.Top() + f.Текст2.Height());
    // плоскостности belongs to table 1 and the next pick, соосности, to table 4. Going short, tall
    // and short again shows that the height follows each choice in both directions.
    kit::drive::userPick(f.Комбо1, f.Комбо1.findText(QStringLiteral("плоскостности")));
    EXPECT_EQ(f.Height(), 2900);
    EXPECT_FALSE(f.Текст2.isVisible());
    // With Текст2 hidden, Текст1 is what the shorter window has to hold.
    EXPECT_GE(f.ScaleHeight(), f.Текст1.Top() + f.Текст1.Height());
    kit::drive::userPick(f.Комбо1, f.Комбо1.findText(QStringLiteral("соосности")));
    EXPECT_EQ(f.Height(), 4100);
    EXPECT_TRUE(f.Текст2.isVisible());
    kit::drive::userPick(f.Комбо1, f.Комбо1.findText(QStringLiteral("цилиндричности")));
    EXPECT_EQ(f.Height(), 2900);
    EXPECT_EQ(f.borderStyle(), kit::Form::FixedSingle);
}

TEST_F(FormToleranceWindows, UnspecifiedSizeAndFocus)
{
    auto& f = shown<GeneralTolerancesWindow>("Форма63");
    EXPECT_NEAR(f.ScaleWidth(), 4935, 15);
    EXPECT_NEAR(f.ScaleHeight(), 5250, 15);
    EXPECT_EQ(f.borderStyle(), kit::Form::FixedSingle);
    // The focus may sit on a widget inside the control, so it is traced back to its control before
    // comparing.
    EXPECT_EQ(kit::controlOf(QApplication::focusWidget()), &f.Комбо1);
    // Kind, degree, interval, value.
    EXPECT_EQ(nextTabStop(&f.Комбо1), &f.Комбо3);
    // The order differs from the numbering of the controls: Комбо3 comes before Комбо2.
    EXPECT_EQ(nextTabStop(&f.Комбо3), &f.Комбо2);
    EXPECT_EQ(nextTabStop(&f.Комбо2), &f.Текст1);
}

TEST_F(FormToleranceWindows, ButtonsOfTheFitsWindowOpenAndBringToTheFront)
{
    auto& f28 = shown<FitsWindow>("Форма28");
    const std::pair<kit::CommandButton*, const char*> buttons[] = {
        {&f28.Комманда1, "Форма64"}, {&f28.Комманда2, "Форма63"}, {&f28.Комманда4, "Форма61"}};
    for (const auto& [button, window] : buttons) {
        SCOPED_TRACE(window);
        // Checked before the click, because a disabled button would not react and the failure
        // would then seem to lie with the window.
        ASSERT_TRUE(button->isEnabled());
        kit::drive::userClick(*button);
        kit::Form* opened = kit::forms::loaded(QString::fromUtf8(window));
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        // A modal window would block the fits window, which has to come to the front again in the
        // next step.
        EXPECT_FALSE(opened->isModal());
        // Puts the opened window behind, so that the second click has something to bring forward.
        f28.Show();
        EXPECT_EQ(QApplication::activeWindow(), &f28);
        kit::drive::userClick(*button);
        // The same address means the loaded window was used again and no second one was created in
        // its place.
        EXPECT_EQ(kit::forms::loaded(QString::fromUtf8(window)), opened);
        EXPECT_EQ(QApplication::activeWindow(), opened);
    }
}

TEST_F(FormToleranceWindows, SymbolsNameTheirGroupAndTolerances)
{
    auto& f = shown<SymbolsWindow>("Форма61");
    EXPECT_NEAR(f.ScaleWidth(), 4575, 15);
    EXPECT_NEAR(f.ScaleHeight(), 4230, 15);
    EXPECT_EQ(f.Метка2.Caption(), QString());
    EXPECT_EQ(f.Метка3.Caption(), hint);

    struct Case {
        const char* group;
        const char* name;
    };
    const char* формы = "Допуск формы";
    const char* расположения = "Допуск расположения";
    const char* суммарный = "Суммарный допуск формы и расположения";
    // Case i belongs to the control named Изображение with number i + 1. The texts are compared
    // whole, including leading blanks and the \n\r between numbered lines.
    const Case cases[15] = {
        {формы, "1. Допуск прямолинейности\n\r2. Допуск профиля продольного сечения"},
        {формы, " Допуск плоскостности"},
        {формы, " Допуск круглости"},
        {формы, " Допуск цилиндричности"},
        {расположения, " Допуск параллельности"},
        {расположения, " Допуск перпендикулярности"},
        {расположения, " Допуск наклона"},
        {расположения, " Допуск соосности"},
        {расположения, " Допуск симметричности"},
        {расположения, " Позиционный допуск"},
        {расположения, " Допуск пересечения осей"},
        {суммарный,
         "1. Допуск радиального биения\n\r2. Допуск торцевого биения\n\r3. Допуск биения в заданном направлении"},
        {суммарный, "1. Допуск полного радиального биения\n\r2. Допуск полного торцевого биения"},
        {суммарный, "Допуск формы заданного профиля"},
        {суммарный, "Допуск формы заданной поверхности"},
    };
    // From one symbol straight onto the next.
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i + 1);
        // The cast keeps a null pointer null, so the assertion below still catches a name that
        // isn't found. The type itself isn't checked.
        auto* image = static_cast<kit::Image*>(kit::findControl(f, QStringLiteral("Изображение%1").arg(i + 1)));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->parentWidget(), &f.Рамка1);
        EXPECT_EQ(image->picture().width(), 47);
        EXPECT_EQ(image->picture().height(), 23);
        // The pointer doesn't cross the background in between, so each symbol has to replace the
        // texts left by the one before.
        pointerOver(image);
        EXPECT_EQ(f.Метка2.Caption(), QString::fromUtf8(cases[i].group));
        EXPECT_EQ(f.Метка3.Caption(), QString::fromUtf8(cases[i].name));
    }
    // Indexes count from 0 here, while the control names count from 1: element 10 is the eleventh
    // symbol.
    EXPECT_EQ(f.Изображение[10]->Left(), 360);
    EXPECT_EQ(f.Изображение[10]->Top(), 960);
    EXPECT_EQ(f.Изображение[4]->Left(), 3240);

    // The free space of a frame and the labels keep the texts.
    pointerOver(f.Изображение[7].get());
    // Starting from the eighth symbol, the text must survive a move over each of these widgets in
    // turn; none of them may clear it or set its own.
    for (QWidget* w :
         std::initializer_list<QWidget*>{&f.Рамка1, &f.Рамка2, &f.Рамка3, &f.Метка2, &f.Метка3, &f.Метка1}) {
        pointerOver(w);
        EXPECT_EQ(f.Метка3.Caption(), QStringLiteral(" Допуск соосности"));
    }
    // The window's background brings the hint back.
    pointerOver(f.client(), {5, 5});
    EXPECT_EQ(f.Метка2.Caption(), QString());
    EXPECT_EQ(f.Метка3.Caption(), hint);
}

TEST_F(FormToleranceWindows, ADragOverAFrameShowsTheHint)
{
    auto& f = shown<SymbolsWindow>("Форма61");
    for (QWidget* frame : std::initializer_list<QWidget*>{&f.Рамка1, &f.Рамка2, &f.Рамка3}) {
        // Each round starts from a symbol's text, since the hint left by the previous frame would
        // make the check pass without any drag. The assertion after it confirms that the hint is
        // gone.
        pointerOver(f.Изображение[0].get());
        ASSERT_NE(f.Метка3.Caption(), hint);
        QMimeData data;
        data.setText(QStringLiteral("x"));
        // The event only points to the data and doesn't own it, so data is declared first and
        // outlives it.
        QDragEnterEvent e(QPoint(3, 3), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        // A drag entering the frame brings the hint back, whereas a plain move over the same frame
        // leaves the texts alone.
        QApplication::sendEvent(frame, &e);
        EXPECT_EQ(f.Метка2.Caption(), QString());
        EXPECT_EQ(f.Метка3.Caption(), hint);
    }
}
