/*
 * Shows the surface area, volume and mass of a box while its sizes are being typed. The
 * constructor builds and wires the controls so that an edit of a size or the material, or a choice
 * of unit or decimals, leads to AA; Form_Load then fills in the starting material, unit and
 * precision. AA reads everything afresh from the controls, so no numbers are kept between runs. It
 * works inside результаты.run, which the exceptions for empty or wrong input reach. Area and
 * volume come first because the mass alone needs the material.
 */
#include "stock/box_window.h"

#include "kit/numtext.h"
#include "kit/vb.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "stock/box_calc.h"
#include "stock/stock_window_util.h"

using namespace Модуль1;

BoxWindow::BoxWindow()
    : kit::Form(QStringLiteral("Форма3")),
      Метка3(this, QStringLiteral("Метка3"), {120, 165, 420, 255}, QStringLiteral("L = ")),
      Длина(this, QStringLiteral("Длина"), {540, 120, 840, 300}),
      Метка4(this, QStringLiteral("Метка4"), {1440, 165, 420, 255}, QStringLiteral("B = ")),
      Ширина(this, QStringLiteral("Ширина"), {1860, 120, 840, 300}),
      Метка5(this, QStringLiteral("Метка5"), {2760, 165, 420, 255}, QStringLiteral("H = ")),
      Высота(this, QStringLiteral("Высота"), {3180, 120, 840, 300}),
      Комбо1(this, QStringLiteral("Комбо1"), {4140, 105, 2460, 315}),
      Метка2(this, QStringLiteral("Метка2"), {120, 585, 780, 255}, QStringLiteral("Ед.изм.")),
      Комбо2(this, QStringLiteral("Комбо2"), {900, 540, 780, 315}, kit::ComboBox::DropDownList),
      Метка10(this, QStringLiteral("Метка10"), {1860, 585, 720, 255}, QStringLiteral("Знаков")),
      Комбо3(this, QStringLiteral("Комбо3"), {2580, 540, 660, 315}, kit::ComboBox::DropDownList),
      Комманда1(this, QStringLiteral("Комманда1"), {5940, 525, 1110, 345}, QStringLiteral("Выход")),
      Метка6(this, QStringLiteral("Метка6"), {120, 1005, 420, 255}, QStringLiteral("S = ")),
      Площадь(this, QStringLiteral("Площадь"), {540, 960, 1380, 300}),
      Текст1(this, QStringLiteral("Текст1"), {1950, 1005, 720, 255}, QStringLiteral(" ")),
      Метка7(this, QStringLiteral("Метка7"), {2700, 1005, 420, 255}, QStringLiteral("V = ")),
      Объем(this, QStringLiteral("Объем"), {3120, 960, 1380, 300}),
      Текст2(this, QStringLiteral("Текст2"), {4530, 1005, 735, 255}, QStringLiteral(" ")),
      Метка8(this, QStringLiteral("Метка8"), {5280, 1005, 600, 255}, QStringLiteral("Mасса")),
      Масса(this, QStringLiteral("Масса"), {5880, 960, 900, 300}),
      Текст3(this, QStringLiteral("Текст3"), {6795, 1005, 375, 255}, QStringLiteral(" ")),
      пин(this, 6720, 75, QStringLiteral("Рисунок1"))
{
    setCaption(QStringLiteral("Параллелепипед прямоугольный "));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(false);
    setClientSize(7185, 1410);

    Длина.setToolTipText(QStringLiteral("Длина"));
    Ширина.setToolTipText(QStringLiteral("Ширина"));
    Высота.setToolTipText(QStringLiteral("Высота"));
    Комбо1.AddItems(НазванияМатериалов59());
    Комбо1.setToolTipText(QStringLiteral("Выберите необходимый материал или введите значение плотности"));
    Комбо2.AddItems({QStringLiteral("мм"), QStringLiteral("см"), QStringLiteral("дм"), QStringLiteral("м")});
    Комбо2.setToolTipText(QStringLiteral("Единица измерения"));
    Метка2.setToolTipText(QStringLiteral("Единица измерения"));
    // AA turns the chosen text back into a number, so an entry added here has to read as one.
    for (int k = 0; k <= 15; ++k) Комбо3.AddItem(QString::number(k));
    Комбо3.setToolTipText(QStringLiteral("Количество знаков после запятой"));
    Метка10.setToolTipText(QStringLiteral("Количество знаков после запятой"));
    Площадь.setToolTipText(QStringLiteral("Полная площадь"));
    Объем.setToolTipText(QStringLiteral("Объем"));

    stock::useFontEverywhere(*this, stock::boldSansSerif());
    for (kit::Label* l :
         {&Метка3, &Метка4, &Метка5, &Метка2, &Метка10, &Метка6, &Метка7, &Метка8, &Текст1, &Текст2, &Текст3})
        l->setTransparent(true);
    for (kit::Label* l : {&Метка3, &Метка4, &Метка5, &Метка6, &Метка7}) l->setAlignment(kit::AlignRight);

    using stock::filterKeys;
    // The list type is spelled out because pointers to text boxes and to a combo box differ, and a
    // bare braced list cannot deduce a common type. Комбо1 is filtered as a number since a density
    // may be typed there in place of a name.
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Длина, &Ширина, &Высота, &Комбо1})
        filterKeys(*c, НаборЧисло);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Площадь, &Объем, &Масса}) filterKeys(*c, НаборПусто);

    const auto aa = [this] { AA(); };
    Длина.Change = Ширина.Change = Высота.Change = aa;
    // The material can be typed or picked, hence both events; the unit and the decimals are
    // drop-down lists, so Click is enough for them.
    Комбо1.Change = Комбо1.Click = aa;
    Комбо2.Click = Комбо3.Click = aa;
    // Each handler copies the pointer t, since the loop variable is gone by the time of a double
    // click; the box it points to lives as long as the window.
    for (kit::TextBox* t : {&Площадь, &Объем, &Масса}) t->DblClick = [t] { ВКалькулятор(t->Text()); };
    Комманда1.Click = [this] { Unload(); };
}

