/*
 * Shows the sizes of a single-start trapezoidal thread for a diameter and a pitch picked from two
 * lists. Picking a diameter refills the pitch list through Шаг, and ATR then recomputes the
 * captions and the wire block from both picks. The two options choose between the screw's and the
 * nut's diameters and swap the drawing. The wire block below runs the same ATR when its own wire
 * is edited, so every result comes from one computation.
 */
#include "threads/trapezoid_window.h"

#include "kit/picture.h"
#include "kit/vb.h"
#include "threads/profile_drawings.h"
#include "threads/thread_calc.h"
#include "threads/thread_texts.h"
#include "threads/thread_window_util.h"

using namespace threads;

// The vertical layout hangs on WireBlock::height, here 1500 without the limits' row: the block
// ends at 3810 + 1500 = 5310, the exit button starts at 5400 and ends at 5745, and the client area
// set below is 5850 high. Another block height moves the button and the window's edge together.
TrapezoidWindow::TrapezoidWindow()
    : kit::Form(QStringLiteral("Rez_Trap")),
      Рамка3(this, QStringLiteral("Рамка3"), {60, 0, 4980, 3750}, QStringLiteral("Основные размеры")),
      Список2(&Рамка3, QStringLiteral("Список2"), {120, 255, 780, 3375}),
      Рисунок3(&Рамка3, QStringLiteral("Рисунок3"), {1395, 255, 15, 495}),
      Метка1(&Рамка3, QStringLiteral("Метка1"), {1020, 765, 780, 255}, QStringLiteral("шаг")),
      Комбо2(&Рамка3, QStringLiteral("Комбо2"), {1020, 1035, 780, 1620}),
      Опция5(&Рамка3, QStringLiteral("Опция5"), {1005, 2775, 1320, 255}, QStringLiteral("для винта")),
      Опция6(&Рамка3, QStringLiteral("Опция6"), {1005, 3090, 1320, 255}, QStringLiteral("для гайки")),
      Рисунок4(&Рамка3, QStringLiteral("Рисунок4"), {1980, 255, 2880, 2415}),
      Изображение2(&Рисунок4, QStringLiteral("Изображение2"), {0, 0, 2880, 2415}),
      Изображение3(&Рисунок4, QStringLiteral("Изображение3"), {0, 0, 2880, 2415}),
      Метка11(&Рисунок4, QStringLiteral("Метка11"), {675, 1545, 750, 255}, QStringLiteral("Метка11")),
      Метка12(&Рисунок4, QStringLiteral("Метка12"), {390, 45, 900, 255}, QStringLiteral("Метка12")),
      Метка13(&Рисунок4, QStringLiteral("Метка13"), {510, 405, 660, 255}, QStringLiteral("Метка13")),
      Метка14(&Рисунок4, QStringLiteral("Метка14"), {2040, 345, 810, 255}, QStringLiteral("Метка14")),
      Метка15(&Рисунок4, QStringLiteral("Метка15"), {2040, 885, 810, 255}, QStringLiteral("Метка15")),
      Метка16(&Рисунок4, QStringLiteral("Метка16"), {2040, 1260, 810, 255}, QStringLiteral("Метка16")),
      Метка17(&Рисунок4, QStringLiteral("Метка17"), {2040, 1635, 810, 255}, QStringLiteral("Метка17")),
      Метка18(&Рамка3, QStringLiteral("Метка18"), {1980, 2775, 2880, 420}, QStringLiteral("Метка18")),
      ролики(*this, 60, 3810, 4980),
      Комманда1(this, QStringLiteral("Комманда1"), {3960, 3810 + WireBlock::height + 90, 1080, 345},
                QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Трапецеидальная однозаходная"));
    setStartCentered(false);
    setClientSize(5100, 3810 + WireBlock::height + 540);
    // Must come before the other font settings: it puts 9.75 pt on all the controls, and would
    // undo the button's 8.25 pt, the Arial of the designation and the wire block's own fonts.
    оформитьОкно(*this, 9.75);
    кнопкаВыход(Комманда1, *this);

    // Filled before the Click handlers are attached, so that filling cannot start a computation.
    заполнить(Список2, трапецияДиаметры);
    Рисунок3.setBorder(false);
    Рисунок3.setBackColor(Qt::black);
    Рисунок4.setBorder(false);
    Рисунок4.setBackColor(Qt::white);
    // Both drawings lie at the same place in Рисунок4; the options show one and hide the other.
    Изображение2.setPicture(kit::picture(drawings::trapezoid(drawings::Side::Bolt)));
    Изображение3.setPicture(kit::picture(drawings::trapezoid(drawings::Side::Nut)));
    for (kit::Label* l : {&Метка11, &Метка12, &Метка13, &Метка14, &Метка15, &Метка16, &Метка17, &Метка18}) {
        l->setTransparent(true);
        l->setAlignment(kit::AlignCenter);
    }
    Метка1.setTransparent(true);
    Метка18.setFont(kit::font(QStringLiteral("Arial"), 15.75, true));
    for (kit::OptionButton* o : {&Опция5, &Опция6}) o->setFont(kit::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    // A change in the wire box reruns the whole ATR, since the block has no diameter or pitch of
    // its own.
    ролики.настроить([this] { ATR(); });

    // Шаг goes first because ATR reads the pitch it selects; the other way round the new diameter
    // would be computed with the old pitch.
    Список2.Click = [this] {
        Шаг();
        ATR();
    };
    Комбо2.Click = [this] { ATR(); };
    Опция5.Click = [this] {
        Изображение2.setVisible(true);
        Изображение3.setVisible(false);
        ATR();
    };
    Опция6.Click = [this] {
        Изображение2.setVisible(false);
        Изображение3.setVisible(true);
        ATR();
    };
}

void TrapezoidWindow::Form_Load()
{
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Рамка3, &Опция5, &Опция6, &ролики.Рамка})
        c->setBackColor(kit::RGB(190, 255, 220));
    // Picking the text raises the list's Click, so the pitches are already filled once here; the
    // calls below repeat the work with the screw option set.
    выбратьТекст(Список2, QStringLiteral("8"));
    Опция5.setValue(true);
    // Hides the nut's drawing to agree with the screw option, as that option's Click does.
    Изображение3.setVisible(false);
    Шаг();
    ATR();
}

