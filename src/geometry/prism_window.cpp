/*
 * Shows a prism or pyramid standing on the figure calculated in the plane-figures window and
 * computes its areas, volume and mass or height. Form_Load copies the base, its sketch and its
 * texts once, lays the window out for the kind of body, then restores the saved height and
 * material. After that, changes of the height, material, decimals or option lead to AAA, which
 * reads the inputs afresh and fills the result boxes. The density ρ is kept between runs and is
 * set in Комбо1_Change alone, so that must run before AAA can use a new material. Unloading saves
 * the inputs for the next load.
 */
#include "geometry/prism_window.h"

#include "geometry/plane_figures_window.h"
#include "geometry/prism_block.h"
#include "geometry/prism_calc.h"
#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/sketch.h"
#include "kit/style.h"
#include "kit/vb.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_helpers.h"

#include <QIcon>
#include <algorithm>

using namespace Модуль1;

namespace {

const QString заголовок = QStringLiteral("Извините, но ...");
constexpr int ИндексСтали = 44;  // "Сталь конструкционная"

// Window icons: a box on its base and a pyramid.
QPixmap значок(bool призма)
{
    // The prism's front, top and side faces share corners, such as {20, 12} in all three; moving
    // one corner means moving it in each polygon that has it.
    return kit::Sketch::make(
        32, 32,
        [призма](kit::Sketch& s) {
            s.setColor(QColor(0, 64, 128));
            if (призма) {
                s.polygon({{4, 12}, {20, 12}, {20, 28}, {4, 28}}, kit::LineKind::Contour, QColor(200, 220, 245));
                s.polygon({{4, 12}, {12, 5}, {28, 5}, {20, 12}}, kit::LineKind::Contour, QColor(230, 240, 255));
                s.polygon({{20, 12}, {28, 5}, {28, 21}, {20, 28}}, kit::LineKind::Contour, QColor(170, 195, 230));
            } else {
                s.polygon({{3, 27}, {19, 29}, {16, 3}}, kit::LineKind::Contour, QColor(200, 220, 245));
                s.polygon({{19, 29}, {29, 22}, {16, 3}}, kit::LineKind::Contour, QColor(170, 195, 230));
            }
        },
        Qt::transparent);
}
// Registered as a function that draws, not as a finished pixmap: this object is built at static
// initialisation, and Qt needs its application object before a QPixmap can be made.
const kit::PictureRegistration значокПризмы(QStringLiteral("prizma-prism"), [] { return значок(true); });
const kit::PictureRegistration значокПирамиды(QStringLiteral("prizma-pyramid"), [] { return значок(false); });

// May give null, so Form_Load tests the pointer before each group of reads; without the figures
// window the base stays unfilled and the body counts as a pyramid.
PlaneFiguresWindow* окноФигур()
{
    return dynamic_cast<PlaneFiguresWindow*>(kit::forms::loaded(QStringLiteral("Figury")));
}

}  // namespace

