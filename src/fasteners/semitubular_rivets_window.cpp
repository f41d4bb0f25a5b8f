/*
 * Lets the user pick a semi-tubular rivet by standard, diameter, execution, length and material
 * group, and shows its dimensions on the drawing, its designation and the batch mass. A new
 * standard runs down a chain: Kartinka changes the drawing, Diametr refills the diameters, Massa
 * takes the diameter's row and refills executions and lengths, and Raschet writes the results. The
 * list handlers enter the chain lower down and also end in Raschet. Massa leaves the row's lengths
 * and masses in members that Raschet reads, so it has to run first after a change of standard or
 * diameter.
 */
#include "fasteners/semitubular_rivets_window.h"

#include "fasteners/rivets_calc.h"
#include "fasteners/semitubular_rivets_pictures.h"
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
using fasteners::Полупустотелая;
using shared::qs;

namespace {

// The table texts are compared byte for byte, so list texts are turned into UTF-8 before a lookup.
std::string u8(const QString& s) { return s.toStdString(); }

// The constructor walks this array by the same index as its label, option and small picture
// arrays, so all four must keep one order.
constexpr Полупустотелая все[3] = {Полупустотелая::Г12641, Полупустотелая::Г12642, Полупустотелая::Г12643};

// A table number (a list text, a field of a row) written back in the locale.
QString вЛокали(double x) { return kit::formatNumber(x); }

}  // namespace

