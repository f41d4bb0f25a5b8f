/*
 * Runs a form that computes the mass or the length of a welded pipe and composes its designation
 * from type, treatment, sizes and strength class. The type option selects the diameters, the
 * chosen diameter selects the walls, and AA gathers everything into the two output boxes. Class
 * and treatment do not affect the other lists or the mass; they enter the designation, yet AA
 * requires both before it gives a result. The tables are addressed by position, so the order of
 * the options and list items must match that of the table rows.
 */
#include "pipes/pipeline_pipes_window.h"

#include "kit/numtext.h"
#include "kit/vb.h"
#include "pipes/pipe_text.h"
#include "pipes/round_pipe_mass.h"
#include "pipes/standard_pipes_tables.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;
using shared::qs;

namespace {
constexpr kit::ComboBox::Style list = kit::ComboBox::DropDownList;
// Unlike a plain list, this style has an editable text, which may match no item; AA therefore
// checks the class and treatment texts against their items.
constexpr kit::ComboBox::Style combo = kit::ComboBox::DropDownCombo;
const QString масса = QStringLiteral("Масса, кг");
const QString длина = QStringLiteral("Длина, мм");
}  // namespace

PipelinePipesWindow::PipelinePipesWindow()
    : kit::Form(QStringLiteral("Трубы_нефт")),
      Метка7(this, QStringLiteral("Метка7"), {120, 90, 7200, 255},
             QStringLiteral("Трубы стальные сварные для магистральных газонефтепроводов")),
      пин(this, 7440, 60),
      Рамка7(this, QStringLiteral("Рамка7"), {120, 420, 7680, 1020}),
      Опция1(&Рамка7, QStringLiteral("Опция1"), {120, 150, 7440, 240}, shared::qs(pipes::oilGasTypes[0].caption)),
      Опция2(&Рамка7, QStringLiteral("Опция2"), {120, 420, 7440, 240}, shared::qs(pipes::oilGasTypes[1].caption)),
      Опция3(&Рамка7, QStringLiteral("Опция3"), {120, 690, 7440, 240}, shared::qs(pipes::oilGasTypes[2].caption)),
      Метка20(this, QStringLiteral("Метка20"), {240, 1605, 3120, 255}, QStringLiteral("наружный диаметр, мм")),
      Комбо3(this, QStringLiteral("Комбо3"), {3480, 1560, 1200, 315}, list),
      Метка18(this, QStringLiteral("Метка18"), {240, 2025, 3120, 255}, QStringLiteral("толщина стенки, мм")),
      Комбо4(this, QStringLiteral("Комбо4"), {3480, 1980, 1200, 315}, list),
      Метка1(this, QStringLiteral("Метка1"), {240, 2445, 3120, 255}, QStringLiteral("Класс прочности")),
      Комбо1(this, QStringLiteral("Комбо1"), {3480, 2400, 1200, 315}, combo),
      Метка3(this, QStringLiteral("Метка3"), {4800, 2445, 2400, 255}, QStringLiteral("сталь")),
      Метка2(this, QStringLiteral("Метка2"), {240, 2865, 3120, 255}, QStringLiteral("Термическая обработка")),
      Комбо2(this, QStringLiteral("Комбо2"), {3480, 2820, 3720, 315}, combo),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 3300, 7680, 555}, QStringLiteral("Считать")),
      Опция4(&Рамка1, QStringLiteral("Опция4"), {240, 240, 2400, 255}, QStringLiteral("массу по длине")),
      Опция5(&Рамка1, QStringLiteral("Опция5"), {3480, 240, 2400, 255}, QStringLiteral("длину по массе")),
      Метка4(this, QStringLiteral("Метка4"), {240, 4035, 1200, 255}, длина),
      L(this, QStringLiteral("L"), {1440, 3990, 1440, 300}, QStringLiteral("1000")),
      Метка6(this, QStringLiteral("Метка6"), {3480, 4035, 1320, 255}, QStringLiteral("Количество")),
      K(this, QStringLiteral("K"), {4800, 3990, 1080, 300}, QStringLiteral("1")),
      Метка5(this, QStringLiteral("Метка5"), {240, 4455, 3120, 255}, масса),
      Текст12(this, QStringLiteral("Текст12"), {3480, 4410, 2400, 300}),
      Текст1(this, QStringLiteral("Текст1"), {120, 4890, 7680, 300}),
      Комманда2(this, QStringLiteral("Комманда2"), {120, 5370, 1095, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Трубы для газонефтепроводов"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(false);
    setClientSize(7920, 5865);

    Рамка7.setCaption(QString());
    for (std::string_view c : pipes::oilGasClasses) Комбо1.AddItem(qs(c));
    for (std::string_view t : pipes::oilGasTreatments) Комбо2.AddItem(qs(t));

    shared::useFontEverywhere(*this, shared::boldSansSerif());
    for (kit::Label* l : {&Метка7, &Метка20, &Метка18, &Метка1, &Метка3, &Метка2, &Метка4, &Метка6, &Метка5})
        l->setTransparent(true);
    Метка7.setAlignment(kit::AlignCenter);
    for (kit::TextBox* t : {&L, &K, &Текст12, &Текст1}) t->setAlignment(kit::AlignCenter);

    using shared::filterKeys;
    filterKeys(L, НаборЧисло);
    filterKeys(K, НаборЧисло);
    // The element type is spelled out because combo boxes and text boxes have different pointer
    // types, from which a bare braced list could not deduce a common one.
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Комбо1, &Комбо2, &Текст1, &Текст12})
        filterKeys(*c, НаборПусто);

    const auto aa = [this] { AA(); };
    // Sten is not called here: the walls follow from Комбо3.Click, raised when Diam selects the
    // first diameter. If that selection were made silently, the walls of the old diameter would
    // stay.
    for (kit::OptionButton* o : {&Опция1, &Опция2, &Опция3})
        o->Click = [this] {
            Diam();
            AA();
        };
    Комбо3.Click = [this] {
        Sten();
        AA();
    };
    Комбо4.Click = Комбо2.Click = aa;
    Комбо1.Click = [this] {
        // The first two classes (indexes 0 and 1) share the first steel text, and those from index
        // 2 on take the second. An index of -1, meaning no item, also falls to the first.
        Метка3.setCaption(qs(pipes::oilGasSteels[Комбо1.ListIndex() < 2 ? 0 : 1]));
        AA();
    };
    // Switching the mode changes the unit of L, so its text is replaced along with the captions:
    // 1000 for millimetres, 1 for kilograms. A number kept from the other mode would be taken in
    // the wrong unit.
    Опция4.Click = [this] {
        Метка4.setCaption(длина);
        L.setText(QStringLiteral("1000"));
        Метка5.setCaption(масса);
        AA();
    };
    Опция5.Click = [this] {
        Метка5.setCaption(длина);
        L.setText(QStringLiteral("1"));
        Метка4.setCaption(масса);
        AA();
    };
    // A class or treatment shortened with Backspace takes the designation
    // and the result with it at once.
    L.Change = K.Change = Комбо1.Change = Комбо2.Change = aa;
    Текст12.DblClick = [this] { ВКалькулятор(Текст12.Text()); };
    Комманда2.Click = [this] { Unload(); };
}

