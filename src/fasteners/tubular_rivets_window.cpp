/*
 * Builds the tubular rivet form and turns the choices in its lists into drawing dimensions, a
 * designation and a batch mass. The list texts are the working state: handlers refill the
 * dependent lists and end in Raschet, which reads the texts afresh and asks the calc functions for
 * rows, volume and mass. Control runs from the standard to the diameter and on to lengths and
 * walls, so a refill must come after the list it depends on. Two things are carried between calls
 * besides the lists: the last length range found by Massa and the material class left by Gruppa
 * for Stenka.
 */
#include "fasteners/tubular_rivets_window.h"

#include "fasteners/tubular_rivets_pictures.h"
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
using fasteners::Пустотелая;
using shared::qs;

namespace {

// Returns a temporary, which lives to the end of the full expression: good as a string_view
// argument of a call, but a view stored from it would dangle.
std::string u8(const QString& s) { return s.toStdString(); }

// The position here is also the index into М, О and И0, and стандарт() maps a pressed button back
// through it, so the order sets both the layout and the meaning of О[0].
constexpr Пустотелая все[3] = {Пустотелая::Г12638, Пустотелая::Г12639, Пустотелая::Г12640};

}  // namespace

// The labels Метка1 to Метка5 and Метка12 are children of Рисунок1, so their coordinates count
// from the picture's corner and have to match the places where the drawing's dimension lines end.
// Moving one means changing the drawing as well.
TubularRivetsWindow::TubularRivetsWindow()
    : kit::Form(QStringLiteral("Zaklep_pust")),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 120, 4695, 735}),
      Рисунок1(this, QStringLiteral("Рисунок1"), {120, 960, 4695, 2295}),
      Метка1(&Рисунок1, QStringLiteral("Метка1"), {240, 315, 615, 255}),
      Метка12(&Рисунок1, QStringLiteral("Метка12"), {1560, 600, 735, 255}),
      Метка2(&Рисунок1, QStringLiteral("Метка2"), {2520, 315, 855, 255}),
      Метка3(&Рисунок1, QStringLiteral("Метка3"), {3720, 315, 615, 255}),
      Метка4(&Рисунок1, QStringLiteral("Метка4"), {0, 1035, 615, 255}),
      Метка5(&Рисунок1, QStringLiteral("Метка5"), {1800, 1900, 975, 255}),
      Метка13(this, QStringLiteral("Метка13"), {4800, 600, 1095, 495}, QStringLiteral("Диаметр стержня ")),
      Комбо1(this, QStringLiteral("Комбо1"), {4920, 1080, 735, 2205}),
      Метка16(this, QStringLiteral("Метка16"), {5760, 720, 735, 255}, QStringLiteral("Длина")),
      Комбо2(this, QStringLiteral("Комбо2"), {5760, 1080, 735, 2205}),
      М_и(this, QStringLiteral("М_и"), {120, 3360, 855, 375}, QStringLiteral("Испол- нение  ")),
      Комбо4(this, QStringLiteral("Комбо4"), {240, 3840, 495, 645}),
      Рамка2(this, QStringLiteral("Рамка2"), {960, 3360, 4575, 1095}, QStringLiteral("Материал")),
      Метка7(&Рамка2, QStringLiteral("Метка7"), {120, 360, 735, 255}, QStringLiteral("Группа")),
      Комбо3(&Рамка2, QStringLiteral("Комбо3"), {120, 600, 735, 315}),
      Метка8(&Рамка2, QStringLiteral("Метка8"), {960, 240, 1695, 255}, QStringLiteral("Марка")),
      Метка10(&Рамка2, QStringLiteral("Метка10"), {960, 480, 1695, 450}),
      Метка9(&Рамка2, QStringLiteral("Метка9"), {2640, 240, 1815, 255}, QStringLiteral("Вид")),
      Метка11(&Рамка2, QStringLiteral("Метка11"), {2640, 480, 1815, 450}),
      Метка6(this, QStringLiteral("Метка6"), {5640, 3360, 975, 495}, QStringLiteral("Толщина стенки  ")),
      Комбо5(this, QStringLiteral("Комбо5"), {5760, 3840, 735, 645}),
      Метка23(this, QStringLiteral("Метка23"), {120, 4560, 1215, 255}, QStringLiteral("Количество")),
      K(this, QStringLiteral("K"), {1200, 4560, 1215, 285}),
      Метка25(this, QStringLiteral("Метка25"), {2760, 4560, 975, 255}, QStringLiteral("Масса, кг")),
      Текст12(this, QStringLiteral("Текст12"), {3720, 4560, 1095, 285}),
      Текст1(this, QStringLiteral("Текст1"), {120, 4920, 4695, 285}),
      Комманда2(this, QStringLiteral("Комманда2"), {5400, 4680, 1095, 375}, QStringLiteral("Выход")),
      пин(this, 6000, 120)
{
    setCaption(QStringLiteral("Заклепки"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(6660, 5340);
    пин.Проверка.Move(5640, 120, 255, 255);

    namespace pic = fasteners::pictures;
    const QColor белый = kit::RGB(255, 255, 255);
    for (int i = 0; i < 3; ++i) {
        const Пустотелая п = все[i];
        const auto& инфо = fasteners::инфоПустотелой(п);
        // The first five characters go into the control names, the same cut the picture ids use;
        // the label shows the number whole.
        const QString номер = qs(инфо.номер).left(5);
        // The columns start at 240, 1920 and 3600; the last label ends at 3600 + 855 = 4455,
        // inside the frame's width of 4695.
        const int x = 240 + i * 1680;
        auto* м = new kit::Label(&Рамка1, QStringLiteral("М%1").arg(i + 1), {x, 120, 855, 255}, qs(инфо.номер));
        auto* о = new kit::OptionButton(&Рамка1, QStringLiteral("О") + номер, {x, 360, 200, 255});
        auto* и = new kit::Image(&Рамка1, QStringLiteral("И") + номер + QStringLiteral("_0"), {x + 240, 360, 510, 270});
        // m_ряд owns the three controls, while М, О and И0 merely point at them. It is the last
        // member of the class, so the controls are destroyed before their parent Рамка1.
        m_ряд.emplace_back(м);
        m_ряд.emplace_back(о);
        m_ряд.emplace_back(и);
        М[i] = м;
        О[i] = о;
        И0[i] = и;
        for (kit::Control* c : std::initializer_list<kit::Control*>{м, о, и}) c->setToolTipText(qs(инфо.название));
        м->setAlignment(kit::AlignCenter);
        м->setTransparent(true);
        о->setBackColor(белый);
        if (п == Пустотелая::Г12639) {
            м->setForeColor(kit::RGB(0, 0, 192));
            о->setForeColor(kit::RGB(0, 0, 192));
        }
        и->setPicture(kit::picture(pic::миниатюраПустотелой(п)));
        о->Click = [this] { О_Click(); };
        // The standard already chosen stays as it is: its choices are kept.
        м->Click = [о] { о->setValue(true); };
        // The pointer is captured by value because the variable о ends with this pass of the loop,
        // while the button itself lives on in m_ряд.
        и->Click = [о] { о->setValue(true); };
    }

    // Has to come after the row controls exist and before Комманда2 receives its own larger font
    // below, which this call would otherwise replace.
    shared::useFontEverywhere(*this, shared::boldSansSerif());

    for (kit::Label* l : {&Метка1, &Метка12, &Метка2, &Метка3, &Метка4, &Метка5, &Метка13, &Метка16, &М_и, &Метка7})
        l->setAlignment(kit::AlignCenter);
    for (kit::Label* l : {&Метка1, &Метка12, &Метка2, &Метка3, &Метка4, &Метка5, &Метка13, &Метка16, &М_и, &Метка7,
                          &Метка6, &Метка23, &Метка25})
        l->setTransparent(true);
    for (kit::Label* l : {&Метка8, &Метка10, &Метка9, &Метка11}) {
        l->setAlignment(kit::AlignCenter);
        l->setBorder(true);
    }
    for (kit::Label* l : {&Метка13, &М_и, &Метка6, &Метка10, &Метка11}) l->setWordWrap(true);
    Метка6.setAlignment(kit::AlignRight);
    Метка8.setBackColor(kit::RGB(224, 224, 224));
    Метка9.setBackColor(kit::RGB(224, 224, 224));
    Метка10.setBackColor(kit::windowColor());
    Метка11.setBackColor(kit::windowColor());
    Рамка1.setBackColor(белый);
    Рисунок1.setBackColor(белый);
    Метка16.setForeColor(kit::RGB(0, 0, 128));
    Комбо2.setForeColor(kit::RGB(0, 0, 128));
    Метка6.setForeColor(kit::RGB(128, 0, 128));
    Комбо4.setForeColor(kit::RGB(192, 0, 0));
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Метка25, &Текст12, &М_и})
        c->setForeColor(kit::RGB(128, 0, 0));
    for (kit::TextBox* t : {&K, &Текст12, &Текст1}) t->setAlignment(kit::AlignCenter);
    Текст1.setForeColor(белый);
    Текст1.setBackColor(kit::RGB(64, 0, 64));
    Комманда2.setBackColor(kit::RGB(255, 192, 192));
    Комманда2.setFont(kit::font(QStringLiteral("MS Sans Serif"), 9.75, true));

    // Starting rows, so that Form_Load has a first row to select; Kartinka and Комбо1_Click later
    // replace them with the rows that fit the standard and diameter.
    Комбо4.AddItem(QStringLiteral("1"));
    Комбо4.AddItem(QStringLiteral("2"));
    Комбо3.AddItems(shared::textsOf(fasteners::группыПустотелых, [&](const auto& г) { return qs(г.код); }));

    shared::filterKeys(K, НаборЧисло);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Комбо3, &Текст1, &Текст12})
        shared::filterKeys(*c, НаборПусто);

    Комбо1.Click = [this] { Комбо1_Click(); };
    Комбо2.Click = [this] { Комбо2_Click(); };
    Комбо3.Click = [this] { Комбо3_Click(); };
    Комбо4.Click = [this] { Комбо4_Click(); };
    Комбо5.Click = [this] { Комбо5_Click(); };
    K.Change = [this] { Raschet(); };
    // A group shortened with Backspace names no material: the designation
    // and mass go at once.
    Комбо3.Change = [this] {
        // A text that is a list row takes the full path through Gruppa and Stenka. Otherwise the
        // class and the wall list stay as they were, and Raschet blanks the two material labels.
        if (Комбо3.ListIndex() >= 0) Комбо3_Click();
        else Raschet();
    };
    Текст12.DblClick = [this] { ВКалькулятор(Текст12.Text()); };
    Комманда2.Click = [this] { Unload(); };
}

