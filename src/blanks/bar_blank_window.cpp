/*
 * Sizes a round bar blank from the part typed in, then lets the user edit it and recompute its
 * masses. Теория reduces the part to a section diameter D and a length L, writes the blank's sizes
 * and hands them to массы; at the end it stores D and L in деталь and sets the hidden Проверка1 to
 * 1. While that flag is 0, Комманда2_Click runs Теория; after that it checks the edited blank
 * against деталь and leaves the blank's sizes as typed. A failed theoretical run puts the flag
 * back to 0, so деталь is read only after a complete one.
 */
#include "blanks/bar_blank_window.h"

#include "blanks/bar_blank_calc.h"
#include "blanks/blank_rules.h"
#include "blanks/blank_window_util.h"
#include "kit/numtext.h"
#include "kit/vb.h"
#include "shell/shared/constants.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

#include <cmath>

using namespace Модуль1;
using namespace blanks;

// Members are built in the order the header declares them, so a frame must stay declared above the
// controls that take its address as their parent.
BarBlankWindow::BarBlankWindow()
    : kit::Form(QStringLiteral("Форма54")),
      Рамка1(this, QStringLiteral("Рамка1"), {60, 60, 2760, 3540}, QStringLiteral("Исходные данные")),
      Метка6(&Рамка1, QStringLiteral("Метка6"), {120, 270, 2520, 255}, QStringLiteral("Сечение детали")),
      Опция1(&Рамка1, QStringLiteral("Опция1"), {120, 540, 2400, 255}, QStringLiteral("Круг")),
      Опция2(&Рамка1, QStringLiteral("Опция2"), {120, 810, 2400, 255}, QStringLiteral("Прямоугольник")),
      Опция3(&Рамка1, QStringLiteral("Опция3"), {120, 1080, 2400, 255}, QStringLiteral("Шестигранник")),
      Строка1(&Рамка1, QStringLiteral("Строка1"), 60, 1440, 2700, 1440),
      Метка1(&Рамка1, QStringLiteral("Метка1"), {120, 1605, 1380, 255}, QStringLiteral("Толщина")),
      Метка2(&Рамка1, QStringLiteral("Метка2"), {120, 1995, 1380, 255}),
      Метка3(&Рамка1, QStringLiteral("Метка3"), {120, 2385, 1380, 255}, QStringLiteral("Длина")),
      Метка4(&Рамка1, QStringLiteral("Метка4"), {120, 2775, 1380, 255}, QStringLiteral("Плотность")),
      Метка5(&Рамка1, QStringLiteral("Метка5"), {120, 3165, 1380, 255}, QStringLiteral("К-во в заготовке")),
      Текст1(&Рамка1, QStringLiteral("Текст1"), {1560, 1560, 1080, 300}),
      Текст2(&Рамка1, QStringLiteral("Текст2"), {1560, 1950, 1080, 300}),
      Текст3(&Рамка1, QStringLiteral("Текст3"), {1560, 2340, 1080, 300}),
      Текст4(&Рамка1, QStringLiteral("Текст4"), {1560, 2730, 1080, 300}),
      Текст5(&Рамка1, QStringLiteral("Текст5"), {1560, 3120, 1080, 300}, QStringLiteral("1")),
      Комманда3(this, QStringLiteral("Комманда3"), {2880, 60, 2505, 375}, QStringLiteral("Теоретическая заготовка")),
      Рамка2(this, QStringLiteral("Рамка2"), {2880, 495, 2505, 2520}, QStringLiteral("Заготовка")),
      Метка7(&Рамка2, QStringLiteral("Метка7"), {120, 345, 1200, 255}, QStringLiteral("Диаметр")),
      Метка8(&Рамка2, QStringLiteral("Метка8"), {120, 735, 1200, 255}, QStringLiteral("Длина")),
      Метка9(&Рамка2, QStringLiteral("Метка9"), {120, 1215, 1200, 255}, QStringLiteral("Вес заготовки")),
      Метка10(&Рамка2, QStringLiteral("Метка10"), {120, 1695, 1200, 480}, QStringLiteral("Вес 1 шт. для калькуляции")),
      Текст6(&Рамка2, QStringLiteral("Текст6"), {1380, 300, 1020, 300}),
      Текст7(&Рамка2, QStringLiteral("Текст7"), {1380, 690, 1020, 300}),
      Текст8(&Рамка2, QStringLiteral("Текст8"), {1380, 1170, 1020, 300}),
      Текст9(&Рамка2, QStringLiteral("Текст9"), {1380, 1740, 1020, 300}),
      Комманда2(this, QStringLiteral("Комманда2"), {2880, 3225, 1200, 375}, QStringLiteral("Считать")),
      Комманда1(this, QStringLiteral("Комманда1"), {4185, 3225, 1200, 375}, QStringLiteral("Выход")),
      Метка12(this, QStringLiteral("Метка12"), {60, 3690, 5325, 630},
              QStringLiteral("Примечание: После расчета теоретической заготовки, отредактируйте (при необходимости) ее "
                             "размеры и нажмите кнопку ''Считать''.")),
      Проверка1(this, QStringLiteral("Проверка1"), {0, 0, 200, 200})
{
    setCaption(QStringLiteral("Прокат"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(5445, 4380);

    shared::useFontEverywhere(*this, shared::boldSansSerif());
    for (kit::Label* l : {&Метка10, &Метка12}) l->setWordWrap(true);
    Проверка1.setVisible(false);
    // A blank that failed leaves nothing for "Считать" to recompute.
    заготовка.onFailure = [this] { Проверка1.setValue(0); };
    // Set once here; Form_Load empties the part sizes but leaves the density and the count as they
    // are.
    Текст4.setText(kit::formatNumber(ПлотностьСтали));
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3, &Текст4, &Текст5, &Текст6, &Текст7, &Текст8, &Текст9})
        t->setAlignment(kit::AlignCenter);

    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3, &Текст4}) shared::filterKeys(*t, НаборЧисло);
    for (kit::TextBox* t : {&Текст5, &Текст6, &Текст7}) shared::filterKeys(*t, НаборЧисло);
    for (kit::TextBox* t : {&Текст8, &Текст9}) shared::filterKeys(*t, НаборПусто);

    // One handler serves all three options, because Сечение reads their values and needs no word
    // of which was clicked.
    Опция1.Click = Опция2.Click = Опция3.Click = [this] { Сечение(); };
    Комманда3.Click = [this] { Теория(); };
    Комманда2.Click = [this] { Комманда2_Click(); };
    Комманда1.Click = [this] { Unload(); };
    // The pointer is captured by value, so each handler keeps its own box after the loop; the text
    // is read at the double click, not now.
    for (kit::TextBox* t : {&Текст7, &Текст8, &Текст9}) t->DblClick = [t] { ВКалькулятор(t->Text()); };
}

