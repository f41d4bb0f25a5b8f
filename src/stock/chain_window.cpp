/*
 * Works out a round-link chain from its mass, length or number of links, and can explain why there
 * is no result. runChain does the whole computation on plain text values and returns either the
 * results as shown or a reason with the box to mend, without touching a control. AA calls it when
 * an input is edited and fills the result boxes or shows the "?" button; that button calls it
 * again and throws the reason through результаты.run. Расчет only rewrites captions, so a change
 * of mode or unit has to call it as well as AA.
 */
#include "stock/chain_window.h"

#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/whole_count.h"
#include "stock/chain_calc.h"
#include "stock/stock_pictures.h"
#include "stock/stock_window_util.h"

#include <QIcon>
#include <cmath>

using namespace Модуль1;

namespace {

const QString заголовок = QStringLiteral("Нет результатов потому, что:");
// Has to stay above the messages: constants at namespace level in one source file are initialised
// from top to bottom, and those below are joined from it.
const QString перевод = QStringLiteral("\n\r");

const QString проверьтеЗнак = QStringLiteral(" - проверьте знак, отделяющий дробную часть.") + перевод
    + QStringLiteral("Что Вы поставили точку или запятую?");
// Serves for a number that does not read, a unit without a factor and arithmetic that fails in
// runChain.
const QString проверьтеДанные = проверьтеЗнак + перевод + QStringLiteral("Убедитесь, что занесены исходные данные.");
// The proportions, each naming the box that holds its size: a link typed
// width first holds its width in A and its length in B.
QString ширинаМала(bool вA)
{
    return QStringLiteral("ширина звена ") + (вA ? QStringLiteral("(А)") : QStringLiteral("(B)"))
        + QStringLiteral(" должна быть ") + перевод + QStringLiteral(" - более 3 диаметров проволоки (D)");
}
QString длинаМала(bool вB)
{
    return QStringLiteral(" - длина звена ") + (вB ? QStringLiteral("(B)") : QStringLiteral("(А)"))
        + QStringLiteral(" должна быть ") + перевод + QStringLiteral("более 4 диаметров проволоки (D)");
}
const QString массаМала = QStringLiteral(" - занесенная масса очень мала,") + перевод
    + QStringLiteral("ее величина менее массы одного звена");
const QString длинаЦепиМала = QStringLiteral(" - общая длина цепи очень мала,") + перевод
    + QStringLiteral("ее величина менее длины одного звена");
const QString количествоНоль = QStringLiteral(" - количество звеньев должно быть более 0");
const QString количествоДробное = QStringLiteral(" - количество звеньев должно быть целым");
const QString проволокаНоль = QStringLiteral(" - диаметр проволоки (D) должен быть более 0");

// A chain mass shown to 4 decimals below 0.01 kg, 3 below 1, 2 below 10,
// 1 below 999 and in whole kilograms from 999 on.
const ЛестницаОкругления лестницаМассы{{{0.01, 4}, {1, 3}, {10, 2}, {999, 1}}, 0, false};

enum class Mode { ByMass, ByLength, ByCount };

// The input a reason asks to mend.
enum class Box { Given, A, B, D };

// Either ok is set and the three texts hold the results, or reason is set and mend names the box
// for the focus. The texts must not be read without ok.
struct ChainRun {
    bool ok = false;
    QString reason;  // why there is no result
    Box mend = Box::Given;
    QString count, mass, length;  // the results as shown
};

// One run on the boxes as they stand. The reasons are looked for in the
// order the "?" button explains them: the proportions of the link first,
// then the given value.
ChainRun runChain(Mode mode, const QString& unit, const QString& given, const QString& a, const QString& b,
                  const QString& d)
{
    ChainRun r;
    const double u = stock::chainUnitFactor(unit.toStdString()).value_or(0);
    stock::ChainLink link;
    const bool okA = kit::tryParseNumber(a, &link.length);
    const bool okB = kit::tryParseNumber(b, &link.width);
    const bool okD = kit::tryParseNumber(d, &link.wire);
    double x = 0;
    const bool okX = kit::tryParseNumber(given, &x);
    // A link typed width first is the same link: its longer size is its
    // length, and a proportion names the box that holds the size at fault.
    const bool swapped = okA && okB && stock::typedWidthFirst(link);
    // Typed as A 30, B 40, D 8, the link is worked as 40 × 30 × 8, while a length at fault is
    // still to be mended in box B and a width in box A.
    if (swapped) link = stock::lengthFirst(link);
    const Box length = swapped ? Box::B : Box::A, width = swapped ? Box::A : Box::B;
    // A is not asked for yet, as the width proportion needs only B and D. With A unreadable, B 20
    // and D 8 the run reports the width, since 20 / 8 = 2.5 is not above 3.
    if (!okB || !okD) {
        r.reason = проверьтеДанные;
        r.mend = okB ? Box::D : Box::B;
    } else if (link.wire == 0) {
        // A wire of 0 reads well: the sign is not what is wrong.
        r.reason = проволокаНоль;
        r.mend = Box::D;
    } else if (!stock::widthProportionOk(link)) {
        r.reason = ширинаМала(swapped);
        r.mend = width;
    } else if (!okA || !stock::lengthProportionOk(link)) {
        // Two causes end here: an A that does not read, or a length of at most 4·D.
        r.reason = okA ? длинаМала(swapped) : проверьтеДанные;
        r.mend = okA ? length : Box::A;
    } else if (!okX || u == 0) {
        r.reason = проверьтеДанные;
    } else if (mode == Mode::ByCount && !shared::целоеКоличество(x)) {
        // Only a typed count is required to be whole; a mass or length is rounded to whole links
        // below.
        r.reason = количествоДробное;
    }
    if (!r.reason.isEmpty()) return r;

    try {
        // At about 0.03516 kg for a 40 × 30 × 8 link, 1 kg gives 28.44, so 28 links. The length
        // test above leaves an inner length A − 2·D of more than 2·D, so with a positive wire that
        // divisor cannot be 0.
        const double n = kit::checked(mode == Mode::ByMass         ? stock::linksByMass(link, x)
                                          : mode == Mode::ByLength ? stock::linksByLength(link, x, u)
                                                                   : x);
        // Less than half a link rounds to 0: 0.01 kg / 0.03516 kg is 0.28. For 0.02 kg the ratio
        // 0.57 rounds to 1 and the run goes on.
        if (n == 0) {
            r.reason = mode == Mode::ByMass ? массаМала : mode == Mode::ByLength ? длинаЦепиМала : количествоНоль;
            return r;
        }
        r.count = kit::formatNumber(n);
        // Mass and length come from the whole count, not from the typed value: the 28 links above
        // weigh 0.985 kg and measure 0.688 m, though 1 kg was given.
        r.mass = kit::formatNumber(ОкруглитьПоВеличинеПоТексту(n * stock::linkMass(link), лестницаМассы));
        r.length = kit::formatNumber(stock::chainLength(link, n, u));
        // Set last, so an exception in the lines above leaves the run without a result.
        r.ok = true;
    } catch (const kit::RuntimeError&) {
        // Not reported here: a run that overflows is one more reason the "?" button gives.
        r.reason = проверьтеДанные;
    }
    return r;
}

}  // namespace

