/*
 * Looks up the run-out, undercut and groove sizes of a fastener thread for the choices in five
 * combo boxes and shows them over the drawings. A pick in Комбо3, the side, first swaps the
 * drawings, refills the run-out list and shows or hides the groove choice; a pick in the other
 * four goes straight to AA. AA and the Change handlers meet in показать, which packs the choices
 * into one struct, passes it to runout::найтиКрепёжных and writes six captions. A Change handler
 * names its own box, so that its old choice no longer counts.
 */
#include "threads/fastener_runout_window.h"

#include "kit/picture.h"
#include "shell/shared/module1.h"
#include "shell/shared/window_helpers.h"
#include "threads/runout_drawings.h"
#include "threads/runout_lookup.h"
#include "threads/runout_window_util.h"
#include "threads/thread_window_util.h"

using namespace Модуль1;
using namespace threads;
using runout::индекс;

FastenerRunoutWindow::FastenerRunoutWindow()
    : kit::Form(QStringLiteral("ВыходРезьбы")),
      Метка12(this, QStringLiteral("Метка12"), {120, 60, 5895, 435},
              QStringLiteral("ГОСТ 27148-86 распространяется на крепежные изделия с метрической резьбой.")),
      Метка10(this, QStringLiteral("Метка10"), {120, 645, 855, 255}, QStringLiteral("Резьба ")),
      Комбо3(this, QStringLiteral("Комбо3"), {960, 600, 1755, 315}),
      Метка1(this, QStringLiteral("Метка1"), {3120, 645, 1215, 255}, QStringLiteral("Шаг резьбы")),
      Комбо2(this, QStringLiteral("Комбо2"), {4440, 600, 1575, 315}),
      Метка3(this, QStringLiteral("Метка3"), {120, 1065, 855, 255}, QStringLiteral("Сбег . . . ")),
      Комбо5(this, QStringLiteral("Комбо5"), {960, 1020, 1755, 315}),
      Метка8(this, QStringLiteral("Метка8"), {120, 1485, 855, 255}, QStringLiteral("Недорез\r\n")),
      Комбо6(this, QStringLiteral("Комбо6"), {960, 1440, 1755, 315}),
      Метка11(this, QStringLiteral("Метка11"), {3120, 1485, 1215, 255}, QStringLiteral("Проточка")),
      Комбо1(this, QStringLiteral("Комбо1"), {4440, 1440, 1575, 315}),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 1920, 2895, 2415}, QStringLiteral("Сбеги, недорезы")),
      Рисунок1(&Рамка1, QStringLiteral("Рисунок1"), {105, 255, 2685, 2055}),
      Метка2(&Рисунок1, QStringLiteral("Метка2"), {390, 150, 2205, 240}),
      Метка4(&Рисунок1, QStringLiteral("Метка4"), {780, 1620, 1815, 240}),
      Рамка2(this, QStringLiteral("Рамка2"), {3120, 1920, 2895, 2415}, QStringLiteral("Проточки")),
      Рисунок2(&Рамка2, QStringLiteral("Рисунок2"), {105, 255, 2685, 2055}),
      Метка5(&Рисунок2, QStringLiteral("Метка5"), {360, 0, 2205, 240}),
      Метка6(&Рисунок2, QStringLiteral("Метка6"), {360, 285, 2205, 240}),
      Метка9(&Рисунок2, QStringLiteral("Метка9"), {1065, 1440, 1500, 240}),
      Метка7(&Рисунок2, QStringLiteral("Метка7"), {165, 1620, 900, 240}),
      Комманда1(this, QStringLiteral("Комманда1"), {4920, 4440, 1095, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Выход резьбы по ГОСТ 27148-86"));
    setStartCentered(true);
    setClientSize(6135, 4935);
    оформитьОкно(*this, 8.25);
    кнопкаВыход(Комманда1, *this);

    Комбо3.AddItems({QStringLiteral("наружная"), QStringLiteral("внутренняя")});
    Комбо2.AddItems(runout::шагиКрепёжных());
    Комбо5.AddItems({QStringLiteral("нормальный"), QStringLiteral("короткий")});
    Комбо6.AddItems({QStringLiteral("нормальный"), QStringLiteral("короткий"), QStringLiteral("длинный")});
    Комбо1.AddItems({QStringLiteral("нормальная"), QStringLiteral("узкая")});

    Метка12.setWordWrap(true);
    Метка12.setForeColor(kit::RGB(255, 0, 0));
    for (kit::Label* l : {&Метка12, &Метка10, &Метка1, &Метка3, &Метка8, &Метка11, &Метка2, &Метка4, &Метка5, &Метка6,
                          &Метка9, &Метка7})
        l->setTransparent(true);
    Рисунок1.setBorder(false);
    Рисунок2.setBorder(false);
    Рисунок1.setBackColor(Qt::white);
    Рисунок2.setBackColor(Qt::white);
    // The four drawings stand hidden to the right of the client area, at 7200 against a width of
    // 6135, and serve as picture stores: 0 and 1 are the external and internal drawings for
    // Рисунок1, 2 and 3 those for Рисунок2.
    for (int i = 0; i < 4; ++i) {
        auto* im = new kit::Image(this, QStringLiteral("И1"), {7200, 120 + 2100 * i, 2190, 1950}, i);
        im->setPicture(kit::picture(drawings::fastenerRunout(i)));
        im->setVisible(false);
        И1.add(im);
    }
    Рисунок1.setPicture(И1(0).picture());
    Рисунок2.setPicture(И1(3).picture());

    Комбо3.Click = [this] {
        // Clearing drops the old choice, hence the reselection of the first entry below before AA
        // reads the box. An external thread gets two run-outs, an internal one длинный as a third.
        Комбо5.Clear();
        const bool наружная = Комбо3.ListIndex() == 0;
        Рисунок1.setPicture(И1(наружная ? 0 : 1).picture());
        Рисунок2.setPicture(И1(наружная ? 2 : 3).picture());
        Комбо5.AddItem(QStringLiteral("нормальный"));
        Комбо5.AddItem(QStringLiteral("короткий"));
        if (!наружная) Комбо5.AddItem(QStringLiteral("длинный"));
        Комбо1.setVisible(!наружная);
        Метка11.setVisible(!наружная);
        Комбо5.setListIndex(0);
        AA();
    };
    // Комбо3 is left out because its handler has to refill Комбо5 before the sizes are looked up.
    Комбо1.Click = Комбо2.Click = Комбо5.Click = Комбо6.Click = [this] { AA(); };
    // The handler takes c by value: a reference to the loop variable would dangle once the loop
    // ends.
    for (kit::ComboBox* c : {&Комбо1, &Комбо2, &Комбо3, &Комбо5, &Комбо6}) {
        shared::filterKeys(*c, НаборПусто);
        // A text shortened with Backspace names nothing: what the list chose goes.
        c->Change = [this, c] { показать(c); };
    }
}

void FastenerRunoutWindow::Form_Load()
{
    setBackColor(kit::RGB(245, 245, 230));
    // Комбо3 stands before Комбо5 here, so a refill by its handler is over when Комбо5 gets its
    // index.
    for (kit::ComboBox* c : {&Комбо1, &Комбо2, &Комбо3, &Комбо5, &Комбо6}) c->setListIndex(0);
    AA();
}

// A null pointer matches no box, so the choices count as they stand.
void FastenerRunoutWindow::AA() { показать(nullptr); }

void FastenerRunoutWindow::показать(const kit::ComboBox* изменённый)
{
    runout::ВыборКрепёжных в;
    в.side = индекс(Комбо3, изменённый);
    // The pitch is looked up by its text, not by an index, so a box being edited is left out by
    // handing over a null QString instead.
    в.key = &Комбо2 == изменённый ? QString() : Комбо2.Text();
    в.runout = индекс(Комбо5, изменённый);
    в.undercut = индекс(Комбо6, изменённый);
    в.groove = индекс(Комбо1, изменённый);
    // The lambda holds в by reference, so it has to run before this method returns. One lookup
    // supplies the six captions, which keeps them from mixing two choices.
    результаты.run([&] {
        const runout::ТекстыКрепёжных т = runout::найтиКрепёжных(в);
        Метка4.setCaption(т.runout);
        Метка2.setCaption(т.undercut);
        Метка9.setCaption(т.diameter);
        Метка5.setCaption(т.widthMin);
        Метка6.setCaption(т.widthMax);
        Метка7.setCaption(т.radius);
    });
}

KIT_FORM(FastenerRunoutWindow, "ВыходРезьбы")
