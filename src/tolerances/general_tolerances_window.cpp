/*
 * Shows the unspecified tolerance, in millimetres, for a kind, an interval and a degree, along
 * with the notes of the kind's table. A pick of a kind runs Index, which stores its interval set
 * and table number in the hidden boxes Поле0 and Поле1 and shows the notes, then Interwal, which
 * refills the intervals, then Dopusk3, which looks the value up. A pick of an interval or degree
 * runs Dopusk3 alone. Editing a list text clears the value until the next pick.
 */
#include "tolerances/general_tolerances_window.h"

#include "kit/numtext.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"
#include "tolerances/form_tolerance_calc.h"

using namespace Модуль1;

namespace {

// Appends without clearing, so a caller refilling the list must empty it first, as Interwal does.
// Any set number but 3 gives the diameter intervals.
void заполнить(kit::ComboBox& список, int набор)
{
    if (набор == 3) {
        for (auto s : tolerances::ИнтервалыДлин) список.AddItem(shared::qs(s));
    } else {
        for (auto s : tolerances::ИнтервалыДиаметров) список.AddItem(shared::qs(s));
    }
}

}  // namespace

GeneralTolerancesWindow::GeneralTolerancesWindow()
    : kit::Form(QStringLiteral("Форма63")),
      Метка1(this, QStringLiteral("Метка1"), {480, 120, 3735, 495},
             QStringLiteral("Неуказанные допуски формы и расположения поверхностей")),
      Метка4(this, QStringLiteral("Метка4"), {480, 600, 855, 255}, QStringLiteral("Допуск ")),
      Комбо1(this, QStringLiteral("Комбо1"), {1320, 600, 2532, 315}),
      Метка2(this, QStringLiteral("Метка2"), {240, 1080, 2055, 255}, QStringLiteral("Номинальный размер")),
      Комбо2(this, QStringLiteral("Комбо2"), {2280, 1080, 2295, 315}),
      Метка3(this, QStringLiteral("Метка3"), {240, 1440, 1695, 255}, QStringLiteral("Степень точности")),
      Комбо3(this, QStringLiteral("Комбо3"), {2280, 1440, 972, 315}),
      Метка5(this, QStringLiteral("Метка5"), {240, 1920, 2295, 255}, QStringLiteral("Значение допуска")),
      Текст1(this, QStringLiteral("Текст1"), {2520, 1920, 855, 360}),
      Метка6(this, QStringLiteral("Метка6"), {3480, 1920, 855, 375}, QStringLiteral("мм")),
      Рамка3(this, QStringLiteral("Рамка3"), {120, 2400, 4695, 2775}, QStringLiteral("Примечание")),
      Метка7(&Рамка3, QStringLiteral("Метка7"), {120, 240, 4455, 2415}),
      Поле0(this, QStringLiteral("Поле0"), {0, 0, 375, 375}),
      Поле1(this, QStringLiteral("Поле1"), {360, 0, 375, 375})
{
    setCaption(QStringLiteral("Неуказанные допуски"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(false);
    setClientSize(4935, 5250);
    setBackColor(QColor(224, 224, 224));

    shared::useFontEverywhere(*this, shared::boldSansSerif());
    Метка5.setFont(kit::font(QStringLiteral("MS Sans Serif"), 9.75, true));
    // Set after the form-wide font, which would otherwise replace the larger size.
    const QFont крупный = kit::font(QStringLiteral("MS Sans Serif"), 12, true);
    Текст1.setFont(крупный);
    Метка6.setFont(крупный);

    for (kit::Label* l : {&Метка1, &Метка4, &Метка2, &Метка3, &Метка5, &Метка6, &Метка7}) l->setTransparent(true);
    Метка1.setAlignment(kit::AlignCenter);
    Метка4.setAlignment(kit::AlignRight);
    Текст1.setAlignment(kit::AlignRight);
    Метка7.setWordWrap(true);
    const QColor тёмноКрасный(128, 0, 0), тёмноСиний(0, 0, 64), пурпур(128, 0, 128);
    Метка1.setForeColor(QColor(0, 0, 128));
    Метка4.setForeColor(тёмноКрасный);
    Комбо1.setForeColor(тёмноКрасный);
    Метка2.setForeColor(тёмноСиний);
    Комбо2.setForeColor(тёмноСиний);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Метка5, &Текст1, &Метка6}) c->setForeColor(пурпур);
    Рамка3.setForeColor(QColor(192, 0, 0));
    Метка7.setForeColor(QColor(0, 0, 0));
    Поле0.setVisible(false);
    Поле1.setVisible(false);

    for (auto вид : tolerances::ПунктыНеуказанных) Комбо1.AddItem(shared::qs(вид));
    // Form_Load does not call Interwal, so the list is filled here with set 4, the set that holds
    // the opening interval "до 3".
    заполнить(Комбо2, 4);
    for (auto s : tolerances::СтепениНеуказанных) Комбо3.AddItem(shared::qs(s));
    // Chained in pairs, the tab key goes from kind to degree to interval to value, which differs
    // from the order of the boxes on the form.
    setTabOrder(&Комбо1, &Комбо3);
    setTabOrder(&Комбо3, &Комбо2);
    setTabOrder(&Комбо2, &Текст1);
    Поле0.setTabStop(false);
    Поле1.setTabStop(false);

    // Typed texts name no cell until they equal an item: the value goes at
    // once, and with a kind that names none, the notes of its table.
    for (kit::ComboBox* c : {&Комбо1, &Комбо2, &Комбо3}) {
        // The pointer c is captured by value, because the loop variable is gone by the time the
        // handler runs.
        c->Change = [this, c] {
            результаты.clear();
            if (c == &Комбо1 && !tolerances::видНеуказанного(Комбо1.Text().toStdString())) Метка7.setCaption(QString());
        };
    }
    // Index must come first for the set number, and Interwal before the lookup, which reads the
    // interval text it resets.
    Комбо1.Click = [this] {
        Index();
        Interwal();
        Dopusk3();
    };
    // The hidden boxes are not refreshed here, so Dopusk3 itself checks that they still fit the
    // kind text.
    Комбо2.Click = Комбо3.Click = [this] { Dopusk3(); };
}