// Members are built in the order the header declares them, so each frame must stay declared above
// the controls that take its address as their parent.
ChainWindow::ChainWindow()
    : kit::Form(QStringLiteral("Цепь_к")),
      Изображение1(this, QStringLiteral("Изображение1"), {120, 120, 2400, 1440}),
      Рамка1(this, QStringLiteral("Рамка1"), {2640, 510, 2355, 1110}, QStringLiteral("Расчет по:")),
      Опция1(&Рамка1, QStringLiteral("Опция1"), {120, 255, 2130, 255}, QStringLiteral("- массе")),
      Опция2(&Рамка1, QStringLiteral("Опция2"), {120, 525, 2130, 255}, QStringLiteral("- длине цепи")),
      Опция3(&Рамка1, QStringLiteral("Опция3"), {120, 795, 2130, 255}, QStringLiteral("- количеству звеньев")),
      Метка9(this, QStringLiteral("Метка9"), {120, 1770, 2220, 255}, QStringLiteral("Ед. изм. длины цепи")),
      Комбо1(this, QStringLiteral("Комбо1"), {2400, 1725, 1020, 315}, kit::ComboBox::DropDownList),
      Рамка2(this, QStringLiteral("Рамка2"), {120, 2160, 4875, 1620}, QStringLiteral("Исходные данные:")),
      Метка1(&Рамка2, QStringLiteral("Метка1"), {120, 345, 3120, 255}),
      Текст1(&Рамка2, QStringLiteral("Текст1"), {3360, 300, 1380, 300}),
      Метка2(&Рамка2, QStringLiteral("Метка2"), {120, 675, 3120, 255}, QStringLiteral("Длина звена (А), мм")),
      Текст2(&Рамка2, QStringLiteral("Текст2"), {3360, 630, 1380, 300}),
      Метка3(&Рамка2, QStringLiteral("Метка3"), {120, 1005, 3120, 255}, QStringLiteral("Ширина звена (В), мм")),
      Текст3(&Рамка2, QStringLiteral("Текст3"), {3360, 960, 1380, 300}),
      Метка4(&Рамка2, QStringLiteral("Метка4"), {120, 1335, 3120, 255}, QStringLiteral("Диаметр проволоки (D), мм")),
      Текст4(&Рамка2, QStringLiteral("Текст4"), {3360, 1290, 1380, 300}),
      Рамка3(this, QStringLiteral("Рамка3"), {120, 3870, 4875, 1380}, QStringLiteral("Результат")),
      Метка7(&Рамка3, QStringLiteral("Метка7"), {120, 345, 2820, 255}, QStringLiteral("Число звеньев, шт.")),
      Текст5(&Рамка3, QStringLiteral("Текст5"), {2940, 300, 1380, 300}),
      Метка6(&Рамка3, QStringLiteral("Метка6"), {120, 675, 2820, 255}),
      Текст6(&Рамка3, QStringLiteral("Текст6"), {2940, 630, 1380, 300}),
      Метка5(&Рамка3, QStringLiteral("Метка5"), {120, 1005, 2820, 255}),
      Текст7(&Рамка3, QStringLiteral("Текст7"), {2940, 960, 1380, 300}),
      Комманда1(&Рамка3, QStringLiteral("Комманда1"), {4470, 600, 300, 400}, QStringLiteral("?")),
      пин(this, 4650, 60)
{
    setCaption(QStringLiteral("Цепь круглозвенная стальная"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setWidth(5235);
    setHeight(5880);
    setWindowIcon(QIcon(kit::picture(stock::pictures::chainIcon).pixmap()));

    Изображение1.setPicture(kit::picture(stock::pictures::chainLinks));
    Комбо1.AddItems({QStringLiteral("мм"), QStringLiteral("см"), QStringLiteral("дм"), QStringLiteral("м")});
    Комманда1.setToolTipText(QStringLiteral("Почему нет результата?"));
    Комманда1.setFont(kit::font(QStringLiteral("Times New Roman"), 15.75, true));
    Комманда1.setBackColor(kit::RGB(255, 224, 192));
    for (kit::Label* l : {&Метка9, &Метка1, &Метка2, &Метка3, &Метка4, &Метка7, &Метка6, &Метка5})
        l->setTransparent(true);

    for (kit::OptionButton* o : {&Опция1, &Опция2, &Опция3}) stock::fitToCaption(*o);
    using stock::filterKeys;
    // A count takes the decimal sign too: "2,5" is no count, never 25.
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Текст1, &Текст2, &Текст3, &Текст4})
        filterKeys(*c, НаборЧисло);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Текст5, &Текст6, &Текст7}) filterKeys(*c, НаборПусто);

    // AA does not touch the captions, so without Расчет the old unit or the old meaning would
    // stand beside new figures.
    const auto расчетИРасчет = [this] {
        Расчет();
        AA();
    };
    Опция1.Click = Опция2.Click = расчетИРасчет;
    Комбо1.Click = расчетИРасчет;
    Опция3.Click = [this] { Опция3_Click(); };
    const auto aa = [this] { AA(); };
    Текст1.Change = Текст2.Change = Текст3.Change = Текст4.Change = aa;
    for (kit::TextBox* t : {&Текст5, &Текст6, &Текст7}) t->DblClick = [t] { ВКалькулятор(t->Text()); };
    // The reason goes with the focus in the box to mend; there is no result
    // to empty.
    Комманда1.Click = [this] {
        // The run is repeated on the boxes as they stand, not kept from AA, so this choice of mode
        // must match the one there.
        const Mode mode = Опция1.Value() ? Mode::ByMass : Опция2.Value() ? Mode::ByLength : Mode::ByCount;
        const ChainRun r = runChain(mode, Комбо1.Text(), Текст1.Text(), Текст2.Text(), Текст3.Text(), Текст4.Text());
        if (r.ok || r.reason.isEmpty()) return;
        kit::TextBox* boxes[] = {&Текст1, &Текст2, &Текст3, &Текст4};
        // Box lists its values in the order of this array, so Box::B, the value 2, picks Текст3. A
        // change to one order needs the same change to the other.
        kit::TextBox* mend = boxes[int(r.mend)];
        результаты.run([&] { throw kit::Failed{.text = r.reason, .focus = mend, .title = заголовок}; });
    };
    // This window's pin also recomputes after switching.
    const auto switchOnTop = пин.Рисунок.Click;
    // The pin's own handler is copied above before being replaced; without the copy this
    // assignment would discard it.
    пин.Рисунок.Click = [this, switchOnTop] {
        switchOnTop();
        AA();
    };
}

