/*
 * Finds the bolt for a joint: the user picks the joint kind, the standards of bolt, washers and
 * nut, the thread, the material and the size A, and the window shows the bolt's designation. Each
 * input has a handler that first refreshes what depends on it, such as the thread list after the
 * standard or the nut list after the thread, and then calls AA. AA reads the controls afresh and
 * does the whole sum, so the handlers pass it nothing. Besides the controls, the window keeps the
 * joint flag насквозь and the diameter d.
 */
#include "fasteners/bolt_length_window.h"

#include "fasteners/bolt_length_calc.h"
#include "fasteners/bolt_length_pictures.h"
#include "fasteners/bolts_calc.h"
#include "fasteners/length_materials.h"
#include "fasteners/length_texts.h"
#include "fasteners/metiz.h"
#include "fasteners/nuts_calc.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/item_texts.h"
#include "shell/shared/module1.h"
#include "shell/shared/packed_row.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;
using fasteners::подсказкаШайбы;
using fasteners::текстМетиза;
using shared::qs;

BoltLengthWindow::BoltLengthWindow()
    : kit::Form(QStringLiteral("raschet_bolt")),
      Метка3(this, QStringLiteral("Метка3"), {240, 120, 1455, 255}, QStringLiteral("Материал")),
      Комбо3(this, QStringLiteral("Комбо3"), {240, 360, 1455, 315}, kit::ComboBox::DropDownList),
      Метка4(this, QStringLiteral("Метка4"), {1800, 120, 5295, 615}),
      Рисунок1(this, QStringLiteral("Рисунок1"), {120, 840, 3495, 2655}),
      Изображение2(&Рисунок1, QStringLiteral("Изображение2"), {0, 0, 3105, 1875}),
      Изображение1(&Рисунок1, QStringLiteral("Изображение1"), {0, 0, 3060, 2460}),
      Комбо2(&Рисунок1, QStringLiteral("Комбо2"), {2040, 120, 1215, 315}, kit::ComboBox::DropDownList),
      Комбо4(&Рисунок1, QStringLiteral("Комбо4"), {2040, 1725, 1215, 315}, kit::ComboBox::DropDownList),
      Комбо5(&Рисунок1, QStringLiteral("Комбо5"), {2040, 2160, 1215, 315}, kit::ComboBox::DropDownList),
      Метка6(&Рисунок1, QStringLiteral("Метка6"), {0, 740, 615, 255}),
      Метка7(&Рисунок1, QStringLiteral("Метка7"), {0, 1050, 615, 255}),
      Метка8(&Рисунок1, QStringLiteral("Метка8"), {0, 1480, 495, 255}),
      Метка5(&Рисунок1, QStringLiteral("Метка5"), {2160, 1005, 735, 255}),
      Рамка1(this, QStringLiteral("Рамка1"), {3840, 840, 1935, 1455}, QStringLiteral("Вид соединения")),
      Изображение3(&Рамка1, QStringLiteral("Изображение3"), {240, 360, 675, 900}),
      Изображение4(&Рамка1, QStringLiteral("Изображение4"), {1080, 360, 675, 900}),
      Метка1(this, QStringLiteral("Метка1"), {5880, 840, 615, 255}, QStringLiteral("ГОСТ ")),
      Комбо1(this, QStringLiteral("Комбо1"), {5880, 1080, 1215, 315}, kit::ComboBox::DropDownList),
      Метка2(this, QStringLiteral("Метка2"), {6240, 1440, 855, 255}, QStringLiteral("Резьба")),
      DD(this, QStringLiteral("DD"), {6240, 1680, 855, 315}, kit::ComboBox::DropDownList),
      Текст2(this, QStringLiteral("Текст2"), {6240, 2280, 855, 315}),
      Метка10(this, QStringLiteral("Метка10"), {3840, 2400, 2655, 255},
              QStringLiteral("Назначьте размер \"А\". . . . . .")),
      Метка11(this, QStringLiteral("Метка11"), {3840, 2640, 2655, 255}),
      Метка12(this, QStringLiteral("Метка12"), {3720, 2880, 3375, 255}),
      Комманда2(this, QStringLiteral("Комманда2"), {6000, 3240, 1095, 375}, QStringLiteral("Выход")),
      Параметр(this, QStringLiteral("Параметр"), {120, 4680, 4335, 375})
{
    setCaption(QStringLiteral("Расчет длины болта"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(7260, 3735);

    const QFont шрифт = kit::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    client()->setFont(шрифт);
    // This loop reaches the widgets created so far, the exit button included, so that button gets
    // its larger font only afterwards; in the other order the loop would undo it.
    for (QWidget* w : client()->findChildren<QWidget*>()) w->setFont(шрифт);
    Комманда2.setFont(kit::font(QStringLiteral("MS Sans Serif"), 9.75, true));

    Рисунок1.setBackColor(QColor(255, 255, 255));
    for (kit::Label* l : {&Метка5, &Метка6, &Метка7, &Метка8}) {
        l->setTransparent(true);
        l->setAlignment(kit::AlignCenter);
    }
    Метка4.setTransparent(true);
    Метка4.setWordWrap(true);
    Рамка1.setBackColor(QColor(255, 255, 255));
    Рамка1.setForeColor(kit::RGB(192, 0, 0));
    const QColor тёмноКрасный = kit::RGB(128, 0, 0);
    Текст2.setForeColor(тёмноКрасный);
    Метка10.setForeColor(тёмноКрасный);
    Метка11.setForeColor(тёмноКрасный);
    for (kit::Label* l : {&Метка1, &Метка2, &Метка3, &Метка10, &Метка11}) l->setTransparent(true);
    Метка12.setAlignment(kit::AlignCenter);
    Метка12.setForeColor(kit::RGB(255, 255, 192));
    Метка12.setBackColor(kit::RGB(0, 0, 64));
    Комманда2.setBackColor(kit::RGB(255, 192, 192));
    // Not an input: AA keeps the current limits row in this hidden box, which is how a diameter
    // without a row can go on using the previous one.
    Параметр.setVisible(false);

    for (const auto& с : fasteners::стандартыБолтов) Комбо1.AddItem(qs(с.номер));
    // The head washer (Комбо2) and the nut washer (Комбо4) are chosen from one list. Комбо5 is
    // left empty here because its nuts depend on the diameter; DD_Click fills it.
    for (kit::ComboBox* c : {&Комбо2, &Комбо4})
        for (const auto& ш : fasteners::шайбыДлины) c->AddItem(qs(ш.номер));
    for (const auto& г : fasteners::группыМатериала) Комбо3.AddItem(qs(г.имя));
    for (std::string_view р : fasteners::резьбыБолтовНачальные) DD.AddItem(qs(р));

    for (kit::Control* c : std::initializer_list<kit::Control*>{&Комбо1, &Комбо2, &Комбо3, &Комбо4, &Комбо5, &DD})
        shared::filterKeys(*c, НаборПусто);
    shared::filterKeys(Текст2, НаборЧисло);

    // The handlers are attached only after the lists are filled, so no AddItem above can start a
    // computation on a half-built window.
    DD.Click = [this] { DD_Click(); };
    Изображение3.Click = [this] { Изображение3_Click(); };
    Изображение4.Click = [this] { Изображение4_Click(); };
    Комбо1.Click = [this] { Комбо1_Click(); };
    Комбо2.Click = [this] { Комбо2_Click(); };
    Комбо3.Click = [this] { Комбо3_Click(); };
    Комбо4.Click = [this] { Комбо4_Click(); };
    Комбо5.Click = [this] { Комбо5_Click(); };
    Текст2.Change = [this] { Текст2_Change(); };
    Комманда2.Click = [this] { Unload(); };
}

void BoltLengthWindow::Form_Load()
{
    namespace pic = fasteners::pictures;
    Изображение2.setPicture(kit::picture(pic::болтВГнездо));
    Изображение1.setPicture(kit::picture(pic::болтСквозь));
    Изображение3.setPicture(kit::picture(pic::болтВГнездоМалая));
    Изображение4.setPicture(kit::picture(pic::болтСквозьМалая));

    setBackColor(kit::RGB(245, 245, 245));
    // The borders mark the chosen joint. Together with the visibility set below they must agree
    // with what joint(false) does, since joint is not called on loading.
    Изображение3.setBorder(true);
    Изображение4.setBorder(false);
    // The through joint's controls start hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{&Изображение1, &Комбо4, &Комбо5, &Метка7, &Метка8})
        w->setVisible(false);

    // This index refers to the start-up list of DD. Комбо1_Click replaces that list and moves to
    // the first size of the chosen standard.
    DD.setListIndex(5);
    Комбо1.setListIndex(2);
    Комбо2.setListIndex(0);
    Комбо3.setListIndex(0);
    Комбо4.setListIndex(0);
    Текст2.setText(QString());
    // Computes once more from the complete set of selections, whatever the assignments above have
    // already set off.
    AA();
}

// ---- handlers -------------------------------------------------------------------

void BoltLengthWindow::DD_Click()
{
    d = fasteners::диаметрРезьбы(DD.Text()).value_or(0);
    // The nuts on offer depend on the diameter, so the old list goes before the new one is read
    // in. A diameter without nuts leaves nothing selected, and a through joint then lacks its nut
    // height.
    Комбо5.Clear();
    for (std::string_view г : fasteners::гайкиДляДиаметра(d)) Комбо5.AddItem(qs(г));
    if (Комбо5.ListCount() > 0) Комбо5.setListIndex(0);
    AA();
}

void BoltLengthWindow::joint(bool через)
{
    // The flag must be set before AA runs, because AA takes from it both the allowance formula and
    // the list of sizes it cannot do without. The material and the depth are shown for the tapped
    // hole alone, the second washer and the nut for the through joint alone.
    насквозь = через;
    Изображение3.setBorder(!через);
    Изображение4.setBorder(через);
    Изображение2.setVisible(!через);
    Изображение1.setVisible(через);
    for (QWidget* w : std::initializer_list<QWidget*>{&Комбо4, &Комбо5, &Метка7, &Метка8}) w->setVisible(через);
    for (QWidget* w : std::initializer_list<QWidget*>{&Метка5, &Метка3, &Метка4, &Комбо3}) w->setVisible(!через);
    AA();
}

void BoltLengthWindow::Изображение3_Click() { joint(false); }
void BoltLengthWindow::Изображение4_Click() { joint(true); }

void BoltLengthWindow::Комбо1_Click()
{
    const std::string стандарт = Комбо1.Text().toStdString();
    Комбо1.setToolTipText(qs(fasteners::названиеСтандарта(стандарт)));
    // The thread list becomes the tail that starts at the standard's first size. An unknown
    // standard gives an empty list, hence the check before the first entry is selected.
    DD.setItems(shared::textsOf(fasteners::резьбыСтандартаБолта(стандарт), [](std::string_view р) { return qs(р); }));
    if (DD.ListCount() > 0) DD.setListIndex(0);
    AA();
}

void BoltLengthWindow::Комбо2_Click()
{
    подсказкаШайбы(Комбо2);
    AA();
}
void BoltLengthWindow::Комбо4_Click()
{
    подсказкаШайбы(Комбо4);
    AA();
}

void BoltLengthWindow::Комбо3_Click()
{
    // A text that names no known group leaves the previous explanation in place.
    if (const auto* г = fasteners::группаМатериала(Комбо3.Text().toStdString())) Метка4.setCaption(qs(г->пояснение));
    AA();
}

void BoltLengthWindow::Комбо5_Click()
{
    if (const auto* с = fasteners::стандартГайки(Комбо5.Text().toStdString())) Комбо5.setToolTipText(qs(с->подсказка));
    AA();
}

void BoltLengthWindow::Текст2_Change() { AA(); }

// ---- computation -------------------------------------------------------------------

void BoltLengthWindow::AA()
{
    // The steps run from what needs the fewest inputs to what needs the most, and each caption is
    // set as soon as its value is known, before the next check can throw.
    результаты.run([this] {
        using namespace fasteners;
        // Until a term of the sum is missing the screw-in depth stands alone:
        // no admissible A and no designation.
        const auto диаметр = диаметрРезьбы(DD.Text());
        if (!диаметр) {
            Метка5.setCaption(kit::formatNumber(0));
            throw kit::Incomplete{};
        }
        d = *диаметр;
        const double P = илиНоль(ШагКрупный(d));
        // The depth is worked out for a through joint too, but there its label is hidden and
        // припускБолта does not use it.
        const double глубина = глубинаЗавинчивания(Комбо3.Text().toStdString(), d, P).value_or(0);
        Метка5.setCaption(kit::formatNumber(глубина));

        const std::string_view строка = строкаПределовБолта(d);
        if (!строка.empty()) Параметр.setText(qs(строка));  // no row: the last one stays
        const QString пределы = Параметр.Text();
        // Positions count from 1. For "3 25", four characters long, the minimum is read from "3 "
        // and the maximum from position 4 - 2 = 2, that is " 25"; the two fields share only the
        // blank.
        const double минимум = shared::fieldNumber(пределы, 1, 2);
        const double максимум = shared::fieldNumber(пределы, int(пределы.size()) - 2, 3);

        const auto s1 = ТолщинаШайбы(Комбо2.Text().toStdString(), d);
        const auto H = ВысотаГайки(Комбо5.Text().toStdString(), d);
        const auto s2 = ТолщинаШайбы(Комбо4.Text().toStdString(), d);
        // The sizes are shown before the check below, so that one missing part does not hide the
        // others.
        Метка6.setCaption(текстМетиза(s1));
        Метка8.setCaption(текстМетиза(H));
        Метка7.setCaption(текстМетиза(s2));
        // The head washer is needed in both joints; the second washer and the nut only stop the
        // sum when the bolt goes right through.
        if (!s1 || (насквозь && (!s2 || !H))) throw kit::Incomplete{};

        const double припуск = припускБолта(насквозь, P, глубина, *s1, илиНоль(s2), илиНоль(H));
        // The largest A follows from A + allowance <= maximum: a maximum of 25 and an allowance of
        // 16.5 leave 8.5. It is set before A is read, so it guides the user while the box is still
        // empty.
        Метка11.setCaption(QStringLiteral("учтите, что  Аmax = ") + kit::formatNumber(максимум - припуск));

        // An empty A is none; an A that does not read is said, nothing left from the last one.
        std::optional<double> A;
        if (!Текст2.Text().isEmpty()) A = kit::typedNumber(Текст2);
        const auto р = длинаБолта(A, припуск, глубина, *s1, минимум, максимум);
        switch (р.случай) {
        case СлучайБолта::БезА: break;
        // The refusal goes into the label that otherwise holds the designation, so the two cannot
        // be shown together.
        case СлучайБолта::Превышена: Метка12.setCaption(QStringLiteral("Превышена длина болта по ГОСТ")); break;
        case СлучайБолта::Кратчайший:
        case СлучайБолта::ПоРяду:
            Метка12.setCaption(QStringLiteral("Болт ") + DD.Text() + QStringLiteral(" х ") + текстМетиза(р.длина)
                               + QStringLiteral(" ГОСТ ") + Комбо1.Text());
            break;
        }
        // This replaces the depth shown at the start: with a length found it is the thread's real
        // engagement, otherwise the same depth again.
        Метка5.setCaption(текстДлины(р.метка5));
    });
}

KIT_FORM(BoltLengthWindow, "raschet_bolt")
