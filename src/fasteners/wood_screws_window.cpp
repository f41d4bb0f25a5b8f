/*
 * Offers a standard, diameter, length, execution, material and count for wood screws, and shows
 * the drawing, head sizes, designation and batch mass. A choice of standard or diameter makes
 * Param cut the table row into two masses and two lengths, kept as members. Dlina and Ispol fill
 * their lists from those lengths, Kartinka picks the drawing by standard and execution, and AA
 * works out everything shown. Param therefore has to run before Dlina, Ispol and AA whenever the
 * standard or diameter changes.
 */
#include "fasteners/wood_screws_window.h"

#include "fasteners/screw_materials.h"
#include "fasteners/self_tapping_pictures.h"
#include "fasteners/tapping_wood_calc.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/batch_count.h"
#include "shell/shared/module1.h"
#include "shell/shared/packed_row.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;
using fasteners::СтандартШурупов;
using shared::qs;

namespace {

// Indexed by the number that стандарт() returns, and used for both the captions and the
// designation. The order must stay that of опции and of the rows of чертежи.
const QString номера[4] = {QStringLiteral("1144-80"), QStringLiteral("1145-80"), QStringLiteral("1146-80"),
                           QStringLiteral("11473-75")};

QString число(double x) { return kit::formatNumber(x); }

}  // namespace