void TubularRivetsWindow::Form_Load()
{
    setBackColor(kit::RGB(245, 245, 255));
    Рамка2.setBackColor(kit::RGB(235, 245, 245));
    пин.начать(true);
    K.setText(QStringLiteral("1000"));
    Комбо3.setListIndex(0);
    Комбо4.setListIndex(0);
    // Comes last: the count, group and execution are already in place when the first standard is
    // chosen. Until then стандарт() gives nullopt and Raschet leaves at its first check.
    О[0]->setValue(true);
}

std::optional<Пустотелая> TubularRivetsWindow::стандарт() const
{
    for (int i = 0; i < 3; ++i)
        if (О[i]->Value()) return все[i];
    return std::nullopt;
}

// The order matters: Diametr selects the diameter whose text Massa and Stenka look up, and Raschet
// needs a row in every list. Kartinka goes first because it resets the executions without needing
// a diameter.
void TubularRivetsWindow::О_Click()
{
    Kartinka();
    Diametr();
    Massa();
    Stenka();
    Raschet();
}

void TubularRivetsWindow::Комбо1_Click()
{
    const auto п = стандарт();
    const std::optional<double> диаметр = kit::tableNumberIn(Комбо1.Text());
    if (!диаметр) return;  // no diameter picked yet: no lists to refill, nothing to report
    const double d = *диаметр;
    // The groups on offer depend on the diameter, so the list is rebuilt and returns to its first
    // row; a group picked earlier is not kept. Without a standard the limit of 12639 applies.
    Комбо3.Clear();
    Комбо3.AddItems(shared::textsOf(fasteners::группыПоДиаметру(п.value_or(Пустотелая::Г12639), d),
                                    [&](std::string_view к) { return qs(к); }));
    // The executions of the other two standards do not depend on the diameter. Here d = 2,5 offers
    // "1" and "3", while d = 3 offers "2" as well.
    if (п == Пустотелая::Г12640) {
        Комбо4.Clear();
        Комбо4.AddItems(
            shared::textsOf(fasteners::исполненияПустотелой(*п, d > 2.5), [&](std::string_view и) { return qs(и); }));
        Комбо4.setListIndex(0);
    }
    Комбо3.setListIndex(0);
    Massa();
    Stenka();
    Raschet();
}

