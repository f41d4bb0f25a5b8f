/*
 * Shows the profile sizes of a metric instrument thread for a picked diameter and pitch, for the
 * screw or the nut. A new diameter runs Shag, which refills the pitch list and selects its last
 * entry, then AA, which reads both lists and the option and writes seven captions; a new pitch or
 * side goes to AA alone. Shag has to come first, as AA takes the pitch from the selection it
 * leaves. The background is painted from the hidden Picture1.
 */
#include "threads/instrument_thread_window.h"

#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/background.h"
#include "shell/shared/module1.h"
#include "threads/profile_drawings.h"
#include "threads/thread_calc.h"
#include "threads/thread_texts.h"
#include "threads/thread_window_util.h"

using namespace threads;

InstrumentThreadWindow::InstrumentThreadWindow()
    : kit::Form(QStringLiteral("Rez_metr_pr")),
      Picture1(this, QStringLiteral("Picture1"), {0, 0, 1920, 1920}),
      Список1(this, QStringLiteral("Список1"), {120, 120, 1095, 4065}),
      Метка2(this, QStringLiteral("Метка2"), {1335, 120, 870, 255}, QStringLiteral("Шаг")),
      Список2(this, QStringLiteral("Список2"), {1335, 405, 870, 1815}),
      Рамка1(this, QStringLiteral("Рамка1"), {2340, 60, 3450, 555}),
      Опция1(&Рамка1, QStringLiteral("Опция1"), {180, 195, 1500, 255}, QStringLiteral("для винта")),
      Опция2(&Рамка1, QStringLiteral("Опция2"), {1860, 195, 1500, 255}, QStringLiteral("для гайки")),
      Рисунок1(this, QStringLiteral("Рисунок1"), {2340, 735, 3420, 1920}),
      Изображение1(&Рисунок1, QStringLiteral("Изображение1"), {0, 0, 3420, 1920}),
      h(&Рисунок1, QStringLiteral("h"), {120, 120, 720, 255}),
      D1(&Рисунок1, QStringLiteral("D1"), {2640, 735, 780, 255}),
      D2(&Рисунок1, QStringLiteral("D2"), {2280, 1005, 1020, 255}),
      D3(&Рисунок1, QStringLiteral("D3"), {2040, 1260, 1020, 255}),
      P(&Рисунок1, QStringLiteral("P"), {1080, 1260, 720, 255}),
      Метка3(&Рисунок1, QStringLiteral("Метка3"), {40, 1260, 900, 255}),
      Метка1(this, QStringLiteral("Метка1"), {2340, 2805, 3450, 480}),
      Комманда1(this, QStringLiteral("Комманда1"), {4680, 3810, 1110, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Метрическая для приборостроения"));
    setStartCentered(true);
    setClientSize(5910, 4305);
    оформитьОкно(*this, 9.75);
    кнопкаВыход(Комманда1, *this);

    Picture1.setVisible(false);
    // The lambda is called on the spot to pull the diameters out of the table rows, in table
    // order.
    заполнить(Список1, [] {
        std::vector<std::string_view> d;
        for (const InstrumentRow& r : рядПрибор) d.push_back(r.diameter);
        return d;
    }());
    Рисунок1.setBorder(false);
    // The nut drawing is the box's own picture and the screw drawing an image covering it, so
    // hiding Изображение1 is enough to show the nut.
    Рисунок1.setPicture(kit::picture(drawings::metric(drawings::Side::Nut)));
    Изображение1.setPicture(kit::picture(drawings::metric(drawings::Side::Bolt)));
    for (kit::Label* l : {&h, &D1, &D2, &D3, &P, &Метка3}) {
        l->setTransparent(true);
        l->setAlignment(kit::AlignCenter);
    }
    h.setFont(kit::font(QStringLiteral("MS Sans Serif"), 9.75));
    Метка3.setAlignment(kit::AlignLeft);
    Метка1.setFont(kit::font(QStringLiteral("Arial"), 18, true));
    Метка1.setTransparent(true);
    Метка2.setTransparent(true);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Рамка1, &Опция1, &Опция2})
        c->setBackColor(kit::RGB(255, 255, 192));

    Список1.Click = [this] {
        Shag();
        AA();
    };
    Список2.Click = [this] { AA(); };
    Опция1.Click = [this] {
        Изображение1.setVisible(true);
        Метка3.setVisible(true);
        AA();
    };
    Опция2.Click = [this] {
        Изображение1.setVisible(false);
        // The root radius is shown for the screw alone; AA still writes its caption, so it is
        // current when the label returns.
        Метка3.setVisible(false);
        AA();
    };
}

void InstrumentThreadWindow::Form_Load()
{
    Picture1.setPicture(kit::picture(QStringLiteral("bitmap104")));
    выбратьТекст(Список1, QStringLiteral("3,5"));
    Опция1.setValue(true);
    Shag();
    AA();
}

void InstrumentThreadWindow::Form_Paint(QPainter& p) { ФонПлиткой(p, *this, Picture1.picture()); }

// With no pitches for the diameter the count is 0 and the index passed on is -1.
void InstrumentThreadWindow::Shag()
{
    заполнить(Список2, instrument::pitches(Список1.Text().toStdString()));
    // The coarsest pitch is the last one added.
    Список2.setListIndex(Список2.ListCount() - 1);
}

void InstrumentThreadWindow::AA()
{
    результаты.run([this] {
        const double шаг = числоВыбранного(Список2);
        const double d = числоВыбранного(Список1);
        const bool гайка = Опция2.Value();
        // Used for D3 and for the depth, which is half the difference because a diameter crosses
        // the profile on both sides: shown values of 3,5 and 3,121 would give 0,1895.
        const double внутренний = гайка ? metric::minorInternal(d, шаг) : metric::minorExternal(d, шаг);
        // The depth from the two diameters as their labels show them.
        const double глубина = (Модуль1::ЧислоКакВТексте(d) - Модуль1::ЧислоКакВТексте(внутренний)) / 2;
        // The label names do not follow the usual symbols: D1 shows the nominal diameter, D2 the
        // pitch diameter and D3 the minor one.
        D1.setCaption(диаметр(d));
        D3.setCaption(диаметр(внутренний, 3));
        D2.setCaption(диаметр(metric::pitchDiameter(d, шаг), 3));
        h.setCaption(сЗнаками(глубина, 3));
        P.setCaption(Список2.Text());
        Метка3.setCaption(радиус(metric::rootRadius(шаг), 2));
        // Built from the list texts, so a decimal comma stays: 3,5 and 0,35 give M3,5x0,35.
        Метка1.setCaption(QStringLiteral("M") + Список1.Text() + QStringLiteral("x") + Список2.Text());
    });
}

KIT_FORM(InstrumentThreadWindow, "Rez_metr_pr")
