/*
 * Takes a spring's outer diameter, wire diameter, height and pitch, and shows the wire length, its
 * mass and the diameter of the winding mandrel. The chosen option decides the picture, whether the
 * pitch is asked for, and which checks and formulas Комманда1_Click runs. That method checks the
 * diameters first and the height and pitch after them, and reports a fault by throwing kit::Failed
 * with the box to correct. Editing a size or switching the option clears the results, so that old
 * figures do not stand beside new input.
 */
#include "blanks/springs_window.h"

#include "blanks/springs_calc.h"
#include "blanks/window_printing.h"
#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;

// Both pictures lie in the same place and the option handlers show one at a time. Their 4350 by
// 2625 units are 290 by 175 px at 15 to the pixel, the size the drawings are made in.
SpringsWindow::SpringsWindow()
    : kit::Form(QStringLiteral("Форма24")),
      Опция1(this, QStringLiteral("Опция1"), {240, 120, 1500, 255}, QStringLiteral("Сжатия")),
      Опция2(this, QStringLiteral("Опция2"), {1620, 120, 1500, 255}, QStringLiteral("Растяжения")),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 480, 2640, 2265}, QStringLiteral("Данные, мм")),
      Метка2(&Рамка1, QStringLiteral("Метка2"), {240, 390, 360, 255}, QStringLiteral("D")),
      D(&Рамка1, QStringLiteral("D"), {720, 360, 1680, 315}),
      Метка3(&Рамка1, QStringLiteral("Метка3"), {240, 870, 360, 255}, QStringLiteral("d")),
      D1(&Рамка1, QStringLiteral("D1"), {720, 840, 1680, 315}),
      Метка4(&Рамка1, QStringLiteral("Метка4"), {240, 1350, 360, 255}, QStringLiteral("H")),
      h(&Рамка1, QStringLiteral("h"), {720, 1320, 1680, 315}),
      Метка1(&Рамка1, QStringLiteral("Метка1"), {240, 1830, 360, 255}, QStringLiteral("t")),
      t(&Рамка1, QStringLiteral("t"), {720, 1800, 1680, 315}),
      Рисунок1(this, QStringLiteral("Рисунок1"), {2880, 120, 4350, 2625}),
      Рисунок2(this, QStringLiteral("Рисунок2"), {2880, 120, 4350, 2625}),
      Метка6(this, QStringLiteral("Метка6"), {120, 2880, 7110, 285}, QStringLiteral("Результат")),
      Метка5(this, QStringLiteral("Метка5"), {120, 3345, 3360, 255}, QStringLiteral("Развертка, мм")),
      L(this, QStringLiteral("L"), {3480, 3315, 1560, 315}),
      Метка7(this, QStringLiteral("Метка7"), {120, 3765, 3360, 255}, QStringLiteral("Mасса, кг")),
      M(this, QStringLiteral("M"), {3480, 3735, 1560, 315}),
      Метка8(this, QStringLiteral("Метка8"), {120, 4185, 3360, 255}, QStringLiteral("Диаметр стержня для навивки, мм")),
      Текст1(this, QStringLiteral("Текст1"), {3480, 4155, 1560, 315}),
      Комманда1(this, QStringLiteral("Комманда1"), {5640, 3300, 1590, 375}, QStringLiteral("Считать")),
      Комманда3(this, QStringLiteral("Комманда3"), {5640, 3720, 1590, 375}, QStringLiteral("Печатать")),
      Комманда2(this, QStringLiteral("Комманда2"), {5640, 4140, 1590, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Пружина"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(7350, 4635);

    for (kit::Label* l : {&Метка1, &Метка2, &Метка3, &Метка4, &Метка5, &Метка7, &Метка8}) l->setTransparent(true);
    Метка6.setBackColor(kit::RGB(192, 255, 192));
    Метка6.setAlignment(kit::AlignCenter);
    for (kit::TextBox* b : {&D, &D1, &h, &t, &L, &M, &Текст1}) b->setAlignment(kit::AlignRight);
    for (kit::TextBox* b : {&D, &D1, &h, &t}) {
        shared::filterKeys(*b, НаборЧисло);
        // An edited size no longer gives the results beside it (the print is
        // a document metal is cut from).
        b->Change = [this, b] {
            // The record of edits is what later lets Комманда1_Click choose between D and d when
            // the two do not fit together.
            изменения.изменён(*b);
            результаты.clear();
        };
    }
    // The results get the empty key set, so they are not typed over, and a double click hands the
    // figure to the calculator.
    for (kit::TextBox* b : {&L, &M, &Текст1}) {
        shared::filterKeys(*b, НаборПусто);
        b->DblClick = [b] { ВКалькулятор(b->Text()); };
    }

    Опция1.Click = [this] { Опция1_Click(); };
    Опция2.Click = [this] { Опция2_Click(); };
    Комманда1.Click = [this] { Комманда1_Click(); };
    Комманда3.Click = [this] { Комманда3_Click(); };
    Комманда2.Click = [this] { Unload(); };
}

void SpringsWindow::Form_Load()
{
    Рисунок1.setPicture(kit::picture(QStringLiteral("spring_compression")));
    Рисунок2.setPicture(kit::picture(QStringLiteral("spring_extension")));
    Опция1.setValue(true);
    setBackColor(kit::RGB(230, 245, 250));
    // The options copy the form's colour, so these lines must stay after the form's own is set.
    Опция1.setBackColor(BackColor());
    Опция2.setBackColor(BackColor());
    Рамка1.setBackColor(kit::RGB(250, 250, 230));
}

void SpringsWindow::Опция1_Click()
{
    Рисунок1.setVisible(true);
    Рисунок2.setVisible(false);
    Метка1.setVisible(true);
    t.setVisible(true);
    // The same sizes give another length and mass for the other kind of spring, so the old results
    // go.
    результаты.clear();
}

void SpringsWindow::Опция2_Click()
{
    Рисунок1.setVisible(false);
    Рисунок2.setVisible(true);
    Метка1.setVisible(false);
    // The pitch is only hidden and its text stays, so calculation and printing must ask the
    // option, not the box, whether it counts.
    t.setVisible(false);
    результаты.clear();
}

void SpringsWindow::Комманда1_Click()
{
    результаты.run([this] {
        const double Dн = kit::parseNumber(D.Text());
        const double d = kit::parseNumber(D1.Text());
        // Comes before any formula: the turns of an extension spring are divided by d, and the
        // mandrel needs D well above 2d.
        switch (blanks::wireFault(Dн, d)) {
        case blanks::WireFault::None: break;
        case blanks::WireFault::NoWire:
            throw kit::Failed{QStringLiteral("Уточните диаметр проволоки d, он должен быть более 0!"), &D1};
        case blanks::WireFault::TooThick: {
            // The diameter changed last of the two is named.
            const QString уточните = QStringLiteral("Уточните диаметры проволоки и пружины: ");
            // Either diameter may be the wrong one, so both corrections are offered. For D = 20
            // and d = 8 they are d below a third of 20, about 6.67, or D above 24. The limit for d
            // is rounded down and the one for D up, as both are strict. The correction of d
            // depends on D > 0, since otherwise no wire thicker than zero could fit.
            throw изменения.выбрать(
                {{kit::Failed{уточните + QStringLiteral("диаметр проволоки d должен быть ")
                                  + ПределСловами(Dн / 3, shared::вниз, true)
                                  + QStringLiteral(", трети диаметра пружины D!"),
                              &D1},
                  Dн > 0},
                 {kit::Failed{уточните + QStringLiteral("диаметр пружины D должен быть ")
                                  + ПределСловами(3 * d, shared::вверх, true)
                                  + QStringLiteral(", утроенного диаметра проволоки d!"),
                              &D}}});
        }
        }
        // The mandrel needs only the two diameters.
        Текст1.setText(kit::formatNumber(ОкруглитьДоПоТексту(blanks::mandrelDiameter(Dн, d), 1)));
        const double H = kit::parseNumber(h.Text());
        // An extension spring is wound close and has no pitch; the 0 is not used by its check or
        // its formulas.
        const double шаг = Опция1.Value() ? kit::parseNumber(t.Text()) : 0;
        double длина = 0;
        // With d = 4 a compression spring needs H of at least 10 and a pitch from 4 to H - 6. At H
        // = 10 the two pitch limits meet at 4, which leaves exactly one working turn.
        switch (Опция1.Value() ? blanks::compressionFault(H, d, шаг) : blanks::extensionFault(H, d)) {
        case blanks::CoilFault::None: break;
        case blanks::CoilFault::Short:
            throw Опция1.Value() ? kit::Failed{QStringLiteral("Уточните высоту H, она должна быть не менее %1·d, %2!")
                                                   .arg(kit::formatNumber(blanks::shortestCompression),
                                                        kit::formatNumber(blanks::shortestCompression * d)),
                                               &h}
                                 : kit::Failed{QStringLiteral("Уточните длину H, она должна быть не менее d, %1!")
                                                   .arg(kit::formatNumber(d)),
                                               &h};
        case blanks::CoilFault::Pitch:
            throw kit::Failed{QStringLiteral("Уточните шаг t, он должен быть не менее d, %1!").arg(kit::formatNumber(d)), &t};
        case blanks::CoilFault::LongPitch:
            throw kit::Failed{QStringLiteral("Уточните шаг t: чтобы уложился хотя бы один рабочий виток, он должен "
                                             "быть не более H − %1·d, %2!")
                                  .arg(kit::formatNumber(blanks::endWires), kit::formatNumber(blanks::longestPitch(H, d))),
                              &t};
        }
        if (Опция1.Value()) {
            // For D = 30, d = 4, H = 100 and t = 10 there are 9.4 turns, and 11.4 with the ends.
            // At about 82.29 a turn the length is 938, and the mass 0.093.
            const double n = kit::checked(blanks::compressionTurns(H, d, шаг));
            длина = blanks::compressionLength(Dн, d, шаг, n);
        } else {
            // The same D, d and H without a pitch give (100 - 4) / 4 = 24 turns and a length of 26
            // * 3.2 * 26 = 2163.2, shown as 2163.
            const double n = kit::checked(blanks::extensionTurns(H, d));
            длина = blanks::extensionLength(Dн, d, n);
        }
        const double Lц = ОкруглитьДоПоТексту(kit::checked(длина), 0);
        L.setText(kit::formatNumber(Lц));
        // The mass is that of the length shown.
        M.setText(kit::formatNumber(ОкруглитьДоПоТексту(blanks::wireMass(Lц, d), 3)));
    });
}

void SpringsWindow::Комманда3_Click()
{
    НастройкиПечати п;
    п.проверить = {&D, &D1, &h};
    // The pitch joins the boxes to be checked for a compression spring only; for an extension
    // spring it is hidden, and the user could not correct it.
    if (Опция1.Value()) п.проверить.push_back(&t);
    п.скрыть = {&Комманда1, &Комманда2, &Комманда3, &Метка6};
    kit::OptionButton& выбранная = Опция1.Value() ? Опция1 : Опция2;
    // The option not chosen is left off the print, so that the sheet names one kind of spring; the
    // chosen one stays and is recoloured.
    п.скрыть.push_back(Опция1.Value() ? static_cast<kit::Control*>(&Опция2) : &Опция1);
    п.перекрасить = {&выбранная};
    ПечатьОкна(*this, п);
}

KIT_FORM(SpringsWindow, "Форма24")
