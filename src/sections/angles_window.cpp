/*
 * Shows the sizes of a rolled steel angle on its drawing and gives its mass per metre to the mass
 * block. Choosing a kind swaps the drawing and refills the list; choosing a size, or a
 * recalculation asked for by the block, runs AA. AA finds the row by its designation, packs it
 * into the hidden box NNN and reads the numbers back from that text by character position. The
 * packing and the cutting must therefore agree on the kind of angle.
 */
#include "sections/angles_window.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "sections/angles_calc.h"
#include "sections/sections_pictures.h"
#include "shell/shared/module1.h"
#include "shell/shared/packed_row.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;

namespace {

// Boxes are left, top, width and height in twips. источник keeps its default here because AA
// passes a mass per metre, while the bent profile windows set Площадь and pass an area.
sections::НастройкаБлокаМассы настройкаБлока()
{
    sections::НастройкаБлокаМассы н;
    н.подписьРамки = QStringLiteral("Считать ");
    н.местоРамки = {60, 0, 4440, 555};
    н.местоОпции1 = {120, 240, 1800, 255};
    н.местоОпции2 = {2280, 240, 1800, 255};
    н.местоПодписиДано = {3480, 1440, 1545, 255};
    н.местоL = {3480, 1695, 1545, 300};
    н.местоПодписиКоличества = {3480, 2115, 1545, 255};
    н.местоK = {3480, 2370, 1545, 300};
    н.результаты = {
        {QStringLiteral("Масса"), {3480, 3045, 1545, 300}, QStringLiteral("Метка1"), {3480, 2790, 1545, 255}}};
    н.округлятьПоТексту = true;
    return н;
}

// Left edge of the b1 box on each of the two drawings; вид moves the box when the drawing changes.
constexpr int b1Равнополочный = 1360, b1Неравнополочный = 960;

}  // namespace

