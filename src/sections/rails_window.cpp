/*
 * Works out the mass or length of one railway rail and one crane rail at the same time. The
 * constructor fills the two pick lists from the rail tables and routes list clicks and the block's
 * recomputations to AA. Form_Load then starts the mass block, which leads to the first run of AA.
 * AA looks up both chosen rows and passes their masses per metre to the block, which writes the
 * two result boxes.
 */
#include "sections/rails_window.h"

#include "kit/picture.h"
#include "kit/vb.h"
#include "sections/rails_calc.h"
#include "shell/shared/background.h"
#include "shell/shared/module1.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;

namespace {

// The order of the two results binds the rest of the window: index 0 is the railway rail and index
// 1 the crane rail, both in the colours and in the masses AA supplies.
sections::НастройкаБлокаМассы настройкаБлока()
{
    sections::НастройкаБлокаМассы н;
    н.местоРамки = {60, 30, 2640, 810};
    н.местоОпции1 = {120, 225, 2000, 255};
    н.местоОпции2 = {120, 495, 2000, 255};
    н.местоПодписиДано = {2880, 900, 1215, 255};
    н.местоL = {2880, 1155, 1215, 300};
    н.местоПодписиКоличества = {2880, 1575, 1215, 255};
    н.местоK = {2880, 1830, 1215, 300};
    н.результаты = {
        {QStringLiteral("M"), {60, 1350, 1080, 300}, QStringLiteral("Метка1"), {1200, 1395, 1620, 255}},
        {QStringLiteral("M1"), {60, 2280, 1080, 300}, QStringLiteral("Метка4"), {1200, 2325, 1620, 255}},
    };
    н.округлятьПоТексту = true;
    return н;
}

const QColor тёмноКрасный = kit::RGB(128, 0, 0);
const QColor тёмноСиний = kit::RGB(0, 0, 128);

}  // namespace

RailsWindow::RailsWindow()
    : kit::Form(QStringLiteral("Форма18")),
      блок(this, настройкаБлока()),
      N(this, QStringLiteral("N"), {60, 945, 1080, 315}, kit::ComboBox::DropDownList),
      Метка2(this, QStringLiteral("Метка2"), {1200, 990, 1620, 255}, QStringLiteral("железнодорожные")),
      N1(this, QStringLiteral("N1"), {60, 1875, 1080, 315}, kit::ComboBox::DropDownList),
      Метка3(this, QStringLiteral("Метка3"), {1200, 1920, 1620, 255}, QStringLiteral("крановые")),
      Комманда2(this, QStringLiteral("Комманда2"), {2880, 2640, 1215, 375}, QStringLiteral("Выход")),
      Picture1(this, QStringLiteral("Picture1"), {4500, 0, 1920, 1920}),
      пин(this, 3715, 60)
{
    setCaption(QStringLiteral("Рельсы"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(4155, 3105);

    // Only holds the tile that Form_Paint spreads over the window; its left edge at 4500 is also
    // beyond the client width of 4155.
    Picture1.setVisible(false);
    for (const auto& rail : sections::railwayRails) N.AddItem(shared::qs(rail.designation));
    for (const auto& rail : sections::craneRails) N1.AddItem(shared::qs(rail.designation));

    shared::useFontEverywhere(*this, shared::boldSansSerif());
    Комманда2.setFont(kit::font(QStringLiteral("MS Sans Serif"), 9.75, false));
    Комманда2.setBackColor(kit::RGB(255, 192, 192));
    for (kit::Label* l : {&Метка2, &Метка3, &блок.ПодписьДано, &блок.ПодписьКоличества,
                          блок.ПодписиРезультатов[0].get(), блок.ПодписиРезультатов[1].get()})
        l->setTransparent(true);
    for (kit::Label* l : {&блок.ПодписьДано, &блок.ПодписьКоличества}) l->setAlignment(kit::AlignCenter);
    for (kit::Control* c : std::initializer_list<kit::Control*>{
             &N, &Метка2, блок.Результаты[0].get(), блок.ПодписиРезультатов[0].get(), &блок.Опция1, &блок.Опция2})
        c->setForeColor(тёмноКрасный);
    for (kit::Control* c :
         std::initializer_list<kit::Control*>{&N1, &Метка3, блок.Результаты[1].get(), блок.ПодписиРезультатов[1].get()})
        c->setForeColor(тёмноСиний);

    // Has to be in place before Form_Load calls блок.начать(), since selecting the first option
    // already asks for a computation.
    блок.Пересчет = [this] { AA(); };
    N.Click = N1.Click = [this] { AA(); };
    Комманда2.Click = [this] { Unload(); };
}

void RailsWindow::Form_Load()
{
    Picture1.setPicture(kit::picture(QStringLiteral("bitmap103")));
    блок.начать();
    const QColor фон = kit::RGB(255, 255, 230);
    // The pointer is used without a null check because настройкаБлока keeps the default frame
    // name, which gives the block a frame.
    блок.Рамка()->setBackColor(фон);
    блок.Опция1.setBackColor(фон);
    блок.Опция2.setBackColor(фон);
    пин.начать(true);
}

void RailsWindow::Form_Paint(QPainter& p) { ФонПлиткой(p, *this, Picture1.picture()); }

void RailsWindow::AA()
{
    // Nothing is chosen on the first run, so the first row of each list is taken; an empty text
    // would match no rail and end in kit::Incomplete.
    if (N.Text().isEmpty()) N.setListIndex(0);
    if (N1.Text().isEmpty()) N1.setListIndex(0);
    результаты.run([this] {
        // The temporary string lives until the end of this statement, which is enough: findRail
        // returns a pointer into the rail table, not into the text it was given.
        const sections::RailRow* railway = sections::findRail(sections::railwayRails, N.Text().toStdString());
        const sections::RailRow* crane = sections::findRail(sections::craneRails, N1.Text().toStdString());
        // The lists are pick-only; a text that names no rail gives no result.
        if (!railway || !crane) throw kit::Incomplete{};
        блок.показать({railway->massPerMetre, crane->massPerMetre});
    });
}

KIT_FORM(RailsWindow, "Форма18")
