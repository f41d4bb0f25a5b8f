/*
 * Computes the mass of steel pipes from their length, or the length from a mass, for four kinds of
 * pipe whose frames share one place. Choosing a series, diameter or type refills the lists that
 * depend on it, and AA then rebuilds the designations and results of all four kinds together,
 * hidden ones included. The kinds share one count, one mode and one given value: L holds
 * millimetres when a mass is sought and kilograms when a length is sought. A dependent list must
 * be refilled before AA reads it, so the handlers call the refill first.
 */
#include "pipes/round_pipes_window.h"

#include "kit/numtext.h"
#include "kit/vb.h"
#include "pipes/pipe_text.h"
#include "pipes/round_pipe_mass.h"
#include "pipes/round_pipes_tables.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;
using shared::qs;

namespace {

constexpr kit::ComboBox::Style list = kit::ComboBox::DropDownList;
// These two captions trade places with the mode: one names the given value beside L, the other the
// result in each kind frame.
const QString масса = QStringLiteral("Масса, кг");
const QString длина = QStringLiteral("Длина, мм");

// The kind frames share one place; the first row of each holds its designations.
constexpr int рамкаTop = 2370, рамкаW = 4800, рамкаH = 2520;
// Top of the result box inside each kind frame; the label beside it sits 45 lower.
constexpr int строкаРезультата = 2100;

// The returned view points into keep, so keep must outlive it and must not be refilled while the
// view is in use. That is why AA has a separate buffer for the series and for the bore.
std::string_view sv(const QString& s, QByteArray& keep)
{
    keep = s.toUtf8();
    return {keep.constData(), size_t(keep.size())};
}

QString number(double x) { return kit::formatNumber(x); }

// The shown mass (hundredths) or length (whole millimetres) of one kind.
QString shown(bool массаПоДлине, double value, double f)
{
    // f is a mass factor, so it multiplies a mass but divides a length. With f = 1.03 a mass of
    // 0.88776 kg becomes 0.9143928 and shows as 0.91.
    return number(массаПоДлине ? ОкруглитьДоБуквально(kit::checked(value) * f, 2)
                               : ОкруглитьДоБуквально(kit::checked(value) / f, 0));
}

}  // namespace

