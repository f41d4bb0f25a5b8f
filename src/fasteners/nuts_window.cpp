/*
 * Gives the dimensions, designation and batch mass of hex nuts in the upper panel and of special
 * nuts in the lower one. Both panels take the same path: choosing a standard or kind refills the
 * size list (Резьба, Резьба1), then the record is looked up, cut into fields, shown over the
 * drawing and turned into a mass (AA, спецГайка). The material in Комбо2 and the count in Текст6
 * are shared, so a change to either runs both panels through обеПанели. The flag заполняется keeps
 * the size lists' Change handlers quiet during a refill, and the other edits clear a result whose
 * text names nothing.
 */
#include "fasteners/nuts_window.h"

#include "fasteners/material_box.h"
#include "fasteners/nuts_calc.h"
#include "fasteners/nuts_pictures.h"
#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/batch_count.h"
#include "shell/shared/fastener_materials.h"
#include "shell/shared/item_texts.h"
#include "shell/shared/module1.h"
#include "shell/shared/packed_row.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;
using fasteners::СпецГайки;
using shared::qs;

namespace {

// These words are more than list entries: Комбо3's text goes unchanged to размерыГаек and
// размерГайкиПоУмолчанию, so a new spelling here has to be matched there.
const QString крупный = QStringLiteral("крупный");
const QString мелкий = QStringLiteral("мелкий");

const QColor темноКрасный = kit::RGB(128, 0, 0);
const QColor выделение = kit::RGB(0, 0, 128);
const QColor желтый = kit::RGB(255, 255, 0);

// The tables hold UTF-8 and toStdString gives UTF-8, so a text with a Cyrillic letter, such as
// М20, can be looked up in them as it is.
std::string u8(const QString& s) { return s.toStdString(); }

QString число(double x) { return kit::formatNumber(x); }

// Where the captions of a special nut stand over its drawing (top, left in
// twips); a left of 0 leaves the caption where it was.
struct Место {
    // Top comes before left, the reverse of Move's arguments: {950, 2760} ends up as Move(2760,
    // 950).
    int top, left;
};
struct МестаПодписей {
    Место м20, м21, м22, м23;
};
// The captions of the top row stand two pixels below 920, their place:
// there the digits, taller in the program's font, met the circles of the
// option buttons above them.
constexpr int верхПодписей = 950;
// One row for each special kind, indexed by the number that выбранныйВид returns; within a row,
// the places of Метка20 to Метка23 in turn. At 15 twips to a pixel (96 dpi) the two pixels added
// to 920 make 950. Метка23 is shown for the first kind only, so the other rows hold {0, 0} for it.
constexpr МестаПодписей местаПодписей[] = {
    {{верхПодписей, 2760}, {1160, 2880}, {2080, 3000}, {2080, 3960}},
    {{верхПодписей, 2760}, {1250, 2950}, {2080, 3200}, {0, 0}},
    {{верхПодписей, 2760}, {верхПодписей, 3750}, {2080, 3200}, {0, 0}},
    {{верхПодписей, 2600}, {верхПодписей, 3600}, {2080, 3200}, {0, 0}},
    {{верхПодписей, 2760}, {1250, 2950}, {2080, 3200}, {0, 0}},
};

void поставить(kit::Label& метка, Место м)
{
    if (м.left != 0) метка.Move(м.left, м.top);
}

}  // namespace