// Members are initialised in the order the class declares them, whatever the order here, so a
// frame or picture box must be declared before the controls that take its address as their parent.
SemitubularRivetsWindow::SemitubularRivetsWindow()
    : kit::Form(QStringLiteral("Zaklep_polu")),
      Рамка1(this, QStringLiteral("Рамка1"), {240, 120, 4575, 735}),
      М1(&Рамка1, QStringLiteral("М1"), {240, 120, 855, 255}, QStringLiteral("12641-80")),
      М2(&Рамка1, QStringLiteral("М2"), {1800, 120, 855, 255}, QStringLiteral("12642-80")),
      М3(&Рамка1, QStringLiteral("М3"), {3480, 120, 855, 255}, QStringLiteral("12643-80")),
      О12641(&Рамка1, QStringLiteral("О12641"), {240, 360, 200, 255}),
      О12642(&Рамка1, QStringLiteral("О12642"), {1800, 360, 200, 255}),
      О12643(&Рамка1, QStringLiteral("О12643"), {3480, 360, 200, 255}),
      И12641_0(&Рамка1, QStringLiteral("И12641_0"), {480, 360, 510, 270}),
      И12642_0(&Рамка1, QStringLiteral("И12642_0"), {2040, 360, 510, 270}),
      И12643_0(&Рамка1, QStringLiteral("И12643_0"), {3720, 360, 510, 270}),
      Рисунок1(this, QStringLiteral("Рисунок1"), {240, 960, 4575, 2775}),
      Метка1(&Рисунок1, QStringLiteral("Метка1"), {1320, 310, 975, 255}),
      Метка2(&Рисунок1, QStringLiteral("Метка2"), {3480, 310, 855, 255}),
      Метка12(&Рисунок1, QStringLiteral("Метка12"), {120, 910, 615, 255}),
      Метка3(&Рисунок1, QStringLiteral("Метка3"), {2400, 1920, 615, 255}),
      Метка4(&Рисунок1, QStringLiteral("Метка4"), {3480, 1925, 855, 255}),
      Метка5(&Рисунок1, QStringLiteral("Метка5"), {240, 2390, 975, 255}),
      Метка6(&Рисунок1, QStringLiteral("Метка6"), {2520, 2385, 975, 255}),
      Метка13(this, QStringLiteral("Метка13"), {4800, 480, 1095, 495}, QStringLiteral("Диаметр стержня ")),
      Комбо1(this, QStringLiteral("Комбо1"), {4920, 960, 735, 2790}),
      Метка16(this, QStringLiteral("Метка16"), {5760, 600, 735, 255}, QStringLiteral("Длина")),
      Комбо2(this, QStringLiteral("Комбо2"), {5760, 960, 735, 2790}),
      М_и(this, QStringLiteral("М_и"), {120, 3840, 855, 375}, QStringLiteral("Испол- нение  ")),
      Комбо4(this, QStringLiteral("Комбо4"), {240, 4320, 495, 450}),
      Рамка2(this, QStringLiteral("Рамка2"), {840, 3840, 5655, 975}, QStringLiteral("Материал")),
      Метка7(&Рамка2, QStringLiteral("Метка7"), {120, 240, 735, 255}, QStringLiteral("Группа")),
      Комбо3(&Рамка2, QStringLiteral("Комбо3"), {120, 480, 735, 315}),
      Метка8(&Рамка2, QStringLiteral("Метка8"), {960, 200, 2175, 255}, QStringLiteral("Марка")),
      Метка9(&Рамка2, QStringLiteral("Метка9"), {3120, 200, 2415, 255}, QStringLiteral("Вид")),
      Метка10(&Рамка2, QStringLiteral("Метка10"), {960, 440, 2175, 450}),
      Метка11(&Рамка2, QStringLiteral("Метка11"), {3120, 440, 2415, 450}),
      Метка23(this, QStringLiteral("Метка23"), {240, 4920, 1215, 255}, QStringLiteral("Количество")),
      K(this, QStringLiteral("K"), {1320, 4920, 1215, 285}),
      Метка25(this, QStringLiteral("Метка25"), {2880, 4920, 975, 255}, QStringLiteral("Масса, кг")),
      Текст12(this, QStringLiteral("Текст12"), {3840, 4920, 1095, 285}),
      Текст1(this, QStringLiteral("Текст1"), {240, 5280, 4695, 285}),
      Комманда2(this, QStringLiteral("Комманда2"), {5400, 5160, 1095, 375}, QStringLiteral("Выход")),
      И12641_1(this, QStringLiteral("И12641_1"), {7000, 0, 4500, 2775}),
      И12642_1(this, QStringLiteral("И12642_1"), {7000, 0, 4500, 2775}),
      И12642_2(this, QStringLiteral("И12642_2"), {7000, 0, 4500, 2775}),
      И12643_1(this, QStringLiteral("И12643_1"), {7000, 0, 4500, 2775}),
      пин(this, 6120, 120)
{
    setCaption(QStringLiteral("Заклепки"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(6690, 5670);

    namespace pic = fasteners::pictures;
    // These arrays live only while the constructor runs. The handlers below capture the pointers
    // and the standard by value, never the arrays themselves.
    kit::Label* метки[3] = {&М1, &М2, &М3};
    kit::OptionButton* оп[3] = {&О12641, &О12642, &О12643};
    kit::Image* малые[3] = {&И12641_0, &И12642_0, &И12643_0};
    for (int i = 0; i < 3; ++i) {
        const Полупустотелая з = все[i];
        const QString название = qs(fasteners::инфоПолупустотелой(з).название);
        kit::Label* м = метки[i];
        for (kit::Control* c : std::initializer_list<kit::Control*>{м, оп[i], малые[i]}) c->setToolTipText(название);
        м->setAlignment(kit::AlignCenter);
        м->setTransparent(true);
        малые[i]->setPicture(kit::picture(pic::миниатюраПолупустотелой(з)));
        оп[i]->Click = [this, з] { О_Click(з); };
        // Choosing the standard already chosen changes nothing.
        м->Click = [this, о = оп[i]] {
            // Without this check a click on the current standard would call Kartinka, which puts
            // the drawing of execution 1 back even when execution 2 is selected.
            if (о->Value()) return;
            о->setValue(true);
            Kartinka();
        };
        // The small picture takes over the label's handler, so this line must stay below the
        // assignment to the label.
        малые[i]->Click = м->Click;
    }
    // These four images only store the drawings: they are hidden, lie at 7000, beyond the client
    // width of 6690, and their pictures are handed to Рисунок1. Their size of 4500 x 2775 units
    // matches drawings of 300 x 185 px at 15 units a pixel.
    И12641_1.setPicture(kit::picture(pic::чертежПолупустотелой(Полупустотелая::Г12641)));
    И12642_1.setPicture(kit::picture(pic::чертежПолупустотелой(Полупустотелая::Г12642, 1)));
    И12642_2.setPicture(kit::picture(pic::чертежПолупустотелой(Полупустотелая::Г12642, 2)));
    И12643_1.setPicture(kit::picture(pic::чертежПолупустотелой(Полупустотелая::Г12643)));
    for (kit::Image* и : {&И12641_1, &И12642_1, &И12642_2, &И12643_1}) и->setVisible(false);

    shared::useFontEverywhere(*this, shared::boldSansSerif());

    for (kit::Label* l : {&Метка1, &Метка2, &Метка12, &Метка3, &Метка4, &Метка5, &Метка6}) {
        l->setAlignment(kit::AlignCenter);
        l->setTransparent(true);
    }
    for (kit::Label* l : {&Метка13, &Метка16, &М_и, &Метка7, &Метка8, &Метка9, &Метка10, &Метка11})
        l->setAlignment(kit::AlignCenter);
    for (kit::Label* l : {&Метка13, &Метка16, &М_и, &Метка7, &Метка23, &Метка25}) l->setTransparent(true);
    // The caption carries a hyphen and a space inside the word, so that wrapping can break it
    // there in the narrow label.
    М_и.setWordWrap(true);
    for (kit::Label* l : {&Метка8, &Метка9, &Метка10, &Метка11}) l->setBorder(true);
    Метка10.setWordWrap(true);
    Метка11.setWordWrap(true);
    Метка8.setBackColor(kit::RGB(224, 224, 224));
    Метка9.setBackColor(kit::RGB(224, 224, 224));
    Метка10.setBackColor(kit::RGB(255, 255, 255));
    Метка11.setBackColor(kit::RGB(255, 255, 255));
    Рамка1.setBackColor(kit::RGB(255, 255, 255));
    for (kit::OptionButton* о : оп) о->setBackColor(kit::RGB(255, 255, 255));
    М2.setForeColor(kit::RGB(0, 0, 192));
    О12642.setForeColor(kit::RGB(0, 0, 192));
    Метка16.setForeColor(kit::RGB(0, 0, 128));
    Комбо2.setForeColor(kit::RGB(0, 0, 128));
    М_и.setForeColor(kit::RGB(128, 0, 0));
    Комбо4.setForeColor(kit::RGB(255, 0, 0));
    Метка25.setForeColor(kit::RGB(128, 0, 0));
    Текст12.setForeColor(kit::RGB(128, 0, 0));
    for (kit::TextBox* t : {&K, &Текст12, &Текст1}) t->setAlignment(kit::AlignCenter);
    Текст1.setForeColor(kit::RGB(255, 255, 255));
    Текст1.setBackColor(kit::RGB(64, 0, 64));
    Комманда2.setBackColor(kit::RGB(255, 192, 192));
    // Set after useFontEverywhere, so that the button's own font is the last one applied.
    Комманда2.setFont(kit::font(QStringLiteral("MS Sans Serif"), 9.75, true));
    Рисунок1.setBackColor(kit::RGB(255, 255, 255));

    for (const auto& г : fasteners::группыПолупустотелых) Комбо3.AddItem(qs(г.код));

    // The count is filtered by the number set. The fields in the loop below get the empty set,
    // because their text comes from a list or from Raschet and not from typing.
    shared::filterKeys(K, НаборЧисло);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Комбо3, &Комбо4, &Текст1, &Текст12})
        shared::filterKeys(*c, НаборПусто);

    Комбо1.Click = [this] { Комбо1_Click(); };
    Комбо4.Click = [this] { Комбо4_Click(); };
    Комбо2.Click = [this] { Комбо2_Click(); };
    Комбо3.Click = [this] { Комбо3_Click(); };
    K.Change = [this] { Raschet(); };
    // A group shortened with Backspace names no material: the designation
    // and mass go at once.
    Комбо3.Change = [this] {
        // While the text still belongs to a list entry, the full group handler runs and shows the
        // material. Otherwise Raschet alone is enough, since it blanks the material labels when
        // the code is unknown.
        if (Комбо3.ListIndex() >= 0) Комбо3_Click();
        else Raschet();
    };
    Текст12.DblClick = [this] { ВКалькулятор(Текст12.Text()); };
    Комманда2.Click = [this] { Unload(); };
}

