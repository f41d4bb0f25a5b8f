/*
 * Computes the seam width, electrode mass and wire mass for butt-welded round bars. Picking a
 * diameter runs Условие, which writes the gap, land and convexity into their boxes, and then AA,
 * which reads the boxes back together with the bevel angle and the seam count. The two share no
 * state but those boxes, so a value edited by hand is what gets computed. Material, position,
 * brand and wire process reach AA as four factors from расходники, whose callbacks either rerun AA
 * or clear the results.
 */
#include "welding/bar_joint_window.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/batch_count.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "welding/bar_joint_calc.h"
#include "welding/welding_pictures.h"
#include "welding/welding_window_util.h"

using namespace Модуль1;

// Controls are built in the order the header declares them, and a frame has to come before the
// controls that take it as parent. The gap of 1 and convexity of 2 given here are the values
// barEdges returns for the 6 mm bar chosen at load.
BarJointWindow::BarJointWindow()
    : kit::Form(QStringLiteral("Форма41")),
      Рамка1(this, QStringLiteral("Рамка1"), {60, 60, 5160, 3240}, QStringLiteral("Исходные данные")),
      Метка1(&Рамка1, QStringLiteral("Метка1"), {120, 330, 3660, 255}, QStringLiteral("Диаметр прутка, мм (d)")),
      Метка2(&Рамка1, QStringLiteral("Метка2"), {120, 690, 3660, 255},
             QStringLiteral("Зазор между кромками в стыке, мм (b)")),
      Метка3(&Рамка1, QStringLiteral("Метка3"), {120, 1050, 3660, 255}, QStringLiteral("Притупление кромок, мм (c)")),
      Метка4(&Рамка1, QStringLiteral("Метка4"), {120, 1410, 3660, 255}, QStringLiteral("Угол фаски, мм (А°)")),
      Метка5(&Рамка1, QStringLiteral("Метка5"), {120, 1770, 3660, 255},
             QStringLiteral("Выпуклость сварного шва, мм (g)")),
      Метка6(&Рамка1, QStringLiteral("Метка6"), {120, 2130, 3660, 255}, QStringLiteral("Количество сварных швов")),
      Метка7(&Рамка1, QStringLiteral("Метка7"), {120, 2490, 3660, 255}, QStringLiteral("Материал")),
      Метка8(&Рамка1, QStringLiteral("Метка8"), {120, 2850, 3660, 255}, QStringLiteral("Положение шва")),
      Комбо2(&Рамка1, QStringLiteral("Комбо2"), {3840, 300, 1200, 315}),
      Текст2(&Рамка1, QStringLiteral("Текст2"), {3840, 660, 1200, 300}, QStringLiteral("1")),
      Текст3(&Рамка1, QStringLiteral("Текст3"), {3840, 1020, 1200, 300}),
      Текст4(&Рамка1, QStringLiteral("Текст4"), {3840, 1380, 1200, 300}, QStringLiteral("25")),
      Текст5(&Рамка1, QStringLiteral("Текст5"), {3840, 1740, 1200, 300}, QStringLiteral("2")),
      Текст1(&Рамка1, QStringLiteral("Текст1"), {3840, 2100, 1200, 300}, QStringLiteral("1")),
      Комбо1(&Рамка1, QStringLiteral("Комбо1"), {2640, 2460, 2400, 315}),
      Комбо3(&Рамка1, QStringLiteral("Комбо3"), {2640, 2820, 2400, 315}),
      Метка9(this, QStringLiteral("Метка9"), {5340, 120, 3900, 255}, QStringLiteral("Соединение С25")),
      Рисунок1(this, QStringLiteral("Рисунок1"), {5340, 420, 3900, 2025}),
      Рамка3(this, QStringLiteral("Рамка3"), {60, 3360, 5160, 1080}, QStringLiteral("Электроды")),
      Комбо6(&Рамка3, QStringLiteral("Комбо6"), {120, 270, 4920, 315}),
      Комбо7(&Рамка3, QStringLiteral("Комбо7"), {120, 660, 2400, 315}),
      Рамка4(this, QStringLiteral("Рамка4"), {5340, 2520, 3900, 1920}, QStringLiteral("Проволока")),
      Комбо8(&Рамка4, QStringLiteral("Комбо8"), {120, 270, 2400, 315}),
      Метка13(&Рамка4, QStringLiteral("Метка13"), {120, 630, 3660, 1230}),
      Рамка2(this, QStringLiteral("Рамка2"), {60, 4500, 9180, 1140}, QStringLiteral("Результат")),
      Метка10(&Рамка2, QStringLiteral("Метка10"), {120, 300, 2880, 255}, QStringLiteral("Ширина сварного шва (е), мм")),
      Метка11(&Рамка2, QStringLiteral("Метка11"), {3150, 300, 2880, 255}, QStringLiteral("Расход электродов, кг")),
      Метка12(&Рамка2, QStringLiteral("Метка12"), {6180, 300, 2880, 255}, QStringLiteral("Расход проволоки, кг")),
      Текст6(&Рамка2, QStringLiteral("Текст6"), {120, 630, 2880, 300}),
      Текст7(&Рамка2, QStringLiteral("Текст7"), {3150, 630, 2880, 300}),
      Текст8(&Рамка2, QStringLiteral("Текст8"), {6180, 630, 2880, 300}),
      Комманда1(this, QStringLiteral("Комманда1"), {5760, 5760, 1620, 375}, QStringLiteral("Считать")),
      Комманда2(this, QStringLiteral("Комманда2"), {7620, 5760, 1620, 375}, QStringLiteral("Выход")),
      расходники(Комбо1, Комбо3, Комбо6, Комбо7, Комбо8, Метка13)
{
    setCaption(QStringLiteral("Расчет для прутков"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    // Positions are fixed, so the client area must cover them: the results frame ends at 60 + 9180
    // = 9240 and the buttons at 5760 + 375 = 6135.
    setClientSize(9300, 6240);

    Рисунок1.setPicture(kit::picture(welding::pictures::barC25));
    // The list is a convenience, not a limit: barEdges works by ranges, so a typed 7 is as valid
    // as a listed 8 and falls in the same row.
    for (int d : welding::диаметрыПрутков) Комбо2.AddItem(QString::number(d));
    welding::useFontEverywhere(*this, welding::windowFont());
    Метка9.setAlignment(kit::AlignCenter);
    for (kit::Label* l : {&Метка10, &Метка11, &Метка12}) l->setAlignment(kit::AlignCenter);
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3, &Текст4, &Текст5, &Текст6, &Текст7, &Текст8})
        t->setAlignment(kit::AlignCenter);

    using welding::filterKeys;
    filterKeys(Комбо2, НаборЧисло);
    for (kit::TextBox* t : {&Текст2, &Текст3, &Текст4, &Текст5}) filterKeys(*t, НаборЧисло);
    filterKeys(Текст1, НаборЧисло);
    for (kit::TextBox* t : {&Текст6, &Текст7, &Текст8}) filterKeys(*t, НаборПусто);

    // Has to run before Form_Load calls расходники.load(), which sets texts meant to name rows of
    // the lists filled here.
    расходники.wire([this] { AA(); }, [this] { результаты.clear(); });
    // The edges must be written before AA reads them. A pick replaces gap, land and convexity even
    // if they were typed by hand: 25 falls in the row up to 28 and gives 2.5, 1.5 and 2.5. The
    // angle and the seam count stay.
    Комбо2.Click = [this] {
        Условие();
        AA();
    };
    // A diameter typed or cut short is read by "Считать"; until then the
    // results of the one before do not stay beside it.
    Комбо2.Change = [this] { результаты.clear(); };
    Комманда1.Click = [this] { AA(); };
    Комманда2.Click = [this] { Unload(); };
    // The pointer is captured by value because the loop variable is gone by the time of the double
    // click; the box itself is a member.
    for (kit::TextBox* t : {&Текст6, &Текст7, &Текст8}) t->DblClick = [t] { ВКалькулятор(t->Text()); };
}

