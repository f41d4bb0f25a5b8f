/*
 * Computes a sheet blank from a part's three finished sizes, the number of parts and the way they
 * are laid, then its mass and the mass per part. Теория does the whole computation, and массы does
 * the masses alone. After a full run деталь holds what the blank was laid for and Проверка1 is 1;
 * from then on "Считать" takes the blank's sizes as the user has edited them and checks that they
 * still hold the parts. Changing the count or the layout goes through Схема, which picks the
 * picture, and then through Теория again.
 */
#include "blanks/sheet_blank_window.h"

#include "blanks/blank_rules.h"
#include "blanks/blank_window_util.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/constants.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

#include <QScopedValueRollback>

using namespace Модуль1;
using namespace blanks;

SheetBlankWindow::SheetBlankWindow()
    : kit::Form(QStringLiteral("Форма53")),
      Рамка1(this, QStringLiteral("Рамка1"), {60, 60, 2760, 3540}, QStringLiteral("Чистовые габариты")),
      Метка1(&Рамка1, QStringLiteral("Метка1"), {120, 345, 1440, 255}, QStringLiteral("Толщина (ho)")),
      Метка2(&Рамка1, QStringLiteral("Метка2"), {120, 735, 1440, 255}, QStringLiteral("Ширина (Bo)")),
      Метка3(&Рамка1, QStringLiteral("Метка3"), {120, 1125, 1440, 255}, QStringLiteral("Длина (Lo)")),
      Метка4(&Рамка1, QStringLiteral("Метка4"), {120, 1515, 1440, 255}, QStringLiteral("Плотность")),
      Метка5(&Рамка1, QStringLiteral("Метка5"), {120, 1905, 1440, 255}, QStringLiteral("К-во в заготовке")),
      Текст1(&Рамка1, QStringLiteral("Текст1"), {1620, 300, 1020, 300}),
      Текст2(&Рамка1, QStringLiteral("Текст2"), {1620, 690, 1020, 300}),
      Текст3(&Рамка1, QStringLiteral("Текст3"), {1620, 1080, 1020, 300}),
      Текст4(&Рамка1, QStringLiteral("Текст4"), {1620, 1470, 1020, 300}),
      Текст5(&Рамка1, QStringLiteral("Текст5"), {1620, 1860, 1020, 300}, QStringLiteral("1")),
      Метка6(&Рамка1, QStringLiteral("Метка6"), {120, 2280, 2520, 450},
             QStringLiteral("Схема расположения деталей в заготовке")),
      Опция1(&Рамка1, QStringLiteral("Опция1"), {120, 2760, 1260, 255}, QStringLiteral("по ширине")),
      Опция2(&Рамка1, QStringLiteral("Опция2"), {120, 3120, 1260, 255}, QStringLiteral("по длине")),
      Изображение1(&Рамка1, QStringLiteral("Изображение1"), {1560, 2760, 1035, 435}),
      Изображение2(&Рамка1, QStringLiteral("Изображение2"), {1560, 2760, 1035, 435}),
      Изображение3(&Рамка1, QStringLiteral("Изображение3"), {1560, 2760, 1035, 435}),
      Изображение4(&Рамка1, QStringLiteral("Изображение4"), {1560, 2760, 1035, 435}),
      блок(this,
           {.теория = {2880, 60, 2505, 375},
            .рамка = {2880, 495, 2505, 2760},
            .строки = {{
                {"Метка7", {120, 345, 1200, 255}, "Толщина (h)", "Текст6", {1380, 300, 1020, 300}},
                {"Метка8", {120, 735, 1200, 255}, "Ширина (B)", "Текст7", {1380, 690, 1020, 300}},
                {"Метка9", {120, 1125, 1200, 255}, "Длина (L)", "Текст8", {1380, 1080, 1020, 300}},
                {"Метка10", {120, 1605, 1200, 255}, "Вес заготовки", "Текст9", {1380, 1560, 1020, 300}},
                {"Метка11", {120, 2085, 1200, 480}, "Вес 1 шт. для калькуляции", "Текст10", {1380, 2130, 1020, 300}},
            }},
            .считать = {2880, 3300, 1200, 375},
            .выход = {4185, 3300, 1200, 375},
            .примечание = {60, 3690, 5325, 630},
            .текстПримечания =
                QStringLiteral("Примечание: после расчета теоретической заготовки, отредактируйте (при необходимости) "
                               "ее размеры и нажмите кнопку ''Считать''."),
            .фонРамки = QColor(192, 255, 255),
            .фонСчитать = QColor(192, 255, 192)})
{
    setCaption(QStringLiteral("Лист (заготовка)"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(5445, 4365);
    setBackColor(QColor(224, 224, 224));

    shared::useFontEverywhere(*this, shared::boldSansSerif());
    Рамка1.setBackColor(QColor(255, 255, 192));
    for (kit::Label* l : {&Метка1, &Метка2, &Метка3, &Метка4, &Метка5, &Метка6}) l->setTransparent(true);
    Метка6.setWordWrap(true);
    блок.Метка12.setBackColor(QColor(0, 0, 128));
    for (kit::OptionButton* o : {&Опция1, &Опция2}) o->setBackColor(QColor(255, 255, 192));
    // A blank that failed leaves nothing for "Считать" to recompute.
    заготовка.onFailure = [this] { блок.Проверка1.setValue(0); };
    // Изображение2 to Изображение4 are hidden stores for the three pictures. Изображение1, in the
    // same place, is the one seen, and Схема copies the right picture into it.
    Изображение2.setPicture(kit::picture(QStringLiteral("blank-sheet-one")));
    Изображение3.setPicture(kit::picture(QStringLiteral("blank-sheet-width")));
    Изображение4.setPicture(kit::picture(QStringLiteral("blank-sheet-length")));
    Изображение1.setPicture(Изображение2.picture());
    for (kit::Image* i : {&Изображение2, &Изображение3, &Изображение4}) i->setVisible(false);
    // Density and count get their starting values at construction; Form_Load empties just the
    // three sizes and leaves these two alone.
    Текст4.setText(kit::formatNumber(ПлотностьСтали));
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3, &Текст4, &Текст5}) {
        t->setAlignment(kit::AlignCenter);
        shared::filterKeys(*t, НаборЧисло);
    }

    Опция1.Click = Опция2.Click = [this] { Опция_Click(); };
    Текст5.LostFocus = [this] { Текст5_LostFocus(); };
    блок.Комманда3.Click = [this] { Теория(); };
    блок.Комманда2.Click = [this] { Комманда2_Click(); };
}

