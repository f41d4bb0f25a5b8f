/*
 * Runs the stud window: from the chosen standard, pitch, execution, size, length, material and
 * count it puts dimensions on a sketch, builds the designation and works out the mass of the
 * batch. The handlers empty what a choice has made stale, and most of them end in AA, which starts
 * again from the texts in the controls. The table row of a size travels through hidden text boxes:
 * ДлинаРезьбы writes the row and its length bounds, DD_Click turns the bounds into the length
 * list, and AA cuts the thread data from the row. After a change of size ДлинаРезьбы therefore has
 * to run before AA.
 */
#include "fasteners/studs_window.h"

#include "fasteners/material_box.h"
#include "fasteners/stud_tables.h"
#include "fasteners/studs_calc.h"
#include "fasteners/studs_pictures.h"
#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/batch_count.h"
#include "shell/shared/module1.h"
#include "shell/shared/packed_row.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;
using shared::qs;

namespace {

QString число(double x) { return kit::formatNumber(x); }

// A text counts as a choice only when it equals a whole entry. Part of an entry fails unless it is
// an entry itself, as M2 is when M20 loses its last character.
bool вСписке(const kit::ComboBox& список) { return список.items().contains(список.Text()); }

// Control texts become UTF-8 here because the tables and lookups work with UTF-8 bytes, not with
// QString.
std::string u8(const QString& s) { return s.toStdString(); }

// The nominal diameter of a size: "M2,5" 2.5, "M8" and "M8x1" 8, otherwise
// the (at most two) characters after the "M". The size texts are the
// window's own and read with the comma.
double диаметр(const QString& размер)
{
    // Two characters after the "M" would give "2," here and lose the fraction, so this size is
    // answered before the general cut.
    if (размер == QStringLiteral("M2,5")) return 2.5;
    // "M8x1" would be cut to "8x", which is no plain number; the prefix test covers the coarse and
    // the fine form alike.
    if (размер.startsWith(QStringLiteral("M8"))) return 8;
    // Mid counts from 1, so position 2 is the first character after the "M": "M20x1,5" gives "20"
    // and "M6" gives "6".
    return kit::parseTableNumber(kit::Mid(размер, 2, 2));
}

}  // namespace

