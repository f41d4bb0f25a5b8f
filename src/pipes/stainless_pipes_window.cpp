/*
 * Computes the mass of a corrosion-resistant pipe from its length, or the length from its mass,
 * and composes the pipe's designation. The choices narrow step by step: the standard sets the
 * grades and diameters, the diameter (with the grade, for welded pipes) sets the walls, and AA
 * reads the picks as they then stand. Stal, Diam and Stenka therefore have to take effect in that
 * order, with AA last. The controls hold all the input, and Текст1 means a length or a mass
 * depending on Опция1.
 */
#include "pipes/stainless_pipes_window.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "pipes/pipe_rounding.h"
#include "pipes/pipe_text.h"
#include "pipes/range_code.h"
#include "pipes/standard_pipes_tables.h"
#include "shell/shared/background.h"
#include "shell/shared/constants.h"
#include "shell/shared/item_texts.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;
using shared::qs;

namespace {
// Captions of the amount entered and the amount found; Опция1 and Опция2 swap them between Метка5
// and Метка7.
const QString масса = QStringLiteral("Масса, кг");
const QString длина = QStringLiteral("Длина, мм");
// Minimum wall in places 1-3, the letter S, the maximum from place 5 on.
constexpr pipes::RangeLayout раскладка9941{1, 3, 5, 4};
// Welded grades that stop at the base walls: their list positions.
constexpr int безХвоста1 = 3, безХвоста2 = 5;
// The letters are the Cyrillic Х, Н and Т. AA looks the grade up by its exact text in
// stainlessDensities, so look-alike Latin letters would find no density and leave the window
// without a result.
const QString марка = QStringLiteral("12\u0425"
                                     "18\u041d"
                                     "10\u0422");
}  // namespace

// Members are built in the order the header declares them, whatever the order here. Each frame has
// to stay declared ahead of its option buttons, which take its address as their parent.
StainlessPipesWindow::StainlessPipesWindow()
    : kit::Form(QStringLiteral("Форма29")),
      Picture1(this, QStringLiteral("Picture1"), {0, 0, 1920, 1920}),
      Рамка2(this, QStringLiteral("Рамка2"), {120, 60, 6480, 1500}),
      Опция3(&Рамка2, QStringLiteral("Опция3"), {120, 150, 6240, 600},
             QStringLiteral("Трубы бесшовные холодно- и тепло-\r\nдеформированные из коррозионно-стойкой стали\r\n")),
      Опция4(&Рамка2, QStringLiteral("Опция4"), {120, 810, 6240, 255},
             QStringLiteral("Трубы бесшовные особотонкостенные из коррозионно-стойкой стали")),
      Опция5(&Рамка2, QStringLiteral("Опция5"), {120, 1125, 6240, 255},
             QStringLiteral("Трубы электросварные из коррозионно-стойкой стали")),
      пин(this, 6720, 60),
      Метка2(this, QStringLiteral("Метка2"), {120, 1680, 1800, 255}, QStringLiteral("Наружный диаметр")),
      Список1(this, QStringLiteral("Список1"), {120, 1980, 1680, 2760}),
      Метка3(this, QStringLiteral("Метка3"), {1920, 1680, 1200, 255}, QStringLiteral("Стенка")),
      Список2(this, QStringLiteral("Список2"), {1920, 1980, 1200, 2760}),
      Метка4(this, QStringLiteral("Метка4"), {3240, 1680, 1200, 255}, QStringLiteral("Сталь")),
      Комбо1(this, QStringLiteral("Комбо1"), {3240, 1980, 3840, 315}),
      Рамка1(this, QStringLiteral("Рамка1"), {3240, 2460, 3840, 915}, QStringLiteral("Считать ...")),
      Опция1(&Рамка1, QStringLiteral("Опция1"), {120, 270, 3000, 255}, QStringLiteral("массу по длине")),
      Опция2(&Рамка1, QStringLiteral("Опция2"), {120, 570, 3000, 255}, QStringLiteral("длину по массе")),
      Метка5(this, QStringLiteral("Метка5"), {3240, 3555, 1920, 255}, длина),
      Текст1(this, QStringLiteral("Текст1"), {5280, 3510, 1800, 300}, QStringLiteral("1000")),
      Метка6(this, QStringLiteral("Метка6"), {3240, 3975, 1920, 255}, QStringLiteral("Количество")),
      Текст2(this, QStringLiteral("Текст2"), {5280, 3930, 1800, 300}, QStringLiteral("1")),
      Метка7(this, QStringLiteral("Метка7"), {3240, 4395, 1920, 255}, масса),
      Текст3(this, QStringLiteral("Текст3"), {5280, 4350, 1800, 300}),
      Строка1(this, QStringLiteral("Строка1"), 120, 4860, 7080, 4860),
      Строка2(this, QStringLiteral("Строка2"), 120, 4920, 7080, 4920),
      Текст4(this, QStringLiteral("Текст4"), {120, 5040, 6960, 300}),
      Комманда1(this, QStringLiteral("Комманда1"), {5880, 5490, 1200, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Трубы"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(false);
    setClientSize(7200, 5985);

    // Picture1 only holds the tile for Form_Paint, so the control itself stays hidden.
    Picture1.setVisible(false);
    Рамка2.setCaption(QString());
    Комбо1.AddItems(shared::textsOf(pipes::stainlessSeamlessGrades, qs));

    shared::useFontEverywhere(*this, shared::boldSansSerif());
    for (kit::Label* l : {&Метка2, &Метка3, &Метка4, &Метка5, &Метка6, &Метка7}) l->setTransparent(true);
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3, &Текст4}) t->setAlignment(kit::AlignCenter);

    using shared::filterKeys;
    filterKeys(Текст1, НаборЧисло);
    filterKeys(Текст2, НаборЧисло);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Комбо1, &Текст3, &Текст4}) filterKeys(*c, НаборПусто);

    const auto aa = [this] { AA(); };
    // Текст1 changes its unit with the mode: a 1000 left from millimetres would be read as 1000
    // kg. Each mode therefore starts from its own default, 1000 mm here and 1 kg under Опция2.
    Опция1.Click = [this] {
        Метка5.setCaption(длина);
        Метка7.setCaption(масса);
        Текст1.setText(QStringLiteral("1000"));
        AA();
    };
    Опция2.Click = [this] {
        Метка5.setCaption(масса);
        Метка7.setCaption(длина);
        Текст1.setText(QStringLiteral("1"));
        AA();
    };
    for (kit::OptionButton* o : {&Опция3, &Опция4, &Опция5})
        o->Click = [this] {
            // Stal goes before Diam because the walls of a welded pipe depend on the grade's list
            // position. Stenka is not called here by name: it is reached through the Click of
            // Список1 or Комбо1, so the walls rely on the new selections raising it.
            Stal();
            Diam();
            AA();
        };
    Список1.Click = Комбо1.Click = [this] {
        Stenka();
        AA();
    };
    // A grade shortened with Backspace is that grade if it names one, else
    // none: the designation and the result follow at once.
    Комбо1.Change = [this] {
        // With no grade matched the walls stay as they are, and AA then finds no density.
        if (Комбо1.ListIndex() >= 0) Stenka();
        AA();
    };
    Список2.Click = aa;
    Текст1.Change = Текст2.Change = aa;
    Текст3.DblClick = [this] { ВКалькулятор(Текст3.Text()); };
    Комманда1.Click = [this] { Unload(); };
}