// Rectangles are left, top, width and height in twips, within the parent named first. At 15 twips
// to a pixel the image boxes match the drawings: 2100 x 1980 is the 140 x 132 px of a hex nut,
// 2175 x 1560 the 145 x 104 px of a special one, so a size has to change in both places. C++
// builds members in the order the class declares them, not in the order of this list, so Рисунок1
// and Рисунок2 must be declared before the controls placed in them. The body sets looks and
// handlers; the starting values come in Form_Load.
NutsWindow::NutsWindow()
    : kit::Form(QStringLiteral("ФормаГайки")),
      Рисунок1(this, QStringLiteral("Рисунок1"), {120, 120, 5055, 2895}),
      Рисунок2(this, QStringLiteral("Рисунок2"), {120, 3120, 5055, 2775}),
      Метка18(this, QStringLiteral("Метка18"), {5400, 720, 1575, 735}, QStringLiteral("Материал или его плотность")),
      Комбо2(this, QStringLiteral("Комбо2"), {5280, 1560, 1695, 360}),
      Метка5(this, QStringLiteral("Метка5"), {5520, 2280, 1455, 255}, QStringLiteral("Количество")),
      Текст6(this, QStringLiteral("Текст6"), {5640, 2640, 1095, 375}, QStringLiteral("Текст6")),
      Параметр1(this, QStringLiteral("Параметр1"), {5400, 2040, 1455, 345}, QStringLiteral("Параметр1")),
      Параметр2(this, QStringLiteral("Параметр2"), {5400, 3360, 1335, 345}, QStringLiteral("Параметр2")),
      Комманда2(this, QStringLiteral("Комманда2"), {5520, 5400, 1215, 375}, QStringLiteral("Выход")),
      Метка1(&Рисунок1, QStringLiteral("Метка1"), {120, 120, 735, 375}, QStringLiteral("ГОСТ")),
      Комбо1(&Рисунок1, QStringLiteral("Комбо1"), {960, 120, 1455, 360}),
      Метка4(&Рисунок1, QStringLiteral("Метка4"), {480, 720, 1575, 255}, QStringLiteral("Исполнение: ")),
      Опция1(&Рисунок1, QStringLiteral("Опция1"), {240, 960, 495, 255}, QStringLiteral("1")),
      Опция2(&Рисунок1, QStringLiteral("Опция2"), {1080, 960, 495, 255}, QStringLiteral("2")),
      Опция8(&Рисунок1, QStringLiteral("Опция8"), {1920, 960, 495, 255}, QStringLiteral("3")),
      Метка2(&Рисунок1, QStringLiteral("Метка2"), {120, 1320, 735, 375}, QStringLiteral("Шаг")),
      Комбо3(&Рисунок1, QStringLiteral("Комбо3"), {960, 1320, 1455, 360}),
      Метка3(&Рисунок1, QStringLiteral("Метка3"), {120, 2040, 975, 255}, QStringLiteral("Резьба")),
      DD1(&Рисунок1, QStringLiteral("DD1"), {960, 2040, 1455, 360}),
      Метка7(&Рисунок1, QStringLiteral("Метка7"), {2880, 2040, 735, 255}, QStringLiteral("Масса")),
      Текст1(&Рисунок1, QStringLiteral("Текст1"), {3720, 2040, 1215, 360}, QStringLiteral("Текст1")),
      Метка6(&Рисунок1, QStringLiteral("Метка6"), {120, 2520, 4815, 255}, QStringLiteral("Метка6")),
      Изображение1(&Рисунок1, QStringLiteral("Изображение1"), {2760, 0, 2100, 1980}),
      Изображение2(&Рисунок1, QStringLiteral("Изображение2"), {2760, 0, 2100, 1980}),
      Изображение8(&Рисунок1, QStringLiteral("Изображение8"), {2760, 0, 2100, 1980}),
      Метка8(&Рисунок1, QStringLiteral("Метка8"), {3000, 160, 735, 255}, QStringLiteral("S30")),
      Метка9(&Рисунок1, QStringLiteral("Метка9"), {3720, 760, 975, 255}, QStringLiteral("М20")),
      Метка10(&Рисунок1, QStringLiteral("Метка10"), {3720, 1620, 735, 255}, QStringLiteral("18")),
      Метка13(&Рисунок2, QStringLiteral("Метка13"), {60, 0, 855, 255}, QStringLiteral("3032-76")),
      Метка11(&Рисунок2, QStringLiteral("Метка11"), {1020, 0, 855, 255}, QStringLiteral("6393-73")),
      Метка14(&Рисунок2, QStringLiteral("Метка14"), {1980, 0, 855, 255}, QStringLiteral("8918-69")),
      Метка15(&Рисунок2, QStringLiteral("Метка15"), {2940, 0, 855, 255}, QStringLiteral("11860-85")),
      Метка12(&Рисунок2, QStringLiteral("Метка12"), {4020, 0, 855, 255}, QStringLiteral("11871-88")),
      Изображение3(&Рисунок2, QStringLiteral("Изображение3"), {120, 240, 735, 480}),
      Изображение4(&Рисунок2, QStringLiteral("Изображение4"), {1080, 240, 735, 480}),
      Изображение5(&Рисунок2, QStringLiteral("Изображение5"), {2040, 240, 735, 480}),
      Изображение6(&Рисунок2, QStringLiteral("Изображение6"), {3000, 240, 735, 480}),
      Изображение7(&Рисунок2, QStringLiteral("Изображение7"), {4080, 240, 735, 480}),
      Опция3(&Рисунок2, QStringLiteral("Опция3"), {360, 720, 255, 240}),
      Опция4(&Рисунок2, QStringLiteral("Опция4"), {1320, 720, 255, 240}),
      Опция5(&Рисунок2, QStringLiteral("Опция5"), {2280, 720, 255, 240}),
      Опция6(&Рисунок2, QStringLiteral("Опция6"), {3240, 720, 255, 240}),
      Опция7(&Рисунок2, QStringLiteral("Опция7"), {4320, 720, 255, 240}),
      И_3032(&Рисунок2, QStringLiteral("И_3032"), {2640, 840, 2175, 1560}),
      И_6393(&Рисунок2, QStringLiteral("И_6393"), {2640, 840, 2175, 1560}),
      И_8918(&Рисунок2, QStringLiteral("И_8918"), {2640, 840, 2175, 1560}),
      И_11860(&Рисунок2, QStringLiteral("И_11860"), {2640, 840, 2175, 1560}),
      И_11871(&Рисунок2, QStringLiteral("И_11871"), {2640, 840, 2175, 1560}),
      Метка16(&Рисунок2, QStringLiteral("Метка16"), {120, 960, 1575, 255}, QStringLiteral("Резьба")),
      DD2(&Рисунок2, QStringLiteral("DD2"), {120, 1200, 1575, 360}),
      Метка17(&Рисунок2, QStringLiteral("Метка17"), {120, 1980, 735, 255}, QStringLiteral("Масса")),
      Текст2(&Рисунок2, QStringLiteral("Текст2"), {960, 1920, 1215, 360}, QStringLiteral("Текст2")),
      Метка26(&Рисунок2, QStringLiteral("Метка26"), {120, 1560, 2655, 375}, QStringLiteral("Метка26")),
      Метка19(&Рисунок2, QStringLiteral("Метка19"), {120, 2400, 4815, 255}, QStringLiteral("Метка19")),
      Метка20(&Рисунок2, QStringLiteral("Метка20"), {2760, верхПодписей, 975, 255}, QStringLiteral("Метка20")),
      Метка21(&Рисунок2, QStringLiteral("Метка21"), {2880, 1160, 975, 255}, QStringLiteral("Метка21")),
      Метка22(&Рисунок2, QStringLiteral("Метка22"), {3000, 2080, 975, 255}, QStringLiteral("Метка22")),
      Метка23(&Рисунок2, QStringLiteral("Метка23"), {3960, 2080, 975, 255}, QStringLiteral("Метка23")),
      пин(this, 6000, 240)
{
    setCaption(QStringLiteral("Гайки"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(true);
    setClientSize(7095, 6030);

    shared::useFontEverywhere(*this, shared::boldSansSerif());
    Комманда2.setBackColor(kit::RGB(255, 128, 128));
    for (kit::PictureBox* p : {&Рисунок1, &Рисунок2}) p->setBackColor(QColor(255, 255, 255));
    // These two boxes stay out of sight: AA and спецГайка put the record they found into them and
    // read its fields back from there.
    for (kit::TextBox* t : {&Параметр1, &Параметр2}) t->setVisible(false);

    Метка18.setAlignment(kit::AlignCenter);
    Метка18.setWordWrap(true);
    Метка18.setForeColor(kit::RGB(128, 0, 128));
    Комбо2.setForeColor(kit::RGB(128, 0, 128));
    Метка5.setAlignment(kit::AlignCenter);
    for (kit::OptionButton* o : {&Опция1, &Опция2, &Опция8}) o->setForeColor(темноКрасный);
    for (kit::OptionButton* o : {&Опция1, &Опция2, &Опция8, &Опция3, &Опция4, &Опция5, &Опция6, &Опция7})
        o->setBackColor(QColor(255, 255, 255));
    for (kit::Label* l : {&Метка6, &Метка19}) {
        l->setAlignment(kit::AlignCenter);
        l->setBackColor(выделение);
        l->setForeColor(желтый);
    }
    Метка26.setForeColor(kit::RGB(0, 0, 128));
    for (kit::Label* l : {&Метка18, &Метка5, &Метка1, &Метка4, &Метка2, &Метка3, &Метка7, &Метка16, &Метка17, &Метка26})
        l->setTransparent(true);
    for (kit::Label* l : {&Метка8, &Метка9, &Метка10, &Метка13, &Метка11, &Метка14, &Метка15, &Метка12, &Метка20,
                          &Метка21, &Метка22, &Метка23}) {
        // Captions such as Метка8 stand on top of a drawing, where a filled background would cover
        // its lines.
        l->setTransparent(true);
        l->setAlignment(kit::AlignCenter);
    }
    for (kit::TextBox* t : {&Текст6, &Текст1, &Текст2}) t->setAlignment(kit::AlignCenter);

    // The drawings, and the option, miniature and label of each special kind
    // sharing its title.
    namespace pic = fasteners::pictures;
    Изображение1.setPicture(kit::picture(pic::гайка[1]));
    Изображение2.setPicture(kit::picture(pic::гайка[2]));
    Изображение8.setPicture(kit::picture(pic::гайка[3]));
    // One index has to mean the same kind in these four arrays, in the picture ids, in СпецГайки,
    // in местаПодписей and in the option lists handed to выбранныйВид. A kind added or moved in
    // one of them must be added or moved in all.
    kit::Image* чертежи[] = {&И_3032, &И_6393, &И_8918, &И_11860, &И_11871};
    kit::Image* малые[] = {&Изображение3, &Изображение4, &Изображение5, &Изображение6, &Изображение7};
    kit::Label* номера[] = {&Метка13, &Метка11, &Метка14, &Метка15, &Метка12};
    kit::OptionButton* опции[] = {&Опция3, &Опция4, &Опция5, &Опция6, &Опция7};
    for (int i = 0; i < 5; ++i) {
        чертежи[i]->setPicture(kit::picture(pic::спецГайка[i]));
        малые[i]->setPicture(kit::picture(pic::малаяГайка[i]));
        const QString подсказка = qs(fasteners::подсказкаСпецГаек(СпецГайки(i)));
        for (kit::Control* c : std::initializer_list<kit::Control*>{опции[i], малые[i], номера[i]})
            c->setToolTipText(подсказка);
        // The index is captured by value because the handler runs after the loop has ended. The
        // miniature and the number set the option instead of calling ВыборСпецГаек themselves, so
        // the option's mark and the drawing stay together.
        опции[i]->Click = [this, i] { ВыборСпецГаек(i); };
        // A click on the miniature or the number selects the option.
        малые[i]->Click = номера[i]->Click = [o = опции[i]] { o->setValue(true); };
    }
    Изображение8.setVisible(false);
    // The drawings lie under the options and captions that reach over them.
    for (kit::Image* и : чертежи) и->lower();

    // Starting texts: each box and list its own name.
    for (kit::ComboBox* c : {&Комбо2, &Комбо1, &Комбо3, &DD1, &DD2}) {
        c->setText(c->name());
        c->lineEdit()->setAlignment(Qt::AlignCenter);
    }
    Комбо1.AddItems(shared::textsOf(fasteners::стандартыГаек, [&](const auto& с) { return qs(с.номер); }));
    Комбо3.AddItems({крупный, мелкий});
    fasteners::настроитьСписокМатериалов(Комбо2);

    shared::filterKeys(Текст6, НаборЧисло);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Комбо1, &Комбо3, &DD1, &Текст1})
        shared::filterKeys(*c, НаборПусто);

    Комбо1.Click = [this] { Комбо1_Click(); };
    Комбо3.Click = [this] { Комбо3_Click(); };
    DD1.Click = [this] { DD1_Click(); };
    Комбо2.Change = [this] { Комбо2_Change(); };
    Комбо2.Click = Текст6.Click = [this] { обеПанели(); };
    Текст6.Change = [this] { Текст6_Change(); };
    // A standard or size shortened with Backspace names no nut, or (М20 cut
    // to М2) another one: what it gave goes at once, or the other nut shows.
    // An emptied standard is asked for.
    Комбо1.Change = [this] {
        // An empty text goes through AA for the sake of its message. A listed standard is left to
        // Комбо1_Click, which has to refill the pitches and sizes as well.
        if (Комбо1.Text().isEmpty()) AA();
        else if (!Комбо1.items().contains(Комбо1.Text())) гайка.clear();
    };
    // A pitch cut short names no sizes: the size shown goes with the nut.
    Комбо3.Change = [this] {
        // A listed pitch needs nothing here, since Комбо3_Click refills the sizes for it.
        if (Комбо3.items().contains(Комбо3.Text())) return;
        Метка9.setCaption(QString());
        гайка.clear();
    };
    DD1.Change = [this] {
        // Резьба empties and refills DD1 while the flag is set. Without this test a half-filled
        // list would be searched, and the nut cleared or computed for a size about to be replaced.
        if (заполняется) return;
        if (DD1.items().contains(DD1.Text())) {
            DD1_Click();
        } else {
            Метка9.setCaption(QString());
            гайка.clear();
        }
    };
    DD2.Change = [this] {
        // The same guard for Резьба1, which runs AA1 itself once DD2 is filled.
        if (заполняется) return;
        if (DD2.items().contains(DD2.Text())) AA1();
        else спец.clear();
    };
    Опция1.Click = [this] { Опция1_Click(); };
    Опция2.Click = [this] { Опция2_Click(); };
    Опция8.Click = [this] { Опция8_Click(); };
    DD2.Click = [this] { DD2_Click(); };
    Текст1.DblClick = [this] { ВКалькулятор(Текст1.Text()); };
    Текст2.DblClick = [this] { ВКалькулятор(Текст2.Text()); };
    Комманда2.Click = [this] { Unload(); };
}

