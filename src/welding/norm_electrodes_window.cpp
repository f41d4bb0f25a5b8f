/*
 * Looks up the electrode norm for a joint and thickness and scales it to the seam. Picking a joint
 * runs Соединение, which refills the thickness list and places the sketch, and then AA, which
 * works out the mass from the texts in the boxes. There is no compute button: the handlers of the
 * lists and of the length box call AA themselves. Texts that name no table row end the computation
 * without a mass.
 */
#include "welding/norm_electrodes_window.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/module1.h"
#include "welding/norms.h"
#include "welding/welding_pictures.h"
#include "welding/welding_window_util.h"

using namespace Модуль1;

namespace {

// A mass of exactly 100, 10 or 1 takes the decimals of the class below it.
const ЛестницаОкругления лестницаМассы{{{1, 3}, {10, 2}, {100, 1}}, 0, true};

// The frame's inner height the sketch is centred in, twips.
constexpr int высотаРамки = 1455;

}  // namespace

// Рамка1 takes its height from высотаРамки, the same constant Соединение centres the sketch with,
// so the two cannot drift apart.
NormElectrodesWindow::NormElectrodesWindow()
    : kit::Form(QStringLiteral("Форма39")),
      Метка5(this, QStringLiteral("Метка5"), {120, 60, 6540, 450},
             QStringLiteral("Ориентировочный расход электродов при сварке металлоконструкций из углеродистых и "
                            "низколегированных сталей")),
      Метка1(this, QStringLiteral("Метка1"), {120, 750, 2880, 255}, QStringLiteral("Сварное соединение")),
      Комбо1(this, QStringLiteral("Комбо1"), {3060, 720, 1200, 315}),
      Рамка1(this, QStringLiteral("Рамка1"), {4500, 600, 2160, высотаРамки}, QStringLiteral("Сечение сварн. шва")),
      Рисунок1(&Рамка1, QStringLiteral("Рисунок1"), {10, 300, 2025, 750}),
      Метка2(this, QStringLiteral("Метка2"), {120, 1170, 2880, 255}, QStringLiteral("Толщина свариваемых деталей, мм")),
      Комбо2(this, QStringLiteral("Комбо2"), {3060, 1140, 1200, 315}),
      Метка7(this, QStringLiteral("Метка7"), {120, 2190, 2880, 255}, QStringLiteral("Положение")),
      Комбо3(this, QStringLiteral("Комбо3"), {3060, 2160, 1800, 315}),
      Метка8(this, QStringLiteral("Метка8"), {120, 2610, 2880, 255}, QStringLiteral("Сварной шов")),
      Комбо4(this, QStringLiteral("Комбо4"), {3060, 2580, 1800, 315}),
      Метка3(this, QStringLiteral("Метка3"), {5040, 2190, 1620, 450}, QStringLiteral("Масса электродов, кг")),
      Текст2(this, QStringLiteral("Текст2"), {5040, 2670, 1620, 300}),
      Метка11(this, QStringLiteral("Метка11"), {120, 3030, 2880, 255}, QStringLiteral("Марка электрода")),
      Комбо6(this, QStringLiteral("Комбо6"), {3060, 3000, 1800, 315}),
      Метка12(this, QStringLiteral("Метка12"), {120, 3450, 2880, 255}, QStringLiteral("Тип электрода")),
      Метка13(this, QStringLiteral("Метка13"), {3060, 3420, 1800, 315}),
      Метка4(this, QStringLiteral("Метка4"), {120, 3870, 2880, 255}, QStringLiteral("Длина сварных швов, мм")),
      Текст1(this, QStringLiteral("Текст1"), {3060, 3840, 1800, 300}),
      Комманда1(this, QStringLiteral("Комманда1"), {5040, 3810, 1620, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Расход электродов"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(6780, 4320);

    for (const welding::NormJoint& j : welding::соединенияНорм) Комбо1.AddItem(welding::qs(j.name));
    for (std::string_view p : welding::положенияНорм) Комбо3.AddItem(welding::qs(p));
    Комбо4.AddItems({QStringLiteral("сплошной"), QStringLiteral("прерывистый")});
    // Corrosion-resistant brands are left out here, and the normBrand calls below pass false to
    // match; the list and those calls must change together.
    for (const welding::NormBrand& b : welding::маркиЭлектродов)
        if (!b.corrosionResistant) Комбо6.AddItem(welding::qs(b.name));

    welding::useFontEverywhere(*this, welding::windowFont());
    Метка5.setFont(welding::windowFont(true));
    Метка5.setWordWrap(true);
    Метка5.setAlignment(kit::AlignCenter);
    Метка3.setWordWrap(true);
    Метка3.setAlignment(kit::AlignCenter);
    for (kit::Label* l : {&Метка5, &Метка1, &Метка2, &Метка7, &Метка8, &Метка3, &Метка11, &Метка12, &Метка4})
        l->setTransparent(true);
    Метка13.setBorder(true);
    Метка13.setAlignment(kit::AlignCenter);
    Рисунок1.setBorder(false);
    Рисунок1.setBackColor(Qt::white);
    Текст2.setAlignment(kit::AlignCenter);
    Текст1.setAlignment(kit::AlignCenter);

    using welding::filterKeys;
    // Текст2 is included so that the computed mass cannot be typed over; the length is the one box
    // open to numbers.
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Комбо1, &Комбо2, &Комбо3, &Комбо4, &Комбо6, &Текст2})
        filterKeys(*c, НаборПусто);
    filterKeys(Текст1, НаборЧисло);

    // Соединение goes first because AA reads the thickness it selects.
    Комбо1.Click = [this] {
        Соединение();
        AA();
    };
    Комбо2.Click = Комбо3.Click = Комбо4.Click = [this] { AA(); };
    Комбо6.Click = [this] {
        // A brand text that names none has no type either.
        const welding::NormBrand* b = welding::normBrand(Комбо6.Text().toStdString(), false);
        Метка13.setCaption(b ? welding::qs(b->type) : QString());
        AA();
    };
    // The mass follows the length with each change of the text, so AA has to cope with a box that
    // is empty or half typed.
    Текст1.Change = Текст1.Click = [this] { AA(); };
    // Backspace is the one key the lists let through: the mass follows it.
    Комбо1.Change = Комбо2.Change = Комбо3.Change = Комбо4.Change = [this] { AA(); };
    // Copies the handler as it stands, so this must stay after the assignment of Click.
    Комбо6.Change = Комбо6.Click;
    Комманда1.Click = [this] { Unload(); };
}