void StainlessPipesWindow::Form_Load()
{
    Picture1.setPicture(kit::picture(QStringLiteral("bitmap104")));
    for (kit::Frame* f : {&Рамка1, &Рамка2}) f->setBackColor(QColor(250, 250, 250));
    for (kit::OptionButton* o : {&Опция1, &Опция2, &Опция3, &Опция4, &Опция5}) o->setBackColor(QColor(250, 250, 250));
    Строка2.setBorderColor(Qt::white);
    Опция1.setValue(true);
    // Список1 is filled only by Diam, which runs from the Click of a standard, so this has to come
    // before the first diameter is selected below.
    Опция3.setValue(true);
    Комбо1.setText(марка);
    Список1.setListIndex(0);
    Текст2.setText(QStringLiteral("1"));
    Метка5.setCaption(длина);
    Метка7.setCaption(масса);
    Текст1.setText(QStringLiteral("1000"));
    пин.начать(true);
    Stenka();
    AA();
}

void StainlessPipesWindow::Form_Paint(QPainter& p) { ФонПлиткой(p, *this, Picture1.picture()); }

// Both seamless standards share one grade list. The grade returns to the default whenever the
// standard is clicked, so an earlier pick is lost.
void StainlessPipesWindow::Stal()
{
    Комбо1.Clear();
    Комбо1.AddItems(
        shared::textsOf(Опция5.Value() ? pipes::stainlessWeldedGrades : pipes::stainlessSeamlessGrades, qs));
    Комбо1.setText(марка);
}

void StainlessPipesWindow::Diam()
{
    Список1.Clear();
    std::span<const std::string_view> list = Опция3.Value() ? pipes::stainless9941Diameters
        : Опция4.Value()                                       ? pipes::stainless10498Diameters
                                                               : pipes::stainless11068Diameters;
    Список1.AddItems(shared::textsOf(list, qs));
    Список1.setListIndex(0);
}

