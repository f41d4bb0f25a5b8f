/*
 * Builds and runs the window that calculates solids: a menu command stores a solid number, and
 * that number then selects the sketch, the variants, the visible rows and the calculation. The
 * constructor makes the controls and menus once; choose refits them for each solid, filling the
 * variant list before the rows and Комбо1. Given values are gathered by итог, handed to
 * solids::compute and written back as result rows, a volume and a mass. Since итог reports trouble
 * by throwing, the button and the lists both reach it through результаты.run. Editing a given
 * value only clears the results, while a pick in an option list or a change of material calculates
 * again.
 */
#include "geometry/solids_window.h"

#include "geometry/solids_calc.h"
#include "geometry/solids_pictures.h"
#include "geometry/solids_tables.h"
#include "geometry/ugol.h"
#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/style.h"
#include "kit/vb.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_helpers.h"

#include <map>

using namespace Модуль1;
namespace solids = geometry::solids;

namespace {

const QString заголовок = QStringLiteral("Извините, но ...");

// The names of the menus and submenus that hold the commands.
const std::map<QString, QString> menuNames = {
    {QStringLiteral("Параллелепипеды"), QStringLiteral("par_0")},
    {QStringLiteral("Пирамиды"), QStringLiteral("piram_0")},
    {QStringLiteral("Правильные пирамиды"), QStringLiteral("pir_0")},
    {QStringLiteral("Правильные усеченные пирамиды"), QStringLiteral("piram_u0")},
    {QStringLiteral("Пирамиды с равными боковыми ребрами "), QStringLiteral("pir_b_0")},
    {QStringLiteral("Пирамиды с равными углами между основанием и боковыми гранями"), QStringLiteral("Piramid3")},
    {QStringLiteral("Особые пирамиды"), QStringLiteral("Piramid4")},
    {QStringLiteral("Призмы"), QStringLiteral("Priz_0")},
    {QStringLiteral("Правильные призмы"), QStringLiteral("pr_0")},
    {QStringLiteral("Прямые призмы"), QStringLiteral("Priz_1")},
    {QStringLiteral("Правильные многогранники"), QStringLiteral("mnog_0")},
    {QStringLiteral("Тела вращения"), QStringLiteral("wr_0")},
};

// The third angle unit: ГГ°ММ'СС and one double quote.
const QString единицаГМС = QStringLiteral("ГГ°ММ'СС\"");

// Which list Комбо1 holds for a solid, and where it stands.
struct СписокКомбо1 {
    QStringList items;
    // The order here is top, left, width, while Комбо1.Move takes left first, so Dano passes the
    // fields by name and the initialisers below must keep this order.
    int top, left, width;
    QString label;  // МеткаКомбо1, empty: hidden
    int labelTop = 0, labelLeft = 0;
};

// Both ends are included: numbers(0, 12) gives thirteen items. A range with from above to gives an
// empty list.
QStringList numbers(int from, int to)
{
    QStringList l;
    for (int i = from; i <= to; ++i) l << QString::number(i);
    return l;
}

// The first item of each list is the one Dano picks, and Комбо1_Click decides by index, so
// reordering items changes which rows or which solid number a pick stands for. An empty result
// means that the solid has no such list.
std::optional<СписокКомбо1> списокКомбо1(int n)
{
    // Index 0 keeps the plain solid number and index 1 adds 100 to it in Комбо1_Click.
    const QStringList варианты = {QStringLiteral("Вариант А"), QStringLiteral("Вариант Б")};
    const QStringList безУглов = {QStringLiteral("Результат без углов и диагоналей"),
                                  QStringLiteral("Углы и диагонали в  призме")};
    const QStringList безПлощадей = {QStringLiteral("Результат без площадей и объема"),
                                     QStringLiteral("Площади и объем в пирамиде")};
    switch (n) {
    // The calculation reads the text of a count and not its index: index 0 here means 5 sides. A
    // solid whose list holds a count must also be named in countInКомбо1.
    case 3: return СписокКомбо1{numbers(5, 200), 240, 600, 735, QStringLiteral("Количество сторон"), 240, 1440};
    // The numbers 107 and 119 are listed too because Комбо1_Click stores them in НомерТела when
    // the second variant is picked.
    case 7:
    case 107:
    case 19:
    case 119: return СписокКомбо1{варианты, 960, 6000, 1500, {}};
    case 18:
        return СписокКомбо1{
            {QStringLiteral("Результат без площадей и диагоналей"), QStringLiteral("Площади в параллелепипеде"),
             QStringLiteral("Диагонали в параллелепипеде")},
            960,
            3300,
            4200,
            {}};
    case 21: return СписокКомбо1{numbers(3, 300), 240, 4000, 750, QStringLiteral("Количество зубьев"), 240, 4800};
    case 23: return СписокКомбо1{numbers(5, 300), 960, 540, 800, QStringLiteral("Количество сторон"), 960, 1400};
    case 28: return СписокКомбо1{numbers(5, 300), 240, 4300, 800, QStringLiteral("Количество сторон"), 240, 5200};
    case 35:
    case 36: return СписокКомбо1{безУглов, 960, 3300, 4200, {}};
    case 39:
    case 40: return СписокКомбо1{безПлощадей, 960, 3300, 4200, {}};
    case 41: return СписокКомбо1{безПлощадей, 600, 3300, 4200, {}};
    default: return std::nullopt;
    }
}

// The solids whose Комбо1 holds a count that the calculation reads.
bool countInКомбо1(int n) { return n == 3 || n == 21 || n == 23 || n == 28; }

QString qs(std::string_view s) { return shared::qs(s); }

}  // namespace

