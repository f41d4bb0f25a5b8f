/*
 * Converts between the eccentricity of a part held in a three-jaw chuck and the shim that produces
 * it, with no button to start the calculation. The option buttons choose the direction and relabel
 * the second input and the result, while edits to either input are first recorded in a
 * change-order tracker. Both paths end in one recalculation, which reads the fields afresh, hands
 * the numbers to the calculation functions and turns a reported fault into a message tied to an
 * input field.
 */
#include "blanks/eccentric_window.h"

#include "blanks/blank_window_util.h"
#include "blanks/eccentric_calc.h"
#include "kit/numtext.h"
#include "kit/vb.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;

EccentricWindow::EccentricWindow()
    : kit::Form(QStringLiteral("Форма56")),
      Метка1(this, QStringLiteral("Метка1"), {120, 120, 5160, 495},
             QStringLiteral("Изготовление деталей с эксцентриком, в трёхкулачковом патроне")),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 720, 5160, 555}, QStringLiteral("Расчет . . .")),
      Опция1(&Рамка1, QStringLiteral("Опция1"), {240, 240, 2400, 255}, QStringLiteral(" толщины прокладки")),
      Опция2(&Рамка1, QStringLiteral("Опция2"), {2880, 240, 2100, 255}, QStringLiteral("эксцентрика")),
      Текст1(this, QStringLiteral("Текст1"), {120, 1440, 1335, 315}),
      Метка2(this, QStringLiteral("Метка2"), {1560, 1470, 3720, 255}, QStringLiteral("диаметр детали в кулачках, мм")),
      Текст2(this, QStringLiteral("Текст2"), {120, 1875, 1335, 315}),
      Метка3(this, QStringLiteral("Метка3"), {1560, 1905, 3720, 255}),
      Текст3(this, QStringLiteral("Текст3"), {120, 2310, 1335, 315}),
      Метка4(this, QStringLiteral("Метка4"), {1560, 2340, 3720, 255}),
      Метка5(this, QStringLiteral("Метка5"), {120, 2760, 5160, 675},
             QStringLiteral("     ЭКСЦЕНТРИК (от экс... и центр), диск (или цилиндр), насаженный на вал с "
                            "эксцентриситетом, т. е. со смещением оси диска относительно оси вала.")),
      Комманда2(this, QStringLiteral("Комманда2"), {4080, 3540, 1200, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Эксцентрик"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(5400, 4035);

    Метка1.setAlignment(kit::AlignCenter);
    Метка1.setWordWrap(true);
    Метка5.setWordWrap(true);
    for (kit::Label* l : {&Метка1, &Метка2, &Метка3, &Метка4, &Метка5}) l->setTransparent(true);
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3}) t->setAlignment(kit::AlignRight);

    shared::filterKeys(Текст1, НаборЧисло);
    shared::filterKeys(Текст2, НаборЧисло);
    shared::filterKeys(Текст3, НаборПусто);

    Опция1.Click = [this] { Опция1_Click(); };
    Опция2.Click = [this] { Опция2_Click(); };
    // The pointer t is captured by value because the handler outlives the loop variable.
    for (kit::TextBox* t : {&Текст1, &Текст2})
        t->Change = [this, t] {
            // The edit is recorded before AA runs, because AA may consult this order to decide
            // which of the two fields to name.
            изменения.изменён(*t);
            AA();
        };
    Текст3.DblClick = [this] { ВКалькулятор(Текст3.Text()); };
    Комманда2.Click = [this] { Unload(); };
}

void EccentricWindow::Form_Load()
{
    setBackColor(kit::RGB(240, 240, 240));
    Рамка1.setBackColor(kit::RGB(220, 240, 220));
    // The options copy the frame's colour, so the frame has to be coloured first.
    Опция1.setBackColor(Рамка1.BackColor());
    Опция2.setBackColor(Рамка1.BackColor());
    Текст1.setText(QString());
    Текст2.setText(QString());
    Опция1.setValue(true);
    // These captions must match the direction selected just above, the same pair that Опция1_Click
    // sets.
    Метка3.setCaption(QStringLiteral("величина эксцентрика, мм"));
    Метка4.setCaption(QStringLiteral("толщина прокладки, мм"));
}

void EccentricWindow::Опция1_Click()
{
    Метка3.setCaption(QStringLiteral("величина эксцентрика, мм"));
    Метка4.setCaption(QStringLiteral("толщина прокладки, мм"));
    AA();
}

// Текст2 keeps its number but changes meaning from eccentricity to shim thickness. With a diameter
// of 50, an entry of 5 gives about 7.122 under Опция1 and about 3.453 here.
void EccentricWindow::Опция2_Click()
{
    Метка3.setCaption(QStringLiteral("толщина прокладки, мм"));
    Метка4.setCaption(QStringLiteral("величина эксцентрика, мм"));
    AA();
}

void EccentricWindow::AA()
{
    результаты.run([this] {
        kit::needFilled({&Текст1, &Текст2});
        // The option is read once, so the formula and the wording of the messages agree on what
        // Текст2 means.
        const bool прокладка = Опция1.Value();
        const double D = kit::typedNumber(Текст1);
        const double x = kit::typedNumber(Текст2);
        const blanks::Eccentric r = прокладка ? blanks::shimFor(D, x) : blanks::eccentricityFor(D, x);
        switch (r.fault) {
        // The diameter is tested before the second value, so when both are zero this message is
        // the one raised.
        case blanks::EccentricFault::Diameter:
            throw kit::Failed{QStringLiteral("Уточните диаметр детали, он должен быть более 0!"), &Текст1};
        case blanks::EccentricFault::Given:
            throw kit::Failed{прокладка ? QStringLiteral("Уточните величину эксцентрика, она должна быть более 0!")
                                        : QStringLiteral("Уточните толщину прокладки, она должна быть более 0!"),
                              &Текст2};
        // Both messages express the one condition x < D / 2, solved for either field. With D = 20
        // and x = 12, the second value is held against 10 and the diameter against 24.
        case blanks::EccentricFault::Half:
            // The part's diameter or the value given beside it: the one typed is named.
            throw изменения.выбрать(
                {{kit::Failed{(прокладка ? QStringLiteral("Уточните величину эксцентрика, она должна быть ")
                                         : QStringLiteral("Уточните толщину прокладки, она должна быть "))
                                  + ПределСловами(D / 2, shared::вниз, true)
                                  + QStringLiteral(", половины диаметра детали!"),
                              &Текст2}},
                 {kit::Failed{QStringLiteral("Уточните диаметр детали, он должен быть ")
                                  + ПределСловами(2 * x, shared::вверх, true)
                                  + (прокладка ? QStringLiteral(", удвоенной величины эксцентрика!")
                                               : QStringLiteral(", удвоенной толщины прокладки!")),
                              &Текст1}}});
        case blanks::EccentricFault::None: break;
        }
        // Reached only without a fault, since each of the other cases throws.
        Текст3.setText(kit::formatNumber(ОкруглитьДоПоТексту(r.value, 3)));
    });
}

KIT_FORM(EccentricWindow, "Форма56")