// Builds the controls, fills the lists that do not depend on a choice and connects the handlers;
// the starting choices are left to Form_Load. Members are initialised in the order the class
// declares them, not in the order written here, so a frame has to be declared before the controls
// that take its address as their parent.
RoundPipesWindow::RoundPipesWindow()
    : kit::Form(QStringLiteral("Форма15")),
      Рамка6(this, QStringLiteral("Рамка6"), {120, 60, 4800, 1200}),
      Опция7(&Рамка6, QStringLiteral("Опция7"), {120, 150, 3900, 240}, QStringLiteral("... водогазопроводные")),
      Опция8(&Рамка6, QStringLiteral("Опция8"), {120, 405, 3900, 240},
             QStringLiteral("... бесшовные горячедеформированные")),
      Опция9(&Рамка6, QStringLiteral("Опция9"), {120, 660, 3900, 240},
             QStringLiteral("... бесшовные холоднодеформированные")),
      Опция10(&Рамка6, QStringLiteral("Опция10"), {120, 915, 3900, 240},
              QStringLiteral("... бесшовные высокого давления")),
      пин(this, 4540, 60),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 1320, 4800, 555}, QStringLiteral("Считать")),
      Опция1(&Рамка1, QStringLiteral("Опция1"), {120, 240, 2040, 255}, QStringLiteral("массу по длине")),
      Опция2(&Рамка1, QStringLiteral("Опция2"), {2520, 240, 2040, 255}, QStringLiteral("длину по массе")),
      Метка4(this, QStringLiteral("Метка4"), {120, 1995, 1140, 255}, длина),
      L(this, QStringLiteral("L"), {1260, 1950, 1140, 300}, QStringLiteral("1000")),
      Метка6(this, QStringLiteral("Метка6"), {2640, 1995, 1140, 255}, QStringLiteral("Количество")),
      K(this, QStringLiteral("K"), {3840, 1950, 1080, 300}, QStringLiteral("1")),

      Рамка2(this, QStringLiteral("Рамка2"), {120, рамкаTop, рамкаW, рамкаH}, QStringLiteral("... водогазопроводные")),
      Текст5(&Рамка2, QStringLiteral("Текст5"), {120, 270, 4560, 300}),
      Опция3(&Рамка2, QStringLiteral("Опция3"), {120, 660, 2040, 255}, QStringLiteral("Оцинкованные")),
      Опция4(&Рамка2, QStringLiteral("Опция4"), {2520, 660, 2160, 255}, QStringLiteral("Неоцинкованные")),
      Метка5(&Рамка2, QStringLiteral("Метка5"), {120, 1050, 2640, 255},
             QStringLiteral("Серия . . . . . . . . . . . . . ")),
      Метка8(&Рамка2, QStringLiteral("Метка8"), {120, 1440, 3360, 255},
             QStringLiteral("условный проход, мм . . . . . . . . . . . . . ")),
      Комбо2(&Рамка2, QStringLiteral("Комбо2"), {2760, 1005, 1920, 315}, list),
      Комбо3(&Рамка2, QStringLiteral("Комбо3"), {3980, 1395, 700, 315}, list),
      Метка10(&Рамка2, QStringLiteral("Метка10"), {120, 1800, 1800, 255}, QStringLiteral("наружный диаметр")),
      Текст3(&Рамка2, QStringLiteral("Текст3"), {1920, 1800, 720, 255}, QStringLiteral("10,2")),
      Метка7(&Рамка2, QStringLiteral("Метка7"), {2760, 1800, 720, 255}, QStringLiteral("стенка")),
      Текст4(&Рамка2, QStringLiteral("Текст4"), {3480, 1800, 720, 255}, QStringLiteral("2")),
      Метка9(&Рамка2, QStringLiteral("Метка9"), {120, строкаРезультата + 45, 2400, 255}, масса),
      Текст2(&Рамка2, QStringLiteral("Текст2"), {2760, строкаРезультата, 1920, 300}),

      Рамка3(this, QStringLiteral("Рамка3"), {120, рамкаTop, рамкаW, рамкаH},
             QStringLiteral("... бесшовные горячедеформированные")),
      Текст6(&Рамка3, QStringLiteral("Текст6"), {120, 270, 4560, 300}),
      Метка1(&Рамка3, QStringLiteral("Метка1"), {120, 750, 3240, 255}, QStringLiteral("наружный диаметр, мм")),
      Метка2(&Рамка3, QStringLiteral("Метка2"), {120, 1200, 3240, 255}, QStringLiteral("толщина стенки, мм")),
      D1(&Рамка3, QStringLiteral("D1"), {3480, 705, 1200, 315}, list),
      S1(&Рамка3, QStringLiteral("S1"), {3480, 1155, 1200, 315}, list),
      Метка3(&Рамка3, QStringLiteral("Метка3"), {120, строкаРезультата + 45, 2400, 255}, масса),
      Текст1(&Рамка3, QStringLiteral("Текст1"), {2760, строкаРезультата, 1920, 300}),

      Рамка4(this, QStringLiteral("Рамка4"), {120, рамкаTop, рамкаW, рамкаH},
             QStringLiteral("... бесшовные холоднодеформированные")),
      Текст8(&Рамка4, QStringLiteral("Текст8"), {120, 270, 4560, 300}),
      Метка14(&Рамка4, QStringLiteral("Метка14"), {120, 600, 4560, 225}, QStringLiteral("или")),
      Текст9(&Рамка4, QStringLiteral("Текст9"), {120, 855, 4560, 300}),
      Метка12(&Рамка4, QStringLiteral("Метка12"), {120, 1335, 3240, 255}, QStringLiteral("наружный диаметр, мм")),
      Метка11(&Рамка4, QStringLiteral("Метка11"), {120, 1740, 3240, 255}, QStringLiteral("толщина стенки, мм")),
      Комбо1(&Рамка4, QStringLiteral("Комбо1"), {3480, 1290, 1200, 315}, list),
      Комбо4(&Рамка4, QStringLiteral("Комбо4"), {3480, 1695, 1200, 315}, list),
      Метка13(&Рамка4, QStringLiteral("Метка13"), {120, строкаРезультата + 45, 2400, 255}, масса),
      Текст7(&Рамка4, QStringLiteral("Текст7"), {2760, строкаРезультата, 1920, 300}),

      Рамка5(this, QStringLiteral("Рамка5"), {120, рамкаTop, рамкаW, рамкаH},
             QStringLiteral("... бесшовные высокого давления")),
      Текст10(&Рамка5, QStringLiteral("Текст10"), {120, 270, 4560, 300}),
      Опция5(&Рамка5, QStringLiteral("Опция5"), {120, 660, 2040, 255}, QStringLiteral("тип А")),
      Опция6(&Рамка5, QStringLiteral("Опция6"), {2520, 660, 2040, 255}, QStringLiteral("тип Б")),
      Метка17(&Рамка5, QStringLiteral("Метка17"), {120, 1095, 3240, 255}, QStringLiteral("наружный диаметр, мм")),
      Метка15(&Рамка5, QStringLiteral("Метка15"), {120, 1500, 3240, 255}, QStringLiteral("внутренний диаметр, мм")),
      Комбо5(&Рамка5, QStringLiteral("Комбо5"), {3480, 1050, 1200, 315}, list),
      Комбо6(&Рамка5, QStringLiteral("Комбо6"), {3480, 1455, 1200, 315}, list),
      Метка16(&Рамка5, QStringLiteral("Метка16"), {120, строкаРезультата + 45, 2400, 255}, масса),
      Текст11(&Рамка5, QStringLiteral("Текст11"), {2760, строкаРезультата, 1920, 300}),

      Комманда2(this, QStringLiteral("Комманда2"), {120, 5010, 1095, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Трубы стальные ..."));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(false);
    setClientSize(5040, 5505);

    Рамка6.setCaption(QString());
    // These texts double as lookup keys: the table functions compare them exactly, so a respelled
    // item would find no bores unless the tables change with it.
    Комбо2.AddItems({QStringLiteral("легкая"), QStringLiteral("обыкновенная"), QStringLiteral("усиленная"),
                     QStringLiteral("под накатку резьбы")});
    // Diameters are loaded once. Their walls depend on the chosen diameter and are refilled by
    // Труба and A_A.
    for (const auto& d : pipes::hotDiameters) D1.AddItem(qs(d.text));
    for (const auto& d : pipes::coldDiameters) Комбо1.AddItem(qs(d.text));

    shared::useFontEverywhere(*this, shared::boldSansSerif());
    for (kit::Label* l : {&Метка4, &Метка6, &Метка5, &Метка8, &Метка10, &Текст3, &Метка7, &Текст4, &Метка9, &Метка1,
                          &Метка2, &Метка3, &Метка14, &Метка12, &Метка11, &Метка13, &Метка17, &Метка15, &Метка16})
        l->setTransparent(true);
    Метка14.setAlignment(kit::AlignCenter);
    for (kit::TextBox* t : {&Текст5, &Текст6, &Текст8, &Текст9, &Текст10, &Текст1, &Текст2, &Текст7, &Текст11, &L, &K})
        t->setAlignment(kit::AlignCenter);

    using shared::filterKeys;
    filterKeys(L, НаборЧисло);
    filterKeys(K, НаборЧисло);
    // AA writes these boxes, so they get a different key set from L and K, which the user types
    // into.
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст5, &Текст6, &Текст7, &Текст8, &Текст9, &Текст10, &Текст11})
        filterKeys(*t, НаборПусто);

    const auto aa = [this] { AA(); };
    // A kind chosen is answered: its mass, or why there is none.
    for (kit::OptionButton* o : {&Опция7, &Опция8, &Опция9, &Опция10}) o->Click = [this] {
        Ramka();
        AA();
    };
    Опция1.Click = [this] { результатыВРежиме(true); };
    Опция2.Click = [this] { результатыВРежиме(false); };
    // Changes made by code count as well: результатыВРежиме relies on this when it writes a new
    // value into L.
    L.Change = K.Change = aa;
    // Серия replaces the bore list and its choice, so it has to come before AA, which looks sizes
    // up by series and bore together.
    Комбо2.Click = [this] {
        Серия();
        AA();
    };
    // These choices change no other list, so they go straight to AA.
    Комбо3.Click = S1.Click = Комбо4.Click = Комбо6.Click = aa;
    Опция3.Click = Опция4.Click = aa;
    D1.Click = [this] {
        Труба();
        AA();
    };
    Комбо1.Click = [this] {
        A_A();
        AA();
    };
    // AA is not called here because A_B ends by choosing an outer diameter, and the handler of
    // Комбо5 does the rest.
    Опция5.Click = Опция6.Click = [this] { A_B(); };
    Комбо5.Click = [this] {
        A_С();
        AA();
    };
    // The pointer t is captured by value, since the loop variable is gone by the time of a double
    // click.
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст7, &Текст11}) t->DblClick = [t] { ВКалькулятор(t->Text()); };
    Комманда2.Click = [this] { Unload(); };
}