void PipelinePipesWindow::Form_Load()
{
    setBackColor(QColor(240, 240, 240));
    Рамка7.setBackColor(QColor(250, 250, 250));
    Рамка1.setBackColor(QColor(250, 250, 240));
    // The options copy the colour of their frame, so the frames must be coloured first.
    for (kit::OptionButton* o : {&Опция1, &Опция2, &Опция3}) o->setBackColor(Рамка7.BackColor());
    for (kit::OptionButton* o : {&Опция4, &Опция5}) o->setBackColor(Рамка1.BackColor());

    // The type comes first, as it fills the diameters and, through them, the walls. AA stays
    // incomplete until class and treatment hold an item, so selecting the treatment last brings
    // the first full result, and no separate AA call follows.
    Опция1.setValue(true);
    Опция4.setValue(true);
    Комбо1.setListIndex(0);
    Комбо2.setListIndex(0);
    пин.начать(true);
}

// Gives the row, 0 to 2, used for both oilGasTypes and oilGasDiameters. With no option chosen it
// gives 0, so the index is always within the three types.
int PipelinePipesWindow::тип() const { return Опция3.Value() ? 2 : Опция2.Value() ? 1 : 0; }

// The first diameter is selected without a count check, so each type relies on having at least one
// in the table.
void PipelinePipesWindow::Diam()
{
    Комбо3.Clear();
    for (std::string_view d : pipes::oilGasDiameters[size_t(тип())]) Комбо3.AddItem(qs(d));
    Комбо3.setListIndex(0);
}