SolidsWindow::SolidsWindow()
    : kit::Form(QStringLiteral("Tela")),
      Метка0(this, QStringLiteral("Метка0"), {3360, 120, 7575, 495}),
      Рисунок1(this, QStringLiteral("Рисунок1"), {120, 120, 3015, 3135}),
      Метка21(&Рисунок1, QStringLiteral("Метка21"), {240, 720, 2535, 615},
              QStringLiteral("Выберите в меню нужное пространственное тело")),
      Список1(this, QStringLiteral("Список1"), {3240, 600, 7575, 1620}),
      Рамка2(this, QStringLiteral("Рамка2"), {3240, 2400, 7575, 1815}, QStringLiteral("Исходные данные")),
      Комбо1(&Рамка2, QStringLiteral("Комбо1"), {600, 240, 735, 315}, kit::ComboBox::DropDownList),
      МеткаКомбо1(&Рамка2, QStringLiteral("МеткаКомбо1"), {1440, 1560, 6015, 255}),
      Комбо4(&Рамка2, QStringLiteral("Комбо4"), {540, 1320, 800, 315}, kit::ComboBox::DropDownList),
      Метка3(&Рамка2, QStringLiteral("Метка3"), {120, 600, 7335, 975}),
      Комманда1(&Рамка2, QStringLiteral("Комманда1"), {6600, 1440, 855, 315}, QStringLiteral("Считать")),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 3240, 3015, 975}, QStringLiteral("Формат результатов")),
      Метка4(&Рамка1, QStringLiteral("Метка4"), {120, 280, 2175, 255}, QStringLiteral("Знаков после запятой  ")),
      Комбо2(&Рамка1, QStringLiteral("Комбо2"), {2280, 240, 615, 315}, kit::ComboBox::DropDownList),
      Метка5(&Рамка1, QStringLiteral("Метка5"), {0, 640, 1575, 255}, QStringLiteral("Углы  в  ")),
      Комбо3(&Рамка1, QStringLiteral("Комбо3"), {1560, 600, 1335, 315}, kit::ComboBox::DropDownList),
      Рамка3(this, QStringLiteral("Рамка3"), {120, 4200, 10695, 2775}, QStringLiteral("Результат")),
      Рамка4(this, QStringLiteral("Рамка4"), {120, 6960, 10695, 540}),
      Метка18(&Рамка4, QStringLiteral("Метка18"), {0, 150, 2895, 255},
              QStringLiteral(" Материал или его плотность\r\n")),
      Комбо5(&Рамка4, QStringLiteral("Комбо5"), {2760, 150, 3135, 315}),
      Метка6(&Рамка4, QStringLiteral("Метка6"), {6240, 150, 855, 255}, QStringLiteral("Масса")),
      Текст3(&Рамка4, QStringLiteral("Текст3"), {6960, 150, 1695, 285}),
      Комманда2(&Рамка4, QStringLiteral("Комманда2"), {9720, 150, 855, 315}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Тела"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(true);

    // Input rows: 0 to 3 in one column, 4 and 5 beside rows 0 and 1; each box
    // holds its own name until the window empties it at loading.
    for (int i = 0; i <= 5; ++i) {
        // Rows 4 and 5 go back to the top in a second column: row 5 gets 240 + 360 * 1 = 600, the
        // height of row 1.
        const bool second = i >= 4;
        const int top = second ? 240 + 360 * (i - 4) : 240 + 360 * i;
        const QString name = QStringLiteral("Текст1(%1)").arg(i);
        Текст1.add(new kit::TextBox(&Рамка2, QStringLiteral("Текст1"), {second ? 2520 : 120, top, 1215, 285}, name, i));
        Метка1.add(new kit::Label(&Рамка2, QStringLiteral("Метка1"),
                                  {second ? 3720 : 1440, top, second ? 3855 : 6015, 255}, {}, i));
    }
    for (int i = 0; i <= 13; ++i) {
        // Results 0 to 6 fill the left column and 7 to 13 the right one: row 9 stands at 240 + 360
        // * 2 = 960, beside row 2. Label 6 is given its own, wider place.
        const bool second = i >= 7;
        const int top = 240 + 360 * (second ? i - 7 : i);
        Текст2.add(new kit::TextBox(&Рамка3, QStringLiteral("Текст2"), {second ? 5400 : 120, top, 1335, 285}, {}, i));
        const kit::Tw place = second ? kit::Tw{6840, top, 3855, 255}
            : i == 6                 ? kit::Tw{1560, 2400, 7695, 255}
                                     : kit::Tw{1560, top, 4215, 255};
        Метка2.add(new kit::Label(&Рамка3, QStringLiteral("Метка2"), place, {}, i));
    }
    // The menus, from the table of commands.
    std::map<QString, kit::Menu*> menus;
    // Menus are made when a command first names them, so the order of the table is the order in
    // which they appear. A menu or submenu caption missing from menuNames makes at() throw
    // std::out_of_range while the window is being built, so a new caption in the table needs an
    // entry there, trailing spaces included.
    for (const auto& c : solids::menuCommands) {
        const QString top = qs(c.menu), sub = qs(c.submenu);
        if (!menus.count(top)) menus[top] = addMenu(menuNames.at(top), top);
        kit::Menu* parent = menus[top];
        if (!sub.isEmpty()) {
            // The key joins both captions, so submenus with the same caption under two menus stay
            // separate, and a submenu cannot be taken for a top-level menu.
            const QString key = top + QLatin1Char('>') + sub;
            if (!menus.count(key)) menus[key] = parent->addSubmenu(menuNames.at(sub), sub);
            parent = menus[key];
        }
        kit::Menu* item = parent->addItem(qs(c.name), qs(c.caption));
        // The number and the title are copied into the handler, which runs long after this loop
        // has ended.
        const int n = c.n;
        const QString title = qs(c.title);
        item->Click = [this, n, title] { choose(n, title); };
    }

    const QFont шрифт = kit::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    client()->setFont(шрифт);
    // This pass and the next visit the widgets that exist now; a control created further down
    // would miss the font and the label transparency.
    for (QWidget* w : client()->findChildren<QWidget*>()) w->setFont(шрифт);
    for (QWidget* w : client()->findChildren<QWidget*>())
        if (auto* l = dynamic_cast<kit::Label*>(w)) l->setTransparent(true);

    Метка0.setForeColor(QColor(192, 0, 0));
    Метка0.setWordWrap(true);
    Метка21.setForeColor(QColor(255, 0, 0));
    Метка21.setAlignment(kit::AlignCenter);
    Метка21.setWordWrap(true);
    Рисунок1.setBackColor(Qt::white);
    Комбо1.setForeColor(QColor(192, 0, 0));
    Комбо4.setForeColor(QColor(0, 0, 128));
    Метка3.setForeColor(QColor(128, 0, 128));
    Метка3.setWordWrap(true);
    Метка4.setAlignment(kit::AlignRight);
    Метка5.setAlignment(kit::AlignRight);
    Рамка1.setForeColor(QColor(0, 0, 128));
    Рамка4.setCaption({});
    Комманда1.setBackColor(QColor(192, 255, 192));
    Комманда2.setBackColor(QColor(255, 224, 192));
    // Until a solid is chosen there is nothing to enter or read, so these lists, labels and rows
    // start hidden and Dano shows what the solid needs.
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Комбо1, &Комбо4, &МеткаКомбо1, &Метка3})
        c->widget()->setVisible(false);
    for (const auto& [i, t] : Текст1) t->setVisible(false);
    for (const auto& [i, l] : Метка1) l->setVisible(false);
    for (const auto& [i, t] : Текст2) t->setVisible(false);
    for (const auto& [i, l] : Метка2) l->setVisible(false);

    // The items are the numbers of decimals themselves, and decimals() reads the text. The order
    // of the angle units matters instead by index, which итог passes to Ugol.
    Комбо2.AddItems(numbers(0, 12));
    Комбо3.AddItems({QStringLiteral("градусах"), QStringLiteral("радианах"), единицаГМС});
    Комбо5.AddItems(НазванияМатериалов59());
    Комбо5.setToolTipText(QStringLiteral("Выберите нужный материал или ведите значение плотности в кг/дм^3"));

    for (const auto& [i, t] : Текст1) shared::filterKeys(*t, НаборЧисло);
    shared::filterKeys(Комбо5, НаборЧисло);
    for (const auto& [i, t] : Текст2) shared::filterKeys(*t, НаборПусто);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Комбо1, &Комбо2, &Комбо3, &Комбо4, &Текст3})
        shared::filterKeys(*c, НаборПусто);

    Список1.Click = [this] { Список1_Click(); };
    Комбо1.Click = [this] { Комбо1_Click(); };
    const auto итого = [this] { ИТОГО(); };
    Комбо2.Click = Комбо3.Click = Комбо4.Click = итого;
    // The material can be picked or typed as a density, so both events recalculate.
    Комбо5.Click = Комбо5.Change = итого;
    for (const auto& [i, t] : Текст1) t->Change = [this] { Текст1_Change(); };
    for (const auto& [i, t] : Текст2) t->DblClick = [this, i = i] { Текст2_DblClick(i); };
    Текст3.DblClick = [this] { Текст3_DblClick(); };
    Комманда1.Click = [this] { Комманда1_Click(); };
    Комманда2.Click = [this] { Unload(); };

    // The run object is told of the fourteen result boxes and the mass box together; another
    // output box has to join this list to be treated with them.
    результаты.declare({&Текст2(0), &Текст2(1), &Текст2(2), &Текст2(3), &Текст2(4), &Текст2(5), &Текст2(6), &Текст2(7),
                        &Текст2(8), &Текст2(9), &Текст2(10), &Текст2(11), &Текст2(12), &Текст2(13), &Текст3});
    // Every frame shows whole below the menu bar: the client area holds the
    // lowest frame and the widest list.
    setClientSize(10935, 7560);
}