// The large images И1144_1 to И11473_1 are stores of drawings: they stay hidden, and Kartinka
// copies the picture of one into Рисунок1. In чертежи the row is the standard and the column is
// the execution less one; the last standard has a single drawing, so the rest of its row is null.
WoodScrewsWindow::WoodScrewsWindow()
    : kit::Form(QStringLiteral("ФормаШурупы")),
      Рамка1(this, QStringLiteral("Рамка1"), {60, 0, 4380, 855}),
      М1(&Рамка1, QStringLiteral("М1"), {60, 150, 1035, 255}, номера[0]),
      М2(&Рамка1, QStringLiteral("М2"), {1140, 150, 1035, 255}, номера[1]),
      М3(&Рамка1, QStringLiteral("М3"), {2220, 150, 1035, 255}, номера[2]),
      М4(&Рамка1, QStringLiteral("М4"), {3300, 150, 1035, 255}, номера[3]),
      О1144(&Рамка1, QStringLiteral("О1144"), {180, 480, 255, 255}),
      О1145(&Рамка1, QStringLiteral("О1145"), {1260, 480, 255, 255}),
      О1146(&Рамка1, QStringLiteral("О1146"), {2340, 480, 255, 255}),
      О11473(&Рамка1, QStringLiteral("О11473"), {3420, 480, 255, 255}),
      И1144(&Рамка1, QStringLiteral("И1144"), {480, 465, 510, 270}),
      И1145(&Рамка1, QStringLiteral("И1145"), {1560, 465, 510, 270}),
      И1146(&Рамка1, QStringLiteral("И1146"), {2640, 465, 510, 270}),
      И11473(&Рамка1, QStringLiteral("И11473"), {3720, 465, 510, 270}),
      Рисунок1(this, QStringLiteral("Рисунок1"), {120, 930, 4215, 2415}),
      Метка1(&Рисунок1, QStringLiteral("Метка1"), {840, 240, 735, 255}),
      Метка2(&Рисунок1, QStringLiteral("Метка2"), {1920, 240, 855, 255}),
      Метка3(&Рисунок1, QStringLiteral("Метка3"), {3000, 240, 855, 255}),
      Метка4(&Рисунок1, QStringLiteral("Метка4"), {840, 1520, 735, 255}),
      Метка5(&Рисунок1, QStringLiteral("Метка5"), {1200, 2000, 855, 255}),
      Метка6(this, QStringLiteral("Метка6"), {120, 3480, 1035, 255}, QStringLiteral("Материал")),
      Комбо4(this, QStringLiteral("Комбо4"), {1200, 3450, 1455, 315}, kit::ComboBox::DropDownList),
      Комбо2(this, QStringLiteral("Комбо2"), {120, 3870, 975, 315}, kit::ComboBox::DropDownList),
      Метка13(this, QStringLiteral("Метка13"), {1200, 3900, 3195, 255}, QStringLiteral("Номинальный диаметр резьбы")),
      Комбо3(this, QStringLiteral("Комбо3"), {120, 4290, 975, 315}, kit::ComboBox::DropDownList),
      Метка16(this, QStringLiteral("Метка16"), {1200, 4320, 1455, 255}, QStringLiteral("Длина винта")),
      Комбо1(this, QStringLiteral("Комбо1"), {120, 4710, 975, 315}, kit::ComboBox::DropDownList),
      Метка12(this, QStringLiteral("Метка12"), {1200, 4740, 1215, 255}, QStringLiteral("Исполнение")),
      Метка20(this, QStringLiteral("Метка20"), {2580, 4740, 795, 255}, QStringLiteral("Кол-во ")),
      K(this, QStringLiteral("K"), {3360, 4710, 1035, 315}),
      Текст1(this, QStringLiteral("Текст1"), {120, 5130, 4275, 315}),
      Метка21(this, QStringLiteral("Метка21"), {120, 5610, 735, 255}, QStringLiteral("Масса")),
      MMMM(this, QStringLiteral("MMMM"), {840, 5580, 1455, 315}),
      Комманда2(this, QStringLiteral("Комманда2"), {3180, 5550, 1215, 375}, QStringLiteral("Выход")),
      И1144_1(this, QStringLiteral("И1144_1"), {0, 0, 4005, 2400}),
      И1144_2(this, QStringLiteral("И1144_2"), {0, 0, 4005, 2400}),
      И1144_3(this, QStringLiteral("И1144_3"), {0, 0, 4005, 2400}),
      И1144_4(this, QStringLiteral("И1144_4"), {0, 0, 4005, 2400}),
      И1145_1(this, QStringLiteral("И1145_1"), {0, 0, 4005, 2400}),
      И1145_2(this, QStringLiteral("И1145_2"), {0, 0, 4005, 2400}),
      И1145_3(this, QStringLiteral("И1145_3"), {0, 0, 4005, 2400}),
      И1145_4(this, QStringLiteral("И1145_4"), {0, 0, 4005, 2400}),
      И1146_1(this, QStringLiteral("И1146_1"), {0, 0, 4005, 2400}),
      И1146_2(this, QStringLiteral("И1146_2"), {0, 0, 4005, 2400}),
      И1146_3(this, QStringLiteral("И1146_3"), {0, 0, 4005, 2400}),
      И1146_4(this, QStringLiteral("И1146_4"), {0, 0, 4005, 2400}),
      И11473_1(this, QStringLiteral("И11473_1"), {0, 0, 4005, 2400}),
      пин(this, 3960, 3420),
      опции{&О1144, &О1145, &О1146, &О11473},
      чертежи{{&И1144_1, &И1144_2, &И1144_3, &И1144_4},
              {&И1145_1, &И1145_2, &И1145_3, &И1145_4},
              {&И1146_1, &И1146_2, &И1146_3, &И1146_4},
              {&И11473_1, nullptr, nullptr, nullptr}}
{
    setCaption(QStringLiteral("Шурупы"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(true);
    setClientSize(4500, 6015);

    shared::useFontEverywhere(*this, shared::boldSansSerif());
    Рамка1.setCaption(QString());
    Рисунок1.setBackColor(QColor(255, 255, 255));
    for (kit::Label* l : {&Метка1, &Метка2, &Метка3, &Метка4, &Метка5}) {
        l->setTransparent(true);
        l->setAlignment(kit::AlignCenter);
    }
    for (kit::TextBox* t : {&Текст1, &MMMM, &K}) t->setAlignment(kit::AlignCenter);

    kit::Label* метки[] = {&М1, &М2, &М3, &М4};
    kit::Image* малые[] = {&И1144, &И1145, &И1146, &И11473};
    for (int i = 0; i < 4; ++i) {
        метки[i]->setAlignment(kit::AlignCenter);
        малые[i]->setPicture(kit::picture(fasteners::pictures::малыйШуруп(i)));
        опции[i]->Click = [this] { Стандарт_Click(); };
        // A click on the number or the miniature only sets the option button; the button's own
        // Click then does the work. The pointer is copied into the handler because the loop
        // variable is gone by the time it runs.
        малые[i]->Click = метки[i]->Click = [o = опции[i]] { o->setValue(true); };
        // Executions are numbered from 1 and columns from 0, hence e + 1. Null places in the last
        // row are skipped.
        for (int e = 0; e < 4; ++e)
            if (чертежи[i][e]) {
                чертежи[i][e]->setPicture(kit::picture(fasteners::pictures::шуруп(i, e + 1)));
                чертежи[i][e]->setVisible(false);
            }
    }

    for (std::string_view м : fasteners::МатериалыШуруп) Комбо4.AddItem(qs(м));

    shared::filterKeys(K, НаборЧисло);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Комбо1, &Комбо2, &Комбо3, &Комбо4, &Текст1})
        shared::filterKeys(*c, НаборПусто);

    Комбо2.Click = [this] { Комбо2_Click(); };
    Комбо3.Click = [this] { Комбо3_Click(); };
    Комбо1.Click = [this] { Комбо1_Click(); };
    Комбо4.Click = [this] { AA(); };
    K.Change = [this] { AA(); };
    MMMM.DblClick = [this] { ВКалькулятор(MMMM.Text()); };
    Комманда2.Click = [this] { Unload(); };
    // The pin recomputes after switching.
    пин.Рисунок.Click = [this, переключить = пин.Рисунок.Click] {
        переключить();
        AA();
    };
}

