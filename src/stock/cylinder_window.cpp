/*
 * Builds the form for a cylinder or pipe, swaps its sketch and corner boxes to suit the chosen
 * shape, and works out area, volume and mass. Form_Load() sets the starting choices; after that
 * the handlers attached in the constructor drive everything. A click on a body or edge button goes
 * through Рисунок() and empties the results, and an edited size empties them too. The button, the
 * material, the unit and a picked number of decimals lead to AA(), which checks the boxes, fills a
 * stock::CylinderBody and passes it to the stock functions. Corner numbers 1 to 4 mean the same
 * edges in the boxes, the messages and the body.
 */
#include "stock/cylinder_window.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "stock/cylinder_calc.h"
#include "stock/stock_pictures.h"
#include "stock/stock_window_util.h"

using namespace Модуль1;

namespace {

const QString перевод = QStringLiteral("\n\r");

// The message of a failed corner check (1 to 4) for chamfers or radii.
QString cornerMessage(int check, bool radii)
{
    const QString какие = radii ? QStringLiteral("радиусов") : QStringLiteral("фасок");
    const QString знак = radii ? QStringLiteral("R") : QStringLiteral("Ф");
    // Corner pairs in the order failedCornerCheck() tests them: 1+2, 3+4, 1+3, 2+4. The check is
    // used as an index less one, so it must be 1 to 4; the 0 that means "fits" must not get here.
    const int first[] = {1, 3, 1, 2}, second[] = {2, 4, 3, 4};
    // The first arg() fills %1 and both places of %2, the later ones fill %3 and %4. Check 3 with
    // radii gives "Суммарный размер радиусов R1 и R3 не должен превышать ", and the limit is
    // appended below.
    const QString начало = QStringLiteral("Суммарный размер %1 %2%3 и %2%4 не должен превышать ")
                               .arg(какие, знак)
                               .arg(first[check - 1])
                               .arg(second[check - 1]);
    switch (check) {
    case 1:
    case 2: return начало + QStringLiteral("длину");
    case 3: return начало + перевод + QStringLiteral("полуразность диаметров ");
    default: return начало + перевод + QStringLiteral("полуразности диаметров ");
    }
}

}  // namespace

