/*
 * Works out the rows of a cutting template for a pipe end and lists them beside a sketch whose
 * boxes take the sizes. A click on an option or its outline goes through вид, which swaps the
 * sketch and the scheme. Комманда1_Click then reads the boxes, throws kit::Failed on sizes it
 * can't use, and fills Метка2, Метка3 and Список1. Those three outputs belong to результаты, which
 * is cleared when an input box, the mode in Комбо1 or the kind changes. A row pairs a distance
 * along the development with a height, and the rows cover half the circumference.
 */
#include "blanks/pipe_bend_window.h"

#include "blanks/pipe_bend_calc.h"
#include "blanks/window_printing.h"
#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/style.h"
#include "kit/vb.h"
#include "shell/shared/constants.h"
#include "shell/shared/module1.h"
#include "shell/shared/window_helpers.h"

#include <cmath>

using namespace Модуль1;
using namespace blanks;

namespace {

const QColor фон(255, 230, 200);
const QString габариты = QStringLiteral("Габаритные размеры");
const QString отрезок = QStringLiteral("Длина 1 отрезка");
// The row for abscissa 0 is fixed text with its own padding; it does not go through СтрокаОтвода.
const QString перваяСтрока = QStringLiteral("        0 - ");

QString число(double x) { return kit::formatNumber(x); }
double значение(const kit::Control& c) { return kit::parseNumber(c.displayText()); }
// k is the number of decimals kept. The value passes through kit::checked first, so the rounding
// works on a checked number.
double до(double x, int k) { return ОкруглитьДоБуквально(kit::checked(x), k); }

// A size the template cannot be drawn for: two lines titled "Внимание!".
kit::Failed Внимание(const QString& первая, const QString& вторая, kit::Control* фокус = nullptr)
{
    return kit::Failed{первая + QChar(13) + вторая, фокус, QStringLiteral("Внимание!"), kit::vbInformation};
}

// A pipe rolled from sheet needs a bore.
kit::Failed стенка(kit::Control& b) { return kit::Failed{QStringLiteral("стенка должна быть менее радиуса!"), &b}; }

// A pipe of no diameter has nothing to develop.
void проверитьДиаметр(double Dн, kit::Control& D)
{
    // Written as a negated comparison so that a NaN is refused along with zero and negative
    // values. The callers run it before D is used as a divisor.
    if (!(Dн > 0)) throw kit::Failed{QStringLiteral("диаметр D должен быть более 0!"), &D};
}

}  // namespace

QString СтрокаОтвода(const QString& x, const QString& y)
{
    // A text of five characters gets two spaces. One longer than seven gets none: the max keeps
    // the count from going negative, so a long number pushes its row to the right and is not cut.
    return QString(std::max<qsizetype>(0, 7 - x.size()), QLatin1Char(' ')) + x + QStringLiteral(" - ") + y;
}

