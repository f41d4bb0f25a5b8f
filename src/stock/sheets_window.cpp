/*
 * Shows the area of a batch of sheets and its mass as plain, rhombic and lentil sheet, recomputed
 * while the user types. The constructor fills the material and thickness lists from the stock
 * tables and attaches the handlers, and Form_Load() sets the starting choices and runs the first
 * computation. AA() reads all the inputs afresh each time, writes the area, then the plain mass,
 * and the two ribbed masses if the thickness is in the table. The hidden Picture1 supplies the
 * background that Form_Paint() draws.
 */
#include "stock/sheets_window.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/background.h"
#include "shell/shared/batch_count.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "stock/sheet_materials.h"
#include "stock/sheets_calc.h"
#include "stock/stock_window_util.h"

using namespace Модуль1;

namespace {

// The area is rounded by its size; a value on a bound takes the finer step.
const ЛестницаОкругления лестницаПлощади{{{0.01, 5}, {0.1, 4}, {1, 3}, {10, 2}, {100, 1}}, 0, true};

// Serves as list item, starting choice and the text AA() compares with, so the three cannot drift
// apart.
const QString кв_м = QStringLiteral("кв.м");

}  // namespace

SheetsWindow::SheetsWindow()
    : kit::Form(QStringLiteral("Форма13")),
      Picture1(this, QStringLiteral("Picture1"), {0, 0, 1920, 1920}),
      Метка13(this, QStringLiteral("Метка13"), {120, 150, 2100, 255}, QStringLiteral("Материал или плотность")),
      Комбо2(this, QStringLiteral("Комбо2"), {2280, 105, 1935, 315}),
      Строка1(this, QStringLiteral("Строка1"), 60, 555, 4845, 555),
      Метка9(this, QStringLiteral("Метка9"), {120, 720, 1740, 255}, QStringLiteral("Размеры листа в мм")),
      Метка12(this, QStringLiteral("Метка12"), {1860, 630, 3000, 450},
              QStringLiteral("(если нужной Вам толщины нет в списке, наберите ее вручную)")),
      Метка2(this, QStringLiteral("Метка2"), {120, 1230, 840, 255}, QStringLiteral("толщина")),
      Метка6(this, QStringLiteral("Метка6"), {2400, 1230, 1140, 255}, QStringLiteral("Количество")),
      Метка5(this, QStringLiteral("Метка5"), {120, 1650, 840, 255}, QStringLiteral("ширина")),
      Метка7(this, QStringLiteral("Метка7"), {120, 2070, 840, 255}, QStringLiteral("длина")),
      Метка8(this, QStringLiteral("Метка8"), {2400, 1620, 1320, 255}, QStringLiteral("Площадь")),
      Метка10(this, QStringLiteral("Метка10"), {3120, 2400, 1665, 255}, QStringLiteral("Масса в кг")),
      Метка1(this, QStringLiteral("Метка1"), {120, 2745, 2900, 255}, QStringLiteral("Простой лист")),
      Метка3(this, QStringLiteral("Метка3"), {120, 3075, 2900, 255}, QStringLiteral("С ромбическим рифлением")),
      Метка4(this, QStringLiteral("Метка4"), {120, 3405, 2900, 255}, QStringLiteral("С чечевидным рифлением")),
      Толщина(this, QStringLiteral("Толщина"), {960, 1185, 1080, 315}),
      Количество(this, QStringLiteral("Количество"), {3600, 1185, 1185, 300}, QStringLiteral("1")),
      Ширина(this, QStringLiteral("Ширина"), {960, 1605, 1080, 300}, QStringLiteral("1000")),
      Длина(this, QStringLiteral("Длина"), {960, 2025, 1080, 300}, QStringLiteral("1000")),
      Площадь(this, QStringLiteral("Площадь"), {2400, 1890, 1320, 300}),
      Комбо1(this, QStringLiteral("Комбо1"), {3780, 1875, 1005, 315}),
      Текст4(this, QStringLiteral("Текст4"), {3120, 2700, 1665, 300}),
      Текст5(this, QStringLiteral("Текст5"), {3120, 3030, 1665, 300}),
      Текст6(this, QStringLiteral("Текст6"), {3120, 3360, 1665, 300}),
      Метка11(this, QStringLiteral("Метка11"), {120, 3690, 3480, 420},
              QStringLiteral("Листов с ромбическим и  чечевидным рифлением такой толщины нет")),
      Комманда2(this, QStringLiteral("Комманда2"), {3720, 3720, 1065, 345}, QStringLiteral("Выход")),
      пин(this, 4440, 75)
{
    setCaption(QStringLiteral("Листы стальные"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(false);
    setClientSize(4905, 4155);

    Picture1.setVisible(false);
    Комбо2.setToolTipText(QStringLiteral("Выберите материал или введите плотность"));
    for (const auto& m : stock::МатериалыЛист) Комбо2.AddItem(stock::qs(m.name));
    // The items come from the same table that ribbedSheetRow() searches, so each listed thickness
    // is meant to have its ribbed masses; a thickness typed by hand may have none.
    for (const auto& row : stock::ribbedSheets) Толщина.AddItem(stock::tableNumberForInput(row.thicknessText));
    // Chosen before the handlers are attached, so this does not start a computation while the form
    // is half built.
    Толщина.setText(Толщина.List(0));
    Комбо1.AddItems({кв_м, QStringLiteral("кв.мм")});

    stock::useFontEverywhere(*this, stock::boldSansSerif());
    for (kit::Label* l : {&Метка13, &Метка9, &Метка12, &Метка2, &Метка6, &Метка5, &Метка7, &Метка8, &Метка10, &Метка1,
                          &Метка3, &Метка4, &Метка11})
        l->setTransparent(true);
    for (kit::Label* l : {&Метка12, &Метка11}) l->setWordWrap(true);
    Метка10.setAlignment(kit::AlignCenter);
    Метка11.setForeColor(QColor(255, 0, 0));
    // AA() shows this warning when the thickness has no row in the ribbed table.
    Метка11.setVisible(false);
    for (kit::TextBox* t : {&Количество, &Ширина, &Длина, &Площадь, &Текст4, &Текст5, &Текст6})
        t->setAlignment(kit::AlignCenter);
    // In Qt a combo box has a line edit only while it is editable, so this relies on the three
    // combos accepting typed text.
    for (kit::ComboBox* c : {&Комбо2, &Толщина, &Комбо1}) c->lineEdit()->setAlignment(Qt::AlignCenter);

    using stock::filterKeys;
    filterKeys(Комбо2, НаборЧисло);
    filterKeys(Толщина, НаборЧисло);
    filterKeys(Ширина, НаборЧисло);
    filterKeys(Длина, НаборЧисло);
    filterKeys(Количество, НаборЧисло);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Комбо1, &Площадь, &Текст4, &Текст5, &Текст6})
        filterKeys(*c, НаборПусто);

    // There is no compute button here: each change of a size, the count or the material runs the
    // whole computation again.
    const auto aa = [this] { AA(); };
    Комбо2.Change = Комбо2.Click = aa;
    Толщина.Change = Толщина.Click = aa;
    Ширина.Change = Длина.Change = Количество.Change = aa;
    // A new unit changes the area but not the masses, because the factor that divides the area
    // multiplies it again in the mass formulas. That is why the Change handler below empties
    // Площадь alone.
    Комбо1.Click = aa;
    // A unit text edited by hand no longer names the unit of the area shown.
    Комбо1.Change = [this] { результаты.clear({&Площадь}); };

    for (kit::TextBox* t : {&Площадь, &Текст4, &Текст5, &Текст6}) t->DblClick = [t] { ВКалькулятор(t->Text()); };
    Комманда2.Click = [this] { Unload(); };
}

