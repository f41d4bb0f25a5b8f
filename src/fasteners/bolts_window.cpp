/*
 * Runs a window with two independent halves, hex bolts above and T-slot bolts below, which share
 * the material and the count. A pick refills the dependent lists, switches the drawing and stores
 * the chosen size as a packed row in a hidden text box; AA1 or AA2 then cuts that row into
 * numbers, writes the dimension labels and the designation, and last the batch mass. The lists and
 * the row must therefore be up to date before AA1 or AA2 is called. While the code itself fills
 * the size and length lists, заполняется keeps their Change handlers quiet. The picked T-slot
 * standard is held in the border colour of its frame.
 */
#include "fasteners/bolts_window.h"

#include "fasteners/bolts_calc.h"
#include "fasteners/bolts_pictures.h"
#include "fasteners/material_box.h"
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
#include "shell/shared/window_helpers.h"

#include <QEvent>

using namespace Модуль1;
using shared::qs;

namespace {

// Serves both as the item offered in Комбо3 and as the text compared later, so the two cannot
// drift apart.
const QString крупный = QStringLiteral("крупный");
const QString увеличенная = QStringLiteral("увеличенная");
const QString s7805 = QStringLiteral("7805-70");

// Red is more than decoration: выбрана recognises the picked frame by comparing its border with
// this colour. Another colour given to a picked frame would leave the lower half without a
// standard.
const QColor красный = kit::colorFromNumber(255);
const QColor зеленый = kit::colorFromNumber(123456);
const QColor темноСиний = kit::RGB(60, 60, 130);

// QString::toStdString yields UTF-8, the encoding of the bolt tables. The result is a temporary,
// so a text needed past one statement has to be kept in a named std::string, as AA1 does.
std::string u8(const QString& s) { return s.toStdString(); }

QString число(double x) { return kit::formatNumber(x); }

// A pick-only list whose text was shortened by hand names none of its items.
bool вСписке(const kit::ComboBox& список) { return список.items().contains(список.Text()); }

}  // namespace

