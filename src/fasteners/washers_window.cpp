/*
 * Offers a washer standard, a class or type and a rod diameter, then shows the sizes, the
 * designation and the batch mass. Each choice refills the next: ВидШайбы decides the classes, the
 * class decides the diameters, and the diameter decides the record. The hidden box Param carries
 * that record from Parametr to AA, which cuts it into numbers and writes the results. A refill
 * ends by selecting the first item and letting that list's handler carry on, so the handlers must
 * be connected before Form_Load starts the chain.
 */
#include "fasteners/washers_window.h"

#include "fasteners/washers_calc.h"
#include "fasteners/washers_pictures.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/batch_count.h"
#include "shell/shared/fastener_materials.h"
#include "shell/shared/module1.h"
#include "shell/shared/packed_row.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;
using shared::qs;

namespace {

const QColor выбранный = kit::RGB(176, 0, 0);

QString число(double x) { return kit::formatNumber(x); }

std::string u8(const QString& s) { return s.toStdString(); }

}  // namespace

// Members are built in the order the header declares them, not in the order written here, so
// Рамка2 and Рисунок1 must stay declared ahead of the controls that take them as parent.
WashersWindow::WashersWindow()
    : kit::Form(QStringLiteral("ФормаШайбы")),
      Рамка2(this, QStringLiteral("Рамка2"), {120, 120, 3375, 2415}),
      Метка5(&Рамка2, QStringLiteral("Метка5"), {240, 1485, 2775, 255}),
      Комбо1(&Рамка2, QStringLiteral("Комбо1"), {2540, 1440, 580, 360}),
      Метка4(&Рамка2, QStringLiteral("Метка4"), {240, 1920, 2055, 255}, QStringLiteral("Диаметр стержня")),
      DD(&Рамка2, QStringLiteral("DD"), {2280, 1920, 855, 360}),
      Рисунок1(this, QStringLiteral("Рисунок1"), {3600, 120, 3375, 2415}),
      Метка1(&Рисунок1, QStringLiteral("Метка1"), {120, 160, 975, 255}),
      Метка2(&Рисунок1, QStringLiteral("Метка2"), {1320, 160, 1215, 255}),
      Метка3(&Рисунок1, QStringLiteral("Метка3"), {1200, 1840, 1575, 375}),
      Метка18(this, QStringLiteral("Метка18"), {240, 2640, 1335, 255}, QStringLiteral("Материал")),
      Комбо2(this, QStringLiteral("Комбо2"), {1440, 2640, 1815, 360}),
      Метка14(this, QStringLiteral("Метка14"), {3600, 2640, 1095, 375}, QStringLiteral("Масса, кг")),
      Метка13(this, QStringLiteral("Метка13"), {240, 3200, 1935, 255}, QStringLiteral(" Количество . . . .")),
      Текст6(this, QStringLiteral("Текст6"), {2040, 3120, 1215, 375}, QStringLiteral("1000")),
      Текст7(this, QStringLiteral("Текст7"), {3600, 3000, 1815, 360}),
      Текст8(this, QStringLiteral("Текст8"), {120, 3600, 5175, 375}),
      Комманда2(this, QStringLiteral("Комманда2"), {5760, 3600, 1215, 375}, QStringLiteral("Выход")),
      Param(this, QStringLiteral("Param"), {960, 4920, 4455, 375}),
      пин(this, 6600, 2640)
{
    setCaption(QStringLiteral("Шайбы"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(true);
    setClientSize(7200, 4215);

    // Both tables are read with the number of the standard, so each needs an entry for every value
    // below видовШайб.
    const kit::Tw местаНомеров[] = {
        {120, 240, 1095, 255}, {1080, 240, 1095, 255}, {2160, 240, 1095, 255}, {720, 960, 975, 255}};
    // 885 by 300 is 59 by 20 px at 15 units to the pixel, the size the miniatures are drawn at.
    const kit::Tw местаРисунков[] = {
        {120, 480, 885, 300}, {1200, 480, 885, 300}, {2280, 480, 885, 300}, {1680, 960, 885, 300}};
    for (int i = 0; i < fasteners::видовШайб; ++i) {
        const auto& с = fasteners::стандартыШайб[size_t(i)];
        auto* номер = new kit::Label(&Рамка2, QStringLiteral("М1"), местаНомеров[i], qs(с.номер), i);
        auto* рисунок = new kit::Image(&Рамка2, QStringLiteral("И1"), местаРисунков[i], i);
        М1.add(номер);
        И1.add(рисунок);
        рисунок->setPicture(kit::picture(fasteners::pictures::малаяШайба[i]));
        for (kit::Control* c : std::initializer_list<kit::Control*>{номер, рисунок}) {
            c->setToolTipText(qs(с.подсказка));
            // The index is captured by value because the handler runs long after the loop has
            // ended; label and miniature of one standard do the same thing.
            c->Click = [this, i] { ВыборСтандарта(i); };
        }
    }
    Рамка2.setCaption(QString());
    Рисунок1.setPicture(kit::picture(fasteners::pictures::шайба));
    Рисунок1.setBackColor(QColor(255, 255, 255));
    Param.setVisible(false);

    shared::useFontEverywhere(*this, shared::boldSansSerif());
    for (kit::Label* l : {&Метка5, &Метка4, &Метка18, &Метка14, &Метка13}) l->setTransparent(true);
    for (auto& [i, l] : М1) l->setTransparent(true);
    for (kit::Label* l : {&Метка1, &Метка2, &Метка3}) {
        l->setTransparent(true);
        l->setAlignment(kit::AlignCenter);
    }
    Метка14.setAlignment(kit::AlignCenter);
    for (kit::TextBox* t : {&Текст6, &Текст7}) t->setAlignment(kit::AlignCenter);
    Текст8.setAlignment(kit::AlignCenter);
    for (kit::ComboBox* c : {&Комбо1, &DD, &Комбо2}) c->lineEdit()->setAlignment(Qt::AlignCenter);
    for (const auto& м : Модуль1::МатериалыМетиз) Комбо2.AddItem(QStringView(м.название).toString());
    // Done while Комбо2 has no handlers yet, so this first choice starts no calculation.
    Комбо2.setText(QStringView(Модуль1::МатериалыМетиз[0].название).toString());

    // Only the count can be typed; the lists take Backspace alone.
    shared::filterKeys(Текст6, НаборЧисло);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&DD, &Комбо1, &Комбо2, &Текст7, &Текст8})
        shared::filterKeys(*c, НаборПусто);

    Комбо1.Click = [this] { Комбо1_Click(); };
    DD.Click = [this] { DD_Click(); };
    Комбо2.Click = [this] { AA(); };
    Текст6.Change = [this] { AA(); };
    // A list text shortened with Backspace is the item it now names, if
    // any; else nothing stands beside it.
    Комбо1.Change = [this] {
        if (Комбо1.ListIndex() >= 0) Комбо1_Click();
        else AA();
    };
    DD.Change = [this] {
        if (DD.ListIndex() >= 0) DD_Click();
        else AA();
    };
    Комбо2.Change = [this] { AA(); };
    Текст7.DblClick = [this] { ВКалькулятор(Текст7.Text()); };
    Комманда2.Click = [this] { Unload(); };
}

