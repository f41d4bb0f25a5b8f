/*
 * Lets the user pick a shaft diameter, execution, accuracy class, steel and count, and shows the
 * ring's dimensions on the drawings, its designation and the batch mass. A diameter pick rebuilds
 * the execution list, then sets the view and recomputes; an execution pick does the last two, and
 * the other inputs only recompute. The recomputation reads its inputs from the controls each time,
 * so no state is held between picks. The list position of the diameter is also the row number in
 * the ring table.
 */
#include "fasteners/retaining_rings_window.h"

#include "fasteners/retaining_rings_calc.h"
#include "fasteners/retaining_rings_pictures.h"
#include "fasteners/retaining_rings_tables.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/batch_count.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;
using shared::qs;

namespace {

// Shafts from 50 mm (position 35) on have rings of execution 2 too.
constexpr int kПерваяСИсполнением2 = 35;

QString ф(double x) { return QStringLiteral("ф") + kit::formatNumber(x); }

}  // namespace

// Builds the controls, fills the fixed lists and attaches the handlers; Комбо1 stays empty until a
// diameter is picked. Positions are in twips, 15 to a pixel: the 3150 x 2820 boxes hold the 210 x
// 188 px ring drawings exactly. Изображение1 and Изображение2 share one place, since one of them
// shows at a time, and the callouts are children of Рисунок1, so their positions count from its
// corner.
RetainingRingsWindow::RetainingRingsWindow()
    : kit::Form(QStringLiteral("Kolzo")),
      Метка1(this, QStringLiteral("Метка1"), {120, 120, 975, 435}, QStringLiteral("Условный диаметр")),
      Список1(this, QStringLiteral("Список1"), {240, 600, 735, 3375}),
      Рисунок1(this, QStringLiteral("Рисунок1"), {1200, 120, 7335, 2895}),
      Изображение2(&Рисунок1, QStringLiteral("Изображение2"), {0, 0, 3150, 2820}),
      Изображение1(&Рисунок1, QStringLiteral("Изображение1"), {0, 0, 3150, 2820}),
      Изображение3(&Рисунок1, QStringLiteral("Изображение3"), {3000, 0, 4155, 2820}),
      Метка0(&Рисунок1, QStringLiteral("Метка0"), {2160, 380, 855, 255}),
      Меткаd2(&Рисунок1, QStringLiteral("Меткаd2"), {2280, 1650, 855, 255}),
      МеткаAA(&Рисунок1, QStringLiteral("МеткаAA"), {0, 720, 615, 255}),
      МеткаL(&Рисунок1, QStringLiteral("МеткаL"), {360, 2450, 615, 255}),
      Меткаd3(&Рисунок1, QStringLiteral("Меткаd3"), {1680, 2320, 615, 255}),
      МеткаL1(&Рисунок1, QStringLiteral("МеткаL1"), {240, 2280, 615, 255}),
      Меткаb(&Рисунок1, QStringLiteral("Меткаb"), {3840, 890, 615, 255}),
      Меткаs(&Рисунок1, QStringLiteral("Меткаs"), {3600, 1400, 615, 255}),
      МеткаD(&Рисунок1, QStringLiteral("МеткаD"), {4800, 240, 735, 255}),
      МеткаD1(&Рисунок1, QStringLiteral("МеткаD1"), {5880, 240, 735, 255}),
      Меткаm(&Рисунок1, QStringLiteral("Меткаm"), {5280, 2460, 615, 255}),
      Меткаh(&Рисунок1, QStringLiteral("Меткаh"), {6480, 2460, 735, 255}),
      Метка2(this, QStringLiteral("Метка2"), {1200, 3120, 615, 435}, QStringLiteral("Испол- нение")),
      Комбо1(this, QStringLiteral("Комбо1"), {1200, 3600, 615, 315}),
      Метка3(this, QStringLiteral("Метка3"), {1920, 3120, 855, 435}, QStringLiteral("Класс точности")),
      Комбо2(this, QStringLiteral("Комбо2"), {2040, 3600, 615, 315}),
      Метка7(this, QStringLiteral("Метка7"), {3000, 3240, 855, 255}, QStringLiteral("Сталь")),
      Комбо3(this, QStringLiteral("Комбо3"), {2760, 3600, 1335, 315}),
      Метка5(this, QStringLiteral("Метка5"), {6000, 3240, 855, 255}, QStringLiteral("Кол-во")),
      Текст1(this, QStringLiteral("Текст1"), {5880, 3600, 1095, 315}),
      Метка6(this, QStringLiteral("Метка6"), {7560, 3240, 855, 255}, QStringLiteral("Масса")),
      Текст2(this, QStringLiteral("Текст2"), {7200, 3600, 1335, 315}),
      Метка8(this, QStringLiteral("Метка8"), {240, 4200, 2235, 255}, QStringLiteral("Условное обозначение:")),
      Текст3(this, QStringLiteral("Текст3"), {2520, 4200, 4455, 315}),
      Комманда1(this, QStringLiteral("Комманда1"), {7200, 4200, 1335, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Кольца пружинные упорные"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(8655, 4680);

    shared::useFontEverywhere(*this, shared::boldSansSerif());

    namespace pic = fasteners::pictures;
    Изображение1.setPicture(kit::picture(pic::кольцоВалаИсполнения1()));
    Изображение2.setPicture(kit::picture(pic::кольцоВалаИсполнения2()));
    Изображение3.setPicture(kit::picture(pic::канавкаКольцаВала()));
    Рисунок1.setBackColor(kit::RGB(255, 255, 255));

    // The callouts lie over the drawings: an opaque background would cover the lines beneath, and
    // the width has to follow captions of varying length.
    for (kit::Label* l : {&Метка0, &Меткаd2, &МеткаAA, &МеткаL, &Меткаd3, &МеткаL1, &Меткаb, &Меткаs, &МеткаD, &МеткаD1,
                          &Меткаm, &Меткаh}) {
        l->setTransparent(true);
        l->setAutoSize(true);
    }
    for (kit::Label* l : {&Метка1, &Метка2, &Метка3, &Метка7, &Метка5, &Метка6, &Метка8}) l->setTransparent(true);
    for (kit::Label* l : {&Метка1, &Метка2, &Метка3}) {
        l->setWordWrap(true);
        l->setAlignment(kit::AlignCenter);
    }
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3}) t->setAlignment(kit::AlignCenter);
    Комманда1.setBackColor(kit::RGB(192, 255, 192));

    // Items go in table order, because AA uses the list index as the row number; sorting this list
    // would pair diameters with the wrong rings.
    for (std::string_view д : fasteners::диаметрыКолецВалов) Список1.AddItem(qs(д));
    Комбо2.AddItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    for (std::string_view с : fasteners::сталиКолецВалов) Комбо3.AddItem(qs(с));

    shared::filterKeys(Текст1, НаборЧисло);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Комбо1, &Комбо2, &Комбо3, &Текст2, &Текст3})
        shared::filterKeys(*c, НаборПусто);

    // Attached before Form_Load makes the first selections, so that those already fill the window.
    Список1.Click = [this] { Список1_Click(); };
    Комбо1.Click = [this] { Комбо1_Click(); };
    Комбо2.Click = [this] { AA(); };
    Комбо3.Click = [this] { AA(); };
    Текст1.Change = [this] { AA(); };
    // A list text shortened with Backspace takes the designation with it at once.
    Комбо1.Change = [this] {
        // With no item matched the index is -1, which показатьИсполнение would take for execution
        // 2; the drawing is therefore left as it is and only the results are recomputed.
        if (Комбо1.ListIndex() >= 0) Комбо1_Click();
        else AA();
    };
    Комбо2.Change = Комбо3.Change = [this] { AA(); };
    Текст2.DblClick = [this] { ВКалькулятор(Текст2.Text()); };
    Комманда1.Click = [this] { Unload(); };
}