// Builds the controls, fills the fixed lists and connects the handlers. Positions are relative to
// the parent, in units of 15 to a pixel: И_1 is 2550 by 1650 for a drawing of 170 by 110. The
// handlers come last, so the starting texts set before them trigger none of the calculations;
// Form_Load then brings in the real values.
BoltsWindow::BoltsWindow()
    : kit::Form(QStringLiteral("ФормаБолты")),
      Рисунок1(this, QStringLiteral("Рисунок1"), {120, 120, 5295, 2655}),
      Рисунок2(this, QStringLiteral("Рисунок2"), {120, 2880, 5295, 3015}),
      Метка18(this, QStringLiteral("Метка18"), {5520, 960, 1575, 735}, QStringLiteral("Материал или его плотность")),
      Комбо2(this, QStringLiteral("Комбо2"), {5520, 1800, 1695, 360}),
      Метка5(this, QStringLiteral("Метка5"), {5640, 2760, 1455, 255}, QStringLiteral("Количество")),
      Текст6(this, QStringLiteral("Текст6"), {5760, 3120, 1095, 375}, QStringLiteral("Текст6")),
      Комманда2(this, QStringLiteral("Комманда2"), {5640, 5400, 1575, 375}, QStringLiteral("Выход")),
      Параметр1(this, QStringLiteral("Параметр1"), {0, 0, 1, 1}, QStringLiteral("Параметр1")),
      Параметр2(this, QStringLiteral("Параметр2"), {0, 0, 1, 1}, QStringLiteral("Параметр2")),
      Lmin(this, QStringLiteral("Lmin"), {0, 0, 1, 1}, QStringLiteral("Lmin")),
      Lmax(this, QStringLiteral("Lmax"), {0, 0, 1, 1}, QStringLiteral("Lmax")),
      Метка1(&Рисунок1, QStringLiteral("Метка1"), {120, 120, 735, 375}, QStringLiteral("ГОСТ")),
      Комбо1(&Рисунок1, QStringLiteral("Комбо1"), {960, 120, 1455, 360}),
      Метка4(&Рисунок1, QStringLiteral("Метка4"), {120, 600, 1575, 255}, QStringLiteral("Исполнение")),
      Комбо4(&Рисунок1, QStringLiteral("Комбо4"), {1680, 560, 735, 360}),
      Метка2(&Рисунок1, QStringLiteral("Метка2"), {120, 960, 735, 375}, QStringLiteral("Шаг")),
      Комбо3(&Рисунок1, QStringLiteral("Комбо3"), {960, 960, 1455, 360}),
      Метка3(&Рисунок1, QStringLiteral("Метка3"), {120, 1440, 975, 255}, QStringLiteral("Резьба")),
      DD1(&Рисунок1, QStringLiteral("DD1"), {960, 1400, 1455, 360}),
      Метка8(&Рисунок1, QStringLiteral("Метка8"), {120, 1800, 855, 255}, QStringLiteral("Длина")),
      LL1(&Рисунок1, QStringLiteral("LL1"), {1320, 1800, 1095, 360}),
      Метка7(&Рисунок1, QStringLiteral("Метка7"), {3000, 1800, 735, 255}, QStringLiteral("Масса")),
      Текст1(&Рисунок1, QStringLiteral("Текст1"), {3840, 1800, 1215, 360}, QStringLiteral("Текст1")),
      Метка6(&Рисунок1, QStringLiteral("Метка6"), {120, 2280, 4935, 255}, QStringLiteral("Метка6")),
      И_1(&Рисунок1, QStringLiteral("И_1"), {2550, 120, 2550, 1650}),
      И_2(&Рисунок1, QStringLiteral("И_2"), {2550, 120, 2550, 1650}),
      И_3(&Рисунок1, QStringLiteral("И_3"), {2550, 120, 2550, 1650}),
      И_4(&Рисунок1, QStringLiteral("И_4"), {2550, 120, 2550, 1650}),
      И_5(&Рисунок1, QStringLiteral("И_5"), {2550, 120, 2550, 1650}),
      И_6(&Рисунок1, QStringLiteral("И_6"), {2550, 120, 2550, 1650}),
      И_7(&Рисунок1, QStringLiteral("И_7"), {2550, 120, 2550, 1650}),
      И_02(&Рисунок1, QStringLiteral("И_02"), {2900, 630, 285, 495}),
      И_01(&Рисунок1, QStringLiteral("И_01"), {3000, 340, 1140, 330}),
      И_00(&Рисунок1, QStringLiteral("И_00"), {2880, 600, 510, 495}),
      Метка9(&Рисунок1, QStringLiteral("Метка9"), {3240, 160, 735, 255}, QStringLiteral("Метка9")),
      Метка10(&Рисунок1, QStringLiteral("Метка10"), {3000, 1120, 975, 255}, QStringLiteral("Метка10")),
      Метка11(&Рисунок1, QStringLiteral("Метка11"), {2760, 1440, 1095, 255}, QStringLiteral("Метка11")),
      Метка12(&Рисунок1, QStringLiteral("Метка12"), {4320, 200, 615, 255}, QStringLiteral("Метка12")),
      Метка13(&Рисунок1, QStringLiteral("Метка13"), {4200, 1425, 1095, 255}, QStringLiteral("Метка13")),
      Метка14(&Рисунок2, QStringLiteral("Метка14"), {120, 0, 975, 255}, QStringLiteral("12201-66")),
      Изображение1(&Рисунок2, QStringLiteral("Изображение1"), {120, 240, 960, 480}),
      Рама1(&Рисунок2, QStringLiteral("Рама1"), {120, 240, 975, 495}),
      Метка15(&Рисунок2, QStringLiteral("Метка15"), {1920, 0, 975, 255}, QStringLiteral("13152-67")),
      Изображение2(&Рисунок2, QStringLiteral("Изображение2"), {1920, 240, 960, 480}),
      Рама2(&Рисунок2, QStringLiteral("Рама2"), {1920, 240, 975, 495}),
      Метка16(&Рисунок2, QStringLiteral("Метка16"), {3960, 0, 975, 255}, QStringLiteral("14724-69")),
      Изображение3(&Рисунок2, QStringLiteral("Изображение3"), {3960, 240, 960, 480}),
      Рама3(&Рисунок2, QStringLiteral("Рама3"), {3960, 240, 975, 495}),
      И_12201(&Рисунок2, QStringLiteral("И_12201"), {120, 840, 2700, 1725}),
      И_13152_1(&Рисунок2, QStringLiteral("И_13152_1"), {120, 840, 2700, 1725}),
      И_13152_2(&Рисунок2, QStringLiteral("И_13152_2"), {120, 840, 2700, 1725}),
      И_14724(&Рисунок2, QStringLiteral("И_14724"), {120, 840, 2700, 1725}),
      Метка17(&Рисунок2, QStringLiteral("Метка17"), {3000, 840, 1815, 255}, QStringLiteral("Длина резьбы")),
      Комбо6(&Рисунок2, QStringLiteral("Комбо6"), {3120, 1080, 1935, 360}),
      DD2(&Рисунок2, QStringLiteral("DD2"), {3480, 1560, 1575, 360}),
      Метка19(&Рисунок2, QStringLiteral("Метка19"), {2880, 2040, 975, 255}, QStringLiteral("Масса")),
      Текст2(&Рисунок2, QStringLiteral("Текст2"), {3840, 2040, 1215, 360}, QStringLiteral("Текст2")),
      DDD(&Рисунок2, QStringLiteral("DDD"), {120, 930, 735, 255}),
      III(&Рисунок2, QStringLiteral("III"), {1080, 930, 615, 255}),
      BBB(&Рисунок2, QStringLiteral("BBB"), {1920, 930, 855, 255}),
      LLL(&Рисунок2, QStringLiteral("LLL"), {840, 1880, 855, 255}),
      MMM(&Рисунок2, QStringLiteral("MMM"), {1920, 2160, 735, 255}),
      Метка24(&Рисунок2, QStringLiteral("Метка24"), {360, 2160, 1215, 255}, QStringLiteral("Метка24")),
      Метка26(&Рисунок2, QStringLiteral("Метка26"), {240, 2640, 4935, 255}, QStringLiteral("Метка26")),
      пин(this, 6120, 360)
{
    setCaption(QStringLiteral("Болты"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(true);
    setClientSize(7335, 6015);

    // Every control but the exit button in the window's bold font.
    const QFont шрифт = kit::font(QStringLiteral("MS Sans Serif"), 9.75, true);
    client()->setFont(шрифт);
    // findChildren also goes down into the two picture boxes. The controls must exist by now, and
    // the exit button gets its own font afterwards, as this loop would overwrite it.
    for (QWidget* w : client()->findChildren<QWidget*>()) w->setFont(шрифт);
    Комманда2.setFont(kit::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    Комманда2.setBackColor(kit::RGB(255, 128, 128));

    for (kit::PictureBox* p : {&Рисунок1, &Рисунок2}) p->setBackColor(QColor(255, 255, 255));
    // Working storage, not input. Параметр1 and Параметр2 hold the packed rows of the current hex
    // and T-slot bolt, Lmin and Lmax the limits of the length list.
    for (kit::TextBox* t : {&Параметр1, &Параметр2, &Lmin, &Lmax}) t->setVisible(false);

    Метка18.setAlignment(kit::AlignCenter);
    Метка18.setWordWrap(true);
    Метка18.setForeColor(kit::RGB(128, 0, 128));
    Комбо2.setForeColor(kit::RGB(128, 0, 128));
    Метка7.setForeColor(kit::RGB(0, 0, 192));
    Метка19.setForeColor(kit::RGB(0, 0, 128));
    Текст1.setForeColor(kit::RGB(0, 0, 128));
    Метка6.setForeColor(kit::RGB(255, 255, 0));
    Метка26.setForeColor(kit::RGB(255, 255, 128));
    for (kit::Label* l : {&Метка18, &Метка5, &Метка1, &Метка4, &Метка2, &Метка3, &Метка8, &Метка7, &Метка14, &Метка15,
                          &Метка16, &Метка17, &Метка19})
        l->setTransparent(true);
    // These labels carry the dimension values and lie over the drawings, so they are transparent
    // to let the lines show through.
    for (kit::Label* l : {&Метка9, &Метка10, &Метка11, &Метка12, &Метка13, &DDD, &III, &BBB, &LLL, &MMM, &Метка24}) {
        l->setTransparent(true);
        l->setAlignment(kit::AlignCenter);
    }
    for (kit::Label* l : {&Метка6, &Метка26}) l->setAlignment(kit::AlignCenter);
    for (kit::TextBox* t : {&Текст6, &Текст1, &Текст2}) t->setAlignment(kit::AlignCenter);

    const QString s12201 = qs(fasteners::названиеПазовых(fasteners::СтандартПазовых::Г12201));
    const QString s13152 = qs(fasteners::названиеПазовых(fasteners::СтандартПазовых::Г13152));
    const QString s14724 = qs(fasteners::названиеПазовых(fasteners::СтандартПазовых::Г14724));
    // A label and an image are of different types, so the list has to name their common base for
    // the loop to take both.
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Метка14, &Изображение1}) c->setToolTipText(s12201);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Метка15, &Изображение2}) c->setToolTipText(s13152);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Метка16, &Изображение3}) c->setToolTipText(s14724);

    // A drawing is made when its image is first shown: most of them are
    // never seen in a session, and making them all would slow the opening.
    namespace pic = fasteners::pictures;
    const std::pair<kit::Image*, QString> рисунки[] = {{&И_1, pic::болт[1]},
                                                       {&И_2, pic::болт[2]},
                                                       {&И_3, pic::болт[3]},
                                                       {&И_4, pic::болт[4]},
                                                       {&И_5, pic::болт[5]},
                                                       {&И_6, pic::болт[6]},
                                                       {&И_7, pic::болт[7]},
                                                       {&И_02, pic::подголовок},
                                                       {&И_01, pic::заплатка},
                                                       {&И_00, pic::полнаяРезьба},
                                                       {&Изображение1, pic::выбор12201},
                                                       {&Изображение2, pic::выбор13152},
                                                       {&Изображение3, pic::выбор14724},
                                                       {&И_12201, pic::болт12201},
                                                       {&И_13152_1, pic::болт13152_1},
                                                       {&И_13152_2, pic::болт13152_2},
                                                       {&И_14724, pic::болт14724}};
    for (const auto& [и, id] : рисунки) {
        // Tag carries the picture id to the event filter, which looks the drawing up when the
        // image is shown. Both lines must run before the first Show event, or that image would
        // stay empty.
        и->Tag = id;
        и->installEventFilter(&m_рисунки);
    }
    // The patch and the full-thread piece lie over the drawing, and AA1 brings them up when the
    // thread runs to the head.
    И_01.setVisible(false);
    И_00.setVisible(false);
    for (kit::Shape* r : {&Рама1, &Рама2, &Рама3}) r->setBorderWidth(2);
    // The choice of thread length belongs to the swing bolts; Рисунок_1 shows it when their frame
    // is picked.
    Метка17.setVisible(false);
    Комбо6.setVisible(false);

    // Starting texts: each box and list its own name.
    for (kit::ComboBox* c : {&Комбо2, &Комбо1, &Комбо4, &Комбо3, &DD1, &LL1, &Комбо6, &DD2}) {
        c->setText(c->name());
        c->lineEdit()->setAlignment(Qt::AlignCenter);
    }
    Комбо1.AddItems(shared::textsOf(fasteners::стандартыБолтов, [&](const auto& с) { return qs(с.номер); }));
    Комбо3.AddItems({крупный, QStringLiteral("мелкий")});
    Комбо6.AddItems({QStringLiteral("нормальная"), увеличенная});
    fasteners::настроитьСписокМатериалов(Комбо2);

    // Комбо2 is in neither of these filters, because a density may be typed there in place of a
    // material name.
    shared::filterKeys(Текст6, НаборЧисло);
    for (kit::Control* c :
         std::initializer_list<kit::Control*>{&Комбо1, &Комбо3, &Комбо4, &DD1, &LL1, &DD2, &Комбо6, &Текст1, &Текст2})
        shared::filterKeys(*c, НаборПусто);

    Комбо1.Click = [this] { Комбо1_Click(); };
    Комбо3.Click = [this] { Комбо3_Click(); };
    DD1.Click = [this] { DD1_Click(); };
    Комбо4.Click = [this] { Комбо4_Click(); };
    LL1.Click = [this] { LL1_Click(); };
    // The selector picture and the caption above it act as one button; the number is that of the
    // frame to be marked.
    Изображение1.Click = Метка14.Click = [this] { ВыборПазовых(1); };
    Изображение2.Click = Метка15.Click = [this] { ВыборПазовых(2); };
    Изображение3.Click = Метка16.Click = [this] { ВыборПазовых(3); };
    DD2.Click = [this] { DD2_Click(); };
    Комбо6.Click = [this] { Комбо6_Click(); };
    Комбо2.Click = [this] { Комбо2_Click(); };
    Комбо2.Change = [this] { Комбо2_Change(); };
    Текст6.Change = [this] { Текст6_Change(); };
    // A standard, pitch, execution, size or length shortened with Backspace
    // names no bolt, or (a length of 100 cut to 10) another one: what it gave
    // goes at once, or the other bolt shows.
    // An emptied standard is asked for.
    for (kit::ComboBox* c : {&Комбо1, &Комбо3, &Комбо4})
        c->Change = [this, c] {
            // A listed text does nothing here, so handlers can set these boxes in code without
            // starting a calculation; the one who sets them calls AA1 when the rest is ready. An
            // empty standard goes to AA1 because the request for it is raised there.
            if (c == &Комбо1 && c->Text().isEmpty()) AA1();
            else if (!вСписке(*c)) верх.clear();
        };
    DD1.Change = [this] {
        if (заполняется) return;
        // A shortened text that is itself a listed size counts as a pick, with new lengths and a
        // new row. The заполняется check above keeps Резьба1 and Очистка from landing here halfway
        // through a refill.
        if (вСписке(DD1)) DD1_Click();
        else верх.clear();
    };
    LL1.Change = [this] {
        if (заполняется) return;
        if (вСписке(LL1)) LL1_Click();
        else верх.clear();
    };
    for (kit::ComboBox* c : {&DD2, &Комбо6})
        c->Change = [this, c] {
            // A cut code or thread choice no longer names a bolt, so the lower half's results go.
            // The upper half is not touched.
            if (!вСписке(*c)) низ.clear();
        };
    Текст1.DblClick = [this] { ВКалькулятор(Текст1.Text()); };
    Текст2.DblClick = [this] { ВКалькулятор(Текст2.Text()); };
    Комманда2.Click = [this] { Комманда2_Click(); };
}