// The material is selected first, so that it is there when the standard is set. Setting О1144
// fills the lists through its Click. The count comes last: until then K is empty and AA stops
// before the mass, and the change of K makes it run in full.
void WoodScrewsWindow::Form_Load()
{
    setBackColor(kit::RGB(245, 245, 240));
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Рамка1, &О1144, &О1145, &О1146, &О11473})
        c->setBackColor(kit::RGB(245, 245, 240));
    пин.начать(true);
    Комбо4.setListIndex(0);
    О1144.setValue(true);
    K.setText(QStringLiteral("1000"));
}

// Gives the position of the first option that is set, or -1 when none is, as before Form_Load has
// set О1144. Callers have to allow for -1 before using it as an index.
int WoodScrewsWindow::стандарт() const
{
    for (int i = 0; i < 4; ++i)
        if (опции[i]->Value()) return i;
    return -1;
}

// Each step needs the ones before it: Diam selects a diameter, Param reads the row for it, Dlina
// and Ispol use the lengths of that row, Kartinka uses the execution, and AA reads them all.
void WoodScrewsWindow::Стандарт_Click()
{
    Diam();
    Param();
    Dlina();
    Ispol();
    Kartinka();
    AA();
}

// Diam is left out because it would refill the list and put the pick back on the first diameter.
// Param still goes first, as the lengths and executions rest on its row.
void WoodScrewsWindow::Комбо2_Click()
{
    Param();
    Ispol();
    Dlina();
    Kartinka();
    AA();
}

void WoodScrewsWindow::Комбо3_Click()
{
    // Ispol fills the list by the shortest length of the row and sets whether it is visible; the
    // fill below then replaces the items by the chosen length. Kartinka can run between the two
    // because both fills put execution 1 first and select it.
    Ispol();
    Kartinka();
    // The executions by the chosen length: a pick made before is lost.
    double L = 0;
    // A length that does not read leaves the list as Ispol made it.
    if (kit::tryParseNumber(Комбо3.Text(), &L)) {
        заполнитьИсполнения(fasteners::исполненийШурупов(L));
        Комбо1.setListIndex(0);
    }
    AA();
}

