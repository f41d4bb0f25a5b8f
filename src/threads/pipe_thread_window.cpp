/*
 * Shows the cylindrical pipe thread: a drawing of the screw or the nut with the sizes written over
 * it, the designation, and the size over wires. The list, the two options and the wire block's
 * callback all lead to ATRZ, which reads the row of the picked size and rewrites the captions. The
 * options change just the drawing, since ATRZ does not ask which one is set.
 */
#include "threads/pipe_thread_window.h"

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

PipeThreadWindow::PipeThreadWindow()
    : kit::Form(QStringLiteral("Rez_trub_z")),
      Рамка4(this, QStringLiteral("Рамка4"), {120, 120, 5175, 4095}, QStringLiteral("Основные размеры")),
      Список3(&Рамка4, QStringLiteral("Список3"), {240, 360, 975, 3630}),
      Опция7(&Рамка4, QStringLiteral("Опция7"), {1560, 360, 1455, 255}, QStringLiteral("для винта")),
      Опция8(&Рамка4, QStringLiteral("Опция8"), {3120, 360, 1335, 255}, QStringLiteral("для гайки")),
      Рисунок5(&Рамка4, QStringLiteral("Рисунок5"), {1440, 720, 3495, 2055}),
      Изображение4(&Рисунок5, QStringLiteral("Изображение4"), {0, 0, 3180, 2055}),
      Изображение5(&Рисунок5, QStringLiteral("Изображение5"), {0, 0, 3180, 2055}),
      Метка19(&Рисунок5, QStringLiteral("Метка19"), {600, 120, 975, 255}),
      Метка20(&Рисунок5, QStringLiteral("Метка20"), {1920, 120, 975, 255}),
      Метка21(&Рисунок5, QStringLiteral("Метка21"), {2340, 600, 975, 255}),
      Метка22(&Рисунок5, QStringLiteral("Метка22"), {2100, 1040, 975, 255}),
      Метка23(&Рисунок5, QStringLiteral("Метка23"), {1970, 1440, 1095, 255}),
      Метка24(&Рамка4, QStringLiteral("Метка24"), {1920, 3120, 2175, 495}),
      Нитки(&Рамка4, QStringLiteral("Нитки"), {1440, 3720, 600, 255}),
      Метка25(&Рамка4, QStringLiteral("Метка25"), {2100, 3720, 1860, 255}, QStringLiteral("ниток на 1 дюйм")),
      Комманда1(this, QStringLiteral("Комманда1"), {4080, 3720, 975, 350}, QStringLiteral("Выход")),
      ролики(*this, 120, 4290, 5175)
{
    setCaption(QStringLiteral("Трубная цилиндрическая"));
    setStartCentered(false);
    // 4290 is also the top given to ролики in the constructor's list, so the two must change
    // together; 120 is the margin below the block.
    setClientSize(5430, 4290 + WireBlock::height + 120);
    оформитьОкно(*this, 9.75);
    кнопкаВыход(Комманда1, *this);
    Опция7.setFont(kit::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    Опция8.setFont(kit::font(QStringLiteral("MS Sans Serif"), 8.25, true));

    // The text is the key by which ATRZ finds the row again, leading blanks included.
    for (const PipeRow& r : трубнаяЦилиндрическая) Список3.AddItem(текст(r.item));
    Рисунок5.setBorder(false);
    // Both pictures fill the same rectangle, so one must be hidden for the other to be seen.
    Изображение4.setPicture(kit::picture(drawings::pipe55(drawings::Side::Bolt)));
    Изображение5.setPicture(kit::picture(drawings::pipe55(drawings::Side::Nut)));
    // These lie on the drawing or the coloured frame, where an opaque background would cover what
    // is beneath.
    for (kit::Label* l : {&Метка19, &Метка20, &Метка21, &Метка22, &Метка23, &Метка24, &Нитки, &Метка25})
        l->setTransparent(true);
    Нитки.setAlignment(kit::AlignRight);
    Нитки.DblClick = [this] { ВКалькулятор(Нитки.Caption()); };
    Метка19.setAlignment(kit::AlignCenter);
    Метка24.setFont(kit::font(QStringLiteral("Arial"), 15.75, true));
    // Lets the wire block have the whole window worked out again, as its result needs the size
    // picked here.
    ролики.настроить([this] { ATRZ(); });

    Список3.Click = [this] { ATRZ(); };
    Опция7.Click = [this] {
        Изображение4.setVisible(true);
        Изображение5.setVisible(false);
        ATRZ();
    };
    Опция8.Click = [this] {
        Изображение4.setVisible(false);
        Изображение5.setVisible(true);
        ATRZ();
    };
}

void PipeThreadWindow::Form_Load()
{
    Рамка4.setBackColor(kit::RGB(205, 235, 255));
    Опция7.setBackColor(kit::RGB(205, 235, 255));
    Опция8.setBackColor(kit::RGB(205, 235, 255));
    ролики.Рамка.setBackColor(kit::RGB(205, 235, 255));
    выбратьТекст(Список3, QStringLiteral("   1/16"));
    Опция7.setValue(true);
    // Hides the nut's picture directly, so the starting state does not depend on setValue raising
    // Click.
    Изображение5.setVisible(false);
}

void PipeThreadWindow::ATRZ()
{
    результаты.run([this] {
        const PipeRow* r = rowOf(трубнаяЦилиндрическая, Список3.Text().toStdString());
        // Nothing picked, or a text not in the table, ends the run here with no caption written.
        if (!r) throw kit::Incomplete{};
        const double n = r->n;
        // The standard's diameters come from the working height rounded first:
        // d1 of 3/4 is 24,117, not the 24,118 of d − 1,280654·P.
        const double h = ОкруглитьДо(pipe::height(n), 3);
        // Kept in a variable because the wires below need the same d2 as the label, the one from
        // the rounded height. For n = 14 the height 1.16174 becomes 1.162, so d2 is d − 1.162.
        const double d2 = pipe::pitchDiameterH(r->d, h);
        Метка19.setCaption(сЗнаками(pipe::pitch(n), 3));
        Метка22.setCaption(диаметр(d2, 3));
        Метка23.setCaption(диаметр(pipe::minorDiameterH(r->d, h), 3));
        Метка21.setCaption(диаметр(r->d, 3));
        // The profile's depth, which the dimension on the drawing shows.
        Метка20.setCaption(сЗнаками(h, 3));
        Метка24.setCaption(QStringLiteral("G") + текст(r->designation));
        // Going through the pitch gives n back, as 25.4 / (25.4 / n); the pitch is not rounded on
        // the way, unlike in the taper table.
        Нитки.setCaption(сЗнаками(pipe::threadsPerInch(pipe::pitch(n)), 1));
        // The screw's, whichever side the drawing shows: a nut is gauged by the screw it takes.
        ролики.показать(wires::pipe55(r->d, pipe::pitch(n), d2));
    });
}

KIT_FORM(PipeThreadWindow, "Rez_trub_z")
