/*
 * Shows a bent steel channel: its sizes over a sketch, its section area, and the mass or length
 * that the block derives from that area. Two pairs of options, the flange kind and the steel,
 * choose one of four lists, and each refill selects the first item. The option handlers do not
 * call Пересчет; they count on that selection to reach it through N.Click. Пересчет cuts the item
 * by character positions that depend on the flange kind, fills the boxes and computes the area
 * from them.
 */
#include "sections/bent_channel_window.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "sections/bent_channels_calc.h"
#include "sections/bent_pictures.h"
#include "shell/shared/module1.h"
#include "shell/shared/packed_row.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;

namespace {

sections::НастройкаБлокаМассы настройкаБлока()
{
    sections::НастройкаБлокаМассы н;
    н.имяРамки.clear();  // the options stand on the window under Метка3
    н.местоОпции1 = {1080, 90, 1860, 255};
    н.местоОпции2 = {3060, 90, 1860, 255};
    н.имяПодписиДано = QStringLiteral("Метка2");
    н.местоПодписиДано = {2880, 2160, 2925, 255};
    н.местоL = {3600, 2415, 1500, 300};
    н.местоПодписиКоличества = {2880, 2790, 2925, 255};
    н.местоK = {3600, 3045, 1500, 300};
    н.результаты = {{QStringLiteral("MM"), {3600, 4500, 1500, 300}, QStringLiteral("Метка1"), {2880, 4245, 2925, 255}}};
    н.строчные = true;
    // Makes the block work from the section area that Пересчет passes, in place of a mass per
    // metre.
    н.источник = sections::Источник::Площадь;
    return н;
}

const QString подписьРавные = QStringLiteral("h    -    b    -    S   -   R");
const QString подписьНеравные = QStringLiteral("h   -   b   -   b1  -  S  -  R");

// A dimension box over the sketch (whichever shows), from its pixel box there.
constexpr int эскизX = 60, эскизY = 1440;
// The boxes are children of the window and not of the sketch, so the corner of the sketch is
// added. Pixel 70, 233 becomes 60 + 1050 = 1110 and 1440 + 3495 = 4935 twips.
kit::Tw наЭскизе(int x, int y, int w) { return {эскизX + x * 15, эскизY + y * 15, w * 15, 255}; }

}  // namespace

BentChannelWindow::BentChannelWindow()
    : kit::Form(QStringLiteral("Форма25")),
      блок(this, настройкаБлока()),
      Метка3(this, QStringLiteral("Метка3"), {60, 120, 960, 255}, QStringLiteral("Считать")),
      Метка4(this, QStringLiteral("Метка4"), {60, 480, 960, 255}, QStringLiteral("швеллер")),
      Метка5(this, QStringLiteral("Метка5"), {60, 840, 960, 255}, QStringLiteral("из стали")),
      Рисунок1(this, QStringLiteral("Рисунок1"), {1020, 420, 4320, 315}),
      Рисунок3(this, QStringLiteral("Рисунок3"), {1020, 780, 4785, 570}),
      Опция3(&Рисунок1, QStringLiteral("Опция3"), {60, 30, 1860, 255}, QStringLiteral("равнополочный")),
      Опция4(&Рисунок1, QStringLiteral("Опция4"), {2040, 30, 2100, 255}, QStringLiteral("неравнополочный")),
      Опция5(&Рисунок3, QStringLiteral("Опция5"), {60, 15, 4600, 255},
             QStringLiteral("углеродистой кипящей и полуспокойной")),
      Опция6(&Рисунок3, QStringLiteral("Опция6"), {60, 285, 4600, 255},
             QStringLiteral("углеродистой спокойной и низколегированной")),
      Рисунок4(this, QStringLiteral("Рисунок4"), {эскизX, эскизY, 2625, 3750}, 0),
      Рисунок2(this, QStringLiteral("Рисунок2"), {эскизX, эскизY, 2625, 3750}),
      h(this, QStringLiteral("h"), наЭскизе(0, 16, 40)),
      b(this, QStringLiteral("b"), наЭскизе(70, 233, 40)),
      b1(this, QStringLiteral("b1"), наЭскизе(55, 4, 40)),
      S(this, QStringLiteral("S"), наЭскизе(58, 111, 40)),
      R1(this, QStringLiteral("R1"), наЭскизе(82, 152, 62)),
      Метка7(this, QStringLiteral("Метка7"), {2880, 1470, 2925, 255}, подписьРавные),
      N(this, QStringLiteral("N"), {2880, 1725, 2925, 315}, kit::ComboBox::DropDownList),
      Метка6(this, QStringLiteral("Метка6"), {2880, 3420, 2925, 420}, QStringLiteral("площадь поперечного сечения")),
      FF(this, QStringLiteral("FF"), {3600, 3870, 1500, 300}),
      Комманда2(this, QStringLiteral("Комманда2"), {3600, 4875, 1500, 375}, QStringLiteral("Выход")),
      пин(this, 5425, 30, QStringLiteral("Рисунок5"))
{
    setCaption(QStringLiteral("Швеллер стальной гнутый"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(5865, 5280);
    setBackColor(Qt::white);

    Рисунок2.setPicture(kit::picture(sections::pictures::bentChannelEqual));
    Рисунок4.setPicture(kit::picture(sections::pictures::bentChannelUnequal));
    for (kit::PictureBox* p : {&Рисунок1, &Рисунок3, &Рисунок2, &Рисунок4}) {
        p->setBorder(false);
        p->setBackColor(Qt::white);
    }

    shared::useFontEverywhere(*this, shared::boldSansSerif());
    // Set after the common font, which would otherwise replace it.
    Комманда2.setFont(kit::font(QStringLiteral("MS Sans Serif"), 9.75, false));
    for (kit::TextBox* f : {&h, &b, &b1, &S, &R1}) {
        f->setBorder(false);
        f->setTabStop(false);
        f->setAlignment(kit::AlignCenter);
        f->setBackColor(Qt::white);
        // The boxes and the sketches are siblings that share one area of the window, so the boxes
        // are raised to stay above whichever sketch shows.
        f->raise();
    }
    FF.setBorder(false);
    FF.setAlignment(kit::AlignCenter);
    shared::filterKeys(FF, НаборПусто);
    FF.DblClick = [this] { ВКалькулятор(FF.Text()); };
    блок.Результаты[0]->setBorder(false);
    Метка6.setWordWrap(true);
    for (kit::Label* l : {&Метка3, &Метка4, &Метка5, &Метка7, &Метка6, &блок.ПодписьДано, &блок.ПодписьКоличества,
                          блок.ПодписиРезультатов[0].get()}) {
        l->setTransparent(true);
        l->setAlignment(kit::AlignCenter);
    }
    // One colour for each line of the choice: the label and its two options.
    const QColor красный = kit::RGB(128, 0, 0), лиловый = kit::RGB(128, 0, 128), зеленый = kit::RGB(0, 128, 0);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Метка3, &блок.Опция1, &блок.Опция2})
        c->setForeColor(красный);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Метка4, &Опция3, &Опция4}) c->setForeColor(лиловый);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Метка5, &Опция5, &Опция6}) c->setForeColor(зеленый);
    for (kit::OptionButton* o : {&блок.Опция1, &блок.Опция2, &Опция3, &Опция4, &Опция5, &Опция6}) {
        o->setBackColor(Qt::white);
        shared::fitToCaption(*o);
    }
    пин.Рисунок.raise();

    блок.Пересчет = [this] { Пересчет(); };
    N.Click = [this] { Пересчет(); };
    Опция3.Click = [this] {
        Опция5.Value() ? Г1() : Г2();
        Метка7.setCaption(подписьРавные);
        // Both sketches have the same place and Рисунок4 is never hidden. Showing Рисунок2 covers
        // it, and hiding Рисунок2 uncovers it.
        Рисунок2.setVisible(true);
        // An equal-flange item has no second width, and Пересчет does not write b1 for it.
        b1.setVisible(false);
    };
    Опция4.Click = [this] {
        Опция5.Value() ? Г3() : Г4();
        Метка7.setCaption(подписьНеравные);
        Рисунок2.setVisible(false);
        b1.setVisible(true);
    };
    // The steel options change only the list; the sketch, the heading and b1 depend on the flange
    // kind and stay as they are.
    Опция5.Click = [this] { Опция3.Value() ? Г1() : Г3(); };
    Опция6.Click = [this] { Опция3.Value() ? Г2() : Г4(); };
    Комманда2.Click = [this] { Unload(); };
}

