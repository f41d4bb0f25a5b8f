/*
 * Takes the diameters D and D1 and the height h of a truncated cone and shows its flat pattern in
 * one of two pictures, a fan or an open ring. The pattern button reads and judges the inputs, has
 * the sector computed, picks the picture by the sector angle and fills the boxes lying on it. A
 * change of an input hides both pictures until the button is pressed again. Printing hands the
 * whole window over with lists of the controls that need special treatment.
 */
#include "blanks/cone_window.h"

#include "blanks/cone_calc.h"
#include "blanks/window_printing.h"
#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/angle_text.h"
#include "shell/shared/constants.h"
#include "shell/shared/module1.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;

namespace {
// A result box on a pattern sketch, placed in the sketch's pixels.
kit::Tw px(int x, int y, int w) { return {x * 15, y * 15, w * 15, 285}; }
const QColor серый = kit::RGB(220, 220, 220);
}  // namespace

// Рисунок2 and Рисунок3 take the same place, so no more than one of them may be visible. Their
// size, 3900 x 3450, is 260 x 230 px at the 15 units a pixel that px uses, the size the sketches
// are drawn in. The result boxes are children of their picture and are placed in its pixels; a
// sketch whose dimension lines move needs its boxes moved too.
ConeWindow::ConeWindow()
    : kit::Form(QStringLiteral("Форма23")),
      Метка5(this, QStringLiteral("Метка5"), {120, 60, 1620, 255}, QStringLiteral("Исходные данные")),
      Рисунок1(this, QStringLiteral("Рисунок1"), {180, 390, 1440, 1530}),
      Метка2(this, QStringLiteral("Метка2"), {120, 2130, 420, 255}, QStringLiteral("D")),
      D(this, QStringLiteral("D"), {600, 2100, 1140, 315}),
      Метка3(this, QStringLiteral("Метка3"), {120, 2550, 420, 255}, QStringLiteral("D1")),
      D1(this, QStringLiteral("D1"), {600, 2520, 1140, 315}),
      Метка4(this, QStringLiteral("Метка4"), {120, 2970, 420, 255}, QStringLiteral("h")),
      h(this, QStringLiteral("h"), {600, 2940, 1140, 315}),
      Комманда1(this, QStringLiteral("Комманда1"), {1890, 60, 1890, 375}, QStringLiteral("Развертка")),
      Комманда3(this, QStringLiteral("Комманда3"), {3900, 60, 1890, 375}, QStringLiteral("Печатать")),
      Комманда2(this, QStringLiteral("Комманда2"), {120, 3600, 1620, 375}, QStringLiteral("Выход")),
      Рисунок2(this, QStringLiteral("Рисунок2"), {1890, 555, 3900, 3450}),
      Текст1(&Рисунок2, QStringLiteral("Текст1"), px(96, 30, 68)),
      Текст2(&Рисунок2, QStringLiteral("Текст2"), px(8, 70, 56)),
      Текст3(&Рисунок2, QStringLiteral("Текст3"), px(200, 120, 56)),
      Текст4(&Рисунок2, QStringLiteral("Текст4"), px(102, 96, 56)),
      Текст5(&Рисунок2, QStringLiteral("Текст5"), px(102, 208, 56)),
      Рисунок3(this, QStringLiteral("Рисунок3"), {1890, 555, 3900, 3450}),
      Текст11(&Рисунок3, QStringLiteral("Текст11"), px(96, 2, 68)),
      Текст22(&Рисунок3, QStringLiteral("Текст22"), px(8, 44, 56)),
      Текст33(&Рисунок3, QStringLiteral("Текст33"), px(200, 120, 56)),
      Текст44(&Рисунок3, QStringLiteral("Текст44"), px(8, 176, 60)),
      Текст55(&Рисунок3, QStringLiteral("Текст55"), px(102, 208, 56))
{
    setCaption(QStringLiteral("Развертка конуса"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(5910, 4095);

    const QColor зелёный = kit::RGB(0, 64, 0);
    for (kit::Label* l : {&Метка2, &Метка3, &Метка4}) l->setForeColor(зелёный);
    for (kit::TextBox* t : {&D, &D1, &h}) {
        t->setForeColor(зелёный);
        shared::filterKeys(*t, НаборЧисло);
        // A pattern of other sizes must not stay beside the new ones.
        t->Change = [this] {
            Рисунок2.setVisible(false);
            Рисунок3.setVisible(false);
        };
    }
    Метка5.setTransparent(true);
    for (kit::TextBox* t :
         {&Текст1, &Текст2, &Текст3, &Текст4, &Текст5, &Текст11, &Текст22, &Текст33, &Текст44, &Текст55}) {
        t->setBackColor(kit::RGB(255, 255, 255));
        t->setAlignment(kit::AlignCenter);
    }
    // The empty key set keeps typed characters out of the ring's boxes, which are filled by the
    // calculation.
    for (kit::TextBox* t : {&Текст11, &Текст22, &Текст33, &Текст44, &Текст55}) shared::filterKeys(*t, НаборПусто);
    Комманда1.setBackColor(kit::RGB(192, 255, 192));
    Комманда3.setBackColor(kit::RGB(255, 192, 255));
    Комманда2.setBackColor(kit::RGB(255, 128, 0));
    Рисунок2.setVisible(false);
    Рисунок3.setVisible(false);

    Комманда1.Click = [this] { Комманда1_Click(); };
    Комманда3.Click = [this] { Комманда3_Click(); };
    Комманда2.Click = [this] { Unload(); };
}

void ConeWindow::Form_Load()
{
    Рисунок1.setPicture(kit::picture(QStringLiteral("cone_frustum")));
    Рисунок2.setPicture(kit::picture(QStringLiteral("cone_fan")));
    Рисунок3.setPicture(kit::picture(QStringLiteral("cone_ring")));
    setBackColor(серый);
    for (kit::Label* l : {&Метка2, &Метка3, &Метка4}) l->setBackColor(серый);
}

void ConeWindow::Комманда1_Click()
{
    // Refusals leave the lambda as kit::Failed with the box to mend. They are thrown before either
    // picture is shown.
    результаты.run([this] {
        const double Dб = kit::parseNumber(D.Text());
        const double Dм = kit::parseNumber(D1.Text());
        const double H = kit::parseNumber(h.Text());
        // The diameters are judged before the height, so when both are wrong D1 is named. What
        // passes has H above 0 and D above D1, which the division for the half slope and the one
        // by its sine in conePattern rely on.
        switch (blanks::coneFault(Dб, Dм, H)) {
        case blanks::ConeFault::None: break;
        case blanks::ConeFault::Diameters: throw kit::Failed{QStringLiteral("D1 должен быть менее D"), &D1};
        case blanks::ConeFault::Height:
            throw kit::Failed{QStringLiteral("Уточните высоту h, она должна быть более 0!"), &h};
        }
        const blanks::ConePattern p = blanks::conePattern(Dб, H, ((Dб - Dм) / 2) / H);
        kit::checked(p.R);
        kit::checked(p.t);
        const auto текст = [](double x) { return kit::formatNumber(x); };
        // The angle is 2π times the sine of the cone's half angle, so the fan serves cones with a
        // half angle below 30 degrees and the ring the rest, a sector of exactly half a turn
        // included. D 100, D1 80, h 40 gives about 87 degrees, a fan; with D1 40 it is 216
        // degrees, a ring.
        if (p.t < Пи) {
            Рисунок2.setVisible(true);
            Рисунок3.setVisible(false);
            Текст1.setText(shared::текстГМС(p.t * 180 / Пи));
            Текст2.setText(текст(ОкруглитьДо(p.l, 1)));
            Текст3.setText(текст(ОкруглитьДо(blanks::fanHeight(p), 1)));
            Текст4.setText(QStringLiteral("R") + текст(ОкруглитьДо(p.R, 0)));
            Текст5.setText(текст(ОкруглитьДо(blanks::fanChord(p), 1)));
        } else {
            Рисунок2.setVisible(false);
            Рисунок3.setVisible(true);
            Текст22.setText(текст(ОкруглитьДо(p.l, 1)));
            Текст33.setText(текст(ОкруглитьДоПоТексту(blanks::ringHeight(p), 1)));
            Текст44.setText(QStringLiteral("R") + текст(ОкруглитьДо(p.R, 1)));
            // The diameter is doubled from the rounded radius so that the two boxes agree: R
            // 83.333 shows as 83.3 and the diameter as 166.6, where rounding afterwards would give
            // 166.7.
            Текст55.setText(текст(2 * ОкруглитьДо(p.R, 1)) + QStringLiteral("*"));
            // The ring sketch dimensions its gap, so the box takes what the sector leaves of the
            // full turn: 144 degrees for a sector of 216.
            Текст11.setText(shared::текстГМС((ДваПи - p.t) * 180 / Пи));
        }
    });
}

// The lists name controls one by one: the three inputs to check, the buttons and the heading to
// hide, the size labels to recolour. A control added to the window is in none of them until it is
// entered here.
void ConeWindow::Комманда3_Click()
{
    НастройкиПечати п;
    п.проверить = {&h, &D1, &D};
    п.скрыть = {&Комманда1, &Комманда2, &Комманда3, &Метка5};
    п.перекрасить = {&Метка2, &Метка3, &Метка4};
    ПечатьОкна(*this, п);
}

// The same name as the constructor gives to kit::Form; change both together.
KIT_FORM(ConeWindow, "Форма23")