void NutsWindow::Form_Load()
{
    setBackColor(kit::RGB(255, 235, 235));
    пин.начать(true);
    // The boxes still hold their names here: the computations these steps
    // set off find nothing, and the last steps replace what they showed.
    Опция1.setValue(true);
    Опция3.setValue(true);
    Опция8.setVisible(false);
    Текст6.setText(QStringLiteral("1000"));
    Комбо1.setText(QStringLiteral("5915-70"));
    // Form_Load does not call Комбо1_Click, so it sets the tooltip itself. The pointer is used
    // without a test: the table of standards has to keep its entry for 5915-70.
    Комбо1.setToolTipText(qs(fasteners::стандартГайки("5915-70")->подсказка));
    Комбо2.setText(QStringView(Модуль1::МатериалыМетиз[0].название).toString());
    // The standard and the pitch must both be in place before Резьба below, which picks the sizes
    // by these two texts.
    Комбо3.setText(крупный);
    DD1.setText(QString());
    // Neither is a result: the size over the drawing follows DD1, the other
    // label is blank. The results are emptied by the runs that end the load.
    Метка9.setCaption(QString());
    Метка26.setCaption(QString());
    показатьИсполнение(Изображение1);
    Очистить();
    И_3032.setVisible(true);
    // Lists come before results: Резьба fills DD1, and AA then reads the size it left there.
    // Резьба relies on its caller to run AA, while Резьба1 ends with AA1 on its own.
    Резьба();
    AA();
    Резьба1();
    AA1();
}

