/*
 * Works out how long a screw must be to pass through a part of thickness A and sit deep enough in
 * the tapped part, and names the screw to order. A click on a screw goes through выбрать, which
 * stores the index in винт, refills the thread list with DDD and recomputes with AA. The thread,
 * washer, material and A handlers lead to AA as well. AA has PPP put the limits row for the screw
 * and thread into the hidden box Параметр and cuts both length bounds from it. So винт and the
 * thread list must be settled before AA runs.
 */
#include "fasteners/screw_length_window.h"

#include "fasteners/length_materials.h"
#include "fasteners/length_texts.h"
#include "fasteners/metiz.h"
#include "fasteners/screw_length_calc.h"
#include "fasteners/screw_length_pictures.h"
#include "fasteners/screws_pictures.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/module1.h"
#include "shell/shared/packed_row.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;
using shared::qs;

namespace {

const QColor тёмноКрасный = kit::RGB(128, 0, 0);
// Marks the number label of the chosen screw; выбрать turns the others back to black.
const QColor выбранный = kit::RGB(176, 0, 0);
const QColor тёмноСиний = kit::RGB(0, 0, 128);

// The thread list's first sizes before a screw is chosen.
const char* const начальныеРезьбы[] = {"M6",  "M8",  "M10", "M12", "M14", "M16", "M18", "M20",
                                       "M22", "M24", "M27", "M30", "M36", "M42", "M48"};

std::string u8(const QString& s) { return s.toStdString(); }

}  // namespace