// The option buttons sit in two frames: Опция1 and Опция2 choose the body, Опция3 to Опция5 the
// edges, and the two choices are read independently. The corner boxes start at "0", so a corner
// left alone takes nothing off.
CylinderWindow::CylinderWindow()
    : kit::Form(QStringLiteral("Форма4")),
      метка(this, {120, 60, 2700, 300},
            {QStringLiteral("Поверх окон / включить"), QStringLiteral("Поверх всех окон / включить"),
             QStringLiteral("Поверх окон / отключить"), QStringLiteral("Поверх всех окон / отключить"),
             QStringLiteral("Поверх окон / включить"), QStringLiteral("Поверх всех окон / включить")}),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 420, 2640, 555}),
      Опция1(&Рамка1, QStringLiteral("Опция1"), {120, 210, 1260, 255}, QStringLiteral("Цилиндр")),
      Опция2(&Рамка1, QStringLiteral("Опция2"), {1440, 210, 1080, 255}, QStringLiteral("Труба")),
      Рамка2(this, QStringLiteral("Рамка2"), {120, 1020, 2640, 1035}),
      Опция3(&Рамка2, QStringLiteral("Опция3"), {120, 210, 2460, 255}, QStringLiteral("с острыми кромками")),
      Опция4(&Рамка2, QStringLiteral("Опция4"), {120, 465, 2460, 255}, QStringLiteral("с фасками")),
      Опция5(&Рамка2, QStringLiteral("Опция5"), {120, 720, 2460, 255}, QStringLiteral("с радиусами")),
      Рисунок1(this, QStringLiteral("Рисунок1"), {330, 2130, 2220, 1935}),
      И_Ц(this, QStringLiteral("И_Ц"), {0, 0, 2160, 1875}),
      И_ЦФ(this, QStringLiteral("И_ЦФ"), {0, 0, 2160, 1875}),
      И_ЦР(this, QStringLiteral("И_ЦР"), {0, 0, 2160, 1875}),
      И_Т(this, QStringLiteral("И_Т"), {0, 0, 2160, 1875}),
      И_ТФ(this, QStringLiteral("И_ТФ"), {0, 0, 2160, 1875}),
      И_ТР(this, QStringLiteral("И_ТР"), {0, 0, 2160, 1875}),
      Комманда1(this, QStringLiteral("Комманда1"), {120, 4260, 1260, 375}, QStringLiteral("Считать")),
      Комманда2(this, QStringLiteral("Комманда2"), {1500, 4260, 1260, 375}, QStringLiteral("Выход")),
      Метка3(this, QStringLiteral("Метка3"), {2880, 165, 1200, 255}, QStringLiteral("D наруж.")),
      Диаметр(this, QStringLiteral("Диаметр"), {4080, 120, 1020, 300}),
      Метка4(this, QStringLiteral("Метка4"), {2880, 525, 1200, 255}, QStringLiteral("d вн.")),
      Диаметр_в(this, QStringLiteral("Диаметр_в"), {4080, 480, 1020, 300}, QStringLiteral("0")),
      Метка5(this, QStringLiteral("Метка5"), {2880, 885, 1200, 255}, QStringLiteral(" Длина (L)")),
      Длина(this, QStringLiteral("Длина"), {4080, 840, 1020, 300}),
      Метка11(this, QStringLiteral("Метка11"), {2880, 1305, 360, 255}),
      Текст4(this, QStringLiteral("Текст4"), {3240, 1260, 780, 300}, QStringLiteral("0")),
      Метка12(this, QStringLiteral("Метка12"), {4140, 1305, 360, 255}),
      Текст5(this, QStringLiteral("Текст5"), {4500, 1260, 780, 300}, QStringLiteral("0")),
      Метка13(this, QStringLiteral("Метка13"), {2880, 1665, 360, 255}),
      Текст6(this, QStringLiteral("Текст6"), {3240, 1620, 780, 300}, QStringLiteral("0")),
      Метка14(this, QStringLiteral("Метка14"), {4140, 1665, 360, 255}),
      Текст7(this, QStringLiteral("Текст7"), {4500, 1620, 780, 300}, QStringLiteral("0")),
      Метка1(this, QStringLiteral("Метка1"), {2880, 2040, 2580, 255}, QStringLiteral("Материал или его плотность")),
      Комбо1(this, QStringLiteral("Комбо1"), {2880, 2295, 2580, 315}),
      Метка2(this, QStringLiteral("Метка2"), {2880, 2745, 1740, 255}, QStringLiteral("Единица измерения")),
      Комбо2(this, QStringLiteral("Комбо2"), {4620, 2700, 840, 315}, kit::ComboBox::DropDownList),
      Метка10(this, QStringLiteral("Метка10"), {2880, 3000, 1740, 420}, QStringLiteral("Знаков после запятой")),
      Комбо3(this, QStringLiteral("Комбо3"), {4620, 3060, 840, 315}),
      Строка1(this, QStringLiteral("Строка1"), 2820, 3495, 5505, 3495),
      Метка6(this, QStringLiteral("Метка6"), {2880, 3645, 780, 255}, QStringLiteral("Площадь")),
      Площадь(this, QStringLiteral("Площадь"), {3660, 3600, 1140, 300}),
      Текст1(this, QStringLiteral("Текст1"), {4815, 3645, 735, 255}, QStringLiteral(" ")),
      Метка7(this, QStringLiteral("Метка7"), {2880, 4005, 780, 255}, QStringLiteral("Объем")),
      Объем(this, QStringLiteral("Объем"), {3660, 3960, 1140, 300}),
      Текст2(this, QStringLiteral("Текст2"), {4815, 4005, 735, 255}, QStringLiteral(" ")),
      Метка8(this, QStringLiteral("Метка8"), {2880, 4365, 780, 255}, QStringLiteral("Масса")),
      Масса(this, QStringLiteral("Масса"), {3660, 4320, 1140, 300}),
      Текст3(this, QStringLiteral("Текст3"), {4815, 4365, 735, 255}, QStringLiteral(" "))
{
    setCaption(QStringLiteral("Цилиндр (труба)"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(false);
    setClientSize(5565, 4755);

    // The six images are never shown themselves. They hold the pictures from which Рисунок()
    // copies one into Рисунок1, so a new sketch needs both an entry here and a branch there.
    const struct {
        kit::Image* image;
        const QString& id;
    } sketches[] = {
        {&И_Ц, stock::pictures::cylinderSharp},   {&И_ЦФ, stock::pictures::cylinderChamfer},
        {&И_ЦР, stock::pictures::cylinderRadius}, {&И_Т, stock::pictures::pipeSharp},
        {&И_ТФ, stock::pictures::pipeChamfer},    {&И_ТР, stock::pictures::pipeRadius},
    };
    for (const auto& s : sketches) {
        s.image->setPicture(kit::picture(s.id));
        s.image->setVisible(false);
    }
    Рисунок1.setBackColor(Qt::white);

    Комбо1.AddItems(НазванияМатериалов59());
    Комбо1.setToolTipText(QStringLiteral("Выберите необходимый материал или введите значение плотности"));
    Комбо2.AddItems({QStringLiteral("мм"), QStringLiteral("см"), QStringLiteral("дм"), QStringLiteral("м")});
    for (int k = 0; k <= 15; ++k) Комбо3.AddItem(QString::number(k));

    stock::useFontEverywhere(*this, stock::boldSansSerif());
    // Set after the common font, so that this one is what the label keeps.
    метка.Метка.setFont(kit::font(QStringLiteral("MS Sans Serif"), 9.75, true));
    Метка10.setWordWrap(true);
    for (kit::Label* l : {&Метка3, &Метка4, &Метка5, &Метка11, &Метка12, &Метка13, &Метка14, &Метка1, &Метка2, &Метка10,
                          &Метка6, &Метка7, &Метка8, &Текст1, &Текст2, &Текст3})
        l->setTransparent(true);

    // Done once the fonts are assigned, since the room a caption needs depends on its font.
    for (kit::OptionButton* o : {&Опция1, &Опция2, &Опция3, &Опция4, &Опция5}) stock::fitToCaption(*o);
    using stock::filterKeys;
    // Комбо1 is filtered as a number although it lists names, because what is typed there by hand
    // is a density.
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Диаметр, &Диаметр_в, &Длина, &Текст4, &Текст5, &Текст6,
                                                                &Текст7, &Комбо1})
        filterKeys(*c, НаборЧисло);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Площадь, &Объем, &Масса}) filterKeys(*c, НаборПусто);

    // A changed size empties the results without computing new ones, so old figures do not stand
    // beside new sizes.
    const auto очистить = [this] { результаты.clear(); };
    for (kit::TextBox* t : {&Диаметр, &Диаметр_в, &Длина, &Текст4, &Текст5, &Текст6, &Текст7}) t->Change = очистить;
    // Besides hiding the inner diameter, this sets it to 0, which turns the pipe formulas into
    // those of a solid cylinder. The explicit clear() covers the case where the box already held 0
    // and its text does not change.
    Опция1.Click = [this] {
        Рисунок();
        Диаметр_в.setVisible(false);
        Метка4.setVisible(false);
        Диаметр_в.setText(QStringLiteral("0"));
        результаты.clear();
    };
    // The inner diameter reappears with whatever the box holds, "0" after a solid cylinder. A pipe
    // with d = 0 passes the diameter check in AA() for a positive D.
    Опция2.Click = [this] {
        Рисунок();
        Диаметр_в.setVisible(true);
        Метка4.setVisible(true);
        результаты.clear();
        Диаметр.SetFocus();
    };
    // Corner sizes are left in their boxes here, so switching between chamfers and radii keeps the
    // numbers typed. AA() zeroes them when it runs with sharp edges.
    Опция3.Click = Опция4.Click = Опция5.Click = [this] {
        Рисунок();
        результаты.clear();
    };
    const auto aa = [this] { AA(); };
    // Both events are needed: Change follows a density being typed, Click a material picked from
    // the list.
    Комбо1.Change = Комбо1.Click = aa;
    Комбо2.Click = aa;
    Комбо3.Click = aa;
    // Typed decimals take effect at the next computation; until then the
    // results rounded the old way do not stand beside them.
    Комбо3.Change = очистить;
    Комманда1.Click = aa;
    Комманда2.Click = [this] { Unload(); };
    // The pointer is captured by value because the loop variable is gone by the time of the double
    // click; the text is read at that moment.
    for (kit::TextBox* t : {&Площадь, &Объем, &Масса}) t->DblClick = [t] { ВКалькулятор(t->Text()); };
}