AnglesWindow::AnglesWindow()
    : kit::Form(QStringLiteral("Форма17")),
      блок(this, настройкаБлока()),
      Рисунок1(this, QStringLiteral("Рисунок1"), {60, 660, 2280, 600}),
      Опция3(&Рисунок1, QStringLiteral("Опция3"), {60, 15, 2100, 255}, QStringLiteral("равнополочный")),
      Опция4(&Рисунок1, QStringLiteral("Опция4"), {60, 315, 2100, 255}, QStringLiteral("неравнополочный")),
      Метка2(this, QStringLiteral("Метка2"), {2460, 630, 2565, 255}, QStringLiteral("номер (толщина полки)")),
      N(this, QStringLiteral("N"), {2460, 900, 1800, 315}, kit::ComboBox::DropDownList),
      Рисунок4(this, QStringLiteral("Рисунок4"), {60, 1440, 3255, 3375}),
      Изображение1(this, QStringLiteral("Изображение1"), {0, 0, 3105, 3210}),
      Изображение2(this, QStringLiteral("Изображение2"), {0, 0, 2910, 3315}),
      b(&Рисунок4, QStringLiteral("b"), {0, 240, 495, 255}),
      b1(&Рисунок4, QStringLiteral("b1"), {b1Равнополочный, 2880, 1110, 255}),
      t(&Рисунок4, QStringLiteral("t"), {1200, 1080, 495, 255}),
      Rmax(&Рисунок4, QStringLiteral("Rmax"), {1560, 1515, 600, 255}),
      Rmin(&Рисунок4, QStringLiteral("Rmin"), {2160, 1965, 600, 255}),
      R(this, QStringLiteral("R"), {0, 0, 600, 285}),
      R1(this, QStringLiteral("R1"), {0, 0, 600, 285}),
      NNN(this, QStringLiteral("NNN"), {0, 0, 2000, 285}, QStringLiteral("NNN")),
      Комманда2(this, QStringLiteral("Комманда2"), {3480, 4440, 1545, 375}, QStringLiteral("Выход")),
      пин(this, 4620, 120)
{
    setCaption(QStringLiteral("Уголок"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(5085, 4950);
    setBackColor(Qt::white);

    Изображение1.setPicture(kit::picture(sections::pictures::angleEqual));
    Изображение2.setPicture(kit::picture(sections::pictures::angleUnequal));
    // The two images only hold pictures for Рисунок4, and R, R1 and NNN hold texts that AA passes
    // between its own steps, so none of them is shown.
    for (QWidget* w : std::initializer_list<QWidget*>{&Изображение1, &Изображение2, &R, &R1, &NNN})
        w->setVisible(false);
    Рисунок1.setBorder(false);
    Рисунок4.setBorder(false);
    Рисунок4.setBackColor(Qt::white);
    Рисунок1.setBackColor(Qt::white);

    shared::useFontEverywhere(*this, shared::boldSansSerif());
    Комманда2.setFont(kit::font(QStringLiteral("MS Sans Serif"), 9.75, false));
    Метка2.setTransparent(true);
    for (kit::Label* l : {&блок.ПодписьДано, &блок.ПодписьКоличества, блок.ПодписиРезультатов[0].get()}) {
        l->setTransparent(true);
        l->setAlignment(kit::AlignCenter);
    }
    блок.Результаты[0]->setForeColor(kit::RGB(128, 0, 0));
    // The fields are written only by the window.
    for (kit::TextBox* f : {&b, &b1, &t, &Rmax, &Rmin}) {
        f->setBorder(false);
        f->setTabStop(false);
        f->setLocked(true);
        f->setAlignment(kit::AlignCenter);
        f->setBackColor(Qt::white);
    }
    for (kit::OptionButton* o : {&блок.Опция1, &блок.Опция2, &Опция3, &Опция4}) {
        o->setBackColor(Qt::white);
        // Fitted after the fonts are set, since the width of a caption depends on them.
        shared::fitToCaption(*o);
    }
    блок.Рамка()->setBackColor(Qt::white);

    блок.Пересчет = [this] { AA(); };
    N.Click = [this] { AA(); };
    Опция3.Click = [this] { вид(true); };
    Опция4.Click = [this] { вид(false); };
    Комманда2.Click = [this] { Unload(); };
}

void AnglesWindow::Form_Load()
{
    блок.начать();
    // Nothing else on loading gives Рисунок4 its picture, so the first drawing depends on the
    // Click of this option running вид.
    Опция3.setValue(true);
    пин.начать(true);
    Nomer();
    AA();
}

// Опция3_Click, Опция4_Click: the drawing of the kind, then its list.
void AnglesWindow::вид(bool равнополочный)
{
    Рисунок4.setPicture((равнополочный ? Изображение1 : Изображение2).picture());
    b1.setLeft(равнополочный ? b1Равнополочный : b1Неравнополочный);
    // Nomer and AA read Опция3 and not the argument, so the option must hold its new value before
    // its Click gets here.
    Nomer();
    AA();
}

void AnglesWindow::Nomer()
{
    // Without this the sizes of one kind would be added to those of the other.
    N.Clear();
    if (Опция3.Value())
        for (const auto& row : sections::equalAngles) N.AddItem(shared::qs(row.designation));
    else
        for (const auto& row : sections::unequalAngles) N.AddItem(shared::qs(row.designation));
    N.setListIndex(0);
}

void AnglesWindow::AA()
{
    результаты.run([this] {
        const std::string designation = N.Text().toStdString();
        bool found = false;
        // Both tables are searched whatever kind is selected, and the flag given to angleRecord
        // follows the table in which the row was found.
        for (const auto& row : sections::equalAngles)
            if (row.designation == designation) {
                NNN.setText(shared::qs(sections::angleRecord(row, true)));
                found = true;
            }
        for (const auto& row : sections::unequalAngles)
            if (row.designation == designation) {
                NNN.setText(shared::qs(sections::angleRecord(row, false)));
                found = true;
            }
        // A text that names no size keeps the record, but shows nothing of it.
        if (!found) throw kit::Incomplete{};

        // The record is cut by the layout of the kind selected now.
        const bool равнополочный = Опция3.Value();
        // The record of 100x63x10 begins "100 63 10", so its legs are read at 1 and 4 and its
        // thickness at 7. An equal-leg record has one leg, which puts the thickness at 4.
        const auto& layout = равнополочный ? sections::equalAngleLayout : sections::unequalAngleLayout;
        constexpr int n = sections::AngleRecordLayout::fieldLength;
        const QString record = NNN.Text();
        const double first = shared::fieldNumber(record, layout.firstLeg, n);
        b.setText(kit::formatNumber(first));
        // The equal-leg layout has 0 as the place of the second leg, which is no valid start, so
        // the first leg fills both boxes.
        b1.setText(kit::formatNumber(равнополочный ? first : shared::fieldNumber(record, layout.secondLeg, n)));
        t.setText(kit::formatNumber(shared::fieldNumber(record, layout.t, n)));
        R.setText(kit::formatNumber(shared::fieldNumber(record, layout.R, n)));
        R1.setText(kit::formatNumber(shared::fieldNumber(record, layout.r, n)));
        // The mass ends the record and is not padded, so the ten characters asked for can reach
        // past the end: "0,89" has four.
        const double m1 = shared::fieldNumber(record, layout.mass, sections::AngleRecordLayout::massLength);
        Rmax.setText(QStringLiteral("R") + R.Text());
        Rmin.setText(QStringLiteral("R") + R1.Text());

        // An empty K or L leaves no result beside the size now shown.
        блок.нужныKиL();
        блок.показать({m1});
    });
}

KIT_FORM(AnglesWindow, "Форма17")