// ---- hex nuts ----------------------------------------------------------------------

void NutsWindow::Комбо1_Click()
{
    const std::string стандарт = u8(Комбо1.Text());
    if (const auto* с = fasteners::стандартГайки(стандарт)) Комбо1.setToolTipText(qs(с->подсказка));
    // Both pitches are put back first, since a standard with three executions leaves only крупный
    // in the list.
    Комбо3.Clear();
    Комбо3.AddItems({крупный, мелкий});
    // The number of executions decides which option buttons are offered. Whichever branch is
    // taken, the choice goes back to execution 1 and to крупный, and Резьба runs before AA,
    // because AA looks up the size that Резьба has just put into DD1.
    switch (fasteners::исполненийГайки(стандарт)) {
    case 2:
        Комбо3.setText(крупный);
        Метка4.setVisible(true);
        Опция1.setValue(true);
        Опция1.setVisible(true);
        Опция2.setVisible(true);
        Опция8.setVisible(false);
        Резьба();
        AA();
        return;
    case 3:
        for (kit::Control* c : std::initializer_list<kit::Control*>{&Метка4, &Опция1, &Опция2, &Опция8})
            c->widget()->setVisible(true);
        Комбо3.Clear();
        // A standard with three executions is offered with крупный alone; мелкий returns when
        // Комбо1_Click next runs for another kind of standard.
        Комбо3.AddItem(крупный);
        break;
    default:
        Метка4.setVisible(false);
        // Hiding a button does not unset it, and AA reads the buttons' values, not their
        // visibility. Were Опция8 still set from the standard before, the designation would be
        // made for execution 3 with no button in view to show it.
        Опция1.setValue(true);
        for (kit::Control* c : std::initializer_list<kit::Control*>{&Опция1, &Опция2, &Опция8})
            c->widget()->setVisible(false);
        break;
    }
    Опция1.setValue(true);
    Комбо3.setText(крупный);
    Резьба();
    AA();
}

