/*
 * Works out the sheet blank of a disc or a ring and weighs it, then weighs it again after the user
 * edits the blank. Теория sorts the finished sizes in their boxes, adds the allowances, fills the
 * blank boxes, remembers the part in деталь and raises Проверка1. Комманда2_Click reads the blank
 * boxes as they stand, checks them against that part and renews the masses, or runs Теория while
 * the flag is down. Both end in массы, which takes its sizes from the boxes rather than from
 * arguments, so the boxes must be filled before it is called.
 */
#include "blanks/sheet_disc_window.h"

#include "blanks/blank_rules.h"
#include "blanks/blank_window_util.h"
#include "kit/numtext.h"
#include "kit/vb.h"
#include "shell/shared/constants.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

#include <utility>

using namespace Модуль1;
using namespace blanks;

namespace {

const QColor тёмноСиний(0, 0, 128);

}  // namespace

// The order of строки matters: the header binds Текст5 to Текст9 to блок.поля by index, so moving
// a row here changes which figure each of those names stands for.
SheetDiscWindow::SheetDiscWindow()
    : kit::Form(QStringLiteral("Форма55")),
      Рамка1(this, QStringLiteral("Рамка1"), {60, 60, 2760, 2760}, QStringLiteral("Чистовые габариты")),
      Метка5(&Рамка1, QStringLiteral("Метка5"), {120, 270, 2520, 255}, QStringLiteral("Форма детали")),
      Опция1(&Рамка1, QStringLiteral("Опция1"), {120, 540, 1080, 255}, QStringLiteral("Круг")),
      Опция2(&Рамка1, QStringLiteral("Опция2"), {1320, 540, 1320, 255}, QStringLiteral("Кольцо")),
      Метка1(&Рамка1, QStringLiteral("Метка1"), {120, 975, 1380, 255}, QStringLiteral("Толщина")),
      Метка2(&Рамка1, QStringLiteral("Метка2"), {120, 1395, 1380, 255}, QStringLiteral("D наружный")),
      Метка3(&Рамка1, QStringLiteral("Метка3"), {120, 1815, 1380, 255}, QStringLiteral("D внутренний")),
      Метка4(&Рамка1, QStringLiteral("Метка4"), {120, 2235, 1380, 255}, QStringLiteral("Плотность")),
      Текст1(&Рамка1, QStringLiteral("Текст1"), {1560, 930, 1080, 300}),
      Текст2(&Рамка1, QStringLiteral("Текст2"), {1560, 1350, 1080, 300}),
      Текст3(&Рамка1, QStringLiteral("Текст3"), {1560, 1770, 1080, 300}),
      Текст4(&Рамка1, QStringLiteral("Текст4"), {1560, 2190, 1080, 300}),
      блок(this,
           {.теория = {60, 2910, 2760, 375},
            .рамка = {2880, 60, 2760, 2760},
            .строки = {{
                {"Метка6", {120, 345, 1380, 255}, "Толщина", "Текст5", {1560, 300, 1080, 300}},
                {"Метка7", {120, 765, 1380, 255}, "D наружный", "Текст6", {1560, 720, 1080, 300}},
                {"Метка8", {120, 1185, 1380, 255}, "D внутренний", "Текст7", {1560, 1140, 1080, 300}},
                {"Метка9", {120, 1650, 1380, 255}, "Вес заготовки", "Текст8", {1560, 1605, 1080, 300}},
                {"Метка10", {120, 2070, 1380, 480}, "Вес для калькуляции", "Текст9", {1560, 2100, 1080, 300}},
            }},
            .считать = {2880, 2910, 1320, 375},
            .выход = {4320, 2910, 1320, 375},
            .примечание = {60, 3315, 5580, 585},
            .текстПримечания =
                QStringLiteral("Примечание: После расчета теоретической заготовки, отредактируйте (при необходимости) "
                               "ее размеры и нажмите кнопку ''Считать''."),
            .фонРамки = QColor(192, 255, 192),
            .фонСчитать = QColor(255, 255, 192)})
{
    setCaption(QStringLiteral("Лист (круг, кольцо)"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(5700, 3915);
    setBackColor(QColor(192, 192, 192));

    // Comes before the note gets its own font below, which this call would otherwise replace.
    shared::useFontEverywhere(*this, shared::boldSansSerif());
    Рамка1.setBackColor(QColor(255, 255, 192));
    for (kit::Label* l : {&Метка5, &Метка1, &Метка2, &Метка3, &Метка4, &блок.Метка12}) l->setTransparent(true);
    // In bold the note takes three lines, more than the window leaves it.
    блок.Метка12.setFont(kit::font(QStringLiteral("MS Sans Serif"), 8.25));
    for (kit::OptionButton* o : {&Опция1, &Опция2}) {
        o->setBackColor(QColor(255, 255, 192));
        o->setForeColor(тёмноСиний);
    }
    // A blank that failed leaves nothing for "Считать" to recompute.
    заготовка.onFailure = [this] { блок.Проверка1.setValue(0); };
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3, &Текст4}) {
        t->setAlignment(kit::AlignCenter);
        shared::filterKeys(*t, НаборЧисло);
    }

    // Both options share one handler, since Форма works out the shape from Опция1 alone.
    Опция1.Click = Опция2.Click = [this] { Форма(); };
    блок.Комманда3.Click = [this] { Теория(); };
    блок.Комманда2.Click = [this] { Комманда2_Click(); };
}