void TubularRivetsWindow::Комбо2_Click() { Raschet(); }

void TubularRivetsWindow::Комбо3_Click()
{
    // Gruppa must precede Stenka, which picks the walls by the КлассМатериала set there.
    Gruppa();
    Stenka();
    Raschet();
}

void TubularRivetsWindow::Комбо4_Click()
{
    if (const auto п = стандарт()) {
        const QString и = Комбо4.Text();
        const bool потайная = *п == Пустотелая::Г12640;
        // Zero means that the execution text has no drawing, and the picture and angle then stay.
        // For 12640, "2" reuses drawing 1 with the angle label at 120°, and "3" takes drawing 3
        // with 90°; for 12638 and 12639, "2" takes drawing 2.
        int чертеж = 0;
        if (и == QStringLiteral("1")) чертеж = 1;
        else if (и == QStringLiteral("2")) чертеж = потайная ? 1 : 2;
        else if (и == QStringLiteral("3") && потайная) чертеж = 3;
        if (чертеж) {
            Рисунок1.setPicture(kit::picture(fasteners::pictures::чертежПустотелой(*п, чертеж)));
            if (потайная) Метка4.setCaption(и == QStringLiteral("2") ? QStringLiteral("120°") : QStringLiteral("90°"));
        }
    }
    // Refills the lengths, so a change of execution puts the length back to the first row.
    Massa();
    Raschet();
}

