/*
 * Lays out holes on a circle, on a line or in a grid from typed sizes, and shows their centres as
 * a table, a picture and text for the clipboard. Input passes through three stages in a fixed
 * order: пересчитать judges the counts, судитьРазмеры the diameter, pitches and turns that depend
 * on them, and AA the remaining places, after which it fills the table. Each stage leaves its
 * result in members that the next one reads, along with a flag saying it was refused. AA also
 * leaves the accepted layout in m_shown, from which the paint handler draws the holes.
 */
#include "geometry/hole_circle_window.h"

#include "geometry/hole_rows_picture.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/clipboard.h"
#include "kit/rational.h"
#include "kit/sketch.h"
#include "kit/vb.h"
#include "shell/shared/constants.h"
#include "shell/shared/limits.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/whole_count.h"
#include "shell/shared/window_helpers.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

using namespace Модуль1;
using kit::LineKind;
using kit::Sketch;
namespace holes = geometry::holes;

namespace {

// The picture: the circle of holes with its axes; the holes are drawn over
// it for the inputs shown.
constexpr int kSize = 200;
// In pixels of the 200-pixel square. The radius of 66 leaves 34 pixels on each side for the hole
// numbers, whose own circle reaches at most 66 + 6 + 9 = 81, and for the axis arrows.
constexpr QPointF kCentre{100, 100};
constexpr double kRadius = 66;
// The room a number of up to three digits takes along the circle, in pixels.
constexpr double kLabelRoom = 16;

// Registered under the name by which AA asks for it, so the two strings must stay equal. Only the
// axes and the circle are here; the holes come from a separate pixmap.
const kit::PictureRegistration circlePicture("hole-circle", [] {
    return Sketch::make(kSize, kSize, [](Sketch& s) {
        s.centreLine({12, kCentre.y()}, {kSize - 16.0, kCentre.y()});
        s.centreLine({kCentre.x(), kSize - 12.0}, {kCentre.x(), 16});
        s.setColor(QColor(0, 0, 128));
        s.arrowhead({kSize - 8.0, kCentre.y()}, 0);
        s.arrowhead({kCentre.x(), 8}, 90);
        // The centre lines end 16 pixels from the edge and the arrowheads are placed 8 from it;
        // these thin lines bridge the gap.
        s.line({kSize - 16.0, kCentre.y()}, {kSize - 8.0, kCentre.y()}, LineKind::Thin);
        s.line({kCentre.x(), 16}, {kCentre.x(), 8}, LineKind::Thin);
        s.text({kSize - 10.0, kCentre.y() + 4}, QStringLiteral("X"), kit::Anchor::TopRight);
        s.text({kCentre.x() + 5, 6}, QStringLiteral("Y"), kit::Anchor::TopLeft);
        s.setColor(Qt::black);
        s.circle(kCentre, kRadius, LineKind::Centre);
    });
});

// A coordinate or an angle with three decimals (no minus before a nought).
QString сТремяЗнаками(double x) { return kit::formatPicture(x, QStringLiteral("0.000")); }

// An angle to three decimals within one turn: a hair below 360° is 0°, as
// the hole is.
QString углом(double a)
{
    // Rounding comes before the comparison: 359.9996 becomes 360 and is shown as 0.000, while
    // 359.9994 stays 359.999. Comparing first would let 360.000 into the table.
    const double показано = ОкруглитьДо(a, 3);
    return сТремяЗнаками(показано >= 360 ? показано - 360 : показано);
}

// A string longer than the width is kept whole, not cut, and pushes the rest of its row to the
// right, so the widths must hold the longest value.
QString вСтолбец(const QString& s, int width) { return s.rightJustified(width, u' '); }

// The table's columns by layout, its header and rows alike: the number, the
// angle on a circle or the row and column in a grid, then X and Y.
const QList<int> столбцыКруга{4, 12, 15, 15}, столбцыПрямой{4, 15, 15}, столбцыСетки{4, 6, 9, 15, 15};

// The widths are taken by the index of the field, so the list needs at least as many entries as
// there are fields.
QString вСтолбцы(const QStringList& поля, const QList<int>& ширины)
{
    QString s;
    for (int i = 0; i < поля.size(); ++i) s += вСтолбец(поля[i], ширины[i]);
    return s;
}

// The numbers a picture labels holes by, at least this many apart: the
// first of these that leaves a label room beside the next.
int шагПодписей(double пикселейНаОтверстие)
{
    // With 360 holes sharing the circle, neighbours stand 77.5 · π/180 ≈ 1.35 pixels apart at the
    // labels: 10 of them give 13.5, too little for 16, and 15 give 20.3, so every fifteenth number
    // is a candidate.
    for (int шаг : {1, 2, 5, 10, 15, 20, 30, 45, 60, 90, 120, 180})
        if (шаг * пикселейНаОтверстие >= kLabelRoom) return шаг;
    // Reached when even 180 steps are shorter than a label, at pitches below about 0.066°. Besides
    // the first hole only number 360 can then be labelled.
    return 360;
}

// Spaces alone count as empty here, while илиНоль gives 0 only for a box without a single
// character and passes anything else to kit::typedNumber.
bool заполнено(const kit::TextBox& t) { return !t.Text().trimmed().isEmpty(); }

// An emptied box is the default, 0; anything else is judged as typed.
double илиНоль(kit::TextBox& t) { return t.Text().isEmpty() ? 0.0 : kit::typedNumber(t); }

// Makes the pronoun of a refusal agree with its noun: «он должен» for a pitch or a diameter, «она
// должна» for a coordinate.
enum class Род { Мужской, Женский };
// Chooses between «не менее» and «не более» in the refusal.
enum class Конец { Наименьший, Наибольший };

// A size refused by the end it passes, with the figure named; `при` says
// what that end follows where it follows other inputs.
kit::Failed отказРазмера(kit::TextBox& t, const QString& что, Род род, Конец конец, double названо,
                         const QString& единица, const QString& при = {})
{
    // With a condition the text reads, for a pitch of 70° and 6 holes: «Уточните шаг: при 6
    // отверстиях он должен быть не более 60°!» Without one, a comma takes the place of the colon
    // and the condition.
    return kit::Failed{QStringLiteral("Уточните ") + что
                           + (при.isEmpty() ? QStringLiteral(", ") : QStringLiteral(": при ") + при + u' ')
                           + (род == Род::Мужской ? QStringLiteral("он должен") : QStringLiteral("она должна"))
                           + (конец == Конец::Наименьший ? QStringLiteral(" быть не менее ")
                                                         : QStringLiteral(" быть не более "))
                           + kit::formatNumber(названо) + единица + u'!',
                       &t};
}

// A computed limit as a refusal names it, at the table's three decimals on
// the side that works.
double наименьшееНазванное(double предел) { return shared::граница(предел, shared::вверх); }
// For 7 holes the limit 360/7 = 51.42857…° is named as 51.428, which fits (7 · 51.428 = 359.996).
// Rounded to the nearest it would be 51.429, which gives 360.003 and would itself be refused.
double наибольшееНазванное(double предел) { return shared::граница(предел, shared::вниз); }

}  // namespace

