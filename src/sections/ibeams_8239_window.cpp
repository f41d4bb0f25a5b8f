#include "sections/ibeams_8239_window.h"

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
    for (const IBeamRow& row : ibeams8239) Комбо1.AddItem(shared::qs(row.designation));
    Комбо1.setText(QStringLiteral("Комбо1"));
    оформить();
}

void IBeams8239Window::Form_Load()
{
    setBackColor(m_настройка.фон);
    красить({блок.Рамка(), &блок.Опция1, &блок.Опция2}, m_настройка.фон);
    пин.начать(true);
    блок.начать();
    Комбо1.setListIndex(0);
}

KIT_FORM(IBeams8239Window, "Dwutawr_1")