void NutsWindow::Комбо3_Click()
{
    // AA does not read the pitch. It is carried by the size text, as in М20х1,5, so the sizes have
    // to be refilled before the nut is looked up.
    Резьба();
    AA();
}

void NutsWindow::DD1_Click()
{
    Метка9.setCaption(DD1.Text());
    AA();
}

void NutsWindow::показатьИсполнение(kit::Image& чертеж)
{
    // The three drawings share one rectangle, so just one of them may be visible. They are told
    // apart by address: чертеж must be one of these members, or all three end up hidden.
    for (kit::Image* и : {&Изображение1, &Изображение2, &Изображение8}) и->setVisible(и == &чертеж);
}

void NutsWindow::Опция1_Click()
{
    // The execution chooses the drawing and enters the designation in AA. The record is looked up
    // without it and the mass formula does not take it, so switching between 1, 2 and 3 leaves the
    // mass as it was.
    показатьИсполнение(Изображение1);
    AA();
}

void NutsWindow::Опция2_Click()
{
    показатьИсполнение(Изображение2);
    AA();
}

void NutsWindow::Опция8_Click()
{
    показатьИсполнение(Изображение8);
    AA();
}

void NutsWindow::Резьба()
{
    // Holds back DD1.Change during the refill. It has to be false again at the end, or the user's
    // later edits of the size would be ignored.
    заполняется = true;
    DD1.Clear();
    DD1.AddItems(shared::textsOf(fasteners::размерыГаек(u8(Комбо3.Text()), u8(Комбо1.Text())),
                                 [&](std::string_view р) { return qs(р); }));
    // The default is chosen by the pitch alone, so it is AA that finds out whether the standard
    // has a record for this size.
    DD1.setText(qs(fasteners::размерГайкиПоУмолчанию(u8(Комбо3.Text()))));
    заполняется = false;
    // With DD1.Change held back, the size over the drawing has to be brought up to date here.
    Метка9.setCaption(DD1.Text());
}

