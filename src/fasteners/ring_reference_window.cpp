/*
 * Shows the dimensions of a flat retaining ring and its groove on three drawings, for a shaft or a
 * bore of the nominal diameter picked in the list. The position in Список1 serves as the row
 * number in the ring tables, and the choice in Комбо00 decides which table is read. A change
 * between shaft and bore runs down a chain in which each step reads the selection left before it:
 * the list is refilled, the variants are rebuilt, the pictures are swapped and the labels are
 * written.
 */
#include "fasteners/ring_reference_window.h"

#include "fasteners/retaining_rings_tables.h"
#include "fasteners/ring_reference_pictures.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

using shared::qs;

namespace {

QString число(double x) { return kit::formatNumber(x); }
QString диаметр(double x) { return QStringLiteral("ф") + число(x); }

// The stock drawings lie beyond the right edge of the window.
kit::Tw запас(int i) { return {8000 + i * 100, 0, 90, 90}; }

}  // namespace

// Members are constructed in the order the header declares them, not in the order written here, so
// Рисунок1 has to stay declared ahead of the images and labels that take it as parent. The
// handlers are attached at the end, once the fixed lists are filled; the first selections are left
// to Form_Load.
RingReferenceWindow::RingReferenceWindow()
    : kit::Form(QStringLiteral("Kolzo1")),
      Метка4(this, QStringLiteral("Метка4"), {120, 120, 1575, 255}, QStringLiteral("Применяемость:")),
      Комбо00(this, QStringLiteral("Комбо00"), {120, 360, 1815, 315}, kit::ComboBox::DropDownList),
      Метка2(this, QStringLiteral("Метка2"), {2400, 240, 735, 375}, QStringLiteral("Испол- нение")),
      Комбо1(this, QStringLiteral("Комбо1"), {2400, 720, 615, 315}, kit::ComboBox::DropDownList),
      Метка8(this, QStringLiteral("Метка8"), {3120, 240, 1335, 375}, QStringLiteral("Вариант исполнения")),
      Комбо11(this, QStringLiteral("Комбо11"), {3480, 720, 615, 315}, kit::ComboBox::DropDownList),
      Метка3(this, QStringLiteral("Метка3"), {5400, 240, 975, 375}, QStringLiteral("Класс точности")),
      Комбо2(this, QStringLiteral("Комбо2"), {5520, 720, 615, 315}, kit::ComboBox::DropDownList),
      Метка1(this, QStringLiteral("Метка1"), {120, 960, 1095, 495}, QStringLiteral("Условный диаметр")),
      Список1(this, QStringLiteral("Список1"), {240, 1440, 735, 3375}),
      Метка7(this, QStringLiteral("Метка7"), {2160, 1200, 975, 255}, QStringLiteral("Сталь")),
      Комбо3(this, QStringLiteral("Комбо3"), {2040, 1440, 1335, 315}, kit::ComboBox::DropDownList),
      Метка5(this, QStringLiteral("Метка5"), {3720, 1200, 735, 255}, QStringLiteral("Кол-во")),
      Текст1(this, QStringLiteral("Текст1"), {3600, 1440, 1095, 285}, QStringLiteral("1000")),
      Метка6(this, QStringLiteral("Метка6"), {5400, 1200, 855, 255}, QStringLiteral("Масса")),
      Текст2(this, QStringLiteral("Текст2"), {5040, 1440, 1335, 285}),
      Рисунок1(this, QStringLiteral("Рисунок1"), {1080, 1920, 5415, 2895}),
      Изо1(&Рисунок1, QStringLiteral("Изо1"), {0, 0, 2775, 2850}),
      Изо2(&Рисунок1, QStringLiteral("Изо2"), {2760, 0, 960, 2850}),
      Изо3(&Рисунок1, QStringLiteral("Изо3"), {3720, 0, 1500, 2850}),
      Метка9(&Рисунок1, QStringLiteral("Метка9"), {2040, 480, 735, 255}),
      Метка10(&Рисунок1, QStringLiteral("Метка10"), {2160, 1640, 735, 255}),
      Метка11(&Рисунок1, QStringLiteral("Метка11"), {240, 2520, 615, 255}),
      Метка18(&Рисунок1, QStringLiteral("Метка18"), {0, 810, 375, 255}),
      Метка12(&Рисунок1, QStringLiteral("Метка12"), {3360, 960, 375, 255}),
      Метка13(&Рисунок1, QStringLiteral("Метка13"), {3240, 1400, 495, 255}),
      Метка14(&Рисунок1, QStringLiteral("Метка14"), {4080, 100, 735, 255}),
      Метка15(&Рисунок1, QStringLiteral("Метка15"), {4080, 400, 735, 255}),
      Метка17(&Рисунок1, QStringLiteral("Метка17"), {3600, 2370, 615, 255}),
      Метка16(&Рисунок1, QStringLiteral("Метка16"), {4560, 2370, 855, 255}),
      Изо13940_1(this, QStringLiteral("Изо13940_1"), запас(0)),
      Изо13940_2(this, QStringLiteral("Изо13940_2"), запас(1)),
      Изо13941_1(this, QStringLiteral("Изо13941_1"), запас(2)),
      Изо13941_2(this, QStringLiteral("Изо13941_2"), запас(3)),
      Изо13940_3(this, QStringLiteral("Изо13940_3"), запас(4)),
      Изо13940_4(this, QStringLiteral("Изо13940_4"), запас(5)),
      Изо13940_5(this, QStringLiteral("Изо13940_5"), запас(6)),
      Изо13941_5(this, QStringLiteral("Изо13941_5"), запас(7))
{
    setCaption(QStringLiteral("Кольца упорные"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(true);
    setClientSize(6735, 5295);

    namespace pic = fasteners::pictures;
    // Each suffix becomes a picture id, "13940_1" giving flat-ring-13940_1, and must match one
    // registered with the drawings.
    const std::array<std::pair<kit::Image*, const char*>, 8> запасные{{{&Изо13940_1, "13940_1"},
                                                                       {&Изо13940_2, "13940_2"},
                                                                       {&Изо13941_1, "13941_1"},
                                                                       {&Изо13941_2, "13941_2"},
                                                                       {&Изо13940_3, "13940_3"},
                                                                       {&Изо13940_4, "13940_4"},
                                                                       {&Изо13940_5, "13940_5"},
                                                                       {&Изо13941_5, "13941_5"}}};
    for (const auto& [изо, номер] : запасные) {
        изо->setPicture(kit::picture(pic::плоскоеКольцо(номер)));
        // These images only hold pictures for Iso to copy into Изо1, Изо2 and Изо3.
        изо->setVisible(false);
    }
    Рисунок1.setBackColor(kit::RGB(255, 255, 255));

    shared::useFontEverywhere(*this, shared::boldSansSerif());
    for (kit::Label* l : {&Метка2, &Метка8, &Метка3, &Метка1, &Метка7}) {
        l->setAlignment(kit::AlignCenter);
        l->setWordWrap(true);
    }
    for (kit::Label* l : {&Метка4, &Метка2, &Метка8, &Метка3, &Метка1, &Метка7, &Метка5, &Метка6})
        l->setTransparent(true);
    // These labels lie over the drawings, where an opaque background would cover the lines
    // beneath.
    for (kit::Label* l :
         {&Метка9, &Метка10, &Метка11, &Метка18, &Метка12, &Метка13, &Метка14, &Метка15, &Метка17, &Метка16})
        l->setTransparent(true);
    for (kit::Label* l : {&Метка12, &Метка13, &Метка17}) l->setAlignment(kit::AlignCenter);
    Метка15.setAlignment(kit::AlignRight);
    for (kit::TextBox* t : {&Текст1, &Текст2}) t->setAlignment(kit::AlignCenter);

    // Position 0 has to stay the shaft entry, since дляВалов tests the index and not the text.
    Комбо00.AddItems({QStringLiteral("для валов"), QStringLiteral("для отверстий")});
    // Position 0 selects the plain section in Iso, position 1 the one with chamfers.
    Комбо1.AddItems({QStringLiteral("1"), QStringLiteral("2")});
    Комбо2.AddItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    Комбо3.AddItems({QStringLiteral("70"), QStringLiteral("75"), QStringLiteral("85"), QStringLiteral("60Г"),
                     QStringLiteral("65Г"), QStringLiteral("55С2"), QStringLiteral("60С2"), QStringLiteral("60С2А"),
                     QStringLiteral("70С3А"), QStringLiteral("55ХГР"), QStringLiteral("50ХФА"),
                     QStringLiteral("60С2Н2А"), QStringLiteral("60С2ХА"), QStringLiteral("60С2ХФА"),
                     QStringLiteral("65С2ВА")});
    // Class, steel and count feed no result and the mass is never written:
    // the window shows only what it computes.
    for (kit::Control* c :
         std::initializer_list<kit::Control*>{&Метка3, &Комбо2, &Метка7, &Комбо3, &Метка5, &Текст1, &Метка6, &Текст2})
        c->widget()->setVisible(false);

    Комбо00.Click = [this] { Комбо00_Click(); };
    Список1.Click = [this] { Список1_Click(); };
    // The variant decides the ring drawing and, for shafts, whether AA shows the angle label,
    // hence both calls.
    Комбо11.Click = [this] {
        Iso();
        AA();
    };
    Комбо1.Click = [this] {
        Iso();
        AA();
    };
    Комбо2.Click = [this] { AA(); };
    Комбо3.Click = [this] { AA(); };
    Текст1.Change = [this] { AA(); };
}

void RingReferenceWindow::Form_Load()
{
    setBackColor(kit::RGB(245, 255, 250));
    // Set before Vid runs, which reads this selection to choose between shaft and bore diameters.
    Комбо00.setListIndex(0);
    Комбо1.setListIndex(0);
    // The constructor leaves Комбо11 empty and Ispol supplies its entries, so there may be nothing
    // to select yet.
    if (Комбо11.ListCount() > 0) Комбо11.setListIndex(0);
    Комбо2.setListIndex(0);
    // Position 4 is 65Г; a steel inserted ahead of it would shift the default.
    Комбо3.setListIndex(4);
    Vid();
}

void RingReferenceWindow::Комбо00_Click()
{
    // Ispol needs the row Vid selects, and Iso and AA need the variant Ispol selects; another
    // order would pair the new table with a stale variant.
    Vid();
    Ispol();
    Iso();
    AA();
}

// The variants depend on the ring, so they are rebuilt before the pictures are chosen. AA is not
// called directly: the way to it is the Click handler of Комбо11, which the selection at the end
// of Ispol has to raise.
void RingReferenceWindow::Список1_Click()
{
    Ispol();
    Iso();
}

bool RingReferenceWindow::сОтверстиями() const
{
    const int k = Список1.ListIndex();
    // The same position means a different ring in each table. Without a row the answer is false,
    // and no variant with holes is offered.
    const auto р = дляВалов() ? fasteners::кольцоВала(k) : fasteners::кольцоОтверстия(k);
    return р && р->d3 > 0;
}

// The entries must keep the order of the table rows, because a ring is looked up by its list
// position and not by its text.
void RingReferenceWindow::Vid()
{
    Список1.Clear();
    if (дляВалов())
        for (std::string_view d : fasteners::диаметрыКолецВалов) Список1.AddItem(qs(d));
    else
        for (std::string_view d : fasteners::диаметрыКолецОтверстий) Список1.AddItem(qs(d));
    Список1.setListIndex(0);
}

// Shaft rings get variants 1 and 2 if d3 is above 0, otherwise 1 alone with the choice hidden.
// Bore rings get 1 and 2, and a 3 if d3 is above 0.
void RingReferenceWindow::Ispol()
{
    Комбо11.Clear();
    // Shown again first, as an earlier shaft ring without holes may have hidden both.
    Комбо11.setVisible(true);
    Метка8.setVisible(true);
    Комбо11.AddItem(QStringLiteral("1"));
    if (дляВалов()) {
        if (сОтверстиями()) Комбо11.AddItem(QStringLiteral("2"));
        else {
            Комбо11.setVisible(false);
            Метка8.setVisible(false);
        }
    } else {
        Комбо11.AddItem(QStringLiteral("2"));
        if (сОтверстиями()) Комбо11.AddItem(QStringLiteral("3"));
    }
    // Needed even when the box is hidden, since Iso and AA still read its index.
    Комбо11.setListIndex(0);
}

void RingReferenceWindow::Iso()
{
    Изо2.setPicture(Комбо1.ListIndex() == 0 ? Изо13940_3.picture() : Изо13940_4.picture());
    Изо3.setPicture(дляВалов() ? Изо13940_5.picture() : Изо13941_5.picture());
    const int вариант = Комбо11.ListIndex();
    const bool большое = сОтверстиями();
    if (дляВалов()) {
        if (вариант == 0) Изо1.setPicture(Изо13940_1.picture());
        else if (большое) Изо1.setPicture(Изо13940_2.picture());
    } else {
        if (вариант == 0) Изо1.setPicture(Изо13941_1.picture());
        else if (вариант == 1 || !большое) Изо1.setPicture(Изо13941_2.picture());
        else Изо1.setPicture(Изо13940_2.picture());
    }
}

void RingReferenceWindow::AA()
{
    // Every position of the list has its row: a run finds none only while
    // the list is refilled.
    результаты.run([this] {
        const int k = Список1.ListIndex();
        const QString d = QStringLiteral("ф") + Список1.Text();
        if (дляВалов()) {
            // Hidden before the lookup, so that a run ending in Incomplete does not leave the
            // angle of the previous ring showing.
            Метка18.setVisible(false);
            const auto р = fasteners::кольцоВала(k);
            if (!р) throw kit::Incomplete{};
            // The list's own text serves as the nominal diameter; D1 below it is the groove
            // diameter.
            Метка14.setCaption(d);
            Метка15.setCaption(диаметр(р->D1));
            Метка10.setCaption(диаметр(р->d2));
            Метка9.setCaption(диаметр(fasteners::наружныйДиаметрКольцаВала(р->d2, р->b)) + QStringLiteral("*"));
            Метка13.setCaption(число(р->s));
            Метка12.setCaption(число(р->b));
            Метка11.setCaption(число(р->L));
            Метка17.setCaption(число(р->m));
            Метка16.setCaption(число(р->h) + QStringLiteral("min"));
            Метка18.setCaption(qs(fasteners::уголКольцаВала(k)));
            // The angle belongs to the notch, which the first shaft drawing has and the second
            // lacks.
            Метка18.setVisible(Комбо11.ListIndex() == 0);
            return;
        }
        const auto р = fasteners::кольцоОтверстия(k);
        if (!р) throw kit::Incomplete{};
        Метка12.setCaption(число(р->b));
        Метка17.setCaption(число(р->m));
        Метка16.setCaption(число(р->h) + QStringLiteral("min"));
        // A bore ring is measured outside in its free state: the outer
        // diameter is d2 and the inner one derived, marked like the shaft
        // ring's outer.
        Метка14.setCaption(d);
        Метка15.setCaption(диаметр(р->D1));
        Метка9.setCaption(диаметр(р->d2));
        // The ring's width is taken off on both sides: d2 of 32 with b of 3 would give 26, shown
        // as ф26*.
        Метка10.setCaption(диаметр(р->d2 - 2 * р->b) + QStringLiteral("*"));
        Метка13.setCaption(число(р->s));
        Метка11.setCaption(число(р->L));
        // The bore drawing carries its angle.
        Метка18.setVisible(false);
    });
}

KIT_FORM(RingReferenceWindow, "Kolzo1")