// Refills the pitch list for the picked diameter. The list is cleared before the row is looked up,
// so a diameter without a row leaves no pitch, and ATR then stops without a result.
void TrapezoidWindow::Шаг()
{
    Комбо2.Clear();
    const PitchRow* ряд = trapezoid::row(tableValue(Список2.Text().toStdString()));
    if (!ряд) return;
    заполнить(Комбо2, ряд->pitches);
    // The pitch is selected by its text, so текст must write the number just as the filled list
    // shows it; otherwise nothing is selected.
    выбратьТекст(Комбо2, текст(ряд->preselected));
}

void TrapezoidWindow::ATR()
{
    // Either числоВыбранного call throws when its list has no pick, before a caption is written.
    результаты.run([this] {
        const double d = числоВыбранного(Список2);
        const double P = числоВыбранного(Комбо2);
        Метка11.setCaption(Комбо2.Text());
        Метка12.setCaption(сЗнаками(trapezoid::grooveTop(P), 2) + QStringLiteral("*"));
        Метка13.setCaption(сЗнаками(trapezoid::grooveBottom(P), 2) + QStringLiteral("*"));
        Метка14.setCaption(число(trapezoid::depth(P)));
        // Each label keeps its kind of diameter in both branches: Метка15 the major, Метка16 the
        // pitch and Метка17 the minor. The screw's major diameter is the nominal one, so the
        // list's text serves as it stands, while the nut's is computed.
        if (Опция5.Value()) {
            Метка15.setCaption(диаметр(Список2.Text()));
            Метка16.setCaption(диаметр(trapezoid::pitchDiameter(d, P)));
            Метка17.setCaption(диаметр(trapezoid::minorExternal(d, P)));
        } else {
            Метка17.setCaption(диаметр(trapezoid::minorInternal(d, P)));
            Метка16.setCaption(диаметр(trapezoid::pitchDiameter(d, P)));
            Метка15.setCaption(диаметр(trapezoid::majorInternal(d, P)));
        }
        // Built from the list texts, not from the numbers: picks of "8" and "2" would give "Tr
        // 8x2".
        Метка18.setCaption(QStringLiteral("Tr ") + Список2.Text() + QStringLiteral("x") + Комбо2.Text());
        // The screw's, whichever side the drawing shows: a nut is gauged by the screw it takes.
        ролики.показать(wires::trapezoid(d, P));
    });
}

KIT_FORM(TrapezoidWindow, "Rez_Trap")
