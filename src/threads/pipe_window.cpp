/*
 * Holds three windows: cylindrical pipe, taper pipe, and the taper thread of valves and gas
 * cylinders. They work alike: the constructor places the controls and fills a list from a size
 * table, Form_Load picks a starting size, and a click on the list runs the method that finds the
 * row by the list's text and writes the captions. When no row matches, that method blanks the
 * captions that depend on the size. The pipe windows calculate some diameters from a rounded
 * height, while the valve window shows its table's texts unchanged.
 */
#include "threads/pipe_window.h"

#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/background.h"
#include "shell/shared/module1.h"
#include "threads/pipe_calc.h"
#include "threads/pipe_drawings.h"
#include "threads/pipe_tables.h"
#include "threads/thread_texts.h"
#include "threads/thread_window.h"

using namespace threads;
using Модуль1::ОкруглитьДо;

// ---- pipe cylindrical ------------------------------------------------------------------

PipeWindow::PipeWindow()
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
      Комманда1(this, QStringLiteral("Комманда1"), {4080, 3720, 975, 350}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Трубная цилиндрическая"));
    setStartCentered(false);
    setClientSize(5430, 4380);
    оформитьОкно(*this, 9.75);
    кнопкаВыход(Комманда1, *this);
    Опция7.setFont(kit::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    Опция8.setFont(kit::font(QStringLiteral("MS Sans Serif"), 8.25, true));

    // ATRZ compares the list's text with the same item, so a text altered on its way into the list
    // would no longer be found.
    for (const PipeRow& r : трубнаяЦилиндрическая) Список3.AddItem(текст(r.item));
    Рисунок5.setBorder(false);
    // The pictures are 212 by 137 pixels, which at 15 twips each fills the 3180 by 2055 of the two
    // images. The box around them is 3495 wide, which leaves room for Метка21, whose right edge is
    // at 2340 + 975 = 3315.
    Изображение4.setPicture(kit::picture(drawings::pipe55(drawings::Side::Bolt)));
    Изображение5.setPicture(kit::picture(drawings::pipe55(drawings::Side::Nut)));
    // The first five lie over the drawing, and with an opaque background they would hide its
    // leaders and dimension lines.
    for (kit::Label* l : {&Метка19, &Метка20, &Метка21, &Метка22, &Метка23, &Метка24}) l->setTransparent(true);
    Метка19.setAlignment(kit::AlignCenter);
    Метка24.setFont(kit::font(QStringLiteral("Arial"), 15.75, true));

    Список3.Click = [this] { ATRZ(); };
    // Each option shows one picture and hides the other, so after a click exactly one is visible.
    // The numbers come out the same for both, as ATRZ does not look at the options.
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

void PipeWindow::Form_Load()
{
    Рамка4.setBackColor(kit::RGB(205, 235, 255));
    Опция7.setBackColor(kit::RGB(205, 235, 255));
    Опция8.setBackColor(kit::RGB(205, 235, 255));
    // Must match the table's item exactly, with its three leading blanks.
    выбратьТекст(Список3, QStringLiteral("   1/16"));
    Опция7.setValue(true);
    // Set directly as well, so that just the screw's picture shows even if setValue raises no
    // Click.
    Изображение5.setVisible(false);
}

void PipeWindow::ATRZ()
{
    const PipeRow* r = rowOf(трубнаяЦилиндрическая, Список3.Text().toStdString());
    // Blanks the old numbers, which would otherwise stand beside a selection they do not belong
    // to. A label newly filled below must join this list.
    if (!r) {
        for (kit::Label* l : {&Метка19, &Метка20, &Метка21, &Метка22, &Метка23, &Метка24}) l->setCaption(QString());
        return;
    }
    const double n = r->n;
    // The standard's diameters come from the working height rounded first:
    // d1 of 3/4 is 24,117, not the 24,118 of d − 1,280654·P.
    const double h = ОкруглитьДо(pipe::height(n), 3);
    // For n = 14 the pitch is 1.81429, shown as 1,814, and the height 1.16174 is rounded to 1.162.
    // Twice that is 2.324 against 2.32347 unrounded, and this half thousandth is what can change
    // the last digit of d1.
    Метка19.setCaption(сЗнаками(pipe::pitch(n), 3));
    Метка22.setCaption(диаметр(pipe::pitchDiameterH(r->d, h), 3));
    Метка23.setCaption(диаметр(pipe::minorDiameterH(r->d, h), 3));
    Метка21.setCaption(диаметр(r->d, 3));
    // The profile's depth, which the dimension on the drawing shows.
    Метка20.setCaption(сЗнаками(h, 3));
    // The designation is a column of its own because item may carry leading blanks for the list.
    Метка24.setCaption(QStringLiteral("G") + текст(r->designation));
}

KIT_FORM(PipeWindow, "Rez_trub_z")

// ---- pipe taper ----------------------------------------------------------------------------

PipeTaperWindow::PipeTaperWindow()
    : kit::Form(QStringLiteral("Rez_trub_K")),
      Рамка6(this, QStringLiteral("Рамка6"), {120, 120, 5175, 4095}, QStringLiteral("Основные размеры")),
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
      Комманда1(this, QStringLiteral("Комманда1"), {4080, 3720, 975, 350}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Трубная  коническая"));
    setStartCentered(false);
    setClientSize(5385, 4350);
    оформитьОкно(*this, 9.75);
    кнопкаВыход(Комманда1, *this);

    Изображение8.setPicture(kit::picture(drawings::pipeTaperJoint()));
    Изображение8.setBorder(true);
    // The pitch is not unique to a size, so ATK identifies the row by this text.
    for (const PipeTaperRow& r : трубнаяКоническая) Комбо3.AddItem(текст(r.item));
    // Pairs each label with its hint and is needed just while the constructor runs; the pointers
    // refer to members of the window.
    const struct { kit::Label* label; const char* tip; } подсказки[] = {
        {&Метка32, "Шаг резьбы"},
        {&Метка33, "Наружный диаметр"},
        {&Метка34, "Средний диаметр"},
        {&Метка35, "Внутренний диаметр"},
        {&Метка36, "Рабочая длина резьбы"},
        {&Метка37, "Длина наружной резьбы от торца до основной плоскости"},
        {&Метка38, "Обозначение наружной трубной конической резьбы"},
        {&Метка39, "Обозначение внутренней трубной конической резьбы"},
        {&Метка40, "Рабочая высота профиля"},
    };
    for (const auto& п : подсказки) {
        п.label->setTransparent(true);
        // The hints are plain char literals with Cyrillic text, so they are decoded as UTF-8
        // explicitly.
        п.label->setToolTipText(QString::fromUtf8(п.tip));
    }
    Метка38.setFont(kit::font(QStringLiteral("Arial"), 12, true));
    Метка39.setFont(kit::font(QStringLiteral("Arial"), 12, true));

    Комбо3.Click = [this] { ATK(); };
}

void PipeTaperWindow::Form_Load()
{
    Рамка6.setBackColor(kit::RGB(240, 240, 220));
    Комбо3.setText(QStringLiteral("   1/16"));
    // Called directly, so the captions are filled whether or not setText raises Click.
    ATK();
}

void PipeTaperWindow::ATK()
{
    const PipeTaperRow* r = rowOf(трубнаяКоническая, Комбо3.Text().toStdString());
    // The nine labels are those written below; one left out here would keep the sizes of the
    // previous selection.
    if (!r) {
        for (kit::Label* l : {&Метка32, &Метка33, &Метка34, &Метка35, &Метка36, &Метка37, &Метка38, &Метка39, &Метка40})
            l->setCaption(QString());
        return;
    }
    Метка32.setCaption(QStringLiteral("Р = ") + число(r->P));
    Метка33.setCaption(QStringLiteral("d = D = ") + число(r->d));
    // As for the cylindrical thread, the diameters come from the rounded
    // working height: d1 of 3/4 is 24,117.
    const double h = ОкруглитьДо(pipe::heightP(r->P), 3);
    // The row gives a pitch instead of a thread count, hence heightP. With P = 0.907 the height
    // 0.58078 becomes 0.581, so d2 is d − 0.581 and d1 is d − 1.162. Метка40 shows the same h, so
    // the captions agree with each other to the last digit.
    Метка34.setCaption(QStringLiteral("d2 = D2 = ") + сЗнаками(pipe::pitchDiameterH(r->d, h), 3));
    Метка35.setCaption(QStringLiteral("d1 = D1 = ") + сЗнаками(pipe::minorDiameterH(r->d, h), 3));
    Метка36.setCaption(QStringLiteral("L1 = ") + число(r->L1));
    Метка37.setCaption(QStringLiteral("L2 = ") + число(r->L2));
    Метка38.setCaption(QStringLiteral("R ") + текст(r->designation));
    // The external and internal threads share one designation and differ in the letters before it.
    Метка39.setCaption(QStringLiteral("Rc ") + текст(r->designation));
    Метка40.setCaption(QStringLiteral("H1 = ") + сЗнаками(h, 3));
}

KIT_FORM(PipeTaperWindow, "Rez_trub_K")

// ---- valve and gas-cylinder taper ---------------------------------------------------------------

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
    // The client area ends at 4050, above the top of Picture1 at 4440, so that control lies
    // outside the visible window.
    setClientSize(5700, 4050);
    оформитьОкно(*this, 9.75);
    кнопкаВыход(Комманда1, *this);

    Изображение1.setPicture(kit::picture(drawings::valveTaperJoint()));
    Изображение1.setBorder(true);
    // For this thread the item is the nominal diameter itself, and AA puts it into two captions.
    for (const ValveRow& r : коническаяВентилей) Список1.AddItem(текст(r.item));
    const struct { kit::Label* label; const char* tip; } подсказки[] = {
        {&Метка1, nullptr},
        {&Метка3, "Наружный диаметр"},
        {&Метка4, "Средний диаметр"},
        {&Метка5, "Внутренний диаметр"},
        {&Метка2, "Шаг резьбы"},
        {&Метка8, "Рабочая высота профиля"},
        {&Метка6, "Рабочая длина резьбы (минимальная)"},
        {&Метка7, "Длина наружной резьбы от торца до основной плоскости"},
        {&Метка9, "Обозначение резьбы"},
    };
    for (const auto& п : подсказки) {
        п.label->setTransparent(true);
        // Метка1 is in the table for its transparency alone; the null pointer marks that it has no
        // hint.
        if (п.tip) п.label->setToolTipText(QString::fromUtf8(п.tip));
    }
    Метка9.setFont(kit::font(QStringLiteral("MS Sans Serif"), 13.5, true));
    // Serves as a store: Form_Load puts the background picture into it and Form_Paint takes it out
    // again.
    Picture1.setVisible(false);

    Список1.Click = [this] { AA(); };
}

void ValveTaperWindow::Form_Load()
{
    Picture1.setPicture(kit::picture(QStringLiteral("bitmap104")));
    // Written with a comma, as in the table; 19.2 with a point would match no row.
    выбратьТекст(Список1, QStringLiteral("19,2"));
    AA();
}

// Reads the picture at each paint, so one set later in Picture1 would be used from the next paint
// on.
void ValveTaperWindow::Form_Paint(QPainter& p) { ФонПлиткой(p, *this, Picture1.picture()); }

// Fills the captions that vary with the size. Pitch and working height are the same for the whole
// table, so Метка2 and Метка8 keep the texts given in the constructor and are neither written nor
// blanked here.
void ValveTaperWindow::AA()
{
    const QString размер = Список1.Text();
    const ValveRow* r = rowOf(коническаяВентилей, размер.toStdString());
    if (!r) {
        // A text that names no size shows none.
        for (kit::Label* l : {&Метка3, &Метка4, &Метка5, &Метка6, &Метка7, &Метка9}) l->setCaption(QString());
        return;
    }
    // The row has no field for the outer diameter, so the list's text stands in: 19,2 gives "d = D
    // = 19,2" here and "W19,2" in Метка9.
    Метка3.setCaption(QStringLiteral("d = D = ") + размер);
    // The row holds complete caption texts, so nothing is calculated or rounded, and a changed
    // size has to be changed in the table.
    Метка4.setCaption(текст(r->d2));
    Метка5.setCaption(текст(r->d1));
    Метка6.setCaption(текст(r->L1));
    Метка7.setCaption(текст(r->L2));
    Метка9.setCaption(QStringLiteral("W") + размер);
}

KIT_FORM(ValveTaperWindow, "Rez_KW")
