/*
 * Runs the cotter pins window: it builds the controls, fills the lists from the tables and turns
 * the picks into drawing dimensions, a designation and a batch mass. A pick first refreshes what
 * depends on it, lengths after a diameter and coatings after a material, and then Raschet
 * recomputes the results from the control texts. The texts are thus the main state; only the
 * material factor Множитель is kept apart, between Комбо1_Click and Raschet. The constructor
 * connects the handlers before Form_Load makes the first selection, and that order is needed for
 * the length list.
 */
#include "fasteners/cotter_pins_window.h"

#include "fasteners/cotter_calc.h"
#include "fasteners/cotter_pictures.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/batch_count.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;
using shared::qs;

namespace {

// The tables hold UTF-8 string views and know nothing of Qt, so control texts are converted before
// each look-up.
std::string u8(const QString& s) { return s.toStdString(); }

// A list's text is valid when it is one of its items, or empty where an
// empty text means "none" (coating, thickness).
bool выбрано(const kit::ComboBox& c, bool пустоеМожно)
{
    // An empty text passes only with пустоеМожно; a shortened text has no list index and fails
    // either way.
    return (пустоеМожно && c.Text().isEmpty()) || c.ListIndex() >= 0;
}

}  // namespace

// Метка1 to Метка7 take Рисунок1 as their parent, so the class must declare Рисунок1 before them:
// members are constructed in declaration order, whatever the order written here.
CotterPinsWindow::CotterPinsWindow()
    : kit::Form(QStringLiteral("Shplinty")),
      Метка8(this, QStringLiteral("Метка8"), {120, 120, 1095, 255}, QStringLiteral("Материал")),
      Комбо1(this, QStringLiteral("Комбо1"), {1200, 120, 615, 315}),
      Метка9(this, QStringLiteral("Метка9"), {1920, 120, 3855, 615}),
      Метка10(this, QStringLiteral("Метка10"), {120, 840, 1095, 255}, QStringLiteral("Покрытие")),
      Комбо2(this, QStringLiteral("Комбо2"), {1200, 840, 615, 315}),
      Метка11(this, QStringLiteral("Метка11"), {1920, 840, 4575, 495}),
      Метка12(this, QStringLiteral("Метка12"), {120, 1200, 1095, 495}, QStringLiteral("Толщина покрытия")),
      Комбо3(this, QStringLiteral("Комбо3"), {1200, 1320, 615, 315}),
      Метка15(this, QStringLiteral("Метка15"), {1800, 1400, 1095, 255}, QStringLiteral(" мкм")),
      Метка13(this, QStringLiteral("Метка13"), {120, 1800, 2775, 255}, QStringLiteral("Условный диаметр шплинта")),
      Комбо4(this, QStringLiteral("Комбо4"), {2760, 1800, 735, 315}),
      Метка14(this, QStringLiteral("Метка14"), {1320, 2160, 1575, 255}, QStringLiteral("Длина шплинта")),
      Комбо5(this, QStringLiteral("Комбо5"), {2760, 2160, 735, 315}),
      Метка17(this, QStringLiteral("Метка17"), {4560, 1800, 1215, 255}, QStringLiteral("Количество")),
      Текст2(this, QStringLiteral("Текст2"), {4440, 2040, 1215, 375}),
      Рисунок1(this, QStringLiteral("Рисунок1"), {120, 2520, 5655, 1455}),
      Метка1(&Рисунок1, QStringLiteral("Метка1"), {240, 0, 615, 255}),
      Метка2(&Рисунок1, QStringLiteral("Метка2"), {960, 0, 1335, 255}),
      Метка3(&Рисунок1, QStringLiteral("Метка3"), {2760, 0, 495, 255}),
      Метка4(&Рисунок1, QStringLiteral("Метка4"), {3840, 360, 495, 255}),
      Метка5(&Рисунок1, QStringLiteral("Метка5"), {4920, 360, 495, 255}),
      Метка6(&Рисунок1, QStringLiteral("Метка6"), {720, 1080, 855, 255}),
      Метка7(&Рисунок1, QStringLiteral("Метка7"), {1920, 1080, 855, 255}),
      Метка16(this, QStringLiteral("Метка16"), {120, 4200, 975, 255}, QStringLiteral("Масса, кг")),
      Текст1(this, QStringLiteral("Текст1"), {1080, 4080, 1335, 375}),
      Текст3(this, QStringLiteral("Текст3"), {120, 4560, 4335, 285}),
      Комманда2(this, QStringLiteral("Комманда2"), {4680, 4480, 1095, 375}, QStringLiteral("Выход")),
      пин(this, 5400, 4020)
{
    setCaption(QStringLiteral("Шплинты"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(5970, 4995);

    Рисунок1.setPicture(kit::picture(fasteners::pictures::шплинт));
    Рисунок1.setBackColor(kit::RGB(255, 255, 255));

    shared::useFontEverywhere(*this, shared::boldSansSerif());
    for (kit::Label* l : {&Метка9, &Метка11, &Метка12}) l->setWordWrap(true);
    for (kit::Label* l : {&Метка1, &Метка2, &Метка3, &Метка4, &Метка5, &Метка6, &Метка7}) {
        l->setTransparent(true);
        l->setAlignment(kit::AlignCenter);
    }
    for (kit::Label* l :
         {&Метка8, &Метка9, &Метка10, &Метка11, &Метка12, &Метка15, &Метка13, &Метка14, &Метка17, &Метка16})
        l->setTransparent(true);
    Текст2.setAlignment(kit::AlignCenter);
    Текст3.setAlignment(kit::AlignCenter);
    Текст3.setForeColor(kit::RGB(255, 255, 255));
    Текст3.setBackColor(kit::RGB(64, 0, 64));
    Комманда2.setBackColor(kit::RGB(255, 192, 192));
    // Must follow useFontEverywhere, which would otherwise replace this button's own font.
    Комманда2.setFont(kit::font(QStringLiteral("MS Sans Serif"), 9.75, true));

    for (const auto& м : fasteners::материалыШплинтов) Комбо1.AddItem(qs(м.код));
    const auto& сталь = fasteners::материалыШплинтов[0];
    // Form_Load shows the first material without calling Stal itself, so that material's coatings
    // are loaded here. The array has six slots and покрытий tells how many are used.
    for (int i = 0; i < сталь.покрытий; ++i) Комбо2.AddItem(qs(сталь.покрытия[size_t(i)]));
    for (int мкм = 6; мкм <= 12; ++мкм) Комбо3.AddItem(QString::number(мкм));
    for (const auto& р : fasteners::строкиШплинтов) Комбо4.AddItem(qs(р.диаметр));

    // Only the count can be typed; the lists take Backspace alone.
    shared::filterKeys(Текст2, НаборЧисло);
    for (kit::Control* c :
         std::initializer_list<kit::Control*>{&Комбо1, &Комбо2, &Комбо3, &Комбо4, &Комбо5, &Текст1, &Текст3})
        shared::filterKeys(*c, НаборПусто);

    // Material, coating and diameter have dependent controls and get their own methods; thickness
    // and length only feed the result, so their clicks go straight to Raschet.
    Комбо1.Click = [this] { Комбо1_Click(); };
    Комбо2.Click = [this] { Комбо2_Click(); };
    Комбо3.Click = [this] { Raschet(); };
    Комбо4.Click = [this] { Комбо4_Click(); };
    Комбо5.Click = [this] { Raschet(); };
    Текст2.Change = [this] { Raschet(); };
    // A list text shortened with Backspace takes the designation and mass
    // with it at once; a diameter cut to another diameter is that one.
    Комбо2.Change = Комбо3.Change = Комбо5.Change = [this] { Raschet(); };
    Комбо1.Change = [this] {
        // A material code that names none has no description either.
        if (!fasteners::материалШплинта(u8(Комбо1.Text()))) Метка9.setCaption(QString());
        Raschet();
    };
    Комбо4.Change = [this] {
        // A text that names a diameter gets its own lengths before Raschet reads them. Any other
        // text keeps the old length list, and Raschet then stops at the missing row.
        if (Комбо4.ListIndex() >= 0) Dlina();
        Raschet();
    };
    // The calculator receives the mass as displayed, that is, already rounded.
    Текст1.DblClick = [this] { ВКалькулятор(Текст1.Text()); };
    Комманда2.Click = [this] { Unload(); };
}

// Sets the starting pin. Dlina is reached only through the Click and Change handlers of Комбо4, so
// selecting the first diameter is what fills the lengths. The closing Raschet works from the
// complete set of texts, including the count of 1000.
void CotterPinsWindow::Form_Load()
{
    setBackColor(kit::RGB(250, 250, 250));
    пин.начать(true);
    Комбо4.setListIndex(0);
    Комбо1.setText(qs(fasteners::материалыШплинтов[0].код));
    Комбо2.setText(QString());
    Метка11.setCaption(QString());
    Метка9.setCaption(qs(fasteners::материалыШплинтов[0].описание));
    Текст2.setText(QStringLiteral("1000"));
    // The factor is otherwise assigned only in Комбо1_Click, which is not called here; 1 leaves
    // the steel density unscaled.
    Множитель = 1;
    Raschet();
}

// Takes over the description and factor of the picked material, then has Stal rebuild the coatings
// before the result is computed. A code missing from the table leaves the description and factor
// as they were.
void CotterPinsWindow::Комбо1_Click()
{
    if (const auto* м = fasteners::материалШплинта(u8(Комбо1.Text()))) {
        Метка9.setCaption(qs(м->описание));
        Множитель = м->множитель;
    }
    Stal();
    Raschet();
}

void CotterPinsWindow::Комбо2_Click()
{
    if (const auto* п = fasteners::покрытиеШплинта(u8(Комбо2.Text()))) Метка11.setCaption(qs(п->название));
    // Each newly picked coating starts at the first thickness, 6, even if another one had been
    // chosen before.
    Комбо3.setListIndex(0);
    Raschet();
}

void CotterPinsWindow::Комбо4_Click()
{
    Dlina();
    Raschet();
}

// Rebuilds the length list for the current diameter and selects its first item, so a length chosen
// earlier is not carried over. With an unknown diameter both list and text stay empty.
void CotterPinsWindow::Dlina()
{
    Комбо5.Clear();
    // An emptied text, so that selecting the first length is a pick.
    Комбо5.setText(QString());
    const auto* р = fasteners::строкаШплинта(u8(Комбо4.Text()));
    if (!р) return;
    // The row stores its limits as display texts, so they are read as numbers before the series is
    // cut to the range.
    const double мин = kit::parseTableNumber(qs(р->длинаМин));
    const double макс = kit::parseTableNumber(qs(р->длинаМакс));
    for (int L : fasteners::длиныШплинта(мин, макс)) Комбо5.AddItem(QString::number(L));
    // Without this check a range that holds no series length would select an item of an empty
    // list.
    if (Комбо5.ListCount() > 0) Комбо5.setListIndex(0);
}

// Replaces the coatings by those of the current material and drops the chosen coating, its name
// and the thickness, since the old coating may not be offered for the new material. The emptied
// texts mean "no coating", which Raschet accepts.
void CotterPinsWindow::Stal()
{
    Комбо2.Clear();
    Комбо2.setText(QString());
    if (const auto* м = fasteners::материалШплинта(u8(Комбо1.Text())))
        for (int i = 0; i < м->покрытий; ++i) Комбо2.AddItem(qs(м->покрытия[size_t(i)]));
    Метка11.setCaption(QString());
    Комбо3.setText(QString());
}

// Fills the outputs in stages, each needing more valid input than the one before: the dimensions
// need a known diameter, the designation needs valid picks in all lists, and the mass also needs a
// count. A return between stages keeps what is already shown.
void CotterPinsWindow::Raschet()
{
    результаты.run([this] {
        // A diameter shortened by hand names no row: nothing is shown rather
        // than the pin before.
        const auto* р = fasteners::строкаШплинта(u8(Комбо4.Text()));
        if (!р) return;
        Метка7.setCaption(qs(р->проволока));
        // The three labels mark the same leg extension at different places of the drawing.
        for (kit::Label* l : {&Метка3, &Метка4, &Метка5}) l->setCaption(qs(р->отгиб));
        Метка1.setCaption(qs(р->ушкоДлина));
        Метка6.setCaption(qs(р->ушкоШирина));
        Метка2.setCaption(Комбо5.Text());

        // A length, material, coating or thickness shortened by hand is none
        // of the list's items: no designation and no mass for a pin not
        // offered.
        if (!выбрано(Комбо5, false) || !выбрано(Комбо1, false) || !выбрано(Комбо2, true) || !выбрано(Комбо3, true))
            return;
        Текст3.setText(qs(fasteners::обозначениеШплинта(u8(Комбо4.Text()), u8(Комбо5.Text()), u8(Комбо1.Text()),
                                                        u8(Комбо2.Text()), u8(Комбо3.Text()))));
        // The designation does not depend on the count, so it is already set when an empty count
        // ends the calculation.
        if (Текст2.Text().isEmpty()) return;
        // A pasted count that does not read or overflows leaves the mass empty.
        const double длина = fasteners::длинаПроволокиШплинта(
            kit::parseTableNumber(Комбо5.Text()), kit::parseTableNumber(qs(р->ушкоДлина)),
            kit::parseTableNumber(Комбо4.Text()), kit::parseTableNumber(qs(р->отгиб)));
        const double N = shared::количество(Текст2);
        const double m =
            kit::checked(fasteners::массаШплинтов(N, kit::parseTableNumber(qs(р->проволока)), длина, Множитель));
        // Rounding comes last and touches only the shown text; the calculation itself runs on the
        // unrounded value.
        Текст1.setText(kit::formatNumber(ОкруглитьПоВеличине(m, ЛестницаЗаклепок)));
    });
}

// The name is the one the constructor passes to kit::Form; keep the two equal.
KIT_FORM(CotterPinsWindow, "Shplinty")