void BentChannelWindow::Form_Load()
{
    блок.начать();
    Опция3.setValue(true);
    // Comes second, so that list 1 is the one left in N: with Опция5 still off, a Click of Опция3
    // loads list 2.
    Опция5.setValue(true);
    пин.начать(true);
}

void BentChannelWindow::заполнить(int список)
{
    N.Clear();
    for (const std::string& item : sections::bentChannelList(список)) N.AddItem(QString::fromStdString(item));
    // Must follow the filling, as index 0 needs an item to select.
    N.setListIndex(0);
}

// Equal flanges use lists 1 and 2, unequal ones 3 and 4; the first of each pair goes with Опция5,
// the second with Опция6. Пересчет cuts by Опция3 alone, so a list loaded under the wrong flange
// kind would be cut at the wrong places.
void BentChannelWindow::Г1() { заполнить(1); }
void BentChannelWindow::Г2() { заполнить(2); }
void BentChannelWindow::Г3() { заполнить(3); }
void BentChannelWindow::Г4() { заполнить(4); }

void BentChannelWindow::Пересчет()
{
    // A negative index means that no item is selected, as before the first list is loaded, when
    // the block may already ask for a recalculation.
    if (N.ListIndex() < 0) return;
    результаты.run([this] {
        // The boxes show the item's own characters, blanks kept.
        const QString item = N.Text();
        const bool равные = Опция3.Value();
        // The two item forms place their parts differently: b starts at 9 or at 7, and S at 17 or
        // at 20. The height at 1 and the radius at 25 are common to both, so they are read outside
        // the branches.
        if (равные) {
            b.setText(shared::cutField(item, 9, 3));
            S.setText(shared::cutField(item, 17, 3));
        } else {
            b.setText(shared::cutField(item, 7, 3));
            // This field is two characters wide, positions 14 and 15, while h, b and S take three.
            b1.setText(shared::cutField(item, 14, 2));
            S.setText(shared::cutField(item, 20, 3));
        }
        h.setText(shared::cutField(item, 1, 3));
        // Kept as a number for the area, because the box R1 gets "Rmax " in front and could not be
        // parsed back like the other boxes.
        const double R = shared::fieldNumber(item, 25, 2);
        R1.setText(QStringLiteral("Rmax ") + kit::formatNumber(R));

        auto число = [](const kit::TextBox& box) { return kit::parseTableNumber(box.Text().trimmed()); };
        // The number of arguments picks the overload. The equal form leaves b1 out, since the text
        // in that box does not come from the present item.
        const double A = равные ? sections::bentChannelArea(число(h), число(b), число(S), R)
                                : sections::bentChannelArea(число(h), число(b), число(b1), число(S), R);
        // The area needs only the item.
        FF.setText(kit::formatNumber(ОкруглитьДо(A, 0)));
        // The block gets A unrounded; the rounding serves only the text in FF.
        блок.показать({A});
    });
}

KIT_FORM(BentChannelWindow, "Форма25")