void ChainWindow::Form_Load()
{
    setBackColor(kit::RGB(245, 245, 240));
    Рамка1.setBackColor(kit::RGB(240, 255, 225));
    for (kit::OptionButton* o : {&Опция1, &Опция2, &Опция3}) o->setBackColor(Рамка1.BackColor());
    Рамка2.setBackColor(kit::RGB(255, 255, 235));
    Рамка3.setBackColor(kit::RGB(255, 245, 255));
    пин.начать(true);
    Опция1.setValue(true);
    Комбо1.setListIndex(3);
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3, &Текст4}) t->setText(QString());
    результаты.clear();
    // Reads the chosen option and the unit, so it has to come after both are set.
    Расчет();
}

// The quantity that was typed, mass or length, is captioned as refined among the results, because
// it is worked back from a whole number of links. With no option chosen the captions stay as they
// are.
void ChainWindow::Расчет()
{
    const QString unit = Комбо1.Text();
    if (Опция1.Value()) {
        Метка1.setCaption(QStringLiteral("Масса цепи, кг"));
        Метка6.setCaption(QStringLiteral("Масса цепи (уточненная), кг"));
        Метка5.setCaption(QStringLiteral("Длина цепи, ") + unit);
    } else if (Опция2.Value()) {
        Метка1.setCaption(QStringLiteral("Длина цепи, ") + unit);
        Метка6.setCaption(QStringLiteral("Масса цепи, кг"));
        Метка5.setCaption(QStringLiteral("Длина цепи (уточненная), ") + unit);
    } else if (Опция3.Value()) {
        Метка1.setCaption(QStringLiteral("Количество звеньев, шт."));
        Метка6.setCaption(QStringLiteral("Масса цепи, кг"));
        Метка5.setCaption(QStringLiteral("Длина цепи, ") + unit);
    }
}

