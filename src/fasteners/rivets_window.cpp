/*
 * Shows the standards of solid rivets as a row of options and turns the chosen standard, diameter,
 * length, material group and count into a designation and a batch mass. A choice of standard flows
 * downwards: the drawing, then the diameter list, then the length list with the two mass points,
 * then the results. Later choices enter this chain at their own step, and each path ends in
 * Raschet. The mass points and length bounds pass from Massa to Raschet through member fields, so
 * Massa has to run first whenever the standard or diameter changes.
 */
#include "fasteners/rivets_window.h"

#include "fasteners/rivets_pictures.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/batch_count.h"
#include "shell/shared/item_texts.h"
#include "shell/shared/module1.h"
#include "shell/shared/packed_row.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;
using fasteners::Заклепка;
using shared::qs;

namespace {

// The lookups take a std::string_view; the temporary string made here lasts until the end of the
// call it is passed to.
std::string u8(const QString& s) { return s.toStdString(); }

// The order is shared with М, О and И0: index i means the same standard in all four, and
// стандарт() relies on it.
constexpr Заклепка все[5] = {Заклепка::Г10299, Заклепка::Г10300, Заклепка::Г10301, Заклепка::Г10302, Заклепка::Г10303};

}  // namespace

// Метка1 to Метка6 are children of Рисунок1, so their places count from the picture's corner. They
// stand where the drawing's dimension lines end, and a change to either has to be matched in the
// other.
RivetsWindow::RivetsWindow()
    : kit::Form(QStringLiteral("zaklep")),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 120, 4455, 855}),
      Рисунок1(this, QStringLiteral("Рисунок1"), {120, 1080, 4455, 2775}),
      Метка1(&Рисунок1, QStringLiteral("Метка1"), {120, 920, 975, 255}),
      Метка2(&Рисунок1, QStringLiteral("Метка2"), {1920, 320, 855, 255}),
      Метка3(&Рисунок1, QStringLiteral("Метка3"), {3000, 320, 855, 255}),
      Метка4(&Рисунок1, QStringLiteral("Метка4"), {2400, 1920, 735, 255}),
      Метка5(&Рисунок1, QStringLiteral("Метка5"), {240, 2400, 855, 255}),
      Метка6(&Рисунок1, QStringLiteral("Метка6"), {2520, 2400, 855, 255}),
      Метка13(this, QStringLiteral("Метка13"), {4560, 240, 1095, 375}, QStringLiteral("Диаметр стержня ")),
      Комбо1(this, QStringLiteral("Комбо1"), {4680, 720, 735, 3180}),
      Метка16(this, QStringLiteral("Метка16"), {5520, 480, 735, 255}, QStringLiteral("Длина")),
      Комбо2(this, QStringLiteral("Комбо2"), {5520, 720, 735, 3180}),
      Рамка2(this, QStringLiteral("Рамка2"), {120, 3960, 6135, 975}, QStringLiteral("Материал")),
      Метка7(&Рамка2, QStringLiteral("Метка7"), {120, 240, 855, 255}, QStringLiteral("Группа")),
      Комбо3(&Рамка2, QStringLiteral("Комбо3"), {120, 480, 735, 315}),
      Метка8(&Рамка2, QStringLiteral("Метка8"), {960, 240, 2295, 255}, QStringLiteral("Марка")),
      Метка10(&Рамка2, QStringLiteral("Метка10"), {960, 480, 2295, 315}),
      Метка9(&Рамка2, QStringLiteral("Метка9"), {3240, 240, 2775, 255}, QStringLiteral("Вид")),
      Метка11(&Рамка2, QStringLiteral("Метка11"), {3240, 480, 2775, 315}),
      Метка23(this, QStringLiteral("Метка23"), {120, 5040, 1215, 255}, QStringLiteral("Количество")),
      K(this, QStringLiteral("K"), {1200, 5040, 1215, 285}),
      Метка25(this, QStringLiteral("Метка25"), {2760, 5040, 975, 255}, QStringLiteral("Масса, кг")),
      Текст12(this, QStringLiteral("Текст12"), {3720, 5040, 1095, 285}),
      Текст1(this, QStringLiteral("Текст1"), {120, 5400, 4695, 285}),
      Комманда2(this, QStringLiteral("Комманда2"), {5160, 5280, 1095, 375}, QStringLiteral("Выход")),
      пин(this, 5880, 120)
{
    setCaption(QStringLiteral("Заклепки"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(6375, 5790);

    namespace pic = fasteners::pictures;
    for (int i = 0; i < 5; ++i) {
        const Заклепка з = все[i];
        const auto& инфо = fasteners::инфоЗаклепки(з);
        // The first five characters, "10299" of "10299-80", make the control names О10299 and
        // И10299_0.
        const QString номер = qs(инфо.номер).left(5);
        // Columns start at 120, 960, 1800, 2640 and 3480; the last label ends at 4335, within the
        // frame's width of 4455.
        const int x = 120 + i * 840;
        auto* м = new kit::Label(&Рамка1, QStringLiteral("М%1").arg(i + 1), {x, 240, 855, 255}, qs(инфо.номер));
        auto* о = new kit::OptionButton(&Рамка1, QStringLiteral("О") + номер, {x, 480, 200, 255});
        auto* и = new kit::Image(&Рамка1, QStringLiteral("И") + номер + QStringLiteral("_0"), {x + 240, 480, 510, 270});
        // m_ряд owns the three controls, while М, О and И0 only point at them. It is declared last
        // in the class, so the controls are destroyed before their parent Рамка1.
        m_ряд.emplace_back(м);
        m_ряд.emplace_back(о);
        m_ряд.emplace_back(и);
        М[i] = м;
        О[i] = о;
        И0[i] = и;
        for (kit::Control* c : std::initializer_list<kit::Control*>{м, о, и}) c->setToolTipText(qs(инфо.название));
        м->setAlignment(kit::AlignCenter);
        м->setTransparent(true);
        if (i == 1 || i == 3) м->setForeColor(kit::RGB(0, 0, 192));
        и->setPicture(kit::picture(pic::миниатюраЗаклепки(з)));
        // з and the pointer о are captured by copy, because both are locals of this loop pass and
        // a click comes later. The label and the picture only set the option, so the rebuild has a
        // single entry, О_Click.
        о->Click = [this, з] { О_Click(з); };
        м->Click = [this, о] { о->setValue(true); };
        и->Click = [this, о] { о->setValue(true); };
    }

    // Comes after the row is built, so that its controls exist by then, and before Комманда2 is
    // given its own font, which this call would otherwise replace.
    shared::useFontEverywhere(*this, shared::boldSansSerif());

    Метка1.setAlignment(kit::AlignLeft);
    for (kit::Label* l : {&Метка1, &Метка2, &Метка3, &Метка4, &Метка5, &Метка6}) {
        if (l != &Метка1) l->setAlignment(kit::AlignCenter);
        l->setTransparent(true);
    }
    for (kit::Label* l : {&Метка13, &Метка16, &Метка7, &Метка8, &Метка10, &Метка9, &Метка11})
        l->setAlignment(kit::AlignCenter);
    for (kit::Label* l : {&Метка13, &Метка16, &Метка7, &Метка23, &Метка25}) l->setTransparent(true);
    for (kit::Label* l : {&Метка8, &Метка10, &Метка9, &Метка11}) l->setBorder(true);
    Метка8.setBackColor(kit::RGB(224, 224, 224));
    Метка9.setBackColor(kit::RGB(224, 224, 224));
    Метка10.setBackColor(kit::RGB(255, 255, 255));
    Метка11.setBackColor(kit::RGB(255, 255, 255));
    Метка16.setForeColor(kit::RGB(0, 0, 128));
    Комбо2.setForeColor(kit::RGB(0, 0, 128));
    Метка25.setForeColor(kit::RGB(128, 0, 0));
    Текст12.setForeColor(kit::RGB(128, 0, 0));
    for (kit::TextBox* t : {&K, &Текст12, &Текст1}) t->setAlignment(kit::AlignCenter);
    Текст1.setForeColor(kit::RGB(255, 255, 255));
    Текст1.setBackColor(kit::RGB(64, 0, 64));
    Комманда2.setBackColor(kit::RGB(255, 192, 192));
    Комманда2.setFont(kit::font(QStringLiteral("MS Sans Serif"), 9.75, true));
    Рисунок1.setBackColor(kit::RGB(255, 255, 255));

    Комбо3.AddItems(shared::textsOf(fasteners::группыЗаклепок, [&](const auto& г) { return qs(г.код); }));

    shared::filterKeys(K, НаборЧисло);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Комбо3, &Текст1, &Текст12})
        shared::filterKeys(*c, НаборПусто);

    Комбо1.Click = [this] { Комбо1_Click(); };
    Комбо2.Click = [this] { Комбо2_Click(); };
    Комбо3.Click = [this] { Комбо3_Click(); };
    K.Change = [this] { Raschet(); };
    // A group shortened with Backspace names no material: the designation
    // and mass go at once.
    Комбо3.Change = [this] {
        // Text that still matches a list entry goes through Gruppa, which fills the grade and kind
        // again after Raschet has emptied them.
        if (Комбо3.ListIndex() >= 0) Комбо3_Click();
        else Raschet();
    };
    Текст12.DblClick = [this] { ВКалькулятор(Текст12.Text()); };
    Комманда2.Click = [this] { Unload(); };
}