void SolidsWindow::Form_Load()
{
    setBackColor(QColor(255, 255, 235));
    Рамка2.setBackColor(QColor(255, 255, 235));
    Рамка1.setBackColor(QColor(245, 255, 255));
    Рамка3.setBackColor(QColor(245, 255, 245));
    Рамка4.setBackColor(QColor(245, 255, 245));
    Метка0.setCaption({});
    // Three decimals and degrees are the starting format. Should these picks already raise a
    // click, итог returns at once as long as no solid is chosen.
    Комбо2.setListIndex(3);
    Комбо3.setListIndex(0);
    Комбо5.setText(QStringLiteral("Сталь конструкционная"));
    // The constructor gave each box its own name as text, which would otherwise be read as a given
    // value.
    for (int i = 0; i <= 5; ++i) Текст1(i).setText({});
    результаты.clear();
}

void SolidsWindow::choose(int n, const QString& title)
{
    // The lists Dano fills pick their first items, which computes: the
    // values typed for the solid before are not judged for this one.
    const kit::Switching переключение(*this);
    // The number has to be stored first: Spisok, Dano and the list handlers they set off all take
    // it from here.
    НомерТела = n;
    Метка0.setCaption(title);
    Spisok();
    Dano();
}

void SolidsWindow::Spisok()
{
    Список1.Clear();
    for (std::string_view v : solids::variantsOf(НомерТела.value_or(0))) Список1.AddItem(qs(v));
    Список1.setListIndex(0);
}

