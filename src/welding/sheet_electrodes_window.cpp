/*
 * Estimates the mass of electrodes for welding sheets from the field of application, brand, leg,
 * joint, position, seam kind and total length. The field sets the list of brands, the brand sets
 * the electrode type and the coefficient in Текст1, and AA() turns the whole state of the form
 * into the mass. Nearly every control leads to AA(), which reads all inputs afresh, so the
 * handlers need not track what changed. Their order does matter: Марка() must choose the brand
 * before Тип() reads it, and both come before the final AA().
 */
#include "welding/sheet_electrodes_window.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "welding/norms.h"
#include "welding/welding_pictures.h"
#include "welding/welding_window_util.h"

#include <algorithm>

using namespace Модуль1;

SheetElectrodesWindow::SheetElectrodesWindow()
    : kit::Form(QStringLiteral("Форма2")),
      Метка1(this, QStringLiteral("Метка1"), {120, 60, 6600, 255}, QStringLiteral("Ориентировочный расчет электродов")),
      Рамка1(this, QStringLiteral("Рамка1"), {60, 360, 6720, 1380}, QStringLiteral("Область применения")),
      Комбо5(&Рамка1, QStringLiteral("Комбо5"), {120, 270, 3600, 315}),
      Метка10(&Рамка1, QStringLiteral("Метка10"), {120, 660, 6480, 660}),
      Метка2(this, QStringLiteral("Метка2"), {120, 1950, 2880, 255}, QStringLiteral("Марка электрода")),
      Комбо6(this, QStringLiteral("Комбо6"), {3060, 1920, 1740, 315}),
      Метка3(this, QStringLiteral("Метка3"), {120, 2370, 2880, 255}, QStringLiteral("Тип электрода")),
      Метка13(this, QStringLiteral("Метка13"), {3060, 2340, 1740, 315}),
      Метка4(this, QStringLiteral("Метка4"), {120, 2790, 2880, 255}, QStringLiteral("Катет шва")),
      Комбо1(this, QStringLiteral("Комбо1"), {3060, 2760, 1740, 315}),
      Метка5(this, QStringLiteral("Метка5"), {120, 3210, 2880, 255}, QStringLiteral("Тип соединения")),
      Комбо2(this, QStringLiteral("Комбо2"), {3060, 3180, 1740, 315}),
      Рисунок1(this, QStringLiteral("Рисунок1"), {4980, 1920, 1800, 1425}),
      Метка6(this, QStringLiteral("Метка6"), {120, 3630, 2880, 255}, QStringLiteral("Положение")),
      Комбо3(this, QStringLiteral("Комбо3"), {3060, 3600, 1740, 315}),
      Метка7(this, QStringLiteral("Метка7"), {120, 4050, 2880, 255}, QStringLiteral("Шов")),
      Комбо4(this, QStringLiteral("Комбо4"), {3060, 4020, 1740, 315}),
      Метка8(this, QStringLiteral("Метка8"), {120, 4470, 2880, 255}, QStringLiteral("Общая длина сварных швов, мм")),
      Текст2(this, QStringLiteral("Текст2"), {3060, 4440, 1740, 300}),
      Текст1(this, QStringLiteral("Текст1"), {4980, 3600, 900, 300}),
      Линия1(this, QStringLiteral("Линия1"), 60, 4890, 6780, 4890),
      Линия2(this, QStringLiteral("Линия2"), 60, 4920, 6780, 4920),
      Метка9(this, QStringLiteral("Метка9"), {120, 5100, 2880, 255}, QStringLiteral("Масса электродов,  кг")),
      Текст3(this, QStringLiteral("Текст3"), {3060, 5070, 1740, 300}),
      Комманда1(this, QStringLiteral("Комманда1"), {5040, 5040, 1740, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Сварка листов"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(6900, 5580);

    // The lists are filled from the same tables that the lookups in AA() use, so a listed text and
    // its row share one spelling.
    for (const welding::ApplicationField& f : welding::областиПрименения) Комбо5.AddItem(welding::qs(f.name));
    for (std::string_view l : welding::катетыШва) Комбо1.AddItem(welding::qs(l));
    for (const welding::SheetJoint& j : welding::соединенияЛистов) Комбо2.AddItem(welding::qs(j.name));
    for (std::string_view p : welding::положенияНорм) Комбо3.AddItem(welding::qs(p));
    Комбо4.AddItems({QStringLiteral("сплошной"), QStringLiteral("прерывистый")});

    welding::useFontEverywhere(*this, welding::windowFont());
    Метка1.setFont(welding::windowFont(true));
    Метка1.setAlignment(kit::AlignCenter);
    for (kit::Label* l : {&Метка1, &Метка10, &Метка2, &Метка3, &Метка4, &Метка5, &Метка6, &Метка7, &Метка8, &Метка9})
        l->setTransparent(true);
    Метка10.setWordWrap(true);
    Метка13.setBorder(true);
    Метка13.setAlignment(kit::AlignCenter);
    Рисунок1.setBackColor(Qt::white);
    // The coefficient box is hidden but still works as storage: Тип() writes it and AA() reads it
    // as k.
    Текст1.setVisible(false);
    Текст2.setAlignment(kit::AlignCenter);
    Текст3.setAlignment(kit::AlignCenter);

    using welding::filterKeys;
    // The empty key set keeps typed text out of the lists and the result, which leaves free typing
    // to the two number boxes.
    for (kit::Control* c :
         std::initializer_list<kit::Control*>{&Комбо1, &Комбо2, &Комбо3, &Комбо4, &Комбо5, &Комбо6, &Текст3})
        filterKeys(*c, НаборПусто);
    filterKeys(Текст2, НаборЧисло);
    filterKeys(Текст1, НаборЧисло);

    // One handler is copied to all four lists; AA() takes no argument because it reads every
    // control itself.
    Комбо1.Click = Комбо2.Click = Комбо3.Click = Комбо4.Click = [this] { AA(); };
    // Backspace is the one key the lists let through: the mass follows it.
    Комбо1.Change = Комбо2.Change = Комбо3.Change = Комбо4.Change = [this] { AA(); };
    // Change covers a brand set from code, as Марка() does, and Click one picked from the list;
    // both refresh the type before the mass.
    Комбо6.Change = [this] {
        Тип();
        AA();
    };
    Комбо5.Click = [this] {
        Область();
        Марка();
        Тип();
        // The same coefficient raises no change, yet the brand may be new.
        AA();
    };
    // A field cut short with Backspace names no field: no description, type
    // or mass beside it; one that names a field is that field.
    Комбо5.Change = [this] {
        // Running the Click handler from here does not loop back, since it changes the brand list
        // and labels but never the text of Комбо5.
        if (областьНазвана()) {
            Комбо5.Click();
            return;
        }
        // The brand list keeps its contents, but AA() gives no mass while the field is unnamed.
        Метка10.setCaption(QString());
        Метка13.setCaption(QString());
        AA();
    };
    Комбо6.Click = [this] {
        Тип();
        AA();
    };
    Текст1.Change = Текст2.Change = [this] { AA(); };
    // Hands over the text as shown, so the calculator receives the rounded mass.
    Текст3.DblClick = [this] { ВКалькулятор(Текст3.Text()); };
    Комманда1.Click = [this] { Unload(); };
}

// Setting the texts may already run AA() on a half-filled form, which its checks allow for. The
// calls at the end go through the full chain once more, with every input in place, so the opening
// state does not depend on which settings raised a change.
void SheetElectrodesWindow::Form_Load()
{
    setBackColor(QColor(255, 255, 215));
    Рамка1.setBackColor(BackColor());
    Комбо1.setText(QStringLiteral("5"));
    Комбо2.setText(QStringLiteral("Н1"));
    Комбо3.setText(QStringLiteral("Нижнее"));
    Комбо4.setText(QStringLiteral("сплошной"));
    Комбо5.setText(welding::qs(welding::областиПрименения[0].name));
    // This coefficient stands only until Тип() finds the brand and writes the brand's own.
    Текст1.setText(kit::formatNumber(1.7));
    Текст2.setText(QStringLiteral("1000"));
    Область();
    Марка();
    Тип();
    AA();
}

// Leaves the old description when no name matches; the Change handler of Комбо5 clears it in that
// case.
void SheetElectrodesWindow::Область()
{
    const std::string field = Комбо5.Text().toStdString();
    for (const welding::ApplicationField& f : welding::областиПрименения)
        if (f.name == field) Метка10.setCaption(welding::qs(f.description));
}

void SheetElectrodesWindow::Марка()
{
    const std::string field = Комбо5.Text().toStdString();
    // Any text but the first three fields offers the strict corrosion-resistant list.
    const welding::ApplicationField* chosen = &welding::областиПрименения.back();
    for (const welding::ApplicationField& f : welding::областиПрименения)
        if (f.name == field) chosen = &f;
    // The list is emptied and refilled before the text is set, so the preset brand belongs to the
    // new list. Setting it can raise Change, which already updates type and mass.
    Комбо6.Clear();
    for (std::string_view b : chosen->brands)
        if (!b.empty()) Комбо6.AddItem(welding::qs(b));
    Комбо6.setText(welding::qs(chosen->brandSet));
}

void SheetElectrodesWindow::Тип()
{
    // The type goes to the label and the coefficient to Текст1, whose own Change handler
    // recalculates if the value differs.
    if (const welding::NormBrand* b = welding::normBrand(Комбо6.Text().toStdString(), true)) {
        Метка13.setCaption(welding::qs(b->type));
        Текст1.setText(welding::qs(b->coefficient));
    } else {
        // A brand text that names none has no type; the typed coefficient stays.
        Метка13.setCaption(QString());
    }
}

// True only for an exact, whole name; a shortened text does not count. AA() relies on this because
// Марка() falls back to the last field and so offers brands for any text.
bool SheetElectrodesWindow::областьНазвана() const
{
    const std::string field = Комбо5.Text().toStdString();
    return std::any_of(welding::областиПрименения.begin(), welding::областиПрименения.end(),
                       [&](const welding::ApplicationField& f) { return f.name == field; });
}

// Looks up the row for each list text, and computes only when all of them are found. The picture
// is updated before and apart from the calculation, so it follows the joint even when other inputs
// are incomplete.
void SheetElectrodesWindow::AA()
{
    const welding::SheetJoint* joint = welding::sheetJoint(Комбо2.Text().toStdString());
    // With an unknown joint the previous picture and tooltip stay.
    if (joint) {
        Рисунок1.setPicture(kit::picture(welding::pictures::sheetJoint(welding::qs(joint->name))));
        Рисунок1.setToolTipText(welding::qs(joint->tooltip));
    }
    const auto divisor = welding::seamDivisor(Комбо4.Text().toStdString());
    const auto position = welding::positionFactor(Комбо3.Text().toStdString());
    const welding::NormBrand* brand = welding::normBrand(Комбо6.Text().toStdString(), true);
    результаты.run([&] {
        double leg = 0;
        // An unreadable leg becomes an empty norm, so it meets the same check as a leg without a
        // row.
        const bool legRead = kit::tryParseNumber(Комбо1.Text(), &leg);
        const auto norm = legRead ? welding::sheetNorm(Комбо2.Text().toStdString(), leg) : std::nullopt;
        // A list text that names no row gives no mass rather than a mass of 0.
        if (!joint || !divisor || !position || !brand || !norm || !областьНазвана()) throw kit::Incomplete{};
        const double k = welding::listNumber(Текст1.Text());
        const double L = kit::parseNumber(Текст2.Text());
        // The mass goes through kit::checked() first, and only what passes is rounded and shown.
        const double x = kit::checked(welding::sheetElectrodeMass(*norm, *position, k, L, *divisor));
        Текст3.setText(kit::formatNumber(ОкруглитьДо(x, 3)));
    });
}

KIT_FORM(SheetElectrodesWindow, "Форма2")