// Clearing comes before the early return, so without a diameter no old walls are left to choose
// from. For a diameter that is present, the table must supply at least one wall.
void PipelinePipesWindow::Sten()
{
    Комбо4.Clear();
    if (Комбо3.Text().isEmpty()) return;
    for (std::string_view w : pipes::oilGasWallsOf(pipes::tableNumber(Комбо3.Text()))) Комбо4.AddItem(qs(w));
    Комбо4.setListIndex(0);
}

// Checks the selections, writes the designation, then computes the result. The designation comes
// before the count and L are read, as it uses neither.
void PipelinePipesWindow::AA()
{
    результаты.run([this] {
        const pipes::OilGasType& t = pipes::oilGasTypes[size_t(тип())];
        const int обработка = Комбо2.ListIndex();
        // A class or treatment text cut short names no item: no result, no
        // designation, rather than one for a neighbouring item.
        const bool выбрано = Комбо1.items().contains(Комбо1.Text()) && Комбо2.items().contains(Комбо2.Text())
            && !Комбо3.Text().isEmpty() && !Комбо4.Text().isEmpty();
        if (!выбрано) throw kit::Incomplete{};
        // An index of -1 yields an empty code; cast to size_t it would reach far outside the
        // table.
        const QString код = обработка >= 0 ? qs(pipes::oilGasTreatmentCodes[size_t(обработка)]) : QString();
        // With digit 3, code X, diameter 530, wall 8 and class Y the text reads "Труба тип 3-X
        // 530x8 - Y ГОСТ 20295-85". The hyphen and the blank around the code are fixed, so an
        // empty code gives "3- 530x8".
        Текст1.setText(QStringLiteral("Труба тип ") + qs(t.digit) + QStringLiteral("-") + код + QStringLiteral(" ")
                       + Комбо3.Text() + QStringLiteral("x") + Комбо4.Text() + QStringLiteral(" - ") + Комбо1.Text()
                       + QStringLiteral(" ГОСТ 20295-85"));
        const double Kv = shared::количество(K);
        // L has to be filled before it is parsed, since an empty text holds no number.
        kit::needFilled({&L});
        const double D = pipes::tableNumber(Комбо3.Text()), S = pipes::tableNumber(Комбо4.Text());
        const double Lv = kit::parseNumber(L.Text());
        // The type's factor multiplies the mass and divides the length, which keeps the two modes
        // inverse to each other. With a factor of 1.01, a plain 200 kg is shown as 202 kg, and 202
        // kg entered in the other mode stands for the length that gave it, apart from rounding.
        // Both factors are applied before rounding, so the rounding error is not scaled.
        if (Опция4.Value())
            Текст12.setText(
                kit::formatNumber(ОкруглитьДо(kit::checked(pipes::roundPipeMass(D, S, Lv, Kv) * t.factor), 2)));
        else {
            режимДлины.нуженСчёт(Kv);
            Текст12.setText(
                kit::formatNumber(ОкруглитьДо(kit::checked(pipes::roundPipeLength(D, S, Lv, Kv) / t.factor), 0)));
        }
    });
}

KIT_FORM(PipelinePipesWindow, "Трубы_нефт")
