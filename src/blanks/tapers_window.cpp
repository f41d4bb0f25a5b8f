#include "blanks/tapers_window.h"

#include "blanks/tapers_calc.h"
#include "kit/numtext.h"
#include "kit/platform.h"
#include "kit/style.h"
#include "shell/shared/angle_text.h"
#include "shell/shared/constants.h"
#include "shell/shared/item_texts.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;

TapersWindow::TapersWindow()
    : kit::Form(QStringLiteral("Форма11")),
      Список1(this, QStringLiteral("Список1"), {120, 120, 2280, 4290}),
      Метка1(this, QStringLiteral("Метка1"), {2520, 120, 2520, 255}, QStringLiteral("Общий угол")),
      Текст1(this, QStringLiteral("Текст1"), {2520, 390, 2520, 315}),
      Метка2(this, QStringLiteral("Метка2"), {5160, 120, 2520, 255}, QStringLiteral("Угол на сторону")),
      Текст2(this, QStringLiteral("Текст2"), {5160, 390, 2520, 315}),
      Метка3(this, QStringLiteral("Метка3"), {2520, 840, 5160, 255}, QStringLiteral("Применяемость")),
      Текст3(this, QStringLiteral("Текст3"), {2520, 1110, 5160, 2715}),
      Т1(this, QStringLiteral("Т1"), {2520, 3960, 600, 315}),
      Т2(this, QStringLiteral("Т2"), {3240, 3960, 600, 315}),
      Комманда2(this, QStringLiteral("Комманда2"), {4680, 4020, 1440, 375}, QStringLiteral("Копировать")),
      Комманда1(this, QStringLiteral("Комманда1"), {6240, 4020, 1440, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Конусность"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(7800, 4530);
    setBackColor(kit::RGB(224, 224, 224));

    Список1.AddItems(
        shared::textsOf(blanks::нормальныеКонусности, [](const auto& row) { return shared::qs(row.item); }));
    for (kit::Label* l : {&Метка1, &Метка2, &Метка3}) l->setTransparent(true);
    Текст1.setAlignment(kit::AlignCenter);
    Текст2.setAlignment(kit::AlignCenter);
    Текст3.setBackColor(kit::RGB(224, 224, 224));
    Т1.setVisible(false);
    Т2.setVisible(false);
    shared::filterKeys(Текст1, НаборПусто);
    shared::filterKeys(Текст2, НаборПусто);

    Список1.Click = [this] { Список1_Click(); };
    Комманда2.Click = [this] { Комманда2_Click(); };
    Комманда1.Click = [this] { Unload(); };
    Текст1.DblClick = [this] { отправить(Т1, Текст1); };
    Текст2.DblClick = [this] { отправить(Т2, Текст2); };
}

void TapersWindow::Form_Load() { Список1.setListIndex(0); }

void TapersWindow::Список1_Click()
{
    результаты.run([this] {
        const int i = Список1.ListIndex();
        if (i < 0) return;
        const blanks::TaperRow& row = blanks::нормальныеКонусности[size_t(i)];
        if (const auto fixed = blanks::fixedTaper(row.item)) {
            Текст1.setText(shared::qs(fixed->fullText));
            Текст2.setText(shared::qs(fixed->sideText));
            Т1.setText(kit::formatNumber(fixed->fullDeg * Пи / 180));
            Т2.setText(kit::formatNumber(fixed->sideDeg * Пи / 180));
        } else {
            // The list writes its ratios with the comma, read so in every locale.
            const QString item = shared::qs(row.item);
            const double n = kit::parseTableNumber(item.left(1));
            const double k = kit::parseTableNumber(item.mid(4));
            const double h = blanks::taperSideAngle(n, k);
            Т2.setText(kit::formatNumber(h));
            Т1.setText(kit::formatNumber(2 * h));
            Текст2.setText(shared::текстГМС(h * 180 / Пи));
            Текст1.setText(shared::текстГМС(2 * h * 180 / Пи));
        }
        Текст3.setText(shared::qs(row.application));
    });
}

void TapersWindow::Комманда2_Click()
{
    kit::clearClipboard();
    kit::setClipboardText(QStringLiteral("Конусность ") + Список1.Text() + QStringLiteral(". Общий угол - ")
                          + Текст1.Text() + QStringLiteral(". Угол на сторону - ") + Текст2.Text()
                          + QStringLiteral(". Применяемость: ") + Текст3.Text());
}

void TapersWindow::отправить(const kit::TextBox& радианы, const kit::TextBox& текст)
{
    const bool вРадианах = КалькуляторВРадианах();
    ВКалькулятор(вРадианах ? радианы.Text() : kit::formatNumber(kit::parseNumber(радианы.Text()) * 180 / Пи));
    ПоказатьГМСКалькулятора(текст.Text());
}

KIT_FORM(TapersWindow, "Форма11")