// Boxes of different layouts share places, as Текст2, Столбцы and Шаг do at (2700; 1260), and
// показатьВид keeps one layout's set visible. The option buttons take their frame as parent, and
// members are built in the order the class declares them, not the order written here, so each
// frame has to be declared before its options.
HoleCircleWindow::HoleCircleWindow()
    : kit::Form(QStringLiteral("Окружность")),
      Рамка3(this, QStringLiteral("Рамка3"), {120, 60, 6870, 615}, QStringLiteral("Расположение отверстий")),
      ПоОкружности(&Рамка3, QStringLiteral("ПоОкружности"), {120, 270, 1980, 255}, QStringLiteral("по окружности")),
      ПоПрямой(&Рамка3, QStringLiteral("ПоПрямой"), {2400, 270, 1740, 255}, QStringLiteral("по прямой")),
      Сеткой(&Рамка3, QStringLiteral("Сеткой"), {4560, 270, 1740, 255}, QStringLiteral("сеткой")),
      Метка1(this, QStringLiteral("Метка1"), {120, 870, 2520, 255}, QStringLiteral("Число отверстий")),
      Текст1(this, QStringLiteral("Текст1"), {2700, 840, 1080, 315}),
      Метка13(this, QStringLiteral("Метка13"), {120, 870, 2520, 255}, QStringLiteral("Число рядов")),
      Ряды(this, QStringLiteral("Ряды"), {2700, 840, 1080, 315}),
      Метка14(this, QStringLiteral("Метка14"), {120, 1290, 2520, 255}, QStringLiteral("Число столбцов")),
      Столбцы(this, QStringLiteral("Столбцы"), {2700, 1260, 1080, 315}),
      Метка2(this, QStringLiteral("Метка2"), {120, 1290, 2520, 255}, QStringLiteral("Диаметр окружности, мм")),
      Текст2(this, QStringLiteral("Текст2"), {2700, 1260, 1080, 315}),
      Метка3(this, QStringLiteral("Метка3"), {120, 1710, 2520, 255}, QStringLiteral("Угол первого отверстия, °")),
      Текст3(this, QStringLiteral("Текст3"), {2700, 1680, 1080, 315}, QStringLiteral("0")),
      Метка8(this, QStringLiteral("Метка8"), {120, 2130, 2520, 255}, QStringLiteral("Шаг, град")),
      Текст7(this, QStringLiteral("Текст7"), {2700, 2100, 1080, 315}),
      Метка11(this, QStringLiteral("Метка11"), {120, 1290, 2520, 255}, QStringLiteral("Шаг, мм")),
      Шаг(this, QStringLiteral("Шаг"), {2700, 1260, 1080, 315}),
      Метка15(this, QStringLiteral("Метка15"), {120, 1710, 2520, 255}, QStringLiteral("Шаг по X, мм")),
      ШагX(this, QStringLiteral("ШагX"), {2700, 1680, 1080, 315}),
      Метка16(this, QStringLiteral("Метка16"), {120, 2130, 2520, 255}, QStringLiteral("Шаг по Y, мм")),
      ШагY(this, QStringLiteral("ШагY"), {2700, 2100, 1080, 315}),
      Метка12(this, QStringLiteral("Метка12"), {120, 1710, 2520, 255}, QStringLiteral("Угол к оси X, °")),
      Угол(this, QStringLiteral("Угол"), {2700, 1680, 1080, 315}, QStringLiteral("0")),
      МеткаУглаСетки(this, QStringLiteral("МеткаУглаСетки"), {120, 2550, 2520, 255},
                     QStringLiteral("Поворот сетки, °")),
      УголСетки(this, QStringLiteral("УголСетки"), {2700, 2520, 1080, 315}, QStringLiteral("0")),
      Метка4(this, QStringLiteral("Метка4"), {120, 2550, 2520, 255}, QStringLiteral("Центр окружности: X, мм")),
      Текст4(this, QStringLiteral("Текст4"), {2700, 2520, 1080, 315}, QStringLiteral("0")),
      Метка5(this, QStringLiteral("Метка5"), {120, 2970, 2520, 255}, QStringLiteral("Центр окружности: Y, мм")),
      Текст5(this, QStringLiteral("Текст5"), {2700, 2940, 1080, 315}, QStringLiteral("0")),
      Метка9(this, QStringLiteral("Метка9"), {120, 2130, 2520, 255}, QStringLiteral("Первое отверстие: X0, мм")),
      X0(this, QStringLiteral("X0"), {2700, 2100, 1080, 315}, QStringLiteral("0")),
      Метка10(this, QStringLiteral("Метка10"), {120, 2550, 2520, 255}, QStringLiteral("Первое отверстие: Y0, мм")),
      Y0(this, QStringLiteral("Y0"), {2700, 2520, 1080, 315}, QStringLiteral("0")),
      Метка6(this, QStringLiteral("Метка6"), {120, 3360, 2520, 480},
             QStringLiteral("Расстояние между соседними отверстиями, мм")),
      Текст6(this, QStringLiteral("Текст6"), {2700, 3420, 1080, 315}),
      Рисунок1(this, QStringLiteral("Рисунок1"), {3960, 840, 3030, 3030}),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 3990, 3420, 615}, QStringLiteral("Угол отсчитывается")),
      Опция1(&Рамка1, QStringLiteral("Опция1"), {120, 270, 1740, 255}, QStringLiteral("от оси X (3 ч)")),
      Опция2(&Рамка1, QStringLiteral("Опция2"), {1980, 270, 1320, 255}, QStringLiteral("от 12 ч")),
      Рамка2(this, QStringLiteral("Рамка2"), {3660, 3990, 3330, 615}, QStringLiteral("Направление отсчета")),
      Опция3(&Рамка2, QStringLiteral("Опция3"), {120, 270, 1800, 255}, QStringLiteral("против часовой")),
      Опция4(&Рамка2, QStringLiteral("Опция4"), {1980, 270, 1260, 255}, QStringLiteral("по часовой")),
      Метка7(this, QStringLiteral("Метка7"), {120, 4725, 6870, 255}),
      Список1(this, QStringLiteral("Список1"), {120, 4980, 6870, 2100}),
      Комманда1(this, QStringLiteral("Комманда1"), {4470, 7200, 1200, 375}, QStringLiteral("Копировать")),
      Комманда2(this, QStringLiteral("Комманда2"), {5790, 7200, 1200, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Отверстия по окружности"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(7110, 7695);

    for (kit::Label* l : {&Метка1, &Метка13, &Метка14, &Метка2, &Метка3, &Метка8, &Метка11, &Метка15, &Метка16,
                          &Метка12, &МеткаУглаСетки, &Метка4, &Метка5, &Метка9, &Метка10, &Метка6, &Метка7})
        l->setTransparent(true);
    Метка6.setWordWrap(true);
    for (kit::TextBox* t : {&Текст1, &Ряды, &Столбцы, &Текст2, &Текст3, &Текст7, &Шаг, &ШагX, &ШагY, &Угол, &УголСетки,
                            &Текст4, &Текст5, &X0, &Y0, &Текст6})
        t->setAlignment(kit::AlignRight);
    // The list and its header line up only because вСтолбцы pads with spaces and both use a
    // fixed-width font of one size. A proportional font or a different size in either would shift
    // the columns.
    const QFont моноширинный = kit::font(QStringLiteral("Courier New"), 9);
    Список1.setFont(моноширинный);
    Метка7.setFont(kit::font(QStringLiteral("Courier New"), 9, true));
    Список1.setToolTipText(QStringLiteral("Ctrl+C копирует всю таблицу; двойной щелчок передает X в калькулятор"));
    Текст7.setToolTipText(QStringLiteral("Пусто: отверстия делят всю окружность"));
    Угол.setToolTipText(QStringLiteral("Против часовой стрелки от оси X"));
    УголСетки.setToolTipText(QStringLiteral("Вокруг первого отверстия, против часовой стрелки"));
    ШагX.setToolTipText(QStringLiteral("Между соседними столбцами"));
    ШагY.setToolTipText(QStringLiteral("Между соседними рядами"));

    // The counts take what a number is written with, exponent and sign
    // included, so that what is typed is read, or refused, as typed ("1E+9"
    // never becomes 19).
    for (kit::TextBox* t : {&Текст1, &Ряды, &Столбцы}) shared::filterKeys(*t, НаборЧислоЗнак + QStringLiteral("Ee+"));
    // The sets differ by what the box may hold: a diameter or a pitch is refused below its
    // positive least, while an angle or a coordinate may be negative and takes the signed set.
    for (kit::TextBox* t : {&Текст2, &Текст7, &Шаг, &ШагX, &ШагY}) shared::filterKeys(*t, НаборЧисло);
    for (kit::TextBox* t : {&Текст3, &Текст4, &Текст5, &Угол, &УголСетки, &X0, &Y0})
        shared::filterKeys(*t, НаборЧислоЗнак);
    // Текст6 is a result: AA writes the chord into it, and its text is only passed on to the
    // calculator by a double click.
    shared::filterKeys(Текст6, НаборПусто);

    // The table is copied from anywhere in the window but a box with text
    // selected.
    KeyPreview = true;
    // Each box enters the chain at the earliest stage that reads it. The greatest pitch and the
    // least diameter follow the count, so a count restarts everything.
    for (kit::TextBox* t : {&Текст1, &Ряды, &Столбцы}) t->Change = [this] { пересчитать(); };
    // The two turns belong with the sizes because the least pitch on a line or in a grid depends
    // on the direction.
    for (kit::TextBox* t : {&Текст2, &Текст7, &Шаг, &ШагX, &ШагY, &Угол, &УголСетки})
        t->Change = [this] { поРазмерам(); };
    // No limit of a size depends on these, so the sizes already judged stand and only the table is
    // built again.
    for (kit::TextBox* t : {&Текст3, &Текст4, &Текст5, &X0, &Y0}) t->Change = [this] { AA(); };
    for (kit::OptionButton* o : {&ПоОкружности, &ПоПрямой, &Сеткой})
        o->Click = [this] {
            // The boxes and the header change first, so that the table is filled under the header
            // of the new layout and a refusal concerns a box already shown.
            показатьВид();
            пересчитать();
        };
    // An option chosen is answered, a count that stands refused too.
    for (kit::OptionButton* o : {&Опция1, &Опция2, &Опция3, &Опция4}) o->Click = [this] { пересчитать(); };
    Текст6.DblClick = [this] { ВКалькулятор(Текст6.Text()); };
    Список1.DblClick = [this] {
        // m_x runs parallel to the rows of the list. The index is checked at both ends, as there
        // may be no row selected or no rows at all.
        const int i = Список1.ListIndex();
        if (i >= 0 && i < m_x.size()) ВКалькулятор(m_x[i]);
    };
    Рисунок1.Paint = [this](QPainter& p) { нарисоватьОтверстия(p); };
    Комманда1.Click = [this] { копировать(); };
    Комманда2.Click = [this] { Unload(); };
}

// The circle is the answer whenever neither of the other two options is set. The stages ask this
// each time instead of storing the layout, so the option buttons are the only source of it.
HoleCircleWindow::Вид HoleCircleWindow::вид() const
{
    return ПоПрямой.Value() ? Вид::Прямая : Сеткой.Value() ? Вид::Сетка : Вид::Окружность;
}

// Shows the boxes of the chosen layout and sets both headers, the padded one above the list and
// the tabbed one for the clipboard. It judges no input, so пересчитать has to follow for the table
// to match.
void HoleCircleWindow::показатьВид()
{
    const Вид v = вид();
    const bool круг = v == Вид::Окружность, прямая = v == Вид::Прямая, сетка = v == Вид::Сетка;
    for (kit::Control* c :
         std::initializer_list<kit::Control*>{&Метка2, &Текст2, &Метка3, &Текст3, &Метка8, &Текст7, &Метка4, &Текст4,
                                              &Метка5, &Текст5, &Метка6, &Текст6, &Рамка1, &Рамка2})
        c->widget()->setVisible(круг);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Метка1, &Текст1}) c->widget()->setVisible(!сетка);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Метка11, &Шаг}) c->widget()->setVisible(прямая);
    for (kit::Control* c :
         std::initializer_list<kit::Control*>{&Метка13, &Ряды, &Метка14, &Столбцы, &Метка15, &ШагX, &Метка16, &ШагY})
        c->widget()->setVisible(сетка);
    // The line's angle under its pitch, the grid's turn under its two
    // pitches (each its own box: a turn typed for one is not the other's);
    // the first hole under either.
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Метка12, &Угол}) c->widget()->setVisible(прямая);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&МеткаУглаСетки, &УголСетки})
        c->widget()->setVisible(сетка);
    // Input rows are 420 units apart from 840 down. For a line X0 lands at 840 + 420 · 3 = 2100
    // and Y0 at 2520, under the angle; for a grid they land at 2940 and 3360, under the turn.
    const int ряд = сетка ? 5 : 3;
    kit::Control* const сдвигаемые[][2] = {{&Метка9, &X0}, {&Метка10, &Y0}};
    for (int i = 0; i < 2; ++i) {
        const int y = 840 + 420 * (ряд + i);
        // A label is 255 high and a box 315, so 30 units more centre the label on its box.
        сдвигаемые[i][0]->Move(120, y + 30);
        сдвигаемые[i][1]->Move(2700, y);
        for (kit::Control* c : сдвигаемые[i]) c->widget()->setVisible(!круг);
    }
    const QString номер = QStringLiteral("№"), x = QStringLiteral("X, мм"), y = QStringLiteral("Y, мм");
    // The titles are padded by the same width lists as the rows in AA, so a width is changed in
    // the list alone and both follow.
    if (круг) Метка7.setCaption(вСтолбцы({номер, QStringLiteral("угол, °"), x, y}, столбцыКруга));
    if (прямая) Метка7.setCaption(вСтолбцы({номер, x, y}, столбцыПрямой));
    if (сетка)
        Метка7.setCaption(вСтолбцы({номер, QStringLiteral("ряд"), QStringLiteral("столбец"), x, y}, столбцыСетки));
    // Its fields must keep the order and number of those AA joins with tabs into m_rows, since
    // копировать puts this line above them.
    m_copyHeader = круг ? QStringLiteral("№\tУгол, °\tX, мм\tY, мм")
        : прямая        ? QStringLiteral("№\tX, мм\tY, мм")
                        : QStringLiteral("№\tРяд\tСтолбец\tX, мм\tY, мм");
}