void WashersWindow::Form_Load()
{
    setBackColor(kit::RGB(245, 245, 245));
    пин.начать(true);
    И1(2).setBorder(true);
    М1(2).setForeColor(выбранный);
    // Must be set before tip, which reads it to choose the classes. The border and colour above
    // are put on the same index 2, as ВыборСтандарта does for a click.
    ВидШайбы = 2;
    tip();
}

// The index serves for the marks and for ВидШайбы alike, so it has to be 0 to 3. All marks are
// cleared first, which saves remembering the standard chosen before.
void WashersWindow::ВыборСтандарта(int индекс)
{
    for (auto& [i, и] : И1) и->setBorder(false);
    for (auto& [i, м] : М1) м->setForeColor(QColor(0, 0, 0));
    И1(индекс).setBorder(true);
    М1(индекс).setForeColor(выбранный);
    ВидШайбы = индекс;
    tip();
}

// The diameters come first, since the record is looked up by diameter. AA is not called here:
// selecting the first diameter in Ster brings in the handler of DD, which does that.
void WashersWindow::Комбо1_Click()
{
    Ster();
    Parametr();
}

// The order matters: AA cuts its numbers out of Param, so Parametr has to put the new record there
// first.
void WashersWindow::DD_Click()
{
    Parametr();
    AA();
}

