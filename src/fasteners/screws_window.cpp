/*
 * Leads from a screw standard to its drawing dimensions, designation and batch mass. A change of
 * standard, pitch or thread length empties the results and refills the size list. Picking a size
 * puts its packed row into the hidden box Параметры and lists the lengths between its bounds.
 * Picking a length runs LL_Click, which cuts the row into the boxes on the drawing and then calls
 * AA for the mass. Material and count go straight to AA, so it relies on the row and on the thread
 * length that the earlier steps left in the controls.
 */
#include "fasteners/screws_window.h"

#include "fasteners/material_box.h"
#include "fasteners/screws_pictures.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/batch_count.h"
#include "shell/shared/fastener_materials.h"
#include "shell/shared/module1.h"
#include "shell/shared/packed_row.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;
using fasteners::Винт;
using shared::qs;

namespace {

QString число(double x) { return kit::formatNumber(x); }

// A pick-only list whose text was shortened by hand names none of its items.
bool вСписке(const kit::ComboBox& список) { return список.items().contains(список.Text()); }

std::string u8(const QString& s) { return s.toStdString(); }

// Number labels: the window's own texts, blanks included.
const char* const подписи[12] = {"  1476", "  1477", " 1478", "1482",  "  1485", "  1488",
                                 "  1491", "11738",  "17473", "17474", "17475",  "11644"};
// Runs parallel to подписи and всеВинты: the twelve places follow the order of the standards, not
// the numbers in the label names.
const char* const имена[12] = {"Метка6", "Метка7",  "Метка8", "Метка9", "Метка10", "Метка11",
                               "Метка1", "Метка12", "Метка2", "Метка3", "Метка4",  "Метка5"};

// Columns of the standards' frame: seven in the first row, five in the second.
kit::Tw местоМиниатюры(int i)
{
    // The seventh thumbnail begins at 255 + 6 * 465 = 3045 and ends at 3315, inside the frame's
    // 3495. The second row holds five and can use the wider step of 630.
    return i < 7 ? kit::Tw{255 + i * 465, 480, 270, 510} : kit::Tw{420 + (i - 7) * 630, 1560, 270, 510};
}

}  // namespace

