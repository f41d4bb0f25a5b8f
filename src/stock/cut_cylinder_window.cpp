/*
 * Shows the height, areas, volume and mass of a cylinder or pipe whose top is cut at an angle.
 * Editing a size, the material or the decimals by hand only clears the results; AA computes them
 * when the button is pressed or an entry is picked in one of the three lists. AA reads the
 * controls, lets stock::cutCylinder do the geometry and turns its failed checks into messages that
 * name the box to mend. The two options decide which picture is shown and whether the inner
 * diameter is, and AA asks Опция2 again for the shape.
 */
#include "stock/cut_cylinder_window.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "stock/cut_cylinder_calc.h"
#include "stock/stock_pictures.h"
#include "stock/stock_window_util.h"

using namespace Модуль1;

namespace {

const QString уточните = QStringLiteral("Уточните параметры!\n\r");

}  // namespace

CutCylinderWindow::CutCylinderWindow()
    : kit::Form(QStringLiteral("Форма65")),
      метка(this, {120, 60, 2985, 300},
            {QStringLiteral("Поверх окон /вкл."), QStringLiteral("Поверх всех окон /включить"),
             QStringLiteral("Поверх окон /откл."), QStringLiteral("Поверх всех окон /отключить"),
             QStringLiteral("Поверх окон /вкл"), QStringLiteral("Поверх всех окон /включить")}),
      Изображение2(this, QStringLiteral("Изображение2"), {120, 450, 2985, 2925}),
      Изображение1(this, QStringLiteral("Изображение1"), {120, 450, 2985, 2925}),
      Комманда1(this, QStringLiteral("Комманда1"), {120, 3690, 1410, 420}, QStringLiteral("Считать")),
      Комманда2(this, QStringLiteral("Комманда2"), {1695, 3690, 1410, 420}, QStringLiteral("Выход")),
      Метка1(this, QStringLiteral("Метка1"), {3300, 60, 3540, 255}, QStringLiteral("Материал или его плотность")),
      Комбо1(this, QStringLiteral("Комбо1"), {3300, 300, 3540, 315}),
      Метка2(this, QStringLiteral("Метка2"), {3300, 750, 2340, 255}, QStringLiteral("Единица измерения")),
      Комбо2(this, QStringLiteral("Комбо2"), {5700, 705, 1140, 315}, kit::ComboBox::DropDownList),
      Метка10(this, QStringLiteral("Метка10"), {3300, 1095, 2340, 255}, QStringLiteral("Знаков после запятой")),
      Комбо3(this, QStringLiteral("Комбо3"), {5700, 1050, 1140, 315}),
      Рамка1(this, QStringLiteral("Рамка1"), {3300, 1395, 3540, 480}),
      Опция1(&Рамка1, QStringLiteral("Опция1"), {240, 150, 1380, 255}, QStringLiteral("Цилиндр")),
      Опция2(&Рамка1, QStringLiteral("Опция2"), {1920, 150, 1380, 255}, QStringLiteral("Труба")),
      Метка3(this, QStringLiteral("Метка3"), {3300, 1950, 780, 255}, QStringLiteral("D")),
      Метка4(this, QStringLiteral("Метка4"), {4200, 1950, 780, 255}, QStringLiteral("d")),
      Метка5(this, QStringLiteral("Метка5"), {5100, 1950, 780, 255}, QStringLiteral("H")),
      Метка11(this, QStringLiteral("Метка11"), {6000, 1950, 840, 255}, QStringLiteral("A°")),
      Диаметр(this, QStringLiteral("Диаметр"), {3300, 2190, 780, 300}),
      Диаметр_в(this, QStringLiteral("Диаметр_в"), {4200, 2190, 780, 300}),
      Длина(this, QStringLiteral("Длина"), {5100, 2190, 780, 300}),
      Угол(this, QStringLiteral("Угол"), {6000, 2190, 840, 300}),
      Строка1(this, QStringLiteral("Строка1"), 3240, 2580, 6900, 2580),
      Метка12(this, QStringLiteral("Метка12"), {3300, 2715, 1440, 255}, QStringLiteral("Размер h")),
      h(this, QStringLiteral("h"), {4800, 2670, 1380, 300}),
      Текст4(this, QStringLiteral("Текст4"), {6210, 2715, 735, 255}, QStringLiteral(" ")),
      Метка15(this, QStringLiteral("Метка15"), {3300, 3000, 1440, 255}, QStringLiteral("Площадь:")),
      Метка6(this, QStringLiteral("Метка6"), {3420, 3300, 1320, 255}, QStringLiteral("- общая")),
      Площадь(this, QStringLiteral("Площадь"), {4800, 3255, 1380, 300}),
      Текст1(this, QStringLiteral("Текст1"), {6210, 3300, 735, 255}, QStringLiteral(" ")),
      Метка13(this, QStringLiteral("Метка13"), {3420, 3615, 1320, 255}, QStringLiteral("- среза")),
      ПлощадьС(this, QStringLiteral("ПлощадьС"), {4800, 3570, 1380, 300}),
      Текст5(this, QStringLiteral("Текст5"), {6210, 3615, 735, 255}, QStringLiteral(" ")),
      Метка7(this, QStringLiteral("Метка7"), {3300, 3930, 1440, 255}, QStringLiteral("Объем")),
      Объем(this, QStringLiteral("Объем"), {4800, 3885, 1380, 300}),
      Текст2(this, QStringLiteral("Текст2"), {6210, 3930, 735, 255}, QStringLiteral(" ")),
      Метка8(this, QStringLiteral("Метка8"), {3300, 4245, 1440, 255}, QStringLiteral("Масса")),
      Масса(this, QStringLiteral("Масса"), {4800, 4200, 1380, 300}),
      Текст3(this, QStringLiteral("Текст3"), {6210, 4245, 735, 255}, QStringLiteral(" "))
{
    setCaption(QStringLiteral("Цилиндр / труба срезанные"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(6960, 4620);

    // Both pictures are given the same rectangle, so only one may be visible at a time; the option
    // handlers below swap them.
    Изображение2.setPicture(kit::picture(stock::pictures::cutCylinder));
    Изображение1.setPicture(kit::picture(stock::pictures::cutPipe));

    Комбо1.AddItems(НазванияМатериалов59());
    Комбо1.setToolTipText(QStringLiteral("Выберите необходимый материал или введите значение плотности"));
    Комбо2.AddItems({QStringLiteral("мм"), QStringLiteral("см"), QStringLiteral("дм"), QStringLiteral("м")});
    for (int k = 0; k <= 15; ++k) Комбо3.AddItem(QString::number(k));

    stock::useFontEverywhere(*this, stock::boldSansSerif());
    for (kit::Label* l : {&Метка1, &Метка2, &Метка10, &Метка3, &Метка4, &Метка5, &Метка11, &Метка12, &Метка15, &Метка6,
                          &Метка13, &Метка7, &Метка8, &Текст4, &Текст1, &Текст5, &Текст2, &Текст3})
        l->setTransparent(true);
    for (kit::Label* l : {&Метка3, &Метка4, &Метка5, &Метка11}) l->setAlignment(kit::AlignCenter);
    for (kit::TextBox* t : {&Диаметр, &Диаметр_в, &Длина, &Угол, &h, &Площадь, &ПлощадьС, &Объем, &Масса})
        t->setAlignment(kit::AlignCenter);

    for (kit::OptionButton* o : {&Опция1, &Опция2}) stock::fitToCaption(*o);
    using stock::filterKeys;
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Комбо1, &Диаметр, &Диаметр_в, &Длина})
        filterKeys(*c, НаборЧисло);
    // The angle has a set of its own because it may be negative: the cut then slopes the other way
    // and h becomes greater than H.
    filterKeys(Угол, НаборЧислоЗнак);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&h, &Площадь, &ПлощадьС, &Объем, &Масса})
        filterKeys(*c, НаборПусто);

    // Results are emptied as soon as an input differs from the one they were computed from, so the
    // figures never stand beside sizes they do not belong to.
    const auto очистить = [this] { результаты.clear(); };
    for (kit::TextBox* t : {&Диаметр, &Диаметр_в, &Длина, &Угол}) t->Change = очистить;
    const auto aa = [this] { AA(); };
    // A pick from a list is a finished choice and computes at once; a half-typed size is not, and
    // waits for the button.
    Комбо1.Click = Комбо2.Click = Комбо3.Click = aa;
    // A material or decimals typed by hand take effect at the next
    // computation; until then the old results do not stand beside them.
    Комбо1.Change = Комбо3.Change = очистить;
    // The inner diameter is hidden but not emptied, so it is back when the pipe is chosen again;
    // AA does not take its number for a cylinder.
    Опция1.Click = [this] {
        Диаметр_в.setVisible(false);
        Метка4.setVisible(false);
        Изображение1.setVisible(false);
        Изображение2.setVisible(true);
        результаты.clear();
    };
    // The results are cleared here too, as the same D, H and angle give other figures for a pipe:
    // both walls count and the bore is taken off the volume.
    Опция2.Click = [this] {
        Диаметр_в.setVisible(true);
        Метка4.setVisible(true);
        Изображение1.setVisible(true);
        Изображение2.setVisible(false);
        результаты.clear();
        Диаметр.SetFocus();
    };
    Комманда1.Click = aa;
    Комманда2.Click = [this] { Unload(); };
    // The pointer t is copied into the handler, as the loop variable itself is gone before a
    // double click comes.
    for (kit::TextBox* t : {&h, &Площадь, &ПлощадьС, &Объем, &Масса}) t->DblClick = [t] { ВКалькулятор(t->Text()); };
}