void SheetBlankWindow::Form_Load()
{
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3}) t->setText(QString());
    заготовка.clear();
    // The zeros are written after заготовка.clear(), so they stand whatever it empties.
    for (kit::TextBox* t : {&Текст6, &Текст9, &Текст10}) t->setText(QStringLiteral("0"));
    блок.Проверка1.setValue(0);
}

// The caller chooses the error for a count that is no number: the general input error for a new
// blank, or the message of "Считать" when only the masses are redone.
int SheetBlankWindow::количество(kit::Failed нечисло)
{
    return количествоИз(Текст5, QStringLiteral("в заготовке"), std::move(нечисло));
}

// Expects Текст5 to hold a number; both callers test that first. The count is looked at before the
// options, so a click on an option while the count is 1 releases it again and shows the single
// part.
void SheetBlankWindow::Схема()
{
    if (kit::parseNumber(Текст5.Text()) == 1) {
        Изображение1.setPicture(Изображение2.picture());
        Опция1.setValue(false);
        Опция2.setValue(false);
    } else if (Опция1.Value()) {
        Изображение1.setPicture(Изображение3.picture());
    } else if (Опция2.Value()) {
        Изображение1.setPicture(Изображение4.picture());
    } else {
        Изображение1.setPicture(Изображение2.picture());
    }
    // Remembered so that Опция_Click can undo a click made while the count is unreadable.
    прежняяОпция1 = Опция1.Value();
    прежняяОпция2 = Опция2.Value();
}