void SemitubularRivetsWindow::Form_Load()
{
    setBackColor(kit::RGB(245, 245, 255));
    Рамка2.setBackColor(kit::RGB(235, 245, 245));
    пин.начать(true);
    K.setText(QStringLiteral("1000"));
    // The start state is 1000 rivets, the first standard and the first group. A Raschet that runs
    // before a standard is chosen returns at its first check.
    О12641.setValue(true);
    Комбо3.setListIndex(0);
}

std::optional<Полупустотелая> SemitubularRivetsWindow::стандарт() const
{
    // The option buttons are the only source of the chosen standard. With none set the result is
    // empty, and the callers return without touching lists or results.
    if (О12641.Value()) return Полупустотелая::Г12641;
    if (О12642.Value()) return Полупустотелая::Г12642;
    if (О12643.Value()) return Полупустотелая::Г12643;
    return std::nullopt;
}

void SemitubularRivetsWindow::О_Click(Полупустотелая з)
{
    // The standard already built: its diameter, execution and length stay.
    if (m_построен == з) return;
    // Recorded before the refill, so a nested call for the same standard returns at once instead
    // of rebuilding the lists again.
    m_построен = з;
    Kartinka();
    // Diametr goes before Massa, which finds its row by the text of Комбо1. Raschet is last
    // because it reads the lists and members that Massa fills.
    Diametr();
    Massa();
    Raschet();
}

