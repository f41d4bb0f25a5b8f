/*
 * Shows the sizes of a cylindrical inch thread, and its size over wires, for a size picked from
 * Список1. AA finds the row in the table дюймовая by the list text, turns the inch size into
 * millimetres and the thread count into the pitch, and fills the labels and the wire block. The
 * options swap the drawing; AA does not read them, so the figures are the same for screw and nut.
 * Picks in the list, the options and the callback given to ролики lead to AA.
 */
#include "threads/inch_window.h"

#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/background.h"
#include "threads/pipe_calc.h"
#include "threads/pipe_drawings.h"
#include "threads/pipe_tables.h"
#include "threads/thread_texts.h"
#include "threads/thread_window_util.h"

using namespace threads;

InchWindow::InchWindow()
    : kit::Form(QStringLiteral("Rez_D")),
      Метка1(this, QStringLiteral("Метка1"), {120, 120, 4695, 570},
             QStringLiteral("ВНИМАНИЕ: применение дюймовой резьбы в новых изделиях запрещено!")),
      Список1(this, QStringLiteral("Список1"), {120, 840, 975, 3150}),
      Метка6(this, QStringLiteral("Метка6"), {1320, 840, 3495, 495}, QStringLiteral(" ")),
      Опция7(this, QStringLiteral("Опция7"), {1440, 960, 1455, 255}, QStringLiteral("для винта")),
      Опция8(this, QStringLiteral("Опция8"), {3240, 960, 1335, 255}, QStringLiteral("для гайки")),
      Рисунок5(this, QStringLiteral("Рисунок5"), {1320, 1440, 3495, 2055}),
      Изображение4(&Рисунок5, QStringLiteral("Изображение4"), {0, 0, 3180, 2055}),
      Изображение5(&Рисунок5, QStringLiteral("Изображение5"), {0, 0, 3180, 2055}),
      Метка19(&Рисунок5, QStringLiteral("Метка19"), {600, 120, 975, 255}),
      Метка20(&Рисунок5, QStringLiteral("Метка20"), {1920, 120, 975, 255}),
      Метка2(&Рисунок5, QStringLiteral("Метка2"), {2340, 600, 975, 255}),
      Метка3(&Рисунок5, QStringLiteral("Метка3"), {2100, 1040, 975, 255}),
      Метка4(&Рисунок5, QStringLiteral("Метка4"), {1970, 1440, 1095, 255}),
      Метка5(this, QStringLiteral("Метка5"), {1560, 3600, 1815, 375}),
      Комманда1(this, QStringLiteral("Комманда1"), {3480, 3600, 1335, 350}, QStringLiteral("Выход")),
      Picture1(this, QStringLiteral("Picture1"), {120, 4560, 615, 495}),
      ролики(*this, 120, 4080, 4695)
{
    setCaption(QStringLiteral("Дюймовая"));
    setStartCentered(false);
    // The wire block starts at 4080, so the height is that offset plus the block's own height and
    // a margin of 120.
    setClientSize(4950, 4080 + WireBlock::height + 120);
    оформитьОкно(*this, 9.75);
    кнопкаВыход(Комманда1, *this);

    Метка1.setForeColor(kit::RGB(192, 0, 0));
    Метка1.setAlignment(kit::AlignCenter);
    Метка1.setBorder(true);
    // Метка6 serves as a bordered panel around the two options: it spans 840 to 1335 from the top,
    // and they take 960 to 1215.
    Метка6.setBorder(true);
    for (kit::OptionButton* o : {&Опция7, &Опция8}) {
        o->setBackColor(kit::RGB(255, 255, 255));
        o->setFont(kit::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    }
    for (const InchRow& r : дюймовая) Список1.AddItem(текст(r.item));
    Рисунок5.setBorder(false);
    Изображение4.setPicture(kit::picture(drawings::pipe55(drawings::Side::Bolt)));
    Изображение5.setPicture(kit::picture(drawings::pipe55(drawings::Side::Nut)));
    for (kit::Label* l : {&Метка19, &Метка20, &Метка2, &Метка3, &Метка4, &Метка5}) l->setTransparent(true);
    Метка19.setAlignment(kit::AlignCenter);
    Метка5.setFont(kit::font(QStringLiteral("MS Sans Serif"), 13.5, true));
    Picture1.setVisible(false);
    ролики.настроить([this] { AA(); });

    Список1.Click = [this] { AA(); };
    Опция7.Click = [this] {
        Изображение4.setVisible(true);
        Изображение5.setVisible(false);
        AA();
    };
    Опция8.Click = [this] {
        Изображение5.setVisible(true);
        Изображение4.setVisible(false);
        AA();
    };
}

void InchWindow::Form_Load()
{
    Picture1.setPicture(kit::picture(QStringLiteral("bitmap104")));
    выбратьТекст(Список1, QStringLiteral("   3/16"));
    // The drawings are switched here as well and AA is called directly, so the first display does
    // not depend on the Click handlers running when controls are set from code.
    Опция7.setValue(true);
    Изображение4.setVisible(true);
    Изображение5.setVisible(false);
    AA();
}

void InchWindow::Form_Paint(QPainter& p) { ФонПлиткой(p, *this, Picture1.picture()); }

void InchWindow::AA()
{
    результаты.run([this] {
        const QString размер = Список1.Text();
        const InchRow* r = rowOf(дюймовая, размер.toStdString());
        // A text with no row leaves here, before r is used and before any label changes.
        if (!r) throw kit::Incomplete{};
        // The size is stored as whole inches plus a fraction: 1, 1 and 4 would stand for 1 1/4
        // inches, or 31,75 mm.
        const double d = pipe::inchesToMm(r->whole, r->num, r->den);
        const double n = числоСписка(текст(r->n));
        Метка3.setCaption(диаметр(pipe::pitchDiameter(d, n), 3));
        Метка4.setCaption(диаметр(pipe::minorDiameter(d, n), 3));
        Метка20.setCaption(сЗнаками(pipe::height(n), 3));
        Метка19.setCaption(сЗнаками(pipe::pitch(n), 3));
        // Rounded as computed: 25,4·3/16 lies just below 4,7625.
        Метка2.setCaption(диаметр(округлённое(d, 3)));
        // Two apostrophes stand for the inch mark; the size keeps its list text.
        Метка5.setCaption(размер + QStringLiteral("''"));
        // The screw's, whichever side the drawing shows: a nut is gauged by the screw it takes.
        ролики.показать(wires::pipe55(d, pipe::pitch(n), pipe::pitchDiameter(d, n)));
    });
}

KIT_FORM(InchWindow, "Rez_D")