// Sets the colours and the starting choices. The order matters: a diameter has to be chosen before
// its wall, because choosing it clears and refills the wall list. Серия and Труба are called
// outright, while the walls of cold-deformed pipes come through the handler of Комбо1.
void RoundPipesWindow::Form_Load()
{
    setBackColor(QColor(240, 240, 240));
    Рамка1.setBackColor(QColor(250, 250, 240));
    for (kit::Frame* f : {&Рамка2, &Рамка3, &Рамка4, &Рамка5}) f->setBackColor(QColor(250, 250, 250));
    Рамка6.setBackColor(Qt::white);
    // The options copy the colour of their frame, so the frames have to be coloured first.
    for (kit::OptionButton* o : {&Опция1, &Опция2}) o->setBackColor(Рамка1.BackColor());
    for (kit::OptionButton* o : {&Опция3, &Опция4, &Опция5, &Опция6}) o->setBackColor(Рамка2.BackColor());
    for (kit::OptionButton* o : {&Опция7, &Опция8, &Опция9, &Опция10}) o->setBackColor(Рамка6.BackColor());

    Опция7.setValue(true);
    D1.setText(QStringLiteral("20"));
    // The leading blanks belong to the key: coldRange compares whole texts, and "5" would not
    // match "    5".
    Комбо1.setText(QStringLiteral("    5"));
    // Must follow the choice in Комбо1, because A_A clears this list and selects the first wall in
    // range.
    Комбо4.setText(QStringLiteral("0,3"));
    Опция1.setValue(true);
    Комбо2.setText(QStringLiteral("обыкновенная"));
    Опция4.setValue(true);
    Опция5.setValue(true);
    Серия();
    Труба();
    пин.начать(true);
    AA();
    // Fills the outer diameters of high-pressure pipes; the inner ones are filled by the handler
    // of Комбо5, not by this call.
    A_B();
}