// Sets the first bolt of each half. Setting a text is not a click, so what the click handlers
// would do, such as the tooltip, the lists and the drawings, is done here by hand, and in their
// order.
void BoltsWindow::Form_Load()
{
    setBackColor(kit::RGB(240, 240, 200));
    Метка6.setBackColor(темноСиний);
    Метка26.setBackColor(темноСиний);
    // The first frame is marked before Рисунок_1 runs, since that method reads the colours to
    // choose the drawing and the codes.
    Рама1.setBorderColor(красный);
    Рама2.setBorderColor(зеленый);
    Рама3.setBorderColor(зеленый);
    пин.начать(true);
    // The boxes still hold their names here: the computations these texts
    // set off end quietly, and the last steps replace what they wrote.
    Текст6.setText(QStringLiteral("1000"));
    Комбо1.setText(QStringLiteral("7798-70"));
    Комбо1.setToolTipText(qs(fasteners::названиеСтандарта("7798-70")));
    Комбо2.setText(QStringView(Модуль1::МатериалыМетиз[0].название).toString());
    Комбо3.setText(крупный);
    Комбо4.setText(QStringLiteral("1"));
    Комбо6.setText(QStringLiteral("нормальная"));
    // Исполнение fills the execution list for the standard and Рисунок reads the execution it
    // leaves. Рисунок_1 loads the T-slot codes, and Резьба1 the sizes and lengths.
    Исполнение();
    Рисунок();
    Рисунок_1();
    Резьба1();
    Параметр1.setText(qs(fasteners::строкаДлины("7798-70", "М6")));
    // пазовыйБолт gives nullptr for a code it does not know, and the result is dereferenced at
    // once. The literal must stay a code of the table, where ГОСТ 12201-66 begins with 0351.
    Параметр2.setText(qs(fasteners::строкаПазового(*fasteners::пазовыйБолт("7002-0351"))));
    AA1();
    AA2();
}