// Members are built in the order of the header, not of this list, so Рисунок1 and Рамка1 have to
// stay declared there before the controls that take them as parent. The handlers are attached
// last, after the texts and lists are filled, so the filling does not start a calculation on a
// half-built window.
StudsWindow::StudsWindow()
    : kit::Form(QStringLiteral("ФормаШпильки")),
      Метка18(this, QStringLiteral("Метка18"), {840, 120, 3255, 375}, QStringLiteral("Материал или его плотность")),
      Комбо2(this, QStringLiteral("Комбо2"), {4200, 120, 1815, 360}),
      Метка9(this, QStringLiteral("Метка9"), {240, 480, 1575, 255}, QStringLiteral("Исполнение: ")),
      Опция3(this, QStringLiteral("Опция3"), {1800, 480, 615, 255}, QStringLiteral("1")),
      Опция4(this, QStringLiteral("Опция4"), {2640, 480, 615, 255}, QStringLiteral("2")),
      Рисунок1(this, QStringLiteral("Рисунок1"), {120, 840, 3135, 1575}),
      Метка4(&Рисунок1, QStringLiteral("Метка4"), {0, 80, 1095, 255}),
      Метка6(&Рисунок1, QStringLiteral("Метка6"), {1200, 75, 615, 255}),
      Метка7(&Рисунок1, QStringLiteral("Метка7"), {1800, 75, 1095, 255}),
      Поле6(&Рисунок1, QStringLiteral("Поле6"), {360, 900, 735, 255}),
      Поле7(&Рисунок1, QStringLiteral("Поле7"), {1560, 900, 1095, 255}),
      Поле1(&Рисунок1, QStringLiteral("Поле1"), {960, 1200, 975, 255}),
      Рамка1(this, QStringLiteral("Рамка1"), {3480, 480, 2655, 2415}),
      Метка1(&Рамка1, QStringLiteral("Метка1"), {120, 300, 1095, 255}, QStringLiteral("ГОСТ . . . .")),
      Комбо1(&Рамка1, QStringLiteral("Комбо1"), {1080, 240, 1455, 360}),
      Опция1(&Рамка1, QStringLiteral("Опция1"), {120, 720, 2055, 255}, QStringLiteral("шаг крупный")),
      Опция2(&Рамка1, QStringLiteral("Опция2"), {120, 1080, 1815, 255}, QStringLiteral("шаг мелкий")),
      Метка2(&Рамка1, QStringLiteral("Метка2"), {120, 1500, 855, 375}, QStringLiteral("Резьба")),
      DD(&Рамка1, QStringLiteral("DD"), {1080, 1440, 1455, 360}),
      Метка3(&Рамка1, QStringLiteral("Метка3"), {120, 1980, 1455, 255}, QStringLiteral("Длина . . . . . .")),
      LL(&Рамка1, QStringLiteral("LL"), {1560, 1920, 975, 360}),
      Метка5(this, QStringLiteral("Метка5"), {600, 2570, 1455, 255}, QStringLiteral("Количество")),
      Текст6(this, QStringLiteral("Текст6"), {2160, 2520, 1095, 375}),
      Текст8(this, QStringLiteral("Текст8"), {120, 3000, 6015, 375}),
      Метка8(this, QStringLiteral("Метка8"), {600, 3540, 855, 255}, QStringLiteral("Масса")),
      Текст7(this, QStringLiteral("Текст7"), {1560, 3480, 1695, 375}),
      Комманда2(this, QStringLiteral("Комманда2"), {4920, 3480, 1215, 375}, QStringLiteral("Выход")),
      Параметры(this, QStringLiteral("Параметры"), {240, 4560, 1215, 285}),
      Lmin(this, QStringLiteral("Lmin"), {360, 4920, 615, 285}),
      Lmax(this, QStringLiteral("Lmax"), {1560, 4920, 615, 285}),
      Изображение1(this, QStringLiteral("Изображение1"), {0, 0, 2940, 1575}),
      Изображение3(this, QStringLiteral("Изображение3"), {0, -120, 2940, 1575}),
      Изображение2(this, QStringLiteral("Изображение2"), {0, 0, 2940, 1575}),
      пин(this, 120, 120)
{
    setCaption(QStringLiteral("Шпильки"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(true);
    setClientSize(6240, 4065);

    const QFont шрифт = kit::font(QStringLiteral("MS Sans Serif"), 9.75, true);
    client()->setFont(шрифт);
    // The search goes down through nested children, so the labels on the sketch and the controls
    // inside the frame get the font as well.
    for (QWidget* w : client()->findChildren<QWidget*>()) w->setFont(шрифт);

    // These three images stay hidden and serve as a store: the handlers and AA copy one of their
    // pictures into Рисунок1.
    for (kit::Image* и : {&Изображение1, &Изображение3, &Изображение2}) и->setVisible(false);
    // Hidden boxes used as window state: Параметры holds the packed table row, Lmin and Lmax the
    // length bounds cut from it.
    for (kit::TextBox* t : {&Параметры, &Lmin, &Lmax}) t->setVisible(false);
    Рисунок1.setBackColor(QColor(255, 255, 255));
    Метка18.setForeColor(kit::RGB(128, 0, 128));
    Комбо2.setForeColor(kit::RGB(128, 0, 128));
    for (kit::Label* l : {&Метка4, &Метка6, &Метка7, &Поле6, &Поле7, &Поле1}) {
        l->setTransparent(true);
        l->setAlignment(kit::AlignCenter);
    }
    for (kit::Label* l : {&Метка1, &Метка2, &Метка3, &Метка5, &Метка8, &Метка9, &Метка18}) l->setTransparent(true);
    Текст8.setAlignment(kit::AlignCenter);
    Текст8.setForeColor(kit::RGB(255, 255, 192));
    Текст8.setBackColor(kit::RGB(0, 0, 128));
    for (kit::TextBox* t : {&Текст6, &Текст7}) t->setAlignment(kit::AlignCenter);
    Комманда2.setBackColor(kit::RGB(255, 192, 128));

    // Design texts: the boxes' names, as the first computations find them.
    Комбо2.setText(QStringLiteral("Комбо2"));
    Комбо1.setText(QStringLiteral("Комбо1"));
    DD.setText(QStringLiteral("DD"));
    LL.setText(QStringLiteral("Комбо3"));
    for (kit::ComboBox* c : {&Комбо2, &Комбо1, &DD, &LL}) c->lineEdit()->setAlignment(Qt::AlignCenter);
    for (const auto& с : fasteners::стандартыШпилек) Комбо1.AddItem(qs(с.номер));
    fasteners::настроитьСписокМатериалов(Комбо2);

    shared::filterKeys(Текст6, НаборЧисло);
    // Комбо2 is not in this list because a density may be typed into it; the controls named here
    // take a list choice or a computed text.
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Комбо1, &DD, &LL, &Текст7, &Текст8})
        shared::filterKeys(*c, НаборПусто);

    Комбо1.Click = [this] { Комбо1_Click(); };
    Опция1.Click = [this] { Опция1_Click(); };
    Опция2.Click = [this] { Опция2_Click(); };
    Опция3.Click = [this] { Опция3_Click(); };
    Опция4.Click = [this] { Опция4_Click(); };
    DD.Click = [this] { DD_Click(); };
    LL.Click = [this] { LL_Click(); };
    // A standard, size or length shortened by hand is no choice, or (M20
    // to M2, 100 to 10) the size or length it now names: what it gave is
    // emptied, or the other stud shows.
    // An emptied standard is asked for.
    Комбо1.Change = [this] {
        if (!вСписке(Комбо1)) Очистить();
        if (Комбо1.Text().isEmpty()) AA();
    };
    DD.Change = [this] {
        if (вСписке(DD)) DD_Click();
        else Очистить();
    };
    LL.Change = [this] {
        if (вСписке(LL)) LL_Click();
        else Очистить();
    };
    Комбо2.Click = [this] { Комбо2_Click(); };
    Комбо2.Change = [this] { Комбо2_Change(); };
    Текст6.Change = [this] { Текст6_Change(); };
    Текст7.DblClick = [this] { ВКалькулятор(Текст7.Text()); };
    Комманда2.Click = [this] { Unload(); };
}