void RetainingRingsWindow::Form_Load()
{
    setBackColor(kit::RGB(245, 255, 250));
    // Goes first: its handler fills Комбо1, which has no items to select before that.
    Список1.setListIndex(0);
    Комбо1.setListIndex(0);
    Комбо2.setListIndex(0);
    Комбо3.setListIndex(fasteners::стальКольцаБезОбозначения);
    // Set last, when every list has its selection, so this change gives the first mass.
    Текст1.setText(QStringLiteral("1000"));
}

// Rebuilds the execution list for the new diameter and keeps execution 2 where the new ring has
// it: going from position 36 to 35 keeps it, going on to 34 falls back to execution 1.
void RetainingRingsWindow::Список1_Click()
{
    const int k = Список1.ListIndex();
    // Read before Clear, which drops the selection.
    const bool второе = k >= kПерваяСИсполнением2 && Комбо1.ListIndex() == 1;
    Комбо1.Clear();
    Комбо1.AddItem(QStringLiteral("1"));
    if (k >= kПерваяСИсполнением2) Комбо1.AddItem(QStringLiteral("2"));
    // Selecting the execution already shown raises no pick: its view is
    // applied here all the same.
    Комбо1.setListIndex(второе ? 1 : 0);
    показатьИсполнение();
    AA();
}

