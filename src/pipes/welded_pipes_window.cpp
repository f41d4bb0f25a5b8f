/*
 * Finds the mass of an electric-welded pipe from its length, or the length from its mass, under
 * four standards, and writes the designation. Picking a standard runs Diam, Stenka and AA in that
 * order, since each reads what the one before left in the lists; a new diameter runs the last two,
 * and a new wall or amount only AA. L holds a length or a mass depending on Опция4; the result
 * goes to Текст12 and the designation to Текст13.
 */
#include "pipes/welded_pipes_window.h"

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
const QString масса = QStringLiteral("Масса, кг");
const QString длина = QStringLiteral("Длина, мм");
// Three places for the thinnest wall, three for the thickest.
constexpr pipes::RangeLayout раскладка{1, 3, 4, 3};
// ГОСТ 10706-76 pipes weigh 1 % more.
constexpr double надбавка10706 = 1.01;
}  // namespace

WeldedPipesWindow::WeldedPipesWindow()
    : kit::Form(QStringLiteral("Трубы_свар")),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 60, 8520, 1275}),
      Опция1(&Рамка1, QStringLiteral("Опция1"), {120, 150, 8280, 255},
             QStringLiteral(" - трубы стальные электросварные прямошовные по ГОСТ 10704-91")),
      Опция2(&Рамка1, QStringLiteral("Опция2"), {120, 420, 8280, 255},
             QStringLiteral(" - трубы стальные электросварные прямошовные по ГОСТ 10706-76")),
      Опция3(&Рамка1, QStringLiteral("Опция3"), {120, 690, 8280, 255},
             QStringLiteral(" - трубы стальные электросварные холоднодеформированные  по ГОСТ 10707-80")),
      Опция6(&Рамка1, QStringLiteral("Опция6"), {120, 960, 8280, 255},
             QStringLiteral("- трубы стальные электросварные со спиральным швом общего назначения по ГОСТ 8696-74")),
      пин(this, 8760, 60),
      Метка20(this, QStringLiteral("Метка20"), {120, 1440, 1920, 480}, QStringLiteral("Наружный диаметр, мм")),
      Комбо7(this, QStringLiteral("Комбо7"), {120, 1920, 1800, 2880}),
      Метка18(this, QStringLiteral("Метка18"), {2160, 1440, 1920, 480}, QStringLiteral("Толщина стенки, мм")),
      Комбо8(this, QStringLiteral("Комбо8"), {2160, 1920, 1800, 2880}),
      Рамка2(this, QStringLiteral("Рамка2"), {4200, 1500, 4920, 555}, QStringLiteral("Считать")),
      Опция4(&Рамка2, QStringLiteral("Опция4"), {120, 240, 2100, 255}, QStringLiteral("массу по длине")),
      Опция5(&Рамка2, QStringLiteral("Опция5"), {2340, 240, 2100, 255}, QStringLiteral("длину по массе")),
      Метка4(this, QStringLiteral("Метка4"), {4320, 2295, 1800, 255}, длина),
      L(this, QStringLiteral("L"), {6240, 2250, 1560, 300}, QStringLiteral("1000")),
      Метка6(this, QStringLiteral("Метка6"), {4320, 2715, 1800, 255}, QStringLiteral("Количество")),
      K(this, QStringLiteral("K"), {6240, 2670, 1560, 300}, QStringLiteral("1")),
      Метка19(this, QStringLiteral("Метка19"), {4320, 3255, 1800, 255}, масса),
      Текст12(this, QStringLiteral("Текст12"), {6240, 3210, 1560, 300}),
      Текст13(this, QStringLiteral("Текст13"), {4200, 3750, 4920, 300}),
      Комманда2(this, QStringLiteral("Комманда2"), {7920, 4425, 1200, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Трубы сварные"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(false);
    setClientSize(9240, 4920);

    Рамка1.setCaption(QString());
    shared::useFontEverywhere(*this, shared::boldSansSerif());
    for (kit::Label* l : {&Метка20, &Метка18, &Метка4, &Метка6, &Метка19}) l->setTransparent(true);
    for (kit::TextBox* t : {&L, &K, &Текст12, &Текст13}) t->setAlignment(kit::AlignCenter);

    using shared::filterKeys;
    filterKeys(L, НаборЧисло);
    filterKeys(K, НаборЧисло);
    filterKeys(Текст12, НаборПусто);
    filterKeys(Текст13, НаборПусто);

    const auto aa = [this] { AA(); };
    // Опция6 is the fourth standard; Опция4 and Опция5 choose the direction of the calculation, so
    // the numbers do not run by group.
    for (kit::OptionButton* o : {&Опция1, &Опция2, &Опция3, &Опция6})
        o->Click = [this] {
            Diam();
            Stenka();
            AA();
        };
    Комбо7.Click = [this] {
        Stenka();
        AA();
    };
    Комбо8.Click = aa;
    // L changes its unit with the mode, so it is reset too: 1000 mm here and 1 kg under Опция5,
    // rather than an old length being read as a mass.
    Опция4.Click = [this] {
        Метка4.setCaption(длина);
        Метка19.setCaption(масса);
        L.setText(QStringLiteral("1000"));
        AA();
    };
    Опция5.Click = [this] {
        Метка19.setCaption(длина);
        Метка4.setCaption(масса);
        L.setText(QStringLiteral("1"));
        AA();
    };
    L.Change = K.Change = aa;
    Текст12.DblClick = [this] { ВКалькулятор(Текст12.Text()); };
    Комманда2.Click = [this] { Unload(); };
}

void WeldedPipesWindow::Form_Load()
{
    // Set first, because the frames and option buttons below copy the form's colour through
    // BackColor().
    setBackColor(QColor(230, 240, 230));
    for (kit::Frame* f : {&Рамка1, &Рамка2}) f->setBackColor(BackColor());
    for (kit::OptionButton* o : {&Опция1, &Опция2, &Опция3, &Опция6, &Опция4, &Опция5}) o->setBackColor(BackColor());
    // The lists are filled only from the Click of a standard, so this selection is what populates
    // the window. Опция4 then settles the mode, with its captions and default length.
    Опция1.setValue(true);
    Опция4.setValue(true);
    пин.начать(true);
}

// Leaves the first diameter selected, which Stenka needs: without a diameter text it offers no
// walls.
void WeldedPipesWindow::Diam()
{
    Комбо7.Clear();
    std::span<const std::string_view> list = Опция1.Value() ? pipes::weld10704Diameters
        : Опция2.Value()                                       ? pipes::weld10706Diameters
        : Опция3.Value()                                       ? pipes::weld10707Diameters
                                                               : pipes::weld8696Diameters;
    for (std::string_view d : list) Комбо7.AddItem(qs(d));
    Комбо7.setListIndex(0);
}

// Clears the list before anything else, so that a missing diameter or one outside the table leaves
// no wall from the previous pick, and AA then gives no result.
void WeldedPipesWindow::Stenka()
{
    Комбо8.Clear();
    if (Комбо7.Text().isEmpty()) return;
    const double D = pipes::tableNumber(Комбо7.Text());
    std::vector<std::string_view> walls;
    // ГОСТ 10706-76 has a diameter list of its own but shares the wall rows of ГОСТ 10704-91.
    if (Опция1.Value() || Опция2.Value()) {
        walls = pipes::weld10704WallsOf(D);
    } else {
        // The two remaining standards differ here only in their tables. A range code packs both
        // limits without a separator: in one shaped like 1,02,5 places 1-3 give 1,0 and places 4-6
        // give 2,5.
        const bool холодные = Опция3.Value();
        // A diameter in no band offers no wall (none of the listed ones).
        if (const pipes::CodeRow* r = pipes::codeRow(холодные ? pipes::weld10707Codes : pipes::weld8696Codes, D))
            walls =
                pipes::КодДиапазона(qs(r->code), раскладка, холодные ? pipes::weld10707Walls : pipes::weld8696Walls);
    }
    for (std::string_view w : walls) Комбо8.AddItem(qs(w));
    if (Комбо8.ListCount() > 0) Комбо8.setListIndex(0);
}

void WeldedPipesWindow::AA()
{
    результаты.run([this] {
        if (Комбо7.Text().isEmpty() || Комбо8.Text().isEmpty()) throw kit::Incomplete{};
        const QString Dt = Комбо7.Text(), St = Комбо8.Text();
        const double D = pipes::tableNumber(Dt), S = pipes::tableNumber(St);
        // Spiral-seam walls stand right-aligned in the list; the designation
        // writes both sizes as plain numbers.
        const QString размер = Опция6.Value() ? kit::formatNumber(D) + QStringLiteral(" x ") + kit::formatNumber(S)
                                              : Dt + QStringLiteral(" x ") + St;
        const QString стандарт = Опция1.Value() ? QStringLiteral(" ГОСТ 10704-91")
            : Опция2.Value()                    ? QStringLiteral(" ГОСТ 10706-76")
            : Опция3.Value()                    ? QStringLiteral(" ГОСТ 10707-80")
                                                : QStringLiteral(" ГОСТ 8696-74");
        Текст13.setText(QStringLiteral("Труба ") + размер + стандарт);
        const double Kv = shared::количество(K);
        // A length in mm or a mass in kg, depending on Опция4.
        const double Lv = kit::parseNumber(L.Text());
        // Each step goes through the result box's text, so the factor and the
        // rounding act on the 15-digit value.
        if (Опция4.Value()) {
            double M = ЧислоКакВТексте(kit::checked(pipes::roundPipeMass(D, S, Lv, Kv)));
            // The extra 1 % goes on the plain mass, so 10 kg becomes 10.1 kg. It is applied before
            // the final rounding, which would otherwise have its error scaled as well.
            if (Опция2.Value()) M = ЧислоКакВТексте(kit::checked(M * надбавка10706));
            Текст12.setText(kit::formatNumber(ОкруглитьДоПоТексту(M, 2)));
        } else {
            // The count is tested only in this direction, and before roundPipeLength uses it.
            режимДлины.нуженСчёт(Kv);
            double X = ЧислоКакВТексте(kit::checked(pipes::roundPipeLength(D, S, Lv, Kv)));
            // The mass entered already contains the extra 1 %, so the length is divided by the
            // factor. If 1000 mm weighs 10.1 kg with the extra, the plain formula gives 1010 mm
            // for that mass, and 1010 / 1.01 brings back 1000 mm.
            if (Опция2.Value()) X = ЧислоКакВТексте(kit::checked(X / надбавка10706));
            Текст12.setText(kit::formatNumber(ОкруглитьДоПоТексту(X, 0)));
        }
    });
}

// The same form name as the constructor passes to kit::Form.
KIT_FORM(WeldedPipesWindow, "Трубы_свар")
