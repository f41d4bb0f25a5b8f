/*
 * Shows the sizes of one metric taper thread, picked by nominal diameter from a list. The
 * constructor fills the list and connects it, Form_Load makes the first calculation, and each
 * later pick runs AMK again. AMK turns the picked text into a diameter, finds the band that holds
 * its pitch and lengths, and writes the labels inside результаты.run. Typing in the box only
 * clears the results, since a calculation needs a listed size.
 */
#include "threads/metric_taper_window.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "threads/profile_drawings.h"
#include "threads/thread_calc.h"
#include "threads/thread_texts.h"
#include "threads/thread_window_util.h"

using namespace threads;

MetricTaperWindow::MetricTaperWindow()
    : kit::Form(QStringLiteral("Rez_metr_K")),
      Рамка7(this, QStringLiteral("Рамка7"), {60, 0, 5130, 4290}, QStringLiteral("Основные размеры")),
      Изображение9(&Рамка7, QStringLiteral("Изображение9"), {120, 255, 4860, 2580}),
      Комбо4(&Рамка7, QStringLiteral("Комбо4"), {120, 2985, 1095, 360}),
      Метка41(&Рамка7, QStringLiteral("Метка41"), {120, 3450, 1620, 330}),
      Метка42(&Рамка7, QStringLiteral("Метка42"), {1440, 2955, 1860, 255}),
      Метка43(&Рамка7, QStringLiteral("Метка43"), {1440, 3210, 1860, 255}),
      Метка44(&Рамка7, QStringLiteral("Метка44"), {1440, 3465, 1860, 255}),
      Метка45(&Рамка7, QStringLiteral("Метка45"), {1440, 3720, 1860, 255}),
      Метка46(&Рамка7, QStringLiteral("Метка46"), {1440, 3975, 1860, 255}),
      Метка47(&Рамка7, QStringLiteral("Метка47"), {3420, 2955, 1500, 255}),
      Метка48(&Рамка7, QStringLiteral("Метка48"), {3420, 3210, 1500, 255}),
      Метка49(&Рамка7, QStringLiteral("Метка49"), {3420, 3465, 1500, 255}),
      Комманда1(&Рамка7, QStringLiteral("Комманда1"), {3960, 3840, 1020, 345}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Метрическая коническая"));
    setStartCentered(false);
    setClientSize(5250, 4350);
    оформитьОкно(*this, 9.75);
    кнопкаВыход(Комманда1, *this);

    Изображение9.setPicture(kit::picture(drawings::metricTaperJoint()));
    Изображение9.setBorder(true);
    for (std::string_view d : рядКонический) Комбо4.AddItem(текст(d));
    // Set before the handlers below are attached, so it cannot run them; the first results come
    // from AMK in Form_Load, which reads this text.
    Комбо4.setText(QStringLiteral("6"));
    Метка41.setFont(kit::font(QStringLiteral("Arial"), 12, true));
    подсказки({
        {&Метка41, "Обозначение резьбы"},
        {&Метка42, "Шаг резьбы"},
        {&Метка43, "Наружный диаметр"},
        {&Метка44, "Средний диаметр"},
        {&Метка45, "Внутренний диаметр"},
        {&Метка46, "Рабочая высота профиля"},
        {&Метка47, "Рабочая длина резьбы"},
        {&Метка48, "Длина наружной резьбы от торца до основной плоскости"},
        {&Метка49, "Длина внутренней резьбы от торца до основной плоскости"},
    });

    Комбо4.Click = [this] { AMK(); };
    // Typed text names no size until one is picked from the list.
    Комбо4.Change = [this] { результаты.clear(); };
}

void MetricTaperWindow::Form_Load()
{
    Рамка7.setBackColor(kit::RGB(250, 250, 230));
    AMK();
}

// Leaves through kit::Incomplete before any label is written when the text is not in the list or
// the diameter has no band, so a partly filled set of sizes cannot arise from these two cases.
void MetricTaperWindow::AMK()
{
    результаты.run([this] {
        const QString размер = Комбо4.Text();
        // A typed text that names no size gives nothing until one is picked.
        if (!Комбо4.items().contains(размер)) throw kit::Incomplete{};
        // Reached only with a text taken from the list, so the conversion does not have to cope
        // with free typing.
        const double d = числоСписка(размер);
        const TaperBand* полоса = taper::band(d);
        if (!полоса) throw kit::Incomplete{};
        const double P = полоса->P;
        // The designation as the standard writes it, with the comma.
        Метка41.setCaption(QStringLiteral("МК") + размер + QStringLiteral("x") + kit::formatNumberComma(P));
        // The size goes in as its list text and only the pitch is formatted: 20 with a pitch of
        // 1.5 would read МК20x1,5.
        Метка42.setCaption(QStringLiteral("P = ") + число(P));
        Метка43.setCaption(QStringLiteral("d = D = ") + размер);
        Метка44.setCaption(QStringLiteral("d2 = D2 = ") + сЗнаками(taper::pitchDiameter(d, P), 3));
        Метка45.setCaption(QStringLiteral("d1 = D1 = ") + сЗнаками(taper::minorDiameter(d, P), 3));
        Метка46.setCaption(QStringLiteral("H1 = ") + сЗнаками(taper::workingHeight(P), 3));
        // The three lengths are read from the band as they stand, while the diameters and the
        // height above are computed from d and P.
        Метка47.setCaption(QStringLiteral("L = ") + число(полоса->L));
        Метка48.setCaption(QStringLiteral("L1 = ") + число(полоса->L1));
        Метка49.setCaption(QStringLiteral("L2 = ") + число(полоса->L2));
    });
}

KIT_FORM(MetricTaperWindow, "Rez_metr_K")