void CutCylinderWindow::Form_Load()
{
    setBackColor(kit::RGB(245, 250, 250));
    Опция1.setValue(true);
    метка.начать();
    // The lists are already wired to AA by the constructor. Neither it nor this method fills in a
    // size, so on a new window a run started from here ends at the empty test in AA.
    Комбо1.setText(QStringLiteral("Сталь конструкционная"));
    Комбо2.setText(QStringLiteral("мм"));
    Комбо3.setText(QStringLiteral("3"));
}

void CutCylinderWindow::AA()
{
    результаты.run([this] {
        // With no size given there is nothing to compute, nor to report.
        if (Диаметр.Text().isEmpty() && Диаметр_в.Text().isEmpty() && Длина.Text().isEmpty()) throw kit::Incomplete{};
        stock::CutCylinderInput in;
        in.pipe = Опция2.Value();
        in.angle = kit::typedNumber(Угол);
        in.outer = kit::typedNumber(Диаметр);
        // A cylinder leaves inner at 0. For a pipe with D 50 and d 60 the difference is −10, and
        // the test below stops the run even while H is still empty.
        if (in.pipe) in.inner = kit::typedNumber(Диаметр_в);
        // The bore is checked before the height is read.
        if (in.pipe && in.outer - in.inner <= 0)
            throw kit::Failed{QStringLiteral("Внутренний диаметр должен быть меньше наружного"), &Диаметр_в};
        in.height = kit::typedNumber(Длина);
        // InnerNotSmaller does not come back from this call, because the same comparison of the
        // same two numbers has just been made above. A further check added to cutCylinder needs
        // its own branch below, or the zeros of an unfilled result would be shown.
        const stock::CutCylinderResult r = stock::cutCylinder(in);
        if (r.check == stock::CutCylinderCheck::AngleOutOfRange)
            throw kit::Failed{уточните + QStringLiteral("Угол  должен быть в интервале -90° < A < 90°  ! "), &Угол};
        // With D 100, A 45° and H 80, h is 80 − 100 = −20; H has to be at least D·tan(A), here
        // 100. An h of exactly 0 passes.
        if (r.check == stock::CutCylinderCheck::NegativeHeight)
            // h is the other side's height: the given one is what to mend.
            throw kit::Failed{уточните + QStringLiteral("Размер ''h'' получается отрицательным! "), &Длина};

        // F brings the mass to kilograms from the unit of the sizes, so the mass caption is fixed
        // while the other captions follow the unit.
        const double F = МножительОбъема(Комбо2.Text());
        // Kept unrounded for the mass; the box below shows a rounded copy.
        const double V = kit::checked(r.volume);
        Объем.setText(kit::formatNumber(stock::roundedTo(ОкруглитьДо, V, Комбо3)));
        // The total area is rounded as it reads back from its text.
        Площадь.setText(kit::formatNumber(stock::roundedTo(ОкруглитьДоПоТексту, kit::checked(r.total()), Комбо3)));
        ПлощадьС.setText(kit::formatNumber(stock::roundedTo(ОкруглитьДо, kit::checked(r.cut), Комбо3)));
        h.setText(kit::formatNumber(stock::roundedTo(ОкруглитьДо, kit::checked(r.h), Комбо3)));
        const QString unit = Комбо2.Text();
        // The captions are set before the material is looked at, so they already name the current
        // unit when a missing or unknown material stops the run.
        Текст3.setCaption(QStringLiteral(" кг "));
        Текст2.setCaption(unit + QStringLiteral(" куб. "));
        Текст1.setCaption(unit + QStringLiteral(" кв. "));
        Текст5.setCaption(unit + QStringLiteral(" кв. "));
        Текст4.setCaption(unit);

        // The material is read only for the mass: an emptied one is being
        // retyped, any other text that names none is reported.
        kit::needFilled({&Комбо1});
        const std::optional<double> ρ = ПлотностьМатериала(Комбо1.Text());
        if (!ρ) throw kit::inputErrorIn(Комбо1);
        // The product is checked again although V has passed on its own, as a large density can
        // still carry it out of range.
        Масса.setText(kit::formatNumber(stock::roundedTo(ОкруглитьДо, kit::checked(V * *ρ * F), Комбо3)));
    });
}

KIT_FORM(CutCylinderWindow, "Форма65")