// Places are in twips, 15 to a pixel: И_0 with 450 x 825 takes the patch of 30 x 55 px. The boxes
// inside Рисунок1 lie where the drawings' leaders and dimension lines end, so moving one means
// changing the drawings too.
ScrewsWindow::ScrewsWindow()
    : kit::Form(QStringLiteral("ФормаВинты")),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 120, 2535, 615}, QStringLiteral("Шаг резьбы")),
      Опция1(&Рамка1, QStringLiteral("Опция1"), {120, 240, 1185, 255}, QStringLiteral("Крупный")),
      Опция2(&Рамка1, QStringLiteral("Опция2"), {1320, 240, 1095, 255}, QStringLiteral("Мелкий")),
      Рамка3(this, QStringLiteral("Рамка3"), {2760, 120, 3375, 615}, QStringLiteral("Длина резьбы")),
      Опция3(&Рамка3, QStringLiteral("Опция3"), {120, 240, 1545, 255}, QStringLiteral("Нормальная")),
      Опция4(&Рамка3, QStringLiteral("Опция4"), {1680, 240, 1575, 255}, QStringLiteral("удлиненная")),
      Рамка2(this, QStringLiteral("Рамка2"), {120, 720, 3495, 2535}),
      Рисунок1(this, QStringLiteral("Рисунок1"), {3720, 840, 2415, 2415}),
      Текст5(&Рисунок1, QStringLiteral("Текст5"), {120, 150, 855, 240}),
      Текст1(&Рисунок1, QStringLiteral("Текст1"), {1320, 150, 975, 240}),
      Текст4(&Рисунок1, QStringLiteral("Текст4"), {1200, 530, 735, 240}),
      Текст3(&Рисунок1, QStringLiteral("Текст3"), {1320, 1560, 615, 240}),
      Текст2(&Рисунок1, QStringLiteral("Текст2"), {960, 1930, 975, 240}),
      И_0(&Рисунок1, QStringLiteral("И_0"), {1005, 1050, 450, 825}),
      Метка13(this, QStringLiteral("Метка13"), {360, 3435, 3255, 255}, QStringLiteral("Материал или его плотность")),
      Комбо1(this, QStringLiteral("Комбо1"), {3720, 3360, 1815, 360}),
      Метка14(this, QStringLiteral("Метка14"), {120, 3885, 855, 255}, QStringLiteral("Резьба")),
      DD(this, QStringLiteral("DD"), {1080, 3840, 1455, 360}),
      Метка15(this, QStringLiteral("Метка15"), {2520, 3885, 855, 255}, QStringLiteral(" Длина")),
      LL(this, QStringLiteral("LL"), {3360, 3840, 975, 360}),
      Метка16(this, QStringLiteral("Метка16"), {4320, 3885, 615, 255}, QStringLiteral(" К-во")),
      Текст6(this, QStringLiteral("Текст6"), {4920, 3840, 1215, 360}),
      Текст8(this, QStringLiteral("Текст8"), {120, 4320, 6015, 375}),
      Метка17(this, QStringLiteral("Метка17"), {120, 4860, 855, 255}, QStringLiteral("Масса")),
      Текст7(this, QStringLiteral("Текст7"), {960, 4800, 1575, 375}),
      Метка18(this, QStringLiteral("Метка18"), {2520, 4860, 495, 255}, QStringLiteral(" кг")),
      Комманда2(this, QStringLiteral("Комманда2"), {4920, 4800, 1215, 375}, QStringLiteral("Выход")),
      Lmin(this, QStringLiteral("Lmin"), {120, 5280, 615, 285}),
      Lmax(this, QStringLiteral("Lmax"), {840, 5280, 615, 285}),
      Параметры(this, QStringLiteral("Параметры"), {1680, 5280, 4455, 285}),
      пин(this, 5760, 3360)
{
    setCaption(QStringLiteral("Винты"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(true);
    // Lmin, Lmax and Параметры sit at 5280, below this height of 5235, and are hidden as well;
    // they hold working data.
    setClientSize(6300, 5235);

    namespace pic = fasteners::pictures;
    for (int i = 0; i < 12; ++i) {
        // The index i links всеВинты, the label tables and the arrays метки, миниатюры and опции.
        // И_Click finds the option by the enum value, so the enum and всеВинты must keep the same
        // order.
        const Винт в = fasteners::всеВинты[i];
        const auto& инфо = fasteners::инфоВинта(в);
        const QString номер = qs(инфо.номер);
        const kit::Tw м = местоМиниатюры(i);
        auto* метка = new kit::Label(&Рамка2, qs(имена[i]), {м.left - 105, м.top - 240, 510, 240}, qs(подписи[i]));
        auto* миниатюра = new kit::PictureBox(&Рамка2, QStringLiteral("И") + номер, м);
        auto* опция = new kit::OptionButton(&Рамка2, QStringLiteral("О") + номер, {м.left + 8, м.top + 520, 255, 255});
        m_столбцы.emplace_back(метка);
        m_столбцы.emplace_back(миниатюра);
        m_столбцы.emplace_back(опция);
        метки[i] = метка;
        миниатюры[i] = миниатюра;
        опции[i] = опция;
        метка->setToolTipText(qs(инфо.название));
        опция->setToolTipText(qs(инфо.название));
        миниатюра->setToolTipText(qs(инфо.названиеМиниатюры));
        миниатюра->setPicture(kit::picture(pic::миниатюраВинта(инфо.номер)));
        миниатюра->setBackColor(QColor(255, 255, 255));
        метка->setTransparent(true);
        // The standard is captured by value, as the handler runs long after this loop.
        опция->Click = [this, в] { О_Click(в); };
        миниатюра->Click = [this, в] { И_Click(в); };
    }

    // The window's bold font; the number labels smaller, to fit their columns.
    const QFont шрифт = kit::font(QStringLiteral("MS Sans Serif"), 9.75, true);
    client()->setFont(шрифт);
    // Gives the whole window one font first; the smaller ones for number labels and drawing boxes
    // must follow, or they would be overwritten.
    for (QWidget* w : client()->findChildren<QWidget*>()) w->setFont(шрифт);
    for (kit::Label* м : метки) м->setFont(kit::font(QStringLiteral("MS Sans Serif"), 8.25, false));
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3, &Текст4, &Текст5})
        t->setFont(kit::font(QStringLiteral("MS Sans Serif"), 8.25, true));

    Рисунок1.setBackColor(QColor(255, 255, 255));
    // Loaded once and kept hidden; LL_Click just moves it and makes it visible.
    И_0.setPicture(kit::picture(pic::заплаткаВинта));
    И_0.setVisible(false);
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3, &Текст4, &Текст5}) {
        t->setAlignment(kit::AlignCenter);
        // Without a border the boxes read as part of the drawing.
        t->setBorder(false);
        t->setForeColor(kit::RGB(0, 0, 128));
    }
    for (kit::TextBox* t : {&Текст6, &Текст7, &Текст8}) t->setAlignment(kit::AlignCenter);
    Текст8.setForeColor(kit::RGB(255, 255, 192));
    Текст8.setBackColor(kit::RGB(0, 0, 128));
    for (kit::Label* l : {&Метка13, &Метка14, &Метка15, &Метка16, &Метка17, &Метка18}) l->setTransparent(true);
    for (kit::ComboBox* c : {&Комбо1, &DD, &LL}) c->lineEdit()->setAlignment(Qt::AlignCenter);
    for (kit::TextBox* t : {&Lmin, &Lmax, &Параметры}) t->setVisible(false);

    for (const auto& m : Модуль1::МатериалыМетиз) Комбо1.AddItem(QStringView(m.название).toString());
    // Digits and decimal signs are let through so that a density can be typed in place of a
    // material name.
    shared::filterKeys(Комбо1, QStringLiteral("1234567890.,"));
    shared::filterKeys(Текст6, НаборЧисло);
    for (kit::Control* c :
         std::initializer_list<kit::Control*>{&DD, &LL, &Текст1, &Текст2, &Текст3, &Текст4, &Текст5, &Текст7, &Текст8})
        shared::filterKeys(*c, НаборПусто);

    for (kit::OptionButton* о : {&Опция1, &Опция2, &Опция3, &Опция4}) о->Click = [this] { Опция_Click(); };
    DD.Click = [this] { DD_Click(); };
    LL.Click = [this] { LL_Click(); };
    // A size or length shortened by hand (М20 to М2, 100 to 10) is the item
    // it now names; any other text, an empty one too, is no choice: nothing
    // stays that it no longer gives.
    for (kit::ComboBox* c : {&DD, &LL})
        c->Change = [this, c] {
            // Change takes over the work of a click when the edited text is an item, so the
            // results follow the text and not the last pick.
            if (вСписке(*c)) {
                if (c == &DD) DD_Click();
                else LL_Click();
            } else if (c->Text().isEmpty()) {
                // Emptied (also by the window between picks): the drawing stays.
                чертёж.clear();
                масса.clear();
            } else {
                // Unlike the emptied case, this one also hides the patch.
                неВыбрано();
            }
        };
    // One handler serves both events, since the material may be picked from the list or typed as a
    // density.
    Комбо1.Change = Комбо1.Click = [this] { AA(); };
    Текст6.Change = [this] { AA(); };
    Текст7.DblClick = [this] { ВКалькулятор(Текст7.Text()); };
    Комманда2.Click = [this] { Unload(); };
}

