/*
 * Shows the sizes of a 45° buttress thread for a chosen diameter and pitch, on a profile drawing
 * of either the bolt or the nut. A new diameter first refills the pitch list through Шаг and then
 * recomputes through AA; a new pitch or a switch between bolt and nut needs AA alone. AA keeps no
 * values between calls: it reads the two lists and the option button each time and writes the
 * labels. The formulas and pitch tables come from the buttress45 functions.
 */
#include "threads/buttress45_window.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/background.h"
#include "shell/shared/module1.h"
#include "threads/profile_drawings.h"
#include "threads/thread_calc.h"
#include "threads/thread_texts.h"
#include "threads/thread_window_util.h"

using namespace threads;

// Изображение1 and Изображение2 fill the same area of Рисунок1, so one of them has to be hidden
// whenever the other is shown.
Buttress45Window::Buttress45Window()
    : kit::Form(QStringLiteral("Rez_up45")),
      Picture1(this, QStringLiteral("Picture1"), {6000, 0, 1920, 1920}),
      Список1(this, QStringLiteral("Список1"), {120, 120, 1095, 4380}),
      Метка1(this, QStringLiteral("Метка1"), {1335, 120, 3255, 405}, QStringLiteral(" ")),
      Опция1(this, QStringLiteral("Опция1"), {1500, 195, 1200, 255}, QStringLiteral("Винт")),
      Опция2(this, QStringLiteral("Опция2"), {3000, 195, 1200, 255}, QStringLiteral("Гайка")),
      Рисунок1(this, QStringLiteral("Рисунок1"), {1335, 630, 3255, 1890}),
      Изображение1(&Рисунок1, QStringLiteral("Изображение1"), {0, 0, 3255, 1890}),
      Изображение2(&Рисунок1, QStringLiteral("Изображение2"), {0, 0, 3255, 1890}),
      Метка2(&Рисунок1, QStringLiteral("Метка2"), {420, 135, 900, 255}, QStringLiteral("Метка2")),
      Метка3(&Рисунок1, QStringLiteral("Метка3"), {2670, 195, 585, 255}, QStringLiteral("Метка3")),
      Метка4(&Рисунок1, QStringLiteral("Метка4"), {30, 1395, 900, 255}, QStringLiteral("Метка4")),
      Метка5(&Рисунок1, QStringLiteral("Метка5"), {1020, 1395, 900, 255}, QStringLiteral("Метка5")),
      Метка6(&Рисунок1, QStringLiteral("Метка6"), {2010, 1395, 900, 255}, QStringLiteral("Метка6")),
      Метка9(&Рисунок1, QStringLiteral("Метка9"), {0, 945, 570, 255}, QStringLiteral("Метка9")),
      Метка8(this, QStringLiteral("Метка8"), {1335, 2640, 1200, 255}, QStringLiteral("Шаг")),
      Список2(this, QStringLiteral("Список2"), {1335, 2910, 1200, 510}),
      Метка7(this, QStringLiteral("Метка7"), {0, 4635, 4710, 390}, QStringLiteral("Метка7")),
      Комманда1(this, QStringLiteral("Комманда1"), {3480, 4095, 1110, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Упорная усиленная 45°"));
    setStartCentered(true);
    setClientSize(4710, 5025);
    оформитьОкно(*this, 9.75);
    кнопкаВыход(Комманда1, *this);

    Picture1.setVisible(false);
    заполнить(Список1, упорная45Диаметры);
    Метка1.setBorder(true);
    Метка1.setBackColor(kit::windowColor());
    for (kit::OptionButton* o : {&Опция1, &Опция2}) o->setBackColor(Qt::white);
    Рисунок1.setBorder(false);
    Рисунок1.setBackColor(kit::windowColor());
    Изображение1.setPicture(kit::picture(drawings::buttress45(drawings::Side::Bolt)));
    Изображение2.setPicture(kit::picture(drawings::buttress45(drawings::Side::Nut)));
    for (kit::Label* l : {&Метка2, &Метка3, &Метка4, &Метка5, &Метка6, &Метка9, &Метка8, &Метка7}) {
        l->setTransparent(true);
        l->setAlignment(kit::AlignCenter);
    }
    // The loop above made this label transparent too; that is undone here so that its dark
    // background shows behind the white designation.
    Метка7.setTransparent(false);
    Метка7.setFont(kit::font(QStringLiteral("Arial"), 12, true));
    Метка7.setBackColor(kit::RGB(64, 0, 64));
    Метка7.setForeColor(Qt::white);

    Список1.Click = [this] {
        // Шаг must come first, because AA reads the pitch that Шаг selects.
        Шаг();
        AA();
    };
    Список2.Click = [this] { AA(); };
    Опция1.Click = [this] {
        Изображение1.setVisible(true);
        Изображение2.setVisible(false);
        Метка9.setVisible(true);
        AA();
    };
    Опция2.Click = [this] {
        Изображение2.setVisible(true);
        Изображение1.setVisible(false);
        // The root radius is shown for the bolt alone, so its label goes away together with the
        // bolt drawing.
        Метка9.setVisible(false);
        AA();
    };
}

void Buttress45Window::Form_Load()
{
    Picture1.setPicture(kit::picture(QStringLiteral("bitmap104")));
    выбратьТекст(Список1, QStringLiteral("    80"));
    Опция1.setValue(true);
    Изображение1.setVisible(true);
    Изображение2.setVisible(false);
    Шаг();
    AA();
}

// Picture1 is hidden and serves just as the store of the tile for the background.
void Buttress45Window::Form_Paint(QPainter& p) { ФонПлиткой(p, *this, Picture1.picture()); }

void Buttress45Window::Шаг()
{
    // List entries may be padded with leading spaces, as "    80" is, so the text is trimmed
    // before it is converted.
    const double d = tableValue(Список1.Text().trimmed().toStdString());
    const double мелкий = buttress45::finePitch(d), крупный = buttress45::coarsePitch(d);
    Список2.Clear();
    // A zero pitch stops the filling: if either pitch is zero, the list stays empty.
    if (мелкий == 0 || крупный == 0) return;
    Список2.AddItem(число(мелкий));
    Список2.AddItem(число(крупный));
    // Index 1 is the coarse pitch, added second, so every change of diameter goes back to it.
    Список2.setListIndex(1);
}

void Buttress45Window::AA()
{
    результаты.run([this] {
        const double d = числоВыбранного(Список1);
        const double P = числоВыбранного(Список2);
        Метка2.setCaption(Список2.Text());
        // Bolt and nut differ in thread depth, and through it in the minor diameter; the pitch
        // diameter below is the same for both.
        const double глубина = Опция1.Value() ? buttress45::depthExternal(P) : buttress45::depthInternal(P);
        // The minor diameter from the depth as its label shows it.
        const double показанная = Модуль1::ОкруглитьДоПоТексту(глубина, 3);
        Метка3.setCaption(kit::formatNumber(показанная));
        Метка4.setCaption(диаметр(d));
        Метка5.setCaption(диаметр(buttress45::pitchDiameter(d, P)));
        // Uses the rounded depth so that the figures on the drawing agree: for d = 80 and a shown
        // depth of 8.678 it is 80 - 17.356 = 62.644.
        Метка6.setCaption(диаметр(d - 2 * показанная));
        Метка7.setCaption(QStringLiteral("УП ") + число(d) + QStringLiteral("x") + Список2.Text()
                          + QStringLiteral("x45° ГОСТ 13535-87"));
        // Computed for the nut as well, where the label is hidden, so it is already up to date
        // when the bolt is chosen again.
        Метка9.setCaption(радиус(buttress45::rootRadius(P), 1));
    });
}

KIT_FORM(Buttress45Window, "Rez_up45")