// Starts with a sharp-edged solid cylinder of structural steel in millimetres, shown to three
// decimals. Диаметр and Длина are given no text here or in the constructor, so the user has to
// fill them before AA() has anything to compute.
void CylinderWindow::Form_Load()
{
    setBackColor(kit::RGB(250, 250, 245));
    Опция1.setValue(true);
    Опция3.setValue(true);
    метка.начать();
    Комбо1.setText(QStringLiteral("Сталь конструкционная"));
    Комбо2.setText(QStringLiteral("мм"));
    Комбо3.setText(QStringLiteral("3"));
    for (kit::TextBox* t : {&Текст4, &Текст5, &Текст6, &Текст7}) t->setText(QStringLiteral("0"));
}

void CylinderWindow::Рисунок()
{
    const bool chamfers = Опция4.Value(), radii = Опция5.Value();
    // Form_Load() sets the body before the edges, so a click raised by the first finds no edge
    // button chosen. The sketch then waits for the second.
    if (!Опция3.Value() && !chamfers && !radii) return;
    const bool pipe = Опция2.Value();
    // Body first, then edges, with sharp as the remaining case: a pipe with radii takes И_ТР, a
    // sharp cylinder И_Ц.
    const kit::Image& sketch = pipe ? (chamfers ? И_ТФ : radii ? И_ТР : И_Т) : (chamfers ? И_ЦФ : radii ? И_ЦР : И_Ц);
    Рисунок1.setPicture(sketch.picture());

    // Corners 3 and 4 lie on the bore, so they need a pipe as well as worked edges. A chamfered
    // cylinder shows Ф1 and Ф2, a chamfered pipe Ф1 to Ф4, and sharp edges show none.
    const bool outer = chamfers || radii, inner = outer && pipe;
    const QString mark = radii ? QStringLiteral("R") : QStringLiteral("Ф");
    kit::Label* labels[] = {&Метка11, &Метка12, &Метка13, &Метка14};
    kit::TextBox* boxes[] = {&Текст4, &Текст5, &Текст6, &Текст7};
    for (int i = 0; i < 4; ++i) {
        const bool shown = i < 2 ? outer : inner;
        if (shown) labels[i]->setCaption(mark + QString::number(i + 1));
        labels[i]->setVisible(shown);
        boxes[i]->setVisible(shown);
    }
}

