/*
 * Shows a bent steel angle: its sizes on the drawing, its section area, and the mass or length
 * that the block derives from that area. Two pairs of options, the leg kind and the steel group,
 * choose one of four lists for N. AA cuts the item into the boxes by fixed character positions,
 * reads the numbers back from the boxes, tests that they can form an angle and only then computes
 * the area. N also accepts typed text, so sizes found in no list take the same path.
 */
#include "sections/bent_angle_window.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "sections/bent_angles_calc.h"
#include "sections/bent_pictures.h"
#include "shell/shared/module1.h"
#include "shell/shared/packed_row.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

#include <QFontMetrics>

using namespace Модуль1;

namespace {

sections::НастройкаБлокаМассы настройкаБлока()
{
    sections::НастройкаБлокаМассы н;
    н.местоРамки = {60, 0, 4440, 555};
    н.местоОпции1 = {120, 240, 1900, 255};
    н.местоОпции2 = {2280, 240, 1900, 255};
    н.имяПодписиДано = QStringLiteral("Метка2");
    н.местоПодписиДано = {2580, 3450, 1300, 255};
    н.местоL = {3900, 3420, 1140, 300};
    н.местоПодписиКоличества = {2580, 3810, 1300, 255};
    н.местоK = {3900, 3780, 1140, 300};
    н.результаты = {{QStringLiteral("MM"), {3900, 4740, 1140, 300}, QStringLiteral("Метка3"), {2580, 4770, 1300, 255}}};
    н.строчные = true;
    // With this source AA hands the block a section area in mm2, not a mass per metre.
    н.источник = sections::Источник::Площадь;
    return н;
}

// Stands in N until a size is chosen. AA compares the text of N with it, so whatever resets N must
// use this same constant.
const QString неВыбрано = QStringLiteral("не выбрано");
const QString легендаРавные = QStringLiteral("b  -  s  -  R");
const QString легендаНеравные = QStringLiteral("b  -  b1 -  s  -  R");

// A box on the drawing, from its pixel box there.
kit::Tw наРисунке(int x, int y, int w) { return {x * 15, y * 15, w * 15, 255}; }

// An option caption of several lines: broken between words to the button's width.
QString поШирине(const QString& текст, const QFont& шрифт, int ширинаPx)
{
    // A line takes words while it still fits. With a width of 100, a space of 5 and words of 60,
    // 30 and 40, the first two make 95 and stay together; the third would make 140 and starts a
    // new line.
    const QFontMetrics fm(шрифт);
    QStringList строки;
    QString строка;
    for (const QString& слово : текст.split(QLatin1Char(' '))) {
        const QString проба = строка.isEmpty() ? слово : строка + QLatin1Char(' ') + слово;
        // Without the isEmpty test a first word wider than the button would put an empty line
        // before itself. Such a word stays whole and overruns the width.
        if (!строка.isEmpty() && fm.horizontalAdvance(проба) > ширинаPx) {
            строки << строка;
            строка = слово;
        } else {
            строка = проба;
        }
    }
    // The line still being built when the words run out has not been stored yet.
    строки << строка;
    return строки.join(QLatin1Char('\n'));
}

}  // namespace