void RivetsWindow::Form_Load()
{
    setBackColor(kit::RGB(245, 245, 255));
    Рамка2.setBackColor(kit::RGB(235, 245, 245));
    пин.начать(true);
    // The count is set while no standard is chosen, so a Raschet started by it returns at once.
    // The group comes last, when standard, diameter, length and count are all in place for the
    // calculation.
    K.setText(QStringLiteral("1000"));
    О[0]->setValue(true);
    Комбо3.setListIndex(0);
}

// Empty until an option is set; the callers then stop or keep what they have.
std::optional<Заклепка> RivetsWindow::стандарт() const
{
    for (int i = 0; i < 5; ++i)
        if (О[i]->Value()) return все[i];
    return std::nullopt;
}

void RivetsWindow::О_Click(Заклепка з)
{
    // The standard already built: its diameter and length stay as chosen.
    if (m_построен == з) return;
    m_построен = з;
    // Each step reads what the one before it left: Massa needs the diameter chosen in Diametr, and
    // Raschet needs the length and mass points from Massa.
    Kartinka();
    Diametr();
    Massa();
    Raschet();
}

void RivetsWindow::Комбо1_Click()
{
    Massa();
    Raschet();
}

// The mass row depends on standard and diameter alone. Calling Massa here would also rebuild the
// length list and throw the user's choice back to its first entry.
void RivetsWindow::Комбо2_Click() { Raschet(); }

