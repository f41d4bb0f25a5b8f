/*
 * Shows the table sizes of the taper thread of valves and gas cylinders for a nominal diameter
 * picked from a list. The constructor fills the list from коническаяВентилей, and AA finds the
 * picked text in the same table and writes that row into the captions. Nothing is calculated: the
 * sizes are read from the row, while pitch and profile height are fixed captions. Form_Load picks
 * a first size, and Form_Paint draws the background from a picture kept in a hidden control.
 */
#include "threads/valve_taper_window.h"

#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/background.h"
#include "threads/pipe_drawings.h"
#include "threads/pipe_tables.h"
#include "threads/thread_texts.h"
#include "threads/thread_window_util.h"

using namespace threads;

ValveTaperWindow::ValveTaperWindow()
    : kit::Form(QStringLiteral("Rez_KW")),
      Изображение1(this, QStringLiteral("Изображение1"), {240, 120, 5205, 2325}),
      // Narrower than its place, so that the caption wraps into the three
      // lines its height holds, left of the list.
      Метка1(this, QStringLiteral("Метка1"), {120, 2520, 1470, 735}, QStringLiteral("Номинальный диаметр резьбы")),
      Список1(this, QStringLiteral("Список1"), {1200, 2880, 615, 750}),
      Метка3(this, QStringLiteral("Метка3"), {2160, 2520, 1815, 255}),
      Метка4(this, QStringLiteral("Метка4"), {2160, 2880, 1935, 255}),
      Метка5(this, QStringLiteral("Метка5"), {2160, 3240, 1935, 255}),
      Метка2(this, QStringLiteral("Метка2"), {4200, 2520, 1335, 255}, QStringLiteral("P = 1,814")),
      Метка8(this, QStringLiteral("Метка8"), {4200, 2880, 1215, 255}, QStringLiteral("Н1 = 1,162")),
      Метка6(this, QStringLiteral("Метка6"), {4200, 3240, 1455, 255}),
      Метка7(this, QStringLiteral("Метка7"), {4200, 3600, 1455, 255}),
      Метка9(this, QStringLiteral("Метка9"), {240, 3600, 1575, 495}),
      Комманда1(this, QStringLiteral("Комманда1"), {2760, 3600, 1095, 350}, QStringLiteral("Выход")),
      Picture1(this, QStringLiteral("Picture1"), {1320, 4440, 615, 495})
{
    setCaption(QStringLiteral("Коническая вентилей и баллонов для газов"));
    setStartCentered(true);
    setClientSize(5700, 4050);
    // Comes before the larger font of Метка9 below, which it would otherwise overwrite.
    оформитьОкно(*this, 9.75);
    кнопкаВыход(Комманда1, *this);

    Изображение1.setPicture(kit::picture(drawings::valveTaperJoint()));
    Изображение1.setBorder(true);
    // The items are written by текст from the table's own values, and AA later looks the row up by
    // that text.
    for (const ValveRow& r : коническаяВентилей) Список1.AddItem(текст(r.item));
    // Метка1 has no tip because its caption already says what it is; it is listed to be made
    // transparent like the rest.
    подсказки({
        {&Метка1, nullptr},
        {&Метка3, "Наружный диаметр"},
        {&Метка4, "Средний диаметр"},
        {&Метка5, "Внутренний диаметр"},
        {&Метка2, "Шаг резьбы"},
        {&Метка8, "Рабочая высота профиля"},
        {&Метка6, "Рабочая длина резьбы (минимальная)"},
        {&Метка7, "Длина наружной резьбы от торца до основной плоскости"},
        {&Метка9, "Обозначение резьбы"},
    });
    Метка9.setFont(kit::font(QStringLiteral("MS Sans Serif"), 13.5, true));
    // Never meant to be seen in place: it stands at 4440, below the client height of 4050, and
    // holds the bitmap for Form_Paint.
    Picture1.setVisible(false);

    Список1.Click = [this] { AA(); };
}

void ValveTaperWindow::Form_Load()
{
    Picture1.setPicture(kit::picture(QStringLiteral("bitmap104")));
    // The text must equal a list item exactly, comma included; otherwise nothing is picked and AA
    // ends without sizes.
    выбратьТекст(Список1, QStringLiteral("19,2"));
    AA();
}

// Takes the picture from Picture1, which Form_Load fills.
void ValveTaperWindow::Form_Paint(QPainter& p) { ФонПлиткой(p, *this, Picture1.picture()); }

// Writes the picked row into the captions. Метка2 and Метка8 are left alone, being the same for
// all the rows, and so they are not among the declared results either.
void ValveTaperWindow::AA()
{
    результаты.run([this] {
        const QString размер = Список1.Text();
        const ValveRow* r = rowOf(коническаяВентилей, размер.toStdString());
        // An empty pick or a text without a row ends the run here, before a caption is written.
        if (!r) throw kit::Incomplete{};
        Метка3.setCaption(QStringLiteral("d = D = ") + размер);
        Метка4.setCaption(текст(r->d2));
        Метка5.setCaption(текст(r->d1));
        Метка6.setCaption(текст(r->L1));
        Метка7.setCaption(текст(r->L2));
        // For the size 19,2 this gives "W19,2", and Метка3 reads "d = D = 19,2".
        Метка9.setCaption(QStringLiteral("W") + размер);
    });
}

KIT_FORM(ValveTaperWindow, "Rez_KW")