// Captions depend on both the variant and the pick in Комбо1. An empty caption from the solid
// leaves the label as it was, and the index limits match the six input and fourteen result rows
// that exist.
void SolidsWindow::Список1_Click()
{
    if (const auto* s = solids::solidProcedures(НомерТела.value_or(0))) {
        const solids::Captions c = s->captions(Список1.ListIndex(), Комбо1.ListIndex());
        for (int i = 0; i < int(c.inputs.size()) && i <= 5; ++i)
            if (!c.inputs[size_t(i)].empty()) Метка1(i).setCaption(qs(c.inputs[size_t(i)]));
        for (int i = 0; i < int(c.results.size()) && i <= 13; ++i)
            if (!c.results[size_t(i)].empty()) Метка2(i).setCaption(qs(c.results[size_t(i)]));
    }
    // Another variant gives the input boxes another meaning, so the old results go; nothing is
    // calculated until the user asks or picks an option.
    результаты.clear();
}

// The argument is the index of the last row and not a count: 5 shows six rows, and -1 hides them
// all.
void SolidsWindow::showResultRows(int last)
{
    for (int i = 0; i <= 13; ++i) {
        Метка2(i).setVisible(i <= last);
        Текст2(i).setVisible(i <= last);
    }
}

void SolidsWindow::Dano()
{
    const int n = НомерТела.value_or(0);
    Метка21.setVisible(false);
    МеткаКомбо1.setVisible(false);
    Рисунок1.setPicture(kit::picture(geometry::solidsPictureId(n)));
    Комбо4.setVisible(false);
    // Solid 3 moves its input rows down, so their usual places are restored before any other solid
    // is laid out.
    for (int i = 0; i <= 3; ++i) {
        Текст1(i).setTop(360 * i + 240);
        Метка1(i).setTop(360 * i + 240);
    }
    for (int i = 0; i <= 5; ++i) {
        Текст1(i).setVisible(false);
        Метка1(i).setVisible(false);
    }
    // All rows are hidden first, so that none stays visible from a solid that had more of them.
    showResultRows(-1);
    const solids::RowsShown rows = solids::rowsOf(n);
    ПоследняяСтрокаИтога = rows.lastResult;
    for (int i = 0; i <= rows.lastInput; ++i) {
        Текст1(i).setVisible(true);
        Метка1(i).setVisible(true);
    }
    // These are the rows by default. It must come before the pick in Комбо1 below, because
    // Комбо1_Click sets its own number of rows for solids 18, 36, 40 and 41.
    showResultRows(rows.lastResult);

    const auto список = списокКомбо1(n);
    if (список) {
        Комбо1.Clear();
        Комбо1.AddItems(список->items);
        Комбо1.Move(список->left, список->top, список->width);
        Комбо1.setVisible(true);
        if (!список->label.isEmpty()) {
            МеткаКомбо1.setCaption(список->label);
            МеткаКомбо1.Move(список->labelLeft, список->labelTop);
            МеткаКомбо1.setVisible(true);
        }
        if (n == 3) {
            // The count stands above the inputs, which move down below it.
            for (int i = 0; i <= rows.lastInput; ++i) {
                // This relies on the Move above: with the list at 240, row 0 goes to 600 and row 1
                // to 960.
                Текст1(i).setTop(360 * i + 360 + Комбо1.Top());
                Метка1(i).setTop(360 * i + 360 + Комбо1.Top());
            }
        }
        // The first item is picked only after the list is filled and placed, since its click
        // handler reads the index and text.
        Комбо1.setListIndex(0);
        if (n == 23 || n == 28) {
            Комбо4.setVisible(true);
            Комбо4.Clear();
            // The choices run from 2 to N - 2, so the smallest count offered, 5, gives 2 and 3.
            const int N = Комбо1.Text().toInt();
            for (int i = 2; i <= N - 2; ++i) Комбо4.AddItem(QString::number(i));
            Комбо4.setListIndex(0);
            // Комбо4 stands at 1320, the height of input row 3 (240 + 360 * 3), so the label of
            // that row serves as its caption. It is set here, after the pick above, and replaces
            // whatever caption the label had.
            Метка1(3).setCaption(QStringLiteral("Кол-во боковых граней, соединяемых сечением AВСD"));
            Метка1(3).setVisible(true);
        }
    } else {
        // The hidden list keeps its items and index from an earlier solid, and итог still passes
        // that index on as the section; a solid without a list of its own must not depend on it.
        Комбо1.setTop(-120);
        Комбо1.setVisible(false);
    }
    const std::string_view описание = solids::descriptionOf(n);
    Метка3.setVisible(!описание.empty());
    if (!описание.empty()) Метка3.setCaption(qs(описание));
}