void NutsWindow::AA()
{
    гайка.run([this] {
        if (Комбо1.Text().isEmpty()) throw kit::Failed{QStringLiteral("Уточните номер ГОСТа"), &Комбо1};
        const std::string стандарт = u8(Комбо1.Text());
        const std::string размер = u8(DD1.Text());
        // A standard or size text shortened by hand names no nut: nothing is
        // shown rather than the nut looked up before.
        const std::string_view запись = fasteners::записьГайки(стандарт, размер);
        if (запись.empty()) {
            // This call throws kit::Failed when the material or the count is empty, so their
            // message comes even without a nut. Only with both filled in does the run end with
            // kit::Incomplete.
            нужныМатериалИКоличество();
            throw kit::Incomplete{};
        }
        Параметр1.setText(qs(запись));
        // The positions depend on the standard because the height field is 4 characters wide in
        // some records and 3 in others. In "S 30H18  M71,44" the number after M starts at the
        // eleventh character, in "S 12H6,5M4,07" at the tenth. With the wrong layout the mass
        // would lose its first digit or begin with the letter.
        const auto п = fasteners::поляГайки(стандарт);
        const QString ряд = Параметр1.Text();
        const double S = shared::fieldNumber(ряд, п.S, п.длинаS);
        const double H = shared::fieldNumber(ряд, п.H, п.длинаH);
        const double M = shared::fieldNumber(ряд, п.M, п.длинаM);
        // For the record "S 30H18  M71,44" the captions read S30 and 18. They are written ahead of
        // the checks on material and count, on which they do not depend.
        Метка8.setCaption(QStringLiteral("S") + число(S));
        Метка10.setCaption(число(H));
        // With neither Опция2 nor Опция8 set the execution is 1, so the number is in the range 1
        // to 3 whatever the buttons' state.
        const int исполнение = Опция2.Value() ? 2 : Опция8.Value() ? 3 : 1;
        Метка6.setCaption(qs(fasteners::обозначениеГайки(исполнение, размер, стандарт)));
        // Only the mass depends on the density and the count: when either does
        // not read, the mass alone is empty.
        нужныМатериалИКоличество();
        // A size without an entry in поправкиШага gives an empty text, which counts as a
        // correction of 0. For М20х1,5 the entry is about 0.1498 g per millimetre of height, which
        // over a height of 18 mm makes about 2.7 g.
        const std::string_view c = fasteners::поправкаШага(размер);
        const double поправка = c.empty() ? 0 : kit::parseTableNumber(qs(c));
        const double ρ = fasteners::плотностьИзСписка(Комбо2.Text());
        const double N = shared::количество(Текст6);
        const double m = kit::checked(fasteners::массаПартииГаек(M, H, поправка, ρ, N));
        Текст1.setText(число(ОкруглитьПоВеличинеПоТексту(m, ЛестницаМассыПартии7)));
    });
}