void WoodScrewsWindow::Комбо1_Click()
{
    Kartinka();
    AA();
}

// Two executions means 1 and 3, and any other number gives all four. Position and execution
// therefore differ: in the short list position 1 is execution 3, which is why the other methods
// read the text of Комбо1 and not its ListIndex.
void WoodScrewsWindow::заполнитьИсполнения(int сколько)
{
    Комбо1.Clear();
    if (сколько == 2) Комбо1.AddItems({QStringLiteral("1"), QStringLiteral("3")});
    else Комбо1.AddItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
}

// The first three standards share one list of diameters, and 11473 has its own.
void WoodScrewsWindow::Diam()
{
    Комбо2.Clear();
    if (О11473.Value())
        for (std::string_view d : fasteners::диаметрыШурупов11473) Комбо2.AddItem(qs(d));
    else
        for (std::string_view d : fasteners::диаметрыШурупов) Комбо2.AddItem(qs(d));
    Комбо2.setListIndex(0);
}

void WoodScrewsWindow::Param()
{
    const int с = стандарт();
    // The first three numbers are cast straight to СтандартШурупов, so its order must match that
    // of опции. Number 3, and also -1, give Г11473.
    const СтандартШурупов ст = с >= 0 && с < 3 ? СтандартШурупов(с) : СтандартШурупов::Г11473;
    if (const auto* р = fasteners::строкаШурупов(ст, Комбо2.Text().toStdString())) СтрокаМассы = qs(р->массы);
    // Until a first row has been found there is nothing to cut, and the masses and lengths keep
    // their values.
    if (СтрокаМассы.isEmpty()) return;
    // The first field of an 11473 row is one character shorter, so all later fields start one
    // place earlier. The smaller mass, larger mass, shorter length and longer length stand at 1-5,
    // 6-10, 11-12 and 13-15 in the other rows, and at 1-4, 5-9, 10-11 and 12-14 in this one.
    const int n = О11473.Value() ? 1 : 0;
    МассаМин = shared::fieldNumber(СтрокаМассы, 1, 5 - n);
    МассаМакс = shared::fieldNumber(СтрокаМассы, 6 - n, 5);
    ДлинаМин = shared::fieldNumber(СтрокаМассы, 11 - n, 2);
    ДлинаМакс = int(shared::fieldNumber(СтрокаМассы, 13 - n, 3));
}

void WoodScrewsWindow::Dlina()
{
    Комбо3.Clear();
    // One scale of lengths serves 1144, 1145 and 1146 alike, so Г1144 stands for all three; the
    // row's two lengths then bound the choice.
    const auto ст = О11473.Value() ? СтандартШурупов::Г11473 : СтандартШурупов::Г1144;
    for (int c : fasteners::длиныШурупов(ст, ДлинаМин, ДлинаМакс)) Комбо3.AddItem(QString::number(c));
    if (Комбо3.ListCount() > 0) Комбо3.setListIndex(0);
}

void WoodScrewsWindow::Ispol()
{
    Комбо1.setVisible(true);
    Метка12.setVisible(true);
    Комбо1.Clear();
    // For 11473 the execution is not a choice: the list and its label are hidden, and AA leaves
    // the execution out of the designation.
    if (О11473.Value()) {
        Комбо1.setVisible(false);
        Метка12.setVisible(false);
        return;
    }
    // The shortest length in the row decides: 22 still gives four executions, while anything above
    // it gives two.
    заполнитьИсполнения(ДлинаМин > 22 ? 2 : 4);
    Комбо1.setListIndex(0);
}