// Sets pitch, thread length, material and count before the first standard, so that its sizes are
// listed with those choices in place. No length is chosen yet, so no mass results at this point.
void ScrewsWindow::Form_Load()
{
    setBackColor(kit::RGB(224, 224, 224));
    пин.начать(true);
    Опция1.setValue(true);
    Опция3.setValue(true);
    // A failed drawing shows no patch over its thread.
    чертёж.onFailure = [this] { И_0.setVisible(false); };
    Комбо1.setText(QStringLiteral("сталь"));
    Текст6.setText(QStringLiteral("1000"));
    опции[0]->setValue(true);
    Рисунок();
}

std::optional<Винт> ScrewsWindow::стандарт() const
{
    // The option buttons are the sole record of the choice. Callers must cope with no standard,
    // which is the state until the first option is set.
    for (int i = 0; i < 12; ++i)
        if (опции[i]->Value()) return fasteners::всеВинты[i];
    return std::nullopt;
}

void ScrewsWindow::О_Click(Винт в)
{
    // Clearing comes first because it shows both optional buttons again; ДлинаРезьбы comes last
    // and hides those the new standard does not offer. The reverse order would leave them visible.
    Очистка();
    Рисунок1.setPicture(kit::picture(fasteners::pictures::чертежВинта(fasteners::инфоВинта(в).номер)));
    Текст();
    Размеры();
    if (в == Винт::Г11738) И_0.setVisible(false);
    ДлинаРезьбы();
}

// Only sets the option; the lists and the drawing are renewed by the option's own click handler.
void ScrewsWindow::И_Click(Винт в) { опции[size_t(в)]->setValue(true); }

void ScrewsWindow::Опция_Click()
{
    // The standard is unchanged, so drawing and box visibility stay. The sizes depend on the pitch
    // and the table on the thread-length kind, hence the refill.
    Очистка();
    Размеры();
    ДлинаРезьбы();
}