// ---- hex bolt half: handlers ---------------------------------------------------

void BoltsWindow::Комбо1_Click()
{
    // An unknown standard has an empty title, in which case the old tooltip stays.
    const std::string_view название = fasteners::названиеСтандарта(u8(Комбо1.Text()));
    if (!название.empty()) Комбо1.setToolTipText(qs(название));
    // Back to the coarse pitch before the sizes are read. Some standards hide this list, and a
    // fine pitch left over from the one before could not be changed by the user.
    Комбо3.setText(крупный);
    Очистка();
    Исполнение();
    Комбо4.setText(QStringLiteral("1"));
    // The size has just been emptied, so no row is found and Параметр1 keeps its old text for now.
    // The row of the new standard arrives with Резьба1, which picks a size and calls this again.
    ДлинаРезьбы();
    Рисунок();
    Резьба1();
    // Last, because it reads the standard, execution, size, length and row that the calls above
    // have settled.
    AA1();
}

void BoltsWindow::Комбо3_Click()
{
    // A change of pitch replaces the size list, and with it the chosen size and length. The
    // drawing can stay, as it depends on the standard and the execution.
    Резьба1();
    AA1();
}

// The coarse sizes below М4 of "7805-70" come in execution 1 only. The size
// number is the window's own text and reads with the comma in every locale;
// a text that does not read is no small size.
bool BoltsWindow::малыйРазмер7805() const
{
    if (Комбо3.Text() != крупный || Комбо1.Text() != s7805) return false;
    // Takes up to four characters after the leading letter: "М2,5" gives 2,5, which is small, and
    // "М10" gives 10, which is not. Fine sizes such as "М10x1,25" were turned away by the test
    // above.
    const std::optional<double> номер = kit::tableNumberIn(kit::Mid(DD1.Text(), 2, 4));
    return номер && *номер < 4;
}

