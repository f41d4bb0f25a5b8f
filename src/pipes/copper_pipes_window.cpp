/*
 * Builds the designation of a copper pipe from its codes and works out its mass or length. The
 * method of manufacture decides the grades, the grade can decide the diameters, the diameter
 * decides the walls, and the length code decides the special conditions. Selections pass down this
 * chain through the Click handlers, each ending in AA, which reads the controls afresh. The upper
 * half of the window draws the designation as a row of coloured cells, joined by lines to
 * explanations that follow the chosen codes.
 */
#include "pipes/copper_pipes_window.h"

#include "kit/numtext.h"
#include "kit/style.h"
#include "kit/vb.h"
#include "pipes/copper_pipes_tables.h"
#include "pipes/pipe_rounding.h"
#include "pipes/pipe_text.h"
#include "shell/shared/constants.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

#include <cmath>
#include <span>
#include <vector>

using namespace Модуль1;
using shared::qs;

namespace {
// The two captions change places between Метка24 and Метка25 with the direction of the
// calculation.
const QString масса = QStringLiteral("Масса, кг");
const QString длина = QStringLiteral("Длина, мм");
const QString Л96 = QStringLiteral("Л96");

// The view borrows the bytes, so the array must be a named variable that outlives it; explain and
// AA both keep one for this reason.
std::string_view sv(const QByteArray& b) { return {b.constData(), size_t(b.size())}; }

// A pick-only box whose text is one of its items (Backspace can cut it short).
bool names(const kit::ComboBox& c) { return c.items().contains(c.Text()); }

// Sets the explanation of a code; a text that is no code leaves it.
void explain(kit::Label& l, std::span<const pipes::CodeText> codes, const QString& code)
{
    const QByteArray b = code.toUtf8();
    if (const pipes::CodeText* c = pipes::codeText(codes, sv(b))) l.setCaption(qs(c->text));
}

// Appends without clearing; the constructor calls it once for each of three boxes that are still
// empty.
void fill(kit::ComboBox& c, std::span<const pipes::CodeText> codes)
{
    for (const pipes::CodeText& t : codes) c.AddItem(qs(t.code));
}

// Look of a cell in the designation row: bordered and centred on its colour.
void code(kit::Label& l, const QColor& back)
{
    l.setBorder(true);
    l.setAlignment(kit::AlignCenter);
    l.setBackColor(back);
}

// Look of an explanation: it wraps, since its text can be longer than one line, and is centred
// only where the constructor asks for it.
void explanation(kit::Label& l, const QColor& back)
{
    l.setBorder(true);
    l.setWordWrap(true);
    l.setBackColor(back);
}
}  // namespace

