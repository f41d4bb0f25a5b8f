/*
 * Shows the roughness that a chosen machining kind and character give, as an economical and, where
 * the table has one, an achievable text. Picking a kind refills the character combo through
 * Charakter and then calls SSS; picking a character calls SSS alone. Both lists are filled in
 * table order, so their positions serve directly as indexes into machiningKinds and its
 * characters.
 */
#include "tolerances/roughness_by_machining_window.h"

#include "shell/shared/window_helpers.h"
#include "tolerances/roughness_by_machining_calc.h"

namespace {

const QString пятна = QStringLiteral("Количество пятен на площади 25x25 мм");

}  // namespace

RoughnessByMachiningWindow::RoughnessByMachiningWindow()
    : kit::Form(QStringLiteral("Sheroch")),
      Метка2(this, QStringLiteral("Метка2"), {0, 120, 4335, 495},
             QStringLiteral("Значения параметров шероховатости в зависимости от вида и характера обработки")),
      Метка1(this, QStringLiteral("Метка1"), {0, 600, 4455, 315}, QStringLiteral("Вид  и характер обработки")),
      Список1(this, QStringLiteral("Список1"), {120, 1080, 4215, 2010}),
      Метка3(this, QStringLiteral("Метка3"), {120, 3120, 4215, 255}),
      // Picks only, so that the values shown always belong to a listed character.
      Комбо1(this, QStringLiteral("Комбо1"), {120, 3360, 4215, 315}, kit::ComboBox::DropDownList),
      Метка4(this, QStringLiteral("Метка4"), {120, 3840, 4215, 315},
             QStringLiteral("Значения параметров шероховатости:")),
      Метка5(this, QStringLiteral("Метка5"), {120, 4320, 1455, 255}, QStringLiteral("- экономичные")),
      Метка7(this, QStringLiteral("Метка7"), {1680, 4320, 2655, 255}),
      Метка6(this, QStringLiteral("Метка6"), {120, 4680, 1455, 255}, QStringLiteral("- достижимые")),
      Метка8(this, QStringLiteral("Метка8"), {1680, 4680, 2655, 255}),
      Комманда1(this, QStringLiteral("Комманда1"), {3240, 5040, 1095, 350}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Шероховатость"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(false);
    setClientSize(4545, 5655);

    const QFont bold = kit::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    client()->setFont(bold);
    for (QWidget* w : client()->findChildren<QWidget*>()) w->setFont(bold);
    Метка2.setForeColor(QColor(128, 0, 0));
    Метка2.setAlignment(kit::AlignCenter);
    Метка2.setWordWrap(true);
    for (kit::Label* l : {&Метка2, &Метка5, &Метка6}) l->setTransparent(true);
    for (kit::Label* l : {&Метка1, &Метка4}) {
        l->setForeColor(QColor(255, 255, 192));
        l->setBackColor(QColor(0, 0, 64));
        l->setBorder(true);
        l->setAlignment(kit::AlignCenter);
    }
    for (kit::Label* l : {&Метка7, &Метка8}) {
        l->setBackColor(kit::windowColor());
        l->setForeColor(kit::windowText());
        l->setBorder(true);
    }
    Комманда1.setBackColor(QColor(255, 128, 128));
    for (const auto& k : tolerances::machiningKinds) Список1.AddItem(shared::qs(k.name));
    setTabOrder(&Список1, &Комбо1);
    setTabOrder(&Комбо1, &Комманда1);

    Список1.Click = [this] {
        const int вид = Список1.ListIndex();
        // A negative index, meaning no row, would become a huge subscript after the cast to
        // std::size_t.
        if (вид < 0) return;
        // A kind without characters has its combo hidden but still filled, so SSS can read the
        // values from the entry at position 0.
        const bool есть = tolerances::hasCharacters(tolerances::machiningKinds[std::size_t(вид)]);
        Метка3.setVisible(есть);
        Комбо1.setVisible(есть);
        // Every other kind gets an empty string, which removes the caption left by an earlier pick
        // of scraping.
        Метка3.setCaption(вид == tolerances::scrapingKind ? пятна : QString());
        // Charakter must run first: SSS reads the position it selects in Комбо1.
        Charakter();
        SSS();
    };
    Комбо1.Click = [this] { SSS(); };
    Комманда1.Click = [this] { Unload(); };
}

void RoughnessByMachiningWindow::Form_Load()
{
    Список1.setListIndex(0);
    Список1.SetFocus();
}

void RoughnessByMachiningWindow::Charakter()
{
    Комбо1.Clear();
    // Needs a chosen kind, as the index is not checked here; the click handler returns before this
    // call when there is none.
    const auto& kind = tolerances::machiningKinds[std::size_t(Список1.ListIndex())];
    // The array has six slots whatever the kind, so count, not the array size, ends the list.
    for (int i = 0; i < kind.count; ++i) Комбо1.AddItem(shared::qs(kind.characters[std::size_t(i)].name));
    Комбо1.setListIndex(0);
}

void RoughnessByMachiningWindow::SSS()
{
    результаты.run([this] {
        const int вид = Список1.ListIndex(), характер = Комбо1.ListIndex();
        // A choice that names no row shows no values.
        if (вид < 0 || характер < 0) throw kit::Incomplete{};
        const auto& c = tolerances::machiningKinds[std::size_t(вид)].characters[std::size_t(характер)];
        Метка7.setCaption(shared::qs(c.economical));
        Метка8.setCaption(shared::qs(c.achievable));
    });
    // Reads the caption back after the run: a text shorter than two characters, such as an empty
    // one, hides the value together with its heading Метка6, while "0,8" with three is shown.
    const bool достижимые = Метка8.Caption().size() >= 2;
    Метка6.setVisible(достижимые);
    Метка8.setVisible(достижимые);
}

KIT_FORM(RoughnessByMachiningWindow, "Sheroch")
