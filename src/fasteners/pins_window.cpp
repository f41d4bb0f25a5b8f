/*
 * Drives the pins window, where a standard, execution, diameter, length, coating and count yield a
 * drawing with callouts, the designation and the batch mass. A change of standard rebuilds the
 * lists in a fixed order: the execution first, then the diameters, then the lengths that the
 * diameter's row allows. That packed row is kept in Stroka, and the calculation cuts the callout
 * texts and mass inputs from it, so the row has to be loaded before calculating. Visibility and
 * places of the callouts are settled separately from their texts, by standard and execution.
 */
#include "fasteners/pins_window.h"

#include "fasteners/pins_calc.h"
#include "fasteners/pins_ladder.h"
#include "fasteners/pins_pictures.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/batch_count.h"
#include "shell/shared/item_texts.h"
#include "shell/shared/module1.h"
#include "shell/shared/packed_row.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;
using namespace fasteners;
using shared::qs;

namespace {

// The temporary string lives until the lookup it is passed to returns. That is enough, because the
// lookups return pointers into the tables and keep no view of the text.
std::string u8(const QString& s) { return s.toStdString(); }

const QString ТекстОкс = QStringLiteral("Хим. Окс. прм.");
const QString ТекстФос = QStringLiteral("Хим. Фос. прм.");

// Callout places before Klass moves some: left, top, width.
struct Место {
    int left, top, width;
};
// In twips, relative to Рисунок1. The drawings in pins_pictures.cpp end their leaders at these
// same places, converted at 15 twips to the pixel, so a label moved here needs its leader moved
// there too.
constexpr Место местаВыносок[8] = {{960, 330, 975},  {2280, 330, 975}, {1080, 810, 735},   {2160, 810, 975},
                                   {3480, 810, 735}, {120, 1980, 735}, {1440, 2130, 1095}, {3240, 1920, 855}};

// What Klass shows besides М1 and М7 (bits of М1..М8) and where it moves
// labels, by standard and execution.
struct Сдвиг {
    // A coordinate of -1 keeps the default place: {8, -1, 1800} leaves М8 at left 3240 and only
    // raises its top from 1920 to 1800.
    int метка;  // 1..8; 0 ends the list
    int left = -1, top = -1;
};
struct ВидВыносок {
    int стандарт, исполнение;  // 0: any execution
    // Label numbers from 1. Unused places hold 0, which Klass skips.
    std::array<int, 5> показать;
    std::array<Сдвиг, 5> сдвиги;
};
// Must agree with what each drawing has leaders for: the first execution of 3128-70 draws a
// rounded end and shows М4 and М8 for it, the second is chamfered at both ends and shows only М3.
// A pair with no entry would be left with М1 and М7 alone.
const ВидВыносок видыВыносок[] = {
    {0, 1, {3, 4, 8}, {}},
    {0, 2, {3}, {}},
    {0, 3, {}, {}},
    {1, 1, {2, 3, 4}, {{{1, 660}}}},
    {1, 2, {2, 3}, {{{1, 660}, {3, 1020}}}},
    {2, 1, {2, 3, 4, 6, 8}, {{{1, 660}, {2, 2380}, {8, -1, 1800}}}},
    {2, 2, {2, 3, 4, 8}, {{{1, 660}, {2, 2380}, {3, 1010}, {8, -1, 1800}}}},
    {3, 1, {2, 3, 4}, {{{1, 700}, {2, 2600}, {3, 1500}, {4, 2800}}}},
    {3, 2, {2, 3, 4, 6}, {{{1, 700}, {2, 2600}, {3, 1500}, {4, 2800}, {6, 60}}}},
    {4, 1, {2, 3, 4}, {}},
    {4, 2, {2, 4}, {}},
    {5, 0, {2, 3, 4, 5}, {}},
};

}  // namespace