BentAngleWindow::BentAngleWindow()
    : kit::Form(QStringLiteral("Форма42")),
      блок(this, настройкаБлока()),
      Рамка2(this, QStringLiteral("Рамка2"), {60, 600, 4980, 555}, QStringLiteral("Уголок")),
      Опция3(&Рамка2, QStringLiteral("Опция3"), {120, 240, 1900, 255}, QStringLiteral("равнополочный")),
      Опция4(&Рамка2, QStringLiteral("Опция4"), {2280, 240, 2100, 255}, QStringLiteral("неравнополочный")),
      Рамка3(this, QStringLiteral("Рамка3"), {60, 1200, 4980, 1470}, QStringLiteral("Сталь")),
      Опция5(
          &Рамка3, QStringLiteral("Опция5"), {120, 225, 4800, 600},
          QStringLiteral(
              "Углеродистая кипящая и полуспокойная обыкновенного качества. Качественная с временным сопротивлением разрыву не более 460 Н/кв. мм")),
      Опция6(
          &Рамка3, QStringLiteral("Опция6"), {120, 825, 4800, 600},
          QStringLiteral(
              "Углеродистая полуспокойная и спокойная обыкновенного качества. Качественная с временным сопротивлением разрыву более 460 Н/кв. мм")),
      Метка1(this, QStringLiteral("Метка1"), {2580, 2790, 2460, 255}, легендаРавные),
      N(this, QStringLiteral("N"), {2580, 3015, 2460, 315}),
      Метка6(this, QStringLiteral("Метка6"), {2580, 4080, 1300, 600}, QStringLiteral("площадь поперечного сечения")),
      FF(this, QStringLiteral("FF"), {3900, 4230, 1140, 300}),
      Рисунок1(this, QStringLiteral("Рисунок1"), {60, 2880, 2385, 2760}),
      b1(&Рисунок1, QStringLiteral("b1"), наРисунке(0, 2, 40)),
      S(&Рисунок1, QStringLiteral("S"), наРисунке(58, 25, 45)),
      R1(&Рисунок1, QStringLiteral("R1"), наРисунке(80, 93, 70)),
      b(&Рисунок1, QStringLiteral("b"), {70 * 15, 161 * 15, 40 * 15, 240}),
      Комманда2(this, QStringLiteral("Комманда2"), {3900, 5520, 1140, 375}, QStringLiteral("Выход")),
      пин(this, 4620, 90)
{
    setCaption(QStringLiteral("Уголок гнутый"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(5100, 6060);

    Рисунок1.setPicture(kit::picture(sections::pictures::bentAngle));
    Рисунок1.setBorder(false);
    Рисунок1.setBackColor(Qt::white);
    // A recalculation asked for before a list is loaded meets this text and ends in
    // kit::Incomplete.
    N.setText(неВыбрано);

    shared::useFontEverywhere(*this, shared::boldSansSerif());
    const QFont обычный = kit::font(QStringLiteral("MS Sans Serif"), 8.25, false);
    for (kit::OptionButton* o : {&Опция5, &Опция6}) {
        o->setFont(обычный);
        // Measured with the font the button has just been given, so the breaks match the drawn
        // text; 24 pixels of the width are kept free of it.
        o->setCaption(поШирине(o->Caption(), обычный, o->width() - 24));
    }
    Комманда2.setFont(kit::font(QStringLiteral("MS Sans Serif"), 9.75, false));
    Комманда2.setBackColor(kit::RGB(255, 192, 192));
    for (kit::TextBox* f : {&b1, &S, &R1, &b}) {
        f->setBorder(false);
        f->setBackColor(Qt::white);
        f->setTabStop(false);
        f->setAlignment(kit::AlignCenter);
    }
    // Replaces the centring that the loop above gave to S.
    S.setAlignment(kit::AlignLeft);
    FF.setAlignment(kit::AlignCenter);
    shared::filterKeys(FF, НаборПусто);
    FF.DblClick = [this] { ВКалькулятор(FF.Text()); };
    Метка6.setWordWrap(true);
    for (kit::Label* l :
         {&Метка1, &Метка6, &блок.ПодписьДано, &блок.ПодписьКоличества, блок.ПодписиРезультатов[0].get()})
        l->setTransparent(true);
    const QColor красный = kit::RGB(128, 0, 0);
    for (kit::Control* c : std::initializer_list<kit::Control*>{блок.Рамка(), &блок.Опция1, &блок.Опция2})
        c->setForeColor(красный);
    пин.Рисунок.raise();

    блок.Пересчет = [this] { AA(); };
    // A switch of mode shows no mass or length until the next change.
    блок.ПослеПереключения = [this] { результаты.clear({блок.Результаты[0].get()}); };
    N.Click = [this] { AA(); };
    // Each option looks at the other pair to find the list: under Опция3 the steel options give
    // lists 1 and 2, under Опция4 lists 3 and 4.
    Опция3.Click = [this] {
        Опция5.Value() ? Г1() : Г2();
        // The refill has just put неВыбрано into N, so this AA stops at its first test, and no
        // item of the old list is cut by the positions of the new kind.
        AA();
        Метка1.setCaption(легендаРавные);
    };
    Опция4.Click = [this] {
        Опция5.Value() ? Г3() : Г4();
        AA();
        Метка1.setCaption(легендаНеравные);
    };
    Опция5.Click = [this] {
        Опция3.Value() ? Г1() : Г3();
        AA();
    };
    Опция6.Click = [this] {
        Опция3.Value() ? Г2() : Г4();
        AA();
    };
    Комманда2.Click = [this] { Unload(); };
}

void BentAngleWindow::Form_Load()
{
    const QColor фон = kit::RGB(255, 224, 192);
    setBackColor(фон);
    for (kit::Control* c : std::initializer_list<kit::Control*>{блок.Рамка(), &Рамка2, &Рамка3, &блок.Опция1,
                                                                &блок.Опция2, &Опция3, &Опция4, &Опция5, &Опция6})
        c->setBackColor(фон);
    блок.начать();
    Опция3.setValue(true);
    // Set after Опция3. While Опция5 is off, a Click of Опция3 loads list 2; the Click of Опция5
    // then finds Опция3 on and loads list 1, which is the one that stays.
    Опция5.setValue(true);
    пин.начать(true);
}

void BentAngleWindow::заполнить(std::span<const std::string_view> список)
{
    N.Clear();
    for (std::string_view item : список) N.AddItem(shared::qs(item));
    // Set last, so that a new list opens with no size chosen and nothing is computed until the
    // user picks or types one.
    N.setText(неВыбрано);
}

// AA cuts by the leg option and does not know which list is loaded, so lists 1 and 2 belong with
// Опция3 and lists 3 and 4 with Опция4.
void BentAngleWindow::Г1() { заполнить(sections::bentAngles1); }
void BentAngleWindow::Г2() { заполнить(sections::bentAngles2); }
void BentAngleWindow::Г3() { заполнить(sections::bentAngles3); }
void BentAngleWindow::Г4() { заполнить(sections::bentAngles4); }

void BentAngleWindow::AA()
{
    результаты.run([this] {
        if (N.Text() == неВыбрано) throw kit::Incomplete{};
        // The boxes get the item's own characters, blanks kept; a typed text
        // is cut the same way.
        const QString item = N.Text();
        // The item " 36 - 3   - 4 " gives " 36" from position 1 and "3  " from position 7. It
        // names one leg, which b1 repeats.
        if (Опция3.Value()) {
            b.setText(shared::cutField(item, 1, 3));
            S.setText(shared::cutField(item, 7, 3));
            b1.setText(b.Text());
        } else if (Опция4.Value()) {
            // An unequal item has one more part, which moves the thickness to position 13: " 32 -
            // 25 - 2    - 3" gives " 32", " 25" and "2  ".
            b1.setText(shared::cutField(item, 1, 3));
            b.setText(shared::cutField(item, 7, 3));
            S.setText(shared::cutField(item, 13, 3));
        }
        // Taken from the right end, so one line serves both item forms although their lengths
        // differ: "4 " in the first example, " 3" in the second. A radius has room for two
        // characters.
        const QString радиус = item.right(2);
        R1.setText(QStringLiteral("Rmax ") + радиус);

        // The numbers come from the boxes, so the area belongs to the sizes on show; the blanks
        // kept there are trimmed before parsing.
        auto число = [](const QString& t) { return kit::parseTableNumber(t.trimmed()); };
        const double ширина = число(b.Text()), ширина1 = число(b1.Text()), толщина = число(S.Text()), R = число(радиус);
        // A typed item may name sizes no angle can have.
        using Fault = sections::BentAngleFault;
        // A leg of 10 with thickness 3 and radius 8 gives Leg, as 3 + 8 is more than 10. Each
        // fault leaves before the area reaches FF or the block, and names N as the field
        // concerned.
        switch (sections::bentAngleFault(ширина, ширина1, толщина, R)) {
        case Fault::None: break;
        case Fault::Thickness: throw kit::Failed{QStringLiteral("толщина s должна быть более 0"), &N};
        case Fault::Radius: throw kit::Failed{QStringLiteral("радиус R не может быть менее 0"), &N};
        case Fault::Leg:
            throw kit::Failed{QStringLiteral("ширина полки b должна быть не менее суммы толщины s и радиуса R"), &N};
        case Fault::Leg1:
            throw kit::Failed{QStringLiteral("ширина полки b1 должна быть не менее суммы толщины s и радиуса R"), &N};
        }
        const double A = kit::checked(sections::bentAngleArea(ширина, ширина1, толщина, R));
        // Only the text in FF is rounded; the block gets the full A.
        FF.setText(kit::formatNumber(ОкруглитьДо(A, 1)));
        блок.показать({A});
    });
}

KIT_FORM(BentAngleWindow, "Форма42")