void BoxWindow::Form_Load()
{
    setBackColor(kit::RGB(240, 240, 240));
    пин.начать(true);
    // AA needs the unit for its mass factor and the decimals for its rounding, so both must be set
    // before the first size is typed. Until then the empty size boxes stop a run at its first
    // check.
    Комбо1.setText(QStringLiteral("Сталь конструкционная"));
    Комбо2.setText(QStringLiteral("мм"));
    Комбо3.setText(QStringLiteral("3"));
}

void BoxWindow::AA()
{
    результаты.run([this] {
        // An emptied size is being retyped.
        kit::needFilled({&Высота, &Ширина, &Длина});
        const double f = МножительОбъема(Комбо2.Text());
        const double H = kit::parseNumber(Высота.Text()), B = kit::parseNumber(Ширина.Text()),
                     L = kit::parseNumber(Длина.Text());
        // V stays unrounded, and Объем shows a rounded copy. With 0 decimals a volume of 2.4 shows
        // as 2, but the mass is still taken from 2.4.
        const double V = kit::checked(stock::boxVolume(L, B, H));
        const double k = kit::parseNumber(Комбо3.Text());
        Площадь.setText(kit::formatNumber(ОкруглитьДо(kit::checked(stock::boxArea(L, B, H)), k)));
        Объем.setText(kit::formatNumber(ОкруглитьДо(V, k)));
        stock::captionUnits(Текст1, Текст2, Текст3, Комбо2.Text());

        // The material is read only for the mass: an emptied one is being
        // retyped, any other text that names none is reported.
        kit::needFilled({&Комбо1});
        const std::optional<double> ρ = ПлотностьМатериала(Комбо1.Text());
        if (!ρ) throw kit::inputErrorIn(Комбо1);
        Масса.setText(kit::formatNumber(ОкруглитьДо(V * *ρ * f, k)));
    });
}

KIT_FORM(BoxWindow, "Форма3")
