/*
 * Adds four series options to the common I-beam window, here with parallel flange faces and a
 * single radius. Each option loads its own list and recalculates, and loading starts with series
 * Б.
 */
#include "sections/ibeams_26020_window.h"

#include "shell/shared/window_font.h"

using namespace sections;

// The frame is 1635 twips high, so everything of the base starts 1680 down.
IBeams26020Window::IBeams26020Window()
    : IBeamWindowBase({.имя = QStringLiteral("Dwutawr_3"),
                       .заголовок = QStringLiteral("Двутавры по ГОСТ 26020-83"),
                       .ширина = 5580,
                       .высота = 5250,
                       .сдвиг = 1680,
                       .таблица = ibeams26020,
                       .поля = layout26020,
                       .наклонные = false,
                       .фон = kit::RGB(245, 245, 235),
                       .пинX = 5140,
                       .пинY = 60}),
      Рамка2(this, QStringLiteral("Рамка2"), {60, 0, 4980, 1635}, QStringLiteral("Двутавры стальные горячекатаные ")),
      Метка13(&Рамка2, QStringLiteral("Метка13"), {120, 240, 4740, 255},
              QStringLiteral("с параллельными гранями полок ...")),
      Опция3(&Рамка2, QStringLiteral("Опция3"), {240, 540, 4500, 240}, QStringLiteral("... нормальные (Б)")),
      Опция4(&Рамка2, QStringLiteral("Опция4"), {240, 810, 4500, 240}, QStringLiteral("... широкополочные  (Ш)")),
      Опция5(&Рамка2, QStringLiteral("Опция5"), {240, 1080, 4500, 240}, QStringLiteral(" ... колонные  (К)")),
      Опция6(&Рамка2, QStringLiteral("Опция6"), {240, 1350, 4500, 240}, QStringLiteral(" ... дополнительной серии (Д)"))
{
    // Returns a handler that holds the span by value. It stays valid after the constructor ends
    // because the series arrays are static.
    const auto серия = [this](std::span<const std::string_view> список) {
        return [this, список] {
            заполнить(список);
            AA();
        };
    };
    Опция3.Click = серия(ibeamSeriesB);
    Опция4.Click = серия(ibeamSeriesSh);
    Опция5.Click = серия(ibeamSeriesK);
    Опция6.Click = серия(ibeamSeriesD);
    оформить();
    // Lets the frame's colour through, as Form_Load does not paint this label.
    Метка13.setTransparent(true);
    for (kit::OptionButton* o : {&Опция3, &Опция4, &Опция5, &Опция6}) shared::fitToCaption(*o);
}

// The constructor leaves the list empty. Selecting Опция3 fills it, and only then is there a first
// number to select.
void IBeams26020Window::Form_Load()
{
    начатьЗагрузку();
    Опция3.setValue(true);
    красить({&Рамка2, &Опция3, &Опция4, &Опция5, &Опция6}, kit::RGB(240, 245, 250));
    Комбо1.setListIndex(0);
}

KIT_FORM(IBeams26020Window, "Dwutawr_3")
