/*
 * Runs the window where a user picks a plane figure, chooses which quantities are given, types
 * them and reads the computed results. A click on a thumbnail stores НомерФигуры, then Выбор sets
 * up the options and Подписи lays out letters, inputs and captions from the tables in figury.
 * Calculation passes through результаты.run into итог, which gathers the controls into Данные,
 * calls figury::ИТОГО and shows the Исход or throws a refusal. The page arrows keep their state in
 * the picture they show, so press, release and click must follow in that order. Hidden text boxes
 * hold the figure number, perimeter, area and body kind for the prism window.
 */
#include "geometry/plane_figures_window.h"

#include "geometry/figure_captions.h"
#include "geometry/figure_table.h"
#include "geometry/figure_text.h"
#include "geometry/plane_figures_pictures.h"
#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_helpers.h"

#include <algorithm>

using namespace Модуль1;
using shared::qs;

namespace {

const QString заголовок = QStringLiteral("Извините, но ...");

void сообщить(const QString& текст) { kit::MsgBox(текст, kit::vbInformation, заголовок); }

// The thumbnail grid steps by 720 twips both ways; with thumbnails of 630 this leaves gaps of 90.
// The figure table counts columns and rows from 1, so 1 is subtracted before indexing.
constexpr int левыеМиниатюр[6] = {120, 840, 1560, 2280, 3000, 3720};
constexpr int верхМиниатюр[7] = {240, 960, 1680, 2400, 3120, 3840, 4560};

// Result rows: label left, box left and top of each row on its design page.
struct МестоСтроки {
    int метка, поле, верх;
};
// Rows 0 to 7 are the first page and 8 to 15 the second, each page in two columns of four. The
// second page begins at 1920, below the 1695 high frame, until Strelka3 lifts its labels: row 9 is
// created at 1920 + 360 = 2280 and shown at 600.
МестоСтроки местоСтроки(int k)
{
    const int верх = (k < 8 ? 240 : 1920) + 360 * (k % 4);
    if (k < 4) return {360, 3120, верх};
    if (k < 8) return {k == 5 || k == 7 ? 4800 : 4680, 7320, верх};
    if (k < 12) return {k == 8 ? 240 : 120, 2400, верх};
    return {3960, 5880, верх};
}

const QColor красный(255, 0, 0), чёрный(0, 0, 0);

}  // namespace