void HoleCircleWindow::Form_Load()
{
    setBackColor(kit::RGB(240, 240, 240));
    Рисунок1.setBackColor(Qt::white);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Рамка3, &ПоОкружности, &ПоПрямой, &Сеткой, &Рамка1,
                                                                &Рамка2, &Опция1, &Опция2, &Опция3, &Опция4})
        c->setBackColor(BackColor());
    // The options are set before the first calculation because вид, and through it every stage,
    // reads them. The count and the diameter are still empty then, so the first pass gives no
    // rows.
    Опция1.setValue(true);
    Опция3.setValue(true);
    ПоОкружности.setValue(true);
    показатьВид();
    пересчитать();
    Текст1.SetFocus();
}

void HoleCircleWindow::Form_KeyDown(int& keyCode, int shift)
{
    // A shift of 2 is Ctrl alone; with Shift or Alt held as well the key goes on untouched.
    if (keyCode == 'C' && shift == 2) {
        // A box with text selected copies that text, as every box does.
        const auto* box = qobject_cast<const QLineEdit*>(focusWidget());
        // Returning with keyCode unchanged leaves the key to the box. With no focused widget, or
        // one that is not a line edit, the cast gives null and the table is copied.
        if (box && box->hasSelectedText()) return;
        копировать();
        keyCode = 0;
    }
}