void RivetsWindow::Комбо3_Click()
{
    Gruppa();
    Raschet();
}

void RivetsWindow::Gruppa()
{
    // An unknown code changes nothing here; Raschet empties both labels in that case.
    if (const auto* г = fasteners::группаЗаклепки(u8(Комбо3.Text()))) {
        Метка10.setCaption(qs(г->марка));
        Метка11.setCaption(qs(г->вид));
    }
}

void RivetsWindow::Diametr()
{
    Комбо1.Clear();
    const auto з = стандарт();
    if (!з) return;
    Комбо1.AddItems(shared::textsOf(fasteners::диаметрыЗаклепок(*з), [&](std::string_view д) { return qs(д); }));
    // The first diameter is selected so that Massa has a text to look up; list and lookup use the
    // same table texts, which must agree character for character.
    Комбо1.setListIndex(0);
}

void RivetsWindow::Kartinka()
{
    const auto з = стандарт();
    if (!з) return;
    Рисунок1.setPicture(kit::picture(fasteners::pictures::чертежЗаклепки(*з)));
    // All three are hidden first, so each case below names only the labels its head shape needs.
    for (kit::Label* l : {&Метка1, &Метка2, &Метка4}) l->setVisible(false);
    // The drawing of this standard has its length leader further right, at 201 px instead of 191,
    // and the label moves with it.
    Метка6.setLeft(*з == Заклепка::Г10303 ? 2800 : 2520);
    switch (*з) {
    case Заклепка::Г10299:
    case Заклепка::Г10302: Метка2.setVisible(true); break;
    case Заклепка::Г10300:
        Метка1.setVisible(true);
        Метка4.setVisible(true);
        break;
    case Заклепка::Г10301:
        for (kit::Label* l : {&Метка1, &Метка2, &Метка4}) l->setVisible(true);
        break;
    case Заклепка::Г10303: Метка4.setVisible(true); break;
    }
}

