/*
 * Picks a pipe blank from dependent lists and works out its mass or length. The kind chosen by
 * Опция1 or Опция2 decides the grades and diameters, the diameter decides the walls, and AA then
 * reads the selections with L and K to write the designation and the result. Each handler
 * therefore refills the lists below its own choice before it calls AA. Опция3 and Опция4 reverse
 * the calculation and swap the captions of the input and the result.
 */
#include "pipes/blank_pipes_window.h"

#include "kit/numtext.h"
#include "kit/vb.h"
#include "pipes/pipe_text.h"
#include "pipes/range_code.h"
#include "pipes/round_pipe_mass.h"
#include "pipes/standard_pipes_tables.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;
using shared::qs;

namespace {
// The two captions trade places between Метка4 and Метка19 when the direction of the calculation
// changes.
const QString масса = QStringLiteral("Масса, кг");
const QString длина = QStringLiteral("Длина, мм");
// Three places for the thinnest wall, three for the thickest.
constexpr pipes::RangeLayout раскладка{1, 3, 4, 3};
}  // namespace

BlankPipesWindow::BlankPipesWindow()
    : kit::Form(QStringLiteral("Трубы_заготовки")),
      Метка20(this, QStringLiteral("Метка20"), {120, 120, 960, 735},
              QStringLiteral("Наружный \r\nдиаметр, \r\nмм\r\n")),
      Список1(this, QStringLiteral("Список1"), {120, 870, 960, 3540}),
      Метка18(this, QStringLiteral("Метка18"), {1200, 120, 960, 735}, QStringLiteral("Толщина\r\nстенки,\r\nмм\r\n")),
      Список2(this, QStringLiteral("Список2"), {1200, 870, 960, 3540}),
      Рамка1(this, QStringLiteral("Рамка1"), {2280, 120, 4080, 795}),
      Опция1(&Рамка1, QStringLiteral("Опция1"), {120, 150, 3840, 255}, QStringLiteral("- горячедеформированные")),
      Опция2(&Рамка1, QStringLiteral("Опция2"), {120, 450, 3840, 255}, QStringLiteral("- холоднодеформированные")),
      пин(this, 6480, 60),
      Метка1(this, QStringLiteral("Метка1"), {2280, 1155, 1560, 255}, QStringLiteral("Марка стали")),
      Комбо1(this, QStringLiteral("Комбо1"), {3960, 1110, 1800, 315}),
      Рамка2(this, QStringLiteral("Рамка2"), {2280, 1620, 4560, 555}, QStringLiteral("Считать")),
      Опция3(&Рамка2, QStringLiteral("Опция3"), {120, 240, 2100, 255}, QStringLiteral("массу по длине")),
      Опция4(&Рамка2, QStringLiteral("Опция4"), {2340, 240, 2100, 255}, QStringLiteral("длину по массе")),
      Метка4(this, QStringLiteral("Метка4"), {2280, 2415, 1200, 255}, длина),
      L(this, QStringLiteral("L"), {3480, 2370, 1200, 300}, QStringLiteral("1000")),
      Метка6(this, QStringLiteral("Метка6"), {4800, 2415, 840, 255}, QStringLiteral("Кол-во")),
      K(this, QStringLiteral("K"), {5640, 2370, 1200, 300}, QStringLiteral("1")),
      Текст13(this, QStringLiteral("Текст13"), {2280, 2970, 4560, 300}),
      Метка19(this, QStringLiteral("Метка19"), {2280, 3585, 1200, 255}, масса),
      Текст12(this, QStringLiteral("Текст12"), {3480, 3540, 1800, 300}),
      Комманда2(this, QStringLiteral("Комманда2"), {5640, 3510, 1200, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Трубы-заготовки для механической обработки"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(false);
    setClientSize(6960, 4530);

    Рамка1.setCaption(QString());
    shared::useFontEverywhere(*this, shared::boldSansSerif());
    for (kit::Label* l : {&Метка20, &Метка18, &Метка1, &Метка4, &Метка6, &Метка19}) l->setTransparent(true);
    for (kit::TextBox* t : {&L, &K, &Текст12, &Текст13}) t->setAlignment(kit::AlignCenter);

    using shared::filterKeys;
    filterKeys(L, НаборЧисло);
    filterKeys(K, НаборЧисло);
    // The grade is picked from its list and the two texts are written by AA, so these do not get
    // the number keys of L and K.
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Комбо1, &Текст12, &Текст13, &Комманда2})
        filterKeys(*c, НаборПусто);

    const auto aa = [this] { AA(); };
    // One handler serves both kinds, as the methods read Опция1 themselves. The order matters:
    // Stenka needs the diameter that Diametr has just selected, and AA needs both lists filled.
    Опция1.Click = Опция2.Click = [this] {
        Metall();
        Diametr();
        Stenka();
        AA();
    };
    Список1.Click = [this] {
        Stenka();
        AA();
    };
    Список2.Click = Комбо1.Click = aa;
    Опция3.Click = [this] {
        Метка4.setCaption(длина);
        // The old number was a mass in kilograms and would make no sense as millimetres, so the
        // input starts again from 1000. The explicit AA below refreshes the result even when L
        // already held that text.
        L.setText(QStringLiteral("1000"));
        Метка19.setCaption(масса);
        AA();
    };
    Опция4.Click = [this] {
        Метка19.setCaption(длина);
        // Now L holds a mass, starting from 1 kg, and the result box a length.
        L.setText(QStringLiteral("1"));
        Метка4.setCaption(масса);
        AA();
    };
    // A grade shortened with Backspace takes the designation and result with it.
    L.Change = K.Change = Комбо1.Change = aa;
    Текст12.DblClick = [this] { ВКалькулятор(Текст12.Text()); };
    Комманда2.Click = [this] { Unload(); };
}