// Sets the opening state: the first standard, coarse pitch, execution 1, steel and a count of
// 1000. The three pictures have to be loaded first, since Рисунок1 gets a copy of one of them
// further down.
void StudsWindow::Form_Load()
{
    namespace pic = fasteners::pictures;
    Изображение1.setPicture(kit::picture(pic::шпилька1));
    Изображение3.setPicture(kit::picture(pic::шпилька2));
    Изображение2.setPicture(kit::picture(pic::шпилькаПолная));

    Очистить();
    пин.начать(true);
    LL.setText(QString());
    Комбо1.setToolTipText(qs(fasteners::стандартыШпилек[0].название));
    const QColor голубой = kit::RGB(225, 240, 255), кремовый = kit::RGB(255, 255, 235);
    setBackColor(голубой);
    Опция3.setBackColor(голубой);
    Опция4.setBackColor(голубой);
    Рамка1.setBackColor(кремовый);
    Опция1.setBackColor(кремовый);
    Опция2.setBackColor(кремовый);
    Рисунок1.setPicture(Изображение1.picture());
    Текст6.setText(QStringLiteral("1000"));
    Комбо1.setText(qs(fasteners::стандартыШпилек[0].номер));
    // The packed row starts empty; ДлинаРезьбы fills it once the tables have a row for the chosen
    // size.
    Параметры.setText(QString());
    Комбо2.setText(QStringLiteral("сталь"));
    Опция1.setValue(true);
    Опция3.setValue(true);
    Диаметры();
    ДлинаРезьбы();
}

// ---- handlers -------------------------------------------------------------------

void StudsWindow::Комбо1_Click()
{
    // Size and length are dropped with the old standard, so the AA call below cannot reach a
    // designation; it ends by asking for a missing count or material, or as incomplete.
    DD.setText(QString());
    LL.setText(QString());
    const std::string стандарт = u8(Комбо1.Text());
    for (const auto& с : fasteners::стандартыШпилек)
        if (с.номер == стандарт) Комбо1.setToolTipText(qs(с.название));
    Очистить();
    AA();
}

// Shared by both pitch options. The chosen size is dropped because the other list may not have it,
// and AA then stops at the empty size.
void StudsWindow::заполнитьРазмеры(bool мелкий)
{
    // Only the text of LL is emptied; its entries stay until DD_Click rebuilds them. AA tests the
    // size before the length, so a length picked from the old entries gives no result meanwhile.
    LL.setText(QString());
    Очистить();
    DD.Clear();
    DD.setText(QString());
    if (мелкий) {
        // Every fine size that has rows, not only the eleven of the old list.
        for (std::string_view р : fasteners::размерыШпилекМелкие()) DD.AddItem(qs(р));
    } else {
        for (std::string_view р : fasteners::размерыШпилекКрупные) DD.AddItem(qs(р));
    }
    Диаметры();
    AA();
}

void StudsWindow::Опция1_Click() { заполнитьРазмеры(false); }
void StudsWindow::Опция2_Click() { заполнитьРазмеры(true); }

// AA reads Опция3 for the shank diameter, the designation and the mass, so values of the other
// execution are emptied here and come back once a size and a length are chosen again.
void StudsWindow::Опция3_Click()
{
    Рисунок1.setPicture(Изображение1.picture());
    DD.setText(QString());
    LL.setText(QString());
    Очистить();
}

