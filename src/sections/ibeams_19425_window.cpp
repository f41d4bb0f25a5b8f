/*
 * Adds a frame with two series options to the common I-beam window. Choosing an option replaces
 * the number list and recalculates for its first beam, and loading starts with series М.
 */
#include "sections/ibeams_19425_window.h"

#include "shell/shared/item_texts.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

using namespace sections;

// The shift of 900 twips leaves room for the series frame, which takes the top 855.
IBeams19425Window::IBeams19425Window()
    : IBeamWindowBase({.имя = QStringLiteral("Dwutawr_2"),
                       .заголовок = QStringLiteral("Балки двутавровые по ГОСТ  19425-74"),
                       .ширина = 5565,
                       .высота = 4470,
                       .сдвиг = 900,
                       .таблица = ibeams19425,
                       .поля = layout19425,
                       .наклонные = true,
                       .фон = kit::RGB(245, 245, 245),
                       .пинX = 5040,
                       .пинY = 300}),
      Рамка2(this, QStringLiteral("Рамка2"), {60, 0, 5445, 855}, QStringLiteral("Балки горячекатаные двутавровые ...")),
      Опция3(&Рамка2, QStringLiteral("Опция3"), {120, 255, 4700, 240}, QStringLiteral("... для подвесных путей (М)")),
      Опция4(&Рамка2, QStringLiteral("Опция4"), {120, 525, 4700, 240},
             QStringLiteral("... для армировки шахтных стволов (С)"))
{
    // The list stored with the window; loading replaces it.
    Комбо1.AddItems(shared::textsOf(ibeamSeriesC, shared::qs));
    // The list is replaced before AA runs, so the result belongs to the new series.
    Опция3.Click = [this] {
        заполнить(ibeamSeriesM);
        AA();
    };
    Опция4.Click = [this] {
        заполнить(ibeamSeriesC);
        AA();
    };
    оформить();
    // Fitted after оформить has set the font.
    shared::fitToCaption(Опция3);
    shared::fitToCaption(Опция4);
}

// Опция3 fills the list with series М, so it is selected before index 0 is. The frame and its
// options are painted here because начатьЗагрузку colours only the window and the mass block.
void IBeams19425Window::Form_Load()
{
    начатьЗагрузку();
    Опция3.setValue(true);
    красить({&Рамка2, &Опция3, &Опция4}, kit::RGB(245, 245, 230));
    Комбо1.setListIndex(0);
}

KIT_FORM(IBeams19425Window, "Dwutawr_2")
