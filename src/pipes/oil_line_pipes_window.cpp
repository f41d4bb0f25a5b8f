/*
 * Runs a form that turns a pipe's length into its mass, or its mass into a length, and writes the
 * pipe's designation beside the result. Choices flow downwards: the grade fixes the diameters
 * through Diam, the diameter fixes the walls through Sten, and AA then reads the selections, the
 * count and L. Each step reads what the one before it selected, so Diam, Sten, AA is the order to
 * keep. Опция4 and Опция5 decide whether L holds millimetres or kilograms.
 */
#include "pipes/oil_line_pipes_window.h"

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
constexpr kit::ComboBox::Style list = kit::ComboBox::DropDownList;
// Both captions serve both labels: Метка4 names the input and Метка5 the result, and they swap
// when the mode changes.
const QString масса = QStringLiteral("Масса, кг");
const QString длина = QStringLiteral("Длина, мм");
// Two digits of the least diameter, two of the greatest.
constexpr pipes::RangeLayout раскладка{1, 2, 3, 2};
}  // namespace

OilLinePipesWindow::OilLinePipesWindow()
    : kit::Form(QStringLiteral("Труб_масл")),
      Метка7(this, QStringLiteral("Метка7"), {120, 90, 5400, 480},
             QStringLiteral("Трубы стальные бесшовные для маслопроводов и топливопроводов")),
      пин(this, 5640, 60),
      Метка2(this, QStringLiteral("Метка2"), {240, 765, 3120, 255}, QStringLiteral("Марка стали")),
      Комбо2(this, QStringLiteral("Комбо2"), {3480, 720, 2040, 315}, list),
      Метка20(this, QStringLiteral("Метка20"), {240, 1185, 3120, 255}, QStringLiteral("наружный диаметр, мм")),
      Комбо3(this, QStringLiteral("Комбо3"), {3480, 1140, 1200, 315}, list),
      Метка18(this, QStringLiteral("Метка18"), {240, 1605, 3120, 255}, QStringLiteral("толщина стенки, мм")),
      Комбо4(this, QStringLiteral("Комбо4"), {3480, 1560, 1200, 315}, list),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 2040, 5880, 555}, QStringLiteral("Считать")),
      Опция4(&Рамка1, QStringLiteral("Опция4"), {240, 240, 2400, 255}, QStringLiteral("массу по длине")),
      Опция5(&Рамка1, QStringLiteral("Опция5"), {3120, 240, 2400, 255}, QStringLiteral("длину по массе")),
      Метка4(this, QStringLiteral("Метка4"), {240, 2775, 1200, 255}, длина),
      L(this, QStringLiteral("L"), {1440, 2730, 1440, 300}, QStringLiteral("1000")),
      Метка6(this, QStringLiteral("Метка6"), {3120, 2775, 1320, 255}, QStringLiteral("Количество")),
      K(this, QStringLiteral("K"), {4440, 2730, 1080, 300}, QStringLiteral("1")),
      Метка5(this, QStringLiteral("Метка5"), {240, 3195, 3120, 255}, масса),
      Текст12(this, QStringLiteral("Текст12"), {3480, 3150, 2040, 300}),
      Текст1(this, QStringLiteral("Текст1"), {120, 3630, 5880, 300}),
      Комманда2(this, QStringLiteral("Комманда2"), {120, 4110, 1095, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("для маслопроводов и топливопроводов"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(false);
    setClientSize(6120, 4605);

    for (const auto& g : pipes::oilLineGrades) Комбо2.AddItem(qs(g.grade));

    shared::useFontEverywhere(*this, shared::boldSansSerif());
    for (kit::Label* l : {&Метка7, &Метка2, &Метка20, &Метка18, &Метка4, &Метка6, &Метка5}) l->setTransparent(true);
    Метка7.setAlignment(kit::AlignCenter);
    for (kit::TextBox* t : {&L, &K, &Текст12, &Текст1}) t->setAlignment(kit::AlignCenter);

    using shared::filterKeys;
    filterKeys(L, НаборЧисло);
    filterKeys(K, НаборЧисло);
    filterKeys(Текст12, НаборПусто);

    const auto aa = [this] { AA(); };
    // Sten is called outright because Diam selects no diameter when its list stays empty; the
    // walls of the previous grade would otherwise remain on show.
    Комбо2.Click = [this] {
        Diam();
        Sten();
        AA();
    };
    Комбо3.Click = [this] {
        Sten();
        AA();
    };
    Комбо4.Click = aa;
    // L changes its unit with the mode, so it is reset to a fresh start value; a 1000 left over
    // from millimetres would otherwise be read as 1000 kg. The closing AA keeps the result current
    // even if setting the same text again raises no Change.
    Опция4.Click = [this] {
        Метка4.setCaption(длина);
        Метка5.setCaption(масса);
        L.setText(QStringLiteral("1000"));
        AA();
    };
    Опция5.Click = [this] {
        Метка5.setCaption(длина);
        Метка4.setCaption(масса);
        L.setText(QStringLiteral("1"));
        AA();
    };
    L.Change = K.Change = aa;
    Текст12.DblClick = [this] { ВКалькулятор(Текст12.Text()); };
    Комманда2.Click = [this] { Unload(); };
}

void OilLinePipesWindow::Form_Load()
{
    // The grade and the mode are set one after the other, so the AA at the end computes once more
    // when both are in place.
    Комбо2.setListIndex(0);
    Опция4.setValue(true);
    setBackColor(QColor(240, 240, 240));
    Рамка1.setBackColor(QColor(250, 250, 240));
    for (kit::OptionButton* o : {&Опция4, &Опция5}) o->setBackColor(Рамка1.BackColor());
    пин.начать(true);
    AA();
}

// An unknown grade leaves the diameter list empty, which makes Sten empty the walls and AA stop as
// incomplete.
void OilLinePipesWindow::Diam()
{
    Комбо3.Clear();
    const pipes::OilLineGrade* g = pipes::oilLineGrade(Комбо2.Text().toStdString());
    if (!g) return;
    // The range text packs both bounds without a separator: with this layout "0625" would give 06
    // from places 1-2 and 25 from places 3-4.
    for (std::string_view d : pipes::КодДиапазона(qs(g->range), раскладка, pipes::oilLineDiameters))
        Комбо3.AddItem(qs(d));
    if (Комбо3.ListCount() > 0) Комбо3.setListIndex(0);
}

void OilLinePipesWindow::Sten()
{
    Комбо4.Clear();
    if (Комбо3.Text().isEmpty()) return;
    // The walls are looked up by the diameter's numeric value, not by its text, so the spelling of
    // the list item does not matter.
    for (std::string_view w : pipes::bandWalls(pipes::oilLineWalls, pipes::tableNumber(Комбо3.Text())))
        Комбо4.AddItem(qs(w));
    if (Комбо4.ListCount() > 0) Комбо4.setListIndex(0);
}

void OilLinePipesWindow::AA()
{
    результаты.run([this] {
        const pipes::OilLineGrade* g = pipes::oilLineGrade(Комбо2.Text().toStdString());
        // All three selections are needed before anything is written; this check also guards the
        // later use of g->factor.
        if (!g || Комбо3.Text().isEmpty() || Комбо4.Text().isEmpty()) throw kit::Incomplete{};
        // Cyrillic х between the sizes, as the standard writes it.
        Текст1.setText(QStringLiteral("Труба ") + Комбо3.Text() + QStringLiteral("\u0445") + Комбо4.Text()
                       + QStringLiteral(" - ") + Комбо2.Text() + QStringLiteral(" ГОСТ 19277-73"));
        // The designation is already written here because it depends on neither the count nor L.
        const double Kv = shared::количество(K);
        kit::needFilled({&L});
        // Sizes are table texts and accept either decimal sign; L is typed by the user and goes
        // straight to parseNumber, after the check that it is filled.
        const double D = pipes::tableNumber(Комбо3.Text()), S = pipes::tableNumber(Комбо4.Text());
        const double Lv = kit::parseNumber(L.Text());
        // The grade's factor scales the mass, so the reverse calculation divides by it. With a
        // factor of 1.02, a plain 10 kg becomes 10.2 kg, and 10.2 kg entered as mass must lead
        // back to the same length. Mass is rounded to 2 places, length to 0.
        if (Опция4.Value())
            Текст12.setText(
                kit::formatNumber(ОкруглитьДо(kit::checked(pipes::roundPipeMass(D, S, Lv, Kv) * g->factor), 2)));
        else {
            режимДлины.нуженСчёт(Kv);
            Текст12.setText(
                kit::formatNumber(ОкруглитьДо(kit::checked(pipes::roundPipeLength(D, S, Lv, Kv) / g->factor), 0)));
        }
    });
}

KIT_FORM(OilLinePipesWindow, "Труб_масл")