void BarBlankWindow::Form_Load()
{
    Опция1.setValue(true);
    // Called directly, so the labels match the round section without relying on setValue to raise
    // Click.
    Сечение();
    Проверка1.setValue(0);
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3}) t->setText(QString());
    заготовка.clear();
}

// Only captions and visibility change. A thickness typed earlier stays in the hidden Текст1, and
// Теория reads that box for a rectangle alone.
void BarBlankWindow::Сечение()
{
    const bool rectangle = Опция2.Value();
    Метка1.setVisible(rectangle);
    Текст1.setVisible(rectangle);
    if (Опция1.Value()) Метка2.setCaption(QStringLiteral("Диаметр"));
    else if (rectangle) Метка2.setCaption(QStringLiteral("Ширина"));
    else Метка2.setCaption(QStringLiteral("Размер ''S''"));
}

// Both masses are computed before either box is written. Density 7.85, diameter 50, length 100 and
// one part give 1.5413 and, with the 10 mm added, 1.6955, shown as 1.541 and 1.695.
void BarBlankWindow::массы(double ρ, double Db, double Lb, int n)
{
    const double m = kit::checked(массаПроката(ρ, Db, Lb));
    const double m1 = kit::checked(массаНаДеталь(m, Lb, n));
    // Each mass picks its own decimals: none above 1000, one above 100, two above 10, otherwise
    // three. The per-part mass comes from the unrounded m.
    Текст8.setText(kit::formatNumber(ОкруглитьДоБуквально(m, знаковМассыЗаготовки(m))));
    Текст9.setText(kit::formatNumber(ОкруглитьДоБуквально(m1, знаковМассыЗаготовки(m1))));
}