// Hides the four kind frames before showing the one whose option is set, so two of them never
// cover each other in their common place. With no option set, none is shown.
void RoundPipesWindow::Ramka()
{
    for (kit::Frame* f : {&Рамка2, &Рамка3, &Рамка4, &Рамка5}) f->setVisible(false);
    if (Опция7.Value()) Рамка2.setVisible(true);
    else if (Опция8.Value()) Рамка3.setVisible(true);
    else if (Опция9.Value()) Рамка4.setVisible(true);
    else if (Опция10.Value()) Рамка5.setVisible(true);
}

// Switches between mass from length and length from mass. The number in L changes its unit with
// the mode, so a typed value is not carried over: L restarts at 1000 mm or at 1 kg. The first
// branch below leaves the calculation to the Change handler of L, which avoids running AA twice.
void RoundPipesWindow::результатыВРежиме(bool массаПоДлине)
{
    const QString& результат = массаПоДлине ? масса : длина;
    for (kit::Label* l : {&Метка3, &Метка9, &Метка13, &Метка16}) l->setCaption(результат);
    Метка4.setCaption(массаПоДлине ? длина : масса);
    // A new given value recomputes through its change; the same one needs a
    // run of its own (one message at most for one click).
    const QString задано = массаПоДлине ? QStringLiteral("1000") : QStringLiteral("1");
    if (L.Text() != задано) L.setText(задано);
    else AA();
}

// Refills the bores for the chosen series and selects the one its table entry names. A series
// without an entry leaves the list empty. The method does not recalculate; its callers run AA
// afterwards.
void RoundPipesWindow::Серия()
{
    Комбо3.Clear();
    QByteArray keep;
    const std::string_view серия = sv(Комбо2.Text(), keep);
    if (const pipes::BoreList* b = pipes::boreList(серия)) {
        for (std::string_view bore : b->bores) Комбо3.AddItem(qs(bore));
        // Selected only after the loop, when the item is already in the list.
        Комбо3.setText(qs(b->chosen));
    }
    // The light series' bracketed bores need the wider list; its right edge stays.
    if (серия == "легкая") Комбо3.Move(3480, Комбо3.Top(), 1200, Комбо3.Height());
    else Комбо3.Move(3980, Комбо3.Top(), 700, Комбо3.Height());
}