void ScrewsWindow::Очистка()
{
    // Items and text are emptied separately: these lists have an edit line whose text could
    // otherwise outlive its item.
    for (kit::ComboBox* c : {&DD, &LL}) {
        c->Clear();
        c->setText(QString());
    }
    чертёж.clear();
    масса.clear();
    // Shown without asking the standard; ДлинаРезьбы, which both callers run afterwards, hides
    // what does not apply.
    Опция2.setVisible(true);
    Опция4.setVisible(true);
    И_0.setVisible(false);
}

void ScrewsWindow::неВыбрано()
{
    // Drops the results but keeps lists and options, so the user can go on from the text at hand.
    чертёж.clear();
    масса.clear();
    И_0.setVisible(false);
}

void ScrewsWindow::Текст()
{
    const auto в = стандарт();
    if (!в) return;
    // Follows what the drawings dimension: set screws without a head have neither head boxes nor a
    // thread length, the square-headed ones lack the thread length alone. The branches also switch
    // boxes back on, as the previous standard may have hidden them.
    switch (*в) {
    case Винт::Г1476:
    case Винт::Г1477:
    case Винт::Г1478:
        for (kit::TextBox* t : {&Текст3, &Текст4, &Текст5}) t->setVisible(false);
        break;
    case Винт::Г1482:
    case Винт::Г1485:
        Текст3.setVisible(false);
        Текст4.setVisible(true);
        Текст5.setVisible(true);
        break;
    default:
        for (kit::TextBox* t : {&Текст3, &Текст4, &Текст5}) t->setVisible(true);
    }
}

void ScrewsWindow::Рисунок()
{
    if (const auto в = стандарт())
        Рисунок1.setPicture(kit::picture(fasteners::pictures::чертежВинта(fasteners::инфоВинта(*в).номер)));
}

void ScrewsWindow::Размеры()
{
    DD.Clear();
    const auto в = стандарт();
    if (!в) return;
    // The second argument chooses the fine pitch; anything but Опция2 means coarse.
    for (std::string_view р : fasteners::размерыВинтов(*в, Опция2.Value())) DD.AddItem(qs(р));
}

void ScrewsWindow::ДлинаРезьбы()
{
    const auto в = стандарт();
    // Without a standard the condition is false and the extended-thread option disappears.
    Опция4.setVisible(в && fasteners::удлиненнаяПредлагается(*в));
    if (!в) {
        Параметры.setText(QStringLiteral(" "));
        return;
    }
    if (!fasteners::мелкийПредлагается(*в)) Опция2.setVisible(false);
    const auto таблица = fasteners::таблицаВинта(*в, Опция4.Value());
    const std::string_view строка = fasteners::строкаВинта(таблица, u8(DD.Text()));
    // With DD empty, as just after Очистка, no row is expected and the old text stays. That does
    // no harm to the lengths, since DD_Click comes through here again before it lists them.
    if (!строка.empty()) Параметры.setText(qs(строка));
    const auto& поля = fasteners::поляВинта(*в);
    // The positions belong to the standard's layout, so the row must be cut with the fields of the
    // same standard it was looked up for.
    Lmin.setText(shared::cutField(Параметры.Text(), поля.lmin.начало, поля.lmin.ширина));
    Lmax.setText(shared::cutField(Параметры.Text(), поля.lmax.начало, поля.lmax.ширина));
}

void ScrewsWindow::DD_Click()
{
    // Has to run first: it fetches the row of the new size and sets Lmin and Lmax, from which the
    // lengths are listed below.
    ДлинаРезьбы();
    чертёж.clear();
    масса.clear();
    LL.Clear();
    // The old length may not exist for the new size, so the choice starts empty.
    LL.setText(QString());
    const auto в = стандарт();
    if (!в) return;
    // The bounds are the row's own texts: they read with the comma.
    const std::optional<double> lmin = kit::tableNumberIn(Lmin.Text());
    const std::optional<double> lmax = kit::tableNumberIn(Lmax.Text());
    if (!lmin || !lmax) return;  // a row without bounds offers no lengths
    for (std::string_view д : fasteners::длиныВинта(*в, *lmin, *lmax)) LL.AddItem(qs(д));
}