void BarJointWindow::Form_Load()
{
    Комбо2.setText(QStringLiteral("6"));
    // Completes the edges for the 6 mm bar without calling Условие; a change to the first row of
    // barEdges must be repeated here and in the constructor.
    Текст3.setText(kit::formatNumber(0.5));
    расходники.load();
}

void BarJointWindow::Условие()
{
    // A diameter that is no number keeps the edges; the computation says why.
    const std::optional<double> d = welding::listNumberIn(Комбо2.Text());
    if (!d) return;
    const welding::BarEdges e = welding::barEdges(*d);
    Текст2.setText(kit::formatNumber(e.gap));
    Текст3.setText(kit::formatNumber(e.land));
    Текст5.setText(kit::formatNumber(e.convexity));
}

// Checks run from consumables to diameter to edges, and the first one that throws ends the
// computation, so the formulas below see only values that passed.
void BarJointWindow::AA()
{
    результаты.run([this] {
        // A consumable that names no row would give masses of nothing.
        const auto f = расходники.factors();
        if (!f) throw kit::inputError;
        const double d = kit::typedNumber(Комбо2);
        // Both ends are accepted and match the ends of the diameter list. The check is needed
        // because barEdges itself takes any number.
        if (d < 6 || d > 100)
            throw kit::Failed{
                QStringLiteral("Диаметр прутка должен быть") + QChar(13) + QStringLiteral("от 6 мм до 100 мм! "),
                &Комбо2};
        const double b = kit::typedNumber(Текст2);
        const double c = kit::typedNumber(Текст3);
        const double A = kit::typedNumber(Текст4);
        const double g = kit::typedNumber(Текст5);
        using welding::refuseIf;
        // Equality is allowed: the bevel then vanishes and the width is b + 4. A larger land would
        // make d - c negative and the groove volume with it.
        refuseIf(c > d,
                 QStringLiteral("притупление кромок (c) не должно превышать") + QChar(13)
                     + QStringLiteral(" диаметра прутка (d)!"),
                 Текст3);
        welding::checkBevel(A, Текст4);
        // With the values set at load (d 6, c 0.5, A 25, b 1) this is 5.5 · tan 25° + 1 + 4, about
        // 7.56 mm. The unrounded e goes on into the volume, which comes to about 349 mm3 for g =
        // 2.
        const double e = kit::checked(welding::barSeamWidth(d, c, A, b));
        const double V = kit::checked(welding::barSeamVolume(d, c, A, b, e, g));
        // Cubic millimetres times g/cm3 give milligrams, hence the division by 1e6 to get
        // kilograms. This is the mass for one seam; n comes in below.
        const double m = f->electrode * f->position * f->density * V / 1e6;
        Текст6.setText(kit::formatNumber(ОкруглитьДо(e, 1)));
        const double n = shared::набранноеКоличество(Текст1);
        Текст7.setText(kit::formatNumber(ОкруглитьДо(kit::checked(n * m), 3)));
        // m already contains the electrode factor, so dividing by it leaves deposited metal, to
        // which the wire factor applies. The brand therefore does not affect the wire mass.
        Текст8.setText(kit::formatNumber(ОкруглитьДо(kit::checked(n * (f->wire * m / f->electrode)), 3)));
    });
}

KIT_FORM(BarJointWindow, "Форма41")
