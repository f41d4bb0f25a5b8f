/*
 * Shows the sizes of a buttress thread for a diameter and a pitch picked from two lists, for the
 * screw or the nut. Picking a diameter runs Шаг_уп, which refills the pitch list, and then AUP,
 * which reads both lists and the option and writes six captions; a new pitch or side runs AUP
 * alone. The refill has to come first, since AUP takes the pitch from whatever is selected in
 * Список5. The rows and formulas come from the buttress namespace.
 */
#include "threads/buttress_window.h"

#include "kit/picture.h"
#include "kit/vb.h"
#include "threads/profile_drawings.h"
#include "threads/thread_calc.h"
#include "threads/thread_texts.h"
#include "threads/thread_window_util.h"

using namespace threads;

ButtressWindow::ButtressWindow()
    : kit::Form(QStringLiteral("Rez_upor")),
      Рамка5(this, QStringLiteral("Рамка5"), {60, 0, 5100, 3570}, QStringLiteral("Основные размеры")),
      Список4(&Рамка5, QStringLiteral("Список4"), {120, 255, 780, 3195}),
      Метка25(&Рамка5, QStringLiteral("Метка25"), {1020, 255, 780, 255}, QStringLiteral("шаг")),
      Список5(&Рамка5, QStringLiteral("Список5"), {1020, 525, 780, 1620}),
      Опция9(&Рамка5, QStringLiteral("Опция9"), {930, 2280, 1110, 255}, QStringLiteral("для винта")),
      Опция10(&Рамка5, QStringLiteral("Опция10"), {930, 2580, 1110, 255}, QStringLiteral("для гайки")),
      Рисунок6(&Рамка5, QStringLiteral("Рисунок6"), {2040, 255, 2970, 2235}),
      Изображение6(&Рисунок6, QStringLiteral("Изображение6"), {0, 0, 2970, 2235}),
      Изображение7(&Рисунок6, QStringLiteral("Изображение7"), {0, 0, 2970, 2235}),
      Метка27(&Рисунок6, QStringLiteral("Метка27"), {2010, 300, 960, 255}, QStringLiteral("Метка27")),
      Метка28(&Рисунок6, QStringLiteral("Метка28"), {2010, 855, 960, 255}, QStringLiteral("Метка28")),
      Метка29(&Рисунок6, QStringLiteral("Метка29"), {2010, 1230, 960, 255}, QStringLiteral("Метка29")),
      Метка31(&Рисунок6, QStringLiteral("Метка31"), {2010, 1605, 960, 255}, QStringLiteral("Метка31")),
      Метка30(&Рисунок6, QStringLiteral("Метка30"), {780, 1485, 750, 255}, QStringLiteral("Метка30")),
      Метка26(&Рамка5, QStringLiteral("Метка26"), {2040, 2655, 2970, 420}, QStringLiteral("Метка26")),
      Комманда1(this, QStringLiteral("Комманда1"), {4080, 3660, 1080, 345}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Упорная"));
    setStartCentered(false);
    setClientSize(5220, 4110);
    оформитьОкно(*this, 9.75);
    кнопкаВыход(Комманда1, *this);

    заполнить(Список4, упорнаяДиаметры);
    Рисунок6.setBorder(false);
    Рисунок6.setBackColor(Qt::white);
    // The two drawings fill the same rectangle of Рисунок6, so one has to be hidden for the labels
    // to match what is seen; the option handlers do that.
    Изображение6.setPicture(kit::picture(drawings::buttress(drawings::Side::Bolt)));
    Изображение7.setPicture(kit::picture(drawings::buttress(drawings::Side::Nut)));
    for (kit::Label* l : {&Метка25, &Метка27, &Метка28, &Метка29, &Метка31, &Метка30, &Метка26})
        l->setTransparent(true);
    for (kit::Label* l : {&Метка25, &Метка30, &Метка26}) l->setAlignment(kit::AlignCenter);
    Метка26.setFont(kit::font(QStringLiteral("Arial"), 15.75, true));
    for (kit::OptionButton* o : {&Опция9, &Опция10}) o->setFont(kit::font(QStringLiteral("MS Sans Serif"), 8.25, true));

    Список4.Click = [this] {
        Шаг_уп();
        AUP();
    };
    Список5.Click = [this] { AUP(); };
    Опция9.Click = [this] {
        Изображение6.setVisible(true);
        Изображение7.setVisible(false);
        AUP();
    };
    Опция10.Click = [this] {
        Изображение6.setVisible(false);
        Изображение7.setVisible(true);
        AUP();
    };
}

void ButtressWindow::Form_Load()
{
    // Шаг_уп and AUP are not called here: the first pitches, the sizes and the hiding of the nut
    // drawing are left to the Click handlers that the constructor attached.
    Опция9.setValue(true);
    выбратьТекст(Список4, QStringLiteral("10"));
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Рамка5, &Опция9, &Опция10})
        c->setBackColor(kit::RGB(245, 240, 250));
}

void ButtressWindow::Шаг_уп()
{
    // Cleared before the lookup, so a diameter with no row leaves the list empty instead of
    // offering the pitches of the one picked before.
    Список5.Clear();
    const PitchRow* ряд = buttress::row(tableValue(Список4.Text().toStdString()));
    if (!ряд) return;
    заполнить(Список5, ряд->pitches);
    выбратьТекст(Список5, текст(buttress::preselected(*ряд)));
}

void ButtressWindow::AUP()
{
    результаты.run([this] {
        const double P = числоВыбранного(Список5);
        const double d = числоВыбранного(Список4);
        // The side changes the depth and the minor diameter; the pitch diameter in Метка29 and the
        // nominal one in Метка28 are the same for screw and nut.
        const bool винт = Опция9.Value();
        // Joined from the list texts, not from the numbers, so it reads as the lists do: 10 and 2
        // give S10x2.
        Метка26.setCaption(QStringLiteral("S") + Список4.Text() + QStringLiteral("x") + Список5.Text());
        Метка30.setCaption(Список5.Text());
        Метка29.setCaption(диаметр(buttress::pitchDiameter(d, P), 3));
        Метка27.setCaption(сЗнаками(винт ? buttress::depthExternal(P) : buttress::depthInternal(P), 3));
        Метка28.setCaption(диаметр(d));
        Метка31.setCaption(диаметр(винт ? buttress::minorExternal(d, P) : buttress::minorInternal(d, P), 3));
    });
}

KIT_FORM(ButtressWindow, "Rez_upor")