void HoleCircleWindow::Form_KeyPress(int& keyAscii)
{
    if (keyAscii == 3) keyAscii = 0;  // Ctrl+C, taken above
}

void HoleCircleWindow::копировать()
{
    // With no rows the clipboard keeps what it held, rather than receiving a bare header.
    if (m_rows.isEmpty()) return;
    // The rows here are the tabbed ones, not the padded ones of the list, so a spreadsheet puts
    // each field into its own cell.
    kit::setClipboardText(m_copyHeader + u'\n' + m_rows.join(u'\n'));
}

// First stage: reads the counts of the current layout only, so a wrong count left in a hidden box
// does not stop the others. It then runs the later stages whether or not the counts were accepted,
// since they have to clear the old table.
void HoleCircleWindow::пересчитать()
{
    // Zero stands for "no count yet" in the later stages. Clearing first means that a refusal,
    // which leaves the lambda by an exception, cannot keep an old count alive.
    m_число = m_ряды = m_столбцы = 0;
    const kit::RunEnd end = числа.run([this] {
        const auto число = [](kit::TextBox& t, int least, const QString& что) {
            // An empty box is not an error: it gives 0, which is below every accepted count and so
            // cannot be confused with a typed one.
            if (!заполнено(t)) return 0;
            const double n = kit::typedNumber(t);
            // The range is checked on the double, before the conversion: int(n) is undefined for a
            // value such as 1E+10 that does not fit an int.
            if (!shared::целоеКоличество(n) || n < least || n > holes::наибольшееЧисло)
                throw kit::Failed{QStringLiteral("Уточните ") + что
                                      + QStringLiteral(": оно должно быть целым, не менее ") + kit::formatNumber(least)
                                      + QStringLiteral(" и не более ") + kit::formatNumber(holes::наибольшееЧисло)
                                      + QStringLiteral("!"),
                                  &t};
            return int(n);
        };
        if (вид() != Вид::Сетка) {
            m_число = число(Текст1, holes::наименьшееЧисло, QStringLiteral("число отверстий"));
            return;
        }
        const int ряды = число(Ряды, 1, QStringLiteral("число рядов"));
        const int столбцы = число(Столбцы, 1, QStringLiteral("число столбцов"));
        // Checked only when both counts are given. Each is at most 360, so the product is at most
        // 129600 and fits an int. 18 × 20 = 360 passes, 19 × 19 = 361 and 1 × 1 do not.
        if (ряды && столбцы && (ряды * столбцы < holes::наименьшееЧисло || ряды * столбцы > holes::наибольшееЧисло)) {
            kit::Failed f{QStringLiteral("Уточните число рядов и столбцов: отверстий в сетке должно быть не менее ")
                              + kit::formatNumber(holes::наименьшееЧисло) + QStringLiteral(" и не более ")
                              + kit::formatNumber(holes::наибольшееЧисло) + QStringLiteral("!"),
                          &Столбцы};
            // The product is at fault, not one number, so the refusal carries both boxes.
            f.also = {&Ряды};
            throw f;
        }
        // Stored only after the product has passed, so a refused grid leaves both at 0.
        m_ряды = ряды;
        m_столбцы = столбцы;
    });
    // An unfinished input is not a refusal and leaves the flag down. The flag has to be set before
    // поРазмерам, whose two steps both read it.
    m_числаОтказаны = end == kit::RunEnd::Failed || end == kit::RunEnd::RunTimeError;
    поРазмерам();
}

