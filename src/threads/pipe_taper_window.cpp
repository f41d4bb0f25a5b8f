/*
 * Shows the sizes of a taper pipe thread for the size picked in a drop-down list. The constructor
 * fills the list from the size table, and both Form_Load and a click on the list lead to ATK,
 * which finds the row by the list's text and writes the captions. Pitch, outer diameter and
 * lengths come straight from the row; the other two diameters are worked out from the rounded
 * height.
 */
#include "threads/pipe_taper_window.h"

#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "threads/pipe_calc.h"
#include "threads/pipe_drawings.h"
#include "threads/pipe_tables.h"
#include "threads/thread_texts.h"
#include "threads/thread_window_util.h"

using namespace threads;
using Модуль1::ОкруглитьДо;

// Members are built in the order the header declares them, so the frame must stay declared before
// the controls placed in it.
PipeTaperWindow::PipeTaperWindow()
    : kit::Form(QStringLiteral("Rez_trub_K")),
      Рамка6(this, QStringLiteral("Рамка6"), {120, 120, 5175, 4395}, QStringLiteral("Основные размеры")),
      Изображение8(&Рамка6, QStringLiteral("Изображение8"), {75, 280, 4995, 2340}),
      Комбо3(&Рамка6, QStringLiteral("Комбо3"), {120, 2760, 1095, 360}, kit::ComboBox::DropDownList),
      Метка32(&Рамка6, QStringLiteral("Метка32"), {1680, 2760, 1575, 255}),
      Метка33(&Рамка6, QStringLiteral("Метка33"), {1680, 3000, 1575, 255}),
      Метка34(&Рамка6, QStringLiteral("Метка34"), {1680, 3240, 2055, 255}),
      Метка35(&Рамка6, QStringLiteral("Метка35"), {1680, 3480, 2055, 255}),
      Метка36(&Рамка6, QStringLiteral("Метка36"), {3960, 2760, 1095, 255}),
      Метка37(&Рамка6, QStringLiteral("Метка37"), {3960, 3045, 1095, 255}),
      Метка38(&Рамка6, QStringLiteral("Метка38"), {120, 3240, 1215, 375}),
      Метка39(&Рамка6, QStringLiteral("Метка39"), {120, 3720, 1215, 255}),
      Метка40(&Рамка6, QStringLiteral("Метка40"), {1680, 3720, 1815, 255}),
      Нитки(&Рамка6, QStringLiteral("Нитки"), {1080, 4020, 540, 255}),
      Метка41(&Рамка6, QStringLiteral("Метка41"), {1680, 4020, 1860, 255}, QStringLiteral("ниток на 1 дюйм")),
      Комманда1(this, QStringLiteral("Комманда1"), {4080, 3720, 975, 350}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Трубная  коническая"));
    setStartCentered(false);
    setClientSize(5385, 4650);
    оформитьОкно(*this, 9.75);
    кнопкаВыход(Комманда1, *this);

    Изображение8.setPicture(kit::picture(drawings::pipeTaperJoint()));
    Изображение8.setBorder(true);
    // The item text doubles as the key: ATK looks the row up by exact comparison.
    for (const PipeTaperRow& r : трубнаяКоническая) Комбо3.AddItem(текст(r.item));
    подсказки({
        {&Метка32, "Шаг резьбы"},
        {&Метка33, "Наружный диаметр"},
        {&Метка34, "Средний диаметр"},
        {&Метка35, "Внутренний диаметр"},
        {&Метка36, "Рабочая длина резьбы"},
        {&Метка37, "Длина наружной резьбы от торца до основной плоскости"},
        {&Метка38, "Обозначение наружной трубной конической резьбы"},
        {&Метка39, "Обозначение внутренней трубной конической резьбы"},
        {&Метка40, "Рабочая высота профиля"},
    });
    Метка38.setFont(kit::font(QStringLiteral("Arial"), 12, true));
    Метка39.setFont(kit::font(QStringLiteral("Arial"), 12, true));
    for (kit::Label* l : {&Нитки, &Метка41}) l->setTransparent(true);
    Нитки.setAlignment(kit::AlignRight);
    // Sends the caption as shown, so the number already rounded to one decimal.
    Нитки.DblClick = [this] { ВКалькулятор(Нитки.Caption()); };

    Комбо3.Click = [this] { ATK(); };
}

void PipeTaperWindow::Form_Load()
{
    Рамка6.setBackColor(kit::RGB(240, 240, 220));
    // The three leading blanks belong to the item; without them the lookup would find no row.
    Комбо3.setText(QStringLiteral("   1/16"));
    ATK();
}

void PipeTaperWindow::ATK()
{
    результаты.run([this] {
        const PipeTaperRow* r = rowOf(трубнаяКоническая, Комбо3.Text().toStdString());
        // Leaves before a caption is written. The labels that depend on the size are listed with
        // результаты in the header, where a new one belongs too.
        if (!r) throw kit::Incomplete{};
        Метка32.setCaption(QStringLiteral("Р = ") + число(r->P));
        Метка33.setCaption(QStringLiteral("d = D = ") + число(r->d));
        // As for the cylindrical thread, the diameters come from the rounded
        // working height: d1 of 3/4 is 24,117.
        const double h = ОкруглитьДо(pipe::heightP(r->P), 3);
        // With P = 1.814 the height 1.16155 becomes 1.162, so d2 is d − 1.162 and d1 is d − 2.324.
        Метка34.setCaption(QStringLiteral("d2 = D2 = ") + сЗнаками(pipe::pitchDiameterH(r->d, h), 3));
        Метка35.setCaption(QStringLiteral("d1 = D1 = ") + сЗнаками(pipe::minorDiameterH(r->d, h), 3));
        Метка36.setCaption(QStringLiteral("L1 = ") + число(r->L1));
        Метка37.setCaption(QStringLiteral("L2 = ") + число(r->L2));
        Метка38.setCaption(QStringLiteral("R ") + текст(r->designation));
        Метка39.setCaption(QStringLiteral("Rc ") + текст(r->designation));
        Метка40.setCaption(QStringLiteral("H1 = ") + сЗнаками(h, 3));
        // The row holds no thread count, so it is recovered from the rounded pitch: 25.4 / 1.814 =
        // 14.002, which rounds to 14.
        Нитки.setCaption(сЗнаками(pipe::threadsPerInch(r->P), 1));
    });
}

KIT_FORM(PipeTaperWindow, "Rez_trub_K")
