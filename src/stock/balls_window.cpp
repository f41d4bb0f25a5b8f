/*
 * Turns a hardness group, a listed size, a diameter and either a count or a mass into the ball's
 * designation and its results. The constructor wires the controls, Form_Load sets the starting
 * choices, and after that the handlers change captions or inputs and call AA, which reads
 * everything afresh from the controls. Since AA sees only what the controls hold, a handler must
 * finish its changes before calling it. Опция1 decides the direction of the calculation, and
 * Текст5 holds the count or the mass accordingly.
 */
#include "stock/balls_window.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/batch_count.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "stock/balls_calc.h"
#include "stock/stock_pictures.h"
#include "stock/stock_window_util.h"

#include <QIcon>

using namespace Модуль1;

namespace {

// The shown mass (or count) by its size; a value on a bound takes the finer step.
const ЛестницаОкругления лестница{{{0.01, 4}, {1, 3}, {100, 2}, {10000, 1}}, 0, true};

const QString перевод = QStringLiteral("\n\r");

}  // namespace

BallsWindow::BallsWindow()
    : kit::Form(QStringLiteral("Шары")),
      Метка3(this, QStringLiteral("Метка3"), {120, 90, 3300, 465},
             QStringLiteral("ШАРЫ СТАЛЬНЫЕ МЕЛЮЩИЕ\r\nДЛЯ ШАРОВЫХ МЕЛЬНИЦ\r\n")),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 600, 3720, 720}, QStringLiteral("Считать")),
      Опция1(&Рамка1, QStringLiteral("Опция1"), {180, 210, 3420, 255}, QStringLiteral("массу по количеству")),
      // A pixel shorter than designed: it would cover the frame's bottom edge.
      Опция2(&Рамка1, QStringLiteral("Опция2"), {180, 450, 3420, 240}, QStringLiteral("количество по массе")),
      Метка1(this, QStringLiteral("Метка1"), {120, 1500, 720, 255}, QStringLiteral("Группа")),
      Комбо1(this, QStringLiteral("Комбо1"), {840, 1455, 600, 315}),
      Метка2(this, QStringLiteral("Метка2"), {1560, 1365, 2280, 840}),
      Метка4(this, QStringLiteral("Метка4"), {120, 2175, 1260, 420}, QStringLiteral("Условный диаметр, мм")),
      Список1(this, QStringLiteral("Список1"), {120, 2640, 1140, 2280}),
      Метка8(this, QStringLiteral("Метка8"), {1440, 2235, 1290, 255}, QStringLiteral("Количество")),
      Текст5(this, QStringLiteral("Текст5"), {2760, 2190, 1080, 300}, QStringLiteral("1")),
      Метка5(this, QStringLiteral("Метка5"), {1440, 2595, 1290, 420}, QStringLiteral("Номинальный диаметр, мм")),
      Текст1(this, QStringLiteral("Текст1"), {2760, 2655, 1080, 300}, QStringLiteral("15")),
      Метка7(this, QStringLiteral("Метка7"), {1440, 3105, 1230, 645}),
      Метка9(this, QStringLiteral("Метка9"), {2700, 3105, 1140, 645}, QStringLiteral("Уточненная масса, кг")),
      Текст3(this, QStringLiteral("Текст3"), {1440, 3795, 1200, 300}),
      Текст6(this, QStringLiteral("Текст6"), {2700, 3795, 1140, 300}),
      Комманда2(this, QStringLiteral("Комманда2"), {2700, 4395, 1140, 375}, QStringLiteral("Выход")),
      Текст4(this, QStringLiteral("Текст4"), {120, 5055, 3720, 330}),
      пин(this, 3480, 90)
{
    setCaption(QStringLiteral("Шары"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setWidth(4080);
    setHeight(5940);
    setWindowIcon(QIcon(kit::picture(stock::pictures::ballsIcon).pixmap()));

    Комбо1.AddItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    // The rows go in table order, because the Click handler below uses the row index directly as
    // an index into ballSizes.
    for (const auto& size : stock::ballSizes) Список1.AddItem(stock::qs(size.item));
    Текст1.setToolTipText(QStringLiteral("Можете ввести произвольный диаметр шара"));
    Текст1.setForeColor(kit::RGB(128, 0, 0));
    Текст4.setForeColor(kit::RGB(255, 255, 192));
    Текст4.setBackColor(kit::RGB(0, 0, 64));

    Метка3.setFont(kit::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    Метка3.setAlignment(kit::AlignCenter);
    Текст4.setFont(kit::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    Текст4.setAlignment(kit::AlignCenter);
    for (kit::Label* l : {&Метка3, &Метка1, &Метка2, &Метка4, &Метка8, &Метка5, &Метка7, &Метка9})
        l->setTransparent(true);
    for (kit::Label* l : {&Метка2, &Метка4, &Метка5, &Метка9}) l->setWordWrap(true);
    for (kit::TextBox* t : {&Текст5, &Текст1, &Текст3, &Текст6}) t->setAlignment(kit::AlignCenter);

    for (kit::OptionButton* o : {&Опция1, &Опция2}) stock::fitToCaption(*o);
    using stock::filterKeys;
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Текст3, &Текст4, &Текст6, &Комбо1})
        filterKeys(*c, НаборПусто);
    // A count takes the decimal sign too: "2,5" is refused as no count, never read as 25.
    filterKeys(Текст1, НаборЧисло);
    filterKeys(Текст5, НаборЧисло);

    Комбо1.Click = [this] { Комбо1_Click(); };
    // Only Backspace can edit the group: the designation and results of the
    // old group must not stay beside the edited one.
    Комбо1.Change = [this] { AA(); };
    // Picking size 30 puts 31,5 into the diameter box, which may then be overtyped without moving
    // the selected row. AA runs even if the diameter text was already the same, because the
    // designation comes from the row.
    Список1.Click = [this] {
        const int i = Список1.ListIndex();
        // With no row selected there is no nominal size to copy, so the diameter box is left as it
        // is.
        if (i >= 0 && i < int(stock::ballSizes.size()))
            Текст1.setText(stock::tableNumberForInput(stock::ballSizes[size_t(i)].nominal));
        AA();
    };
    Опция1.Click = [this] { Опция1_Click(); };
    Опция2.Click = [this] { Опция2_Click(); };
    Текст1.Change = Текст5.Change = [this] { AA(); };
    // Sends the text as shown, so the calculator gets the rounded figure: a mass or a count,
    // depending on the mode.
    Текст3.DblClick = [this] { ВКалькулятор(Текст3.Text()); };
    Комманда2.Click = [this] { Unload(); };
}

void BallsWindow::Form_Load()
{
    setBackColor(kit::RGB(245, 245, 240));
    Рамка1.setBackColor(kit::RGB(255, 255, 235));
    Опция1.setBackColor(Рамка1.BackColor());
    Опция2.setBackColor(Рамка1.BackColor());
    Комбо1.setText(QStringLiteral("1"));
    Текст1.setText(QStringLiteral("15"));
    Метка2.setCaption(stock::qs(stock::ballGroupDescription(1)));
    пин.начать(true);
    Список1.setListIndex(0);
    Опция1.setValue(true);
    // A last run with all the starting values in place: group 1, size 15 and one ball give "Шар 15
    // ГОСТ 7524-89" and 0.01387 kg, shown as 0.014.
    AA();
}

void BallsWindow::Комбо1_Click()
{
    double g = 0;
    // Text that is no number, or a number outside the group table, leaves the previous description
    // standing.
    if (kit::tryParseNumber(Комбо1.Text(), &g)) {
        const auto description = stock::ballGroupDescription(g);
        if (!description.empty()) Метка2.setCaption(stock::qs(description));
    }
    AA();
}

void BallsWindow::Опция1_Click()
{
    Метка8.setCaption(QStringLiteral("Количество"));
    Метка7.setCaption(QStringLiteral("Расчетная") + перевод + QStringLiteral("номинальная") + перевод
                      + QStringLiteral("масса, кг"));
    Метка9.setVisible(false);
    Текст6.setVisible(false);
    // The box changes its meaning with the mode: a mass typed earlier must not be read as a count,
    // so it starts again from one ball.
    Текст5.setText(QStringLiteral("1"));
    AA();
}

void BallsWindow::Опция2_Click()
{
    Метка8.setCaption(QStringLiteral("Масса . . . . "));
    // The two breaks push the single word down to the third line, level with the last line of the
    // other mode's caption and next to the result box.
    Метка7.setCaption(перевод + перевод + QStringLiteral("Количество"));
    Метка9.setVisible(true);
    Текст6.setVisible(true);
    // Emptied because the old count would otherwise be read as kilograms; the focus then goes to
    // this box for the mass to be typed.
    Текст5.setText(QString());
    AA();
    Текст5.SetFocus();
}

void BallsWindow::AA()
{
    // A throw leaves the lambda at once, so the order of the steps decides which boxes this pass
    // has already written and which complaint comes first.
    результаты.run([this] {
        // The designation needs only the group and the nominal size.
        const double условный = kit::parseNumber(Список1.Text());
        // Parsing the list item and formatting it again drops the spaces that pad it in the list.
        QString обозначение = QStringLiteral("Шар ") + kit::formatNumber(условный);
        // Group 1 goes unmarked: size 30 gives "Шар 30" in group 1 and "Шар 30-2" in group 2. The
        // size is the listed 30, not the 31,5 of the diameter box.
        if (kit::parseNumber(Комбо1.Text()) != 1) обозначение += QStringLiteral("-") + Комбо1.Text();
        Текст4.setText(обозначение + QStringLiteral("  ГОСТ 7524-89"));

        if (Текст1.Text().isEmpty()) throw kit::Incomplete{};
        const double d = kit::parseNumber(Текст1.Text());
        const bool byCount = Опция1.Value();
        // The window asks for nothing it cannot read: an emptied count is
        // quiet, while a count that is no whole number is refused.
        if (byCount) kit::needFilled({&Текст5});
        const double x = byCount ? shared::количество(Текст5) : kit::parseNumber(Текст5.Text());
        // Worked out before the check below, which tests it too: a positive but extremely small d
        // can underflow to zero when cubed, and m1 is a divisor further on.
        const double m1 = stock::ballMass(d);
        // A ball of no size has no mass, nor a count in a mass.
        if (!(d > 0) || m1 == 0) throw kit::Failed{QStringLiteral("Уточните диаметр шара"), &Текст1};
        // The count is made whole first and the mass is then taken from it, so the refined mass
        // can differ from the one typed. For 10 kg of 52 mm balls, 10 / 0.57793 = 17.3 gives 17
        // balls, and 17 · 0.57793 gives 9.82 kg.
        const double c = byCount ? x : kit::checked(stock::ballsByMass(x, m1));
        const double mass = kit::checked(c * m1);
        if (byCount) {
            // One 52 mm ball, 0.57793 kg, falls in the step up to 1 and shows three decimals,
            // 0.578; ten of them, 5.7793 kg, fall in the next step and show 5.78.
            Текст3.setText(kit::formatNumber(ОкруглитьПоВеличинеПоТексту(mass, лестница)));
        } else {
            // c is already whole here, so the number of decimals the ladder picks does not alter
            // it.
            Текст3.setText(kit::formatNumber(ОкруглитьПоВеличинеПоТексту(c, лестница)));
            Текст6.setText(kit::formatNumber(ОкруглитьДоПоТексту(mass, 2)));
        }
    });
}

KIT_FORM(BallsWindow, "Шары")