// The order matters: AA reads m_размеры and m_размерыОтказаны, which судитьРазмеры has just set.
void HoleCircleWindow::поРазмерам()
{
    судитьРазмеры();
    AA();
}

// Second stage: checks the sizes against limits that follow from the count, the direction or each
// other, and names in the refusal the box whose change can help. An empty size stays 0 in
// m_размеры and is not refused; AA decides whether it is needed.
void HoleCircleWindow::судитьРазмеры()
{
    // The sizes are gathered in a local and copied here only on the paths that accept them, so
    // after a refusal every size is reset rather than half filled.
    m_размеры = {};
    const kit::RunEnd end = размеры.run([this] {
        // The counts are judged apart; while one is refused nothing else is.
        if (m_числаОтказаны) throw kit::Incomplete{};
        const QString мм = QStringLiteral(" мм"), градусов = QStringLiteral("°");
        Размеры р;
        const Вид v = вид();
        if (v != Вид::Окружность) {
            // The turn first: the least pitch follows it.
            kit::TextBox& поворот = v == Вид::Прямая ? Угол : УголСетки;
            const double набрано = илиНоль(поворот);
            // The whole turns are removed from the digits as typed, so a large angle loses nothing
            // to the rounding of a double; 370° becomes 10°. An emptied box gives 0 and is never
            // parsed.
            р.угол = набрано == 0 ? 0.0 : kit::toDouble(kit::remainderOfTurn(kit::parseExactNumber(поворот.Text()), 360));
            // The exact comparison works because the sine and cosine are exact on quarter turns:
            // the larger is 1 and the limit is 0.001 itself. The refusal then need not mention a
            // direction.
            const bool поОси = holes::наименьшийШагПоНаправлению(р.угол) == holes::наименьшаяРазница;
            // Names the angle as typed, 370° and not 10°, so that the user finds the same number
            // in the box.
            const QString при = поОси ? QString()
                : (v == Вид::Прямая ? QStringLiteral("угле к оси X ") : QStringLiteral("повороте сетки "))
                    + kit::formatNumber(набрано) + градусов;
            const auto шаг = [&](kit::TextBox& t, const QString& что) {
                // Here 0 means only "left empty", because a typed 0 is below the least pitch and
                // is refused.
                if (!заполнено(t)) return 0.0;
                const double x = kit::typedNumber(t);
                // At 45° the least pitch is 0.001 / 0.7071 ≈ 0.001414 mm, which the refusal names
                // as 0.002, the next thousandth that works.
                if (!holes::шагРасходится(x, р.угол))
                    throw отказРазмера(t, что, Род::Мужской, Конец::Наименьший,
                                       наименьшееНазванное(holes::наименьшийШагПоНаправлению(р.угол)), мм, при);
                if (x > holes::наибольшийШагМм)
                    throw отказРазмера(t, что, Род::Мужской, Конец::Наибольший, holes::наибольшийШагМм, мм);
                return x;
            };
            if (v == Вид::Прямая) {
                р.шагМм = шаг(Шаг, QStringLiteral("шаг"));
            } else {
                // A pitch that is filled in is held to its limits even when a single column or row
                // leaves it without effect.
                р.шагX = шаг(ШагX, QStringLiteral("шаг по X"));
                р.шагY = шаг(ШагY, QStringLiteral("шаг по Y"));
            }
            m_размеры = р;
            return;
        }
        const int n = m_число;
        const QString диаметр = QStringLiteral("диаметр окружности"), шаг = QStringLiteral("шаг");
        const bool естьДиаметр = заполнено(Текст2), естьШаг = заполнено(Текст7);
        if (естьДиаметр) {
            р.диаметр = kit::typedNumber(Текст2);
            // Only the upper end is fixed. The least diameter depends on the pitch or the count
            // and is judged further down.
            if (р.диаметр > holes::наибольшийДиаметр)
                throw отказРазмера(Текст2, диаметр, Род::Мужской, Конец::Наибольший, holes::наибольшийДиаметр, мм);
        }
        const QString приЧисле = kit::formatNumber(n) + QStringLiteral(" отверстиях");
        if (естьШаг) {
            р.шаг = kit::typedNumber(Текст7);
            // n holes at the pitch stay within one turn, the last no nearer
            // the first than the pitch.
            if (n && !holes::шагУмещается(р.шаг, n))
                throw отказРазмера(Текст7, шаг, Род::Мужской, Конец::Наибольший, наибольшееНазванное(holes::наибольшийШаг(n)),
                                   градусов, приЧисле);
        }
        // Neighbours part: the pitch named by its least on this diameter;
        // where no pitch would do, the diameter by its least for the pitch
        // typed (for the widest pitch, where that one parts no holes at all).
        // Without a count yet, the least is that of two holes across.
        const auto диаметрНеМенее = [&](double приШаге, const QString& при) {
            return отказРазмера(Текст2, диаметр, Род::Мужской, Конец::Наименьший,
                                наименьшееНазванное(holes::наименьшийДиаметр(приШаге)), мм, при);
        };
        // With both given, either could be at fault when the holes do not part. The pitch is
        // blamed as long as some pitch would do on this diameter, otherwise the diameter.
        if (естьДиаметр && естьШаг) {
            if (holes::расходятся(р.диаметр, р.шаг)) {
                m_размеры = р;
                return;
            }
            const double наименьший = holes::наименьшийУгловойШаг(р.диаметр);
            // The widest pitch open to the user: 360°/n, or 180° while the count is unknown.
            const double наибольший = наибольшееНазванное(n ? holes::наибольшийШаг(n) : 180.0);
            // On a diameter of 0.01 mm with 6 holes the least pitch is 16.2602°, named 16.261; it
            // is under 60°, so the pitch is refused. On 0.002 mm the least is about 90°, more than
            // 60°, and the diameter is refused instead. The infinite case must be sorted out
            // before it is rounded for naming.
            if (std::isfinite(наименьший) && наименьшееНазванное(наименьший) <= наибольший)
                throw отказРазмера(Текст7, шаг, Род::Мужской, Конец::Наименьший, наименьшееНазванное(наименьший), градусов,
                                   QStringLiteral("диаметре окружности ") + kit::formatNumber(р.диаметр) + мм);
            // With a pitch of 30° the least diameter is 0.0014142 / sin 15° ≈ 0.00546 mm, named
            // 0.006.
            if (р.шаг >= holes::наименьшаяРазница)
                throw диаметрНеМенее(р.шаг, QStringLiteral("шаге ") + kit::formatNumber(р.шаг) + градусов);
            // The typed pitch is itself under a thousandth of a degree, so no diameter would help
            // it. The diameter is named for the widest pitch instead.
            throw диаметрНеМенее(наибольший, n ? приЧисле : QString());
        }
        // The pitch box is empty here, so the holes share the circle. For 360 of them the least
        // diameter is 0.0014142 / sin 0.5° ≈ 0.16206 mm, named 0.163.
        if (естьДиаметр && !holes::расходятся(р.диаметр, n ? 360.0 / n : 180.0))
            throw диаметрНеМенее(n ? 360.0 / n : 180.0, n ? приЧисле : QString());
        // Without a diameter the chord is unknown, and only the least difference of the angles can
        // be checked.
        if (естьШаг && р.шаг < holes::наименьшаяРазница)
            throw отказРазмера(Текст7, шаг, Род::Мужской, Конец::Наименьший, holes::наименьшаяРазница, градусов);
        m_размеры = р;
    });
    // When the counts were refused the run ends as incomplete and this flag stays down, which is
    // why AA has to test both flags.
    m_размерыОтказаны = end == kit::RunEnd::Failed || end == kit::RunEnd::RunTimeError;
}

