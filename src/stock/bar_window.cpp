/*
 * Works out a bar's section area from its profile and size D, then either the mass of a batch from
 * the bar length or the length of each bar from the batch mass. Input changes and option clicks
 * lead to AAA, which reads the controls afresh and writes S1, then M1. L and M1 swap roles with
 * the mode: L takes the given length or mass, M1 shows the other, and the two mode handlers rename
 * the labels to match. The second step reads the area back from S1, so S1 must be written first.
 */
#include "stock/bar_window.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "stock/bar_calc.h"
#include "stock/sheet_materials.h"
#include "stock/stock_pictures.h"
#include "stock/stock_window_util.h"

using namespace Модуль1;

BarWindow::BarWindow()
    : kit::Form(QStringLiteral("Форма14")),
      Рамка2(this, QStringLiteral("Рамка2"), {60, 30, 4470, 1545}, QStringLiteral("Профиль")),
      Опция3(&Рамка2, QStringLiteral("Опция3"), {120, 330, 900, 255}, QStringLiteral("круг")),
      Опция4(&Рамка2, QStringLiteral("Опция4"), {120, 690, 1740, 255}, QStringLiteral("шестигранник")),
      Опция5(&Рамка2, QStringLiteral("Опция5"), {120, 1050, 1260, 255}, QStringLiteral("квадрат")),
      Рисунок1(&Рамка2, QStringLiteral("Рисунок1"), {1920, 360, 1290, 1125}),
      D(&Рамка2, QStringLiteral("D"), {2175, 285, 780, 285}),
      Изображение3(this, QStringLiteral("Изображение3"), {0, 0, 1230, 1065}),
      Изображение1(this, QStringLiteral("Изображение1"), {0, 0, 1230, 1065}),
      Изображение2(this, QStringLiteral("Изображение2"), {0, 0, 1230, 1065}),
      Рамка1(this, QStringLiteral("Рамка1"), {60, 1620, 4470, 570}, QStringLiteral("Считать")),
      Опция1(&Рамка1, QStringLiteral("Опция1"), {120, 240, 2040, 255}, QStringLiteral("массу по длине")),
      Опция2(&Рамка1, QStringLiteral("Опция2"), {2400, 240, 1950, 255}, QStringLiteral("длину по массе")),
      Метка9(this, QStringLiteral("Метка9"), {120, 2340, 2280, 255}, QStringLiteral("Материал или плотность")),
      Комбо1(this, QStringLiteral("Комбо1"), {2460, 2295, 2010, 315}),
      Метка7(this, QStringLiteral("Метка7"), {120, 2775, 1140, 255}),
      L(this, QStringLiteral("L"), {1260, 2730, 1080, 300}, QStringLiteral("1000")),
      Метка8(this, QStringLiteral("Метка8"), {2700, 2775, 720, 255}, QStringLiteral("кол-во")),
      K(this, QStringLiteral("K"), {3420, 2730, 1050, 300}, QStringLiteral("1")),
      Строка1(this, QStringLiteral("Строка1"), 60, 3165, 4530, 3165),
      Строка2(this, QStringLiteral("Строка2"), 60, 3210, 4530, 3210),
      Метка1(this, QStringLiteral("Метка1"), {120, 3285, 1740, 600},
             QStringLiteral("Площадь поперечного сечения, кв.см")),
      Метка6(this, QStringLiteral("Метка6"), {2040, 3630, 1320, 255}, QStringLiteral("Масса, кг")),
      S1(this, QStringLiteral("S1"), {120, 3900, 1500, 300}),
      M1(this, QStringLiteral("M1"), {2040, 3900, 1320, 300}),
      Комманда2(this, QStringLiteral("Комманда2"), {3480, 3870, 1020, 345}, QStringLiteral("Выход")),
      пин(this, 4020, 255)
{
    setCaption(QStringLiteral("Пруток"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(false);
    setClientSize(4590, 4260);

    Изображение3.setPicture(kit::picture(stock::pictures::barRound));
    Изображение1.setPicture(kit::picture(stock::pictures::barHexagon));
    Изображение2.setPicture(kit::picture(stock::pictures::barSquare));
    // These three only store the profile pictures; each profile option copies its own into
    // Рисунок1, the one that is seen.
    for (kit::Image* i : {&Изображение3, &Изображение1, &Изображение2}) i->setVisible(false);
    Рисунок1.setBackColor(Qt::white);
    Комбо1.setToolTipText(QStringLiteral("Выберите материал или введите плотность"));
    for (const auto& m : stock::МатериалыЛист) Комбо1.AddItem(stock::qs(m.name));

    // Must come after the controls are built, since it walks the window's child widgets, and
    // before fitToCaption, since the width a caption needs depends on the font.
    stock::useFontEverywhere(*this, stock::boldSansSerif());
    for (kit::Label* l : {&Метка9, &Метка7, &Метка8, &Метка1, &Метка6}) l->setTransparent(true);
    Метка1.setWordWrap(true);
    Метка6.setAlignment(kit::AlignCenter);
    for (kit::TextBox* t : {&D, &L, &K, &S1, &M1}) t->setAlignment(kit::AlignCenter);
    Комбо1.lineEdit()->setAlignment(Qt::AlignCenter);

    for (kit::OptionButton* o : {&Опция1, &Опция2, &Опция3, &Опция4, &Опция5}) stock::fitToCaption(*o);
    using stock::filterKeys;
    filterKeys(D, НаборЧисло);
    filterKeys(K, НаборЧисло);
    filterKeys(L, НаборЧисло);
    // Only number characters can be typed, so a material name comes from the list, while a density
    // may be typed in its place.
    filterKeys(Комбо1, НаборЧисло);
    filterKeys(S1, НаборПусто);
    filterKeys(M1, НаборПусто);

    const auto aaa = [this] { AAA(); };
    D.Change = K.Change = L.Change = aaa;
    Комбо1.Change = Комбо1.Click = aaa;
    Опция3.Click = [this] {
        Рисунок1.setPicture(Изображение3.picture());
        AAA();
    };
    Опция4.Click = [this] {
        Рисунок1.setPicture(Изображение1.picture());
        AAA();
    };
    Опция5.Click = [this] {
        Рисунок1.setPicture(Изображение2.picture());
        AAA();
    };
    Опция1.Click = [this] { Опция1_Click(); };
    Опция2.Click = [this] { Опция2_Click(); };
    S1.DblClick = [this] { ВКалькулятор(S1.Text()); };
    // Sends the text as shown: kilograms rounded to three decimals or millimetres rounded to one,
    // depending on the mode.
    M1.DblClick = [this] { ВКалькулятор(M1.Text()); };
    Комманда2.Click = [this] { Unload(); };
}

void BarWindow::Form_Load()
{
    // Set before the options, so that a calculation started by their handlers already finds a
    // listed material with a known density.
    Комбо1.setText(stock::qs(stock::МатериалыЛист[0].name));
    setBackColor(kit::RGB(255, 250, 235));
    const QColor frame = kit::RGB(250, 255, 225);
    Рамка2.setBackColor(frame);
    Рамка1.setBackColor(frame);
    for (kit::OptionButton* o : {&Опция1, &Опция2, &Опция3, &Опция4, &Опция5}) o->setBackColor(frame);
    пин.начать(true);
    // Nothing here calls AAA or sets a profile picture directly; both are left to the option
    // handlers. D has no starting text, so a calculation at this point stops as incomplete, and
    // results wait until a size is typed.
    Опция1.setValue(true);
    Опция3.setValue(true);
}

void BarWindow::Опция1_Click()
{
    // Acts only while this button is the chosen one, so an event from a button that is off cannot
    // rename the labels or overwrite L.
    if (!Опция1.Value()) return;
    Метка7.setCaption(QStringLiteral("Длина, мм"));
    Метка6.setCaption(QStringLiteral("Масса, кг"));
    // L turns from kilograms into millimetres, so the old number cannot stay: a batch of 1 kg
    // would be read as a bar 1 mm long.
    L.setText(QStringLiteral("1000"));
    AAA();
}

void BarWindow::Опция2_Click()
{
    if (!Опция2.Value()) return;
    Метка6.setCaption(QStringLiteral("Длина, мм"));
    Метка7.setCaption(QStringLiteral("Масса, кг"));
    // L now means the mass of all K bars together; a 1000 left from the other mode would be read
    // as 1000 kg.
    L.setText(QStringLiteral("1"));
    // Needed even if L already held this text, because the mode alone changes what M1 has to show.
    AAA();
}

void BarWindow::AAA()
{
    результаты.run([this] {
        if (D.Text().isEmpty()) throw kit::Incomplete{};
        // Anything that is neither round nor hexagonal counts as square, including the state
        // before a profile has been chosen.
        const stock::BarProfile profile = Опция3.Value() ? stock::BarProfile::Round
            : Опция4.Value()                             ? stock::BarProfile::Hexagon
                                                         : stock::BarProfile::Square;
        double area = kit::checked(stock::barSectionArea(profile, kit::parseNumber(D.Text())));
        // A round 20 mm bar gives 3.14159 cm2, kept as 3.142; a square 12,5 mm bar keeps its full
        // 1.5625. A very small round size such as 0,1 mm rounds to zero here, which makes the mass
        // zero and is refused in the length mode.
        if (stock::barAreaRounded(profile)) area = ОкруглитьДо(area, 3);
        S1.setText(kit::formatNumber(area));
        // The result works with the area as it is shown.
        const double S = kit::parseNumber(S1.Text());

        // A listed name gives its density; any other text is a typed density,
        // read only for the mass or length, after the area is written.
        const QString материал = Комбо1.Text();
        // Built once because two cases throw it: an empty box just below, and a zero density in
        // the length mode. Both come after S1 is written, so the area does not depend on the
        // material.
        const kit::Failed уточнитеМатериал{QStringLiteral("Уточните материал или его плотность"), &Комбо1};
        if (материал.isEmpty()) throw уточнитеМатериал;
        const auto listed = stock::listedSheetDensity(материал.toStdString());
        const double ρ = listed ? *listed : kit::parseNumber(материал);
        if (Опция1.Value()) {
            const double k = shared::количество(K);
            // One round 20 mm bar 1000 mm long at 7.85 g/cm3 gives 7.85 · 1 · 1000 · 3.142 / 10000
            // = 2.46647, shown as 2.466 kg.
            const double mass = kit::checked(stock::barsMass(ρ, k, kit::parseNumber(L.Text()), S));
            M1.setText(kit::formatNumber(ОкруглитьДоПоТексту(mass, 3)));
        } else {
            // A zero area, count or density leaves no length to give.
            if (S == 0) throw kit::Failed{QStringLiteral("Уточните размер D"), &D};
            const double k = shared::количество(K);
            // Area, count and density are all divisors in this mode, so they are looked at before
            // the division, and in this order: a wrong size is reported before a wrong count, and
            // a wrong count before a zero density.
            режимДлины.нуженСчёт(k);
            if (ρ == 0) throw уточнитеМатериал;
            // L is the mass of the whole batch and the answer is the length of one bar. For 1 kg
            // of round 20 mm bar at 7.85 g/cm3, one bar gets 10000 / 3.142 / 1 / 7.85 = 405.4 mm,
            // and two bars get 202.7 mm each.
            const double length = kit::checked(stock::barLength(kit::parseNumber(L.Text()), S, k, ρ));
            M1.setText(kit::formatNumber(ОкруглитьДоПоТексту(length, 1)));
        }
    });
}

KIT_FORM(BarWindow, "Форма14")