void StudsWindow::Опция4_Click()
{
    // The image numbers do not follow the executions: Изображение3 holds the sketch of execution
    // 2, Изображение2 the fully threaded stud.
    Рисунок1.setPicture(Изображение3.picture());
    DD.setText(QString());
    LL.setText(QString());
    Очистить();
}

// Takes over a new size: fetches its row, rebuilds the length list and lets AA show what is known
// without a length. The old length is emptied first, as it may lie outside the new bounds.
void StudsWindow::DD_Click()
{
    Очистить();
    LL.setText(QString());
    // Has to come before Lmin and Lmax are read below, since it is what writes them.
    ДлинаРезьбы();
    // Has to follow Очистить, which blanks the two thread labels that this call fills.
    Диаметры();
    LL.Clear();
    const std::optional<double> lmin = kit::tableNumberIn(Lmin.Text());
    const std::optional<double> lmax = kit::tableNumberIn(Lmax.Text());
    if (!lmin || !lmax) return;  // a size without bounds offers no lengths
    for (int v : fasteners::длиныШпильки(*lmin, *lmax)) LL.AddItem(QString::number(v));
    AA();
}

void StudsWindow::LL_Click()
{
    // AA takes the thread data from Параметры, so the row is looked up again for the standard and
    // size now shown.
    ДлинаРезьбы();
    AA();
}

void StudsWindow::Комбо2_Click() { AA(); }

// A typed density counts at once; an emptied material is asked for when
// the user leaves the box.
void StudsWindow::Комбо2_Change() { AA(); }
void StudsWindow::Текст6_Change() { AA(); }

// ---- procedures -------------------------------------------------------------------

void StudsWindow::Очистить()
{
    результаты.clear();
    // The size on the drawing is the list's text, not a result of AA.
    Метка4.setCaption(QString());
    Метка7.setCaption(QString());
}

void StudsWindow::Диаметры()
{
    // Both ends of the stud carry the same thread, so both labels get the size text as listed; an
    // empty size blanks them.
    Метка4.setCaption(DD.Text());
    Метка7.setCaption(DD.Text());
}

// Looks up the packed row for the current size in the table family of the standard, keeps it in
// Параметры and cuts the length bounds out of it.
void StudsWindow::ДлинаРезьбы()
{
    const bool сквозная = fasteners::сквознаяШпилька(u8(Комбо1.Text()));
    const std::string_view строка = fasteners::строкаШпильки(сквозная, u8(DD.Text()));
    // When the lookup finds nothing, the previous row stays in Параметры and the cuts below work
    // on that one.
    if (!строка.empty()) Параметры.setText(qs(строка));
    // The two families pack their rows differently, so the field positions have to come from the
    // same flag as the row.
    const auto& п = fasteners::поляШпильки(сквозная);
    // A row of the other family, or one without its length range, does not
    // cut into numbers: the range shown stays (no result of the window's
    // goes with it).
    const QString ряд = Параметры.Text();
    const std::optional<double> lmin = kit::tableNumberIn(shared::fieldText(ряд, п.lmin.начало, п.lmin.ширина));
    const std::optional<double> lmax = kit::tableNumberIn(shared::fieldText(ряд, п.lmax.начало, п.lmax.ширина));
    // Both bounds must be numbers before either box is written, so Lmin and Lmax come from one row
    // and never mix two sizes.
    if (!lmin || !lmax) return;
    Lmin.setText(kit::formatNumberComma(*lmin));
    Lmax.setText(kit::formatNumberComma(*lmax));
}