PrismWindow::PrismWindow()
    : kit::Form(QStringLiteral("prizma")),
      Метка0(this, QStringLiteral("Метка0"), {120, 60, 2655, 255}),
      Рисунок1(this, QStringLiteral("Рисунок1"), {120, 360, 2655, 2535}),
      Метка5(this, QStringLiteral("Метка5"), {2940, 60, 4500, 255}, QStringLiteral("Исходные данные основания, мм:")),
      Линия1(this, QStringLiteral("Линия1"), 2940, 1900, 8000, 1900),
      Метка6(this, QStringLiteral("Метка6"), {2940, 2000, 4500, 255}, QStringLiteral("Результат для основания:")),
      Список1(this, QStringLiteral("Список1"), {2940, 2300, 5040, 2020}),
      Комбо1(this, QStringLiteral("Комбо1"), {120, 3480, 2655, 315}),
      Метка11(this, QStringLiteral("Метка11"), {120, 3930, 1980, 255}, QStringLiteral("Знаков после запятой")),
      Комбо3(this, QStringLiteral("Комбо3"), {2100, 3870, 675, 315}, kit::ComboBox::DropDownList),
      Рамка2(this, QStringLiteral("Рамка2"), {120, 4380, 3060, 720}, QStringLiteral("Считать: ")),
      Опция1(&Рамка2, QStringLiteral("Опция1"), {120, 210, 2880, 240}),
      Опция2(&Рамка2, QStringLiteral("Опция2"), {120, 450, 2880, 240}),
      Метка7(this, QStringLiteral("Метка7"), {3300, 4440, 2700, 255}),
      L(this, QStringLiteral("L"), {3300, 4740, 1560, 285}),
      Проверка2(this, QStringLiteral("Проверка2"), {5100, 4740, 2880, 285}, QStringLiteral("Сохранять значение")),
      Метка15(this, QStringLiteral("Метка15"), {4870, 6240, 1200, 255}),
      Комманда2(this, QStringLiteral("Комманда2"), {120, 6300, 1815, 375}, QStringLiteral("Выход")),
      пин(this, 7620, 60),
      Изображение1(this, QStringLiteral("Изображение1"), {9000, 0, 480, 480}),
      Изображение2(this, QStringLiteral("Изображение2"), {9000, 600, 480, 480}),
      Текст1(this, QStringLiteral("Текст1"), {9000, 1200, 375, 285}),
      Текст4(this, QStringLiteral("Текст4"), {9000, 1560, 375, 285}),
      Текст00(this, QStringLiteral("Текст00"), {9000, 1920, 375, 285}),
      Текст2(this, QStringLiteral("Текст2"), {9000, 2280, 375, 285}, QStringLiteral("Текст2"))
{
    setCaption(QStringLiteral("Призма"));
    setBorderStyle(FixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setStartCentered(true);
    setWidth(8190);
    setHeight(7320);

    Рисунок1.setBackColor(kit::RGB(255, 255, 255));
    Рисунок1.setBorder(true);
    // Labels 0 to 6 are children of the picture box, so the places copied in Form_Load count from
    // the corner of the sketch. Labels 7 to 12, made below, belong to the form itself.
    for (int i = 0; i <= 6; ++i) {
        auto* м = new kit::Label(&Рисунок1, QStringLiteral("Метка1"), {0, 0, 375, 375}, {}, i);
        м->setTransparent(true);
        м->setVisible(false);
        Метка1.add(м);
    }
    const auto метка = [this](int i, const kit::Tw& место, const QString& текст) {
        Метка1.add(new kit::Label(this, QStringLiteral("Метка1"), место, текст, i));
    };
    метка(7, {120, 3000, 2655, 240}, QStringLiteral("Материал или "));
    метка(8, {120, 5160, 2100, 255}, QStringLiteral("Площадь 2-х оснований"));
    метка(9, {120, 5520, 2100, 255}, QStringLiteral("Площадь боковая . . . . . ."));
    метка(10, {120, 5880, 2100, 255}, QStringLiteral("Площадь полная . . . . . . ."));
    метка(11, {4870, 5880, 1200, 255}, QStringLiteral("Объем . . ."));
    метка(12, {120, 3240, 2655, 240}, QStringLiteral("его плотность, кг/куб.дм."));
    for (int i = 0; i <= 3; ++i)
        Метка2.add(new kit::Label(this, QStringLiteral("Метка2"), {2940, 410 + 360 * i, 5040, 255}, {}, i));
    // Boxes 0 to 2 stand in the left column, 3 and 4 in the right one, which is why 5880 appears
    // twice.
    const int верх[5] = {5160, 5520, 5880, 5880, 6240};
    for (int k = 0; k <= 4; ++k) {
        auto* т = new kit::TextBox(this, QStringLiteral("Текст5"), {k < 3 ? 2280 : 6090, верх[k], 1815, 285}, {}, k);
        т->setAlignment(kit::AlignRight);
        Текст5.add(т);
    }

    const QFont жирный = kit::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    client()->setFont(жирный);
    // findChildren reaches only controls that already exist, so this stays after the last one is
    // made. The sketch letters get their larger font after the loop, which would otherwise
    // overwrite it.
    for (QWidget* w : client()->findChildren<QWidget*>()) w->setFont(жирный);
    // The sketch letters as the figures window draws them.
    for (int i = 0; i <= 6; ++i) Метка1(i).setFont(kit::font(QStringLiteral("MS Sans Serif"), 12, true));

    Комбо1.AddItems(НазванияМатериалов59());
    Комбо1.setToolTipText(QStringLiteral("Выберите необходимый материал или введите значение плотности (кг/дм^3)"));
    for (int k = 0; k <= 15; ++k) Комбо3.AddItem(QString::number(k));
    Проверка2.setToolTipText(
        QStringLiteral("Если стоит \"птичка\", то значения МАТЕРИАЛА и ВЫСОТЫ сохранятся для следующего запуска"));
    // The block has room for so many characters only.
    L.setMaxLength(geometry::prism::НаибольшаяВысота);
    // The same limits as in the saved records, so записатьБлок has nothing to cut from what is
    // typed. A combo box that cannot be edited has no line edit, hence the test.
    if (QLineEdit* e = Комбо1.lineEdit()) e->setMaxLength(geometry::prism::НаибольшийМатериал);

    // Both images lie at 9000, beyond the form's width of 8190, and only hold the two icons until
    // Form_Load picks one.
    Изображение1.setImageStyle();
    Изображение2.setImageStyle();
    Изображение1.setPicture(kit::picture(QStringLiteral("prizma-prism")));
    Изображение2.setPicture(kit::picture(QStringLiteral("prizma-pyramid")));
    for (kit::TextBox* т : {&Текст1, &Текст4, &Текст00, &Текст2}) т->setVisible(false);

    using shared::filterKeys;
    filterKeys(L, НаборЧисло);
    filterKeys(Комбо1, НаборЧисло);
    filterKeys(Комбо3, НаборПусто);
    L.Change = [this] { AAA(); };
    Комбо3.Click = [this] { AAA(true); };
    // Typing and picking share one handler, because either can change the density.
    Комбо1.Change = Комбо1.Click = [this] { Комбо1_Change(); };
    Опция1.Click = [this] { Опция1_Click(); };
    Опция2.Click = [this] { Опция2_Click(); };
    for (int k = 0; k <= 4; ++k) {
        filterKeys(Текст5(k), НаборПусто);
        Текст5(k).DblClick = [this, k] { Текст5_DblClick(k); };
    }
    // The areas, the volume and the mass or height (the boxes are made above).
    результаты.declare({&Текст5(0), &Текст5(1), &Текст5(2), &Текст5(3), &Текст5(4)});
    Комманда2.Click = [this] { Unload(); };
}

// True only when the kind reads as exactly 1; empty or unreadable text means a pyramid. Since it
// reads Текст00 each time, that box must be filled before the first call.
bool PrismWindow::призма() const
{
    double x = 0;
    return kit::tryParseNumber(Текст00.Text(), &x) && x == 1;
}

void PrismWindow::Form_Load()
{
    PlaneFiguresWindow* ф = окноФигур();
    if (ф) {
        Текст1.setText(ф->Текст1.Text());
        Текст4.setText(ф->Текст4.Text());
        Текст00.setText(ф->Текст5.Text());
    }

    const bool пр = призма();
    const QString тело = пр ? QStringLiteral("призмы") : QStringLiteral("пирамиды");
    setCaption(пр ? QStringLiteral("Призма прямая") : QStringLiteral("Пирамида"));
    setWindowIcon(QIcon((пр ? Изображение1 : Изображение2).picture().pixmap()));
    Опция1.setCaption(QStringLiteral("массу по высоте ") + тело);
    Опция2.setCaption(QStringLiteral("высоту ") + тело + QStringLiteral(" по массе"));
    Метка0.setCaption(QStringLiteral("Основание ") + тело);
    // A pyramid gets no base, lateral or full area here, and AAA leaves those three boxes alone.
    // The volume and the mass or height move into one row at 5880 in the space this frees.
    if (!пр) {
        for (int k = 0; k <= 2; ++k) {
            Метка1(8 + k).setVisible(false);
            Текст5(k).setVisible(false);
        }
        Метка1(11).setLeft(370);
        Текст5(3).setLeft(1590);
        Метка15.Move(4870, 5880);
        Текст5(4).Move(6090, 5880);
        Комманда2.setTop(6350);
        setHeight(7300);
    }

    пин.начать(false);

    double n = 0;
    // The index must lie in 0 to 255; unreadable or out-of-range text gives 0, so the list below
    // still takes row 0.
    последнийРезультат = kit::tryParseNumber(Текст4.Text(), &n) && n >= 0 && n <= 255 ? int(n) : 0;
    // The perimeter and area are copied before the list picks and the option are set below, so
    // that a handler started by those settings already finds the base.
    if (ф) {
        P = ф->PPPP.Text();
        S = ф->SSSS.Text();
        Рисунок1.setPicture(ф->Рисунок1.picture());
    }

    Комбо1.setListIndex(ИндексСтали);
    Комбо3.setListIndex(3);
    Опция1.setValue(true);

    // The level of the dividing line, in form units. It ends up 360 below the last visible
    // given-data caption: one at 770 in the figures window lands at 820 here and puts the line at
    // 1180.
    double y = 360;
    if (ф) {
        for (int i = 0; i <= 6; ++i) {
            const kit::Label& из = ф->Метка1(i);
            kit::Label& в = Метка1(i);
            в.setCaption(из.Caption());
            в.Move(из.Left(), из.Top());
            в.setVisible(из.Visible());
            в.setForeColor(из.ForeColor());
        }
        for (int i = 0; i <= 3; ++i) {
            Метка2(i).setCaption(ф->Метка2(i).Caption() + QLatin1Char(' ') + ф->Текст2(i).Text());
            Метка2(i).setVisible(ф->Метка2(i).Visible());
            Метка2(i).setTop(ф->Метка2(i).Top() + 50);
            if (Метка2(i).Visible()) y = Метка2(i).Top() + 360;
        }
        // Row 2 takes its value from the combo box when that is shown, replacing the caption the
        // loop has just made from the text box.
        if (ф->Комбо2.Visible()) Метка2(2).setCaption(ф->Метка2(2).Caption() + QLatin1Char(' ') + ф->Комбо2.Text());
        // Starts at -1, a number none of the cases below matches, so the level found by the loop
        // then stands.
        double номер = -1;
        kit::tryParseNumber(Текст1.Text(), &номер);
        // These four figures take a fixed level instead of the one found from the captions; figure
        // 1 also gets its fourth caption from Комбо5.
        if (номер == 1) {
            y = 1500;
            Метка2(3).setCaption(ф->Метка2(3).Caption() + QStringLiteral(" = ") + ф->Комбо5.Text());
        } else if (номер == 26) {
            y = 1120;
        } else if (номер == 27) {
            y = 1880;
        } else if (номер == 29) {
            y = 1500;
        }
    }
    const int уровень = int(y);
    Линия1.setEnds(2940, уровень, 8000, уровень);
    Метка6.setTop(уровень + 100);
    // The list's bottom edge stays at 4320 while its top follows the line: level 1180 gives top
    // 1580 and height 2740. The lower limit of 0 prevents a negative height once the level passes
    // 3920.
    Список1.Move(Список1.Left(), уровень + 400, Список1.Width(), std::max(0, 4320 - (уровень + 400)));
    Список1.Clear();
    if (ф) {
        // Bounded by both arrays as well as the last index, since that index comes from text and
        // may reach 255.
        for (int i = 0; i <= последнийРезультат && i <= ф->Метка3.UBound() && i <= ф->Текст3.UBound(); ++i)
            Список1.AddItem(ф->Метка3(i).Caption() + QLatin1Char(' ') + ф->Текст3(i).Text());
    }

    // Restore; a record that is missing or does not convert ends it there.
    const geometry::prism::ПрочитанныйБлок блок = geometry::prism::прочитатьБлок();
    if (!блок.высота) return;
    L.setText(*блок.высота);
    if (!блок.сохранять) return;
    // Any stored state other than 0 counts as checked.
    Проверка2.setValue(*блок.сохранять != 0 ? 1 : 0);
    if (!блок.материал) return;
    Комбо1.setText(*блок.материал);
    Текст2.setText({});
    // With the box unchecked, the values just restored are replaced by the default steel and an
    // empty height. This step is reached only if all three records could be read.
    if (Проверка2.Value() == 0) {
        Комбо1.setListIndex(ИндексСтали);
        L.setText({});
    }
}

void PrismWindow::Form_Unload(int& cancel)
{
    (void)cancel;
    // Written whatever the check box; it decides only what the next load restores.
    geometry::prism::записатьБлок({L.Text(), Проверка2.Value(), Комбо1.Text(), Текст2.Text()});
}

void PrismWindow::Комбо1_Change()
{
    double x = 0;
    // A number is taken as the density itself, so "8" means 8 kg/dm3; other text is looked up as a
    // material name. If neither gives a value, ρ is empty and AAA decides what can still be
    // computed.
    ρ = kit::tryParseNumber(Комбо1.Text(), &x) ? std::optional<double>(x) : ПлотностьМатериала(Комбо1.Text());
    AAA(true);
}

// The two options swap the roles of L and the last result box. The text in L is kept and only read
// differently: 50 is 50 mm here and 50 kg after Опция2.
void PrismWindow::Опция1_Click()
{
    Метка7.setCaption(призма() ? QStringLiteral("Высота призмы ") : QStringLiteral("Высота пирамиды "));
    Метка15.setCaption(QStringLiteral("Масса, кг  "));
    AAA(true);
}

void PrismWindow::Опция2_Click()
{
    Метка7.setCaption(призма() ? QStringLiteral("Масса призмы, кг ") : QStringLiteral("Масса пирамиды, кг "));
    Метка15.setCaption(QStringLiteral("Высота  . .  "));
    AAA(true);
}

void PrismWindow::AAA(bool оМатериале)
{
    результаты.run([this, оМатериале] {
        // Quiet: a bad size only shows no result. A material that does not
        // read is reported when it was just typed, or a pick or an option
        // asks for the computation, wherever it stops (an emptied one is
        // being retyped). Always throws.
        const auto стоп = [&] {
            if (оМатериале && !ρ && !Комбо1.Text().isEmpty()) throw kit::inputErrorIn(Комбо1);
            throw kit::Incomplete{};
        };
        // A base with perimeter 40 and area 100, height 50 and density 8 gives a prism 200, 2000
        // and 2200 for the areas, 5000 for the volume and 0.04 kg; by mass, 0.04 leads back to
        // height 50.
        const bool пр = призма(), поВысоте = Опция1.Value();
        double высотаИлиМасса = 0;
        if (!kit::tryParseNumber(L.Text(), &высотаИлиМасса)) стоп();
        // By height, the areas and the volume need no material.
        if (!ρ && !поВысоте) стоп();
        const double k = Комбо3.Text().toInt();
        // The base as the figures window wrote it (none: no figure computed).
        double периметр = 0, площадь = 0;
        if (!kit::tryParseNumber(P, &периметр) || !kit::tryParseNumber(S, &площадь)) стоп();
        // Without a material only the by-height case gets this far. Density 1 then lets the call
        // run, and it affects nothing but the mass, which is not written.
        const auto итог = geometry::prism::рассчитать(пр, поВысоте, высотаИлиМасса, периметр, площадь, ρ.value_or(1));
        if (!итог) стоп();
        if (пр) {
            // Rounding happens only on the way to the box, so the number of decimals chosen never
            // feeds back into the other results.
            Текст5(0).setText(kit::formatNumber(ОкруглитьДо(итог->двеОснования, k)));
            Текст5(1).setText(kit::formatNumber(ОкруглитьДо(итог->боковая, k)));
            Текст5(2).setText(kit::formatNumber(ОкруглитьДо(итог->полная, k)));
        }
        Текст5(3).setText(kit::formatNumber(ОкруглитьДо(итог->объем, k)));
        // Placed after the areas and volume, which are valid without a density; the mass alone has
        // to stop here.
        if (!ρ) стоп();
        Текст5(4).setText(kit::formatNumber(ОкруглитьДо(итог->пятый, k)));
    });
}

void PrismWindow::Текст5_DblClick(int k)
{
    kit::TextBox& т = Текст5(k);
    if (т.Text().isEmpty()) {
        kit::MsgBox(QStringLiteral("выполните сначала расчет!"), kit::vbInformation, заголовок);
        return;
    }
    double x = 0;
    // Text that is not a number ends the action without a message. Otherwise the box is rewritten
    // from the parsed value first, and that text goes to the calculator.
    if (!kit::tryParseNumber(т.Text(), &x)) return;
    т.setText(kit::formatNumber(x));
    ВКалькулятор(т.Text());
}

// The name matches the one the constructor passes to kit::Form; keep the two the same.
KIT_FORM(PrismWindow, "prizma")