// The unit and the material must be set before AA(), which reads both. The explicit call fills the
// results for one sheet of 1000 x 1000 mm in the first listed thickness, whatever events the lines
// above raise.
void SheetsWindow::Form_Load()
{
    Picture1.setPicture(kit::picture(QStringLiteral("bitmap103")));
    Комбо1.setText(кв_м);
    Комбо2.setText(stock::qs(stock::МатериалыЛист[0].name));
    пин.начать(true);
    AA();
}

void SheetsWindow::Form_Paint(QPainter& p) { ФонПлиткой(p, *this, Picture1.picture()); }

// The area is written before the density is parsed, so it does not depend on the material text
// being readable. The ribbed masses come last because they need a row of the table.
void SheetsWindow::AA()
{
    результаты.run([this] {
        // A listed name gives its density; any other text is a typed density,
        // read only where the masses need it, after the area is written.
        const QString материал = Комбо2.Text();
        // toStdString() gives UTF-8, the encoding of the names in the table, so the Cyrillic texts
        // compare byte for byte.
        const auto listed = stock::listedSheetDensity(материал.toStdString());

        const double t = kit::parseNumber(Толщина.Text());
        const stock::RibbedSheetRow* row = stock::ribbedSheetRow(t);
        // Any text other than кв.м counts as square millimetres.
        const double F = Комбо1.Text() == кв_м ? stock::squareMetreFactor : stock::squareMillimetreFactor;
        const double N = shared::количество(Количество);
        const double L = kit::parseNumber(Длина.Text());
        const double W = kit::parseNumber(Ширина.Text());
        // A keeps its full precision for the masses; the rounding on the next line affects the
        // shown text alone. Two sheets of 1000 x 500 mm give 2 · 500000 / 1e6 = 1 square metre.
        const double A = kit::checked(stock::sheetsArea(N, L, W, F));
        Площадь.setText(kit::formatNumber(ОкруглитьПоВеличине(A, лестницаПлощади)));

        const double ρ = listed ? *listed : kit::parseNumber(материал);
        // One square metre of 2.5 mm aluminium gives 1 · 2.5 · 2.7 · 1e6 / 1000 / 1000 = 6.75 kg.
        Текст4.setText(kit::formatNumber(ОкруглитьДо(stock::plainSheetsMass(A, t, ρ, F), 3)));
        Метка11.setVisible(!row);
        // Past this point row is dereferenced. For an unlisted thickness the area and the plain
        // mass remain the results.
        if (!row) return;
        // The table is for steel, so the steel density cancels when steel is chosen: one square
        // metre at 2.5 mm gives the tabulated 21 kg, and 20.1 kg for lentil ribbing. Other
        // materials scale by their density.
        Текст5.setText(kit::formatNumber(ОкруглитьДо(stock::ribbedSheetsMass(A, row->rhombic, ρ, F), 3)));
        Текст6.setText(kit::formatNumber(ОкруглитьДо(stock::ribbedSheetsMass(A, row->lentil, ρ, F), 3)));
    });
}

// The same form name that the constructor passes to kit::Form.
KIT_FORM(SheetsWindow, "Форма13")
