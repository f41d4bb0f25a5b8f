/*
 * Lets the user pick a self-tapping screw by standard, execution, diameter, length, pitch and
 * material group, and shows its drawing, dimensions, designation and the mass of a batch. The
 * handlers first bring dependent controls up to date, Pictur for the drawing and pitch options and
 * Dlina for the list of lengths, and then call AA, which reads the controls afresh and writes the
 * results. The index from стандарт() ties together the option buttons, the stored drawings and the
 * tables in fasteners, so they must all keep one order. Captions also carry data between steps: AA
 * builds the designation from the pitch label and extends the head diameter that Rasmer has
 * written.
 */
#include "fasteners/self_tapping_screws_window.h"

#include "fasteners/self_tapping_pictures.h"
#include "fasteners/tapping_wood_calc.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/style.h"
#include "kit/vb.h"
#include "shell/shared/batch_count.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;
using shared::qs;

namespace {

// The lookups in fasteners are given std::string keys; toStdString yields UTF-8.
std::string u8(const QString& s) { return s.toStdString(); }

// Put before the thread and head diameters on the drawing, so a thread of 2,5 reads ф2,5.
const QString ф = QStringLiteral("ф");

}  // namespace

// опции and чертежи hold addresses of member controls in the order 10619, 10620, 10621, 11650,
// 11651, 11652; that position is the standard's index everywhere else. The twelve И…_1 and И…_2
// images measure 4005 x 2400, which is the 267 x 160 px of the drawings at 15 twips per pixel.
SelfTappingScrewsWindow::SelfTappingScrewsWindow()
    : kit::Form(QStringLiteral("Wint_samores")),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 60, 1575, 855}),
      Опция1(&Рамка1, QStringLiteral("Опция1"), {120, 240, 1335, 255}, QStringLiteral("Крупный")),
      Опция2(&Рамка1, QStringLiteral("Опция2"), {120, 540, 1335, 255}, QStringLiteral("Мелкий")),
      Метка12(this, QStringLiteral("Метка12"), {1920, 180, 1215, 255}, QStringLiteral("Исполнение")),
      Комбо1(this, QStringLiteral("Комбо1"), {1920, 480, 975, 315}, kit::ComboBox::DropDownList),
      Метка20(this, QStringLiteral("Метка20"), {3360, 180, 1215, 255}, QStringLiteral("Количество ")),
      K(this, QStringLiteral("K"), {3360, 480, 1215, 315}),
      Рамка2(this, QStringLiteral("Рамка2"), {120, 1020, 4215, 1260}),
      Метка6(&Рамка2, QStringLiteral("Метка6"), {30, 90, 675, 255}, QStringLiteral(" 10619")),
      Метка7(&Рамка2, QStringLiteral("Метка7"), {720, 90, 675, 255}, QStringLiteral(" 10620 ")),
      Метка8(&Рамка2, QStringLiteral("Метка8"), {1410, 90, 675, 255}, QStringLiteral(" 10621 ")),
      Метка9(&Рамка2, QStringLiteral("Метка9"), {2100, 90, 675, 255}, QStringLiteral(" 11650 ")),
      Метка10(&Рамка2, QStringLiteral("Метка10"), {2790, 90, 675, 255}, QStringLiteral(" 11651 ")),
      Метка11(&Рамка2, QStringLiteral("Метка11"), {3480, 90, 675, 255}, QStringLiteral(" 11652 ")),
      И10619(&Рамка2, QStringLiteral("И10619"), {240, 360, 270, 510}),
      И10620(&Рамка2, QStringLiteral("И10620"), {930, 360, 270, 510}),
      И10621(&Рамка2, QStringLiteral("И10621"), {1620, 360, 270, 510}),
      И11650(&Рамка2, QStringLiteral("И11650"), {2310, 360, 270, 510}),
      И11651(&Рамка2, QStringLiteral("И11651"), {3000, 360, 270, 510}),
      И11652(&Рамка2, QStringLiteral("И11652"), {3690, 360, 270, 510}),
      О10619(&Рамка2, QStringLiteral("О10619"), {248, 930, 255, 255}),
      О10620(&Рамка2, QStringLiteral("О10620"), {938, 930, 255, 255}),
      О10621(&Рамка2, QStringLiteral("О10621"), {1628, 930, 255, 255}),
      О11650(&Рамка2, QStringLiteral("О11650"), {2318, 930, 255, 255}),
      О11651(&Рамка2, QStringLiteral("О11651"), {3008, 930, 255, 255}),
      О11652(&Рамка2, QStringLiteral("О11652"), {3698, 930, 255, 255}),
      Метка13(this, QStringLiteral("Метка13"), {4440, 1020, 2430, 255}, QStringLiteral("Номинальный диаметр резьбы")),
      Комбо2(this, QStringLiteral("Комбо2"), {4500, 1290, 975, 315}, kit::ComboBox::DropDownList),
      Метка16(this, QStringLiteral("Метка16"), {4500, 1680, 2295, 255}, QStringLiteral("Длина винта")),
      Комбо3(this, QStringLiteral("Комбо3"), {4500, 1950, 975, 315}, kit::ComboBox::DropDownList),
      Метка14(this, QStringLiteral("Метка14"), {4500, 2340, 1335, 255}, QStringLiteral("Шаг резьбы")),
      Метка15(this, QStringLiteral("Метка15"), {5760, 2310, 735, 285}),
      Метка17(this, QStringLiteral("Метка17"), {4500, 2730, 2295, 255}, QStringLiteral("Группа материала")),
      Комбо4(this, QStringLiteral("Комбо4"), {4500, 3000, 975, 315}, kit::ComboBox::DropDownList),
      Метка19(this, QStringLiteral("Метка19"), {4500, 3390, 2295, 255}, QStringLiteral("Марка материала")),
      Метка18(this, QStringLiteral("Метка18"), {4500, 3660, 2295, 495}),
      Рисунок1(this, QStringLiteral("Рисунок1"), {120, 2400, 4215, 2415}),
      Метка1(&Рисунок1, QStringLiteral("Метка1"), {840, 240, 735, 255}),
      Метка2(&Рисунок1, QStringLiteral("Метка2"), {1920, 240, 855, 255}),
      Метка3(&Рисунок1, QStringLiteral("Метка3"), {3000, 240, 855, 255}),
      Метка4(&Рисунок1, QStringLiteral("Метка4"), {840, 1520, 735, 255}),
      Метка5(&Рисунок1, QStringLiteral("Метка5"), {1200, 2000, 855, 255}),
      Текст1(this, QStringLiteral("Текст1"), {120, 4860, 4215, 315}),
      Метка21(this, QStringLiteral("Метка21"), {4500, 4290, 735, 255}, QStringLiteral("Масса")),
      MMMM(this, QStringLiteral("MMMM"), {5280, 4260, 1455, 315}),
      Комманда2(this, QStringLiteral("Комманда2"), {5520, 4800, 1215, 375}, QStringLiteral("Выход")),
      И10619_1(this, QStringLiteral("И10619_1"), {0, 0, 4005, 2400}),
      И10619_2(this, QStringLiteral("И10619_2"), {0, 0, 4005, 2400}),
      И10620_1(this, QStringLiteral("И10620_1"), {0, 0, 4005, 2400}),
      И10620_2(this, QStringLiteral("И10620_2"), {0, 0, 4005, 2400}),
      И10621_1(this, QStringLiteral("И10621_1"), {0, 0, 4005, 2400}),
      И10621_2(this, QStringLiteral("И10621_2"), {0, 0, 4005, 2400}),
      И11650_1(this, QStringLiteral("И11650_1"), {0, 0, 4005, 2400}),
      И11650_2(this, QStringLiteral("И11650_2"), {0, 0, 4005, 2400}),
      И11651_1(this, QStringLiteral("И11651_1"), {0, 0, 4005, 2400}),
      И11651_2(this, QStringLiteral("И11651_2"), {0, 0, 4005, 2400}),
      И11652_1(this, QStringLiteral("И11652_1"), {0, 0, 4005, 2400}),
      И11652_2(this, QStringLiteral("И11652_2"), {0, 0, 4005, 2400}),
      пин(this, 6360, 120),
      опции{&О10619, &О10620, &О10621, &О11650, &О11651, &О11652},
      чертежи{{&И10619_1, &И10619_2}, {&И10620_1, &И10620_2}, {&И10621_1, &И10621_2},
              {&И11650_1, &И11650_2}, {&И11651_1, &И11651_2}, {&И11652_1, &И11652_2}}
{
    setCaption(QStringLiteral("Винты-саморезы"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(true);
    setClientSize(6900, 5235);

    // Sets one font for the whole form, so it has to come before the loop below gives the standard
    // numbers their own Arial; the other way round it would replace that font.
    shared::useFontEverywhere(*this, shared::boldSansSerif());
    Рамка1.setCaption(QStringLiteral("Шаг резьбы"));
    Рамка2.setCaption(QString());
    Рисунок1.setBackColor(QColor(255, 255, 255));
    Метка15.setBackColor(kit::RGB(224, 224, 224));
    Метка15.setAlignment(kit::AlignCenter);
    // These labels lie on Рисунок1 over the drawing, so they are transparent to let its lines show
    // through.
    for (kit::Label* l : {&Метка1, &Метка2, &Метка3, &Метка4, &Метка5}) {
        l->setTransparent(true);
        l->setAlignment(kit::AlignCenter);
    }
    for (kit::TextBox* t : {&Текст1, &MMMM, &K}) t->setAlignment(kit::AlignCenter);

    // Both arrays run parallel to опции, so a single i addresses the number, thumbnail and option
    // of one standard.
    kit::Label* номера[] = {&Метка6, &Метка7, &Метка8, &Метка9, &Метка10, &Метка11};
    kit::Image* малые[] = {&И10619, &И10620, &И10621, &И11650, &И11651, &И11652};
    for (int i = 0; i < 6; ++i) {
        const QString подсказка = qs(fasteners::стандартыСаморезов[size_t(i)].подсказка);
        номера[i]->setFont(kit::font(QStringLiteral("Arial"), 8.25, true));
        номера[i]->setAlignment(kit::AlignCenter);
        малые[i]->setPicture(kit::picture(fasteners::pictures::малыйСаморез(i)));
        for (kit::Control* c : std::initializer_list<kit::Control*>{опции[i], малые[i], номера[i]})
            c->setToolTipText(подсказка);
        опции[i]->Click = [this] { Стандарт_Click(); };
        // A click on the thumbnail or number just selects the option and leaves the rest to the
        // option's own Click. The option pointer is copied into the lambda, so nothing refers to
        // the loop variable afterwards.
        малые[i]->Click = номера[i]->Click = [o = опции[i]] { o->setValue(true); };
        for (int e = 0; e < 2; ++e) {
            // The column e counts from 0 and executions from 1, hence e + 1. The images stay
            // hidden and serve as a store from which Pictur takes the picture for Рисунок1.
            чертежи[i][e]->setPicture(kit::picture(fasteners::pictures::саморез(i, e + 1)));
            чертежи[i][e]->setVisible(false);
        }
    }

    Комбо1.AddItems({QStringLiteral("1"), QStringLiteral("2")});
    for (std::string_view d : {"2,5", "3", "4", "5", "6", "8"}) Комбо2.AddItem(qs(d));
    for (const auto& г : fasteners::группыСаморезов) Комбо4.AddItem(qs(г.группа));

    // Just the count K gets the number key set; the lists and the two result boxes get the empty
    // one, as their text comes from the lists or from AA.
    shared::filterKeys(K, НаборЧисло);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Комбо1, &Комбо2, &Комбо3, &Комбо4, &MMMM, &Текст1})
        shared::filterKeys(*c, НаборПусто);

    // Handlers are attached after the lists above are filled, so filling them cannot start a
    // calculation. Pitch, length and count feed AA directly, while standard, execution, diameter
    // and material have something else to update first.
    Опция1.Click = Опция2.Click = [this] { AA(); };
    Комбо1.Click = [this] { Комбо1_Click(); };
    Комбо2.Click = [this] { Комбо2_Click(); };
    Комбо3.Click = [this] { AA(); };
    Комбо4.Click = [this] { Комбо4_Click(); };
    K.Change = [this] { AA(); };
    MMMM.DblClick = [this] { ВКалькулятор(MMMM.Text()); };
    Комманда2.Click = [this] { Unload(); };
}