// D, H1, H2 and b lie over the sketches, and their places are tied to the constants in the
// pictures' code. At 15 units to a pixel, D stands (1920 - 120) / 15 = 120 px from the sketch's
// left edge and (1725 - 1560) / 15 = 11 px from its top, which is where the dimension line is
// drawn to meet it. Move a box and its constant together. Members are built in the header's order,
// which puts the sketches ahead of the boxes laid over them.
PipeBendWindow::PipeBendWindow()
    : kit::Form(QStringLiteral("Форма31")),
      Рисунок1(this, QStringLiteral("Рисунок1"), {120, 120, 2055, 735}),
      Изображение1(&Рисунок1, QStringLiteral("Изображение1"), {120, 0, 480, 480}),
      Изображение2(&Рисунок1, QStringLiteral("Изображение2"), {840, 0, 480, 480}),
      Изображение3(&Рисунок1, QStringLiteral("Изображение3"), {1560, 0, 480, 480}),
      Опция1(&Рисунок1, QStringLiteral("Опция1"), {240, 480, 255, 255}),
      Опция2(&Рисунок1, QStringLiteral("Опция2"), {960, 480, 255, 255}),
      Опция3(&Рисунок1, QStringLiteral("Опция3"), {1680, 480, 255, 255}),
      Метка1(this, QStringLiteral("Метка1"), {2280, 120, 1335, 255}, QStringLiteral("Развертка")),
      Комбо1(this, QStringLiteral("Комбо1"), {3600, 120, 1455, 360}),
      Метка4(this, QStringLiteral("Метка4"), {2280, 600, 1695, 255}, QStringLiteral("Кол-во частей")),
      N(this, QStringLiteral("N"), {4080, 600, 615, 300}, QStringLiteral("16")),
      Метка2(this, QStringLiteral("Метка2"), {120, 885, 5055, 300}, габариты),
      Метка3(this, QStringLiteral("Метка3"), {120, 1200, 4935, 300}, отрезок),
      Труба_К(this, QStringLiteral("Труба_К"), {120, 1560, 4830, 3405}),
      Труба_П(this, QStringLiteral("Труба_П"), {120, 1560, 4830, 3405}),
      Труба_Р(this, QStringLiteral("Труба_Р"), {120, 1560, 4830, 3405}),
      D(this, QStringLiteral("D"), {1920, 1725, 975, 285}),
      H2(this, QStringLiteral("H2"), {3960, 2625, 855, 285}),
      H1(this, QStringLiteral("H1"), {150, 3255, 735, 285}),
      b(this, QStringLiteral("b"), {2400, 4485, 735, 285}),
      График_1(this, QStringLiteral("График_1"), {5160, 120, 1800, 1125}),
      График_2(this, QStringLiteral("График_2"), {5160, 120, 1800, 1125}),
      График_3(this, QStringLiteral("График_3"), {5160, 120, 1800, 1125}),
      Метка5(this, QStringLiteral("Метка5"), {5160, 1320, 1815, 375}, QStringLiteral("      Xi      Yi")),
      Список1(this, QStringLiteral("Список1"), {5160, 1560, 1815, 3930}),
      Комманда1(this, QStringLiteral("Комманда1"), {120, 5160, 1335, 350}, QStringLiteral("Считать")),
      Комманда3(this, QStringLiteral("Комманда3"), {1800, 5160, 1335, 350}, QStringLiteral("Печатать")),
      Комманда2(this, QStringLiteral("Комманда2"), {3480, 5160, 1455, 350}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Отводы"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setMinButton(false);
    setClientSize(7140, 5670);

    const QFont мелкий = kit::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QFont крупный = kit::font(QStringLiteral("MS Sans Serif"), 9.75, true);
    for (kit::Control* c :
         std::initializer_list<kit::Control*>{&Комманда1, &Комманда2, &Комманда3, &Список1, &b, &D, &H1, &H2})
        c->widget()->setFont(мелкий);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Метка1, &Метка2, &Метка3, &Метка4, &Метка5, &N,
                                                                &Комбо1, &Опция1, &Опция2, &Опция3})
        c->widget()->setFont(крупный);
    for (kit::TextBox* t : {&N, &D, &H1, &H2, &b}) t->setAlignment(kit::AlignCenter);
    Рисунок1.setBorder(false);
    Комбо1.AddItems({QStringLiteral("шаблона"), QStringLiteral("трубы")});
    Комманда1.setBackColor(kit::RGB(192, 255, 192));
    Комманда3.setBackColor(kit::RGB(255, 192, 255));
    Комманда2.setBackColor(kit::RGB(255, 128, 0));
    // The boxes are declared as D, H2, H1, b, so the order of creation would visit the right
    // height before the left one. Each call places its second control after its first, so the
    // calls have to run from the start of the chain to its end.
    QWidget::setTabOrder(&Комбо1, &N);
    QWidget::setTabOrder(&N, &D);
    QWidget::setTabOrder(&D, &H1);
    QWidget::setTabOrder(&H1, &H2);
    QWidget::setTabOrder(&H2, &b);
    QWidget::setTabOrder(&b, &Комманда1);

    shared::filterKeys(N, НаборЧисло);
    for (kit::TextBox* t : {&D, &H1, &H2, &b}) shared::filterKeys(*t, НаборЧисло);
    shared::filterKeys(Список1, НаборПусто);
    // Rows of other inputs must not stand beside these on the window or its print.
    результаты.keepTitles({&Метка2, &Метка3});
    // Each input drops the old result as soon as it changes, before anything is recomputed.
    for (kit::TextBox* t : {&N, &D, &H1, &H2, &b}) t->Change = [this] { результаты.clear(); };
    Комбо1.Change = Комбо1.Click = [this] { результаты.clear(); };

    // The outline and the option under it share one handler, so a click on either selects the
    // kind.
    Изображение1.Click = Опция1.Click = [this] { Вид1(); };
    Изображение2.Click = Опция2.Click = [this] { Вид2(); };
    Изображение3.Click = Опция3.Click = [this] { Вид3(); };
    Комманда1.Click = [this] { Комманда1_Click(); };
    Комманда3.Click = [this] { Комманда3_Click(); };
    Комманда2.Click = [this] { Unload(); };
}