void SolidsWindow::Комбо1_Click()
{
    // The number is read once, so the tests below go by the solid as it was before this pick, even
    // though the pair branch changes НомерТела.
    const int n = НомерТела.value_or(0);
    const int i = Комбо1.ListIndex();
    // Repeats the caption step of Список1_Click without clearing the results, as each path below
    // ends in a new calculation.
    const auto captions = [this, n] {
        if (const auto* s = solids::solidProcedures(n)) {
            const solids::Captions c = s->captions(Список1.ListIndex(), Комбо1.ListIndex());
            for (int k = 0; k < int(c.inputs.size()) && k <= 5; ++k)
                if (!c.inputs[size_t(k)].empty()) Метка1(k).setCaption(qs(c.inputs[size_t(k)]));
            for (int k = 0; k < int(c.results.size()) && k <= 13; ++k)
                if (!c.results[size_t(k)].empty()) Метка2(k).setCaption(qs(c.results[size_t(k)]));
        }
    };
    if (n == 18) {
        captions();
        // The three items show 14, 6 and 10 rows in turn.
        showResultRows(i == 0 ? 13 : i == 1 ? 5 : 9);
    }
    if (n == 7 || n == 107 || n == 19 || n == 119) {
        // The remainder brings 107 back to 7 before 100 is added again, so repeated picks switch
        // between 7 and 107 and never climb to 207.
        const int pair = n % 100;
        НомерТела = i == 0 ? pair : pair + 100;
        Рисунок1.setPicture(kit::picture(geometry::solidsPictureId(*НомерТела)));
        ИТОГО();
        return;
    }
    if (n == 23 || n == 28) {
        // The upper limit follows the number of sides, so the list is rebuilt on each pick: 10
        // sides give 2 to 8. The former choice is dropped and the first item taken.
        Комбо4.Clear();
        const int N = Комбо1.Text().toInt();
        for (int k = 2; k <= N - 2; ++k) Комбо4.AddItem(QString::number(k));
        if (Комбо4.ListCount() > 0) Комбо4.setListIndex(0);
    }
    // For these two solids a pick changes the captions only; the number of rows stays as Dano set
    // it.
    if (n == 35 || n == 39) captions();
    if (n == 36) {
        captions();
        showResultRows(i == 0 ? 10 : 13);
    }
    if (n == 40) {
        captions();
        showResultRows(i == 0 ? 13 : 6);
    }
    if (n == 41) {
        captions();
        showResultRows(i == 0 ? 10 : 6);
    }
    ИТОГО();
}