// Writes each result as soon as its inputs are known and leaves by a throw at the first gap, so
// the order of the steps decides how much appears. Failed carries a message and the control it
// concerns; Incomplete carries neither and stands for a choice that is still open.
void StudsWindow::AA()
{
    результаты.run([this] {
        // The count, then the material, are asked for before anything else
        // the window lacks; the sizes and the designation need neither.
        const auto нужныКоличествоИМатериал = [this] {
            if (Текст6.Text().isEmpty()) throw kit::Failed{shared::уточнитеКоличество, &Текст6};
            if (Комбо2.Text().isEmpty())
                throw kit::Failed{QStringLiteral("Уточните материал или его плотность"), &Комбо2};
        };
        if (Комбо1.Text().isEmpty()) {
            // Without a standard only a missing count takes precedence; a missing material is not
            // asked for until the standard is given.
            if (Текст6.Text().isEmpty()) нужныКоличествоИМатериал();
            Рисунок1.setPicture(Изображение3.picture());
            throw kit::Failed{QStringLiteral("Уточните номер ГОСТа"), &Комбо1};
        }
        // Nothing is shown for a standard or size that is not chosen from its
        // list (a length picked after the size was emptied included).
        if (!вСписке(Комбо1) || !вСписке(DD)) {
            // This throws by itself when the count or material is missing, so Incomplete is
            // reached only when both are filled in. The same pair stands at the later gaps.
            нужныКоличествоИМатериал();
            throw kit::Incomplete{};
        }
        const std::string стандарт = u8(Комбо1.Text());
        const bool сквозная = fasteners::сквознаяШпилька(стандарт);
        const QString размер = DD.Text();
        const double d = диаметр(размер);

        // Screw-in end and shank.
        double b1 = 0;
        if (!сквозная) {
            // No value means that the standard has no screw-in end for this diameter, so the
            // calculation ends before a length is used.
            const auto конец = fasteners::ввинчиваемыйКонец(стандарт, d);
            if (!конец) {
                нужныКоличествоИМатериал();
                throw kit::Incomplete{};
            }
            b1 = *конец;
            Поле6.setCaption(число(b1));
        }
        // Execution 1 has a shank of the nominal diameter; execution 2 takes the reduced one from
        // a table and writes nothing when the size has none.
        if (Опция3.Value()) {
            Метка6.setCaption(QStringLiteral("ф") + число(d));
        } else if (const auto у = fasteners::уменьшенныйСтержень(u8(размер))) {
            Метка6.setCaption(QStringLiteral("ф") + число(*у));
        }

        const QString ряд = Параметры.Text();
        const auto& п = fasteners::поляШпильки(сквозная);
        // Start and width come from the layout of the family, so a field is cut by position and
        // not by a separator.
        const auto поле = [&](fasteners::Поле f) { return shared::fieldNumber(ряд, f.начало, f.ширина); };
        fasteners::РядШпильки р;
        р.P = поле(п.P);
        р.L0 = поле(п.L0);
        р.L1 = поле(п.L1);
        р.L2 = поле(п.L2);
        р.b01 = поле(п.b01);
        р.b02 = поле(п.b02);
        р.b03 = поле(п.b03);

        // A length shortened by hand is no length.
        if (!вСписке(LL)) {
            нужныКоличествоИМатериал();
            throw kit::Incomplete{};
        }
        const double L = kit::parseTableNumber(LL.Text());
        const double Lt = fasteners::общаяДлинаШпильки(сквозная, L, b1);
        Поле1.setCaption(число(Lt));
        const auto резьба = fasteners::резьбаШпильки(сквозная, р, d, L, b1);
        Текст8.setText(
            qs(fasteners::обозначениеШпильки(Опция3.Value(), резьба.полная, u8(размер), u8(LL.Text()), стандарт)));
        // The other family has had b1 in this label since the screw-in end was found.
        if (сквозная) Поле6.setCaption(число(резьба.b6));
        Поле7.setCaption(число(резьба.b7));

        // Execution 2 is the starting assumption; the lines below replace it. A full thread wins
        // over either execution, and execution 1 shows its own sketch only with a partial thread.
        Рисунок1.setPicture(Изображение3.picture());
        const bool подписи = !резьба.полная;
        // The fully threaded sketch has a leader for one diameter and a line for the overall
        // length only, so the other four labels would hang over nothing. They are switched back on
        // as soon as a length gives a partial thread again.
        for (kit::Label* l : {&Метка6, &Метка7, &Поле6, &Поле7}) l->setVisible(подписи);
        if (резьба.полная) Рисунок1.setPicture(Изображение2.picture());
        else if (Опция3.Value()) Рисунок1.setPicture(Изображение1.picture());

        // The density is read last: a typed one that is no number leaves no
        // mass of an earlier material.
        нужныКоличествоИМатериал();
        const double ρ = fasteners::плотностьИзСписка(Комбо2.Text());
        // True only for execution 1 with a partial thread; execution 2 and a full thread both pass
        // false.
        const bool дваДиаметра = Опция3.Value() && !резьба.полная;
        // The overall length Lt goes in here, not the length L chosen from the list.
        const double m1 = fasteners::массаШпильки(дваДиаметра, ρ, d, р.P, Lt, резьба.b6, резьба.b7);
        const double N = shared::количество(Текст6);
        // Rounding is applied to the batch mass and not to m1, since an error rounded into one
        // stud would be multiplied by the count.
        Текст7.setText(число(ОкруглитьПоВеличинеПоТексту(kit::checked(N * m1), ЛестницаМассыПартии)));
    });
}

KIT_FORM(StudsWindow, "ФормаШпильки")