// Last stage: judges the coordinates, computes the centres through holes::layout and writes each
// hole to the list, the clipboard rows and the calculator values. It ends by setting the copy
// button and the background picture, whether or not there were rows.
void HoleCircleWindow::AA()
{
    // Cleared before anything can be refused, so that neither copying nor painting can use holes
    // of earlier inputs. A reset m_shown has counts of 0 and draws no holes.
    m_rows.clear();
    m_x.clear();
    m_shown = {};
    Рисунок1.update();
    результаты.run([this] {
        // The counts and the sizes are judged apart; while one is refused
        // nothing else is.
        if (m_числаОтказаны || m_размерыОтказаны) throw kit::Incomplete{};
        const Вид v = вид();
        // Each place held to the reach of a machine's table, refused by the
        // end it passes: so no coordinate outgrows its column.
        const auto координата = [&](kit::TextBox& t, const QString& что) {
            const double x = илиНоль(t);
            // Written as a negated >= so that a NaN, which fails every comparison, is refused as
            // well.
            const bool мало = !(x >= -holes::наибольшаяКоордината);
            if (мало || x > holes::наибольшаяКоордината)
                throw отказРазмера(t, QStringLiteral("координату ") + что, Род::Женский,
                                   мало ? Конец::Наименьший : Конец::Наибольший,
                                   мало ? -holes::наибольшаяКоордината : holes::наибольшаяКоордината, QStringLiteral(" мм"));
            return x;
        };
        QStringList shown;
        // Adds one hole to the three lists together, which keeps their indices equal; the double
        // click on the list relies on that.
        const auto строка = [&](const QStringList& поля, const QList<int>& ширины) {
            shown << вСтолбцы(поля, ширины);
            m_rows << поля.join(u'\t');
            // X is the last field but one in every layout. A column added after Y would break
            // this.
            m_x << поля[поля.size() - 2];
        };
        const Размеры& р0 = m_размеры;
        if (v != Вид::Окружность) {
            const double x0 = координата(X0, QStringLiteral("X0 первого отверстия"));
            const double y0 = координата(Y0, QStringLiteral("Y0 первого отверстия"));
            if (v == Вид::Прямая) {
                kit::needFilled({&Шаг});
                if (!m_число) throw kit::Incomplete{};
                const holes::Прямая п{m_число, x0, y0, р0.шагМм, р0.угол};
                for (int i = 0; const holes::Центр& h : holes::layout(п))
                    строка({QString::number(++i), сТремяЗнаками(kit::checked(h.x)), сТремяЗнаками(kit::checked(h.y))},
                           столбцыПрямой);
                m_shown.прямая = п;
            } else {
                if (!m_ряды) throw kit::Incomplete{};
                // A pitch is needed only where there are holes to space by it.
                if (m_столбцы > 1) kit::needFilled({&ШагX});
                if (m_ряды > 1) kit::needFilled({&ШагY});
                const holes::Сетка с{m_ряды, m_столбцы, x0, y0, р0.шагX, р0.шагY, р0.угол};
                for (int i = 0; const holes::Центр& h : holes::layout(с)) {
                    // Number, row and column come from one running index, as layout goes through
                    // the columns inside each row: with 4 columns, i = 5 is hole 6, row 2, column
                    // 2.
                    строка(
                        {QString::number(i + 1), QString::number(i / с.столбцы + 1), QString::number(i % с.столбцы + 1),
                         сТремяЗнаками(kit::checked(h.x)), сТремяЗнаками(kit::checked(h.y))},
                        столбцыСетки);
                    ++i;
                }
                m_shown.сетка = с;
            }
            // The list receives the rows in one go after the loop, so an exception halfway adds
            // none of them.
            Список1.AddItems(shown);
            m_shown.вид = v;
            return;
        }
        kit::needFilled({&Текст2});
        if (!m_число) throw kit::Incomplete{};
        holes::Раскладка р;
        р.число = m_число;
        р.диаметр = р0.диаметр;
        // An empty pitch arrives as 0, which layout and chord read as the whole circle shared
        // evenly.
        р.шаг = р0.шаг;
        // An emptied angle or centre is the default, 0. The first angle is
        // taken to one turn from its digits as typed, exactly, whatever its
        // size.
        р.первый =
            илиНоль(Текст3) == 0 ? 0.0 : kit::toDouble(kit::remainderOfTurn(kit::parseExactNumber(Текст3.Text()), 360));
        р.cx = координата(Текст4, QStringLiteral("X центра окружности"));
        р.cy = координата(Текст5, QStringLiteral("Y центра окружности"));
        р.отсчет = Опция2.Value() ? holes::Отсчет::От12 : holes::Отсчет::ОтОсиX;
        р.направление = Опция4.Value() ? holes::Направление::ПоЧасовой : holes::Направление::ПротивЧасовой;

        for (int i = 0; const holes::Hole& h : holes::layout(р))
            строка({QString::number(++i), углом(h.angle), сТремяЗнаками(h.x), сТремяЗнаками(h.y)}, столбцыКруга);
        // For example, 6 holes on 100 mm give 100 · sin 30° = 50.
        Текст6.setText(kit::formatNumber(ОкруглитьДо(kit::checked(holes::chord(р)), 3)));
        Список1.AddItems(shown);
        // The layout kind is not set on this path, so the value m_shown gets from the reset must
        // be Вид::Окружность for these holes to be drawn.
        m_shown.круг = р;
    });
    Комманда1.setEnabled(!m_rows.isEmpty());
    // On a line or a grid, what the inputs measure until there are holes to
    // show in their place.
    const Вид v = вид();
    // The circle keeps its axes beneath the holes. A line or a grid gives up its explanatory
    // picture once there are rows, because the two would overlap.
    Рисунок1.setPicture(v == Вид::Окружность    ? kit::picture(QStringLiteral("hole-circle"))
                            : !m_rows.isEmpty() ? kit::Picture()
                                                : kit::picture(QString::fromLatin1(
                                                    v == Вид::Прямая ? holes::рисунокПрямой : holes::рисунокСетки)));
}