// The material, then the count, as the bolts ask for them.
void NutsWindow::нужныМатериалИКоличество()
{
    // A throw ends the run, so with both boxes empty only the material is asked for.
    if (Комбо2.Text().isEmpty()) throw kit::Failed{QStringLiteral("Уточните материал или его плотность"), &Комбо2};
    if (Текст6.Text().isEmpty()) throw kit::Failed{shared::уточнитеКоличество, &Текст6};
}

// ---- special nuts --------------------------------------------------------------------

void NutsWindow::Очистить()
{
    // The five drawings lie in the same rectangle, so all are hidden before one is shown.
    for (kit::Image* и : {&И_3032, &И_6393, &И_8918, &И_11860, &И_11871}) и->setVisible(false);
}

void NutsWindow::ВыборСпецГаек(int вид)
{
    Очистить();
    kit::Image* чертежи[] = {&И_3032, &И_6393, &И_8918, &И_11860, &И_11871};
    // вид is used as an index and must be 0 to 4. Резьба1 does not receive it but reads the kind
    // from the option buttons again, so the option has to be set by the time this method runs.
    чертежи[вид]->setVisible(true);
    Резьба1();
}

void NutsWindow::DD2_Click() { AA1(); }

namespace {

// The special kind of the first option set, or -1.
int выбранныйВид(std::initializer_list<const kit::OptionButton*> опции)
{
    // The position in the list is the kind's number, so callers must pass the buttons in the order
    // of СпецГайки.
    int i = 0;
    for (const kit::OptionButton* o : опции) {
        if (o->Value()) return i;
        ++i;
    }
    return -1;
}

}  // namespace

void NutsWindow::Резьба1()
{
    // Keeps DD2.Change from running AA1 on the emptied list; the one run wanted comes at the end,
    // when the new key is in place.
    заполняется = true;
    DD2.Clear();
    DD2.setText(QString());
    Метка16.setCaption(QStringLiteral("Резьба"));
    const int вид = выбранныйВид({&Опция3, &Опция4, &Опция5, &Опция6, &Опция7});
    if (вид >= 0) {
        // The keys of Г8918 are designations and not threads, so the caption over the list changes
        // with them. It is set back to the thread's caption above for the other kinds.
        if (СпецГайки(вид) == СпецГайки::Г8918) Метка16.setCaption(QStringLiteral("Обозначение"));
        const auto ключи = fasteners::ключиСпецГаек(СпецГайки(вид));
        DD2.AddItems(shared::textsOf(ключи, [&](std::string_view к) { return qs(к); }));
        // The first key becomes the choice, so the kind must have at least one: front() on an
        // empty list is undefined.
        DD2.setText(qs(ключи.front()));
    }
    заполняется = false;
    AA1();
}

void NutsWindow::AA1()
{
    спец.run([this] { спецГайка(); });
}