void BoltsWindow::показатьМалыйРазмер()
{
    // Touches the first three drawings and leaves the execution text alone. The Change handler of
    // Комбо4 draws nothing, so a text set in code needs this call for the picture to follow.
    И_1.setVisible(true);
    И_2.setVisible(false);
    И_3.setVisible(false);
}

void BoltsWindow::DD1_Click()
{
    // Must come first: it stores the row of the new size and refills the lengths that AA1 reads at
    // the end.
    ДлинаРезьбы();
    if (малыйРазмер7805()) {
        Комбо4.setText(QStringLiteral("1"));
        показатьМалыйРазмер();
    }
    // Restores the drawing after a small size. With a small size chosen, picking execution 2 shows
    // И_1 while the box says 2; going on to a larger size must then bring И_2 back. After the
    // reset above the box says 1 and neither branch applies.
    if (Комбо1.Text() == s7805) {
        double E = 0;
        if (kit::tryParseNumber(Комбо4.Text(), &E)) {
            if (E == 2) {
                И_2.setVisible(true);
                И_1.setVisible(false);
                И_3.setVisible(false);
            } else if (E == 3) {
                И_3.setVisible(true);
                И_1.setVisible(false);
                И_2.setVisible(false);
            }
        }
    }
    AA1();
}

void BoltsWindow::Комбо4_Click()
{
    // Рисунок sets the visibility of the seven bolt drawings, so the exception for small sizes has
    // to follow it or would be undone.
    Рисунок();
    if (малыйРазмер7805()) показатьМалыйРазмер();
    AA1();
}

void BoltsWindow::LL1_Click() { AA1(); }

// ---- hex bolt half: procedures -------------------------------------------------

void BoltsWindow::Исполнение()
{
    const std::string стандарт = u8(Комбо1.Text());
    // For "15589-70" the list comes back empty. The execution is still set to "1" at the end, and
    // AA1 accepts that text with an empty list.
    Комбо4.setItems(
        shared::textsOf(fasteners::исполненияСтандарта(стандарт), [&](std::string_view и) { return qs(и); }));
    Комбо4.setText(QString());
    // Also needed where the pitch list is hidden below: Резьба1 still reads this text and must
    // find the coarse kind.
    Комбо3.setText(крупный);
    // Each shown or hidden once: a pick of the standard is one recomputation.
    const bool безИсполнений = стандарт == "15589-70";
    const bool безШага = безИсполнений || стандарт == "15590-70" || стандарт == "15591-70";
    Комбо4.setVisible(!безИсполнений);
    Метка4.setVisible(!безИсполнений);
    Метка2.setVisible(!безШага);
    Комбо3.setVisible(!безШага);
    Комбо4.setText(QStringLiteral("1"));
}

void BoltsWindow::Резьба1()
{
    const auto список = fasteners::размерыРезьбы(u8(Комбо3.Text()), u8(Комбо1.Text()));
    // Setting a listed size would otherwise run DD1_Click, and with it AA1, while the length list
    // still belongs to the size before.
    заполняется = true;
    DD1.setItems(shared::textsOf(список.размеры, [&](std::string_view р) { return qs(р); }));
    DD1.setText(QString());
    DD1.setText(qs(список.поУмолчанию));
    заполняется = false;
    // Stands outside the guarded blocks because it sets and clears заполняется itself; called
    // inside one, it would end the guard early.
    ДлинаРезьбы();
    // Passing the limit through a number drops any padding, so "  8" becomes "8" and equals an
    // item of the list. AA1 accepts a length only if the list contains it.
    const QString длина = число(kit::parseNumber(Lmin.Text()));
    заполняется = true;
    LL1.setText(длина);
    заполняется = false;
}

void BoltsWindow::Рисунок()
{
    // The one drawing of the execution, the others hidden: each shown or
    // hidden once.
    kit::Image* чертежи[] = {&И_1, &И_2, &И_3, &И_4, &И_5};
    // Stays null when the execution is not 1 to 5, for instance after the text was emptied; then
    // the loop below hides the whole set.
    kit::Image* чертеж = nullptr;
    const QString исполнение = Комбо4.Text();
    for (int i = 1; i <= 5; ++i)
        if (исполнение == QString::number(i)) {
            чертеж = чертежи[i - 1];
            break;
        }
    const QString стандарт = Комбо1.Text();
    // For these two standards execution 2 means a recessed head, not a cross hole, so the choice
    // made by number is replaced. И_6 and И_7 already include the sub-head.
    if (стандарт == QStringLiteral("15590-70") || стандарт == QStringLiteral("15591-70")) {
        if (исполнение == QStringLiteral("1")) чертеж = &И_6;
        else if (исполнение == QStringLiteral("2")) чертеж = &И_7;
    }
    for (kit::Image* и : {&И_1, &И_2, &И_3, &И_4, &И_5, &И_6, &И_7}) и->setVisible(и == чертеж);
    // Here the sub-head is a separate overlay, so it can lie on whichever of the first five
    // drawings is shown.
    И_02.setVisible(стандарт == QStringLiteral("7795-70") || стандарт == QStringLiteral("7811-70"));
}