void RivetsWindow::Massa()
{
    const auto з = стандарт();
    // When no row matches the diameter text, СтрокаМассы keeps the previous row, and the bounds
    // and masses stay as they were.
    if (з)
        if (const auto* с = fasteners::строкаЗаклепки(*з, u8(Комбо1.Text()))) СтрокаМассы = qs(с->масса);
    if (!СтрокаМассы.isEmpty()) {
        // The row is packed without separators: characters 1-2 hold the shortest length, 3-5 the
        // longest, 6-10 the mass at the shortest and 11-17 the mass at the longest.
        ДлинаМин = shared::fieldNumber(СтрокаМассы, 1, 2);
        ДлинаМакс = shared::fieldNumber(СтрокаМассы, 3, 3);
        МассаМин = shared::fieldNumber(СтрокаМассы, 6, 5);
        МассаМакс = shared::fieldNumber(СтрокаМассы, 11, 7);
    }
    Комбо2.Clear();
    Комбо2.AddItems(
        shared::textsOf(fasteners::длиныЗаклепки(ДлинаМин, ДлинаМакс), [&](int L) { return QString::number(L); }));
    // A new diameter starts again from the shortest length; an empty list has no entry to select.
    if (Комбо2.ListCount() > 0) Комбо2.setListIndex(0);
}

void RivetsWindow::Raschet()
{
    результаты.run([this] {
        const auto з = стандарт();
        if (!з) return;
        const auto* группа = fasteners::группаЗаклепки(u8(Комбо3.Text()));
        const auto* строка = fasteners::строкаЗаклепки(*з, u8(Комбо1.Text()));
        if (!строка) return;
        const QString ряд = qs(строка->головка);
        const auto& п = fasteners::поляГоловки(*з);
        // A width of 0 marks a dimension this head does not have, and its label is left alone. The
        // same test guards the three fields below.
        if (п.d_ш) {
            // The semi-countersunk head diameters are padded numbers: written
            // back in the locale; the others show as cut.
            if (*з == Заклепка::Г10301)
                Метка5.setCaption(QStringLiteral("ф") + kit::formatNumber(shared::fieldNumber(ряд, п.d, п.d_ш)));
            else Метка5.setCaption(QStringLiteral("ф") + shared::cutField(ряд, п.d, п.d_ш));
        }
        if (п.угол_ш) Метка1.setCaption(shared::cutField(ряд, п.угол, п.угол_ш) + QStringLiteral("°"));
        if (п.верх_ш) Метка2.setCaption(shared::cutField(ряд, п.верх, п.верх_ш));
        if (п.низ_ш) Метка4.setCaption(shared::cutField(ряд, п.низ, п.низ_ш));
        Метка3.setCaption(QStringLiteral("ф") + Комбо1.Text());
        Метка6.setCaption(Комбо2.Text());
        // A group shortened by hand names no material: no rivet to show.
        if (!группа) {
            // These two are not among the controls listed in результаты, so they have to be
            // emptied by hand.
            Метка10.setCaption(QString());
            Метка11.setCaption(QString());
            return;
        }
        Текст1.setText(QStringLiteral("Заклепка ") + Комбо1.Text() + QStringLiteral(" x ") + Комбо2.Text()
                       + QStringLiteral(".") + Комбо3.Text() + QStringLiteral(" ГОСТ ")
                       + qs(fasteners::инфоЗаклепки(*з).номер));
        // The designation does not depend on the count, so it is already written when an empty
        // count ends the calculation here.
        if (K.Text().isEmpty()) return;
        // A pasted count that does not read or overflows leaves the mass empty.
        const double L = kit::parseTableNumber(Комбо2.Text());
        // Linear between the row's two points: if 10 mm weighs 2 and 30 mm weighs 6, then 20 mm
        // gives 4, for 1000 steel rivets.
        const double m1000 = fasteners::масса1000Заклепок(L, ДлинаМин, ДлинаМакс, МассаМин, МассаМакс);
        const double N = shared::количество(K);
        // The table masses are for steel, hence the density ratio. With m1000 = 7,85, N = 2000 and
        // density 2,7: 15,7 / 7,85 × 2,7 = 5,4.
        const double m = kit::checked(fasteners::массаПартииЗаклепок(m1000, N, группа->плотность));
        // Rounding is applied to the finished batch mass; rounding m1000 earlier would multiply
        // the error by the count.
        Текст12.setText(kit::formatNumber(ОкруглитьПоВеличинеПоТексту(m, ЛестницаЗаклепок)));
    });
}

KIT_FORM(RivetsWindow, "zaklep")