// Refills the walls of the chosen hot-deformed diameter and selects the thinnest. The list is
// cleared before the lookup, so a diameter outside the table leaves no wall of the previous one
// behind, and AA then finds no size for this kind.
void RoundPipesWindow::Труба()
{
    S1.Clear();
    QByteArray keep;
    const std::vector<double> walls = pipes::hotWallsOf(sv(D1.Text(), keep));
    if (walls.empty()) return;
    for (double w : walls) S1.AddItem(number(w));
    // Formatted by the same function as the items, so the text equals the first list entry.
    S1.setText(number(walls.front()));
}

// Refills the walls of the chosen cold-deformed diameter. It filters the common wall series as
// pipes::КодДиапазона does, both limits included, but adds the matches straight to the list.
void RoundPipesWindow::A_A()
{
    QByteArray keep;
    const QString range = qs(pipes::coldRange(sv(Комбо1.Text(), keep)));
    Комбо4.Clear();
    // A diameter outside the table offers no wall.
    if (range.isEmpty()) return;
    // Three characters from place 1 and five from place 4: a text such as "0,3 12,5" would read as
    // 0.3 and 12.5.
    const double least = pipes::tableNumberAt(range, 1, 3);
    const double greatest = pipes::tableNumberAt(range, 4, 5);
    for (std::string_view wall : pipes::coldWalls) {
        const double w = pipes::tableNumber(wall);
        if (least <= w && w <= greatest) Комбо4.AddItem(qs(wall));
    }
    // A range that holds no wall of the series leaves the list empty, so there may be no first
    // item to select.
    if (Комбо4.ListCount() > 0) Комбо4.setText(Комбо4.List(0));
}

// Refills the outer diameters for type А or Б. The inner diameters shown until then belong to the
// former choice, and replacing them is the job of A_С through the handler of Комбо5.
void RoundPipesWindow::A_B()
{
    Комбо5.Clear();
    if (Опция5.Value())
        for (std::string_view d : pipes::highPressureOuterA) Комбо5.AddItem(qs(d));
    else
        for (std::string_view d : pipes::highPressureOuterB) Комбо5.AddItem(qs(d));
    // No count is tested here, because the two arrays have fixed sizes of 5 and 12 and so the list
    // has a first item.
    Комбо5.setText(Комбо5.List(0));
}

// Refills the inner diameters, looked up by type and outer diameter together. A pair without a row
// leaves the list empty, and AA then clears the high-pressure result.
void RoundPipesWindow::A_С()
{
    Комбо6.Clear();
    QByteArray keep;
    for (std::string_view d : pipes::highPressureInner(Опция5.Value(), sv(Комбо5.Text(), keep))) Комбо6.AddItem(qs(d));
    if (Комбо6.ListCount() > 0) Комбо6.setText(Комбо6.List(0));
}