// The order of the selections matters: Комбо3 has no lengths until Dlina has run for a diameter,
// so Комбо2 is set before it. The closing Pictur draws once both the standard and the execution
// are chosen.
void SelfTappingScrewsWindow::Form_Load()
{
    setBackColor(kit::RGB(245, 245, 240));
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Рамка1, &Рамка2, &Опция1, &Опция2, &О10619, &О10620,
                                                                &О10621, &О11650, &О11651, &О11652})
        c->setBackColor(kit::RGB(245, 245, 240));
    пин.начать(true);
    Опция1.setValue(true);
    О10619.setValue(true);
    Комбо1.setListIndex(0);
    Комбо2.setListIndex(0);
    Комбо3.setListIndex(0);
    Комбо4.setListIndex(0);
    // With 1000 pieces the batch mass equals Масса1000 before rounding.
    K.setText(QStringLiteral("1000"));
    Pictur();
}

// Gives the index 0..5 of the chosen standard, or -1 when no option is set; callers must test for
// -1 before indexing a table with it.
int SelfTappingScrewsWindow::стандарт() const
{
    for (int i = 0; i < 6; ++i)
        if (опции[i]->Value()) return i;
    return -1;
}

void SelfTappingScrewsWindow::Стандарт_Click()
{
    // Pictur goes first because it may switch the pitch back to Опция1, and AA reads that choice
    // for the pitch and the designation.
    Pictur();
    AA();
}