// Members are constructed in the order the class declares them, not in the order of this list. A
// frame has to be declared before the controls that take its address as their parent.
PlaneFiguresWindow::PlaneFiguresWindow()
    : kit::Form(QStringLiteral("Figury")),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 120, 4455, 5295},
             QStringLiteral("Кликните мышкой на нужную фигуру")),
      Текст1(&Рамка1, QStringLiteral("Текст1"), {120, 4800, 375, 285}),
      Текст4(&Рамка1, QStringLiteral("Текст4"), {600, 4800, 375, 285}),
      Рамка2(this, QStringLiteral("Рамка2"), {4680, 120, 6975, 5295}, QStringLiteral("Эскиз и исходные данные")),
      Рисунок1(&Рамка2, QStringLiteral("Рисунок1"), {120, 240, 2655, 2535}),
      Комбо2(&Рамка2, QStringLiteral("Комбо2"), {5040, 1200, 735, 315}, kit::ComboBox::DropDownList),
      Комбо5(&Рамка2, QStringLiteral("Комбо5"), {5040, 1560, 735, 315}, kit::ComboBox::DropDownList),
      Проверка1(&Рамка2, QStringLiteral("Проверка1"), {6600, 120, 200, 255}),
      Комманда1(&Рамка2, QStringLiteral("Комманда1"), {5640, 1800, 1095, 375}, QStringLiteral("Считать")),
      Рамка5(&Рамка2, QStringLiteral("Рамка5"), {2880, 2160, 3975, 615},
             QStringLiteral("Расчет пространственного тела")),
      Комманда3(&Рамка5, QStringLiteral("Комманда3"), {120, 210, 1815, 315}, QStringLiteral("Призма прямая")),
      Комманда4(&Рамка5, QStringLiteral("Комманда4"), {2040, 210, 1815, 315}, QStringLiteral("Пирамида")),
      Box(&Рамка2, QStringLiteral("Box"), {120, 2880, 6735, 2295}),
      Стрелка(&Box, QStringLiteral("Стрелка"), {6240, 360, 375, 1695}),
      Метка7(&Box, QStringLiteral("Метка7"), {120, 1680, 6015, 495}),
      Рамка3(this, QStringLiteral("Рамка3"), {2520, 5520, 9135, 1695}, QStringLiteral("Результат:")),
      Стрелка3(&Рамка3, QStringLiteral("Стрелка3"), {40, 240, 375, 1455}),
      PPPP(&Рамка3, QStringLiteral("PPPP"), {0, 1320, 375, 285}, QStringLiteral("PPPP")),
      SSSS(&Рамка3, QStringLiteral("SSSS"), {0, 1320, 375, 285}, QStringLiteral("SSSS")),
      Рамка4(this, QStringLiteral("Рамка4"), {120, 5520, 2295, 1695}, QStringLiteral("Формат результатов:")),
      Метка4(&Рамка4, QStringLiteral("Метка4"), {120, 240, 1455, 435}, QStringLiteral("К-во знаков после запятой  ")),
      Метка5(&Рамка4, QStringLiteral("Метка5"), {120, 810, 735, 255}, QStringLiteral("Углы  в ")),
      Комбо1(&Рамка4, QStringLiteral("Комбо1"), {1620, 300, 555, 315}, kit::ComboBox::DropDownList),
      Комбо3(&Рамка4, QStringLiteral("Комбо3"), {840, 765, 1335, 315}, kit::ComboBox::DropDownList),
      Комманда2(&Рамка4, QStringLiteral("Комманда2"), {480, 1200, 1335, 375}, QStringLiteral("Выход")),
      Текст5(this, QStringLiteral("Текст5"), {0, 0, 375, 285}, QStringLiteral("Текст5"))
{
    setCaption(QStringLiteral("Плоские фигуры"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    // The frames reach 7215 twips down: the client area holds them whole.
    setClientSize(11775, 7335);
    setBackColor(kit::windowColor());

    for (int n = 0; n < figury::числоФигур; ++n) {
        const auto& ф = figury::таблицаФигур[size_t(n)];
        auto* и = new kit::Image(&Рамка1, QStringLiteral("И_0"),
                                 {левыеМиниатюр[ф.колонкаПалитры - 1], верхМиниатюр[ф.рядПалитры - 1], 630, 630}, n);
        и->setBorder(true);
        и->setToolTipText(qs(ф.имя));
        И_0.add(и);
        и->Click = [this, n] { И_0_Click(n); };
        и->MouseMove = [this](int, int, double, double) {
            // Every thumbnail names its figure.
            for (const auto& [i, м] : И_0) м->setToolTipText(qs(figury::таблицаФигур[size_t(i)].имя));
        };
    }
    for (int i = 0; i < 8; ++i) {
        // The letters are children of the picture, so the positions in the caption tables count
        // from the sketch's corner, not from the frame's.
        auto* л = new kit::Label(&Рисунок1, QStringLiteral("Метка1"), {0, 0, 375, 375}, {}, i);
        л->setAlignment(kit::AlignCenter);
        л->setTransparent(true);
        Метка1.add(л);
    }
    for (int i = 0; i < 4; ++i) {
        auto* л = new kit::Label(&Рамка2, QStringLiteral("Метка2"), {2760, 360 + 360 * i, 2295, 255}, {}, i);
        л->setAlignment(kit::AlignRight);
        л->setTransparent(true);
        л->setForeColor(QColor(192, 0, 0));
        л->setWordWrap(true);
        л->setVisible(false);
        Метка2.add(л);
        auto* т = new kit::TextBox(&Рамка2, QStringLiteral("Текст2"), {5040, 360 + 360 * i, 1575, 285}, {}, i);
        т->setVisible(false);
        Текст2.add(т);
        shared::filterKeys(*т, НаборЧисло);
        // Results on the screen must belong to the inputs beside them, so a change of an input
        // empties them. The index of the box last typed in is kept for фокусОтказа.
        т->Change = [this, т, i] {
            // Typed (the box has the focus), not written by the program.
            if (т->widget()->hasFocus()) последнийВвод = i;
            результаты.clear();
        };
    }
    for (int j = 0; j < 9; ++j) {
        // Nine rows of 280 need 2520 twips, more than the 2295 of Box, which is why Strelka can
        // shift them.
        auto* о = new kit::OptionButton(&Box, QStringLiteral("Опция1"), {0, 280 * j, 5700, 255}, {}, j);
        о->setForeColor(QColor(0, 0, 128));
        о->setVisible(false);
        Опция1.add(о);
        о->Click = [this, j] { Опция1_Click(j); };
    }
    for (int k = 0; k < figury::числоРезультатов; ++k) {
        const МестоСтроки м = местоСтроки(k);
        // The label takes the room up to 60 twips before its box: for row 0, 3120 - 360 - 60 =
        // 2700. Row 5 has a label tall enough for two lines and is the one that wraps.
        auto* л = new kit::Label(&Рамка3, QStringLiteral("Метка3"),
                                 {м.метка, м.верх, м.поле - м.метка - 60, k == 5 ? 495 : 255}, {}, k);
        л->setAlignment(kit::AlignRight);
        л->setTransparent(true);
        л->setWordWrap(k == 5);
        л->setVisible(false);
        Метка3.add(л);
        auto* т =
            new kit::TextBox(&Рамка3, QStringLiteral("Текст3"), {м.поле, м.верх, k % 8 < 4 ? 1575 : 1695, 285}, {}, k);
        т->setVisible(false);
        Текст3.add(т);
        shared::filterKeys(*т, НаборПусто);
        т->DblClick = [this, k] { Текст3_DblClick(k); };
    }
    // Hands all sixteen result boxes to результаты, through which clearing and every calculation
    // go. A result row added to the window must be added here as well.
    результаты.declare({&Текст3(0), &Текст3(1), &Текст3(2), &Текст3(3), &Текст3(4), &Текст3(5), &Текст3(6), &Текст3(7),
                        &Текст3(8), &Текст3(9), &Текст3(10), &Текст3(11), &Текст3(12), &Текст3(13), &Текст3(14),
                        &Текст3(15)});
    for (int i = 0; i < 4; ++i) {
        // These images are only a store of the four arrow states, hidden and placed beyond the
        // 11775 wide client area. The visible arrows copy their pictures from here, and the
        // handlers compare against them to learn the state.
        auto* и1 = new kit::Image(this, QStringLiteral("Изображение1"), {12000, 0, 360, 1290}, i);
        auto* и3 = new kit::Image(this, QStringLiteral("Изображение3"), {12000, 1300, 360, 1290}, i);
        и1->setPicture(kit::picture(figury::idСтрелки(i)));
        и3->setPicture(kit::picture(figury::idСтрелки(i)));
        и1->setVisible(false);
        и3->setVisible(false);
        Изображение1.add(и1);
        Изображение3.add(и3);
    }

    // Fonts, colours and visibility of the design.
    const QFont жирный = kit::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    client()->setFont(жирный);
    // This must come after all controls have been created, since it reaches only those that exist.
    // The letters of the sketch get their larger font afterwards; set earlier, it would be
    // overwritten here.
    for (QWidget* w : client()->findChildren<QWidget*>()) w->setFont(жирный);
    for (const auto& [i, л] : Метка1) л->setFont(kit::font(QStringLiteral("MS Sans Serif"), 12, true));
    Рамка1.setForeColor(QColor(255, 255, 192));
    Рамка1.setBackColor(QColor(20, 70, 140));
    Рамка2.setBackColor(QColor(255, 255, 235));
    Рамка3.setBackColor(QColor(240, 245, 245));
    Рамка4.setBackColor(QColor(250, 245, 255));
    Рамка5.setBackColor(QColor(255, 255, 235));
    Box.setBorder(false);
    Box.setBackColor(QColor(255, 255, 235));
    Проверка1.setBackColor(QColor(255, 255, 235));
    for (const auto& [j, о] : Опция1) о->setBackColor(QColor(255, 255, 235));
    Рисунок1.setBackColor(kit::RGB(255, 255, 255));
    Рисунок1.setVisible(false);
    for (kit::ComboBox* c : {&Комбо2, &Комбо5}) {
        c->setForeColor(QColor(192, 0, 0));
        c->setVisible(false);
    }
    Комбо5.setToolTipText(QStringLiteral("Количество сторон, соединяющих диагональю, для которой определяется длина"));
    Проверка1.setToolTipText(QStringLiteral("Если стоит \"птичка\" - исходные данные  очищаются"));
    Комманда1.setBackColor(QColor(192, 255, 192));
    Комманда1.setVisible(false);
    Рамка5.setVisible(false);
    Комманда3.setBackColor(QColor(255, 224, 192));
    Комманда4.setBackColor(QColor(255, 224, 192));
    Комманда2.setBackColor(QColor(255, 192, 192));
    Метка7.setForeColor(QColor(128, 0, 128));
    Метка7.setTransparent(true);
    Метка7.setWordWrap(true);
    Метка7.setVisible(false);
    Метка4.setWordWrap(true);
    for (kit::Label* л : {&Метка4, &Метка5}) л->setTransparent(true);
    // Boxes used as storage: Текст1 holds the figure number, Текст4 the index of its last result,
    // Текст5 the kind of body, PPPP the perimeter and SSSS the area.
    for (kit::TextBox* т : {&Текст1, &Текст4, &Текст5, &PPPP, &SSSS}) т->setVisible(false);
    for (int k = 0; k <= 12; ++k) Комбо1.AddItem(QString::number(k));
    Комбо3.AddItems({QStringLiteral("градусах"), QStringLiteral("радианах"), QStringLiteral("ГГ°ММ'СС\"")});
    for (kit::ComboBox* c : {&Комбо1, &Комбо2, &Комбо3, &Комбо5}) shared::filterKeys(*c, НаборПусто);

    // Handlers.
    Комманда1.Click = [this] { Комманда1_Click(); };
    Комманда2.Click = [this] { Unload(); };
    Комманда3.Click = [this] { ОткрытьТело(QStringLiteral("1")); };
    Комманда4.Click = [this] { ОткрытьТело(QStringLiteral("2")); };
    // A new number of decimals or angle unit recalculates at once. Before a figure is picked ИТОГО
    // returns without doing anything, so setting these lists in Form_Load is harmless.
    Комбо1.Click = Комбо3.Click = [this] { ИТОГО(); };
    Комбо5.Click = [this] {
        if (!комбо5Заполняется) ИТОГО();
    };
    Комбо2.Click = [this] { Комбо2_Click(); };
    Стрелка.MouseDown = [this](int, int, double, double) { стрелкаНажата(Стрелка, Изображение1); };
    Стрелка.MouseUp = [this](int, int, double, double) { стрелкаОтпущена(Стрелка, Изображение1); };
    // Strelka reads the raised picture that MouseUp has just set. While the pressed picture is
    // still shown it does nothing, so Click has to come after the release.
    Стрелка.Click = [this] { Strelka(); };
    Стрелка3.MouseDown = [this](int, int, double, double) { стрелкаНажата(Стрелка3, Изображение3); };
    Стрелка3.MouseUp = [this](int, int, double, double) { стрелкаОтпущена(Стрелка3, Изображение3); };
    Стрелка3.Click = [this] { Strelka3(); };
    // The result rows of the second page stand over the arrow's place: the
    // arrow stays above them, where a click finds it.
    Стрелка3.widget()->raise();
}

void PlaneFiguresWindow::Form_Load()
{
    Стрелка3.setPicture(Изображение3(2).picture());
    Стрелка3.setVisible(false);
    // The list holds 0 to 12 in order, so the index equals the number of decimals: three at the
    // start. Index 0 of the next list is degrees.
    Комбо1.setListIndex(3);
    Комбо3.setListIndex(0);
    результаты.clear();
    for (int j = 0; j < 9; ++j) Опция1(j).setTop(280 * j);
    for (int n = 0; n < figury::числоФигур; ++n) И_0(n).setPicture(figury::миниатюра(n));
}

// The first selected option decides, and 0 is the answer when none is selected. Visibility is not
// looked at, which matters for the figures where Выбор hides option 0 but still selects it.
int PlaneFiguresWindow::вариант() const
{
    for (int j = 0; j < 9; ++j)
        if (Опция1(j).Value()) return j;
    return 0;
}

// The order matters: old inputs and results go first, then the arrows return to the first page,
// then НомерФигуры is stored, because Выбор and Подписи read it. The sketch and the note come
// last.
void PlaneFiguresWindow::И_0_Click(int n)
{
    Комманда1.setVisible(true);
    Рамка5.setVisible(true);
    for (int j = 0; j < 9; ++j) Опция1(j).setTop(280 * j);
    for (int i = 0; i < 4; ++i) Текст2(i).setText(QString());
    результаты.clear();
    Стрелка3.setPicture(Изображение3(2).picture());
    Стрелка3.setVisible(false);
    Стрелка.setPicture(Изображение1(2).picture());
    Стрелка.setVisible(false);
    // Only the second page's title is replaced, so the frame keeps its initial caption until the
    // pages have been turned.
    if (Рамка3.Caption() == QStringLiteral("Результат (окончание)")) Рамка3.setCaption(QStringLiteral("Результат"));
    Рисунок1.setVisible(true);
    НомерФигуры = n;
    фигураВыбрана = true;
    for (const auto& [i, м] : И_0) м->setBorder(i == n);
    const auto& ф = figury::таблицаФигур[size_t(n)];
    // Kept as the index of the last row, not as a count: a figure with 5 results gives 4, and
    // loops over the rows run up to and including it.
    ПоследнийРезультатФигуры = ф.результатов - 1;
    Текст1.setText(QString::number(n));
    Текст4.setText(QString::number(ПоследнийРезультатФигуры));
    // This runs before Выбор, which hides option 0 again for some figures; in the other order that
    // option would reappear.
    for (int j = 0; j < 9; ++j) Опция1(j).setVisible(j < ф.вариантов);
    for (int k = 0; k < figury::числоРезультатов; ++k) {
        Метка3(k).setVisible(k <= ПоследнийРезультатФигуры);
        Текст3(k).setVisible(k <= ПоследнийРезультатФигуры);
    }
    Выбор();
    // Called explicitly after Выбор, so the captions are laid out whether or not selecting option
    // 0 raises its Click.
    Подписи();
    Рисунок1.setPicture(figury::эскиз(n));
    Текст2(0).SetFocus();
    Рамка2.setCaption(QStringLiteral("Эскиз и исходные данные ") + qs(ф.хвост));
    // These two figures have results on the second page, reached with this arrow.
    if (n == 9 || n == 23) Стрелка3.setVisible(true);
    Метка7.setVisible(false);
    // The note comes after Подписи, because Положение empties Комбо2 on the way and the text for
    // figure 26 quotes the list's current entry. Комбо2_Click rewrites the note whenever another N
    // is chosen.
    if (n == 18 || n == 26 || n == 28) {
        const QString первая = n == 28 ? QStringLiteral(" Примечание: стороны звезды лежат на диагоналях ")
                                       : QStringLiteral(" Примечание: стороны звезды лежат на меньших диагоналях ");
        const QString вторая = n == 18 ? QStringLiteral("  правильного  шестиугольника")
            : n == 28                  ? QStringLiteral("  правильного  пятиугольника")
                      : QStringLiteral("  правильного ") + Комбо2.Text() + QStringLiteral(" - угольника");
        Метка7.setCaption(первая + QChar(10) + вторая);
        Метка7.setVisible(true);
    }
}

void PlaneFiguresWindow::Выбор()
{
    const int n = НомерФигуры;
    const auto& подписи = figury::подписиВариантов[size_t(n)];
    // With fewer than two captions there is nothing to choose between, so the option texts are
    // left as they are.
    if (подписи.size() >= 2)
        for (size_t j = 0; j < подписи.size() && j < 9; ++j) Опция1(int(j)).setCaption(qs(подписи[j]));
    // Hidden here but selected below, so вариант() still returns 0 for these figures.
    if (n == 12 || n == 13 || n == 29 || n >= 35) Опция1(0).setVisible(false);
    if (n == 25 || n == 27)
        for (int j = 0; j <= 6; ++j) Опция1(j).setCaption(QString());
    Опция1(0).setValue(true);
    Текст2(0).SetFocus();
}

// The results are cleared first because they were computed for other given quantities. Подписи
// then rebuilds the captions, reading the newly selected option through вариант().
void PlaneFiguresWindow::Опция1_Click(int j)
{
    результаты.clear();
    Подписи();
    Текст2(0).SetFocus();
    for (const auto& [i, о] : Опция1) о->setForeColor(i == j ? QColor(196, 0, 0) : чёрный);
    // Подписи has set the top of the label in row 5 again, so on the paged figures Strelka3
    // restores the current page and lines the boxes up with their labels.
    if (НомерФигуры == 9 || НомерФигуры == 23) Strelka3();
    // With the box ticked, a change of option also empties the four inputs; otherwise the numbers
    // stay and are read under the new captions.
    if (Проверка1.Value() == 1) {
        for (int i = 0; i < 4; ++i) Текст2(i).setText(QString());
        Текст2(0).SetFocus();
    }
}

// Puts inputs, lists and letters back to a hidden default state, so that nothing set for the
// previous figure or option shows through. Подписи then switches on only what it needs.
void PlaneFiguresWindow::Положение()
{
    for (int i = 0; i < 4; ++i) {
        Метка2(i).Move(2760, 360 + 360 * i, 2295, 255);
        Текст2(i).setTop(360 + 360 * i);
        Метка2(i).setVisible(false);
        Текст2(i).setVisible(false);
    }
    for (kit::ComboBox* c : {&Комбо2, &Комбо5}) {
        c->setVisible(false);
        c->Clear();
    }
    for (const auto& [i, л] : Метка1) {
        л->setVisible(false);
        л->setForeColor(красный);
    }
    // 600 is the regular place of row 5, 240 + 360. Figures 6 and 12 have its label raised by 100.
    Метка3(5).setTop(НомерФигуры == 6 || НомерФигуры == 12 ? 500 : 600);
}

// Works in three layers: Положение resets, the figure's table fills in, and особое, where the
// figure has one, runs last so that it can change what the table has set. Either the table or
// особое may be absent.
void PlaneFiguresWindow::Подписи()
{
    Положение();
    const figury::ОписаниеПодписей описание = figury::подписиФигуры(НомерФигуры);
    const int v = вариант();
    if (const figury::ПодписиФигуры* п = описание.подписи) {
        for (int i = 0; i < п->входныхСтрок && i < 4; ++i) {
            Метка2(i).setVisible(true);
            Текст2(i).setVisible(true);
        }
        // Null when the table has no entry for the selected option. The inputs and letters are
        // still shown then, but all letters stay black and no captions are written.
        const figury::ПодписиВарианта* в = size_t(v) < п->варианты.size() ? &п->варианты[size_t(v)] : nullptr;
        for (size_t i = 0; i < п->буквы.size() && i < 8; ++i) {
            kit::Label& л = Метка1(int(i));
            const auto& б = п->буквы[i];
            л.setCaption(qs(б.текст));
            л.Move(б.left, б.top);
            л.setVisible(true);
            // A letter is red when the chosen option lists it among the given quantities, so the
            // sketch shows which values are to be typed in.
            const bool дана = в && std::find(в->красные.begin(), в->красные.end(), б.текст) != в->красные.end();
            л.setForeColor(дана ? красный : чёрный);
        }
        if (в) {
            // Bounded by both the number of input rows and the captions the option supplies, so a
            // shorter list in the table is not read past its end.
            for (int i = 0; i < п->входныхСтрок && size_t(i) < в->входы.size(); ++i)
                Метка2(i).setCaption(qs(в->входы[size_t(i)]));
            for (size_t k = 0; k < в->результаты.size() && k < 16; ++k) Метка3(int(k)).setCaption(qs(в->результаты[k]));
        }
    }
    if (описание.особое) описание.особое(*this, v);
}

void PlaneFiguresWindow::Комбо2_Click()
{
    double N = 0;
    // Without a readable number of sides the second list and the results are left untouched.
    if (!kit::tryParseNumber(Комбо2.Text(), &N)) return;
    // Refilling the second list computes nothing: the figure is computed once, below.
    комбо5Заполняется = true;
    Комбо5.Clear();
    // The entries run from 2 to N - 2: N = 7 gives 2, 3, 4, 5, and N = 5 gives 2, 3. For N = 3 the
    // list stays empty, and данные() then leaves m at its default.
    for (int m = 2; m <= int(N) - 2; ++m) Комбо5.AddItem(QString::number(m));
    if (Комбо5.ListCount() > 0) Комбо5.setListIndex(0);
    комбо5Заполняется = false;
    ИТОГО();
    // Five sides get the wording without "smaller", since all diagonals of a regular pentagon are
    // equal.
    if (НомерФигуры == 26)
        Метка7.setCaption((N == 5 ? QStringLiteral(" Примечание: стороны звезды лежат на диагоналях ")
                                  : QStringLiteral(" Примечание: стороны звезды лежат на меньших диагоналях "))
                          + QChar(10) + QStringLiteral("  правильного ") + Комбо2.Text()
                          + QStringLiteral(" - угольника"));
}

// Snapshot of the controls for the calculation. A field is set only when its text reads as a
// number; otherwise it keeps the default from Данные, so an empty input is not passed on as a
// typed 0.
figury::Данные PlaneFiguresWindow::данные() const
{
    figury::Данные д;
    д.фигура = НомерФигуры;
    д.вариант = вариант();
    for (int i = 0; i < 4; ++i) {
        double x = 0;
        if (kit::tryParseNumber(Текст2(i).Text(), &x)) д.входы[size_t(i)] = x;
    }
    double x = 0;
    if (kit::tryParseNumber(Комбо2.Text(), &x)) д.N = x;
    if (kit::tryParseNumber(Комбо5.Text(), &x)) д.m = x;
    // No readable number of decimals is passed as nullopt, which is distinct from a chosen 0.
    д.знаков = kit::tryParseNumber(Комбо1.Text(), &x) ? std::optional<double>(x) : std::nullopt;
    д.единица = Комбо3.ListIndex();
    return д;
}

// Entry for the lists and for changes of format. итог reports refusals by throwing, so it has to
// run inside результаты.run; code that is already inside a run calls итог directly.
void PlaneFiguresWindow::ИТОГО()
{
    if (!фигураВыбрана) return;
    результаты.run([this] { итог(); });
}

void PlaneFiguresWindow::итог()
{
    // Done before данные() reads the boxes, so the calculation sees the 0. An empty first input
    // means nothing has been entered yet, and then the box is left alone.
    if (НомерФигуры == 12 && !Текст2(0).Text().isEmpty()) {
        // The ellipse takes an abscissa left empty, "." or "," as 0.
        const QString x = Текст2(3).Text();
        if (x.isEmpty() || x == QStringLiteral(".") || x == QStringLiteral(",")) Текст2(3).setText(QStringLiteral("0"));
    }
    // The annular sector lays its options out by the arrow's page first.
    if (НомерФигуры == 16 && !Текст2(0).Text().isEmpty()) Strelka();
    const figury::Исход исход = figury::ИТОГО(данные(), Текст2(0).Text().isEmpty(), значения);
    // Nothing could be calculated, which is not a refusal with a message; no row is shown and PPSS
    // is not reached.
    if (!исход.выполнен) throw kit::Incomplete{};
    показатьИсход(исход);
    // The prism window always finds the figure whose results are shown.
    PPSS();
    // Thrown last, after показатьИсход has put any changed inputs into their boxes, so the message
    // quotes the values the user sees.
    if (!исход.сообщение.empty()) throw отказ(исход);
}

namespace {
// An input's caption as the window shows it ("Сторона ''a'' = "), as a
// name within a sentence: "сторона ''a''".
QString имяПодписи(QString подпись)
{
    подпись = подпись.trimmed();
    if (подпись.endsWith(QLatin1Char('='))) подпись.chop(1);
    // The second trim removes the space that stood before the equals sign: "Сторона ''a'' =" first
    // loses "=", then the blank. The check for an empty string is needed because the first letter
    // is accessed by index.
    подпись = подпись.trimmed();
    if (!подпись.isEmpty()) подпись[0] = подпись[0].toLower();
    return подпись;
}
}  // namespace

kit::Failed PlaneFiguresWindow::отказ(const figury::Исход& исход)
{
    // A row index of 0 or more says that this result rounds to zero at the chosen number of
    // decimals. The inputs are not at fault, so the focus goes to the list of decimals.
    if (исход.строкаНоль >= 0) {
        const QString строка = имяПодписи(Метка3(исход.строкаНоль).Caption());
        return kit::Failed{QStringLiteral("При к-ве знаков после запятой ") + Комбо1.Text() + QStringLiteral(" ")
                               + строка + QStringLiteral(" округляется до нуля. Выберите больше знаков."),
                           &Комбо1};
    }
    // No input, N or m is blamed for a conflict, so the ready text is used with the one box it
    // concerns. Past this point названы has at least one entry, which front() and takeLast() below
    // depend on.
    if (исход.несовместны.empty() && !исход.сN && !исход.сm)
        return kit::Failed{figury::текстСообщения(исход), &Текст2(исход.фокус)};
    QStringList названы;
    std::vector<kit::Control*> входы;
    for (const int i : исход.несовместны) {
        названы << имяПодписи(Метка2(i).Caption()) + QStringLiteral(" = ") + Текст2(i).Text();
        входы.push_back(&Текст2(i));
    }
    if (исход.сN) названы << QStringLiteral("N = ") + Комбо2.Text();
    if (исход.сm) названы << QStringLiteral("m = ") + Комбо5.Text();
    QString текст;
    // One culprit is called unsuitable on its own; several are named together, the last joined by
    // "и": with three inputs, "a = 3, b = 4 и c = 9".
    if (названы.size() == 1) {
        текст = QStringLiteral("Такой фигуры нет: ") + названы.front() + QStringLiteral(" не подходит. Уточните это значение.");
    } else {
        const QString последнее = названы.takeLast();
        текст = QStringLiteral("Такой фигуры нет: ") + названы.join(QStringLiteral(", ")) + QStringLiteral(" и ")
            + последнее + QStringLiteral(" не могут быть вместе. Уточните их.");
    }
    // The focus to one input, the others named beside it.
    kit::Control* фокус = фокусОтказа(исход);
    // The focused control is passed separately, so it is taken out of the list of the others and
    // is not named twice.
    std::erase(входы, фокус);
    return kit::Failed{текст, фокус, заголовок, kit::vbInformation, входы};
}

// Where a refusal of inputs that cannot be together puts the focus: the
// input among them the user typed in last, else the first of them, else
// N, else m.
kit::Control* PlaneFiguresWindow::фокусОтказа(const figury::Исход& исход)
{
    const std::vector<int>& н = исход.несовместны;
    // The remembered index is used only when it is among the inputs in conflict; a box typed in
    // for another reason does not draw the focus.
    if (std::find(н.begin(), н.end(), последнийВвод) != н.end()) return &Текст2(последнийВвод);
    if (!н.empty()) return &Текст2(н.front());
    if (исход.сN) return &Комбо2;
    return &Комбо5;
}

void PlaneFiguresWindow::показатьИсход(const figury::Исход& исход)
{
    // Inputs are written before the results, because a changed input empties the result boxes.
    // They are also written when a message follows, while the result rows are skipped in that
    // case.
    for (int i = 0; i < 4; ++i)
        if (исход.новыеВходы[size_t(i)]) Текст2(i).setText(kit::formatNumber(*исход.новыеВходы[size_t(i)]));
    if (!исход.сообщение.empty()) return;
    const figury::Данные д = данные();
    // The rows are formatted here, not in the calculation: the same values are turned into text
    // with the chosen decimals and angle unit. If the number of decimals cannot be read, 0 is
    // used.
    for (int k = 0; k <= ПоследнийРезультатФигуры; ++k)
        Текст3(k).setText(figury::текстСтроки(исход.строки[size_t(k)], д.знаков.value_or(0), д.единица));
}

// Stores the perimeter and area belonging to the results on the screen in the hidden boxes PPPP
// and SSSS. The inputs are passed as the text in the boxes, which показатьИсход may just have
// rewritten.
void PlaneFiguresWindow::PPSS()
{
    std::array<QString, 4> входы;
    for (int i = 0; i < 4; ++i) входы[size_t(i)] = Текст2(i).Text();
    int v = 0;
    for (int j = 0; j < 8; ++j)
        if (Опция1(j).Value()) v = j;
    if (const auto пп = figury::PPSS(НомерФигуры, v, значения, входы)) {
        PPPP.setText(пп->периметр);
        SSSS.setText(пп->площадь);
    }
}

// Checks the inputs from top to bottom and stops at the first bad one, which is handed over with
// the message. Hidden inputs are skipped, since the chosen figure does not use them.
void PlaneFiguresWindow::Комманда1_Click()
{
    результаты.run([this] {
        for (int i = 0; i < 4; ++i) {
            kit::TextBox& т = Текст2(i);
            if (!т.Visible()) continue;
            const QString текст = т.Text();
            double x = 0;
            if (текст.isEmpty()) throw kit::Failed{QStringLiteral("не введены исходные данные"), &т};
            // A lone point or comma is tested before parsing so that it gets its own message and
            // not the general one about mixed-up separators.
            if (текст == QStringLiteral("."))
                throw kit::Failed{QStringLiteral("одной точки в исходных данных маловато"), &т};
            if (текст == QStringLiteral(","))
                throw kit::Failed{QStringLiteral("одной запятой в исходных данных маловато"), &т};
            if (!kit::tryParseNumber(текст, &x))
                throw kit::Failed{QStringLiteral("ошибка в исходных данных. Уточните их.") + QChar(10)
                                      + QStringLiteral("Скорее всего, вместо запятой стоит точка (или наоборот)"),
                                  &т};
            // Zero is accepted for the ellipse alone, where the abscissa may be 0.
            if (x == 0 && НомерФигуры != 12) throw kit::Failed{QStringLiteral("введите данные, отличные от нуля"), &т};
            // Writes the number back in the program's own format, so later readers of the box get
            // a uniform text.
            т.setText(kit::formatNumber(x));
        }
        // Calls итог and not ИТОГО, because this code is already inside результаты.run.
        if (фигураВыбрана) итог();
    });
}

void PlaneFiguresWindow::Текст3_DblClick(int k)
{
    kit::TextBox& т = Текст3(k);
    double x = 0;
    // An angle shown as degrees, minutes and seconds is not a plain number, so it is refused with
    // a hint to change the format. An empty box means nothing has been calculated.
    if (!kit::tryParseNumber(т.Text(), &x)) {
        сообщить(т.Text().isEmpty() ? QStringLiteral("выполните сначала расчет!")
                                    : QStringLiteral("измените формат угловых величин"));
        return;
    }
    т.setText(kit::formatNumber(x));
    ВКалькулятор(т.Text());
}

// Opens the window for a prism (вид "1") or a pyramid ("2") on the current figure. It needs
// finished results, and an empty first row is taken as a sign that there are none.
void PlaneFiguresWindow::ОткрытьТело(const QString& вид)
{
    if (Текст3(0).Text().isEmpty()) {
        сообщить(QStringLiteral("Нажмите сначала кнопку ''Считать''!"));
        return;
    }
    // The figure number and kind are stored before the window is shown, so they are in place when
    // it opens.
    Текст1.setText(QString::number(НомерФигуры));
    Текст5.setText(вид);
    const QString призма = QStringLiteral("prizma");
    if (!kit::forms::isRegistered(призма)) return;
    // A window left from an earlier call is unloaded first, so the new one does not start with the
    // old figure's state.
    if (kit::Form* f = kit::forms::loaded(призма)) f->Unload();
    if (kit::Form* f = kit::forms::instance(призма)) f->Show();
}

// Swaps a raised arrow for its pressed picture of the same direction: 0 becomes 1, anything else
// becomes 3.
void PlaneFiguresWindow::стрелкаНажата(kit::Image& стрелка, kit::Array<kit::Image>& картинки)
{
    стрелка.setPicture(картинки(стрелка.picture() == картинки(0).picture() ? 1 : 3).picture());
}

// Release turns the page as well as raising the arrow: 1 becomes 2 and 3 becomes 0. A full round
// is therefore 2, 3, 0, 1, 2, and the click handlers act on the new direction.
void PlaneFiguresWindow::стрелкаОтпущена(kit::Image& стрелка, kit::Array<kit::Image>& картинки)
{
    стрелка.setPicture(картинки(стрелка.picture() == картинки(1).picture() ? 2 : 0).picture());
}

// The raised up arrow means the second page, shifted by four rows of 280: option 4 moves from 1120
// to 0 and option 8 from 2240 to 1120. The raised down arrow means the first page, with no shift.
// The value 1 marks a pressed arrow and leaves the options where they are.
void PlaneFiguresWindow::Strelka()
{
    const int сдвиг = Стрелка.picture() == Изображение1(0).picture() ? -1120
        : Стрелка.picture() == Изображение1(2).picture()             ? 0
                                                                     : 1;
    if (сдвиг == 1) return;
    for (int j = 0; j < 9; ++j) Опция1(j).setTop(280 * j + сдвиг);
}

void PlaneFiguresWindow::Strelka3()
{
    // All rows the figure has are shown first, and the page not in view is hidden afterwards. Rows
    // beyond the last result stay hidden on both pages.
    for (int k = 0; k <= ПоследнийРезультатФигуры && k < 16; ++k) {
        Метка3(k).setVisible(true);
        Текст3(k).setVisible(true);
    }
    if (Стрелка3.picture() == Изображение3(0).picture()) {
        for (int k = 0; k < 8; ++k) {
            Метка3(k).setVisible(false);
            Текст3(k).setVisible(false);
        }
        // Lifts the second page into the frame: rows 8 and 12 go to 240, rows 11 and 15 to 1320.
        // The rows take the same places as those of the first page, so only one page may be
        // visible at a time.
        for (int k = 8; k < 16; ++k) Метка3(k).setTop(240 + 360 * (k % 4));
        Рамка3.setCaption(QStringLiteral("Результат (окончание)"));
    } else if (Стрелка3.picture() == Изображение3(2).picture()) {
        for (int k = 8; k < 16; ++k) {
            Метка3(k).setVisible(false);
            Текст3(k).setVisible(false);
        }
        Рамка3.setCaption(QStringLiteral("Результат"));
    }
    // The boxes follow their labels in one step, which covers both the lifted rows and the label
    // of row 5 that Положение moves by itself.
    for (int k = 0; k < 16; ++k) Текст3(k).setTop(Метка3(k).Top());
}

KIT_FORM(PlaneFiguresWindow, "Figury")