// Rebuilds everything shown for the current choices, in two separate runs. The designations need
// only the lists, while the results also need L and K, so an unusable length or count does not
// hold the designations back. Hidden kinds are computed too, so their frames are already up to
// date when shown.
void RoundPipesWindow::AA()
{
    // The labels and designations follow the picks whatever L and K hold:
    // they need no typed value. A kind whose lists hold no size shows nothing.
    QByteArray keepSeries, keepBore;
    const std::string_view серия = sv(Комбо2.Text(), keepSeries);
    const std::string_view проход = sv(Комбо3.Text(), keepBore);
    // Written first because the captions are inputs below: the designation takes the wall from
    // Текст4, and the water-gas mass takes both sizes from these labels.
    if (const auto d = pipes::waterGasOuter(серия, проход)) Текст3.setCaption(qs(*d));
    if (const auto s = pipes::waterGasWall(серия, проход)) Текст4.setCaption(qs(*s));

    const bool неоцинкованные = Опция4.Value();
    // A kind has a size only when both of its lists hold a choice; the flags keep empty texts from
    // being read as numbers.
    const bool горячие = !D1.Text().isEmpty() && !S1.Text().isEmpty();
    const bool холодные = !Комбо1.Text().isEmpty() && !Комбо4.Text().isEmpty();
    const bool высокого = !Комбо5.Text().isEmpty() && !Комбо6.Text().isEmpty();
    const QString ГОСТ8734 = QStringLiteral(" ГОСТ 8734-75");
    // Listed sizes always read; nothing to show for one that does not.
    обозначения.run([&] {
        if (горячие)
            Текст6.setText(QStringLiteral("Труба ") + D1.Text() + QStringLiteral("x") + S1.Text()
                           + QStringLiteral(" ГОСТ 8732-78"));
        // Galvanised pipes are marked "Ц-". The light bore "15 (2,35)" is cut to 15 here, because
        // the wall follows separately from the label.
        Текст5.setText((неоцинкованные ? QStringLiteral("Труба ") : QStringLiteral("Труба Ц-"))
                       + qs(pipes::waterGasDesignationBore(серия, проход)) + QStringLiteral("x") + Текст4.Caption()
                       + QStringLiteral(" ГОСТ 3262-75"));
        if (холодные) {
            // Reading the texts as numbers and formatting them again drops the list's leading
            // blanks, so "    5" is written as 5.
            const double D = pipes::tableNumber(Комбо1.Text()), s = pipes::tableNumber(Комбо4.Text());
            Текст8.setText(QStringLiteral("Труба ") + number(D) + QStringLiteral("x") + number(s) + ГОСТ8734);
            // The alternative designation goes by the inner diameter, D − 2s: 5 with a wall of 0.3
            // gives 4.4.
            Текст9.setText(QStringLiteral("Труба Dвн ") + number(D - 2 * s) + QStringLiteral("x") + number(s)
                           + ГОСТ8734);
        }
        if (высокого) {
            const double D = pipes::tableNumber(Комбо5.Text()), d = pipes::tableNumber(Комбо6.Text());
            Текст10.setText(
                QStringLiteral("Труба ") + number(D) + QStringLiteral(" x вн") + number(d)
                + (Опция5.Value() ? QStringLiteral("-А  ГОСТ 11017-80") : QStringLiteral("-Б  ГОСТ 11017-80")));
        }
    });

    результаты.run([&] {
        const double Kv = shared::количество(K);
        kit::needFilled({&L});
        const bool массаПоДлине = Опция1.Value();
        // Galvanised pipes count as 3 % heavier. Only the water-gas kind passes this factor on;
        // the others pass 1, and the lambda's own parameter f hides this variable.
        const double f = неоцинкованные ? 1 : 1.03;
        // Millimetres or kilograms, depending on the mode; the formulas below take it as length or
        // as mass accordingly.
        const double Lv = kit::parseNumber(L.Text());
        // The count divides the formula only when a length is sought, so this belongs to that mode
        // and comes before the first calculation.
        if (!массаПоДлине) режимДлины.нуженСчёт(Kv);
        // Serves the three kinds sized by outer diameter and wall. For D 20 and s 2.5 one piece of
        // 1000 mm weighs 1.078875 kg, shown as 1.08, and 1 kg gives 926.89 mm, shown as 927.
        const auto трубы = [&](double D, double s, double f) {
            return shown(массаПоДлине,
                         массаПоДлине ? pipes::roundPipeMass(D, s, Lv, Kv) : pipes::roundPipeLength(D, s, Lv, Kv), f);
        };
        const QString горячая =
            горячие ? трубы(pipes::tableNumber(D1.Text()), pipes::tableNumber(S1.Text()), 1) : QString();
        // No test for a choice here: the sizes come from the labels, which hold 10,2 and 2 from
        // the start.
        const QString водогаз = трубы(pipes::tableNumber(Текст3.Caption()), pipes::tableNumber(Текст4.Caption()), f);
        const QString холодная =
            холодные ? трубы(pipes::tableNumber(Комбо1.Text()), pipes::tableNumber(Комбо4.Text()), 1) : QString();
        QString давление;
        // Sized by outer and inner diameter instead of a wall, so this kind uses the bored-pipe
        // formulas and not the lambda above.
        if (высокого) {
            const double D = pipes::tableNumber(Комбо5.Text()), d = pipes::tableNumber(Комбо6.Text());
            давление =
                shown(массаПоДлине,
                      массаПоДлине ? pipes::boredPipeMass(D, d, Lv, Kv) : pipes::boredPipeLength(D, d, Lv, Kv), 1);
        }
        // The boxes are written only after all four values exist, so an exception in one
        // calculation cannot leave new and old results side by side. A kind without a size writes
        // an empty text, which removes its former result.
        Текст1.setText(горячая);
        Текст2.setText(водогаз);
        Текст7.setText(холодная);
        Текст11.setText(давление);
    });
}

// The name is the same one the constructor passes to kit::Form; keep the two equal.
KIT_FORM(RoundPipesWindow, "Форма15")