// Results must not stand beside given values they were not calculated from, so the first edit
// empties them.
void SolidsWindow::Текст1_Change() { результаты.clear(); }

int SolidsWindow::decimals() const { return Комбо2.Text().toInt(); }

namespace {

// What the button says of a given value that does not read (none for one
// that reads).
std::optional<kit::Failed> нечитаемое(kit::TextBox& t)
{
    // A lone point or comma gets its own message before the general test. Empty text passes as
    // readable here, so callers that need a value must check for it themselves.
    const QString text = t.Text();
    if (text == QStringLiteral(".")) return kit::Failed{QStringLiteral("одной точки в исходных данных маловато"), &t};
    if (text == QStringLiteral(",")) return kit::Failed{QStringLiteral("одной запятой в исходных данных маловато"), &t};
    if (!text.isEmpty() && !kit::tryParseNumber(text, nullptr))
        return kit::Failed{QStringLiteral("ошибка в исходных данных. Уточните их.\nСкорее всего, вместо запятой "
                                          "стоит точка (или наоборот)"),
                           &t};
    return std::nullopt;
}

}  // namespace

void SolidsWindow::Комманда1_Click()
{
    // The button is the strict way in: each visible box must be filled and readable, and the first
    // that is not ends the run with its message.
    результаты.run([this] {
        for (int i = 0; i <= 5; ++i) {
            kit::TextBox& t = Текст1(i);
            // A hidden box belongs to no row of this solid and may still hold text from an earlier
            // one.
            if (!t.Visible()) continue;
            if (t.Text().isEmpty()) throw kit::Failed{QStringLiteral("не введены исходные данные"), &t};
            if (const auto нет = нечитаемое(t)) throw *нет;
            // The value is written back in the program's own number format before итог reads the
            // box again.
            t.setText(kit::formatNumber(kit::parseNumber(t.Text())));
        }
        // The body is called directly and not through ИТОГО, because this code already runs inside
        // результаты.run.
        итог();
    });
}