// Rebuilds the wall list and selects its first entry, so a wall picked earlier is not kept. Each
// standard stores its walls differently: a range code per diameter text, a numeric band with one
// list, or a band with a base list and a tail.
void StainlessPipesWindow::Stenka()
{
    const QString Dt = Список1.Text();
    Список2.Clear();
    if (Dt.isEmpty()) return;
    std::vector<std::string_view> walls;
    if (Опция3.Value()) {
        // Keyed by the padded text, as the list shows it.
        const QByteArray key = Dt.toUtf8();
        // The view points into `key`, which has to outlive the search; the code that comes back is
        // a view of the table's own text.
        const std::string_view code = pipes::textOf(pipes::stainless9941Codes, {key.constData(), size_t(key.size())});
        if (!code.empty()) walls = pipes::КодДиапазона(qs(code), раскладка9941, pipes::stainless9941Walls);
    } else if (Опция4.Value()) {
        if (const pipes::WeldRow* r = pipes::rowOf(pipes::stainless10498Rows, pipes::tableNumber(Dt))) walls.assign(r->walls.begin(), r->walls.end());
    } else if (const pipes::TailRow* r = pipes::rowOf(pipes::stainless11068Rows, pipes::tableNumber(Dt))) {
        walls.assign(r->base.begin(), r->base.end());
        // Positions count from 0, so 3 and 5 are the fourth and sixth entries of
        // stainlessWeldedGrades, and reordering that list means changing both constants. A
        // negative position, for no grade, gets the tail too.
        const int i = Комбо1.ListIndex();
        if (i != безХвоста1 && i != безХвоста2) walls.insert(walls.end(), r->tail.begin(), r->tail.end());
    }
    // A diameter in no row or band offers no wall (none of the listed ones).
    Список2.AddItems(shared::textsOf(walls, qs));
    if (Список2.ListCount() > 0) Список2.setListIndex(0);
}

void StainlessPipesWindow::AA()
{
    результаты.run([this] {
        // A grade text cut short names no grade: no result and no designation,
        // rather than a density of 0 for it.
        const QByteArray grade = Комбо1.Text().toUtf8();
        const std::string_view плотность =
            pipes::textOf(pipes::stainlessDensities, {grade.constData(), size_t(grade.size())});
        if (плотность.empty() || Список1.Text().isEmpty() || Список2.Text().isEmpty()) throw kit::Incomplete{};
        const double D = pipes::tableNumber(Список1.Text()), S = pipes::tableNumber(Список2.Text());
        const double ρ = pipes::tableNumber(плотность);
        // The diameter is rewritten as a plain number, which drops the list's padding, while the
        // wall goes in as listed. The text depends on the picks alone, so it comes before the
        // count and the amount are checked.
        Текст4.setText(QStringLiteral("Труба ") + kit::formatNumber(D) + QStringLiteral("x") + Список2.Text()
                       + QStringLiteral("-") + Комбо1.Text()
                       + (Опция3.Value()       ? QStringLiteral(" ГОСТ 9941-81")
                              : Опция4.Value() ? QStringLiteral(" ГОСТ 10498-82")
                                               : QStringLiteral(" ГОСТ 11068-81")));
        // The count may be fractional here; an emptied one is asked for.
        if (Текст2.Text().isEmpty()) throw kit::Failed{shared::уточнитеКоличество, &Текст2};
        kit::needFilled({&Текст1});
        const double G = kit::parseNumber(Текст1.Text()), K = kit::parseNumber(Текст2.Text());
        // K multiplies in the mass formula but divides in the length formula, so only the length
        // mode tests the count first.
        if (!Опция1.Value()) режимДлины.нуженСчёт(K);
        // π(D - S)S is the ring's area in mm²; times mm and g/cm³ it gives milligrams, and 1e6
        // turns those into kilograms. With D 20, S 2, ρ 7.9, G 1000 and K 1 the area is 113.1 mm²
        // and the mass 113.1 * 7.9 * 1000 / 1e6 = 0.893 kg. The other branch solves the same
        // equation for the length of one piece.
        const double x = Опция1.Value() ? Пи * (D - S) * S * ρ * G * K / 1e6 : G * 1e6 / (Пи * (D - S) * S * ρ * K);
        Текст3.setText(kit::formatNumber(ОкруглитьПоВеличине(kit::checked(x), pipes::лестницаНержавеющих)));
    });
}

KIT_FORM(StainlessPipesWindow, "Форма29")