void RetainingRingsWindow::Комбо1_Click()
{
    показатьИсполнение();
    AA();
}

// Switches the drawing and the callouts that belong to one execution. Expects an item selected in
// Комбо1, as any index but 0 shows execution 2.
void RetainingRingsWindow::показатьИсполнение()
{
    const bool первое = Комбо1.ListIndex() == 0;
    // The drawings are transparent: the one of execution 2 beneath shows
    // only where the other is hidden.
    Изображение1.setVisible(первое);
    Изображение2.setVisible(!первое);
    МеткаAA.setVisible(первое);
    МеткаL1.setVisible(!первое);
    Меткаd3.setVisible(!первое);
    // The gap's figure stands on a different leader in each drawing: at 2450 twips (163 px) a 17
    // px label ends just above the line at 181 px, at 1680 (112 px) just above the one at 130 px.
    if (первое) МеткаL.Move(360, 2450);
    else МеткаL.Move(0, 1680);
}

// Recomputes everything from the current picks, from the least to the most demanding: the callouts
// need only a diameter, the designation also an execution, class and steel, the mass a readable
// count. A step that cannot be done leaves the earlier ones standing.
void RetainingRingsWindow::AA()
{
    результаты.run([this] {
        const int k = Список1.ListIndex();
        const auto р = fasteners::кольцоВала(k);
        // No diameter picked: nothing is written.
        if (!р) return;
        const QString D = Список1.Text();

        // The outer diameter is derived from d2 and b, not read as a field of the row.
        Метка0.setCaption(ф(fasteners::наружныйДиаметрКольцаВала(р->d2, р->b)) + QStringLiteral("*"));
        Меткаd2.setCaption(ф(р->d2));
        Меткаb.setCaption(kit::formatNumber(р->b));
        Меткаs.setCaption(kit::formatNumber(р->s));
        МеткаL.setCaption(kit::formatNumber(р->L));
        Меткаd3.setCaption(ф(р->d3));
        МеткаL1.setCaption(kit::formatNumber(fasteners::расстояниеОтверстияКольца(р->b)));
        МеткаD.setCaption(QStringLiteral("ф") + D);
        МеткаD1.setCaption(ф(р->D1));
        Меткаm.setCaption(kit::formatNumber(р->m));
        Меткаh.setCaption(kit::formatNumber(р->h) + QStringLiteral(" min"));
        МеткаAA.setCaption(qs(fasteners::уголКольцаВала(k)));

        // An execution, class or steel shortened by hand to a text the list
        // does not hold names no ring.
        const int исполнение = Комбо1.ListIndex(), класс = Комбо2.ListIndex(), сталь = Комбо3.ListIndex();
        if (исполнение >= 0 && класс >= 0 && сталь >= 0) {
            // The digit 2 joins the class letter without a space: for class A and 50 mm, "Кольцо
            // A50" becomes "Кольцо 2A50". The steel follows after a dot unless it is the default
            // one, which the designation omits.
            QString обозначение = исполнение == 0 ? QStringLiteral("Кольцо ") : QStringLiteral("Кольцо 2");
            обозначение += Комбо2.Text() + D;
            if (сталь != fasteners::стальКольцаБезОбозначения) обозначение += QStringLiteral(".") + Комбо3.Text();
            Текст3.setText(обозначение + QStringLiteral(" ГОСТ 13940-86"));
        }

        // An empty count is a normal state while retyping; callouts and designation are already
        // written and stay.
        if (Текст1.Text().isEmpty()) return;
        // A pasted count that does not read or overflows leaves the mass
        // empty. Each step as its text reads back, as the box shows it
        // between them.
        const double V = ЧислоКакВТексте(kit::checked(fasteners::объемКольцаВала(р->s, р->b, р->d2, р->L)));
        const double N = shared::количество(Текст1);
        const double m = ЧислоКакВТексте(kit::checked(fasteners::массаКолецВала(N, V)));
        // Rounded only here, to the gram: 1000 rings of 1234,5 mm³ weigh 9,690825 kg and show as
        // 9,691.
        Текст2.setText(kit::formatNumber(ОкруглитьДо(m, 3)));
    });
}

KIT_FORM(RetainingRingsWindow, "Kolzo")