void SheetBlankWindow::Опция_Click()
{
    // A count that is no number leaves the layout as it was. An option the
    // window itself sets clicks it: that click must not come back here.
    if (опцииСтавятся) return;
    if (!kit::tryParseNumber(Текст5.Text(), nullptr)) {
        // Both options are released before the remembered one is set, and the flag stops the
        // handler from running for these changes. The guard resets the flag on leaving the block,
        // by a throw as well.
        QScopedValueRollback<bool> восстановление(опцииСтавятся, true);
        Опция1.setValue(false);
        Опция2.setValue(false);
        if (прежняяОпция1) Опция1.setValue(true);
        if (прежняяОпция2) Опция2.setValue(true);
        нетЗаготовки();
        return;
    }
    Схема();
    Теория();
}

void SheetBlankWindow::Текст5_LostFocus()
{
    double n = 0;
    if (!kit::tryParseNumber(Текст5.Text(), &n)) {
        нетЗаготовки();
        return;
    }
    // A count left as the blank was laid for changes nothing: a blank the
    // user typed over the theoretical one stays.
    if (деталь && n == деталь->количество) return;
    {
        // One blank for leaving the box, not one more for the option it picks.
        QScopedValueRollback<bool> выбор(опцииСтавятся, true);
        // A new count other than 1 starts from "по ширине", even if "по длине" was chosen before:
        // going from 2 to 3 parts resets the layout. A count of 1 leaves both options off.
        Опция1.setValue(n != 1);
        Опция2.setValue(false);
    }
    Схема();
    Теория();
}

void SheetBlankWindow::массы(const kit::Failed& нечисло)
{
    const double ρ = kit::typedNumber(Текст4, нечисло);
    const double t = kit::typedNumber(Текст6, нечисло);
    const double B = kit::typedNumber(Текст7, нечисло);
    const double L = kit::typedNumber(Текст8, нечисло);
    // Теория empties деталь before it calls this method and fills it afterwards, so the fit is
    // checked just for sizes recomputed by "Считать", not for a blank that has only now been laid
    // out.
    if (деталь) {
        const int n = количествоДляПроверки(Текст5);
        const ЛистДляДеталей л = листДляДеталей(t, B, L, деталь->ho, деталь->Bo, деталь->Lo, n, деталь->раскладка);
        const QString вмещать = n == 1 ? QStringLiteral("заготовка должна вмещать деталь")
                                       : QStringLiteral("заготовка должна вмещать все детали с резами между ними");
        // A size that alone makes the blank hold them names its least; where
        // neither plan size can, a plan that holds them, a row of the layout.
        const QString план = QStringLiteral("%1 × %2!").arg(kit::formatNumber(л.ширина), kit::formatNumber(л.длина));
        const QString сколько = !л.одинНеВместит ? QStringLiteral(", не менее %1!").arg(kit::formatNumber(л.неМенее))
            : n == 1                             ? QStringLiteral(" ") + план
                                                 : QStringLiteral(", например в ряд ") + план;
        // The first size found too small decides the message and the box it points to; with none
        // too small the masses follow.
        switch (л.размер) {
        case МалыйРазмер::толщина:
            throw Ошибка(QStringLiteral("Уточните толщину заготовки: она должна быть не меньше толщины детали, %1!")
                             .arg(kit::formatNumber(л.толщина)),
                         &Текст6);
        case МалыйРазмер::ширина:
            throw Ошибка(QStringLiteral("Уточните ширину заготовки: ") + вмещать + сколько, &Текст7);
        case МалыйРазмер::длина:
            throw Ошибка(QStringLiteral("Уточните длину заготовки: ") + вмещать + сколько, &Текст8);
        default: break;
        }
    }
    const double a = ПолуширинаРеза(t);
    // Each mass is rounded as soon as it is written: the blank's needs no count.
    Текст9.setText(kit::formatNumber(kit::checked(ρ * L * B * t / 1e6)));
    ОкруглитьМассу(Текст9);
    const int n = количество(нечисло);
    // The costing mass adds a full cut, 2a, on each side of the blank and shares the total among
    // the parts. With a = 2, a 100 × 1000 blank counts as 108 × 1008; at thickness 10, density
    // 7.85 and two parts that is about 4.27 each.
    Текст10.setText(kit::formatNumber(kit::checked(ρ * t * (B + 4 * a) * (L + 4 * a) / 1e6 / n)));
    ОкруглитьМассу(Текст10);
}