// The number typed as a mass or length is kept and only rounded, not converted into links: 12.4 kg
// becomes 12 links. Without the rounding runChain would refuse the fraction. A 0.3 becomes 0,
// which runChain refuses as well.
void ChainWindow::Опция3_Click()
{
    Расчет();
    if (!Текст1.Text().isEmpty()) {
        double x = 0;
        // A mass or length that does not read is not judged on the switch:
        // no result, and the "?" button says why when asked.
        if (!kit::tryParseNumber(Текст1.Text(), &x)) {
            AA();
            return;
        }
        Текст1.setText(kit::formatNumber(ОкруглитьДоБуквально(x, 0)));
    }
    AA();
}

void ChainWindow::AA()
{
    const bool byCount = Опция3.Value();
    // With the count as the given value its result box would only repeat the input, so box and
    // caption are hidden. The box is still filled below.
    Текст5.setVisible(!byCount);
    Метка7.setVisible(!byCount);
    результаты.run([this] {
        const Mode mode = Опция1.Value() ? Mode::ByMass : Опция2.Value() ? Mode::ByLength : Mode::ByCount;
        const ChainRun r = runChain(mode, Комбо1.Text(), Текст1.Text(), Текст2.Text(), Текст3.Text(), Текст4.Text());
        // No result: the "?" button stands while it has a reason to give,
        // and gives it only when asked.
        Комманда1.setVisible(!r.ok && !r.reason.isEmpty());
        // The button has to be set before this throw, which leaves the lambda at once and skips
        // the result boxes.
        if (!r.ok) throw kit::Incomplete{};
        Текст5.setText(r.count);
        Текст6.setText(r.mass);
        Текст7.setText(r.length);
    });
}

KIT_FORM(ChainWindow, "Цепь_к")