void SemitubularRivetsWindow::Комбо1_Click()
{
    // Another diameter has its own length range and executions, so both lists are rebuilt and go
    // back to their first entries; the length chosen before is not kept.
    Massa();
    Raschet();
}

void SemitubularRivetsWindow::Комбо4_Click()
{
    // The execution display: the flat head's drawing, the countersink angle.
    const QString исп = Комбо4.Text();
    // Only 12642 has a drawing for each execution. For 12643 the drawing stays and just the angle
    // caption changes, and 12641 needs neither.
    if (О12642.Value()) Рисунок1.setPicture(исп == QStringLiteral("1") ? И12642_1.picture() : И12642_2.picture());
    if (О12643.Value()) Метка12.setCaption(исп == QStringLiteral("1") ? QStringLiteral("90°") : QStringLiteral("120°"));
    Raschet();
}

void SemitubularRivetsWindow::Комбо2_Click() { Raschet(); }

void SemitubularRivetsWindow::Комбо3_Click()
{
    // Raschet never fills the material labels, it only blanks them, so Gruppa has to write them
    // here.
    Gruppa();
    Raschet();
}

void SemitubularRivetsWindow::Gruppa()
{
    // An unknown code leaves the captions as they are; blanking them is left to Raschet.
    if (const auto* г = fasteners::группаПолупустотелой(u8(Комбо3.Text()))) {
        Метка10.setCaption(qs(г->марка));
        Метка11.setCaption(qs(г->вид));
    }
}

void SemitubularRivetsWindow::Diametr()
{
    Комбо1.Clear();
    const auto з = стандарт();
    if (!з) return;
    for (std::string_view д : fasteners::диаметрыПолупустотелых(*з)) Комбо1.AddItem(qs(д));
    // Selecting the first entry gives Massa a diameter text to look up; it relies on each standard
    // having at least one row.
    Комбо1.setListIndex(0);
}

void SemitubularRivetsWindow::Kartinka()
{
    const auto з = стандарт();
    if (!з) return;
    switch (*з) {
    case Полупустотелая::Г12641: Рисунок1.setPicture(И12641_1.picture()); break;
    // The flat head starts with the drawing of execution 1, matching the first entry that Massa
    // selects in Комбо4.
    case Полупустотелая::Г12642: Рисунок1.setPicture(И12642_1.picture()); break;
    case Полупустотелая::Г12643: Рисунок1.setPicture(И12643_1.picture()); break;
    }
    // The countersink angle belongs to 12643 alone, so its label is hidden for the other
    // standards. The caption itself is set in Комбо4_Click.
    Метка12.setVisible(false);
    if (*з == Полупустотелая::Г12643) Метка12.setVisible(true);
}

void SemitubularRivetsWindow::Massa()
{
    const auto з = стандарт();
    if (!з) return;
    if (const auto* с = fasteners::строкаПолупустотелой(*з, u8(Комбо1.Text()))) СтрокаМассы = qs(с->масса);
    if (СтрокаМассы.isEmpty()) return;
    // Positions count from 1 and the second number is the width: a row starting with 0320 gives
    // lengths from 3 to 20. The masses at 5 and 11, six characters each, belong to those two
    // lengths in the same order.
    ДлинаМин = shared::fieldNumber(СтрокаМассы, 1, 2);
    ДлинаМакс = shared::fieldNumber(СтрокаМассы, 3, 2);
    МассаМин = shared::fieldNumber(СтрокаМассы, 5, 6);
    МассаМакс = shared::fieldNumber(СтрокаМассы, 11, 6);

    Комбо4.Clear();
    Комбо4.AddItem(QStringLiteral("1"));
    // Execution 1 is offered for every diameter, execution 2 only within its range. Diameter 1,0
    // gets just "1", while 8 gets "2" under 12642 but not under the other two standards.
    if (const auto* с = fasteners::строкаПолупустотелой(*з, u8(Комбо1.Text())))
        if (fasteners::естьИсполнение2(*з, kit::parseTableNumber(qs(с->диаметр)))) Комбо4.AddItem(QStringLiteral("2"));
    Комбо4.setListIndex(0);

    Комбо2.Clear();
    for (int L : fasteners::длиныПолупустотелой(*з, ДлинаМин, ДлинаМакс)) Комбо2.AddItem(вЛокали(L));
    // The list stays empty when no standard length lies between the bounds, and then there is no
    // entry to select.
    if (Комбо2.ListCount() > 0) Комбо2.setListIndex(0);
}

