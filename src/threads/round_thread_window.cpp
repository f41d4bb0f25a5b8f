/*
 * Shows the sizes of a round thread for the diameter picked in a list, over a drawing of the screw
 * or the nut. The constructor lays out the controls, fills the list and connects the clicks, and
 * Form_Load makes the starting choice. A click on the list or on either option ends in AA, which
 * reads both choices afresh and rewrites the labels, so the window keeps no computed size of its
 * own between calls.
 */
#include "threads/round_thread_window.h"

#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/background.h"
#include "threads/profile_drawings.h"
#include "threads/thread_calc.h"
#include "threads/thread_texts.h"
#include "threads/thread_window_util.h"

using namespace threads;

// Members are built in the order the header declares them, so a frame or picture box must stay
// declared above the controls that take its address as parent. Positions are in twips, 15 to a
// pixel: 3495 x 1905 matches the drawing's 233 x 127.
RoundThreadWindow::RoundThreadWindow()
    : kit::Form(QStringLiteral("Rez_krug")),
      Picture1(this, QStringLiteral("Picture1"), {0, 0, 1920, 1920}),
      Список1(this, QStringLiteral("Список1"), {120, 120, 975, 3240}),
      Рамка1(this, QStringLiteral("Рамка1"), {1215, 60, 3495, 495}),
      Опция2(&Рамка1, QStringLiteral("Опция2"), {2040, 165, 1200, 255}, QStringLiteral("Гайка")),
      Опция1(&Рамка1, QStringLiteral("Опция1"), {360, 165, 1200, 255}, QStringLiteral("Винт")),
      Рисунок1(this, QStringLiteral("Рисунок1"), {1215, 660, 3495, 1905}),
      Изображение1(&Рисунок1, QStringLiteral("Изображение1"), {0, 0, 3495, 1905}),
      Метка1(&Рисунок1, QStringLiteral("Метка1"), {180, 75, 600, 255}),
      Метка2(&Рисунок1, QStringLiteral("Метка2"), {2610, 75, 870, 255}),
      Метка3(&Рисунок1, QStringLiteral("Метка3"), {15, 975, 870, 255}),
      Метка4(&Рисунок1, QStringLiteral("Метка4"), {1140, 1260, 720, 255}),
      Метка5(&Рисунок1, QStringLiteral("Метка5"), {2610, 975, 870, 255}),
      Метка6(this, QStringLiteral("Метка6"), {1215, 2640, 3495, 420}),
      Комманда1(this, QStringLiteral("Комманда1"), {3600, 3060, 1110, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Круглая"));
    setStartCentered(false);
    setClientSize(4830, 3555);
    оформитьОкно(*this, 9.75);
    кнопкаВыход(Комманда1, *this);

    Picture1.setVisible(false);
    заполнить(Список1, круглаяДиаметры);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Рамка1, &Опция1, &Опция2})
        c->setBackColor(kit::RGB(224, 224, 224));
    Рисунок1.setBorder(false);
    // The nut is the picture box's own picture and the screw an image of equal size laid over it,
    // so the option clicks swap drawings just by showing or hiding that image.
    Рисунок1.setPicture(kit::picture(drawings::round(drawings::Side::Nut)));
    Изображение1.setPicture(kit::picture(drawings::round(drawings::Side::Bolt)));
    for (kit::Label* l : {&Метка1, &Метка2, &Метка3, &Метка4, &Метка5, &Метка6}) {
        l->setTransparent(true);
        l->setAlignment(kit::AlignCenter);
    }
    Метка6.setFont(kit::font(QStringLiteral("Times New Roman"), 15.75, true));

    Список1.Click = [this] { AA(); };
    Опция1.Click = [this] {
        Изображение1.setVisible(true);
        AA();
    };
    Опция2.Click = [this] {
        Изображение1.setVisible(false);
        AA();
    };
}

void RoundThreadWindow::Form_Load()
{
    Picture1.setPicture(kit::picture(QStringLiteral("bitmap104")));
    выбратьТекст(Список1, QStringLiteral("    8"));
    Опция1.setValue(true);
    // Fills the labels even if the selections above raise no Click.
    AA();
}

void RoundThreadWindow::Form_Paint(QPainter& p) { ФонПлиткой(p, *this, Picture1.picture()); }

void RoundThreadWindow::AA()
{
    результаты.run([this] {
        const double d = числоВыбранного(Список1);
        const double P = round::pitch(d);
        // Leaves before the first caption is set, so a diameter without a pitch can't mix new
        // values with the previous ones.
        if (P == 0) throw kit::Incomplete{};
        Метка6.setCaption(QStringLiteral("Rd") + число(d));
        Метка4.setCaption(число(P));
        Метка3.setCaption(диаметр(округлённое(round::pitchDiameter(d, P), 3)));
        // Pitch and pitch diameter serve both sides. The screw's major diameter is d itself, while
        // the nut's is computed from d and P.
        if (Опция1.Value()) {
            Метка1.setCaption(округлённое(round::heightExternal(d, P), 3));
            Метка2.setCaption(диаметр(округлённое(d, 3)));
            Метка5.setCaption(диаметр(округлённое(round::minorExternal(d, P), 3)));
        } else {
            Метка1.setCaption(округлённое(round::heightInternal(d, P), 3));
            Метка2.setCaption(диаметр(округлённое(round::majorInternal(d, P), 3)));
            Метка5.setCaption(диаметр(округлённое(round::minorInternal(d, P), 3)));
        }
    });
}

KIT_FORM(RoundThreadWindow, "Rez_krug")
