/*
 * Shows one tolerance of form or position for a kind, a size interval and a degree picked from
 * three lists. A pick of a kind runs Index, Interwal, поиск and Prim in that order. Index turns
 * the kind into an interval set and a table number, held as text in the hidden boxes Поле0 and
 * Поле1; the later steps read them from there. поиск leads through Dopusk1 or Dopusk2 to показать,
 * which looks the cell up by the list texts and writes value and unit. Prim then fits the form to
 * the table.
 */
#include "tolerances/form_position_window.h"

#include "kit/numtext.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"
#include "tolerances/form_tolerance_calc.h"

#include <QStringList>

using namespace Модуль1;

namespace {

const QColor фон(255, 255, 220);

// Each note ends with a line break, the last one too. The constructor calls this in its
// initializer list, so it must not touch the form's members.
QString примечание()
{
    QString текст;
    for (auto строка : tolerances::ПримечаниеТаблицы4) текст += shared::qs(строка) + QStringLiteral("\r\n");
    return текст;
}

}  // namespace

FormPositionWindow::FormPositionWindow()
    : kit::Form(QStringLiteral("Форма64")),
      Метка1(this, QStringLiteral("Метка1"), {480, 0, 3735, 495},
             QStringLiteral("Допуски формы и расположения поверхностей по ГОСТ 24643-81")),
      Метка4(this, QStringLiteral("Метка4"), {480, 600, 855, 255}, QStringLiteral("Допуск ")),
      Комбо1(this, QStringLiteral("Комбо1"), {1320, 600, 3255, 315}),
      Метка2(this, QStringLiteral("Метка2"), {240, 1080, 2055, 255}, QStringLiteral("Номинальный размер")),
      Комбо2(this, QStringLiteral("Комбо2"), {2280, 1080, 2295, 315}),
      Метка3(this, QStringLiteral("Метка3"), {240, 1440, 1695, 255}, QStringLiteral("Степень точности")),
      Комбо3(this, QStringLiteral("Комбо3"), {2280, 1440, 735, 315}),
      Метка5(this, QStringLiteral("Метка5"), {240, 1800, 2295, 255}, QStringLiteral("Значение допуска")),
      Текст1(this, QStringLiteral("Текст1"), {2520, 1800, 735, 360}),
      Метка6(this, QStringLiteral("Метка6"), {3360, 1800, 855, 375}, QStringLiteral("мкм")),
      Текст2(this, QStringLiteral("Текст2"), {120, 2400, 4695, 975}, примечание()),
      Поле0(this, QStringLiteral("Поле0"), {0, 720, 375, 375}),
      Поле1(this, QStringLiteral("Поле1"), {360, 720, 375, 405})
{
    setCaption(QStringLiteral("Допуски формы и расположения"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(false);
    setClientSize(4965, 2900);

    shared::useFontEverywhere(*this, shared::boldSansSerif());
    // The value and its unit get their larger font after the form-wide one, so that the general
    // font does not replace it.
    const QFont крупный = kit::font(QStringLiteral("MS Sans Serif"), 12, true);
    Текст1.setFont(крупный);
    Метка6.setFont(крупный);

    for (kit::Label* l : {&Метка1, &Метка4, &Метка2, &Метка3, &Метка5, &Метка6}) l->setTransparent(true);
    Метка1.setAlignment(kit::AlignCenter);
    Метка4.setAlignment(kit::AlignRight);
    Текст1.setAlignment(kit::AlignRight);
    const QColor тёмноКрасный(128, 0, 0), тёмноСиний(0, 0, 64), пурпур(128, 0, 128);
    Метка1.setForeColor(QColor(0, 0, 128));
    Метка4.setForeColor(тёмноКрасный);
    Комбо1.setForeColor(тёмноКрасный);
    Метка2.setForeColor(тёмноСиний);
    Комбо2.setForeColor(тёмноСиний);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Метка5, &Текст1, &Метка6}) c->setForeColor(пурпур);
    Текст2.setForeColor(QColor(192, 0, 0));
    Текст2.setScrollBars(true, false);
    // The two boxes are hidden storage: Index writes the numbers of the kind here and Interwal,
    // поиск and Prim read them back.
    Поле0.setVisible(false);
    Поле1.setVisible(false);

    for (const auto& вид : tolerances::ВидыДопусков) Комбо1.AddItem(shared::qs(вид.вид));
    // The degrees offered are the whole numbers that допускПоТаблице accepts, 1 to 16; a further
    // item here would find no cell.
    for (int d = 1; d <= 16; ++d) Комбо3.AddItem(QString::number(d));

    for (kit::Control* c : std::initializer_list<kit::Control*>{&Комбо1, &Комбо2, &Комбо3, &Текст1, &Текст2})
        shared::filterKeys(*c, НаборПусто);
    // A list text shortened with Backspace no longer names the value shown.
    for (kit::ComboBox* c : {&Комбо1, &Комбо2, &Комбо3}) c->Change = [this] { результаты.clear(); };
    // The order matters: Interwal needs the set number from Index, and поиск needs the interval
    // that Interwal has just put in Комбо2. Looking up earlier would use an interval of the
    // previous kind.
    Комбо1.Click = [this] {
        Index();
        Interwal();
        поиск();
        Prim();
    };
    // Interwal is left out here, since it would throw the picked interval back to the first of the
    // list. Index runs again because the kind may have been retyped since the last pick.
    Комбо2.Click = Комбо3.Click = [this] {
        Index();
        поиск();
        Prim();
    };
}