void TubularRivetsWindow::Комбо5_Click()
{
    Метка12.setCaption(Комбо5.Text());
    Raschet();
}

// A code that is not found changes nothing here: the class of the last group found stays in force
// for Stenka.
void TubularRivetsWindow::Gruppa()
{
    if (const auto* г = fasteners::группаПустотелой(u8(Комбо3.Text()))) {
        Метка10.setCaption(qs(г->марка));
        КлассМатериала = qs(г->класс);
        Метка11.setCaption(qs(г->вид));
    }
}

// The list is cleared before the standard is checked, so without a standard it ends up empty
// rather than showing another standard's diameters.
void TubularRivetsWindow::Diametr()
{
    Комбо1.Clear();
    const auto п = стандарт();
    if (!п) return;
    Комбо1.AddItems(shared::textsOf(fasteners::диаметрыПустотелой(*п), [&](std::string_view д) { return qs(д); }));
    Комбо1.setListIndex(0);
}

void TubularRivetsWindow::Kartinka()
{
    const auto п = стандарт();
    if (!п) return;
    Рисунок1.setPicture(kit::picture(fasteners::pictures::чертежПустотелой(*п, 1)));
    Метка4.setVisible(*п == Пустотелая::Г12640);
    Метка4.setCaption(QStringLiteral("90°"));
    Комбо4.Clear();
    // The diameter is not known yet at this point, hence false: 12640 starts without "2", and
    // Комбо1_Click adds it once the diameter allows.
    Комбо4.AddItems(
        shared::textsOf(fasteners::исполненияПустотелой(*п, false), [&](std::string_view и) { return qs(и); }));
    Комбо4.setListIndex(0);
}

// Fills the length list; the mass itself is worked out in Raschet. The range found is kept in
// ДлинаМин and ДлинаМакс, so a diameter text without a row reuses the previous range, and
// m_естьДлины stops the method until a first range exists.
void TubularRivetsWindow::Massa()
{
    const auto п = стандарт();
    if (п)
        if (const auto* р = fasteners::длиныПоДиаметру(*п, u8(Комбо1.Text()))) {
            ДлинаМин = р->мин;
            ДлинаМакс = р->макс;
            m_естьДлины = true;
        }
    if (!m_естьДлины) return;
    Комбо2.Clear();
    // The length 2,5 is asked for unless the standard is 12640; having no standard counts as
    // asking for it.
    for (std::string_view L : fasteners::длиныПустотелой(ДлинаМин, ДлинаМакс, п != Пустотелая::Г12640))
        Комбо2.AddItem(qs(L));
    Комбо2.setListIndex(0);
}