void SolidsWindow::ИТОГО()
{
    результаты.run([this] { итог(); });
}

void SolidsWindow::итог()
{
    if (!НомерТела) return;
    const QString first = Текст1(0).Text();
    // The box's own name counts as empty, as it is the text the constructor puts there before
    // Form_Load clears it.
    if (first.isEmpty() || first == QStringLiteral("Текст1(0)")) throw kit::Incomplete{};
    const int n = *НомерТела;
    if (!solids::solidProcedures(n)) return;

    solids::Inputs in;
    in.n = n;
    in.variant = Список1.ListIndex();
    in.section = Комбо1.ListIndex();
    // An unreadable box goes to the solid's own error handling, which may
    // tell of it.
    const auto read = [&in](const QString& text, double* value) {
        // The flag is never reset during a run, so one bad value marks the whole input, while the
        // remaining boxes are still read.
        if (!kit::tryParseNumber(text, value)) in.unreadable = true;
    };
    for (int i = 0; i <= solids::rowsOf(n).lastInput; ++i) {
        read(Текст1(i).Text(), &in.g[size_t(i)]);
        // Only the first unreadable box is remembered, for the message further down. A count that
        // does not read sets the flag without naming a box.
        if (in.unreadable && in.unreadableBox < 0) in.unreadableBox = i;
    }
    if (countInКомбо1(n)) read(Комбо1.Text(), &in.count);
    if (n == 23 || n == 28) read(Комбо4.Text(), &in.faces);
    const solids::Outcome out = solids::compute(in);
    // Rewritten inputs go in before the status is examined, so they show even for a refused solid,
    // and before the results are written, since Текст1_Change clears those.
    for (const auto& [box, value] : out.rewrites) Текст1(box).setText(kit::formatNumber(value));
    if (out.status == solids::Status::Refused) {
        QString text;
        // A message comes in pieces, so that its numbers appear in the same format as the boxes; a
        // negative focus means that no box is singled out.
        for (const auto& p : out.message) text += p.isNumber ? kit::formatNumber(p.number) : qs(p.text);
        throw kit::Failed{text, out.focus >= 0 ? &Текст1(out.focus) : nullptr};
    }
    // A given value that does not read and that the solid does not tell of
    // is told as the button tells it, whichever pick or option asked.
    if (out.status == solids::Status::Failed && in.unreadableBox >= 0 && in.unreadableBox <= 5)
        if (const auto нет = нечитаемое(Текст1(in.unreadableBox))) throw *нет;
    if (out.status != solids::Status::Done) throw kit::Incomplete{};

    // The rows show together or not at all: one that cannot be written ends
    // the run before any is.
    const int k = decimals();
    QStringList texts;
    // Angles go through Ugol, which gets the chosen unit and the decimals; other values are
    // rounded to the decimals and then formatted.
    for (const auto& row : out.rows)
        texts << (row.angle ? geometry::Ugol(row.value, Комбо3.ListIndex(), k)
                            : kit::formatNumber(ОкруглитьДоБуквально(row.value, k)));
    for (int i = 0; i < texts.size() && i <= 13; ++i) Текст2(i).setText(texts[i]);
    // The volume is kept unrounded in the member, so the mass does not depend on the decimals
    // chosen for display.
    ОбъемТела = out.volume;
    const std::optional<double> ρ = ПлотностьМатериала(Комбо5.Text());
    // A material that is no name and no number gives no mass; an emptied one
    // is being retyped and is not reported.
    if (!ρ && Комбо5.Text().isEmpty()) throw kit::Incomplete{};
    if (!ρ) throw kit::inputErrorIn(Комбо5);
    // The density is in kg/dm^3, and 1 dm^3 is 1e6 mm^3, so a volume in mm^3 gives kilograms: a
    // cube of side 100 with density 7.85 gives 1e6 * 7.85 / 1e6 = 7.85.
    Текст3.setText(kit::formatNumber(ОкруглитьДоБуквально(ОбъемТела * *ρ / 1e6, k)));
}

void SolidsWindow::Текст2_DblClick(int i)
{
    kit::TextBox& t = Текст2(i);
    double value = 0;
    // An angle shown in degrees, minutes and seconds does not read as a number, so it is not sent
    // on and the user is asked for another angle format. An empty box asks for a calculation
    // first.
    if (kit::tryParseNumber(t.Text(), &value)) {
        t.setText(kit::formatNumber(value));
        ВКалькулятор(t.Text());
        return;
    }
    kit::MsgBox(t.Text().isEmpty() ? QStringLiteral("выполните сначала расчет!")
                                   : QStringLiteral("измените формат угловых величин"),
                kit::vbInformation, заголовок);
}

void SolidsWindow::Текст3_DblClick()
{
    double value = 0;
    // The mass is never an angle, so there is no advice on formats here: text that is neither
    // empty nor a number is passed over in silence.
    if (kit::tryParseNumber(Текст3.Text(), &value)) {
        Текст3.setText(kit::formatNumber(value));
        ВКалькулятор(Текст3.Text());
        return;
    }
    if (Текст3.Text().isEmpty())
        kit::MsgBox(QStringLiteral("выполните сначала расчет!"), kit::vbInformation, заголовок);
}

KIT_FORM(SolidsWindow, "Tela")