void SheetBlankWindow::Теория()
{
    заготовка.run([this] {
        // Dropped first, so a run that fails part way leaves no record of the earlier part.
        деталь.reset();
        kit::TextBox* boxes[3] = {&Текст1, &Текст2, &Текст3};
        // Read top to bottom: the first box that does not read takes the focus.
        const double размеры[3] = {kit::typedNumber(Текст1), kit::typedNumber(Текст2), kit::typedNumber(Текст3)};
        const auto order = упорядочить(размеры[0], размеры[1], размеры[2]);
        // All three texts are copied before a box is written, or the first assignment would
        // destroy one still needed. Typed 500, 10, 200 become 10, 200, 500 from top to bottom:
        // thickness, width, length. The texts are moved as typed, without reformatting.
        const QString largest = boxes[order.наибольший]->Text();
        const QString middle = boxes[order.средний]->Text();
        const QString smallest = boxes[order.наименьший]->Text();
        Текст1.setText(smallest);
        Текст2.setText(middle);
        Текст3.setText(largest);

        Текст6.setText(kit::formatNumber(ОкруглитьТолщину(kit::parseNumber(Текст1.Text()))));
        // Read back from the box, so the cut and the allowance follow the rounded thickness that
        // the user sees.
        const double t = kit::parseNumber(Текст6.Text());
        const double Bo = kit::parseNumber(Текст2.Text());
        const double Lo = kit::parseNumber(Текст3.Text());
        const double a = ПолуширинаРеза(t);
        const double c = ПрипускНаСторону(t, Lo);
        const int n = количество(kit::inputError);
        if (n == 1) {
            Текст7.setText(kit::formatNumber(Bo + 2 * c));
            Текст8.setText(kit::formatNumber(Lo + 2 * c));
        } else if (Опция1.Value()) {
            // Laid by width, the parts stand side by side: the part's length sets the blank's
            // width, and the row of widths sets its length. With Bo = 200, Lo = 500, c = 5, a = 2
            // and three parts, the width is 510 and the length is a row of three 210 strips with
            // cuts of 4.
            Текст7.setText(kit::formatNumber(Lo + 2 * c));
            Текст8.setText(kit::formatNumber(kit::checked(длинаРяда(n, Bo + 2 * c, 2 * a))));
        } else if (Опция2.Value()) {
            // Laid by length, the parts follow end to end: for the same sizes the width is 210 and
            // the row is made of 510 pieces.
            Текст7.setText(kit::formatNumber(Bo + 2 * c));
            Текст8.setText(kit::formatNumber(kit::checked(длинаРяда(n, Lo + 2 * c, 2 * a))));
        }
        // This is the finished thickness, not the rounded one in Текст6, so a later edit of the
        // blank is measured against the part itself.
        const double ho = kit::parseNumber(Текст1.Text());
        массы(kit::inputError);
        // Recorded once the masses have come out without a throw, and the flag follows it. With
        // "по длине" off, a single part included, the layout is stored as поШирине.
        деталь = Деталь{ho, Bo, Lo, Опция2.Value() ? Раскладка::поДлине : Раскладка::поШирине, n};
        блок.Проверка1.setValue(1);
    });
}

// A count that is no number gives no blank: the input-error message.
void SheetBlankWindow::нетЗаготовки()
{
    заготовка.run([this] { (void)количество(kit::inputError); });
}

void SheetBlankWindow::Комманда2_Click()
{
    // With the flag at 0 there is no blank to adjust, so the button does the full computation.
    if (блок.Проверка1.Value() == 0) {
        Теория();
        return;
    }
    // The blank sizes are the user's own: only the masses go.
    массыЗаготовки.run([this] {
        // One message serves every box that массы can't read. The constructor gives onFailure to
        // заготовка alone, so an error here doesn't reset the flag through it, and the next press
        // tries the edited sizes again.
        const kit::Failed нечисло = Ошибка(QStringLiteral("Уточните размеры заготовки, плотность, количество!"));
        массы(нечисло);
    });
}

KIT_FORM(SheetBlankWindow, "Форма53")
