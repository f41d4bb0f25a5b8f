/*
 * Shows the dimensions of a chosen hot-rolled channel on a drawing and its mass or length in the
 * mass block. A series button runs серия, which empties the window through Очистить and refills
 * the list N. A click in N, or a recalculation asked for by the mass block, runs AA, which finds
 * the table row by the text of N and fills the fields. The selected series button is shared state:
 * it decides the drawing and whether bs is filled.
 */
#include "sections/channels_window.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "sections/channels_calc.h"
#include "sections/sections_pictures.h"
#include "shell/shared/module1.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;
using sections::ChannelSeries;

namespace {

// The single entry in результаты is the one the window reaches as Результаты[0] and
// ПодписиРезультатов[0], and AA hands the block a single mass per metre to match.
sections::НастройкаБлокаМассы настройкаБлока()
{
    sections::НастройкаБлокаМассы н;
    н.местоРамки = {60, 0, 4440, 555};
    н.местоОпции1 = {120, 240, 1800, 255};
    н.местоОпции2 = {2280, 240, 1800, 255};
    н.местоПодписиДано = {3780, 2790, 1245, 255};
    н.местоL = {3780, 3045, 1245, 300};
    н.местоПодписиКоличества = {3780, 3465, 1245, 255};
    н.местоK = {3780, 3720, 1245, 300};
    н.результаты = {{QStringLiteral("M"), {3780, 4395, 1245, 300}, QStringLiteral("Метка1"), {3780, 4140, 1245, 255}}};
    н.округлятьПоТексту = true;
    return н;
}

// The image of the drawings, in twips; the fields below stand on its lines.
constexpr int рисунокX = 60, рисунокY = 2220;
// Moves a place on the drawing to a place in the window, so the fields follow when the drawing's
// origin changes: h at (0, 210) lands at (60, 2430). The height is fixed at 255.
kit::Tw наРисунке(int x, int y, int w) { return {рисунокX + x, рисунокY + y, w, 255}; }

}  // namespace

