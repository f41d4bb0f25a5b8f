/*
 * Works out which stud length a bolted joint needs and writes its designation. The joint picture
 * decides which standards Комбо1 offers, and the standard chosen there in turn tells LLLL and AA
 * which family applies. LLLL reads the length limits of the current size into Lmin and Lmax; AA
 * adds nut, washer and run-out heights to the typed A and compares the sum with them. A change of
 * thread or standard must therefore run LLLL before AA, while nuts, washers and A need AA alone.
 */
#include "fasteners/stud_length_window.h"

#include "fasteners/length_texts.h"
#include "fasteners/metiz.h"
#include "fasteners/nuts_calc.h"
#include "fasteners/stud_length_pictures.h"
#include "fasteners/stud_tables.h"
#include "fasteners/studs_calc.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/module1.h"
#include "shell/shared/packed_row.h"
#include "shell/shared/window_helpers.h"

#include <optional>

using namespace Модуль1;
using shared::qs;

namespace {

using fasteners::подсказкаШайбы;
using fasteners::текстМетиза;

// An unrecognised thread gives 0, so the lookups that follow run with a diameter of zero instead
// of stopping here.
double диаметр(const QString& резьба) { return fasteners::диаметрРезьбы(резьба).value_or(0); }

}  // namespace

// Members are constructed in the order of their declaration in the class, not of this list, so
// Рисунок1 and Рамка1 must stay declared ahead of the controls that take them as parent.
// Coordinates run at 15 units per pixel: the 3105 by 2475 image holds the 207 by 165 px drawing.
StudLengthWindow::StudLengthWindow()
    : kit::Form(QStringLiteral("raschet_shp")),
      Рисунок1(this, QStringLiteral("Рисунок1"), {120, 120, 3495, 3135}),
      Изображение2(&Рисунок1, QStringLiteral("Изображение2"), {0, 0, 3105, 2475}),
      Изображение1(&Рисунок1, QStringLiteral("Изображение1"), {0, 0, 3060, 2970}),
      Комбо3(&Рисунок1, QStringLiteral("Комбо3"), {2040, 160, 1215, 315}, kit::ComboBox::DropDownList),
      Комбо2(&Рисунок1, QStringLiteral("Комбо2"), {2040, 600, 1215, 315}, kit::ComboBox::DropDownList),
      Комбо4(&Рисунок1, QStringLiteral("Комбо4"), {2040, 2200, 1215, 315}, kit::ComboBox::DropDownList),
      Комбо5(&Рисунок1, QStringLiteral("Комбо5"), {2040, 2640, 1215, 315}, kit::ComboBox::DropDownList),
      Метка5(&Рисунок1, QStringLiteral("Метка5"), {0, 830, 495, 255}),
      Метка6(&Рисунок1, QStringLiteral("Метка6"), {0, 1240, 615, 255}),
      Метка7(&Рисунок1, QStringLiteral("Метка7"), {0, 1560, 615, 255}),
      Метка8(&Рисунок1, QStringLiteral("Метка8"), {0, 2010, 495, 255}),
      Метка9(&Рисунок1, QStringLiteral("Метка9"), {0, 2430, 615, 255}),
      Рамка1(this, QStringLiteral("Рамка1"), {3840, 120, 1935, 1455}, QStringLiteral("Вид соединения")),
      Изображение3(&Рамка1, QStringLiteral("Изображение3"), {240, 360, 675, 900}),
      Изображение4(&Рамка1, QStringLiteral("Изображение4"), {1080, 360, 675, 900}),
      Метка1(this, QStringLiteral("Метка1"), {5880, 240, 615, 255}, QStringLiteral("ГОСТ ")),
      Комбо1(this, QStringLiteral("Комбо1"), {5880, 480, 1215, 315}, kit::ComboBox::DropDownList),
      Метка2(this, QStringLiteral("Метка2"), {6240, 1080, 855, 255}, QStringLiteral("Резьба")),
      DD(this, QStringLiteral("DD"), {6240, 1320, 855, 315}, kit::ComboBox::DropDownList),
      Текст2(this, QStringLiteral("Текст2"), {6240, 1800, 855, 315}),
      Метка10(this, QStringLiteral("Метка10"), {3840, 1920, 2655, 255},
              QStringLiteral("Назначьте размер \"А\". . . . . .")),
      Метка11(this, QStringLiteral("Метка11"), {3840, 2160, 2655, 255}),
      Метка12(this, QStringLiteral("Метка12"), {3720, 2520, 3495, 255}),
      Комманда2(this, QStringLiteral("Комманда2"), {6120, 2880, 1095, 375}, QStringLiteral("Выход")),
      Параметры(this, QStringLiteral("Параметры"), {720, 3600, 4335, 375})
{
    setCaption(QStringLiteral("Расчет длины шпильки"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(7380, 3405);

    const QFont шрифт = kit::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    client()->setFont(шрифт);
    // The loop reaches only controls that already exist, and it overwrites their fonts, so the
    // larger font of Комманда2 has to be set after it.
    for (QWidget* w : client()->findChildren<QWidget*>()) w->setFont(шрифт);
    Комманда2.setFont(kit::font(QStringLiteral("MS Sans Serif"), 9.75, true));

    Рисунок1.setBackColor(QColor(255, 255, 255));
    for (kit::Label* l : {&Метка5, &Метка6, &Метка7, &Метка8, &Метка9}) {
        l->setTransparent(true);
        l->setAlignment(kit::AlignCenter);
    }
    Рамка1.setForeColor(kit::RGB(255, 0, 0));
    const QColor тёмноКрасный = kit::RGB(128, 0, 0);
    Текст2.setForeColor(тёмноКрасный);
    Метка10.setForeColor(тёмноКрасный);
    Метка11.setForeColor(тёмноКрасный);
    Метка11.setTransparent(true);
    for (kit::Label* l : {&Метка1, &Метка2, &Метка10}) l->setTransparent(true);
    Метка12.setAlignment(kit::AlignCenter);
    Метка12.setForeColor(kit::RGB(255, 255, 192));
    Метка12.setBackColor(kit::RGB(0, 0, 128));
    Комманда2.setBackColor(kit::RGB(255, 192, 192));
    // This hidden box is working storage: LLLL puts the packed row here and cuts the limits out of
    // its text. It also lies below the visible area, at 3600 against a client height of 3405.
    Параметры.setVisible(false);

    for (kit::ComboBox* c : {&Комбо2, &Комбо4})
        for (const auto& ш : fasteners::шайбыДлины) c->AddItem(qs(ш.номер));
    // Only coarse sizes are offered, which agrees with AA taking the run-out from the coarse
    // pitch.
    for (std::string_view р : fasteners::размерыШпилекКрупные) DD.AddItem(qs(р));

    for (kit::Control* c : std::initializer_list<kit::Control*>{&DD, &Комбо1, &Комбо2, &Комбо3, &Комбо4, &Комбо5})
        shared::filterKeys(*c, НаборПусто);
    shared::filterKeys(Текст2, НаборЧисло);

    DD.Click = [this] { DD_Click(); };
    Изображение3.Click = [this] { Изображение3_Click(); };
    Изображение4.Click = [this] { Изображение4_Click(); };
    Комбо1.Click = [this] { Комбо1_Click(); };
    Комбо2.Click = [this] { Комбо2_Click(); };
    Комбо3.Click = [this] { Комбо3_Click(); };
    Комбо4.Click = [this] { Комбо4_Click(); };
    Комбо5.Click = [this] { Комбо5_Click(); };
    Текст2.Change = [this] { Текст2_Change(); };
    Комманда2.Click = [this] { Unload(); };
}

// Sets up the tapped-hole joint, the same state as joint(false) but without moving the focus. The
// closing AA runs once every list has its selection and A is empty, so the first result rests on
// the complete set of inputs.
void StudLengthWindow::Form_Load()
{
    namespace pic = fasteners::pictures;
    Изображение2.setPicture(kit::picture(pic::шпилькаВГнездо));
    Изображение1.setPicture(kit::picture(pic::шпилькаСквозь));
    Изображение3.setPicture(kit::picture(pic::шпилькаВГнездоМалая));
    Изображение4.setPicture(kit::picture(pic::шпилькаСквозьМалая));

    setBackColor(kit::RGB(245, 245, 245));
    Изображение3.setBorder(true);
    Изображение4.setBorder(false);
    Изображение1.setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{&Комбо4, &Комбо5, &Метка7, &Метка8}) w->setVisible(false);
    Комбо1.Clear();
    for (const auto& с : fasteners::стандартыШпилек)
        if (!fasteners::сквознаяШпилька(с.номер)) Комбо1.AddItem(qs(с.номер));

    // The thread comes first because DD_Click is what fills both nut lists; until it has run they
    // have no items.
    DD.setListIndex(5);
    Комбо1.setListIndex(0);
    Комбо2.setListIndex(0);
    Комбо4.setListIndex(0);
    Метка9.setVisible(false);
    Текст2.setText(QString());
    AA();
}

// ---- handlers -------------------------------------------------------------------

void StudLengthWindow::заполнитьГайки(kit::ComboBox& список)
{
    // Relies on d being current, since the nuts offered depend on it. If no nut fits the diameter,
    // the list stays empty with nothing selected.
    список.Clear();
    for (std::string_view г : fasteners::гайкиДляДиаметра(d)) список.AddItem(qs(г));
    if (список.ListCount() > 0) список.setListIndex(0);
}

// The order matters: d is needed to fill the nut lists, and AA needs both the refilled lists and
// the limits that LLLL reads for the new size.
void StudLengthWindow::DD_Click()
{
    d = диаметр(DD.Text());
    заполнитьГайки(Комбо3);
    заполнитьГайки(Комбо5);
    LLLL();
    AA();
}

// Switches picture, frame highlight, lower nut and washer controls and the standards on offer in
// one go. Refilling Комбо1 with a single family keeps the picture and the calculation in
// agreement, because no separate flag records the joint.
void StudLengthWindow::joint(bool насквозь)
{
    Изображение3.setBorder(!насквозь);
    Изображение4.setBorder(насквозь);
    Изображение2.setVisible(!насквозь);
    Изображение1.setVisible(насквозь);
    for (QWidget* w : std::initializer_list<QWidget*>{&Комбо4, &Комбо5, &Метка7, &Метка8, &Метка9})
        w->setVisible(насквозь);
    Комбо1.Clear();
    for (const auto& с : fasteners::стандартыШпилек)
        if (fasteners::сквознаяШпилька(с.номер) == насквозь) Комбо1.AddItem(qs(с.номер));
    // Neither LLLL nor AA is called from here; the new limits and result come through Комбо1_Click
    // when the first standard is selected.
    Комбо1.setListIndex(0);
    Текст2.SetFocus();
}

void StudLengthWindow::Изображение3_Click() { joint(false); }
void StudLengthWindow::Изображение4_Click() { joint(true); }

// The limits are read again because the new standard may belong to the other family, whose row for
// the same size is different.
void StudLengthWindow::Комбо1_Click()
{
    const std::string стандарт = Комбо1.Text().toStdString();
    for (const auto& с : fasteners::стандартыШпилек)
        if (с.номер == стандарт) Комбо1.setToolTipText(qs(с.название));
    LLLL();
    AA();
}

namespace {

// A nut standard that is not found leaves the previous tooltip in place.
void подсказкаГайки(kit::ComboBox& c)
{
    if (const auto* с = fasteners::стандартГайки(c.Text().toStdString())) c.setToolTipText(qs(с->подсказка));
}

}  // namespace

void StudLengthWindow::Комбо2_Click()
{
    подсказкаШайбы(Комбо2);
    AA();
}
void StudLengthWindow::Комбо4_Click()
{
    подсказкаШайбы(Комбо4);
    AA();
}
void StudLengthWindow::Комбо3_Click()
{
    подсказкаГайки(Комбо3);
    AA();
}
void StudLengthWindow::Комбо5_Click()
{
    подсказкаГайки(Комбо5);
    AA();
}
void StudLengthWindow::Текст2_Change() { AA(); }

// ---- computation -------------------------------------------------------------------

void StudLengthWindow::LLLL()
{
    const bool насквозь = fasteners::сквознаяШпилька(Комбо1.Text().toStdString());
    const std::string_view строка = fasteners::строкаШпильки(насквозь, DD.Text().toStdString());
    if (строка.empty()) return;  // no row: the last one stays
    Параметры.setText(qs(строка));
    // The layout must match the family of the row: lmin takes three characters from position 6 in
    // a through row but two in a tapped-hole row, and lmax starts at 10 or at 9.
    const auto& п = fasteners::поляШпильки(насквозь);
    Lmin = shared::fieldNumber(Параметры.Text(), п.lmin.начало, п.lmin.ширина);
    Lmax = shared::fieldNumber(Параметры.Text(), п.lmax.начало, п.lmax.ширина);
}

void StudLengthWindow::AA()
{
    результаты.run([this] {
        using namespace fasteners;
        d = диаметр(DD.Text());
        const auto H = ВысотаГайки(Комбо3.Text().toStdString(), d);
        const auto s = ТолщинаШайбы(Комбо2.Text().toStdString(), d);
        // Z is the run-out of three coarse pitches, 4.5 mm for a pitch of 1.5. A diameter without
        // a coarse pitch gives 0 and does not stop the calculation.
        const double Z = 3 * илиНоль(ШагКрупный(d));
        // The lower nut and washer are looked up for both joints, but a missing value matters only
        // in the through joint.
        const auto H2 = ВысотаГайки(Комбо5.Text().toStdString(), d);
        const auto s2 = ТолщинаШайбы(Комбо4.Text().toStdString(), d);
        Метка9.setCaption(kit::formatNumber(Z));
        Метка5.setCaption(текстМетиза(H));
        Метка6.setCaption(текстМетиза(s));
        Метка8.setCaption(текстМетиза(H2));
        Метка7.setCaption(текстМетиза(s2));

        const bool насквозь = сквознаяШпилька(Комбо1.Text().toStdString());
        // A nut or washer without a value leaves no admissible A and no designation.
        if (!H || !s || (насквозь && (!H2 || !s2))) throw kit::Incomplete{};
        // E is everything the stud must span besides A. With Z 4.5, nuts of 10 and washers of 2,
        // it is 16.5 for a tapped hole and 33 for a through joint, where run-out, nut and washer
        // count at both ends.
        const double E = насквозь ? Z + *H + *s + *s2 + *H2 + Z : Z + *H + *s;
        Метка11.setCaption(QStringLiteral("учтите, что  Аmax = ") + kit::formatNumber(Lmax - E));

        const double A = kit::typedIfAny(Текст2);
        const double x = A + E;
        // A sum equal to Lmax still passes. With Lmax 100 and E 16.5, Аmax is 83.5, and an A of 84
        // ends here; the Аmax caption is already written, so the user sees the limit that was
        // exceeded.
        if (x > Lmax) {
            Метка12.setCaption(QStringLiteral("Превышена длина шпильки по ГОСТ"));
            return;
        }
        // A sum below the shortest length of the size takes Lmin itself; otherwise the length is
        // looked up in the series.
        const auto L = x < Lmin ? std::optional<double>(Lmin) : ДлинаШпилькиПоРяду(x);
        Метка12.setCaption(QStringLiteral("Шпилька ") + DD.Text() + QStringLiteral(" х ") + текстМетиза(L)
                           + QStringLiteral(" ГОСТ ") + Комбо1.Text());
    });
}

KIT_FORM(StudLengthWindow, "raschet_shp")