void PipeBendWindow::Form_Load()
{
    Изображение1.setPicture(kit::picture(QStringLiteral("bend-kind1")));
    Изображение2.setPicture(kit::picture(QStringLiteral("bend-kind2")));
    Изображение3.setPicture(kit::picture(QStringLiteral("bend-kind3")));
    Труба_К.setPicture(kit::picture(QStringLiteral("bend-pipe1")));
    Труба_П.setPicture(kit::picture(QStringLiteral("bend-pipe2")));
    Труба_Р.setPicture(kit::picture(QStringLiteral("bend-pipe3")));
    График_1.setPicture(kit::picture(QStringLiteral("bend-scheme1")));
    График_2.setPicture(kit::picture(QStringLiteral("bend-scheme2")));
    График_3.setPicture(kit::picture(QStringLiteral("bend-scheme3")));
    Опция1.setValue(true);
    Труба_П.setVisible(false);
    График_2.setVisible(false);
    setBackColor(фон);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Метка1, &Метка2, &Метка3, &Метка4, &Метка5, &Рисунок1,
                                                                &Опция1, &Опция2, &Опция3})
        c->setBackColor(фон);
}

// k counts from 0, while Вид1 to Вид3 count from 1. The three arrays are parallel: the same index
// must give the option, sketch and scheme of one kind. The loop sets the visibility of all three
// pairs, so just one pair is left showing whatever was visible before.
void PipeBendWindow::вид(int k)
{
    результаты.clear();
    kit::OptionButton* опции[3] = {&Опция1, &Опция2, &Опция3};
    kit::Image* трубы[3] = {&Труба_К, &Труба_П, &Труба_Р};
    kit::Image* графики[3] = {&График_1, &График_2, &График_3};
    опции[k]->setValue(true);
    for (int i = 0; i < 3; ++i) {
        трубы[i]->setVisible(i == k);
        графики[i]->setVisible(i == k);
    }
}

// The first kind also puts the mode back to the template; the other two leave Комбо1 as the user
// set it.
void PipeBendWindow::Вид1()
{
    вид(0);
    Комбо1.setText(QStringLiteral("шаблона"));
}

void PipeBendWindow::Вид2() { вид(1); }

void PipeBendWindow::Вид3() { вид(2); }