void TubularRivetsWindow::Stenka()
{
    Комбо5.Clear();
    const std::optional<double> диаметр = kit::tableNumberIn(Комбо1.Text());
    if (!диаметр) return;  // no diameter picked yet: the wall list stays empty, nothing to report
    const double d = *диаметр;
    // The flat and countersunk standards share one table.
    const Пустотелая часть = стандарт() == Пустотелая::Г12638 ? Пустотелая::Г12638 : Пустотелая::Г12639;
    Комбо5.AddItems(shared::textsOf(fasteners::стенкиПустотелой(часть, d, u8(КлассМатериала)),
                                    [&](std::string_view s) { return qs(s); }));
    // A diameter may have no walls for the class. Row 0 does not exist then, and Raschet finds no
    // wall text to read.
    if (Комбо5.ListCount() > 0) Комбо5.setListIndex(0);
}

// Writes its results in stages, first the drawing labels, then the designation, then the mass, so
// an early return withholds just the later stages.
void TubularRivetsWindow::Raschet()
{
    // A choice the lists do not complete gives no rivet.
    результаты.run([this] {
        const auto п = стандарт();
        if (!п) return;
        const auto* группа = fasteners::группаПустотелой(u8(Комбо3.Text()));
        const double исп = kit::parseTableNumber(Комбо4.Text());
        const double d = kit::parseTableNumber(Комбо1.Text());
        const double L = kit::parseTableNumber(Комбо2.Text());
        const double s = kit::parseTableNumber(Комбо5.Text());
        // The row is looked up by the list text and not by d, so the text must keep the spelling
        // of the table. The execution matters for 12640 alone.
        const auto строка = fasteners::строкаГоловкиПустотелой(*п, исп, u8(Комбо1.Text()));
        if (строка.empty()) return;
        СтрокаГоловки = qs(строка);
        double D = 0, k = 0;
        QString высота;  // the head height as its label shows it
        // The 12639 row holds just the head diameter; its head is as thick as the wall, so s
        // serves as the height.
        if (*п == Пустотелая::Г12639) {
            D = kit::parseTableNumber(СтрокаГоловки);
            k = s;
            высота = kit::formatNumber(s);
        } else {
            // The row is fixed-width: three characters of head diameter, then the height. A row
            // "7,51,2" would give D = 7,5 and the height 1,2.
            D = shared::fieldNumber(СтрокаГоловки, 1, 3);
            высота = СтрокаГоловки.mid(3);
            k = kit::parseTableNumber(высота);
        }
        Метка1.setCaption(высота);
        Метка3.setCaption(QStringLiteral("ф") + kit::formatNumber(D));
        Метка2.setCaption(QStringLiteral("ф") + kit::formatNumber(d));
        Метка5.setCaption(Комбо2.Text());
        Метка12.setCaption(Комбо5.Text());
        // A group shortened by hand names no material: no rivet to show.
        if (!группа) {
            Метка10.setCaption(QString());
            Метка11.setCaption(QString());
            return;
        }
        QString обозначение = QStringLiteral("Заклепка ");
        // Execution 1 is left unwritten. Execution 2 with d = 4 and L = 10 begins "Заклепка 2.4 х
        // 10." and the group code follows.
        if (исп != 1) обозначение += Комбо4.Text() + QStringLiteral(".");
        обозначение += kit::formatNumber(d) + QStringLiteral(" х ") + kit::formatNumber(L) + QStringLiteral(".")
            + Комбо3.Text() + QStringLiteral(" ГОСТ ") + qs(fasteners::инфоПустотелой(*п).номер);
        // The designation needs no count: it is written before the count is
        // read, and a count that does not read leaves only the mass empty.
        Текст1.setText(обозначение);
        if (K.Text().isEmpty()) return;
        // V is still without its factor π, which массаПустотелых supplies. With V = 100, 1000
        // rivets and a density of 7,85 that gives 7,85 × 0,314 = 2,47 kg.
        const double V = fasteners::объемПустотелойНаПи(*п, исп, d, L, s, D, k);
        const double N = shared::количество(K);
        const double m = kit::checked(fasteners::массаПустотелых(V, N, группа->плотность));
        Текст12.setText(kit::formatNumber(ОкруглитьПоВеличинеПоТексту(m, ЛестницаЗаклепок)));
    });
}

// The name equals the one passed to kit::Form in the constructor; change both together.
KIT_FORM(TubularRivetsWindow, "Zaklep_pust")