void SelfTappingScrewsWindow::Комбо1_Click()
{
    Pictur();
    AA();
}

void SelfTappingScrewsWindow::Комбо2_Click()
{
    // The lengths depend on the diameter, so the list is rebuilt before AA reads the chosen
    // length.
    Dlina();
    AA();
}

void SelfTappingScrewsWindow::Комбо4_Click()
{
    // A group that is not found leaves the previous material text in place. AA still follows,
    // because the group is part of the designation.
    if (const auto* г = fasteners::группаСаморезов(u8(Комбо4.Text())))
        Метка18.setCaption(qs(г->строка1) + QChar(10) + QChar(13) + qs(г->строка2));
    AA();
}

// Refills the lengths for the chosen diameter and selects the first, so an earlier choice of
// length is dropped even if the new diameter offers it too. Without a matching row the list stays
// empty, and AA then stops before the dimensions and the designation.
void SelfTappingScrewsWindow::Dlina()
{
    Комбо3.Clear();
    double d = 0;
    const bool число = kit::tryParseNumber(Комбо2.Text(), &d);
    const auto* ряд = fasteners::длиныДиаметра(u8(Комбо2.Text()), число, d);
    if (!ряд) return;
    for (int i = 0; i < ряд->сколько; ++i) Комбо3.AddItem(QString::number(ряд->длины[size_t(i)]));
    Комбо3.setListIndex(0);
}

