/*
 * Looks up oxygen-cutting allowances for sheet steel. The handlers of the three lists and two
 * options all lead to AAA, which passes the shown texts to припускиРезки and writes the answer
 * into three boxes. The texts themselves are the keys: the lists are filled from the same blanks
 * constants that Form_Load takes its first choices from. There is no calculate button, so the
 * results follow the inputs at once.
 */
#include "blanks/gas_cutting_window.h"

#include "blanks/blank_rules.h"
#include "kit/numtext.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;
using shared::qs;

GasCuttingWindow::GasCuttingWindow()
    : kit::Form(QStringLiteral("Форма57")),
      Метка1(
          this, QStringLiteral("Метка1"), {120, 60, 6240, 480},
          QStringLiteral(
              "Припуски на сторону и предельные отклонения по ГОСТ 12169-82 при кислородной резке стальных листов ")),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 600, 6240, 3300}),
      Метка2(&Рамка1, QStringLiteral("Метка2"), {120, 150, 2400, 255}, QStringLiteral("Заготовки из ...")),
      Комбо1(&Рамка1, QStringLiteral("Комбо1"), {120, 420, 5990, 315}),
      Опция1(&Рамка1, QStringLiteral("Опция1"), {120, 840, 2400, 255}, QStringLiteral("ручная резка")),
      Опция2(&Рамка1, QStringLiteral("Опция2"), {2700, 840, 3400, 255}, QStringLiteral("резка на стационарной машине")),
      Метка3(&Рамка1, QStringLiteral("Метка3"), {120, 1260, 2880, 255}, QStringLiteral("Толщина листа")),
      Комбо2(&Рамка1, QStringLiteral("Комбо2"), {120, 1530, 2880, 315}, kit::ComboBox::DropDownList),
      Метка4(&Рамка1, QStringLiteral("Метка4"), {3120, 1260, 2990, 255}, QStringLiteral("Максимальный размер листа")),
      Комбо3(&Рамка1, QStringLiteral("Комбо3"), {3120, 1530, 2990, 315}, kit::ComboBox::DropDownList),
      Метка7(&Рамка1, QStringLiteral("Метка7"), {120, 2040, 2880, 255},
             QStringLiteral("Припуски и допуски для заготовки")),
      Текст1(&Рамка1, QStringLiteral("Текст1"), {120, 2400, 1500, 555}),
      Текст2(&Рамка1, QStringLiteral("Текст2"), {1680, 2400, 720, 285}),
      Метка5(&Рамка1, QStringLiteral("Метка5"), {3120, 2040, 2990, 255}, QStringLiteral("Припуск для разметки")),
      Метка6(&Рамка1, QStringLiteral("Метка6"), {3120, 2280, 2990, 255},
             QStringLiteral("(с учетом половины ширины реза)")),
      Текст3(&Рамка1, QStringLiteral("Текст3"), {3120, 2580, 1500, 555}),
      Комманда2(this, QStringLiteral("Комманда2"), {5100, 4020, 1260, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Припуски"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(6480, 4500);

    shared::useFontEverywhere(*this, shared::boldSansSerif());
    Метка1.setAlignment(kit::AlignCenter);
    Метка1.setWordWrap(true);
    Комбо1.AddItems({qs(blanks::низкоуглеродистая), qs(blanks::среднеуглеродистая)});
    // AAA hands these texts back as they stand, so they must remain exactly what припускиРезки
    // knows the bands by.
    for (const auto& b : blanks::полосыТолщины) Комбо2.AddItem(qs(b.текст));
    for (const auto& b : blanks::полосыРазмера) Комбо3.AddItem(qs(b.текст));

    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3}) t->setAlignment(kit::AlignCenter);
    // Set after useFontEverywhere, which would otherwise replace these larger fonts.
    Текст1.setFont(kit::font(QStringLiteral("MS Sans Serif"), 18, true));
    Текст3.setFont(kit::font(QStringLiteral("MS Sans Serif"), 18, true));
    Текст1.setForeColor(QColor(128, 0, 0));
    Текст2.setForeColor(QColor(255, 0, 0));

    // НаборПусто goes to the choice lists as well as the results, since a value is meant to be
    // picked, not typed.
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Комбо1, &Комбо2, &Комбо3, &Текст1, &Текст2, &Текст3})
        shared::filterKeys(*c, НаборПусто);

    const auto aaa = [this] { AAA(); };
    Комбо1.Click = Комбо2.Click = Комбо3.Click = aaa;
    // A steel text shortened by Backspace is recomputed at once, so the results follow the text shown.
    Комбо1.Change = aaa;
    Опция1.Click = Опция2.Click = aaa;
    // A lone dash is no number, so it is not sent to the calculator.
    Текст1.DblClick = [this] {
        if (Текст1.Text() != QStringLiteral("-")) ВКалькулятор(Текст1.Text());
    };
    Комманда2.Click = [this] { Unload(); };
}

// Опция1 is selected last, when all three lists hold a valid choice, so the run its Click starts
// has everything it needs; a run started by an earlier line may still meet a list without a choice
// and end as Incomplete.
void GasCuttingWindow::Form_Load()
{
    Комбо1.setText(qs(blanks::низкоуглеродистая));
    Комбо2.setText(qs(blanks::полосыТолщины[0].текст));
    Комбо3.setText(qs(blanks::полосыРазмера[0].текст));
    Опция1.setValue(true);
}

// Опция1 alone tells the method, unset meaning machine cutting. Throwing before the first setText
// keeps the three results together, so a text that matches no entry writes none of them.
void GasCuttingWindow::AAA()
{
    результаты.run([this] {
        const auto r = blanks::припускиРезки(Комбо1.Text().toStdString(), Опция1.Value(), Комбо2.Text().toStdString(),
                                             Комбо3.Text().toStdString());
        // Only a list item names a band; nothing stands beside another text.
        if (!r) throw kit::Incomplete{};
        Текст1.setText(kit::formatNumber(r->наСторону));
        Текст2.setText(kit::formatNumber(r->отклонение));
        Текст3.setText(kit::formatNumber(r->разметки));
    });
}

KIT_FORM(GasCuttingWindow, "Форма57")