void BoltsWindow::ДлинаРезьбы()
{
    const std::string строка = fasteners::строкаДлины(u8(Комбо1.Text()), u8(DD1.Text()));
    // A size outside the standard's group gives an empty row. The previous one is kept, so the
    // cuts below still have a full row to work on.
    if (!строка.empty()) Параметр1.setText(qs(строка));
    const QString ряд = Параметр1.Text();
    // Fields sit at fixed places counted from 1. In "   1A  8B 90C 20D 18E---" the three
    // characters from 6 are the shortest length, 8, and those from 10 the longest, 90.
    Lmin.setText(shared::cutField(ряд, 6, 3));
    Lmax.setText(shared::cutField(ряд, 10, 3));
    double lmin = 0, lmax = 0;
    // Whole numbers: the same in every locale.
    const bool длины = kit::tryParseNumber(Lmin.Text(), &lmin) && kit::tryParseNumber(Lmax.Text(), &lmax);
    // If either limit does not read as a number the list is emptied, and AA1 then finds no listed
    // length and stops before calculating.
    LL1.setItems(длины ? shared::textsOf(fasteners::длиныОтДо(lmin, lmax), [&](int v) { return QString::number(v); })
                       : QStringList());
    // A new size starts at its shortest length. The guard prevents LL1.Change from calculating
    // before the caller has finished.
    if (длины) {
        заполняется = true;
        LL1.setText(число(lmin));
        заполняется = false;
    }
}

// The size and the length emptied; their lists are refilled after, from
// the standard picked (kept where they hold the same items).
void BoltsWindow::Очистка()
{
    // Without the guard the two empty texts would count as unlisted, and each would clear the
    // upper half again.
    заполняется = true;
    DD1.setText(QString());
    LL1.setText(QString());
    заполняется = false;
}

// The material, then the count, are asked for before anything else a half
// lacks; each half's sizes and designation need neither.
void BoltsWindow::нужныМатериалИКоличество()
{
    // The first empty box decides: with both empty the user is asked for the material, and for the
    // count after that is given.
    if (Комбо2.Text().isEmpty()) throw kit::Failed{QStringLiteral("Уточните материал или его плотность"), &Комбо2};
    if (Текст6.Text().isEmpty()) throw kit::Failed{shared::уточнитеКоличество, &Текст6};
}

// Calculates the upper half from what the boxes and Параметр1 hold. A throw leaves the lambda at
// the point reached, so the order of the steps decides which labels are still written when an
// input is lacking.
void BoltsWindow::AA1()
{
    верх.run([this] {
        // Tested apart from the list checks, since an empty standard gets a message of its own and
        // the focus control to go with it.
        if (Комбо1.Text().isEmpty()) throw kit::Failed{QStringLiteral("Уточните номер ГОСТа"), &Комбо1};
        // An execution "1" without items is the one of "15589-70".
        const bool исполнениеЕсть =
            вСписке(Комбо4) || (Комбо4.ListCount() == 0 && Комбо4.Text() == QStringLiteral("1"));
        // Past this point the standard, size and length are listed items, so the lookups below
        // work on known texts and the standard has a first character to test.
        if (!вСписке(Комбо1) || !вСписке(DD1) || !вСписке(LL1) || !исполнениеЕсть) {
            нужныМатериалИКоличество();
            // Unlike Failed it carries no text and no control: the choice is unfinished, and there
            // is nothing to tell the user.
            throw kit::Incomplete{};
        }
        const std::string стандарт = u8(Комбо1.Text());
        const std::string размер = u8(DD1.Text());
        const QString ряд = Параметр1.Text();
        fasteners::ГеометрияБолта g{};
        g.подголовок = fasteners::сПодголовком(стандарт);
        g.правилаСемерки = стандарт.front() == '7';
        // In the row "   1A  8B 90C 20D 18E---" these cuts give 20 for the longest fully threaded
        // bolt, 18 for the thread length and 1 for the pitch.
        g.Lfull = shared::fieldNumber(ряд, 14, 3);
        const double b1 = shared::fieldNumber(ряд, 18, 3);
        g.P = shared::fieldNumber(ряд, 1, 4);
        // Three dashes mean that the size has no length above 150, so there is no second thread
        // length. They are caught before the field is read as a number.
        const double b2 = shared::cutField(ряд, 22, 3) == QStringLiteral("---") ? 0 : shared::fieldNumber(ряд, 22, 3);
        g.k = g.подголовок ? fasteners::длинаПодголовка(размер) : 0;

        // The diameter of the size, from its second and third characters.
        const auto номер = [&] { return kit::parseTableNumber(kit::Mid(DD1.Text(), 2, 2)); };
        std::string головка = fasteners::головкаПоПаре(стандарт, размер);
        // The exact pair has priority, as it covers sizes whose head differs from the rule by
        // diameter. The number is read from the text only if no pair matched: "М10" gives 10.
        if (головка.empty()) головка = fasteners::головкаПоДиаметру(стандарт, номер());
        const QString г = qs(головка);
        g.d = fasteners::диаметрРазмера(размер);
        std::string_view отверстия = fasteners::отверстияРазмера(размер);
        // The same two stages as for the head: the exact size first, then the diameter.
        if (отверстия.empty()) отверстия = fasteners::отверстияДиаметра(номер());
        const QString о = qs(отверстия);
        g.С = shared::fieldNumber(о, 2, 3);
        g.Г = shared::fieldNumber(о, 6, 3);

        g.L = kit::parseNumber(LL1.Text());
        // In the head row "S 10H  4M0,0027193" the width across flats is at 2 to 4, the height at
        // 6 to 8, and the steel mass from 10 on.
        g.S = shared::fieldNumber(г, 2, 3);
        g.H = shared::fieldNumber(г, 6, 3);
        Метка10.setCaption(LL1.Text());
        Метка13.setCaption(DD1.Text());
        Метка12.setCaption(QStringLiteral("S") + число(g.S));
        // Overall length is head height plus bolt length: a head of 4 on a length of 30 shows 34.
        Метка11.setCaption(число(kit::checked(g.H + g.L)));
        g.M = shared::fieldNumber(г, 10, 10);
        g.E = kit::parseNumber(Комбо4.Text());

        // Back to the ordinary picture first, because the bolt before may have been threaded up to
        // the head.
        И_01.setVisible(false);
        И_00.setVisible(false);
        Метка9.setVisible(true);
        // With a limit of 20, a length of 20 is threaded up to the head: the patch covers the
        // thread dimension and the piece continues the thread. A length of 25 keeps the dimension
        // and shows b1, 18 in the row above.
        if (g.L <= g.Lfull) {
            Метка9.setVisible(false);
            И_01.setVisible(true);
            И_00.setVisible(true);
        } else {
            // b1 holds up to and including 150, b2 beyond it.
            Метка9.setCaption(число(g.L <= 150 ? b1 : b2));
        }
        // Written before the material and the count are required, so the designation appears even
        // while one of them is empty.
        Метка6.setCaption(qs(fasteners::обозначениеБолта(u8(Комбо4.Text()), g.E, размер, u8(LL1.Text()), стандарт)));

        // The mass alone depends on the density and the count.
        нужныМатериалИКоличество();
        const double ρ = fasteners::плотностьИзСписка(Комбо2.Text());
        const double N = shared::количество(Текст6);
        // The mass of one steel bolt comes first and is then scaled by density and count. It is
        // checked before being rounded and shown.
        const double партия = kit::checked(fasteners::массаПартииБолтов(fasteners::массаБолтаСталь(g), ρ, N));
        Текст1.setText(число(ОкруглитьПоВеличинеПоТексту(партия, ЛестницаМассыПартии7)));
    });
}