// Adapts the form to the standard and execution. A standard for which заостренный holds has no
// choice of pitch: Опция1 is forced and Опция2 hidden. Опция2 is made visible first, so it returns
// when another kind of standard is picked.
void SelfTappingScrewsWindow::Pictur()
{
    const int с = стандарт();
    Опция2.setVisible(true);
    if (с >= 0 && fasteners::заостренный(с)) {
        Опция1.setValue(true);
        Опция2.setVisible(false);
    }
    // Метка4 carries the height of the raised part, a dimension drawn for the raised countersunk
    // head alone.
    Метка4.setVisible(с >= 0 && fasteners::головкаСтандарта(с) == fasteners::ГоловкаВинта::Полупотайная);
    double исполнение = 0;
    if (с < 0 || !kit::tryParseNumber(Комбо1.Text(), &исполнение)) return;
    // The test keeps the column within the two stored drawings: execution 2 takes index 1.
    if (исполнение == 1 || исполнение == 2) Рисунок1.setPicture(чертежи[с][int(исполнение) - 1]->picture());
}

// Writes the head's dimensions for the chosen diameter. Метка3 receives the bare value here; AA
// adds the ф after this call.
void SelfTappingScrewsWindow::Rasmer()
{
    const int с = стандарт();
    if (с < 0) return;
    double d = 0;
    const bool число = kit::tryParseNumber(Комбо2.Text(), &d);
    const auto* г = fasteners::головкаДиаметра(u8(Комбо2.Text()), число, d);
    if (!г) return;
    switch (fasteners::головкаСтандарта(с)) {
    // The raised countersunk head shares its diameter and height with the countersunk one, so
    // after its extra dimension it falls through on purpose.
    case fasteners::ГоловкаВинта::Полупотайная: Метка4.setCaption(qs(г->fПолупотайной)); [[fallthrough]];
    case fasteners::ГоловкаВинта::Потайная:
        Метка3.setCaption(qs(г->dПотайной));
        Метка1.setCaption(qs(г->kПотайной));
        break;
    case fasteners::ГоловкаВинта::Полукруглая:
        Метка3.setCaption(qs(г->dПолукруглой));
        Метка1.setCaption(qs(г->kПолукруглой));
        break;
    }
}