void PipeBendWindow::Комманда1_Click()
{
    // A throw inside this body leaves the remaining steps undone, so each check stands ahead of
    // the arithmetic that relies on it.
    результаты.run([this] {
        const double n = значение(N);
        switch (blanks::divisionsFault(n)) {
        case blanks::DivisionsFault::None: break;
        case blanks::DivisionsFault::TooFew:
            throw Внимание(QStringLiteral("Уточните количество частей."), QStringLiteral("Их должно быть не менее 2!"),
                           &N);
        case blanks::DivisionsFault::TooMany:
            throw Внимание(QStringLiteral("Уточните количество частей."),
                           QStringLiteral("Их должно быть не более %1!").arg(число(blanks::mostDivisions)), &N);
        case blanks::DivisionsFault::Odd:
            throw Внимание(QStringLiteral("Уточните количество частей."),
                           QStringLiteral("Это должно быть четное число!"), &N);
        }
        // The list is sized to its rows, 200 units each plus 40. For n = 16 there are 16 / 2 + 1 =
        // 9 rows, which gives 1840. Above 40 parts the height stays at 3930.
        Список1.setHeight(n <= 40 ? int((n / 2 + 1) * 200 + 40) : 3930);
        const int вид = Опция1.Value() ? 1 : Опция2.Value() ? 2 : Опция3.Value() ? 3 : 0;
        if (вид == 0) return;
        // In template mode the wall counts as 0 and b is not read, so it may be left empty.
        // Otherwise the wall is taken off the diameter and the development is that of the pipe
        // itself.
        const bool шаблон = Комбо1.Text() == QStringLiteral("шаблона");
        if (вид == 1 || вид == 2) {
            const double h1 = значение(H1);
            const double h2 = значение(H2);
            // Equal heights pass: the slope k is then 0 in pipe mode.
            if (h2 < h1)
                throw Внимание(QStringLiteral("Проставьте высоты соответственно эскизу."),
                               QStringLiteral("Левая высота должна быть меньше правой!"), &H1);
            const double Dн = значение(D);
            проверитьДиаметр(Dн, D);
            const double толщина = шаблон ? 0 : значение(b);
            // A wall of exactly half the diameter is refused too, since the bore would be gone:
            // for D = 100, 50 fails and 49 passes.
            if (!шаблон && толщина >= Dн / 2) throw стенка(b);
            const double d = Dн - толщина;
            const double L = до(Пи * d, 1);
            const double R = d / 2;
            // k is the rise of the cut per unit of diameter. With h1 = 100, h2 = 150 and D = 100
            // it is 0.5, so a wall of 10 brings Hmax down from 150 to 145. The template takes h2
            // as it is.
            const double k = шаблон ? 1 : kit::Div(h2 - h1, Dн);
            const double Hmax = шаблон ? до(h2, 1) : до(h2 - толщина * k, 1);
            // The caption is built from the title constant, not from the label's present text, so
            // a second run does not append to the first.
            Метка2.setCaption(габариты + QStringLiteral(" - ") + число(L) + QStringLiteral(" x ") + число(Hmax));
            Метка3.setCaption(отрезок + QStringLiteral(" - ") + число(до(kit::Div(Пи * d, n), 2)));
            // The step keeps five decimals because it is multiplied by i below; the two-decimal
            // figure in Метка3 would build up an error along the rows. For d = 90 and n = 16 the
            // label shows 17.67 and the step is 17.67146.
            const double s = до(kit::Div(Пи * d, n), 5);
            Список1.AddItem(перваяСтрока + число(вид == 1 ? Hmax : Hmax / 2));
            // i stops at n / 2, half the development, because the other half mirrors it. With the
            // step 17.67146, row 8 lands at 141.4.
            for (int i = 1; i <= n / 2; ++i) {
                const double X = i * s < L ? i * s : L;
                double x, y;
                if (вид == 1) {
                    x = до(X, 1);
                    // The ordinate is the cut's height reflected between h1 and Hmax: with 100 and
                    // 150, a height of 100 gives 150 and a height of 150 gives 100. Here the
                    // height is taken at the rounded abscissa, unlike in the other branch.
                    y = до(Hmax + h1 - высотаКосогоСреза(шаблон, x, R, h1, h2, k), 1);
                } else {
                    // This kind is cut at both ends, so ordinates run from the middle line and are
                    // halved: heights of 100 and 150 give 75 and 50. The height is taken at the
                    // unrounded X and rounded before the halving; another order could change the
                    // last digit.
                    const double Y = до(высотаКосогоСреза(шаблон, X, R, h1, h2, k), 1);
                    x = до(X, 1);
                    y = до(Hmax / 2 + h1 / 2 - Y / 2, 1);
                }
                Список1.AddItem(СтрокаОтвода(число(x), число(y)));
            }
        } else {
            const double h1 = значение(H1);
            const double Dн = значение(D);
            проверитьДиаметр(Dн, D);
            const double h2 = значение(H2);
            // For this kind the H1 box holds the radius of the cut. This check has to precede the
            // arcsine and the square roots below, which need that radius to be more than half the
            // diameter.
            switch (blanks::saddleFault(h1, h2, Dн)) {
            case blanks::SaddleFault::None: break;
            case blanks::SaddleFault::Radius:
                throw Внимание(QStringLiteral("Уточните значение вырезаемого радиуса и диаметра"),
                               QStringLiteral("Радиус должен превышать половину диаметра!"), &H1);
            case blanks::SaddleFault::Height:
                // The limit is named with shared::вверх, because a figure rounded down could name
                // a height that is still too small.
                throw kit::Failed{QStringLiteral("высота H2 должна быть не менее глубины выреза, ")
                                      + kit::formatNumber(НазванныйПредел(blanks::saddleDepth(h1, Dн), shared::вверх))
                                      + u'!',
                                  &H2};
            }
            const double толщина = шаблон ? 0 : значение(b);
            if (!шаблон && толщина >= Dн / 2) throw стенка(b);
            const double d = Dн - толщина;
            const double α0 = kit::checked(арксинус(d / 2 / h1));
            // Rounded to a whole number here and used just as the ceiling for the abscissas; the
            // label rounds the development separately to one decimal.
            const double L = до(Пи * d, 0);
            // The height is carried from the outer diameter to the reduced one by the difference
            // of two arc heights. With h1 = 100, D = 120, d = 100 and h2 = 200 it is 80 + (200 -
            // 86.6) = 193.4. In template mode it stays h2.
            const double C = шаблон ? h2 : kit::Sqr(h1 * h1 - Dн * Dн / 4) + (h2 - kit::Sqr(h1 * h1 - d * d / 4));
            Метка2.setCaption(габариты + QStringLiteral(" - ") + число(до(Пи * d, 1)) + QStringLiteral(" x ")
                              + число(до(C, 1)));
            const double Hmax = до(C, 1);
            Метка3.setCaption(отрезок + QStringLiteral(" - ") + число(до(kit::Div(Пи * d, n), 2)));
            const double s = до(kit::Div(Пи * d, n), 5);
            Список1.AddItem(перваяСтрока + число(Hmax));
            for (int i = 1; i <= n / 2; ++i) {
                const double X = до(i * s < L ? i * s : L, 1);
                // The angle comes from the row's number and not from the rounded abscissa: row 4
                // of 16 is at a quarter turn, and the last row at a half turn.
                const double φ = ДваПи * i / n;
                Список1.AddItem(СтрокаОтвода(число(X), число(до(ординатаСедла(C, h1, d, φ, α0), 1))));
            }
        }
    });
}

void PipeBendWindow::Комманда3_Click()
{
    // The buttons and the kind panel go into the hidden set and the labels into the recoloured
    // one. The sketch, the schemes and the list are in none of the sets.
    НастройкиПечати п;
    п.проверить = {&b, &D, &H1, &H2};
    п.скрыть = {&Комманда1, &Комманда2, &Комманда3, &Рисунок1};
    п.перекрасить = {&Метка1, &Метка2, &Метка3, &Метка4, &Метка5};
    ПечатьОкна(*this, п);
}

KIT_FORM(PipeBendWindow, "Форма31")