// Paints from m_shown alone and never reads the boxes, so the picture agrees with the last
// accepted table.
void HoleCircleWindow::нарисоватьОтверстия(QPainter& p)
{
    // The pixmap is rebuilt only when the layout differs from the one last drawn; other repaints
    // reuse it. It is emptied first, so a layout without holes leaves nothing to draw.
    if (m_drawn != m_shown) {
        m_drawn = m_shown;
        m_holes = QPixmap();
        const Показано& к = m_shown;
        if (к.вид == Вид::Окружность && к.круг.число) нарисоватьНаКруге();
        // A line is drawn as a grid of one row.
        if (к.вид == Вид::Прямая && к.прямая.число)
            m_holes = holes::рядыОтверстий(holes::layout(к.прямая), 1, к.прямая.число, kSize);
        if (к.вид == Вид::Сетка && к.сетка.ряды)
            m_holes = holes::рядыОтверстий(holes::layout(к.сетка), к.сетка.ряды, к.сетка.столбцы, kSize);
    }
    if (!m_holes.isNull()) p.drawPixmap(0, 0, m_holes);
}

// Draws the holes of the circle at a fixed size, keeping their true angles, and numbers as many as
// there is room for.
void HoleCircleWindow::нарисоватьНаКруге()
{
    // Works on a copy with the diameter and centre of the drawn circle, so layout returns pixels
    // directly and m_shown keeps the real sizes.
    holes::Раскладка р = m_shown.круг;
    р.диаметр = 2 * kRadius;
    р.cx = kCentre.x();
    р.cy = kCentre.y();
    const std::vector<holes::Hole> h = holes::layout(р);
    const double шаг = holes::шагРаскладки(р) * Пи / 180;  // between neighbours, radians
    // At 0.3 of the spacing the two radii take 0.6 of it, so neighbours do not touch. 60 holes get
    // 66 · 0.1047 · 0.3 ≈ 2.07 pixels; 12 would get 10.4 and are held to 6.
    const double r = std::min(6.0, kRadius * шаг * 0.3);
    const double доПодписи = kRadius + std::max(r, 2.5) + 9;
    // Labels only where they fit: the first always, then every hole
    // whose number is a multiple of the step, unless it would crowd a
    // label already drawn (the first, round the circle).
    const int подписи = шагПодписей(доПодписи * шаг);
    // A label a little ahead of its hole: half a step, but never so
    // little that an axis through the hole runs through its number.
    const double вперед = (р.направление == holes::Направление::ПоЧасовой ? -1 : 1)
        * std::min(10.0, std::max(шаг / 2, kLabelRoom / 2 / доПодписи) * 180 / Пи);
    // The ground is transparent because the pixmap lies over the axes and the circle.
    m_holes = Sketch::make(
        kSize, kSize,
        [&](Sketch& s) {
            s.setFont(kit::font(QStringLiteral("Arial"), 7));
            std::vector<double> подписаны;  // the labels' angles, degrees
            for (std::size_t i = 0; i < h.size(); ++i) {
                // Offsets with y upwards, as layout counts; the angle below needs that sense, and
                // only the points drawn are flipped.
                const double dx = h[i].x - kCentre.x(), dy = h[i].y - kCentre.y();
                // y grows downwards on the picture
                const QPointF c{h[i].x, 2 * kCentre.y() - h[i].y};
                // the first is marked, and seen however small the holes
                if (i == 0) s.circle(c, std::max(r, 2.5), LineKind::Contour, QColor(192, 0, 0));
                else s.circle(c, r, LineKind::Contour, QColor(255, 255, 255));
                // With a step of 15 the labels are 1, 15, 30 and so on. Number 360 of a full
                // circle is a multiple too, but lies 1.35 pixels from the first and is dropped by
                // the crowding test.
                if (i != 0 && (i + 1) % std::size_t(подписи) != 0) continue;
                // Taken from the drawn position, not from h[i].angle, which may be counted from 12
                // o'clock or clockwise.
                const double угол = std::atan2(dy, dx) * 180 / Пи + вперед;
                const auto тесно = [&](double a) {
                    // The remainder brings the difference to within half a turn either way, so
                    // 359° and 1° are 2° apart and not 358°.
                    const double d = std::fabs(std::remainder(угол - a, 360.0));
                    return d * Пи / 180 * доПодписи < kLabelRoom;
                };
                if (std::any_of(подписаны.begin(), подписаны.end(), тесно)) continue;
                подписаны.push_back(угол);
                const double a = угол * Пи / 180;
                s.text({kCentre.x() + доПодписи * std::cos(a), kCentre.y() - доПодписи * std::sin(a)},
                       QString::number(i + 1));
            }
        },
        Qt::transparent);
}

KIT_FORM(HoleCircleWindow, "Окружность")
