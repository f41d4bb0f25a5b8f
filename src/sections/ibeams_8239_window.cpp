/*
 * Sets up the I-beam window with sloped flange faces that needs no series options: the list is
 * filled once, in the constructor, and loading only selects from it.
 */
#include "sections/ibeams_8239_window.h"

#include "shell/shared/item_texts.h"
#include "shell/shared/window_helpers.h"

using namespace sections;

IBeams8239Window::IBeams8239Window()
    : IBeamWindowBase({.имя = QStringLiteral("Dwutawr_1"),
                       .заголовок = QStringLiteral("Двутавры по ГОСТ 8239-89"),
                       .ширина = 5640,
                       .высота = 3570,
                       .сдвиг = 0,
                       .таблица = ibeams8239,
                       .поля = layout8239,
                       .наклонные = true,
                       .фон = kit::RGB(245, 245, 245),
                       .пинX = 5130,
                       .пинY = 90})
{
    // Shows the designations themselves, which AA later looks up in the same table.
    Комбо1.AddItems(shared::textsOf(ibeams8239, [](const IBeamRow& row) { return shared::qs(row.designation); }));
    оформить();
}

void IBeams8239Window::Form_Load()
{
    // Starts the mass block first, so the selection below calculates with its mode set.
    начатьЗагрузку();
    Комбо1.setListIndex(0);
}

KIT_FORM(IBeams8239Window, "Dwutawr_1")