void WashersWindow::tip()
{
    Комбо1.Clear();
    // An emptied text, so that selecting the first item is a change and is handled.
    Комбо1.setText(QString());
    // Spring washers are chosen by type and need a wider list. Its right edge hardly moves: 1030 +
    // 2080 = 3110 against 2540 + 580 = 3120.
    if (ВидШайбы == 3) {
        Метка5.setCaption(QStringLiteral("Тип"));
        Комбо1.Move(1030, Комбо1.Top(), 2080, Комбо1.Height());
    } else {
        Метка5.setCaption(QStringLiteral("Класс точности . . . . . . . . "));
        Комбо1.Move(2540, Комбо1.Top(), 580, Комбо1.Height());
    }
    for (std::string_view к : fasteners::классыШайб(ВидШайбы)) Комбо1.AddItem(qs(к));
    // This selection starts the rest of the chain: diameters, record and results follow from the
    // handler of Комбо1.
    Комбо1.setListIndex(0);
}

void WashersWindow::Ster()
{
    DD.Clear();
    DD.setText(QString());
    for (std::string_view д : fasteners::диаметрыШайб(ВидШайбы, Комбо1.ListIndex(), u8(Комбо1.Text())))
        DD.AddItem(qs(д));
    // With no diameters DD keeps its empty text and nothing is selected.
    if (DD.ListCount() > 0) DD.setListIndex(0);
}

void WashersWindow::Parametr()
{
    const int позиция = Комбо1.ListIndex();
    if (позиция < 0) {
        Param.setText(qs(fasteners::записьШайбыНет));
        return;
    }
    const std::string_view запись = fasteners::записьШайбы(ВидШайбы, позиция, u8(DD.Text()));
    // When no record is found Param keeps the earlier one. AA does not show it, because it repeats
    // the same lookup and stops before reading Param.
    if (!запись.empty()) Param.setText(qs(запись));
}

void WashersWindow::AA()
{
    результаты.run([this] {
        // A class or diameter shortened by hand names no washer: nothing is
        // shown rather than the washer before or the zero record.
        const int позиция = Комбо1.ListIndex();
        const std::string диаметр = u8(DD.Text());
        if (fasteners::записьШайбы(ВидШайбы, позиция, диаметр).empty()) throw kit::Incomplete{};
        const QString ряд = Param.Text();
        const auto п = fasteners::поляШайбы(ВидШайбы);
        const double d1 = shared::fieldNumber(ряд, п.d1, п.длинаd1);
        // The thickness is counted from the end of the record. In "1,1 3,50,3", ten characters
        // long, it starts at 10 - 2 = 8 and its three characters are "0,3", although no space
        // parts it from the "3,5" before it.
        const double s = shared::fieldNumber(ряд, int(ряд.size()) - 2, 3);
        const double D = shared::fieldNumber(ряд, п.D, п.длинаD);
        // The order follows the drawing: thickness at the left, inner diameter above, outer
        // diameter below.
        Метка1.setCaption(число(s));
        Метка2.setCaption(QStringLiteral("ф") + число(d1));
        Метка3.setCaption(QStringLiteral("ф") + число(D));
        // No count: no mass and no designation.
        if (Текст6.Text().isEmpty()) return;
        // Written before the material is looked at, since the designation does not depend on it.
        Текст8.setText(qs(fasteners::обозначениеШайбы(ВидШайбы, позиция, диаметр)));
        // A material text shortened by hand names no material: no mass.
        const int материал = Комбо2.ListIndex();
        if (материал < 0) return;
        const double N = shared::количество(Текст6);
        // The outer diameter goes before the inner one. All five arguments are double, so a swap
        // would still compile.
        const double m = kit::checked(fasteners::массаШайб(D, d1, s, fasteners::множительМатериалаШайб(материал), N));
        Текст7.setText(число(ОкруглитьПоВеличине(m, ЛестницаМассыПартии7)));
    });
}

KIT_FORM(WashersWindow, "ФормаШайбы")