void FormPositionWindow::Form_Load()
{
    setBackColor(фон);
    Текст2.setBackColor(фон);
    // The text must equal an entry of ВидыДопусков exactly, since Index and показать find the kind
    // by it; otherwise the window opens without a value. The four calls below then do the work of
    // a pick.
    Комбо1.setText(QStringLiteral("радиального биения"));
    Комбо3.setText(QStringLiteral("7"));
    Index();
    Interwal();
    поиск();
    Prim();
}

// The whole number in a hidden box, or -1 when the text is no number or has a fraction: "4" gives
// 4, "2.5" gives -1. No table or interval set has the number -1, so callers need no separate
// check.
int FormPositionWindow::номер(const kit::TextBox& поле) const
{
    double n = 0;
    if (!kit::tryParseNumber(поле.Text(), &n) || n != int(n)) return -1;
    return int(n);
}

// A text that names no kind leaves both boxes as they were, which is why показать checks the kind
// again for itself.
void FormPositionWindow::Index()
{
    if (const auto* вид = tolerances::видДопуска(Комбо1.Text().toStdString())) {
        Поле0.setText(QString::number(вид->интервалы));
        Поле1.setText(QString::number(вид->таблица));
    }
}

void FormPositionWindow::Interwal()
{
    Комбо2.Clear();
    // Set 3 is the length intervals; any other number, -1 included, gives the diameter intervals.
    if (номер(Поле0) == 3) {
        for (auto s : tolerances::ИнтервалыДлин) Комбо2.AddItem(shared::qs(s));
    } else {
        for (auto s : tolerances::ИнтервалыДиаметров) Комбо2.AddItem(shared::qs(s));
    }
    Комбо2.setText(Комбо2.List(0));
}

void FormPositionWindow::Prim()
{
    // The notes belong to table 4 alone. Their box starts at 2400 and is 975 high, so it ends at
    // 3375: beyond the short height of 2900 and within 4100.
    const bool четвёртая = номер(Поле1) == 4;
    setHeight(четвёртая ? 4100 : 2900);
    Текст2.setVisible(четвёртая);
}

void FormPositionWindow::поиск()
{
    const int t = номер(Поле1);
    if (t == 1 || t == 2) Dopusk1();
    else Dopusk2();
}

void FormPositionWindow::Dopusk1()
{
    const int t = номер(Поле1);
    // A number outside this pair becomes 0, for which the lookup returns 0 instead of no cell;
    // поиск sends tables 1 and 2 here and the rest to Dopusk2.
    показать(t == 1 || t == 2 ? t : 0);
}

void FormPositionWindow::Dopusk2()
{
    const int t = номер(Поле1);
    показать(t == 3 || t == 4 ? t : 0);
}

void FormPositionWindow::показать(int таблица)
{
    результаты.run([this, таблица] {
        // An edited kind keeps the previous table in the hidden boxes: no value
        // until a kind is picked. An interval or degree that names no cell
        // leaves the box empty rather than showing, or dividing again, the
        // value of another cell.
        double степень = 0;
        const bool видЕсть = tolerances::видДопуска(Комбо1.Text().toStdString()) != nullptr;
        const auto мкм = видЕсть && kit::tryParseNumber(Комбо3.Text(), &степень)
            ? tolerances::допускПоТаблице(таблица, Комбо2.Text().toStdString(), степень)
            : std::nullopt;
        if (!мкм) throw kit::Incomplete{};
        // The degree picks the unit, so value and unit caption are set together: at degree 13 a
        // cell of 1200 shows as 1.2 with "мм", at degree 12 it would stay 1200 with "мкм".
        const auto показ = tolerances::вЕдиницахСтепени(*мкм, степень);
        Текст1.setText(kit::formatNumber(показ.значение));
        Метка6.setCaption(показ.вМиллиметрах ? QStringLiteral("мм") : QStringLiteral("мкм"));
    });
}

KIT_FORM(FormPositionWindow, "Форма64")
