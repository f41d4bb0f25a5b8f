/*
 * Shows stored densities through two separate paths that share only the window. Typed letters
 * filter the general materials into P0, and a pick there fills P1 and P2. A group picked in P3
 * fills P4 with its grades, and a pick there fills P5 to P7. The constructor wires the handlers,
 * and Form_Load sets the starting state.
 */
#include "materials/densities_window.h"

#include "materials/densities_data.h"
#include "materials/material_filter.h"
#include "shell/shared/module1.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;
using shared::qs;

DensitiesWindow::DensitiesWindow()
    : kit::Form(QStringLiteral("Форма43")),
      Текст1(this, QStringLiteral("Текст1"), {120, 660, 1800, 315}),
      P0(this, QStringLiteral("P0"), {120, 1140, 3720, 2925}),
      P3(this, QStringLiteral("P3"), {4200, 960, 3720, 315}),
      P4(this, QStringLiteral("P4"), {4200, 1380, 3720, 1980}),
      P2(this, QStringLiteral("P2"), {2820, 4230, 1020, 345}),
      P6(this, QStringLiteral("P6"), {6720, 4140, 1200, 345}),
      Комманда2(this, QStringLiteral("Комманда2"), {6720, 4620, 1200, 375}, QStringLiteral("Выход")),
      Метка2(this, QStringLiteral("Метка2"), {120, 120, 7800, 375},
             QStringLiteral("Плотность материалов в г/куб. см (кг/куб. дм)")),
      Метка3(this, QStringLiteral("Метка3"), {2040, 600, 1800, 435},
             QStringLiteral("Введите начальные буквы материала")),
      P1(this, QStringLiteral("P1"), {120, 4170, 2640, 480}),
      Метка1(this, QStringLiteral("Метка1"), {4200, 660, 3720, 255}, QStringLiteral("Специализированные группы")),
      P7(this, QStringLiteral("P7"), {4200, 3450, 3720, 585}),
      P5(this, QStringLiteral("P5"), {4200, 4140, 2400, 345})
{
    setCaption(QStringLiteral("Плотность"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(8040, 5130);
    setBackColor(kit::RGB(224, 224, 224));

    // The items come from the same table that группаМарок searches, so a picked text matches
    // exactly.
    for (const auto& g : materials::ГруппыМарок) P3.AddItem(qs(g.название));
    // The longest group names read whole in the open list.
    P3.view()->setMinimumWidth(P3.view()->sizeHintForColumn(0) + 24);

    const QFont обычный = kit::font(QStringLiteral("MS Sans Serif"), 8.25);
    // The common font goes first; in the other order it would replace the individual fonts set
    // below.
    shared::useFontEverywhere(*this, обычный);
    Метка2.setFont(kit::font(QStringLiteral("MS Sans Serif"), 12, true));
    Метка2.setForeColor(kit::RGB(0, 0, 192));
    Метка2.setBackColor(kit::RGB(255, 255, 192));
    Метка2.setAlignment(kit::AlignCenter);
    const QFont результат = kit::font(QStringLiteral("MS Sans Serif"), 9.75, true);
    for (QWidget* w : std::initializer_list<QWidget*>{&P1, &P2, &P5, &P6, &P7}) w->setFont(результат);
    for (kit::Label* l : {&P5, &P7}) l->setBackColor(Qt::white);
    P6.setBackColor(Qt::white);
    P2.setBackColor(kit::RGB(224, 224, 224));
    for (kit::Label* l : {&Метка3, &Метка1, &P1}) l->setTransparent(true);
    for (kit::Label* l : {&Метка3, &P1, &P7}) l->setWordWrap(true);
    for (kit::TextBox* t : {&P2, &P6}) t->setAlignment(kit::AlignCenter);
    Комманда2.setFont(kit::font(QStringLiteral("MS Sans Serif"), 9.75));
    Комманда2.setBackColor(kit::RGB(255, 192, 192));

    shared::filterKeys(P2, НаборПусто);
    shared::filterKeys(P6, НаборПусто);
    shared::filterKeys(P3, НаборПусто);

    // The list is emptied first because Отбор only appends; without that each key would pile up
    // names.
    Текст1.KeyUp = [this](int&, int) {
        P0.Clear();
        Отбор();
    };
    P0.Click = [this] { P0_Click(); };
    P3.Click = [this] { P3_Click(); };
    P4.Click = [this] { P4_Click(); };
    Комманда2.Click = [this] { Unload(); };
}

void DensitiesWindow::Form_Load()
{
    Текст1.setText(QString());
    P3.setText(QStringLiteral("не выбрано"));
    // The KeyUp handler answers keys only, so the first filling is called here.
    Отбор();
    Текст1.SetFocus();
}

void DensitiesWindow::Отбор()
{
    for (const QString& name : materials::отобранныеМатериалы(Текст1.Text())) P0.AddItem(name);
}

void DensitiesWindow::P0_Click()
{
    // A text that names no material gives null, and both fields are then emptied so that no
    // earlier density stays.
    const materials::ОбщийМатериал* m = materials::общийМатериал(P0.Text().toStdString());
    P1.setCaption(m ? qs(m->название) : QString());
    P2.setText(m ? qs(m->плотность) : QString());
}

void DensitiesWindow::P3_Click()
{
    // The old grades go before the lookup, so a text that names no group leaves the list empty.
    P4.Clear();
    if (const materials::ГруппаМарок* g = materials::группаМарок(P3.Text().toStdString()))
        for (std::string_view марка : g->марки) P4.AddItem(qs(марка));
    P7.setCaption(P3.Text());
    // No grade of the new group is chosen yet, so the grade and density of the previous one are
    // removed.
    P5.setCaption(QString());
    P6.setText(QString());
}

void DensitiesWindow::P4_Click()
{
    // The grade is looked up by its text alone, without the group, so a grade listed in two groups
    // shows the same density in both.
    const QString марка = P4.Text();
    if (const auto плотность = materials::плотностьМарки(марка.toStdString())) P6.setText(qs(*плотность));
    P5.setCaption(марка);
    P7.setCaption(P3.Text());
}

// The name is the one the constructor passes to kit::Form; keep the two alike.
KIT_FORM(DensitiesWindow, "Форма43")