void NutsWindow::спецГайка()
{
    // Hidden before anything can throw, so the fourth caption does not outlive a change from Г3032
    // to another kind or to a key without a record.
    Метка23.setVisible(false);
    const int номер = выбранныйВид({&Опция3, &Опция4, &Опция5, &Опция6, &Опция7});
    // A text that is no key of the kind (shortened or typed by hand) names no
    // nut: nothing is shown rather than the nut looked up before.
    const std::string ключ = u8(DD2.Text());
    // With no option set номер is -1, which is neither a kind nor an index into местаПодписей. The
    // empty record takes such a run out by the branch below, before either use.
    const std::string_view запись = номер < 0 ? std::string_view() : fasteners::записьСпецГайки(СпецГайки(номер), ключ);
    if (запись.empty()) {
        нужныМатериалИКоличество();
        throw kit::Incomplete{};
    }
    const СпецГайки вид = СпецГайки(номер);
    Параметр2.setText(qs(запись));
    const QString ряд = Параметр2.Text();
    const auto п = fasteners::поляСпецГайки(вид);
    // Reads a field as a number and formats it again, so the spaces that pad a field do not reach
    // the caption.
    const auto поле = [&ряд](int начало, int длина) { return число(shared::fieldNumber(ряд, начало, длина)); };
    const QString ф = QStringLiteral("ф");
    switch (вид) {
    case СпецГайки::Г3032:
        Метка23.setVisible(true);
        Метка20.setCaption(поле(п.L, п.длинаL));
        Метка21.setCaption(DD2.Text());
        Метка22.setCaption(ф + поле(п.D, п.длинаD));
        Метка23.setCaption(поле(п.H, п.длинаH));
        break;
    // These two kinds have the same captions in the same order; only their places differ, by their
    // rows in местаПодписей.
    case СпецГайки::Г6393:
    case СпецГайки::Г11871:
        Метка20.setCaption(ф + поле(п.D, п.длинаD));
        Метка21.setCaption(DD2.Text());
        Метка22.setCaption(поле(п.H, п.длинаH));
        break;
    case СпецГайки::Г8918:
        Метка20.setCaption(QStringLiteral("S") + поле(п.S, п.длинаS));
        Метка21.setCaption(поле(п.H, п.длинаH));
        // Here the key in DD2 is a designation, so the thread's caption is put together from the
        // record: the letter М and the number in п.D.
        Метка22.setCaption(QStringLiteral("М") + поле(п.D, п.длинаD));
        break;
    case СпецГайки::Г11860:
        Метка20.setCaption(QStringLiteral("S") + поле(п.S, п.длинаS));
        Метка21.setCaption(поле(п.H, п.длинаH));
        Метка22.setCaption(DD2.Text());
        break;
    }
    // The labels are shared by all the kinds, so they are moved on each run and not just when the
    // kind changes. номер is known to be 0 to 4 here, as a record was found.
    const МестаПодписей& м = местаПодписей[номер];
    поставить(Метка20, м.м20);
    поставить(Метка21, м.м21);
    поставить(Метка22, м.м22);
    поставить(Метка23, м.м23);
    Метка19.setCaption(qs(fasteners::обозначениеСпецГайки(вид, ключ)));
    нужныМатериалИКоличество();
    // The mass is read with a fixed width of 10 characters, unlike the fields above, whose lengths
    // come from п. The kind's factor is applied before the density and the count come in.
    const double масса1000 = shared::fieldNumber(ряд, п.M, 10) * fasteners::множительМассыСпецГаек(вид);
    const double ρ = fasteners::плотностьИзСписка(Комбо2.Text());
    const double N = shared::количество(Текст6);
    const double m = kit::checked(fasteners::массаПартииСпецГаек(масса1000, ρ, N));
    // The same rounding ladder as in AA, so that masses of like size are shown alike in both
    // panels.
    Текст2.setText(число(ОкруглитьПоВеличинеПоТексту(m, ЛестницаМассыПартии7)));
}

// ---- shared inputs -------------------------------------------------------------------

void NutsWindow::массыБезВвода()
{
    // Only the mass boxes are named, because the dimensions and designations do not depend on the
    // material or the count.
    гайка.clear({&Текст1});
    спец.clear({&Текст2});
}

// The material and the count feed both panels: both masses go before either
// panel runs, so none for the inputs before stands beside a message (which
// the user's action says once, after both).
void NutsWindow::обеПанели()
{
    // AA may stop at a missing input before it writes a mass, and AA1 has not run yet at that
    // point; clearing both first keeps an old mass from standing in either panel.
    массыБезВвода();
    AA();
    AA1();
}

// An emptied material is asked for when the user leaves the box.
void NutsWindow::Комбо2_Change() { обеПанели(); }

// Runs on each edit of the count, so an emptied box also comes here and is met by
// нужныМатериалИКоличество.
void NutsWindow::Текст6_Change() { обеПанели(); }

// The name is the same one the constructor hands to kit::Form; the two should be changed together.
KIT_FORM(NutsWindow, "ФормаГайки")