void NormElectrodesWindow::Form_Load()
{
    setBackColor(QColor(240, 240, 240));
    Комбо1.setText(QStringLiteral("С2"));
    Комбо3.setText(QStringLiteral("Нижнее"));
    Комбо4.setText(QStringLiteral("сплошной"));
    Комбо6.setText(QStringLiteral("МР-3"));
    // Written directly, not looked up, so it has to agree with the type of the brand set just
    // above.
    Метка13.setCaption(QStringLiteral("Э46"));
    // One metre of seam, which makes the first result the norm itself times the position factor
    // and the brand's share of 1.7.
    Текст1.setText(QStringLiteral("1000"));
    // The joint text must be in place by now, and the thickness list must be filled before AA
    // reads it.
    Соединение();
    AA();
}

// Rebuilds the thickness list for the joint in Комбо1 and shows its sketch. It does not compute;
// callers run AA afterwards.
void NormElectrodesWindow::Соединение()
{
    const std::string joint = Комбо1.Text().toStdString();
    const welding::NormJoint* j = welding::normJoint(joint);
    // Any text that is no joint takes the longest list of the common joints.
    const int list = j ? j->thicknessList : welding::соединенияНорм.back().thicknessList;
    Комбо2.Clear();
    for (std::string_view t : welding::толщиныНорм[std::size_t(list)])
        if (!t.empty()) Комбо2.AddItem(welding::qs(t));
    // Selects the first thickness, since the one chosen for the previous joint may not exist in
    // the new list.
    Комбо2.setText(Комбо2.List(0));
    // Without a joint the sketch and its tooltip stay as they were.
    if (!j) return;
    const kit::Picture p = kit::picture(welding::pictures::normJoint(welding::qs(j->name)));
    Рисунок1.setPicture(p);
    // The picture is measured in pixels and the form in twips, 15 to a pixel at 96 dpi.
    const int w = p.width() * 15, h = p.height() * 15;
    // A picture 50 pixels high is 750 twips and starts at (1455 - 750) / 2 = 352. At 97 pixels it
    // fills the height exactly; a taller one would start above the frame.
    Рисунок1.Move(10, (высотаРамки - h) / 2, w, h);
    Рисунок1.setToolTipText(welding::qs(j->tooltip));
}

void NormElectrodesWindow::AA()
{
    результаты.run([this] {
        // Comes before the length is parsed, so an empty box is dealt with as unfilled and not as
        // a bad number.
        kit::needFilled({&Текст1});
        const auto position = welding::positionFactor(Комбо3.Text().toStdString());
        const auto divisor = welding::seamDivisor(Комбо4.Text().toStdString());
        const welding::NormBrand* brand = welding::normBrand(Комбо6.Text().toStdString(), false);
        const auto norm = welding::normText(Комбо1.Text().toStdString(), Комбо2.Text().toStdString());
        // A list text that names no row gives no mass rather than a mass of 0.
        if (!position || !divisor || !brand || !norm) throw kit::Incomplete{};
        const double L = kit::parseNumber(Текст1.Text());
        // The norm and the brand coefficient are kept in the tables as text and become numbers
        // only here.
        const double x =
            kit::checked(welding::jointElectrodeMass(welding::listNumber(welding::qs(*norm)), L, *divisor, *position,
                                                     welding::listNumber(welding::qs(brand->coefficient))));
        // By the ladder above, a mass up to 1 keeps three decimals, up to 10 two, up to 100 one
        // and a larger one none, so 12.34 becomes 12.3.
        Текст2.setText(kit::formatNumber(ОкруглитьПоВеличинеПоТексту(x, лестницаМассы)));
    });
}

KIT_FORM(NormElectrodesWindow, "Форма39")