// ---- T-slot half ------------------------------------------------------------------

bool BoltsWindow::ЛенивыеРисунки::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Show) {
        // The cast holds because the constructor installs this filter on kit::Image objects alone.
        // Installing it on another kind of control would break it.
        auto* и = static_cast<kit::Image*>(o);
        // The test for an empty picture makes the lookup happen once; hiding and showing the image
        // later keeps what it has.
        if (и->picture().isNull()) и->setPicture(kit::picture(и->Tag));
    }
    // False lets the Show event go on to the image, which still has to handle it.
    return false;
}

// The border colour is the sole record of the choice, so there is no separate flag to keep in
// step.
bool BoltsWindow::выбрана(const kit::Shape& рама) const { return рама.BorderColor() == красный; }

// Numbers 1 to 3 leave exactly one frame red. The colours must be set before Рисунок_1, which
// reads them to load the codes, and AA2 then calculates for the first code loaded.
void BoltsWindow::ВыборПазовых(int рама)
{
    Рама1.setBorderColor(рама == 1 ? красный : зеленый);
    Рама2.setBorderColor(рама == 2 ? красный : зеленый);
    Рама3.setBorderColor(рама == 3 ? красный : зеленый);
    Рисунок_1();
    AA2();
}

void BoltsWindow::DD2_Click()
{
    if (выбрана(Рама2)) {
        const QString код = DD2.Text();
        // An empty text has no last character, so a null QChar stands in for it; it is not a
        // digit, and the drawing stays as it is.
        const QChar последняя = код.isEmpty() ? QChar() : код.back();
        if (последняя.isDigit()) {
            // In this standard the last digit tells the execution: 7002-2461 is odd and shows the
            // first drawing, 7002-2462 is even and shows the second.
            const bool четная = последняя.digitValue() % 2 == 0;
            И_13152_1.setVisible(!четная);
            И_13152_2.setVisible(четная);
        }
    }
    AA2();
}

void BoltsWindow::Комбо6_Click() { AA2(); }

void BoltsWindow::Рисунок_1()
{
    // Everything that depends on the standard is hidden first, so the branches below need to show
    // just their own part.
    for (kit::Control* c :
         std::initializer_list<kit::Control*>{&Метка17, &Комбо6, &И_12201, &И_13152_1, &И_13152_2, &И_14724})
        c->widget()->setVisible(false);
    DD2.Clear();
    DD2.setText(QString());
    fasteners::СтандартПазовых с;
    if (выбрана(Рама1)) {
        И_12201.setVisible(true);
        с = fasteners::СтандартПазовых::Г12201;
    } else if (выбрана(Рама2)) {
        // Starts with the drawing of execution 1; DD2_Click swaps it when an even code is picked.
        И_13152_1.setVisible(true);
        с = fasteners::СтандартПазовых::Г13152;
    } else if (выбрана(Рама3)) {
        И_14724.setVisible(true);
        Метка17.setVisible(true);
        Комбо6.setVisible(true);
        с = fasteners::СтандартПазовых::Г14724;
    } else {
        // With no frame marked there is no standard to list, and the method ends with the code
        // list empty and с unused.
        return;
    }
    const auto коды = fasteners::кодыПазовых(с);
    DD2.AddItems(shared::textsOf(коды, [&](const auto& к) { return qs(к); }));
    // front() needs a non-empty list, which holds while the table has rows for each of the three
    // standards. Being a listed text, it sets off no calculation; the caller runs AA2.
    DD2.setText(qs(коды.front()));
}