void BlankPipesWindow::Form_Load()
{
    // Choosing the kind runs the handler that fills the lists, which are empty until then.
    Опция1.setValue(true);
    Опция3.setValue(true);
    setBackColor(QColor(235, 245, 235));
    // The frames and options copy the window's colour, so this follows setBackColor.
    for (kit::Frame* f : {&Рамка1, &Рамка2}) f->setBackColor(BackColor());
    for (kit::OptionButton* o : {&Опция1, &Опция2, &Опция3, &Опция4}) o->setBackColor(BackColor());
    пин.начать(true);
}

void BlankPipesWindow::Metall()
{
    Комбо1.Clear();
    for (std::string_view g : Опция1.Value() ? pipes::blankHotGrades : pipes::blankColdGrades) Комбо1.AddItem(qs(g));
    // Selecting the first grade gives AA a text that is in the list; an empty box would count as
    // incomplete.
    Комбо1.setListIndex(0);
}

void BlankPipesWindow::Diametr()
{
    Список1.Clear();
    for (std::string_view d : Опция1.Value() ? pipes::blankHotDiameters : pipes::blankColdDiameters)
        Список1.AddItem(qs(d));
    Список1.setListIndex(0);
}

// The row found for the diameter holds a code, which КодДиапазона turns into the walls to offer
// from the full wall list of that kind. Codes and walls must come from the same kind, hence the
// same flag in both choices.
void BlankPipesWindow::Stenka()
{
    const bool горячие = Опция1.Value();
    // Emptied before the early returns, so that no walls of the former diameter remain; AA treats
    // an empty wall list as incomplete input.
    Список2.Clear();
    if (Список1.Text().isEmpty()) return;
    const pipes::CodeRow* r =
        pipes::codeRow(горячие ? pipes::blankHotCodes : pipes::blankColdCodes, pipes::tableNumber(Список1.Text()));
    // A diameter in no row offers no wall (none of the listed ones).
    if (!r) return;
    for (std::string_view w :
         pipes::КодДиапазона(qs(r->code), раскладка, горячие ? pipes::blankHotWalls : pipes::blankColdWalls))
        Список2.AddItem(qs(w));
    if (Список2.ListCount() > 0) Список2.setListIndex(0);
}

void BlankPipesWindow::AA()
{
    результаты.run([this] {
        // A grade cut short names no grade: no designation, and no result beside it.
        if (Список1.Text().isEmpty() || Список2.Text().isEmpty() || !Комбо1.items().contains(Комбо1.Text()))
            throw kit::Incomplete{};
        const double D = pipes::tableNumber(Список1.Text()), S = pipes::tableNumber(Список2.Text());
        // Written before K and L are read, because the designation depends on neither.
        Текст13.setText(QStringLiteral("Труба ") + Список1.Text() + QStringLiteral(" x ") + kit::formatNumber(S)
                        + QStringLiteral(" - ") + Комбо1.Text() + QStringLiteral(" ГОСТ 23270-89"));
        const double Kv = shared::количество(K);
        kit::needFilled({&L});
        const double Lv = kit::parseNumber(L.Text());
        // The mass is rounded to two decimals and the length to whole millimetres. Both pass
        // through kit::checked before the rounding.
        if (Опция3.Value())
            Текст12.setText(kit::formatNumber(ОкруглитьДо(kit::checked(pipes::roundPipeMass(D, S, Lv, Kv)), 2)));
        else {
            // Only the length mode hands the count to режимДлины, and it does so before the length
            // is worked out.
            режимДлины.нуженСчёт(Kv);
            Текст12.setText(kit::formatNumber(ОкруглитьДо(kit::checked(pipes::roundPipeLength(D, S, Lv, Kv)), 0)));
        }
    });
}

// The form name repeats the one given to kit::Form in the constructor.
KIT_FORM(BlankPipesWindow, "Трубы_заготовки")