void GeneralTolerancesWindow::Form_Load()
{
    Рамка3.setBackColor(QColor(255, 255, 220));
    // The list texts are set before the value, since a Change of any of these three lists clears
    // it. Another opening kind, interval or degree needs the value below changed with it, and a
    // kind of interval set 3 also needs the list refilled.
    Комбо1.setText(QStringLiteral("радиального биения"));
    Поле0.setText(QStringLiteral("4"));
    Поле1.setText(QStringLiteral("4"));
    Комбо2.setText(QStringLiteral("до 3"));
    Комбо3.setText(QStringLiteral("12"));
    // The cell of "до 3" and "12", set without a lookup.
    Текст1.setText(kit::formatNumber(0.2));
    // Needed for the notes, which nothing above has filled; it also rewrites the hidden boxes from
    // the kind.
    Index();
    Комбо1.SetFocus();
}

// Returns -1 for a text that is no number or has a fraction, so Index shows no notes and Dopusk3
// finds no matching table.
int GeneralTolerancesWindow::номер(const kit::TextBox& поле) const
{
    double n = 0;
    if (!kit::tryParseNumber(поле.Text(), &n) || n != int(n)) return -1;
    return int(n);
}

void GeneralTolerancesWindow::Index()
{
    // An unknown kind keeps the earlier numbers, and the notes below are then those of the earlier
    // table.
    if (const auto* вид = tolerances::видНеуказанного(Комбо1.Text().toStdString())) {
        Поле0.setText(QString::number(вид->интервалы));
        Поле1.setText(QString::number(вид->таблица));
    }
    const int t = номер(Поле1);
    // Guards the index t - 1 below: tables 1 to 4 use entries 0 to 3, and any other number leaves
    // the notes as they are.
    if (t < 1 || t > 4) return;
    QStringList примечания;
    for (auto s : tolerances::ПримечанияНеуказанных[t - 1]) примечания << shared::qs(s);
    Метка7.setCaption(примечания.join(QStringLiteral("\n\r")));
}

void GeneralTolerancesWindow::Interwal()
{
    Комбо2.Clear();
    заполнить(Комбо2, номер(Поле0));
    // The old interval may be absent from the new set, so the choice restarts at the first item.
    Комбо2.setText(Комбо2.List(0));
}

void GeneralTolerancesWindow::Dopusk3()
{
    // A typed kind is not looked up: the hidden boxes still hold the table
    // of the kind picked before, so no value until a kind is picked.
    const auto* вид = tolerances::видНеуказанного(Комбо1.Text().toStdString());
    const int t = номер(Поле1);
    результаты.run([&] {
        // A kind typed in full is found by its text although no pick has updated the boxes. If its
        // table is 1 while Поле1 still holds 4, the numbers differ and no value is shown; the
        // interval list may belong to the other set.
        const auto мм = вид && вид->таблица == t
            ? tolerances::неуказанныйДопуск(t, Комбо2.Text().toStdString(), Комбо3.Text().toStdString())
            : std::nullopt;
        if (!мм) throw kit::Incomplete{};
        // The tables are already in millimetres, so the value is not converted and the unit
        // caption stays "мм" for every degree.
        Текст1.setText(kit::formatNumber(*мм));
    });
}

KIT_FORM(GeneralTolerancesWindow, "Форма63")