void BoltsWindow::Условие()
{
    // A text that is no code leaves the row of the last valid bolt in place. AA2 does not
    // calculate from it, because it checks the code against the list first.
    if (const fasteners::ПазовыйБолт* б = fasteners::пазовыйБолт(u8(DD2.Text())))
        Параметр2.setText(qs(fasteners::строкаПазового(*б)));
}

void BoltsWindow::AA2()
{
    // Brings the row up to date before the lambda reads it, so callers need only set the code and
    // call AA2.
    Условие();
    низ.run([this] {
        // The thread length counts only for the swing bolts.
        if (!вСписке(DD2) || (выбрана(Рама3) && !вСписке(Комбо6))) {
            нужныМатериалИКоличество();
            throw kit::Incomplete{};
        }
        const QString ряд = Параметр2.Text();
        MMM.setCaption(shared::cutField(ряд, 1, 3));
        const double L = shared::fieldNumber(ряд, 5, 3);
        LLL.setCaption(число(L));
        const double b = shared::fieldNumber(ряд, 9, 2);
        BBB.setCaption(число(b));
        // Head height plus length: 6 + 32 gives 38 for the row above.
        Метка24.setCaption(число(shared::fieldNumber(ряд, 16, 4) + L));
        const double D = shared::fieldNumber(ряд, 12, 3);
        DDD.setCaption(число(D));
        double I = shared::fieldNumber(ряд, 21, 3);
        double G = shared::fieldNumber(ряд, 25, 6);
        const std::string код = u8(DD2.Text());
        // Комбо6 keeps its text while hidden, so it may still say "увеличенная" under another
        // standard. That does no harm: the table holds swing bolts, and for another code the
        // lookup gives nullptr and the row's values stand.
        if (Комбо6.Text() == увеличенная)
            if (const auto* з = fasteners::увеличеннаяРезьба(код)) {
                I = з->длина;
                G = з->масса;
            }
        // Written after the possible replacement, so the label shows the thread length the mass
        // belongs to.
        III.setCaption(число(I));

        if (выбрана(Рама1) || выбрана(Рама3)) DDD.setCaption(QStringLiteral("ф") + DDD.Caption());
        // D is 0 where the head has no diameter to give; the label then repeats the width b
        // without the diameter sign. Otherwise D is shown with the sign, as for the other
        // standards.
        if (выбрана(Рама2)) DDD.setCaption(D == 0 ? число(b) : QStringLiteral("ф") + DDD.Caption());

        const fasteners::СтандартПазовых стандарты[] = {
            fasteners::СтандартПазовых::Г12201, fasteners::СтандартПазовых::Г13152, fasteners::СтандартПазовых::Г14724};
        // Parallel to the array above: the same index must mean the same standard in both, or the
        // designation would name the wrong one.
        const kit::Shape* рамы[] = {&Рама1, &Рама2, &Рама3};
        for (int i = 0; i < 3; ++i)
            if (выбрана(*рамы[i]))
                Метка26.setCaption(QStringLiteral("Болт ") + DD2.Text() + QStringLiteral(" ГОСТ ")
                                   + qs(fasteners::номерПазовых(стандарты[i])));

        // The mass of a thousand as the table writes it, then the batch.
        нужныМатериалИКоличество();
        const double ρ = fasteners::плотностьИзСписка(Комбо2.Text());
        const double N = shared::количество(Текст6);
        // G is the mass of 1000 steel bolts in kg, which is also the mass of one in grams. With G
        // = 20, a thousand bolts at the density of steel weigh 20 kg.
        const double m = kit::checked(fasteners::массаПартииПазовых(ЧислоКакВТексте(G), ρ, N));
        Текст2.setText(число(ОкруглитьПоВеличинеПоТексту(m, ЛестницаМассыПартии7)));
    });
}

// ---- shared inputs ------------------------------------------------------------------

// Both masses go before either half runs; the sizes and designations need
// neither the material nor the count and are written again.
void BoltsWindow::массыБезВвода()
{
    // Names the mass box alone, unlike the clear() without arguments used when the pick itself is
    // no bolt.
    верх.clear({&Текст1});
    низ.clear({&Текст2});
}

// The material and the count feed both halves: both masses go before either
// half runs, so none for the inputs before stands beside a message (which
// the user's action says once, after both).
void BoltsWindow::обеПоловины()
{
    массыБезВвода();
    AA1();
    AA2();
}

// Picking from the list and typing in the box lead to the same recalculation, since either may
// change the density.
void BoltsWindow::Комбо2_Click() { обеПоловины(); }

// An emptied material is asked for when the user leaves the box.
void BoltsWindow::Комбо2_Change() { обеПоловины(); }

// An emptied count is asked for, as by every other action.
void BoltsWindow::Текст6_Change() { обеПоловины(); }

void BoltsWindow::Комманда2_Click() { Unload(); }

// Uses the same form name that the constructor passes to kit::Form.
KIT_FORM(BoltsWindow, "ФормаБолты")