// Recalculates everything shown from the current state of the controls. The steps run from what
// needs least input to what needs most: the pitch needs a diameter, the designation a full
// selection, and the mass a count as well, so a missing count still leaves the first two up to
// date.
void SelfTappingScrewsWindow::AA()
{
    результаты.run([this] {
        const int с = стандарт();
        const QString диаметр = Комбо2.Text();
        const QString длина = Комбо3.Text();
        double d = 0;
        const bool число = kit::tryParseNumber(диаметр, &d);
        // The pitch is written before the designation is put together, since that takes the fine
        // pitch back from this label.
        if (const auto* ш = fasteners::шагДиаметра(u8(диаметр), число, d))
            Метка15.setCaption(qs(Опция1.Value() ? ш->крупный : ш->мелкий));
        // Until the lists are filled at load there is nothing more to show.
        if (с < 0 || диаметр.isEmpty() || длина.isEmpty() || Комбо1.Text().isEmpty()) return;
        // Must precede the Метка3 line below, which prefixes the value Rasmer has just written.
        Rasmer();
        Метка2.setCaption(ф + диаметр);
        Метка3.setCaption(ф + Метка3.displayText());
        Метка5.setCaption(длина);

        // The designation does not depend on the count: it follows the
        // choice even when the count does not read.
        double исполнение = 0;
        // Execution 1 is left out of the designation and the other is written as 2-: diameter 4
        // begins as "Винт 4" or "Винт 2-4".
        const bool первое = kit::tryParseNumber(Комбо1.Text(), &исполнение) && исполнение == 1;
        QString обозначение = (первое ? QStringLiteral("Винт ") : QStringLiteral("Винт 2-")) + диаметр;
        // Only a fine pitch is named, between diameter and length; a coarse one is left out.
        if (Опция2.Value()) обозначение += QStringLiteral("x") + Метка15.displayText();
        обозначение += QStringLiteral("x") + длина + QStringLiteral(".") + Комбо4.Text() + QStringLiteral(" ГОСТ ")
            + qs(fasteners::стандартыСаморезов[size_t(с)].номер);
        Текст1.setText(обозначение);

        // A count that does not read or overflows leaves no mass.
        Масса1000 = 0;
        const double L = kit::parseNumber(длина);
        fasteners::массаСаморезов(fasteners::головкаСтандарта(с), u8(диаметр), L, Масса1000);
        // An empty count ends the work here, with the designation already written.
        if (K.Text().isEmpty()) return;
        const double N = shared::количество(K);
        // Масса1000 is for a thousand screws, so it is divided by 1000 to get one: 250 pieces at 4
        // per thousand give 250 * 0.004 = 1.
        const double m = kit::checked(N * (Масса1000 / 1000));
        MMMM.setText(kit::formatNumber(ОкруглитьПоВеличинеПоТексту(m, ЛестницаМассыШурупов)));
    });
}

// The name is the same string that the constructor passes to kit::Form.
KIT_FORM(SelfTappingScrewsWindow, "Wint_samores")