// In the code row each cell starts 15 units before its neighbour ends, so the two borders fall
// together: Метка5 ends at 2280 + 615 = 2895 and Метка11 starts at 2880. Moving or widening one
// cell means shifting those after it, and the line paths below as well.
CopperPipesWindow::CopperPipesWindow()
    : kit::Form(QStringLiteral("Трубы_медные")),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 120, 7095, 615}, QStringLiteral("Способ изготовления")),
      Опция1(&Рамка1, QStringLiteral("Опция1"), {240, 240, 3615, 255},
             QStringLiteral(" - тянутые и холоднокатаные (Д)")),
      Опция2(&Рамка1, QStringLiteral("Опция2"), {4200, 240, 2175, 255}, QStringLiteral(" - прессованные (Г)")),
      пин(this, 6720, 240),
      Метка2(this, QStringLiteral("Метка2"), {240, 720, 1815, 495},
             QStringLiteral("Схема условного обозначения труб:")),
      Фигура1(this, QStringLiteral("Фигура1"), {5400, 1200, 1815, 1335}),
      Метка5(this, QStringLiteral("Метка5"), {2280, 840, 615, 255}, QStringLiteral("Труба")),
      Метка11(this, QStringLiteral("Метка11"), {2880, 840, 255, 255}, QStringLiteral("Г")),
      Метка10(this, QStringLiteral("Метка10"), {3120, 840, 375, 255}, QStringLiteral("КР")),
      Метка9(this, QStringLiteral("Метка9"), {3480, 840, 375, 255}, QStringLiteral("Х")),
      Метка18(this, QStringLiteral("Метка18"), {3840, 840, 375, 255}, QStringLiteral("Х")),
      Метка8(this, QStringLiteral("Метка8"), {4200, 840, 615, 255}, QStringLiteral(" . . . . ")),
      Метка7(this, QStringLiteral("Метка7"), {4800, 840, 375, 255}, QStringLiteral("ХХ")),
      Метка13(this, QStringLiteral("Метка13"), {5160, 840, 375, 255}, QStringLiteral(". . .")),
      Метка6(this, QStringLiteral("Метка6"), {5520, 840, 375, 255}, QStringLiteral(" . . . ")),
      Метка12(this, QStringLiteral("Метка12"), {5880, 840, 1335, 255}, QStringLiteral("ГОСТ 617-90")),
      Метка14(this, QStringLiteral("Метка14"), {120, 1200, 2775, 255}, QStringLiteral("Способ изготовления: Д, Г")),
      Метка15(this, QStringLiteral("Метка15"), {120, 1440, 2895, 255}, QStringLiteral("Форма сечения: КР (круглая)")),
      Метка16(this, QStringLiteral("Метка16"), {120, 1680, 3015, 495}),
      Метка20(this, QStringLiteral("Метка20"), {120, 2160, 3255, 495}),
      Метка17(this, QStringLiteral("Метка17"), {3960, 2520, 975, 255}, QStringLiteral("размеры")),
      Метка19(this, QStringLiteral("Метка19"), {120, 2640, 3495, 315}),
      Метка1(this, QStringLiteral("Метка1"), {5520, 2640, 975, 315}, QStringLiteral("Марка")),
      Метка21(this, QStringLiteral("Метка21"), {5400, 1200, 1815, 615}, QStringLiteral("Особые условия:")),
      Метка22(this, QStringLiteral("Метка22"), {5400, 1800, 1815, 735}),
      Комбо2(this, QStringLiteral("Комбо2"), {2520, 1680, 615, 315}),
      Комбо3(this, QStringLiteral("Комбо3"), {2760, 2160, 615, 315}),
      Комбо4(this, QStringLiteral("Комбо4"), {2880, 2640, 735, 315}),
      Комбо1(this, QStringLiteral("Комбо1"), {6480, 2640, 735, 315}),
      Комбо5(this, QStringLiteral("Комбо5"), {5880, 1440, 615, 315}),
      Метка3(this, QStringLiteral("Метка3"), {120, 3000, 975, 615}, QStringLiteral("Наружный диаметр, мм")),
      Список1(this, QStringLiteral("Список1"), {120, 3600, 855, 1425}),
      Метка4(this, QStringLiteral("Метка4"), {1080, 3000, 975, 615}, QStringLiteral("Толщина стенки, мм")),
      Список2(this, QStringLiteral("Список2"), {1080, 3600, 855, 1425}),
      Рамка2(this, QStringLiteral("Рамка2"), {2040, 3120, 5175, 615}, QStringLiteral("Считать")),
      Опция4(&Рамка2, QStringLiteral("Опция4"), {240, 240, 1815, 255}, QStringLiteral("массу по длине")),
      Опция5(&Рамка2, QStringLiteral("Опция5"), {3000, 240, 1935, 255}, QStringLiteral("длину по массе")),
      Метка24(this, QStringLiteral("Метка24"), {2160, 3840, 1095, 255}, длина),
      L(this, QStringLiteral("L"), {3240, 3840, 1095, 285}, QStringLiteral("1000")),
      Метка23(this, QStringLiteral("Метка23"), {5040, 3840, 1215, 255}, QStringLiteral("Количество")),
      K(this, QStringLiteral("K"), {6240, 3840, 975, 285}, QStringLiteral("1")),
      Текст1(this, QStringLiteral("Текст1"), {2040, 4200, 5175, 285}),
      Метка25(this, QStringLiteral("Метка25"), {2160, 4680, 1095, 255}, масса),
      Текст12(this, QStringLiteral("Текст12"), {3240, 4680, 1095, 285}),
      Комманда2(this, QStringLiteral("Комманда2"), {6120, 4560, 1095, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Трубы медные"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(false);
    setClientSize(7305, 5190);
    shared::useFontEverywhere(*this, shared::boldSansSerif());
    // Has to come after useFontEverywhere, which sets the font across the whole form.
    Комманда2.setFont(kit::font(QStringLiteral("MS Sans Serif"), 9.75, true));

    // The code row, each line going down from it and across to its explanation.
    const std::vector<std::vector<std::pair<int, int>>> ходы{{{3000, 1080}, {3000, 1320}, {2880, 1320}},
                                                             {{3360, 1080}, {3360, 1560}, {3000, 1560}},
                                                             {{3720, 1080}, {3720, 1920}, {3120, 1920}},
                                                             {{4080, 1080}, {4080, 2400}, {3360, 2400}},
                                                             {{4440, 1080}, {4440, 2520}},
                                                             {{5040, 1080}, {5040, 2880}, {3600, 2880}},
                                                             {{5280, 1080}, {5280, 2760}, {5520, 2760}},
                                                             {{5760, 1080}, {5760, 1200}}};
    // Each pair of neighbouring points gives one segment, so a path of three points makes two
    // lines and one of two points a single line. The names count on across the paths, Линия1 and
    // Линия2 belonging to the first. The window owns the lines through линии.
    for (const auto& ход : ходы)
        for (size_t i = 1; i < ход.size(); ++i)
            линии.push_back(std::make_unique<kit::Line>(this, QStringLiteral("Линия%1").arg(линии.size() + 1),
                                                        ход[i - 1].first, ход[i - 1].second, ход[i].first,
                                                        ход[i].second));
    // A colour ties a code cell to its explanation and its box: peach, for instance, joins Метка9,
    // Метка16 and Комбо2. Recolour the members of such a group together.
    const QColor зелёный = kit::RGB(192, 255, 192), голубой = kit::RGB(192, 255, 255),
                 персиковый = kit::RGB(255, 224, 192), сиреневый = kit::RGB(192, 192, 255),
                 розовый = kit::RGB(255, 192, 255), жёлтый = kit::RGB(255, 255, 192);
    Метка2.setTransparent(true);
    code(Метка5, зелёный);
    code(Метка11, Qt::white);
    code(Метка10, голубой);
    code(Метка9, персиковый);
    code(Метка18, сиреневый);
    code(Метка8, розовый);
    code(Метка7, зелёный);
    code(Метка13, жёлтый);
    code(Метка6, персиковый);
    code(Метка12, зелёный);
    explanation(Метка14, kit::windowColor());
    explanation(Метка15, голубой);
    explanation(Метка16, персиковый);
    explanation(Метка20, сиреневый);
    explanation(Метка17, розовый);
    explanation(Метка19, зелёный);
    explanation(Метка1, жёлтый);
    Метка17.setAlignment(kit::AlignCenter);
    Метка1.setAlignment(kit::AlignCenter);
    // The shape spans the same area as the two labels below, 1200 to 2535 in height, and shares
    // their colour, so the block reads as one cell.
    Фигура1.setFill(персиковый);
    for (kit::Label* l : {&Метка21, &Метка22}) {
        l->setWordWrap(true);
        l->setAlignment(kit::AlignCenter);
        l->setBackColor(персиковый);
    }
    Комбо2.setBackColor(персиковый);
    Комбо3.setBackColor(сиреневый);
    Комбо4.setBackColor(зелёный);
    Комбо1.setBackColor(жёлтый);
    Комбо5.setBackColor(персиковый);
    // These three boxes have fixed items. Комбо1 is filled by Mater for the method, and Комбо5 by
    // Комбо4_Click for the length code.
    fill(Комбо2, pipes::copperAccuracyCodes);
    fill(Комбо3, pipes::copperStateCodes);
    fill(Комбо4, pipes::copperLengthCodes);

    for (kit::Label* l : {&Метка3, &Метка4, &Метка24, &Метка23, &Метка25}) l->setTransparent(true);
    for (kit::Label* l : {&Метка3, &Метка4}) {
        l->setAlignment(kit::AlignCenter);
        l->setWordWrap(true);
    }
    for (kit::TextBox* t : {&L, &K, &Текст1, &Текст12}) t->setAlignment(kit::AlignCenter);

    using shared::filterKeys;
    filterKeys(K, НаборЧисло);
    filterKeys(L, НаборЧисло);
    // The codes and the grade are picked from lists and the two texts are written by AA, so these
    // boxes do not share the number keys of K and L.
    for (kit::Control* c :
         std::initializer_list<kit::Control*>{&Комбо1, &Комбо2, &Комбо3, &Комбо4, &Комбо5, &Текст1, &Текст12})
        filterKeys(*c, НаборПусто);

    const auto aa = [this] { AA(); };
    // Mater comes first because Diametr looks at the grade to choose its list. The walls are not
    // filled here: selecting the first diameter raises the click of Список1, which does it.
    Опция1.Click = Опция2.Click = [this] {
        Mater();
        Diametr();
        AA();
    };
    Комбо1.Click = [this] { Комбо1_Click(); };
    // The walls come from a different table for each method, so they are refilled before AA reads
    // them.
    Список1.Click = [this] {
        if (Опция1.Value()) Stenka1();
        else Stenka2();
        AA();
    };
    Список2.Click = L.Change = K.Change = aa;
    Комбо2.Click = [this] {
        explain(Метка16, pipes::copperAccuracyCodes, Комбо2.Text());
        AA();
    };
    Комбо3.Click = [this] {
        explain(Метка20, pipes::copperStateCodes, Комбо3.Text());
        AA();
    };
    Комбо4.Click = [this] { Комбо4_Click(); };
    Комбо5.Click = [this] {
        explain(Метка22, pipes::copperSpecialCodes, Комбо5.Text());
        AA();
    };
    // A code or grade shortened with Backspace takes its result and
    // designation with it at once.
    for (kit::ComboBox* c : {&Комбо1, &Комбо2, &Комбо3, &Комбо4, &Комбо5}) c->Change = aa;
    // Switching the direction also resets the input, as a length in millimetres makes no sense as
    // a mass. The closing AA refreshes the result even when L already held the new text.
    Опция4.Click = [this] {
        Метка24.setCaption(длина);
        Метка25.setCaption(масса);
        L.setText(QStringLiteral("1000"));
        AA();
    };
    Опция5.Click = [this] {
        Метка24.setCaption(масса);
        Метка25.setCaption(длина);
        // L now holds a mass, so it starts from 1 kg.
        L.setText(QStringLiteral("1"));
        AA();
    };
    Текст12.DblClick = [this] { ВКалькулятор(Текст12.Text()); };
    Комманда2.Click = [this] { Unload(); };
}

void CopperPipesWindow::Form_Load()
{
    setBackColor(kit::RGB(255, 245, 245));
    // The colours are copied from the window, so its own must be set first.
    for (kit::Frame* f : {&Рамка1, &Рамка2}) f->setBackColor(BackColor());
    for (kit::OptionButton* o : {&Опция1, &Опция2, &Опция4, &Опция5}) o->setBackColor(BackColor());
    // Setting the method fills the grades, diameters and walls. The code boxes have no selection
    // yet, so AA stops as incomplete until the loop below has run.
    Опция1.setValue(true);
    Опция4.setValue(true);
    // Комбо4 has to precede Комбо5: picking the length code is what fills Комбо5, and the count is
    // tested afresh at each turn, so the last box is no longer empty when its turn comes.
    for (kit::ComboBox* c : {&Комбо2, &Комбо3, &Комбо4, &Комбо5})
        if (c->ListCount() > 0) c->setListIndex(0);
    пин.начать(true);
}

void CopperPipesWindow::Mater()
{
    Комбо1.Clear();
    for (std::string_view g : Опция1.Value() ? pipes::copperDrawnGrades : pipes::copperPressedGrades)
        Комбо1.AddItem(qs(g));
    // When the method changes, this click reaches Комбо1_Click while the diameters of the former
    // method are still listed. The call of Diametr that follows Mater in the option handler then
    // sets the list right.
    Комбо1.setListIndex(0);
}

void CopperPipesWindow::Diametr()
{
    Список1.Clear();
    // The method is tested first, so the grade matters for drawn pipes alone; among those Л96 has
    // its own list of diameters.
    std::span<const std::string_view> list = !Опция1.Value() ? pipes::copperPressedDiameters
        : Комбо1.Text() == Л96                                  ? pipes::copperL96Diameters
                                                                : pipes::copperDrawnDiameters;
    for (std::string_view d : list) Список1.AddItem(qs(d));
    // The selection also brings the walls along, through the click of Список1.
    Список1.setListIndex(0);
}

namespace {
// Common to both methods, which differ only in the table passed in. Takes the selected diameter
// from список1 and lists the walls of the row that holds it.
void walls(kit::ListBox& список2, const kit::ListBox& список1, std::span<const pipes::CopperWallRow> rows)
{
    // Cleared before the early returns, so no wall of the former diameter is left; AA then finds
    // the list empty and gives no result.
    список2.Clear();
    if (список1.Text().isEmpty()) return;
    // A diameter in no row offers no wall (none of the listed ones).
    const pipes::CopperWallRow* r = pipes::copperRow(rows, pipes::tableNumber(список1.Text()));
    if (!r) return;
    for (std::string_view w : r->walls) список2.AddItem(qs(w));
    список2.setListIndex(0);
}
}  // namespace

void CopperPipesWindow::Stenka1() { walls(Список2, Список1, pipes::copperDrawnWalls); }
void CopperPipesWindow::Stenka2() { walls(Список2, Список1, pipes::copperPressedWalls); }

void CopperPipesWindow::Комбо1_Click()
{
    // Keep the diameter across a grade pick; none is selected while loading.
    if (Список1.Text().isEmpty()) return;
    // Read before Diametr rebuilds the list and moves the selection to its first item.
    const double a = pipes::tableNumber(Список1.Text());
    // The pressed diameters do not depend on the grade, so their list stays as it is.
    if (Опция1.Value()) Diametr();
    // A diameter above 30 is not looked for under Л96: going there from 40 leaves the first item
    // selected, while 25 is searched for and selected again if listed. Both sides are read from
    // list texts by the same function, so comparing them for equality is sound. If nothing
    // matches, the first item stays.
    if (Комбо1.Text() != Л96 || a <= 30) {
        // The item already selected raises no Click, so a pressed pipe keeps its wall.
        for (int i = 0; i < Список1.ListCount(); ++i)
            if (pipes::tableNumber(Список1.List(i)) == a) {
                Список1.setListIndex(i);
                break;
            }
    }
    AA();
}

// The special conditions on offer depend on the length code, so a new code rebuilds Комбо5 and
// drops the condition picked before.
void CopperPipesWindow::Комбо4_Click()
{
    const QString код = Комбо4.Text();
    explain(Метка19, pipes::copperLengthCodes, код);
    Комбо5.Clear();
    // The blank item means no special condition. It has to be a real item, because AA accepts a
    // box only when its text is in its list, and as the first one it is the default.
    Комбо5.AddItem(QString());
    // БТ leaves only У to choose, ХХ offers У, Б and К, and any other code Б and К.
    if (код == QStringLiteral("БТ")) {
        Комбо5.AddItem(QStringLiteral("У"));
    } else if (код == QStringLiteral("ХХ")) {
        for (const char* c : {"У", "Б", "К"}) Комбо5.AddItem(QString::fromUtf8(c));
    } else {
        for (const char* c : {"Б", "К"}) Комбо5.AddItem(QString::fromUtf8(c));
    }
    Комбо5.setListIndex(0);
    AA();
}

void CopperPipesWindow::AA()
{
    // The designation reads no count: it is written before the count is
    // judged, except a multiple length's in length-by-mass mode, which
    // takes the result.
    результаты.run([this] {
        // Nothing can be worked out without a diameter and a wall, and the lists are empty for a
        // moment while they are being refilled.
        if (Список1.Text().isEmpty() || Список2.Text().isEmpty()) throw kit::Incomplete{};
        for (const kit::ComboBox* c : {&Комбо1, &Комбо2, &Комбо3, &Комбо4, &Комбо5})
            if (!names(*c)) throw kit::Incomplete{};
        const double D = pipes::tableNumber(Список1.Text()), S = pipes::tableNumber(Список2.Text());
        // Inner diameter: 20 mm outside with a 2 mm wall gives 20 - 2 * 2 = 16.
        const double d = D - 2 * S;
        // A multiple length takes the pipe's length: the result in length-by-mass mode.
        const bool кратная = Комбо4.Text() == QStringLiteral("КД");
        // The parameter hides the file's caption of the same name; here it is the length text,
        // used for a multiple length and ignored otherwise. A drawn pipe is written with its wall,
        // 20x2, a pressed one with its inner diameter, 20x16.
        const auto обозначение = [&](const QString& длина) {
            QString о = (Опция1.Value() ? QStringLiteral("Труба ДКР") : QStringLiteral("Труба ГКР")) + Комбо2.Text()
                + Комбо3.Text() + QStringLiteral(" ") + kit::formatNumber(D) + QStringLiteral("x")
                + (Опция1.Value() ? Список2.Text() : kit::formatNumber(d));
            if (кратная) о += QStringLiteral("x") + длина;
            return о + QStringLiteral(" ") + Комбо4.Text() + QStringLiteral(" ") + Комбо1.Text() + Комбо5.Text()
                + QStringLiteral(" ГОСТ 617-90");
        };
        // Without a multiple length the designation is complete at this point. With one in mass
        // mode it takes the length as typed, and only if that reads as a number.
        if (!кратная) Текст1.setText(обозначение({}));
        else if (Опция4.Value() && kit::tryParseNumber(L.Text(), nullptr)) Текст1.setText(обозначение(L.Text()));
        const double Kv = shared::количество(K);
        kit::needFilled({&L});
        // Kept in a variable because the view passed to copperDensity points into its bytes.
        const QByteArray grade = Комбо1.Text().toUtf8();
        const double ρ = pipes::copperDensity(sv(grade));
        const double Lv = kit::parseNumber(L.Text());
        // Comes before the formula, which divides by the count in this mode.
        if (!Опция4.Value()) режимДлины.нуженСчёт(Kv);
        // Ring area in mm² times length in mm and density in g/cm³, with 1e-6 turning the product
        // into kilograms. For 20 x 2 mm, 1000 mm, one piece and 8.9: 144 * 0.7854 * 1000 * 8.9e-6
        // = 1.007 kg. The second line solves the same equation for the length, so 1 kg of that
        // pipe is about 993.5 mm.
        const double M = Опция4.Value() ? (D * D - d * d) * (Пи / 4) * Lv * Kv * ρ * 1e-6
                                        : (Lv / Пи * 4) / (D * D - d * d) / Kv / ρ * 1e6;
        // The rounded text is kept because it serves twice, in the result box and as the length in
        // the designation.
        const QString результат = kit::formatNumber(ОкруглитьПоВеличине(kit::checked(M), pipes::лестницаМедных));
        Текст12.setText(результат);
        // Only now is the length of a multiple-length pipe known in this mode, so its designation
        // is written last and agrees with the length shown.
        if (кратная && !Опция4.Value()) Текст1.setText(обозначение(результат));
    });
}

// The form name must stay equal to the one passed to kit::Form in the constructor.
KIT_FORM(CopperPipesWindow, "Трубы_медные")