void BarBlankWindow::Теория()
{
    заготовка.run([this] {
        double D = 0, L = 0;
        if (Опция2.Value()) {
            kit::TextBox* boxes[3] = {&Текст1, &Текст2, &Текст3};
            // The sizes may be typed in any order: the two smaller form the section, the largest
            // is the length. Typed 30, 100, 20 become 20, 30, 100; the diagonal 36.06 gives a bar
            // of 38 and, for one part, a length of 106.
            const double t[3] = {kit::typedNumber(Текст1), kit::typedNumber(Текст2), kit::typedNumber(Текст3)};
            const auto order = упорядочить(t[0], t[1], t[2]);
            // All three texts are copied before any box is rewritten, since each box may be the
            // source of another. Moving the text keeps each number as the user typed it.
            const QString largest = boxes[order.наибольший]->Text();
            const QString middle = boxes[order.средний]->Text();
            const QString smallest = boxes[order.наименьший]->Text();
            Текст1.setText(smallest);
            Текст2.setText(middle);
            Текст3.setText(largest);
            const double t1 = t[order.наименьший], t2 = t[order.средний];
            D = std::sqrt(t1 * t1 + t2 * t2);  // the diagonal of the section
            L = t[order.наибольший];
        } else {
            D = kit::typedNumber(Текст2);
            // The factor is 2/√3 taken slightly up: a size of 30 gives 34.65, hence a bar of 35.
            if (Опция3.Value()) D *= 1.155;  // across corners of the hexagon
            L = kit::typedNumber(Текст3);
        }
        // The bar diameter needs only the section; the length needs the count too.
        const double Db = диаметрПроката(kit::checked(D));
        Текст6.setText(kit::formatNumber(Db));
        const int n = количествоИз(Текст5, QStringLiteral("в заготовке"));
        const double Lb = kit::checked(длинаПроката(Db, L, n));
        Текст7.setText(kit::formatNumber(Lb));
        массы(kit::typedNumber(Текст4), Db, Lb, n);
        // Stored only after the masses succeed, and before the flag is set, so a flag of 1 means
        // деталь belongs to a finished blank. D stays the exact section, not the stepped diameter.
        деталь = {D, L};
        Проверка1.setValue(1);
    });
}

void BarBlankWindow::Комманда2_Click()
{
    if (Проверка1.Value() == 0) {
        Теория();
        return;
    }
    // The blank sizes are the user's own: only the masses go.
    массыЗаготовки.run([this] {
        const kit::Failed исходные = Ошибка(QStringLiteral("Уточните исходные данные!"));
        // The count and density are read afresh, so they may change between runs; the part's D and
        // L come from деталь.
        const int n = количествоИз(Текст5, QStringLiteral("в заготовке"), исходные);
        const double Db = kit::typedNumber(Текст6, исходные);
        const double Lb = kit::typedNumber(Текст7, исходные);
        const double ρ = kit::typedNumber(Текст4, исходные);
        // The size at fault names the least the parts leave it.
        const QString вмещать = n == 1 ? QStringLiteral(": заготовка должна вмещать деталь, не менее ")
                                       : QStringLiteral(": заготовка должна вмещать все детали, не менее ");
        // The limits are looser than the theoretical sizes: D itself, not its step, and n × L
        // without cuts or facing. For the 36.06 section above, a bar of 37 passes although Теория
        // proposes 38. The diameter is tested first, so it is the one named when both are short.
        switch (прокатМалДляДеталей(Db, Lb, деталь.D, деталь.L, n)) {
        case МалыйРазмер::диаметр:
            throw Ошибка(QStringLiteral("Уточните диаметр заготовки") + вмещать
                             + kit::formatNumber(НазванныйПредел(деталь.D, shared::вверх)) + u'!',
                         &Текст6);
        case МалыйРазмер::длина:
            throw Ошибка(QStringLiteral("Уточните длину заготовки") + вмещать
                             + kit::formatNumber(НазванныйПредел(n * деталь.L, shared::вверх)) + u'!',
                         &Текст7);
        default: break;
        }
        // The length check has already refused a blank length of zero or less, which массаНаДеталь
        // would divide by.
        массы(ρ, Db, Lb, n);
        Проверка1.setValue(1);
    });
}

KIT_FORM(BarBlankWindow, "Форма54")
