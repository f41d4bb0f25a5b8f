/*
 * Runs the window that shows run-outs, undercuts, grooves and chamfers for a chosen thread. The
 * constructor fills the lists, loads the sketches into hidden images and connects the handlers.
 * Choices that alter the drawings or the available lists call tip and then AA, and the others call
 * AA alone. tip sets pictures, captions and visibility and rebuilds the angle list, so it has to
 * run before the values are read. показать gathers the selections, passes them to runout::найти
 * and writes the resulting texts to the labels.
 */
#include "threads/runout_window.h"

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

// Members are constructed in the order the class declares them, not in the order written here. A
// parent such as Рамка1 must therefore be declared before Рисунок1, and Рисунок1 before Метка5 and
// Метка6, which are placed inside it.
RunoutWindow::RunoutWindow()
    : kit::Form(QStringLiteral("Сбеги")),
      Метка12(this, QStringLiteral("Метка12"), {240, 2160, 2475, 1935},
              QStringLiteral(
                  "Примечание.\r\nДля многозаходной трапецеидальной резьбы ширину проточки принимают равной ширине "
                  "проточки однозаходной резьбы, шаг которой равен ходу многозаходной резьбы. \r\n")),
      Метка10(this, QStringLiteral("Метка10"), {120, 165, 855, 255}, QStringLiteral("Резьба ")),
      Комбо3(this, QStringLiteral("Комбо3"), {960, 120, 1755, 315}),
      Метка1(this, QStringLiteral("Метка1"), {2880, 165, 1200, 255}, QStringLiteral("Шаг резьбы")),
      Комбо2(this, QStringLiteral("Комбо2"), {4080, 120, 1575, 315}),
      Комбо1(this, QStringLiteral("Комбо1"), {120, 540, 5535, 315}),
      Метка2(this, QStringLiteral("Метка2"), {120, 960, 3015, 435}, QStringLiteral("Угол заборной части инструмента")),
      Комбо4(this, QStringLiteral("Комбо4"), {1860, 1005, 855, 315}),
      Метка3(this, QStringLiteral("Метка3"), {120, 1485, 855, 255}, QStringLiteral("Недорез")),
      Комбо5(this, QStringLiteral("Комбо5"), {960, 1440, 1755, 315}),
      Метка4(this, QStringLiteral("Метка4"), {2880, 1050, 1200, 255}, QStringLiteral("Проточка . . . ")),
      Комбо6(this, QStringLiteral("Комбо6"), {4080, 1005, 1575, 315}),
      Комбо7(this, QStringLiteral("Комбо7"), {4080, 1440, 1575, 315}),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 1920, 2715, 2295}, QStringLiteral("Сбеги, недорезы")),
      Рисунок1(&Рамка1, QStringLiteral("Рисунок1"), {105, 255, 2505, 1935}),
      Метка5(&Рисунок1, QStringLiteral("Метка5"), {270, 75, 2175, 240}),
      Метка6(&Рисунок1, QStringLiteral("Метка6"), {510, 1365, 1935, 240}),
      Рамка2(this, QStringLiteral("Рамка2"), {2940, 1920, 2715, 2295}, QStringLiteral("Проточки, фаски")),
      Рисунок2(&Рамка2, QStringLiteral("Рисунок2"), {105, 255, 2505, 1935}),
      Метка7(&Рисунок2, QStringLiteral("Метка7"), {240, 45, 1935, 240}),
      Метка8(&Рисунок2, QStringLiteral("Метка8"), {435, 1170, 1200, 240}),
      Метка9(&Рисунок2, QStringLiteral("Метка9"), {1365, 1275, 1125, 240}),
      Метка11(this, QStringLiteral("Метка11"), {120, 4305, 4335, 255},
              QStringLiteral("* Ширина проточек  дана для диаметров 6 мм и более")),
      Param(this, QStringLiteral("Param"), {7200, 120, 1215, 285}, QStringLiteral("Param")),
      Комманда1(this, QStringLiteral("Комманда1"), {4560, 4350, 1095, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Выход резьбы по ГОСТ 10549-80"));
    setStartCentered(true);
    setClientSize(5775, 4860);
    оформитьОкно(*this, 8.25);
    кнопкаВыход(Комманда1, *this);

    // The order is part of the lookup: index 0 is passed on as the external side and 1 as the
    // internal one.
    Комбо3.AddItems({QStringLiteral("наружная"), QStringLiteral("внутренняя")});
    // The positions are the kind numbers 0 to 4 that runout::найти and runout::размеры expect, so
    // entries cannot be reordered here alone.
    Комбо1.AddItems({QStringLiteral("Метрическая"), QStringLiteral("Трубная цилиндрическая"),
                     QStringLiteral("Трубная коническая"), QStringLiteral("Коническая дюймовая"),
                     QStringLiteral("Трапецеидальная")});
    // Only a first filling; tip clears this list and offers the angles that fit the thread kind.
    Комбо4.AddItems({QStringLiteral("20°"), QStringLiteral("30°"), QStringLiteral("45°")});
    Комбо5.AddItems({QStringLiteral("нормальный"), QStringLiteral("уменьшенный")});
    Комбо6.AddItems({QStringLiteral("тип 1"), QStringLiteral("тип 2")});
    Комбо7.AddItems({QStringLiteral("нормальная"), QStringLiteral("узкая")});

    Метка12.setWordWrap(true);
    Метка2.setWordWrap(true);
    for (kit::Label* l : {&Метка12, &Метка10, &Метка1, &Метка2, &Метка3, &Метка4, &Метка11, &Метка5, &Метка6, &Метка7,
                          &Метка8, &Метка9})
        l->setTransparent(true);
    Рисунок1.setBorder(false);
    Рисунок2.setBorder(false);
    Рисунок1.setBackColor(Qt::white);
    Рисунок2.setBackColor(Qt::white);
    // The field stands at x 7200, beyond the client width of 5775, and is kept out of the tab
    // order as well.
    Param.setTabStop(false);

    // The sketches, kept for tip to show.
    const QString ходы[] = {drawings::runout(false, false), drawings::runout(false, true),
                            drawings::runout(true, false), drawings::runout(true, true)};
    // The position in the array is the index tip uses: 0 and 1 external, 2 and 3 internal, with
    // the taper version second in each pair.
    for (int i = 0; i < 4; ++i) {
        auto* im = new kit::Image(this, QStringLiteral("Изображение1"), {7200, 600, 1500, 1605}, i);
        im->setPicture(kit::picture(ходы[i]));
        im->setVisible(false);
        Изображение1.add(im);
    }
    const QString проточки[] = {drawings::groove(false, 1, false), drawings::groove(false, 2, false),
                                drawings::groove(false, 1, true),  drawings::groove(true, 1, false),
                                drawings::groove(true, 2, false),  drawings::groove(true, 1, true)};
    // Three external sketches come first and three internal ones after them, each as type 1, type
    // 2, taper. tip relies on this by adding 3 for an internal thread.
    for (int i = 0; i < 6; ++i) {
        auto* im = new kit::Image(this, QStringLiteral("Изображение2"), {7200, 2400, 1500, 1605}, i);
        im->setPicture(kit::picture(проточки[i]));
        im->setVisible(false);
        Изображение2.add(im);
    }

    // The key list is replaced before anything is looked up, since a pitch or size of the former
    // kind may not exist for the new one. The first entry is then selected, so a key is present
    // when AA runs.
    Комбо1.Click = [this] {
        const int вид = Комбо1.ListIndex();
        Метка1.setCaption(вид == 0 || вид == 4 ? QStringLiteral("Шаг резьбы") : QStringLiteral("Обозначение"));
        Комбо2.Clear();
        Комбо2.AddItems(runout::размеры(вид));
        if (Комбо2.ListCount() > 0) Комбо2.setListIndex(0);
        tip();
        AA();
    };
    // The side and the groove type change the sketches, so tip is needed here too. It also puts
    // the angle back to 20°.
    Комбо3.Click = Комбо6.Click = [this] {
        tip();
        AA();
    };
    // These choices only select other values; the pictures and the visible controls stay as they
    // are.
    Комбо2.Click = Комбо4.Click = Комбо5.Click = Комбо7.Click = [this] { AA(); };
    // The handler captures the pointer c by value, because the loop variable is gone by the time a
    // key is pressed.
    for (kit::ComboBox* c : {&Комбо1, &Комбо2, &Комбо3, &Комбо4, &Комбо5, &Комбо6, &Комбо7}) {
        shared::filterKeys(*c, НаборПусто);
        // A text shortened with Backspace names nothing: what the list chose goes.
        c->Change = [this, c] { показать(c); };
    }
}

void RunoutWindow::Form_Load()
{
    setBackColor(kit::RGB(255, 255, 235));
    // The frames cover the note on multi-start threads until tip hides them.
    Рамка1.setBackColor(kit::RGB(255, 255, 235));
    Рамка2.setBackColor(kit::RGB(255, 255, 235));
    // Комбо2 is missing from this list because its entries come only from the Click handler of
    // Комбо1.
    for (kit::ComboBox* c : {&Комбо1, &Комбо3, &Комбо4, &Комбо5, &Комбо6, &Комбо7}) c->setListIndex(0);
    tip();
    AA();
}

void RunoutWindow::tip()
{
    const int вид = Комбо1.ListIndex();
    const bool внутренняя = Комбо3.ListIndex() == 1;
    const bool тип2 = Комбо6.ListIndex() == 1;
    // Everything is shown first and hidden again below as the kind requires. Without this, the
    // controls hidden for a trapezoidal thread would stay hidden after switching to another kind.
    for (QWidget* w : std::initializer_list<QWidget*>{&Рамка1, &Метка2, &Метка3, &Комбо4, &Комбо5}) w->setVisible(true);

    // Metric and pipe cylindrical threads share the straight sketches, kinds 2 and 3 the taper
    // ones. The trapezoidal thread has no run-out values, so its whole frame is hidden.
    if (вид == 0 || вид == 1) Рисунок1.setPicture(Изображение1(внутренняя ? 2 : 0).picture());
    else if (вид == 2 || вид == 3) Рисунок1.setPicture(Изображение1(внутренняя ? 3 : 1).picture());
    else if (вид == 4)
        for (QWidget* w : std::initializer_list<QWidget*>{&Рамка1, &Метка2, &Метка3, &Комбо4, &Комбо5})
            w->setVisible(false);

    // An internal taper groove, for example, is sketch 3 + 2 = 5, and an internal metric groove of
    // type 2 is 3 + 1 = 4.
    const int сдвиг = внутренняя ? 3 : 0;
    if (вид == 0 && Комбо6.ListIndex() == 0) Рисунок2.setPicture(Изображение2(сдвиг).picture());
    else if (вид == 0 && тип2) Рисунок2.setPicture(Изображение2(сдвиг + 1).picture());
    else if (вид == 1 || вид == 4) Рисунок2.setPicture(Изображение2(сдвиг).picture());
    else if (вид == 2 || вид == 3) Рисунок2.setPicture(Изображение2(сдвиг + 2).picture());

    // The groove lists appear only where the lookup reads them: the type for metric threads,
    // normal or narrow for metric type 1 and for pipe cylindrical threads.
    Комбо6.setVisible(вид == 0);
    Метка4.setVisible(вид == 0 || вид == 1);
    Комбо7.setVisible((вид == 0 && !тип2) || вид == 1);

    // The number of angles matches the run-out fields of the external rows: three for metric, two
    // for pipe cylindrical. Kinds 2 and 3 have a single run-out, so one entry is enough.
    Комбо4.Clear();
    Комбо4.AddItem(QStringLiteral("20°"));
    if (вид == 0 || вид == 1) Комбо4.AddItem(QStringLiteral("30°"));
    if (вид == 0) Комбо4.AddItem(QStringLiteral("45°"));
    Комбо4.setListIndex(0);

    if (вид == 0 || вид == 1) {
        Комбо4.setVisible(true);
        Метка2.setCaption(QStringLiteral("Угол заборной\n\rчасти инструмента"));
    } else {
        Комбо4.setVisible(false);
        Метка2.setCaption(QStringLiteral("Угол заборной\n\rчасти инструмента 20° (не более)"));
    }
    // Must follow the block above, which shows the angle list again for kinds 0 and 1. For an
    // internal thread the lookup does not use the angle.
    if (внутренняя) Комбо4.setVisible(false);
    Метка2.setVisible(вид != 4 && !внутренняя);
    Метка3.setVisible(вид == 0 || вид == 1);
    Комбо5.setVisible(вид == 0 || вид == 1);
}

// Passing no combo means that none counts as edited, so all selections are taken as they stand.
void RunoutWindow::AA() { показать(nullptr); }

// изменённый is the combo whose text was just edited, or null. It goes to индекс along with each
// list, so an edited list can be told apart from one with a valid choice.
void RunoutWindow::показать(const kit::ComboBox* изменённый)
{
    runout::Выбор в;
    в.kind = индекс(Комбо1, изменённый);
    в.side = индекс(Комбо3, изменённый);
    // An edited size or pitch is replaced by an empty key, which finds no row, so the labels are
    // cleared instead of keeping values for the old key.
    в.key = &Комбо2 == изменённый ? QString() : Комбо2.Text();
    в.angle = индекс(Комбо4, изменённый);
    в.undercut = индекс(Комбо5, изменённый);
    в.grooveType = индекс(Комбо6, изменённый);
    в.grooveWidth = индекс(Комбо7, изменённый);
    // The lambda holds в by reference, so it has to be run before this function returns.
    результаты.run([&] {
        const runout::Тексты т = runout::найти(в);
        // Every text is assigned on each pass, also when nothing was found. The empty result then
        // clears the labels and hides the note about the star.
        Param.setText(т.row);
        Метка5.setCaption(т.undercut);
        Метка6.setCaption(т.runout);
        Метка7.setCaption(т.width);
        Метка8.setCaption(т.diameter);
        Метка11.setVisible(т.note);
        Метка9.setCaption(т.chamfer);
    });
}

KIT_FORM(RunoutWindow, "Сбеги")