PinsWindow::PinsWindow()
    : kit::Form(QStringLiteral("Shtifty")),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 120, 4455, 2055}),
      Метка3(this, QStringLiteral("Метка3"), {4800, 240, 2295, 375}),
      Метка2(this, QStringLiteral("Метка2"), {4800, 600, 2295, 615}),
      // Ends where the list beside it begins: its dots lead up to the list.
      Метка4(this, QStringLiteral("Метка4"), {4800, 1320, 1200, 255}),
      Комбо1(this, QStringLiteral("Комбо1"), {6000, 1260, 615, 315}),
      Метка5(this, QStringLiteral("Метка5"), {4800, 1680, 2775, 495}),
      Метка6(this, QStringLiteral("Метка6"), {4920, 2280, 975, 255}, QStringLiteral("Диаметр")),
      Список1(this, QStringLiteral("Список1"), {5040, 2520, 735, 2400}),
      Метка7(this, QStringLiteral("Метка7"), {6120, 2280, 975, 255}, QStringLiteral("Длина")),
      Список2(this, QStringLiteral("Список2"), {6240, 2520, 735, 2400}),
      Рисунок1(this, QStringLiteral("Рисунок1"), {120, 2400, 4455, 2535}),
      М1(&Рисунок1, QStringLiteral("М1"), {960, 330, 975, 255}),
      М2(&Рисунок1, QStringLiteral("М2"), {2280, 330, 975, 255}),
      М3(&Рисунок1, QStringLiteral("М3"), {1080, 810, 735, 255}),
      М4(&Рисунок1, QStringLiteral("М4"), {2160, 810, 975, 255}),
      М5(&Рисунок1, QStringLiteral("М5"), {3480, 810, 735, 255}),
      М6(&Рисунок1, QStringLiteral("М6"), {120, 1980, 735, 255}),
      М7(&Рисунок1, QStringLiteral("М7"), {1440, 2130, 1095, 255}),
      М8(&Рисунок1, QStringLiteral("М8"), {3240, 1920, 855, 255}),
      Метка8(this, QStringLiteral("Метка8"), {240, 5070, 1095, 255}, QStringLiteral("Покрытие")),
      Комбо2(this, QStringLiteral("Комбо2"), {1320, 5040, 1935, 315}),
      Метка9(this, QStringLiteral("Метка9"), {3840, 5070, 1215, 255}, QStringLiteral("Количество")),
      Текст2(this, QStringLiteral("Текст2"), {5040, 5040, 1095, 285}),
      Текст1(this, QStringLiteral("Текст1"), {120, 5400, 6135, 405}),
      Метка10(this, QStringLiteral("Метка10"), {360, 5920, 855, 255}, QStringLiteral("Масса")),
      Текст3(this, QStringLiteral("Текст3"), {1200, 5880, 1815, 285}),
      Комманда2(this, QStringLiteral("Комманда2"), {6000, 5880, 1095, 375}, QStringLiteral("Выход")),
      пин(this, 6480, 5160)
{
    setCaption(QStringLiteral("Штифты"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(7155, 6390);

    static constexpr const char* номера[6] = {"3128", "3129", "9464", "9465", "10774", "12207"};
    static constexpr int левыеМеток[6] = {120, 720, 1440, 2160, 2880, 3600};
    // The index i is the standard's number everywhere: in the enum Штифт, in the tables and in
    // these control arrays. The order of the buttons therefore cannot change on its own.
    for (int i = 0; i < 6; ++i) {
        auto* и = new kit::PictureBox(&Рамка1, QStringLiteral("Изображение1"), {120 + 720 * i, 240, 510, 1110}, i);
        auto* о = new kit::OptionButton(&Рамка1, QStringLiteral("Опция1"), {240 + 720 * i, 1440, 255, 255}, {}, i);
        auto* м = new kit::Label(&Рамка1, QStringLiteral("Метка1"), {левыеМеток[i], 1680, 615, 255},
                                 QLatin1String(номера[i]), i);
        Изображение1.add(и);
        Опция1.add(о);
        Метка1.add(м);
        и->setPicture(kit::picture(pictures::миниатюраШтифта(i)));
        м->setAlignment(kit::AlignCenter);
        м->setTransparent(true);
        // The handlers take i by value, since the loop variable is gone by the time a click
        // arrives. Picture and number label both go through Изображение1_Click, which switches the
        // option button on.
        о->Click = [this, i] { Опция1_Click(i); };
        и->Click = [this, i] { Изображение1_Click(i); };
        м->Click = [this, i] { Изображение1_Click(i); };
    }

    // The twelve drawings the drawing box takes in turn, hidden beyond the
    // window's right edge.
    for (size_t k = 0; k < pictures::чертежиШтифтов.size(); ++k) {
        // 4455 by 2535 twips is 297 by 169 pixels, the size the drawings are made in.
        auto* п =
            new kit::PictureBox(this, QString::fromUtf8(pictures::чертежиШтифтов[k].имя), {7400, 120, 4455, 2535});
        п->setPicture(kit::picture(QLatin1String(pictures::чертежиШтифтов[k].id)));
        п->setVisible(false);
        // Kept in the order of чертежиШтифтов, because чертежШтифта returns an index into that
        // order. These boxes only store pictures, which are handed to Рисунок1 when a choice is
        // made.
        чертежи[k] = п;
    }

    // Callout number n is М[n - 1]. The array is filled before the handlers are attached because
    // Klass reaches the labels only through it.
    М = {&М1, &М2, &М3, &М4, &М5, &М6, &М7, &М8};

    // Comes after the last control is created and before the individual fonts below, which it
    // would otherwise overwrite.
    shared::useFontEverywhere(*this, shared::boldSansSerif());

    Метка3.setFont(kit::font(QStringLiteral("MS Sans Serif"), 13.5, true));
    Метка3.setForeColor(kit::RGB(128, 0, 0));
    Метка3.setAlignment(kit::AlignCenter);
    Метка2.setForeColor(kit::RGB(64, 0, 0));
    Метка2.setWordWrap(true);
    Метка5.setWordWrap(true);
    for (kit::Label* l : {&Метка6, &Метка7}) l->setAlignment(kit::AlignCenter);
    for (kit::Label* l : {&Метка3, &Метка2, &Метка4, &Метка5, &Метка6, &Метка7, &Метка8, &Метка9, &Метка10})
        l->setTransparent(true);
    for (kit::Label* l : М) {
        l->setAlignment(kit::AlignCenter);
        l->setTransparent(true);
    }
    Рисунок1.setBackColor(kit::RGB(255, 255, 255));
    Текст1.setAlignment(kit::AlignCenter);
    Текст1.setFont(kit::font(QStringLiteral("MS Sans Serif"), 9.75, true));
    Текст1.setForeColor(kit::RGB(255, 255, 192));
    Текст1.setBackColor(kit::RGB(64, 0, 64));
    Комманда2.setBackColor(kit::RGB(255, 192, 192));
    Комманда2.setFont(kit::font(QStringLiteral("MS Sans Serif"), 9.75, true));

    shared::filterKeys(Текст2, НаборЧисло);
    shared::filterKeys(Текст1, НаборПусто);
    shared::filterKeys(Текст3, НаборПусто);

    Комбо1.Click = [this] { Комбо1_Click(); };
    Комбо2.Click = [this] { Raschet(); };
    // A new diameter means a new row and a new range of lengths, so Dlina has to refresh both
    // before Raschet reads them.
    Список1.Click = [this] {
        Dlina();
        Raschet();
    };
    Список2.Click = [this] { Raschet(); };
    Текст2.Change = [this] { Raschet(); };
    // A typed or shortened execution or coating shows in the designation,
    // or empties it, at once; an execution that names none shows none of
    // the sketch's sizes that depend on it.
    Комбо1.Change = [this] { Комбо1_Click(); };
    Комбо2.Change = [this] { Raschet(); };
    Текст3.DblClick = [this] { ВКалькулятор(Текст3.Text()); };
    Комманда2.Click = [this] { Unload(); };
}

void PinsWindow::Form_Load()
{
    setBackColor(kit::RGB(245, 245, 255));
    Рамка1.setBackColor(kit::RGB(235, 245, 245));
    for (const auto& [i, о] : Опция1) о->setBackColor(kit::RGB(235, 245, 245));
    пин.начать(true);
    // The count goes in before a standard is chosen, so that a calculation set off by that choice
    // already finds one.
    Текст2.setText(QStringLiteral("1000"));
    Опция1(0).setValue(true);
    Diam();
    Dlina();
}

// The option buttons are the only record of the chosen standard. With none switched on the result
// is -1, and the methods that index the tables by it return early.
int PinsWindow::стандарт() const
{
    for (int i = 0; i < 6; ++i)
        if (Опция1(i).Value()) return i;
    return -1;
}

// Goes by the text rather than the list index, so an execution typed out exactly as in the list
// counts as chosen. Numbers start at 1, as чертежШтифта, классШтифта and видыВыносок expect; text
// that matches no item gives nullopt.
std::optional<int> PinsWindow::исполнение() const
{
    const QString т = Комбо1.Text();
    for (int i = 0; i < Комбо1.ListCount(); ++i)
        if (Комбо1.List(i) == т) return i + 1;
    return std::nullopt;
}

void PinsWindow::Опция1_Click(int i)
{
    // The order matters: Dlina looks up the diameter that Diam selects, and Raschet cuts its
    // values from the row that Dlina loads. Kartinka also puts the execution back to the first
    // one.
    Kartinka();
    Diam();
    Dlina();
    Комбо2.Clear();
    Комбо2.setText(QString());
    Комбо2.AddItem(ТекстОкс);
    // The second coating is offered for indexes 0 to 3 only, so 10774-80 and 12207-79 have just
    // the first.
    if (i < 4) Комбо2.AddItem(ТекстФос);
    Raschet();
}

void PinsWindow::Изображение1_Click(int i)
{
    // The standard already set keeps its execution and coating.
    Опция1(i).setValue(true);
    // The diameter and length, unlike those two, go back to the first entries of their lists.
    Diam();
    Dlina();
}

// Runs for typed text as well as for a pick from the list. While the text names no execution, the
// last drawing stays, Klass leaves only М1 and М7 of the callouts, and Raschet gives no
// designation or mass.
void PinsWindow::Комбо1_Click()
{
    Klass();
    if (const auto и = исполнение()) {
        const int к = pictures::чертежШтифта(стандарт(), *и);
        if (к >= 0) Рисунок1.setPicture(чертежи[size_t(к)]->picture());
    }
    Raschet();
}

void PinsWindow::Diam()
{
    Список1.Clear();
    const int ст = стандарт();
    if (ст < 0) return;
    // The table's diameter text goes in unchanged, because Dlina later finds the row by comparing
    // this very text.
    Список1.AddItems(
        shared::textsOf(стандартыШтифтов[size_t(ст)].строки, [&](const СтрокаШтифта& с) { return qs(с.диаметр); }));
    Список1.setListIndex(0);
}

void PinsWindow::Kartinka()
{
    const int ст = стандарт();
    if (ст < 0) return;
    const СтандартШтифта& с = стандартыШтифтов[size_t(ст)];
    // Each of the six standards has a drawing for execution 1, so the index cannot be -1 here.
    Рисунок1.setPicture(чертежи[size_t(pictures::чертежШтифта(ст, 1))]->picture());
    Метка2.setCaption(qs(с.вид));
    Метка3.setCaption(qs(с.название));
    Комбо1.Clear();
    Комбо1.setText(QString());
    for (int k = 0; k < с.исполнений; ++k) Комбо1.AddItem(qs(с.исполнения[size_t(k)]));
    Метка4.setCaption(qs(с.подпись));
    // Selected before Klass is called, which reads the execution back from the list's text.
    Комбо1.setListIndex(0);
    Klass();
}

// Starts from the default state each time and then applies the one matching entry, so moves made
// for an earlier standard or execution neither pile up nor linger.
void PinsWindow::Klass()
{
    for (int k = 0; k < 8; ++k) {
        // Indexes 0 and 6 are М1 and М7, the diameter and the length, which every standard shows;
        // they are moved but not hidden.
        if (k != 0 && k != 6) М[size_t(k)]->setVisible(false);
        М[size_t(k)]->Move(местаВыносок[k].left, местаВыносок[k].top);
    }
    const int ст = стандарт();
    const auto и = исполнение();
    if (ст < 0 || !и) return;
    for (const ВидВыносок& в : видыВыносок) {
        // An entry with execution 0 fits whichever execution is chosen, as for 12207-79, whose
        // executions share one drawing.
        if (в.стандарт != ст || (в.исполнение != 0 && в.исполнение != *и)) continue;
        for (int м : в.показать)
            if (м > 0) М[size_t(м - 1)]->setVisible(true);
        for (const Сдвиг& с : в.сдвиги) {
            if (с.метка == 0) break;
            kit::Label* l = М[size_t(с.метка - 1)];
            l->Move(с.left >= 0 ? с.left : l->Left(), с.top >= 0 ? с.top : l->Top());
        }
        break;
    }
}

void PinsWindow::Dlina()
{
    const int ст = стандарт();
    if (ст < 0) return;
    const СтрокаШтифта* с = строкаШтифта(ст, u8(Список1.Text()));
    if (!с) return;
    // Raschet does not look the row up again, so Stroka has to follow each change of standard or
    // diameter. Field positions differ between standards, and a row left from another one would be
    // cut in the wrong places.
    Stroka = qs(с->строка);
    const ПоляШтифта& п = поляШтифтов[size_t(ст)];
    const double мин = shared::fieldNumber(Stroka, п.мин.начало, п.мин.ширина);
    const double макс = shared::fieldNumber(Stroka, п.макс.начало, п.макс.ширина);
    Список2.Clear();
    Список2.AddItems(shared::textsOf(длиныШтифта(ст, мин, макс), [&](double L) { return kit::formatNumber(L); }));
    // The first item is selected only if there is one, as a range may hold no member of the length
    // series.
    if (Список2.ListCount() > 0) Список2.setListIndex(0);
}

// Fills the callouts by standard, gathering the mass inputs on the way, then writes the
// designation and finally the mass. Captions are also set on labels that Klass has hidden, so
// visibility need not be checked here.
void PinsWindow::Raschet()
{
    const int ст = стандарт();
    if (ст < 0) return;
    const ПоляШтифта& п = поляШтифтов[size_t(ст)];
    // Three readings of one field: как gives its text as cut from the row, число its number, and
    // текст that number formatted again for display.
    auto как = [this](const ПолеШтифта& f) { return shared::cutField(Stroka, f.начало, f.ширина); };
    auto число = [this](const ПолеШтифта& f) { return shared::fieldNumber(Stroka, f.начало, f.ширина); };
    auto текст = [&](const ПолеШтифта& f) { return kit::formatNumber(число(f)); };
    // The thread's nominal diameter: what follows the letter М.
    auto резьба = [&] {
        // Dropping the first character turns "М8" into 8.
        return kit::parseTableNumber(shared::fieldText(Stroka, п.резьба.начало, п.резьба.ширина).mid(1));
    };
    const QString ф = QStringLiteral("ф"), x45 = QStringLiteral("x45°");
    const auto и = исполнение();
    const QString диаметр = Список1.Text(), длина = Список2.Text();
    // A row that does not fit the choice, or a pasted count that does not
    // read or overflows, leaves what it has not reached empty.
    результаты.run([&] {
        // The class needs only the standard and the execution.
        if (и) Метка5.setCaption(qs(классШтифта(ст, *и)));
        ВходМассыШтифтов в;
        М1.setCaption(ф + диаметр);
        М7.setCaption(длина);
        // The diameter's text comes from the table, with a decimal comma as in "2,5", while the
        // lengths were written by formatNumber; hence the different parsers for the two.
        const double d = kit::parseTableNumber(диаметр);
        switch (ст) {
        case Ш3128:
            М3.setCaption(как(п.фаска));
            М4.setCaption(как(п.скругление));
            М8.setCaption(QStringLiteral("R") + диаметр);
            break;
        case Ш3129: {
            const double L = kit::parseNumber(длина);
            // The diameter at the thick end of the 1:50 taper: 10 with a length of 100 gives 12.
            М2.setCaption(ф + kit::formatNumber(ОкруглитьДоБуквально(d + L / 50, 1)) + QStringLiteral("*"));
            // A typed execution leaves the rounding and chamfer callouts empty.
            if (и == 1) {
                М3.setCaption(текст(п.скругление));
                М4.setCaption(текст(п.скругление));
            } else if (и) {
                М3.setCaption(текст(п.фаска) + x45);
            }
            break;
        }
        case Ш9464:
            М6.setCaption(QStringLiteral("R") + kit::formatNumber(d));
            М8.setCaption(как(п.глубинаРезьбы));
            М2.setCaption(как(п.резьба));
            М4.setCaption(текст(п.скругление) + QStringLiteral("x75°"));
            if (и == 1) М3.setCaption(текст(п.скругление));
            else if (и) М3.setCaption(текст(п.фаска) + x45);
            в.t = резьба();
            в.h = число(п.глубинаРезьбы);
            break;
        case Ш9465:
            М6.setCaption(текст(п.фаска) + x45);
            М3.setCaption(текст(п.шейка) + QStringLiteral(" max"));
            М2.setCaption(как(п.цапфа));
            М4.setCaption(как(п.резьба));
            // The same field gives Dlina its lower bound, so the mass formula's extra length L -
            // Lmin is not negative for a length from the list.
            в.Lmin = число(п.мин);
            // The four characters from the stem range's hyphen on: minus
            // the whole part of its upper bound ("-15," of "14-15,6").
            в.v = kit::parseTableNumber(shared::cutField(Stroka, 13, 4));
            break;
        case Ш10774:
            М4.setCaption(как(п.глубинаОтверстия));
            М3.setCaption(как(п.фаска));
            М2.setCaption(ф + текст(п.диаметрОтверстия));
            // One bore's diameter and depth; массаШтифтов itself counts the bore twice.
            в.b = число(п.диаметрОтверстия);
            в.h = число(п.глубинаОтверстия);
            break;
        case Ш12207:
            М4.setCaption(как(п.глубинаРезьбы));
            М3.setCaption(текст(п.фаска) + x45);
            М2.setCaption(как(п.резьба));
            М5.setCaption(текст(п.торец));
            в.t = резьба();
            в.h = число(п.глубинаРезьбы);
            break;
        }
        в.d = d;
        // An execution typed or shortened by hand is none of the list's: no
        // class, designation or mass for it.
        if (!и) return;
        // The first execution is left out of the designation; another one is written before the
        // diameter with a dot. The standard's title is read from Метка3, where Kartinka put it.
        Текст1.setText(QStringLiteral("Штифт ") + (*и != 1 ? Комбо1.Text() + QStringLiteral(".") : QString()) + диаметр
                       + QStringLiteral("x") + длина + QStringLiteral(" ") + Комбо2.Text() + QStringLiteral(" ")
                       + Метка3.Caption());
        // Without a count the designation still stands and only the mass is missing.
        if (Текст2.Text().isEmpty()) return;
        в.L = kit::parseNumber(длина);
        в.N = shared::количество(Текст2);
        // Only 9464-79 uses k and only 9465-79 uses m0 and c, so for the other four standards it
        // does not matter whether the diameter is found here.
        if (const auto* з = значенияМассыШтифта(u8(диаметр))) {
            в.k = з->k;
            в.m0 = з->m0;
            в.c = з->c;
        }
        const double m = kit::checked(массаШтифтов(ст, в));
        // Rounding happens only for display, by this window's own ladder; массаШтифтов returns the
        // full value.
        Текст3.setText(kit::formatNumber(ОкруглитьПоВеличине(m, ЛестницаШтифтов)));
    });
}

KIT_FORM(PinsWindow, "Shtifty")