// Works in a fixed order: reject empty boxes and impossible diameters, zero what does not apply,
// read the sizes, check the corners, write area and volume, and last the mass. A bad input leaves
// the lambda as an exception, and kit::Failed carries both the message and the box concerned.
void CylinderWindow::AA()
{
    результаты.run([this] {
        // An emptied box is being retyped.
        kit::needFilled({&Текст4, &Текст5, &Текст6, &Текст7, &Диаметр, &Длина, &Диаметр_в});
        const bool pipe = Опция2.Value();
        if (pipe) {
            // The outer diameter first: the upper box takes the focus when neither reads.
            const double наружный = kit::typedNumber(Диаметр);
            // Equal diameters are refused too, since they leave no wall: D = 50 with d = 50 fails,
            // d = 49 passes.
            if (kit::typedNumber(Диаметр_в) >= наружный)
                throw kit::Failed{QStringLiteral("Внутренний диаметр должен быть меньше наружного"), &Диаметр_в};
        }
        // Boxes that do not apply are zeroed before any result is written,
        // since their change empties the results.
        if (!pipe)
            for (kit::TextBox* t : {&Диаметр_в, &Текст6, &Текст7}) t->setText(QStringLiteral("0"));
        // failedCornerCheck() does not know the edge kind, so leftover corner sizes would still be
        // tested. With L = 50, two hidden chamfers of 30 would add up to 60 and stop a sharp-edged
        // cylinder.
        if (Опция3.Value())
            for (kit::TextBox* t : {&Текст4, &Текст5, &Текст6, &Текст7}) t->setText(QStringLiteral("0"));

        stock::CylinderBody body;
        body.outer = kit::typedNumber(Диаметр);
        body.inner = kit::typedNumber(Диаметр_в);
        body.length = kit::typedNumber(Длина);
        // Must follow the order of CylinderBody::corner: outer left, outer right, inner left,
        // inner right.
        kit::TextBox* corners[] = {&Текст4, &Текст5, &Текст6, &Текст7};
        for (int i = 0; i < 4; ++i) body.corner[i] = kit::typedNumber(*corners[i]);
        const stock::EdgeKind edges = Опция4.Value() ? stock::EdgeKind::Chamfer
            : Опция5.Value()                         ? stock::EdgeKind::Radius
                                                     : stock::EdgeKind::Sharp;
        // The focus goes to the first corner of the pair whose sum is too large.
        if (const int failed = stock::failedCornerCheck(body)) {
            kit::TextBox* first[] = {&Текст4, &Текст6, &Текст4, &Текст5};
            throw kit::Failed{cornerMessage(failed, edges == stock::EdgeKind::Radius), first[failed - 1]};
        }

        // The unit factor enters just the mass. Area and volume stay in the square and cube of the
        // unit the sizes were typed in.
        const double f = МножительОбъема(Комбо2.Text());
        // Both values are computed before either box is written, so a failure in the second does
        // not leave an area standing alone. A sharp solid cylinder with D = 100 and L = 200 gives
        // an area of 25000π, shown as 78539.816 at three decimals, and a volume of 500000π, shown
        // as 1570796.327.
        const double S = kit::checked(stock::cylinderArea(body, edges));
        const double V = kit::checked(stock::cylinderVolume(body, edges));
        Площадь.setText(kit::formatNumber(stock::roundedTo(ОкруглитьДо, S, Комбо3)));
        Объем.setText(kit::formatNumber(stock::roundedTo(ОкруглитьДо, V, Комбо3)));
        stock::captionUnits(Текст1, Текст2, Текст3, Комбо2.Text());

        // The material is read only for the mass: an emptied one is being
        // retyped, any other text that names none is reported.
        kit::needFilled({&Комбо1});
        const std::optional<double> ρ = ПлотностьМатериала(Комбо1.Text());
        if (!ρ) throw kit::inputErrorIn(Комбо1);
        // Uses the unrounded V, not the text in Объем. With no decimals, D = 1 and L = 1 show a
        // volume of 1, yet the mass is taken from 0.785.
        Масса.setText(kit::formatNumber(stock::roundedTo(ОкруглитьДо, V * *ρ * f, Комбо3)));
    });
}

// The same form name that the constructor passes to kit::Form.
KIT_FORM(CylinderWindow, "Форма4")