void SheetDiscWindow::Form_Load()
{
    // Форма is also called outright on the next line, so the ring rows are right whether or not
    // setting the option raises Click.
    Опция1.setValue(true);
    Форма();
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3}) t->setText(QString());
    заготовка.clear();
    Текст4.setText(kit::formatNumber(ПлотностьСтали));
    блок.Проверка1.setValue(0);
}

void SheetDiscWindow::Форма()
{
    const bool ring = !Опция1.Value();
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Метка3, &Текст3, &Метка8, &Текст7})
        c->widget()->setVisible(ring);
}

// The half-width of the cut comes in as a because both callers derive it from the blank thickness.
// Density in g/cm3 times mm3 over 1e6 gives kg: at 7.85, a disc 10 thick and 200 across weighs
// 7.85 * 10 * 31416 / 1e6 = 2.466 before rounding.
void SheetDiscWindow::массы(double a, const kit::Failed& нечисло)
{
    const double ρ = kit::typedNumber(Текст4, нечисло);
    const double t = kit::typedNumber(Текст5, нечисло);
    const double Db = kit::typedNumber(Текст6, нечисло);
    double m = kit::checked(ρ * t * (Пи * Db * Db / 4) / 1e6);
    // The inner diameter is read for a ring only, so whatever the hidden box holds cannot fail a
    // disc. A hole of 100 in the disc above takes off 0.617, leaving 1.850.
    if (!Опция1.Value()) {
        const double db = kit::typedNumber(Текст7, нечисло);
        m = kit::checked(m - ρ * t * (Пи * db * db / 4) / 1e6);
    }
    // Each mass is rounded as soon as it is written.
    Текст8.setText(kit::formatNumber(m));
    ОкруглитьМассу(Текст8);
    // Costing charges the square of sheet the blank is cut from, with 2a added on each side, and
    // does not deduct a ring's hole. With Db = 200, a = 2, t = 10 and density 7.85 the side is 208
    // and the mass 3.396.
    Текст9.setText(kit::formatNumber(kit::checked(ρ * t * (Db + 4 * a) * (Db + 4 * a) / 1e6)));
    ОкруглитьМассу(Текст9);
}

