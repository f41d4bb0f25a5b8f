/*
 * Shows the sizes of an inch taper thread picked by its nominal size in Комбо1. The constructor
 * fills the box from the table коническаяДюймовая; AA finds the row again by the box's text,
 * converts the fields it calculates with and writes ten labels. A pick runs AA, while a change of
 * the text clears the results until the next pick. The background is painted from the picture in
 * the hidden Picture1, which Form_Load sets.
 */
#include "threads/inch_taper_window.h"

#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/background.h"
#include "shell/shared/send_to_calculator.h"
#include "threads/pipe_calc.h"
#include "threads/pipe_drawings.h"
#include "threads/pipe_tables.h"
#include "threads/thread_texts.h"
#include "threads/thread_window_util.h"

#include <QApplication>
#include <QPalette>

using namespace threads;

InchTaperWindow::InchTaperWindow()
    : kit::Form(QStringLiteral("Rez_KD")),
      Изображение1(this, QStringLiteral("Изображение1"), {120, 120, 4995, 2400}),
      Комбо1(this, QStringLiteral("Комбо1"), {360, 2640, 975, 360}, kit::ComboBox::DropDownCombo),
      Метка2(this, QStringLiteral("Метка2"), {1440, 2640, 1815, 255}),
      Метка3(this, QStringLiteral("Метка3"), {1440, 3000, 1815, 255}),
      Метка4(this, QStringLiteral("Метка4"), {1440, 3360, 1815, 255}),
      Метка9(this, QStringLiteral("Метка9"), {1440, 3720, 1455, 255}),
      Метка1(this, QStringLiteral("Метка1"), {3720, 2640, 1455, 255}),
      Метка5(this, QStringLiteral("Метка5"), {3720, 3000, 1575, 255}),
      Метка6(this, QStringLiteral("Метка6"), {3720, 3360, 1575, 255}),
      Метка7(this, QStringLiteral("Метка7"), {3720, 3720, 1575, 255}),
      Метка8(this, QStringLiteral("Метка8"), {360, 4080, 2775, 255}),
      Нитки(this, QStringLiteral("Нитки"), {360, 4500, 540, 255}),
      Метка10(this, QStringLiteral("Метка10"), {960, 4500, 1860, 255}, QStringLiteral("ниток на 1 дюйм")),
      Комманда1(this, QStringLiteral("Комманда1"), {3720, 4080, 1335, 350}, QStringLiteral("Выход")),
      Picture1(this, QStringLiteral("Picture1"), {3720, 4800, 615, 495})
{
    setCaption(QStringLiteral("Коническая дюймовая"));
    setStartCentered(false);
    setClientSize(5280, 4860);
    оформитьОкно(*this, 9.75);
    кнопкаВыход(Комманда1, *this);

    Изображение1.setPicture(kit::picture(drawings::inchTaperJoint()));
    Изображение1.setBorder(true);
    for (const InchTaperRow& r : коническаяДюймовая) Комбо1.AddItem(текст(r.item));
    подсказки({
        {&Метка2, "Наружный диаметр в основной плоскости"},
        {&Метка3, "Средний диаметр в основной плоскости"},
        {&Метка4, "Внутренний диаметр в основной плоскости"},
        {&Метка9, "Внутренний диаметр у торца трубы"},
        {&Метка1, "Шаг резьбы"},
        {&Метка5, "Рабочая высота витка"},
        {&Метка6, "Длина резьбы рабочая"},
        {&Метка7, "Длина резьбы от торца трубы до основной плоскости"},
        {&Метка8, "Условное обозначение"},
    });
    Метка8.setTransparent(false);
    Метка8.setBackColor(kit::RGB(64, 0, 64));
    Метка8.setForeColor(QApplication::palette().color(QPalette::HighlightedText));
    Метка8.setAlignment(kit::AlignCenter);
    Picture1.setVisible(false);
    for (kit::Label* l : {&Нитки, &Метка10}) l->setTransparent(true);
    Нитки.setAlignment(kit::AlignRight);
    // The caption is read at the double-click, so the calculator gets the thread count shown at
    // that moment.
    Нитки.DblClick = [this] { ВКалькулятор(Нитки.Caption()); };

    Комбо1.Click = [this] { AA(); };
    // Typed text names no size until one is picked from the list.
    Комбо1.Change = [this] { результаты.clear(); };
}

void InchTaperWindow::Form_Load()
{
    Picture1.setPicture(kit::picture(QStringLiteral("bitmap104")));
    // The leading spaces belong to the text, which AA hands to rowOf as it stands. AA is called
    // directly afterwards because setText is no pick from the list, and a Change handler run by it
    // would clear the results.
    Комбо1.setText(QStringLiteral("   1/16"));
    AA();
}

void InchTaperWindow::Form_Paint(QPainter& p) { ФонПлиткой(p, *this, Picture1.picture()); }

void InchTaperWindow::AA()
{
    результаты.run([this] {
        const InchTaperRow* r = rowOf(коническаяДюймовая, Комбо1.Text().toStdString());
        // A text that matches no row leaves here, before r is dereferenced and before any caption
        // is written.
        if (!r) throw kit::Incomplete{};
        // The thread count and the three diameters pass through числоСписка to become numbers, as
        // the pitch and the height are calculated from them; L1, L2 and dт are shown as the table
        // writes them.
        const double n = числоСписка(текст(r->n));
        const double d = числоСписка(текст(r->d)), d2 = числоСписка(текст(r->d2)), d1 = числоСписка(текст(r->d1));
        Метка3.setCaption(QStringLiteral("d2 = D2 = ") + число(d2));
        Метка1.setCaption(QStringLiteral("P = ") + сЗнаками(pipe::pitch(n), 3));
        Метка2.setCaption(QStringLiteral("d = D = ") + число(d));
        // The full difference, not half of it: d2 = 7 and d1 = 6,25 would give 0,75.
        Метка5.setCaption(QStringLiteral("H = ") + сЗнаками(d2 - d1, 3));
        Метка4.setCaption(QStringLiteral("d1 = D1 = ") + число(d1));
        Метка6.setCaption(QStringLiteral("L1 = ") + текст(r->L1));
        Метка7.setCaption(QStringLiteral("L2 = ") + текст(r->L2));
        Метка9.setCaption(QStringLiteral("dт = ") + текст(r->dт));
        Метка8.setCaption(текст(r->code) + QStringLiteral(" ГОСТ 6111-52"));
        // The count is got back from the pitch instead of being copied from the row.
        Нитки.setCaption(сЗнаками(pipe::threadsPerInch(pipe::pitch(n)), 1));
    });
}

KIT_FORM(InchTaperWindow, "Rez_KD")
