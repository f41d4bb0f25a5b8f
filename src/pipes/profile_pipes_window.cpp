/*
 * Shows the sketch, designation, section area and mass or length for one of fourteen profile kinds
 * and a size from its list. Choosing a kind draws the sketch, loads the sizes, cuts the size text
 * into the dimension boxes and calculates; choosing a size looks up its record and repeats the
 * last two steps. The hidden box Текст10 is the state they share: it holds the area or packed
 * record of the current size for the kinds that rely on tables, so it must be filled before
 * Raschet reads it.
 */
#include "pipes/profile_pipes_window.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "pipes/pipe_text.h"
#include "pipes/profile_pipes_calc.h"
#include "pipes/profile_pipes_pictures.h"
#include "pipes/profile_pipes_tables.h"
#include "shell/shared/background.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;
using shared::qs;

namespace {

// The kinds in the order their options are tested.
enum Вид {
    // The values serve as indexes into эскизы, суффиксы, левыеКрая and the array from виды(), so a
    // kind added or moved here must be added or moved in all of them.
    в8638,
    в8638А,
    в8639,
    в8644А,
    в8644Б,
    в8644В,
    в8645,
    в8646А,
    в8646Б,
    в8646В,
    в25577кв,
    в25577пр,
    в30245кв,
    в30245пр
};

// One sketch per kind, in the order of Вид. The 30245 kinds reuse the sketches of 8639 and 8645,
// while the 25577 kinds have their own, whose radius leader points at the inner corner.
const QString* const эскизы[] = {&pipes::pictures::И8638,  &pipes::pictures::И8638_А, &pipes::pictures::И_кв,
                                 &pipes::pictures::И8644А, &pipes::pictures::И8644Б,  &pipes::pictures::И8644В,
                                 &pipes::pictures::И_пр,   &pipes::pictures::И8646А,  &pipes::pictures::И8646Б,
                                 &pipes::pictures::И8646В, &pipes::pictures::И_кв1,   &pipes::pictures::И_пр1,
                                 &pipes::pictures::И_кв,   &pipes::pictures::И_пр};

// The suffixes in the control names run one behind the index after the first: index 0 is "00",
// index 1 is "0" and index 13 is "12".
const char* const суффиксы[] = {"00", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
constexpr int левыеКрая[] = {120, 360, 840, 1320, 1560, 1800, 2280, 2760, 3000, 3240, 3720, 3960, 4440, 4680};

const QString на = QStringLiteral(" x ");  // the Latin letter

QString number(double v) { return kit::formatNumber(v); }
// A box's text as the number it shows, written back (blanks gone).
QString n(const kit::TextBox& box) { return number(pipes::tableNumber(box.Text())); }
double round1(double v) { return ОкруглитьДоБуквально(v, 1); }

// The returned view points into keep, so the caller's byte array must outlive the view and stay
// unchanged while it is in use.
std::string_view sv(const QString& s, QByteArray& keep)
{
    keep = s.toUtf8();
    return {keep.constData(), size_t(keep.size())};
}

}  // namespace

// The left edge 0 is a placeholder: the constructor's loop moves each picture and option to its
// column in левыеКрая.
#define KIND_IMAGE(i) Изображение##i(&Рамка1, QStringLiteral("Изображение" #i), {0, 480, 270, 510})
#define KIND_OPTION(i) Опция##i(&Рамка1, QStringLiteral("Опция" #i), {0, 1040, 255, 255})

ProfilePipesWindow::ProfilePipesWindow()
    : kit::Form(QStringLiteral("Форма67")),
      Picture1(this, QStringLiteral("Picture1"), {120, 6600, 1920, 1920}),
      Метка14(this, QStringLiteral("Метка14"), {120, 120, 4695, 405}, QStringLiteral("Метка14")),
      пин(this, 4920, 120),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 600, 5175, 1335}, QStringLiteral("Трубы по ГОСТ . . .")),
      Метка15(&Рамка1, QStringLiteral("Метка15"), {120, 240, 510, 225}, QStringLiteral("8638")),
      Метка5(&Рамка1, QStringLiteral("Метка5"), {735, 240, 480, 225}, QStringLiteral(" 8639")),
      Метка1(&Рамка1, QStringLiteral("Метка1"), {1320, 240, 750, 225}, QStringLiteral("8644")),
      Метка6(&Рамка1, QStringLiteral("Метка6"), {2175, 240, 480, 225}, QStringLiteral("8645")),
      Метка2(&Рамка1, QStringLiteral("Метка2"), {2760, 240, 750, 225}, QStringLiteral("8646")),
      Метка3(&Рамка1, QStringLiteral("Метка3"), {3675, 240, 600, 225}, QStringLiteral("25577")),
      Метка4(&Рамка1, QStringLiteral("Метка4"), {4395, 240, 600, 225}, QStringLiteral("30245")),
      KIND_IMAGE(00),
      KIND_IMAGE(0),
      KIND_IMAGE(1),
      KIND_IMAGE(2),
      KIND_IMAGE(3),
      KIND_IMAGE(4),
      KIND_IMAGE(5),
      KIND_IMAGE(6),
      KIND_IMAGE(7),
      KIND_IMAGE(8),
      KIND_IMAGE(9),
      KIND_IMAGE(10),
      KIND_IMAGE(11),
      KIND_IMAGE(12),
      KIND_OPTION(00),
      KIND_OPTION(0),
      KIND_OPTION(1),
      KIND_OPTION(2),
      KIND_OPTION(3),
      KIND_OPTION(4),
      KIND_OPTION(5),
      KIND_OPTION(6),
      KIND_OPTION(7),
      KIND_OPTION(8),
      KIND_OPTION(9),
      KIND_OPTION(10),
      KIND_OPTION(11),
      KIND_OPTION(12),
      Рисунок1(this, QStringLiteral("Рисунок1"), {120, 2040, 2655, 2775}),
      Текст2(&Рисунок1, QStringLiteral("Текст2"), {0, 240, 975, 165}),
      Текст3(&Рисунок1, QStringLiteral("Текст3"), {1320, 240, 1095, 165}),
      Текст4(&Рисунок1, QStringLiteral("Текст4"), {1080, 950, 615, 195}),
      Текст9(&Рисунок1, QStringLiteral("Текст9"), {1750, 1830, 735, 195}),
      Текст1(&Рисунок1, QStringLiteral("Текст1"), {960, 2325, 1095, 195}),
      Рамка2(this, QStringLiteral("Рамка2"), {3000, 2040, 2295, 975}, QStringLiteral("Считать")),
      Опция13(&Рамка2, QStringLiteral("Опция13"), {120, 240, 2055, 255}, QStringLiteral("массу по длине")),
      Опция14(&Рамка2, QStringLiteral("Опция14"), {120, 600, 2055, 255}, QStringLiteral("длину по массе")),
      N(this, QStringLiteral("N"), {3000, 3240, 2295, 315}),
      Метка13(this, QStringLiteral("Метка13"), {3120, 3720, 600, 255}, QStringLiteral("Длина")),
      Текст5(this, QStringLiteral("Текст5"), {3720, 3720, 1095, 285}, QStringLiteral("1000")),
      // A pixel right of its place, clear of the box's right edge.
      Метка12(this, QStringLiteral("Метка12"), {4815, 3720, 495, 255}, QStringLiteral("мм")),
      Метка11(this, QStringLiteral("Метка11"), {3000, 4200, 1200, 255}, QStringLiteral("Количество")),
      Текст6(this, QStringLiteral("Текст6"), {4200, 4200, 615, 285}, QStringLiteral("1")),
      Метка10(this, QStringLiteral("Метка10"), {120, 4920, 1680, 255}, QStringLiteral("Площадь сечения")),
      Текст7(this, QStringLiteral("Текст7"), {1800, 4920, 1335, 285}),
      Метка8(this, QStringLiteral("Метка8"), {3240, 4920, 900, 255}, QStringLiteral("кв.мм")),
      Метка9(this, QStringLiteral("Метка9"), {120, 5280, 1680, 255}),
      Текст8(this, QStringLiteral("Текст8"), {1800, 5280, 1335, 285}),
      Метка7(this, QStringLiteral("Метка7"), {3240, 5280, 900, 255}),
      Комманда2(this, QStringLiteral("Комманда2"), {4320, 5160, 975, 375}, QStringLiteral("Выход")),
      Метка16(this, QStringLiteral("Метка16"), {120, 5760, 5175, 495}),
      Текст10(this, QStringLiteral("Текст10"), {3000, 6600, 1200, 285})
{
    setCaption(QStringLiteral("Трубы профильные"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(false);
    setClientSize(5445, 6405);
    setBackColor(QColor(0xE0, 0xE0, 0xE0));

    Picture1.setVisible(false);
    // Текст10 is never shown; it only carries the table record between the methods.
    Текст10.setVisible(false);
    Рамка1.setBackColor(QColor(0xFF, 0xFF, 0xC0));
    Рамка2.setBackColor(QColor(0xC0, 0xFF, 0xC0));
    Комманда2.setBackColor(QColor(0xFF, 0xC0, 0xC0));
    const auto kinds = виды();
    const std::array<kit::Image*, 14> картинки{
        &Изображение00, &Изображение0, &Изображение1, &Изображение2, &Изображение3,  &Изображение4,  &Изображение5,
        &Изображение6,  &Изображение7, &Изображение8, &Изображение9, &Изображение10, &Изображение11, &Изображение12};
    // The frame must already have its colour here, because each option copies it to blend in. The
    // pictures stand at 480 twips, with the options below them in the same columns.
    for (int i = 0; i < 14; ++i) {
        kinds[i]->Move(левыеКрая[i], i < 2 ? 1080 : 1040);
        kinds[i]->setBackColor(Рамка1.BackColor());
        картинки[i]->Move(левыеКрая[i], 480);
        картинки[i]->setPicture(kit::picture(pipes::pictures::thumbnail(QString::fromLatin1(суффиксы[i]))));
    }
    for (kit::OptionButton* o : {&Опция13, &Опция14}) o->setBackColor(Рамка2.BackColor());

    // The common font goes first; applied after the next line it would replace the larger one of
    // the designation.
    shared::useFontEverywhere(*this, shared::boldSansSerif());
    Метка14.setFont(kit::font(QStringLiteral("MS Sans Serif"), 9.75, true));
    Метка14.setAlignment(kit::AlignCenter);
    for (kit::Label* l : {&Метка15, &Метка5, &Метка1, &Метка6, &Метка2, &Метка3, &Метка4}) {
        l->setTransparent(true);
        l->setAlignment(kit::AlignCenter);
    }
    for (kit::Label* l : {&Метка13, &Метка12, &Метка11, &Метка10, &Метка8, &Метка9, &Метка7, &Метка16})
        l->setTransparent(true);
    Метка16.setWordWrap(true);
    // Without borders these boxes look like figures written on the dimension lines of the sketch
    // beneath them.
    for (kit::TextBox* t : {&Текст2, &Текст3, &Текст4, &Текст9, &Текст1}) t->setBorder(false);
    for (kit::TextBox* t : {&Текст5, &Текст6, &Текст7, &Текст8}) t->setAlignment(kit::AlignCenter);
    // The size list first, then the given value and the count.
    setTabOrder(&N, &Текст5);
    setTabOrder(&Текст5, &Текст6);

    using shared::filterKeys;
    for (kit::Control* c :
         std::initializer_list<kit::Control*>{&N, &Текст1, &Текст2, &Текст3, &Текст4, &Текст9, &Метка14})
        filterKeys(*c, НаборПусто);
    filterKeys(Текст5, НаборЧисло);
    filterKeys(Текст6, НаборЧисло);

    // The handlers capture i and the option pointer by value, as both are gone when the loop ends;
    // the controls pointed to are members of this window.
    for (int i = 0; i < 14; ++i) {
        kinds[i]->Click = [this, i] { четыреШага(i); };
        kit::OptionButton* o = kinds[i];
        if (i == в8644Б) картинки[i]->Click = [o] { o->setValue(true); };
        else
            картинки[i]->Click = [this, o, i] {
                o->setValue(true);
                четыреШага(i);
            };
    }
    // Podpisi does not calculate by itself. It rewrites Текст5, and the Change handler of that box
    // is what calls Raschet.
    Опция13.Click = Опция14.Click = [this] { Podpisi(); };
    // The order matters: RR1F puts the size's record into Текст10, Oboznachenie reads radii from
    // it or replaces it, and Raschet takes the area or the corner radius from what is left there.
    N.Click = [this] {
        RR1F();
        Oboznachenie();
        Raschet();
    };
    // Backspace is the one key the size box lets through: a text shortened
    // to another size stands for that size, any other text for none.
    N.Change = [this] {
        // While a list is being loaded the text changes before the matching record is in place,
        // and the loader's caller goes on to the later steps itself.
        if (загружается) return;
        if (N.items().contains(N.Text())) {
            RR1F();
            Oboznachenie();
        }
        Raschet();
    };
    // The given value and the count do not touch the size, so the dimension boxes and the
    // designation can stay as they are.
    Текст5.Change = Текст6.Change = [this] { Raschet(); };
    for (kit::TextBox* t : {&Текст7, &Текст8}) t->DblClick = [t] { ВКалькулятор(t->Text()); };
    Комманда2.Click = [this] { Unload(); };
}

void ProfilePipesWindow::Form_Load()
{
    Picture1.setPicture(kit::picture(QStringLiteral("bitmap104")));
    // The option has to be on before Размеры8638, which picks its list by the options. That call
    // also stores the first record, from which Raschet takes the area.
    Опция00.setValue(true);
    Размеры8638();
    Опция13.setValue(true);
    пин.начать(true);
    Podpisi();
    Eskiz();
    Raschet();
    N.SetFocus();
}

// The hidden Picture1 only holds the bitmap loaded in Form_Load, which is handed over here as the
// background tile.
void ProfilePipesWindow::Form_Paint(QPainter& p) { ФонПлиткой(p, *this, Picture1.picture()); }

// The pointers come in the order of Вид, so a position in the array is the kind itself. The cast
// lets the const method вид() share this list with the constructor, which needs to change the
// options.
std::array<kit::OptionButton*, 14> ProfilePipesWindow::виды() const
{
    auto* self = const_cast<ProfilePipesWindow*>(this);
    return {&self->Опция00, &self->Опция0,  &self->Опция1,  &self->Опция2, &self->Опция3,
            &self->Опция4,  &self->Опция5,  &self->Опция6,  &self->Опция7, &self->Опция8,
            &self->Опция9,  &self->Опция10, &self->Опция11, &self->Опция12};
}

int ProfilePipesWindow::вид() const
{
    const auto kinds = виды();
    for (int i = 0; i < 14; ++i)
        if (kinds[i]->Value()) return i;
    // With no option on, Eskiz keeps the old sketch, Oboznachenie returns at once and Raschet is
    // left with an area of 0.
    return -1;
}

// The number k only selects the loader. The loaders, Eskiz and Oboznachenie read the options
// themselves, so the option of kind k must already be on when this is called.
void ProfilePipesWindow::четыреШага(int k)
{
    Eskiz();
    switch (k) {
    case в8638:
    case в8638А: Размеры8638(); break;
    case в8639: Размеры8639(); break;
    case в8644А:
    case в8644Б:
    case в8644В: Размеры8644(); break;
    case в8645: Размеры8645(); break;
    case в8646А:
    case в8646Б:
    case в8646В: Размеры8646(); break;
    // The four kinds of 25577 and 30245 end up here; their loader tells them apart by the options.
    default: Размеры25577_30245(); break;
    }
    Oboznachenie();
    Raschet();
}

void ProfilePipesWindow::Eskiz()
{
    const int k = вид();
    if (k >= 0) Рисунок1.setPicture(kit::picture(*эскизы[k]));
    // Only the drop shapes have a second radius, shown in Текст9, and their lines run elsewhere,
    // so two boxes move with them. At 15 twips to a pixel, 1750 puts Текст4 near x = 117 and 1080
    // puts it at x = 72, where the wall line of the sketch starts.
    const bool капля = k == в8638 || k == в8638А;
    Текст4.setLeft(капля ? 1750 : 1080);
    Текст1.setLeft(капля ? 570 : 960);
    Текст9.setVisible(капля);
}

// The list must not be empty, since its first item is read without a check. That item becomes the
// text without a click, so RR1F does not run for it and a kind that needs a record has to get it
// another way.
void ProfilePipesWindow::загрузить(std::span<const std::string_view> список)
{
    N.Clear();
    for (std::string_view item : список) N.AddItem(qs(item));
    // Raised only around setText, so that N.Change ignores the text set here but answers later
    // edits.
    загружается = true;
    N.setText(qs(список.front()));
    загружается = false;
}

// Stores the first record by hand because loading skips RR1F. This relies on the first entry of
// each table belonging to the first size of its list.
void ProfilePipesWindow::Размеры8638()
{
    if (Опция00.Value()) {
        загрузить(pipes::list8638);
        Текст10.setText(qs(pipes::records8638.front().record));
    } else if (Опция0.Value()) {
        загрузить(pipes::list8638A);
        Текст10.setText(number(pipes::areas8638A.front().area));
    }
}

void ProfilePipesWindow::Размеры8646()
{
    if (Опция6.Value()) загрузить(pipes::list8646A);
    else if (Опция7.Value()) загрузить(pipes::list8646B);
    else if (Опция8.Value()) загрузить(pipes::list8646V);
}

void ProfilePipesWindow::Размеры8644()
{
    if (Опция2.Value()) загрузить(pipes::list8644A);
    else if (Опция3.Value()) загрузить(pipes::list8644B);
    else if (Опция4.Value()) загрузить(pipes::list8644V);
}

void ProfilePipesWindow::Размеры8639() { загрузить(pipes::list8639); }

void ProfilePipesWindow::Размеры8645() { загрузить(pipes::list8645); }

void ProfilePipesWindow::Размеры25577_30245()
{
    if (Опция9.Value()) загрузить(pipes::list25577Square);
    else if (Опция10.Value()) загрузить(pipes::list25577Rect);
    else if (Опция11.Value()) загрузить(pipes::list30245Square);
    else if (Опция12.Value()) загрузить(pipes::list30245Rect);
}

// Compares the whole size text, blanks included, with the table keys. The two 8638 tables are
// searched whatever the kind, the 8644 one only for its own option; a size found in none of them
// leaves Текст10 as it was.
void ProfilePipesWindow::RR1F()
{
    QByteArray keep;
    const std::string_view размер = sv(N.Text(), keep);
    for (const auto& r : pipes::records8638)
        if (r.key == размер) Текст10.setText(qs(r.record));
    for (const auto& r : pipes::areas8638A)
        if (r.key == размер) Текст10.setText(number(r.area));
    if (Опция3.Value())
        for (const auto& r : pipes::areas8644B)
            if (r.key == размер) Текст10.setText(number(r.area));
}

// Switches captions and units between the two directions and replaces the given value with a
// default, 1000 mm or 1 kg, since a number typed as a length makes no sense as a mass.
void ProfilePipesWindow::Podpisi()
{
    if (Опция13.Value()) {
        Метка13.setCaption(QStringLiteral("Длина"));
        Метка12.setCaption(QStringLiteral("мм"));
        Текст5.setText(QStringLiteral("1000"));
        Метка9.setCaption(QStringLiteral("Масса общая"));
        Метка7.setCaption(QStringLiteral("кг"));
    } else {
        Метка13.setCaption(QStringLiteral("Масса"));
        Метка12.setCaption(QStringLiteral("кг"));
        Текст5.setText(QStringLiteral("1"));
        Метка9.setCaption(QStringLiteral("Длина 1 шт."));
        Метка7.setCaption(QStringLiteral("мм"));
    }
}

// Cuts the size text at fixed places, which differ by kind, fills the boxes on the sketch and
// builds the designation. For the 8646 and 25577 kinds it also writes Текст10, so it has to run
// before Raschet.
void ProfilePipesWindow::Oboznachenie()
{
    const int k = вид();
    if (k < 0) return;
    const QString размер = N.Text();
    // Places count from 1 and a separator takes three of them: in "16 х 10 х 1" the sizes start at
    // places 1, 6 and 11.
    const auto c = [&](int start, int length) { return pipes::cut(размер, start, length); };
    // Reads a number out of the packed record, so Текст10 must already hold the record of the
    // current size.
    const auto запись = [&](int start, int length) {
        return number(pipes::tableNumberAt(Текст10.Text(), start, length));
    };
    const auto три = [&](const QString& prefix, const QString& a, const QString& b, const QString& s,
                         const char* gost) { Метка14.setText(prefix + a + на + b + на + s + QString::fromUtf8(gost)); };
    // A ГОСТ 8646-68 area by the wall: 1, 1.2 or 1.6 (type В: 1 and any other).
    const auto площадь8646 = [&](int row, double s) {
        // The walls are compared exactly, which works because they are parsed from the list's own
        // texts. In the first two rows a wall other than the three listed leaves Текст10
        // unchanged.
        const auto& areas = pipes::areas8646[size_t(row)];
        if (row == 2) Текст10.setText(number(s == 1 ? areas[0] : areas[1]));
        else if (s == 1) Текст10.setText(number(areas[0]));
        else if (s == 1.2) Текст10.setText(number(areas[1]));
        else if (s == 1.6) Текст10.setText(number(areas[2]));
    };
    // The corner radius of a ГОСТ 25577-83 size, by its whole text.
    const auto радиус25577 = [&](std::span<const pipes::PackedRecord> table) {
        // The whole record goes into Текст10, not just the radius, because Raschet later reads the
        // same places 1-2 from it.
        QByteArray keep;
        const std::string_view key = sv(размер, keep);
        for (const auto& r : table)
            if (r.key == key) Текст10.setText(qs(r.record));
        Текст3.setText(QStringLiteral("R") + запись(1, 2) + QStringLiteral(" max "));
    };
    const auto марка = [&](int start) {
        // The blanks after the wall are data: two of them at the end of a size select
        // steelNotes25577[1]. With none, the caption stays as it was.
        const QString m = c(start, 3);
        for (int blanks = 1; blanks <= 3; ++blanks)
            if (m == QString(blanks, QLatin1Char(' ')))
                Метка16.setCaption(qs(pipes::steelNotes25577[size_t(blanks - 1)]));
    };

    // These two kinds show their wall in Текст3 and leave Текст4 unfilled.
    Текст4.setVisible(k != в8646А && k != в8646В);
    switch (k) {
    case в8638:
        Текст2.setText(c(1, 4));
        Текст1.setText(c(8, 4));
        Текст4.setText(c(15, 4));
        // The radii are not in the size text; they come from places 1-4 and 5-8 of the record that
        // Размеры8638 or RR1F stored.
        Текст9.setText(QStringLiteral("R") + запись(1, 4));
        Текст3.setText(QStringLiteral("R") + запись(5, 4));
        три(QStringLiteral("Труба "), n(Текст2), n(Текст1), n(Текст4), " ГОСТ 8638-57");
        break;
    case в8638А: {
        Текст2.setText(c(1, 2));
        Текст1.setText(c(6, 2));
        Текст4.setText(c(11, 4));
        // Both radii are derived from the width: 40 gives 40 · 0.33 = R13.2 at the top and 40 ·
        // 0.5 = R20 at the bottom.
        const double b = pipes::tableNumber(Текст1.Text());
        Текст3.setText(QStringLiteral("R") + number(round1(b * 0.33)));
        Текст9.setText(QStringLiteral("R") + number(round1(b * 0.5)));
        три(QStringLiteral("Труба А "), n(Текст2), n(Текст1), n(Текст4), " ГОСТ 8638-57");
        break;
    }
    case в8639:
        // A square size names its side once, so both boxes take places 1-3 and the wall follows
        // after a single separator.
        Текст1.setText(c(1, 3));
        Текст2.setText(c(1, 3));
        Текст4.setText(c(7, 3));
        // This is the largest radius allowed, 2s, so a wall of 2.5 shows R5 max. The area in
        // Raschet is worked out with an outer corner of 1.5s instead.
        Текст3.setText(QStringLiteral("R") + number(2 * pipes::tableNumber(Текст4.Text())) + QStringLiteral(" max "));
        три(QStringLiteral("Труба "), Текст1.Text(), Текст2.Text(), Текст4.Text(), " ГОСТ 8639-82");
        break;
    case в8644А:
        Текст1.setText(c(1, 4));
        Текст2.setText(c(8, 4));
        Текст4.setText(c(15, 5));
        // The ends are semicircles, so their radius is half the smaller size.
        Текст3.setText(QStringLiteral("R") + number(pipes::tableNumber(Текст2.Text()) / 2));
        три(QStringLiteral("Труба  А "), n(Текст1), n(Текст2), n(Текст4), " ГОСТ 8644-68");
        break;
    case в8644Б:
    case в8644В:
        Текст1.setText(c(1, 2));
        Текст2.setText(c(6, 2));
        Текст4.setText(c(11, 5));
        // The radius is half the first size for type Б but half the second for type В: 16 х 10
        // gives R8 for Б, and a second size of 10 gives R5 for В.
        Текст3.setText(QStringLiteral("R") + number(pipes::tableNumber((k == в8644Б ? Текст1 : Текст2).Text()) / 2));
        три(k == в8644Б ? QStringLiteral("Труба  Б ") : QStringLiteral("Труба  В "), n(Текст1), n(Текст2), n(Текст4),
            " ГОСТ 8644-68");
        break;
    case в8645:
        Текст1.setText(c(1, 3));
        Текст2.setText(c(7, 3));
        Текст4.setText(c(13, 3));
        Текст3.setText(QStringLiteral("R") + number(1.5 * pipes::tableNumber(Текст4.Text())));
        три(QStringLiteral("Труба "), Текст1.Text(), Текст2.Text(), Текст4.Text(), " ГОСТ 8645-68");
        break;
    case в8646А:
        // The two outer sizes are the same for the whole list; only the wall is cut from the text,
        // and it also selects the area.
        Текст1.setText(QStringLiteral("38"));
        Текст2.setText(QStringLiteral("25"));
        Текст3.setText(c(7, 5));
        площадь8646(0, pipes::tableNumber(Текст3.Text()));
        Метка14.setText(QStringLiteral("Труба А ") + Текст2.Text() + на + n(Текст3) + QStringLiteral(" ГОСТ 8646-68"));
        break;
    case в8646Б:
        // Written through number() so that the decimal mark matches the other boxes.
        Текст1.setText(number(22.5));
        Текст2.setText(c(1, 4));
        Текст4.setText(c(6, 4));
        Текст3.setText(QStringLiteral("R4"));
        площадь8646(1, pipes::tableNumber(Текст4.Text()));
        Метка14.setText(QStringLiteral("Труба Б ") + n(Текст2) + на + n(Текст4) + QStringLiteral(" ГОСТ 8646-68"));
        break;
    case в8646В:
        Текст1.setText(QStringLiteral("51"));
        Текст2.setText(QStringLiteral("18"));
        Текст3.setText(c(7, 5));
        площадь8646(2, pipes::tableNumber(Текст3.Text()));
        Метка14.setText(QStringLiteral("Труба В ") + Текст2.Text() + на + Текст3.Text()
                        + QStringLiteral(" ГОСТ 8646-68"));
        break;
    case в25577кв:
        Текст1.setText(c(1, 3));
        Текст2.setText(c(1, 3));
        Текст4.setText(c(7, 1));
        // Has to come before Raschet, whose area formula takes the corner radius from the record
        // stored here.
        радиус25577(pipes::radii25577Square);
        марка(8);
        три(QStringLiteral("Профиль "), n(Текст1), n(Текст2), n(Текст4), " ГОСТ 25577-83");
        break;
    case в25577пр:
        Текст1.setText(c(1, 3));
        Текст2.setText(c(7, 3));
        Текст4.setText(c(13, 1));
        радиус25577(pipes::radii25577Rect);
        три(QStringLiteral("Профиль "), n(Текст1), n(Текст2), n(Текст4), " ГОСТ 25577-83");
        марка(14);
        break;
    case в30245кв:
    case в30245пр:
        Текст1.setText(c(1, 3));
        // Only the rectangular sizes carry a second side, which moves their wall from place 7 to
        // place 13.
        Текст2.setText(k == в30245кв ? c(1, 3) : c(7, 4));
        Текст4.setText(k == в30245кв ? c(7, 3) : c(13, 3));
        Текст3.setText(QStringLiteral("R") + number(2 * pipes::tableNumber(Текст4.Text())));
        три(QStringLiteral("Профиль "), Текст1.Text(), Текст2.Text(), Текст4.Text(), " ГОСТ 30245-94");
        break;
    }
}

// Finds the section area in mm2 by table or formula, then the mass or the length. The body runs
// inside результаты.run, so an exception thrown here ends the calculation early, before the lines
// that follow it.
void ProfilePipesWindow::Raschet()
{
    результаты.run([this] {
        // A size text that names none of the list's items (shortened with
        // Backspace) gives nothing rather than pieces cut from it.
        if (!N.items().contains(N.Text())) {
            размеры.clear();
            throw kit::Incomplete{};
        }
        const QString размер = N.Text();
        const auto at = [&](int start, int length) { return pipes::tableNumberAt(размер, start, length); };
        const auto радиус = [&] { return pipes::tableNumberAt(Текст10.Text(), 1, 2); };
        double S = 0;
        switch (вид()) {
        // The tables give cm2, hence the factor 100; the area stands from place 9 of the record,
        // after the two radii.
        case в8638: S = 100 * pipes::tableNumberAt(Текст10.Text(), 9, 5); break;
        case в8644Б:
            // The list shows its first size without a click, so without its record.
            if (размер == QStringLiteral("16 \u0445 10 \u0445 1")) Текст10.setText(number(0.428));
            // For that first size 0.428 cm2 becomes 42.8 mm2.
            S = 100 * pipes::tableNumber(Текст10.Text());
            break;
        // The area was left in Текст10 by Размеры8638 or RR1F for 8638А, and by Oboznachenie for
        // the three 8646 kinds.
        case в8638А:
        case в8646А:
        case в8646Б:
        case в8646В: S = 100 * pipes::tableNumber(Текст10.Text()); break;
        // A square passes its side twice. Side 40 with wall 2 gives 2 · 2 · 34 · 2 + 2π · 4 =
        // 297.13 mm2, shown as 297.1.
        case в8639: S = pipes::areaRectPipe(at(1, 3), at(1, 3), at(7, 3)); break;
        case в8645: S = pipes::areaRectPipe(at(1, 3), at(7, 3), at(13, 3)); break;
        case в30245кв: S = pipes::areaClosedProfile(at(1, 3), at(1, 3), at(7, 3)); break;
        case в30245пр: S = pipes::areaClosedProfile(at(1, 3), at(7, 4), at(13, 5)); break;
        // The radius comes from places 1-2 of the record that Oboznachenie stored for this size.
        case в25577кв: S = pipes::areaSquareProfile(at(1, 3), at(7, 1), радиус()); break;
        case в25577пр: S = pipes::areaRectProfile(at(1, 3), at(7, 3), at(13, 1), радиус()); break;
        case в8644А: S = pipes::areaFlatOval(at(1, 4), at(8, 4), at(15, 4)); break;
        case в8644В: S = pipes::areaHalfOval(at(1, 2), at(6, 2), at(11, 5)); break;
        default: break;
        }
        // The area needs only the size: it stands whatever the given value holds.
        Текст7.setText(number(round1(S)));
        // The height follows the kind alone: an emptied count, asked for,
        // still leaves it and the area.
        const int высота = Опция9.Value() || Опция10.Value() ? 6900 : 6200;
        if (Текст6.Text().isEmpty()) setHeight(высота);
        const double K = shared::количество(Текст6);
        // An empty given value leaves only the result to come.
        if (!Текст5.Text().isEmpty()) {
            if (Опция13.Value()) {
                const double L = kit::parseNumber(Текст5.Text());
                // The unrounded area is used, not the one shown: 297.13 mm2 over 1000 mm for one
                // piece weighs 2.332 kg.
                Текст8.setText(number(ОкруглитьДоБуквально(pipes::profileMass(S, L, K), 3)));
            } else if (Опция14.Value()) {
                const double M = kit::parseNumber(Текст5.Text());
                // Called ahead of the division by K in profileLength, whose result is not finite
                // for a zero count or area.
                режимДлины.нуженСчёт(K);
                // The length is written, then cut to whole millimetres as it reads.
                Текст8.setText(number(kit::checked(pipes::profileLength(S, M, K))));
                // Fix drops the fraction rather than rounding: 1 kg in one piece of 100 mm2 is
                // 1273.885 mm and shows as 1273.
                Текст8.setText(number(kit::Fix(kit::parseNumber(Текст8.Text()))));
            }
        }
        // The 25577 kinds get the taller window because their steel note in Метка16 stands below
        // all the other visible controls.
        setHeight(высота);
    });
}

// The name is the same one the constructor passes to kit::Form, so the two have to change
// together.
KIT_FORM(ProfilePipesWindow, "Форма67")