void WoodScrewsWindow::Kartinka()
{
    // Hidden at the start, so that it does not stay on the drawing of another standard; only 1146
    // shows it again.
    Метка4.setVisible(false);
    const int с = стандарт();
    if (с == 3) {
        Рисунок1.setPicture(И11473_1.picture());
        return;
    }
    if (с < 0) return;
    if (с == 2) Метка4.setVisible(true);
    double исполнение = 0;
    // With no readable execution the drawing stays as it was.
    if (!kit::tryParseNumber(Комбо1.Text(), &исполнение)) return;
    // The execution is compared by its number, so "3" takes column 2 whether the list holds two
    // items or four. Row 3 with its null places has already returned above.
    for (int e = 1; e <= 4; ++e)
        if (исполнение == e) Рисунок1.setPicture(чертежи[с][e - 1]->picture());
}

void WoodScrewsWindow::AA()
{
    // A count that does not read or overflows leaves no mass beside it.
    результаты.run([this] {
        // The factor goes by position in the list, so the items of Комбо4 must keep the order of
        // МатериалыШуруп.
        const double коэф = fasteners::коэфМатериалаШуруп(Комбо4.ListIndex());
        Метка2.setCaption(QStringLiteral("ф") + Комбо2.Text());
        Метка5.setCaption(Комбо3.Text());
        const int с = стандарт();
        if (с >= 0) {
            // The row is looked up afresh here for its head sizes; the masses and lengths used
            // further down are those Param stored.
            const auto* р = fasteners::строкаШурупов(СтандартШурупов(с), Комбо2.Text().toStdString());
            const QString головка = р ? qs(р->головка) : QString();
            const bool узкий = с == 3;
            // The head field holds two sizes with nothing between them. For 11473 they stand at
            // 1-2 and 3-6, for the others at 1-4 and 5-8.
            const double D = shared::fieldNumber(головка, 1, узкий ? 2 : 4);
            const double k = shared::fieldNumber(головка, узкий ? 3 : 5, 4);
            if (с == 2) Метка4.setCaption(число(kit::parseTableNumber(qs(р->f))));
            if (узкий) {
                Метка3.setCaption(QStringLiteral("S") + число(D));
                Метка1.setCaption(число(k));
            } else {
                Метка3.setCaption(QStringLiteral("ф") + число(D));
                Метка1.setCaption(с == 2 ? число(k) + QStringLiteral(" max") : число(k));
            }
            // Read as a number and written again, so the designation has the diameter in the usual
            // number format, while Метка2 shows it as the list has it.
            const QString диаметр = число(kit::parseTableNumber(Комбо2.Text()));
            // Execution 1, diameter 4 and length 20 of 1144-80 give "Шуруп 1 - 4x20 ГОСТ 1144-80".
            // For 11473-75 the execution and its dash are left out.
            Текст1.setText(узкий ? QStringLiteral("Шуруп ") + диаметр + QStringLiteral("x") + Комбо3.Text()
                                   + QStringLiteral(" ГОСТ ") + номера[с]
                                 : QStringLiteral("Шуруп ") + Комбо1.Text() + QStringLiteral(" - ") + диаметр
                                   + QStringLiteral("x") + Комбо3.Text() + QStringLiteral(" ГОСТ ") + номера[с]);
        }
        // Without a count only the mass is left out: the sizes and the designation have been
        // written by now.
        if (K.Text().isEmpty()) return;
        const double L = kit::parseNumber(Комбо3.Text());
        const double N = shared::количество(K);
        // The two masses and two lengths of the row fix a line, and L is the place on it. With 2
        // at length 10 and 6 at length 30, length 20 gives 4.
        const double m1000 = fasteners::масса1000Шурупов(МассаМин, МассаМакс, ДлинаМин, ДлинаМакс, L);
        // The table mass is for 1000 screws, hence the division: 4 for a thousand, 500 screws and
        // a factor of 1 give 500 * 0.004 = 2. The check comes before the rounding, so that an
        // overflow does not reach it.
        const double m = kit::checked(N * (m1000 / 1000) * коэф);
        MMMM.setText(число(ОкруглитьПоВеличинеПоТексту(m, ЛестницаМассыШурупов)));
    });
}

KIT_FORM(WoodScrewsWindow, "ФормаШурупы")