void SemitubularRivetsWindow::Raschet()
{
    // A choice not yet complete (the lists are refilled one after another)
    // reads as no number: nothing of an earlier choice stays beside it.
    результаты.run([this] {
        const auto з = стандарт();
        if (!з) return;
        const auto* группа = fasteners::группаПолупустотелой(u8(Комбо3.Text()));
        const double исп = kit::parseTableNumber(Комбо4.Text());
        // A value other than 1 or 2 becomes 0, for which головкаПолупустотелой returns an empty
        // row.
        const int исполнение = исп == 1 ? 1 : исп == 2 ? 2 : 0;
        // The view returned points into the table and not into the temporary text passed in, so it
        // is still valid on the next line.
        const auto строка = fasteners::головкаПолупустотелой(*з, исполнение, u8(Комбо1.Text()));
        if (!строка.empty()) СтрокаГоловки = qs(строка);
        // The head row is cut by position: height 1-4, hole 5-7, hole depth 8-10, head diameter
        // from 11. All six texts are built before the first caption is set, so if reading one ends
        // the run, the drawing is not left half relabelled.
        const QString м1 = вЛокали(shared::fieldNumber(СтрокаГоловки, 1, 4));
        const QString м2 = QStringLiteral("ф") + вЛокали(shared::fieldNumber(СтрокаГоловки, 5, 3));
        const QString м4 = вЛокали(shared::fieldNumber(СтрокаГоловки, 8, 3));
        const QString м5 = QStringLiteral("ф") + вЛокали(shared::fieldNumber(СтрокаГоловки, 11, 5));
        const QString диаметр = вЛокали(kit::parseTableNumber(Комбо1.Text()));
        const QString м6 = вЛокали(kit::parseTableNumber(Комбо2.Text()));
        Метка1.setCaption(м1);
        Метка2.setCaption(м2);
        Метка4.setCaption(м4);
        Метка5.setCaption(м5);
        Метка3.setCaption(QStringLiteral("ф") + диаметр);
        Метка6.setCaption(м6);
        // A group shortened by hand names no material: no rivet to show.
        if (!группа) {
            Метка10.setCaption(QString());
            Метка11.setCaption(QString());
            return;
        }
        // Execution 2 puts "2." before the diameter, and execution 1 is not written. Diameter 4,
        // length 10 and execution 2 of 12641 start as "Заклепка 2.4 x 10.", followed by the group
        // code and the standard.
        Текст1.setText(QStringLiteral("Заклепка ") + (исполнение == 2 ? QStringLiteral("2.") : QString()) + диаметр
                       + QStringLiteral(" x ") + Комбо2.Text() + QStringLiteral(".") + Комбо3.Text()
                       + QStringLiteral(" ГОСТ ") + qs(fasteners::инфоПолупустотелой(*з).номер));
        // With no count the dimensions and the designation are already in place, and only the mass
        // is left out.
        if (K.Text().isEmpty()) return;
        // A pasted count that does not read or overflows leaves the mass empty.
        const double L = kit::parseTableNumber(Комбо2.Text());
        // The bounds and masses are those Massa last read, so they fit this length only if Massa
        // ran after the latest change of diameter or standard.
        const double m1000 = fasteners::масса1000Полупустотелых(L, ДлинаМин, ДлинаМакс, МассаМин, МассаМакс);
        const double N = shared::количество(K);
        // The table masses are for steel, so the density of the chosen group goes in together with
        // the count.
        const double M = kit::checked(fasteners::массаПартииЗаклепок(m1000, N, группа->плотность));
        // Rounding is applied once, to the finished batch mass, so the mass of 1000 enters the
        // product unrounded.
        Текст12.setText(kit::formatNumber(ОкруглитьПоВеличинеПоТексту(M, ЛестницаЗаклепок)));
    });
}

// The constructor passes the same name to kit::Form; keep the two equal when renaming.
KIT_FORM(SemitubularRivetsWindow, "Zaklep_polu")