void SheetDiscWindow::Теория()
{
    заготовка.run([this] {
        const bool disc = Опция1.Value();
        // Forgotten before anything can fail, so a failed run leaves no earlier part for
        // Комманда2_Click to check against.
        деталь.reset();
        if (disc) {
            const double x1 = kit::typedNumber(Текст1);
            const double x2 = kit::typedNumber(Текст2);
            // The smaller figure is the thickness, whichever box it was typed in: 300 and 10
            // become 10 and 300. The texts are swapped, not the numbers, so the entry stays as
            // typed.
            if (x1 > x2) {
                const QString s = Текст1.Text();
                Текст1.setText(Текст2.Text());
                Текст2.setText(s);
            }
            // Drops the inner diameter of an earlier ring, which would otherwise wait in the
            // hidden box and come back when the ring is chosen again.
            Текст3.setText(QString());
        } else {
            kit::TextBox* boxes[3] = {&Текст1, &Текст2, &Текст3};
            // Read top to bottom: the first box that does not read takes the focus.
            const double размеры[3] = {kit::typedNumber(Текст1), kit::typedNumber(Текст2), kit::typedNumber(Текст3)};
            // A ring's thickness is taken as its smallest size, the outer diameter as the largest
            // and the hole as the middle one: 200, 10, 80 are put back as 10, 200, 80.
            const auto order = упорядочить(размеры[0], размеры[1], размеры[2]);
            // All three texts are copied out before any box is written, because each box may be
            // the source of another.
            const QString largest = boxes[order.наибольший]->Text();
            const QString middle = boxes[order.средний]->Text();
            const QString smallest = boxes[order.наименьший]->Text();
            Текст1.setText(smallest);
            Текст2.setText(largest);
            Текст3.setText(middle);
        }
        // From here on the sizes are read back from the boxes, after sorting and rounding, so the
        // blank is worked out from the figures the user sees.
        Текст5.setText(kit::formatNumber(ОкруглитьТолщину(kit::parseNumber(Текст1.Text()))));
        const double t = kit::parseNumber(Текст5.Text());
        const double h = kit::parseNumber(Текст1.Text());
        const double D = kit::parseNumber(Текст2.Text());
        const double a = ПолуширинаРеза(t);
        const double c = ПрипускНаСторону(t, D);
        // The allowance is added on both sides of the diameter and narrows the hole likewise: with
        // c = 5, a ring 200 by 80 gives a blank 210 by 70.
        Текст6.setText(kit::formatNumber(kit::checked(D + 2 * c)));
        if (!disc) {
            // A hole that the allowances close leaves a blank without a hole.
            const double db = kit::parseNumber(Текст3.Text()) - 2 * c;
            // A hole of 8 with c = 5 comes to -2 and is written as 0. Left negative, it would be
            // squared in массы and take off metal that is there.
            Текст7.setText(kit::formatNumber(db > 0 ? db : 0));
        }
        // Has to follow the writing of Текст5 to Текст7, which массы reads.
        массы(a, kit::inputError);
        // The part is stored and the flag raised only once the masses are done. The finished sizes
        // are kept, not the blank's, and a disc gets a hole of 0.
        деталь = Деталь{!disc, h, D, disc ? 0 : kit::parseNumber(Текст3.Text())};
        блок.Проверка1.setValue(1);
    });
}

void SheetDiscWindow::Комманда2_Click()
{
    const kit::Failed нечисло = Ошибка(QStringLiteral("Уточните исходные данные!"));
    // The blank thickness is read first, whatever the flag.
    if (блок.Проверка1.Value() == 0 && kit::tryParseNumber(Текст5.Text(), nullptr)) {
        // With the flag down and a thickness that reads, the whole blank is made anew from the
        // finished sizes, over whatever the blank boxes hold. A thickness that does not read goes
        // on to the run below, which reports that box.
        Теория();
        return;
    }
    // The blank sizes are the user's own: only the masses go.
    массыЗаготовки.run([&] {
        const double t = kit::typedNumber(Текст5, нечисло);
        const bool кольцо = !Опция1.Value();
        const double Db = kit::typedNumber(Текст6, нечисло);
        const double db = кольцо ? kit::typedNumber(Текст7, нечисло) : 0;
        // The ring's own wall is checked first, as this needs no remembered part.
        if (кольцо && стенкаКольца(Db, db) == МалыйРазмер::отверстие)
            throw Ошибка(QStringLiteral("Уточните размеры заготовки!"), &Текст7);
        // A part of the other shape says nothing of this blank.
        if (деталь && деталь->кольцо == кольцо) {
            // The size at fault names the figure the part leaves it.
            const auto предел = [](double x, shared::Сторона сторона) {
                // Least sizes are named rounded up and the largest hole rounded down, so that the
                // figure in the message is itself within the limit.
                return kit::formatNumber(НазванныйПредел(x, сторона));
            };
            const QString вмещать = QStringLiteral(": заготовка должна вмещать деталь, ");
            switch (кругМалДляДетали(кольцо, t, Db, db, деталь->h, деталь->D, деталь->d)) {
            case МалыйРазмер::толщина:
                throw Ошибка(QStringLiteral("Уточните толщину заготовки: она должна быть не меньше толщины детали, %1!")
                                 .arg(предел(тончайшийЛист(деталь->h), shared::вверх)),
                             &Текст5);
            case МалыйРазмер::диаметр:
                throw Ошибка(QStringLiteral("Уточните наружный диаметр заготовки") + вмещать
                                 + QStringLiteral("не менее ") + предел(деталь->D, shared::вверх) + u'!',
                             &Текст6);
            case МалыйРазмер::отверстие:
                throw Ошибка(QStringLiteral("Уточните внутренний диаметр заготовки") + вмещать
                                 + QStringLiteral("не более ") + предел(деталь->d, shared::вниз) + u'!',
                             &Текст7);
            default: break;
            }
        }
        // The half-width of the cut is taken anew from the edited thickness, so changing the sheet
        // also changes the costing square.
        массы(ПолуширинаРеза(t), нечисло);
        блок.Проверка1.setValue(1);
    });
}

KIT_FORM(SheetDiscWindow, "Форма55")