// The two drawings share one place and only one is meant to show at a time. The series buttons are
// children of Рисунок3, so their places count from its corner.
ChannelsWindow::ChannelsWindow()
    : kit::Form(QStringLiteral("Форма16")),
      блок(this, настройкаБлока()),
      Рисунок3(this, QStringLiteral("Рисунок3"), {60, 630, 4965, 1530}),
      Опция3(&Рисунок3, QStringLiteral("Опция3"), {60, 0, 4800, 255},
             QStringLiteral("с уклоном внутренних граней полок")),
      Опция4(&Рисунок3, QStringLiteral("Опция4"), {60, 300, 4800, 255},
             QStringLiteral("с параллельными гранями полок")),
      Опция5(&Рисунок3, QStringLiteral("Опция5"), {60, 600, 4800, 255},
             QStringLiteral("экономичные с параллельными гранями полок")),
      Опция6(&Рисунок3, QStringLiteral("Опция6"), {60, 900, 4800, 255},
             QStringLiteral("легкой серии с параллельными гранями полок")),
      Опция7(&Рисунок3, QStringLiteral("Опция7"), {60, 1200, 4800, 255}, QStringLiteral("специальные")),
      Рисунок2(this, QStringLiteral("Рисунок2"), {рисунокX, рисунокY, 3660, 3900}),
      Рисунок1(this, QStringLiteral("Рисунок1"), {рисунокX, рисунокY, 3660, 3900}),
      h(this, QStringLiteral("h"), наРисунке(0, 210, 480)),
      b(this, QStringLiteral("b"), наРисунке(1440, 3330, 720)),
      s(this, QStringLiteral("s"), наРисунке(1410, 1620, 600)),
      t(this, QStringLiteral("t"), наРисунке(3000, 585, 660)),
      R1(this, QStringLiteral("R1"), наРисунке(1680, 1125, 1035)),
      r(this, QStringLiteral("r"), наРисунке(2820, 2415, 840)),
      bs(this, QStringLiteral("bs"), наРисунке(1860, 60, 750)),
      N(this, QStringLiteral("N"), {3780, 2280, 1245, 315}, kit::ComboBox::DropDownList),
      Комманда2(this, QStringLiteral("Комманда2"), {3780, 5640, 1245, 375}, QStringLiteral("Выход")),
      пин(this, 4620, 120, QStringLiteral("Рисунок4"))
{
    setCaption(QStringLiteral("Швеллеры стальные горячекатаные"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(false);
    setClientSize(5085, 6135);
    Move(1515, 1545);
    setBackColor(Qt::white);

    Рисунок2.setPicture(kit::picture(sections::pictures::channelSloped));
    Рисунок1.setPicture(kit::picture(sections::pictures::channelParallel));
    // Matches Опция3, which Form_Load selects; later Очистить switches the drawings.
    Рисунок1.setVisible(false);
    Рисунок3.setBorder(false);

    shared::useFontEverywhere(*this, shared::boldSansSerif());
    // Comes after the window-wide font, which would otherwise replace it.
    Комманда2.setFont(kit::font(QStringLiteral("MS Sans Serif"), 9.75, false));
    for (kit::Label* l : {&блок.ПодписьДано, &блок.ПодписьКоличества, блок.ПодписиРезультатов[0].get()}) {
        l->setTransparent(true);
        l->setAlignment(kit::AlignCenter);
    }
    // The fields are written only by the window.
    for (kit::TextBox* f : {&h, &b, &s, &t, &R1, &r, &bs}) {
        f->setBorder(false);
        f->setTabStop(false);
        f->setLocked(true);
        f->setBackColor(Qt::white);
    }
    b.setAlignment(kit::AlignCenter);
    bs.setAlignment(kit::AlignCenter);
    for (kit::OptionButton* o : {&блок.Опция1, &блок.Опция2, &Опция3, &Опция4, &Опция5, &Опция6, &Опция7}) {
        o->setBackColor(Qt::white);
        shared::fitToCaption(*o);
    }
    блок.Рамка()->setBackColor(Qt::white);
    Рисунок3.setBackColor(Qt::white);

    блок.Пересчет = [this] { AA(); };
    N.Click = [this] { AA(); };
    // o is captured by value: it points to a member and stays valid after the loop ends.
    for (kit::OptionButton* o : {&Опция3, &Опция4, &Опция5, &Опция6, &Опция7}) o->Click = [this, o] { серия(*o); };
    Комманда2.Click = [this] { Unload(); };
}

void ChannelsWindow::Form_Load()
{
    блок.начать();
    // Nothing else fills N at the start, so the first list depends on this selection reaching the
    // Click handler set in the constructor.
    Опция3.setValue(true);
    пин.начать(true);
}

void ChannelsWindow::Очистить()
{
    // Опция3 and Опция7 stand for series U and S, so this test has to agree with slopedFlanges.
    const bool наклон = Опция3.Value() || Опция7.Value();
    Рисунок2.setVisible(наклон);
    Рисунок1.setVisible(!наклон);
    N.Clear();
    результаты.clear();
}

// Опция3_Click .. Опция7_Click: the designations of the series, the first chosen.
void ChannelsWindow::серия(kit::OptionButton& опция)
{
    Очистить();
    // The button is recognised by its address. Опция7 is the fallback, so a further button needs
    // its own branch or it would list series S.
    const ChannelSeries series = &опция == &Опция3 ? ChannelSeries::U
        : &опция == &Опция4                        ? ChannelSeries::P
        : &опция == &Опция5                        ? ChannelSeries::E
        : &опция == &Опция6                        ? ChannelSeries::L
                                                   : ChannelSeries::S;
    for (std::string_view d : sections::channelDesignations(series)) N.AddItem(shared::qs(d));
    N.setListIndex(0);
}

void ChannelsWindow::AA()
{
    результаты.run([this] {
        // The text is compared as UTF-8 bytes, so a Latin letter in place of a similar Cyrillic
        // one finds no row.
        const sections::ChannelRow* row = sections::findChannel(N.Text().toStdString());
        // No channel chosen: no mass per metre, nothing to show.
        if (!row) throw kit::Incomplete{};
        h.setText(kit::formatNumber(row->h));
        b.setText(kit::formatNumber(row->b));
        s.setText(kit::formatNumber(row->s));
        t.setText(shared::qs(row->t));
        R1.setText(shared::qs(row->R));
        r.setText(shared::qs(row->r));
        // bs exists only on the sloped drawing. For the other series it is not written here and
        // stays as Очистить left it. With b = 50 and s = 4.4 it shows 22.8.
        if (Опция3.Value() || Опция7.Value()) bs.setText(kit::formatNumber(sections::flangeOverhang(row->b, row->s)));
        блок.показать({row->massPerMetre});
    });
}

KIT_FORM(ChannelsWindow, "Форма16")