// Places are in twips, 15 to a pixel: the 2400 x 1650 image holds the 160 x 110 px drawing.
// Members are built in the order the class declares them, so Рисунок1 must stay declared ahead of
// the controls that take it as parent.
ScrewLengthWindow::ScrewLengthWindow()
    : kit::Form(QStringLiteral("raschet_wint")),
      Рамка2(this, QStringLiteral("Рамка2"), {120, 120, 2655, 1935}, QStringLiteral("Выберите винт")),
      Рисунок1(this, QStringLiteral("Рисунок1"), {2880, 120, 3015, 1935}),
      Изображение3(&Рисунок1, QStringLiteral("Изображение3"), {0, 240, 2400, 1650}),
      Метка2(&Рисунок1, QStringLiteral("Метка2"), {60, 50, 2655, 255}),
      Комбо2(&Рисунок1, QStringLiteral("Комбо2"), {1800, 0, 1215, 315}, kit::ComboBox::DropDownList),
      Метка3(&Рисунок1, QStringLiteral("Метка3"), {1680, 405, 975, 255}),
      Метка4(&Рисунок1, QStringLiteral("Метка4"), {1680, 1080, 855, 255}),
      Метка6(this, QStringLiteral("Метка6"), {120, 2040, 1455, 255}, QStringLiteral("Материал")),
      Комбо3(this, QStringLiteral("Комбо3"), {120, 2280, 1215, 315}, kit::ComboBox::DropDownList),
      Метка5(this, QStringLiteral("Метка5"), {1440, 2160, 4455, 615}),
      Метка7(this, QStringLiteral("Метка7"), {120, 2880, 855, 255}, QStringLiteral("Резьба")),
      DD(this, QStringLiteral("DD"), {960, 2880, 855, 315}, kit::ComboBox::DropDownList),
      Метка10(this, QStringLiteral("Метка10"), {2160, 2880, 2655, 255},
              QStringLiteral("Назначьте размер \"А\". . . . . .")),
      Текст2(this, QStringLiteral("Текст2"), {5040, 2760, 855, 315}),
      Метка11(this, QStringLiteral("Метка11"), {2160, 3120, 2895, 255}),
      Метка12(this, QStringLiteral("Метка12"), {120, 3480, 3375, 255}),
      Комманда2(this, QStringLiteral("Комманда2"), {4800, 3360, 1095, 375}, QStringLiteral("Выход")),
      Параметр(this, QStringLiteral("Параметр"), {3600, 3360, 1095, 375})
{
    setCaption(QStringLiteral("Расчет длины винта"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(6090, 3885);

    namespace pic = fasteners::pictures;
    for (int i = 0; i < 8; ++i) {
        // Two rows of four: i = 5 gives row 1, column 1, so its label stands at left 120 + 600 =
        // 720 and top 1110.
        const int ряд = i / 4, колонка = i % 4;
        const fasteners::Винт в = fasteners::винтДлины(i);
        const QString подсказка = qs(fasteners::инфоВинта(в).названиеМиниатюры);
        auto* м = new kit::Label(&Рамка2, QStringLiteral("Метка1"), {120 + 600 * колонка, ряд ? 1110 : 315, 570, 255},
                                 qs(fasteners::винтыДлины[size_t(i)].подпись), i);
        м->setTransparent(true);
        м->setAlignment(kit::AlignCenter);
        м->setForeColor(QColor(0, 0, 0));  // not the frame's red
        м->setToolTipText(подсказка);
        // The index is captured by value, since the loop variable is gone when the click comes.
        м->Click = [this, i] { Метка1_Click(i); };
        Метка1.add(м);
        auto* и = new kit::Image(&Рамка2, QStringLiteral("Изображение1"),
                                 {240 + 600 * колонка, ряд ? 1320 : 540, 300, 540}, i);
        и->setPicture(kit::picture(pic::миниатюраВинта(fasteners::инфоВинта(в).номер)));
        и->setToolTipText(подсказка);
        и->setBackColor(QColor(255, 255, 255));
        и->Click = [this, i] { Изображение1_Click(i); };
        Изображение1.add(и);
        // A hidden store for the large drawings under the same index as the screws; выбрать copies
        // the picture from here into Изображение3. Its top of 3960 lies below the client height of
        // 3885.
        auto* ч = new kit::Image(this, QStringLiteral("Изображение2"), {0, 3960, 2400, 1650}, i);
        ч->setPicture(kit::picture(pic::длинаВинта(fasteners::винтыДлины[size_t(i)].подпись)));
        ч->setVisible(false);
        Изображение2.add(ч);
    }

    const QFont шрифт = kit::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    client()->setFont(шрифт);
    // Runs after the labels and images are built, so that it reaches them too. The larger font of
    // Комманда2 has to follow, or this loop would overwrite it.
    for (QWidget* w : client()->findChildren<QWidget*>()) w->setFont(шрифт);
    Комманда2.setFont(kit::font(QStringLiteral("MS Sans Serif"), 9.75, true));

    // The frame and the picture box take the system's highlighted and
    // title-bar text colours: white.
    Рамка2.setBackColor(QColor(255, 255, 255));
    Рамка2.setForeColor(kit::RGB(192, 0, 0));
    Рисунок1.setBackColor(QColor(255, 255, 255));
    for (kit::Label* l : {&Метка2, &Метка3, &Метка4, &Метка5}) l->setTransparent(true);
    for (kit::Label* l : {&Метка6, &Метка7, &Метка10, &Метка11}) l->setTransparent(true);
    Метка2.setForeColor(тёмноСиний);
    Комбо2.setForeColor(тёмноСиний);
    Текст2.setForeColor(тёмноКрасный);
    Метка10.setForeColor(тёмноКрасный);
    Метка11.setForeColor(тёмноКрасный);
    Метка12.setAlignment(kit::AlignCenter);
    Метка12.setForeColor(kit::RGB(255, 255, 192));
    Метка12.setBackColor(kit::RGB(0, 0, 64));
    Комманда2.setBackColor(kit::RGB(255, 192, 192));
    // The washer list and the washer height start hidden; AA shows or hides them by the kind of
    // washer the screw takes. Параметр stays hidden and serves as storage for the limits row.
    Комбо2.setVisible(false);
    Метка3.setVisible(false);
    Параметр.setVisible(false);

    for (const auto& ш : fasteners::шайбыДлины) Комбо2.AddItem(qs(ш.номер));
    for (const auto& г : fasteners::группыМатериала) Комбо3.AddItem(qs(г.имя));
    // These sizes last until Form_Load, where DDD clears the list and enters those of the starting
    // screw.
    for (const char* р : начальныеРезьбы) DD.AddItem(QString::fromLatin1(р));

    for (kit::Control* c : std::initializer_list<kit::Control*>{&Комбо2, &Комбо3, &DD})
        shared::filterKeys(*c, НаборПусто);
    // The filter passes both decimal signs and no minus, but a text such as "1,,2" can still be
    // typed, so AA has to test whether A parses.
    shared::filterKeys(Текст2, QStringLiteral("1234567890,."));

    // Attached after the lists are filled, so filling them cannot start a computation.
    DD.Click = [this] { DD_Click(); };
    Комбо2.Click = [this] { Комбо2_Click(); };
    Комбо3.Click = [this] { Комбо3_Click(); };
    Текст2.Change = [this] { Текст2_Change(); };
    Комманда2.Click = [this] { Unload(); };
}

// Opens on index 4. Border, label colour, drawing and винт are set together here just as выбрать
// does it for a click, so a change to the marking belongs in both places. DDD and AA come last
// because they read винт.
void ScrewLengthWindow::Form_Load()
{
    setBackColor(kit::RGB(245, 245, 245));
    DD.setListIndex(0);
    Текст2.setText(QString());
    Комбо2.setListIndex(0);
    Комбо3.setListIndex(0);
    Изображение1(4).setBorder(true);
    Метка2.setCaption(QString());
    Метка1(4).setForeColor(выбранный);
    // A starting row of two three-character fields: "10 " reads as 10 and "60 " as 60. PPP leaves
    // the box alone when a thread has no row, so AA has bounds to cut from the start.
    Параметр.setText(QStringLiteral("10 60 "));
    винт = 4;
    Изображение3.setPicture(Изображение2(4).picture());
    DDD();
    AA();
}

// ---- handlers -------------------------------------------------------------------

void ScrewLengthWindow::выбрать(int индекс)
{
    // Clears the mark on the whole array, so the previous index need not be known.
    for (const auto& [i, и] : Изображение1) и->setBorder(false);
    for (const auto& [i, м] : Метка1) м->setForeColor(QColor(0, 0, 0));
    Изображение1(индекс).setBorder(true);
    Метка1(индекс).setForeColor(выбранный);
    // Must precede DDD and AA: the first lists the threads of винт, the second computes with it.
    винт = индекс;
    Изображение3.setPicture(Изображение2(индекс).picture());
    DDD();
    AA();
}

void ScrewLengthWindow::Изображение1_Click(int индекс) { выбрать(индекс); }
void ScrewLengthWindow::Метка1_Click(int индекс) { выбрать(индекс); }
void ScrewLengthWindow::DD_Click() { AA(); }

void ScrewLengthWindow::Комбо2_Click()
{
    const std::string н = u8(Комбо2.Text());
    // A text that matches no washer leaves the earlier tooltip in place.
    for (const auto& ш : fasteners::шайбыДлины)
        if (ш.номер == н) Комбо2.setToolTipText(qs(ш.подсказка));
    AA();
}

void ScrewLengthWindow::Комбо3_Click()
{
    // The lookup gives a null pointer when it has no group for the name; the explanation then
    // stays as it was, while AA still runs.
    if (const auto* г = fasteners::группаМатериала(u8(Комбо3.Text()))) Метка5.setCaption(qs(г->пояснение));
    AA();
}

void ScrewLengthWindow::Текст2_Change() { AA(); }

// ---- computation -------------------------------------------------------------------

void ScrewLengthWindow::PPP()
{
    const std::string_view строка = fasteners::строкаПределовВинта(винт, u8(DD.Text()));
    if (!строка.empty()) Параметр.setText(qs(строка));  // no row: the last one stays
}

void ScrewLengthWindow::DDD()
{
    DD.Clear();
    for (std::string_view р : fasteners::резьбыВинта(винт)) DD.AddItem(qs(р));
    // Selected after the filling, because AA takes the diameter from the list's text.
    DD.setListIndex(0);
}

void ScrewLengthWindow::AA()
{
    // Recomputes from the controls' present contents; the handlers pass it nothing. A return
    // inside the lambda ends just this computation.
    результаты.run([this] {
        using namespace fasteners;
        // The list's sizes are the window's own texts, written with a comma.
        d = kit::parseTableNumber(kit::Mid(DD.Text(), 2, 4));
        // Has to come before the two cuts below, which read the row it places in Параметр.
        PPP();
        const double Lmin = shared::fieldNumber(Параметр.Text(), 1, 3);
        const double Lmax = shared::fieldNumber(Параметр.Text(), 4, 3);
        const auto глубина = глубинаЗавинчивания(u8(Комбо3.Text()), d, илиНоль(ШагКрупный(d)));
        if (!глубина) throw kit::Incomplete{};

        // Stays 0 for a screw without a washer, so the sums below need no special case.
        double s = 0;
        // Each case sets the caption and both visibilities, because the screw shown before may
        // have left them in another state.
        switch (шайбаВинта(винт)) {
        case ШайбаВинта::Выбор:
            Метка2.setCaption(QStringLiteral("С шайбой по ГОСТ"));
            Метка3.setVisible(true);
            Комбо2.setVisible(true);
            s = илиНоль(ТолщинаШайбы(u8(Комбо2.Text()), d));
            break;
        case ШайбаВинта::Пружинная:
            Метка2.setCaption(QStringLiteral("С шайбой по ГОСТ ") + qs(пружиннаяШайба));
            Метка3.setVisible(true);
            Комбо2.setVisible(false);
            // Written only when it differs: should the change fire Комбо2_Click, the nested AA
            // finds the text equal and does not set it again.
            if (Комбо2.Text() != qs(пружиннаяШайба)) Комбо2.setText(qs(пружиннаяШайба));
            s = илиНоль(ТолщинаШайбы(пружиннаяШайба, d));
            break;
        case ШайбаВинта::Нет:
            Метка2.setCaption(QString());
            Комбо2.setVisible(false);
            Метка3.setVisible(false);
            break;
        }
        Метка3.setCaption(kit::formatNumber(s));
        // What the longest screw has left after washer and screw-in depth: with Lmax 60, depth 12
        // and s 2 that is 60 - (12 + 2) = 46. It stands before the test of A, so the limit is
        // written even while A is empty.
        Метка11.setCaption(QStringLiteral("учтите, что  Аmax = ") + kit::formatNumber(Lmax - (*глубина + s)));

        // An A that is no number counts as none: no designation beside it.
        double A = 0;
        if (Текст2.Text().isEmpty() || !kit::tryParseNumber(Текст2.Text(), &A)) {
            // Without A the label gives the required depth; with A it takes the depth that comes
            // with the chosen length.
            Метка4.setCaption(kit::formatNumber(*глубина));
            return;
        }
        const ДлинаВинта итог = длинаВинта(A, *глубина, s, Lmin, Lmax);
        // With thread M6, L = 20 and the standard 1485-75 the other branch writes "Винт M6 х 20
        // ГОСТ 1485-75".
        if (итог.случай == ДлинаВинта::Превышена) Метка12.setCaption(QStringLiteral("Превышена длина винта по ГОСТ"));
        else
            Метка12.setCaption(QStringLiteral("Винт ") + DD.Text() + QStringLiteral(" х ") + kit::formatNumber(итог.L)
                               + QStringLiteral(" ГОСТ ") + qs(винтыДлины[size_t(винт)].стандарт));
        // Written in both cases, so a depth also appears when the length limit is exceeded.
        Метка4.setCaption(текстДлины(итог.ввинчивание));
    });
}

// Repeats the id that the constructor gives kit::Form.
KIT_FORM(ScrewLengthWindow, "raschet_wint")
