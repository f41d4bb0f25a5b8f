/*
 * Sets up three I-beam windows on the shared base, each with its own table, field layout, face
 * shape and vertical shift. The first lists its whole table, while the other two add a frame of
 * series options whose Click refills the number list and recalculates. In each Form_Load the
 * colours and the pin come first, then the mass block is started, then a series is chosen where
 * there is one, and last the first number is selected. The windows share no state with each other
 * beyond the constant tables.
 */
#include "sections/ibeam_windows.h"

#include "kit/vb.h"
#include "shell/shared/window_helpers.h"
#include "stock/stock_window_util.h"

using namespace sections;

namespace {

void красить(std::initializer_list<kit::Control*> controls, const QColor& цвет)
{
    for (kit::Control* c : controls) c->setBackColor(цвет);
}

}  // namespace

// ---- ГОСТ 8239-89 -------------------------------------------------------------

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
    // This standard has no series, so the list offers the whole table in table order, and index 0
    // is its first row.
    for (const IBeamRow& row : ibeams8239) Комбо1.AddItem(shared::qs(row.designation));
    Комбо1.setText(QStringLiteral("Комбо1"));
    оформить();
}

// Starting the block sets its mode, length and captions before a number is selected, so the first
// beam is calculated with these in place.
void IBeams8239Window::Form_Load()
{
    setBackColor(m_настройка.фон);
    красить({блок.Рамка(), &блок.Опция1, &блок.Опция2}, m_настройка.фон);
    пин.начать(true);
    блок.начать();
    Комбо1.setListIndex(0);
}

// ---- ГОСТ 19425-74 ------------------------------------------------------------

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
      Опция4(&Рамка2, QStringLiteral("Опция4"), {120, 525, 4700, 240}, QStringLiteral("... для армировки шахтных стволов (С)"))
{
    // The list stored with the window; loading replaces it.
    for (std::string_view d : ibeamSeriesC) Комбо1.AddItem(shared::qs(d));
    // The placeholder is put back after the list is filled, so no beam counts as chosen before
    // loading.
    Комбо1.setText(QStringLiteral("Комбо1"));
    // AA follows the refill, so it reads the first number of the new series and not the one shown
    // before.
    Опция3.Click = [this] {
        заполнить(ibeamSeriesM);
        AA();
    };
    Опция4.Click = [this] {
        заполнить(ibeamSeriesC);
        AA();
    };
    оформить();
    // The options are fitted only after оформить, which sets the font that their captions are
    // measured in.
    stock::fitToCaption(Опция3);
    stock::fitToCaption(Опция4);
}

// Selecting Опция3 swaps the stored С list for series М, so the selection at the end lands on the
// first М beam.
void IBeams19425Window::Form_Load()
{
    setBackColor(m_настройка.фон);
    красить({блок.Рамка(), &блок.Опция1, &блок.Опция2}, m_настройка.фон);
    пин.начать(true);
    блок.начать();
    Опция3.setValue(true);
    // The series frame gets a tint of its own. The background of the window and the mass block
    // does not reach it, so its options are painted along with it.
    красить({&Рамка2, &Опция3, &Опция4}, kit::RGB(245, 245, 230));
    Комбо1.setListIndex(0);
}

// ---- ГОСТ 26020-83 ------------------------------------------------------------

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
      Метка13(&Рамка2, QStringLiteral("Метка13"), {120, 240, 4740, 255}, QStringLiteral("с параллельными гранями полок ...")),
      Опция3(&Рамка2, QStringLiteral("Опция3"), {240, 540, 4500, 240}, QStringLiteral("... нормальные (Б)")),
      Опция4(&Рамка2, QStringLiteral("Опция4"), {240, 810, 4500, 240}, QStringLiteral("... широкополочные  (Ш)")),
      Опция5(&Рамка2, QStringLiteral("Опция5"), {240, 1080, 4500, 240}, QStringLiteral(" ... колонные  (К)")),
      Опция6(&Рамка2, QStringLiteral("Опция6"), {240, 1350, 4500, 240}, QStringLiteral(" ... дополнительной серии (Д)"))
{
    Комбо1.setText(QStringLiteral("Комбо1"));
    // Makes the Click handler of one series. The handler keeps its own copy of the span, so it
    // outlives this local helper, and the arrays behind the spans last as long as the program.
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
    // The label is left out of the painting in Form_Load, so it has to let the colour of the frame
    // show through.
    Метка13.setTransparent(true);
    for (kit::OptionButton* o : {&Опция3, &Опция4, &Опция5, &Опция6}) stock::fitToCaption(*o);
}

// The list is empty until Опция3 is selected, as the constructor adds no numbers. The selection of
// index 0 therefore has to come after it.
void IBeams26020Window::Form_Load()
{
    setBackColor(m_настройка.фон);
    красить({блок.Рамка(), &блок.Опция1, &блок.Опция2}, m_настройка.фон);
    пин.начать(true);
    блок.начать();
    Опция3.setValue(true);
    красить({&Рамка2, &Опция3, &Опция4, &Опция5, &Опция6}, kit::RGB(240, 245, 250));
    Комбо1.setListIndex(0);
}

// The names repeat the .имя values given in the constructors, so a renamed window has to be
// changed in both places.
KIT_FORM(IBeams8239Window, "Dwutawr_1")
KIT_FORM(IBeams19425Window, "Dwutawr_2")
KIT_FORM(IBeams26020Window, "Dwutawr_3")