void ScrewsWindow::LL_Click()
{
    // Hidden beforehand, because the block below shows it just for lengths that need it.
    И_0.setVisible(false);
    const auto в = стандарт();
    // A size text that names no item has no row of its own; Параметры would still hold the row of
    // an earlier size.
    if (в && !вСписке(DD)) {
        неВыбрано();
        return;
    }
    if (в) {
        чертёж.run([this, в] {
            const QString ряд = Параметры.Text();
            const auto& п = fasteners::поляВинта(*в);
            // A field the layout lacks has width 0 and reads as 0, so the calculation gets a full
            // set of values for any standard.
            const auto поле = [&](fasteners::Поле f) {
                return f.есть() ? shared::fieldNumber(ряд, f.начало, f.ширина) : 0.0;
            };
            fasteners::ЗначенияВинта v;
            v.dk = поле(п.dk);
            v.k = поле(п.k);
            v.f = поле(п.f);
            v.b = поле(п.b);
            v.s = поле(п.s);
            v.kc = поле(п.kc);
            const double L = kit::parseTableNumber(LL.Text());
            const auto ч = fasteners::чертежВинта(*в, v, L);
            Текст1.setText(DD.Text());
            // Written where the standard has a head height; for the others the box is hidden by
            // Текст.
            if (ч.головка) Текст4.setText(число(*ч.головка));
            Текст2.setText(число(kit::checked(ч.общая)));
            if (ч.резьба) Текст3.setText(число(*ч.резьба));
            // A value of 0 means no patch, otherwise it is the left edge in twips within Рисунок1.
            if (ч.заплатка) {
                И_0.setLeft(ч.заплатка);
                И_0.setVisible(true);
            }
            // A square head with s = 10 gives "10x10", a round one with dk = 16 gives "ф16".
            // Screws without a head height have no such box to fill.
            if (ч.головка)
                Текст5.setText(ч.квадрат ? число(v.s) + QStringLiteral("x") + число(v.s)
                                         : QStringLiteral("ф") + число(v.dk));
            Текст8.setText(qs(fasteners::обозначениеВинта(*в, u8(DD.Text()), u8(LL.Text()))));
        });
    }
    // Must follow the block above, since AA reads the thread length back from Текст3, which that
    // block writes.
    AA();
}

void ScrewsWindow::AA()
{
    масса.run([this] {
        if (Комбо1.Text().isEmpty()) return;
        const double ρ = fasteners::плотностьИзСписка(Комбо1.Text());
        // An empty count or length ends the run without a mass and leaves the drawing. A text that
        // is not empty but names no item goes on to the test below, which clears the drawing too.
        if (Текст6.Text().isEmpty() || LL.Text().isEmpty()) return;
        const auto в = стандарт();
        if (!в || !вСписке(DD) || !вСписке(LL)) {
            неВыбрано();
            return;
        }
        // The diameter is the size's number: characters 2 to 5 of a plain
        // size, the one or two before the "x" of a fine one.
        const QString размер = DD.Text();
        // Both conditions are needed: the size must carry a pitch after the "x", and the coarse
        // option must be off.
        const bool мелкий = размер.contains(QLatin1Char('x')) && !Опция1.Value();
        // Mid counts from 1, so the thread letter is skipped: "M12" gives "12". For "M8x1" the
        // third character is the "x", so one digit is taken, "8"; for "M12x1,25" it is the "2", so
        // two are taken, "12".
        const QString цифры = !мелкий                       ? kit::Mid(размер, 2, 4)
            : kit::Mid(размер, 3, 1) == QStringLiteral("x") ? kit::Mid(размер, 2, 1)
                                                            : kit::Mid(размер, 2, 2);
        const QString ряд = Параметры.Text();
        const auto& п = fasteners::поляВинта(*в);
        const auto поле = [&](fasteners::Поле f) {
            return f.есть() ? shared::fieldNumber(ряд, f.начало, f.ширина) : 0.0;
        };
        fasteners::ВходМассыВинта x;
        x.ρ = ρ;
        x.d = kit::parseTableNumber(цифры);
        x.P = поле(п.P);
        x.m0 = поле(п.m0);
        // Taken from kМассы and not from the field k that the drawing uses, as the mass has its
        // own position for it.
        x.k = поле(п.kМассы);
        x.dp = поле(п.dp);
        x.z = поле(п.z);
        x.n = поле(п.n);
        x.t = поле(п.t);
        x.dt = поле(п.dt);
        x.L = kit::parseTableNumber(LL.Text());
        // The thread length as the drawing shows it (the user's locale).
        if (п.b.есть()) x.b = kit::parseNumber(Текст3.Text());
        // The count comes from the box as typed; Form_Load starts it at 1000.
        const double N = shared::количество(Текст6);
        // The total for the batch: 1000 screws of 0.005 kg give 5 kg.
        const double партия = kit::checked(N * fasteners::массаВинта(*в, x));
        // Rounded after the multiplication, so the rounding error of a single screw is not
        // multiplied by the count.
        Текст7.setText(число(ОкруглитьПоВеличинеПоТексту(партия, ЛестницаМассыПартии)));
    });
}

// Repeats the id that the constructor gives kit::Form.
KIT_FORM(ScrewsWindow, "ФормаВинты")
