/*
 * Builds the main calculator window and runs its start, dragging, menus and links to other
 * windows. The constructor styles the controls and points their events at handler methods;
 * Form_Load then sets the load colours, the size and the focus. Register X lives in the text of
 * Поле1, and m_введено is set when a number arrives by paste or from another window. The width is
 * read from the data file at load and written back on unload and by the exit command. Two
 * file-level objects register the start-up form and the calculator link during static
 * initialisation.
 */
#include "shell/main_window/main_window.h"

#include "kit/datafile.h"
#include "kit/numtext.h"
#include "kit/clipboard.h"
#include "kit/copy_lock.h"
#include "kit/text_entry.h"
#include "shell/shared/background.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

KIT_FORM(MainWindow, "Форма1")

namespace {

// The constructor of this object does the work during static initialisation, so no other code has
// to call it. The name is the one KIT_FORM and the MainWindow constructor use.
const struct Запуск {
    Запуск() { kit::forms::setStartupForm(QStringLiteral("Форма1")); }
} запуск;

// Byte position of the window's width in the data file.
constexpr qint64 ПозицияШирины = 1001;
// Sizes are in the unit kit::tw gives for a number of pixels, not in pixels.
constexpr int ШиринаПоУмолчанию = 7000;
// norm_Click and minim_Click switch between these two heights and leave the width alone.
constexpr int ВысотаНормальная = 3650;
constexpr int ВысотаМалая = 1700;

// The width kept in the data file, when it is one the window can take.
int сохранённаяШирина()
{
    const double w = kit::datafile::readDouble(ПозицияШирины);
    // NaN needs its own test, as NaN <= 6400 is false and would pass. The limit itself is refused:
    // 6400 gives 7000, while 6401 goes on to the screen test.
    if (!std::isfinite(w) || w <= 6400) return ШиринаПоУмолчанию;
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        // A width kept from a wider screen gives way to the default instead of being cut to fit.
        // With no primary screen this test is skipped.
        if (w > kit::tw(s->geometry().width())) return ШиринаПоУмолчанию;
    }
    // Rounds to the nearest whole unit, so 7100.6 becomes 7101, where a plain cast would give
    // 7100.
    return int(std::lround(w));
}

void шрифт(QWidget& w, const char* семейство, double размер)
{
    w.setFont(kit::font(QString::fromLatin1(семейство), размер, true));
}

}  // namespace

MainWindow::MainWindow() : kit::Form(QStringLiteral("Форма1"))
{
    setCaption(QStringLiteral("Калькулятор Торвин"));
    setWindowIcon(QIcon(kit::picture(QStringLiteral("Форма1.значок")).pixmap()));
    setBorderStyle(Sizable);
    setMaxButton(false);
    setStartCentered(true);
    // Keyboard entry depends on this, because the register boxes drop typed characters in the
    // KeyPress filter set below.
    KeyPreview = true;
    // A design size only: Form_Load sets the width from the data file and the height to
    // ВысотаНормальная.
    setClientSize(7005, 2895);

    // ---- register area
    for (kit::Label* m : {&Метка1, &Метка2}) {
        m->setTransparent(true);
        шрифт(*m, "Arial", 12);
    }
    Метка1.setForeColor(kit::RGB(128, 0, 0));
    Метка2.setForeColor(kit::RGB(64, 64, 64));

    Поле2.setAlignment(kit::AlignRight);
    Поле2.setForeColor(kit::RGB(128, 64, 0));
    шрифт(Поле2, "MS Sans Serif", 9.75);
    Поле2.setToolTipText(QStringLiteral("Регистр Y"));
    Поле_знак.setAlignment(kit::AlignCenter);
    Поле_знак.setFontForText(kit::font(QStringLiteral("MS Sans Serif"), 12, true));
    Поле_знак.setToolTipText(QStringLiteral("Поле знака"));
    Поле1.setAlignment(kit::AlignRight);
    Поле1.setForeColor(kit::RGB(0, 0, 128));
    шрифт(Поле1, "MS Sans Serif", 9.75);
    Поле1.setToolTipText(QStringLiteral("Регистр X"));

    for (kit::TextBox* t : {&Степень, &Степень1}) {
        t->setAlignment(kit::AlignRight);
        шрифт(*t, "MS Sans Serif", 9.75);
        t->hide();
    }
    for (kit::TextBox* t : {&П_х, &П_х1}) {
        t->setAlignment(kit::AlignCenter);
        шрифт(*t, "MS Sans Serif", 9.75);
        t->setTabStop(false);
        t->hide();
    }
    for (kit::Label* l : {&ГМС, &ГМС1}) {
        шрифт(*l, "MS Sans Serif", 9.75);
        l->setTransparent(true);
        l->hide();
    }

    // Picture keys of the register rows and the keypad.
    const QColor серый = kit::RGB(224, 224, 224);
    auto картинка = [&](kit::CommandButton& b, const char* id, const QColor& лицо) {
        // The picture names hold Cyrillic letters, so they are decoded as UTF-8. The Latin-1
        // decoding in шрифт suits only its plain ASCII font names.
        b.setPicture(kit::picture(QString::fromUtf8(id)));
        b.setBackColor(лицо);
    };
    for (kit::CommandButton* b : {&KY, &KX, &Кнопка_степень, &Кнопка_степень1}) {
        картинка(*b, "Форма1.плюсминус", серый);
        b->setToolTipText(QStringLiteral("Изменить знак"));
    }
    Кнопка_степень.hide();
    Кнопка_степень1.hide();
    картинка(Строка, "Форма1.строка", серый);
    Строка.setToolTipText(QStringLiteral("Строчный калькулятор"));

    Комманда1.setBackColor(kit::RGB(255, 255, 255));
    шрифт(Комманда1, "Arial", 9.75);
    Комманда1.setToolTipText(QStringLiteral("Перевод угла из формата ГГ ММ СС в обычный "));

    // ---- switches, decimals, clearing, memories
    X_Y.setGraphical(true);
    X_Y.setBackColor(kit::RGB(192, 255, 192));
    шрифт(X_Y, "Arial", 9.75);
    X_Y.setToolTipText(QStringLiteral("Смена регистра"));
    // The value 1 of this switch means radians, as the calculator link at the end of the file
    // reads it.
    градусы.setGraphical(true);
    градусы.setBackColor(kit::RGB(255, 255, 192));
    шрифт(градусы, "Arial", 9.75);

    // One-digit entries carry a leading space, and the starting text below repeats it so that it
    // equals the last entry exactly.
    Знак.AddItems({QStringLiteral("-3"), QStringLiteral("-2"), QStringLiteral("-1"), QStringLiteral(" 0"),
                   QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 3"), QStringLiteral(" 4"),
                   QStringLiteral(" 5"), QStringLiteral(" 6"), QStringLiteral(" 7"), QStringLiteral(" 8"),
                   QStringLiteral(" 9"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
                   QStringLiteral(" П")});
    Знак.setText(QStringLiteral(" П"));
    Знак.setBackColor(kit::RGB(255, 255, 255));
    шрифт(Знак, "Arial", 9);
    Знак.setToolTipText(QStringLiteral("Максимальное количество знаков после запятой или П - плавающая запятая"));
    // The entries −3 to 12 and П make seventeen, so the list opens without scrolling.
    Знак.setMaxVisibleItems(17);

    const QColor розовый = kit::RGB(255, 192, 192);
    картинка(Возврат, "Форма1.возврат", розовый);
    Возврат.setToolTipText(QStringLiteral("Удалить последний знак"));
    for (kit::CommandButton* b : {&Кнопка_Cx, &Кнопка28, &КнопкаСП}) {
        b->setBackColor(розовый);
        шрифт(*b, "MS Sans Serif", 9.75);
    }
    Кнопка_Cx.setToolTipText(QStringLiteral("Очистить регистр \"Х\""));
    Кнопка28.setToolTipText(QStringLiteral("Очистить регистры \"Х\" и \"Y\""));
    КнопкаСП.setToolTipText(QStringLiteral("Очистить память"));

    П4.setAlignment(kit::AlignRight);
    П4.setBackColor(серый);
    шрифт(П4, "MS Sans Serif", 8.25);
    П4.setToolTipText(QStringLiteral("Память 1 (суммирует значения из регистра Y)"));
    Список1.setBackColor(kit::RGB(255, 255, 255));
    шрифт(Список1, "MS Sans Serif", 8.25);
    Список1.setToolTipText(QStringLiteral("Память 2 (заносит числа из обоих регистров)"));
    ХП4.setBackColor(kit::RGB(128, 255, 128));
    ХП4.setToolTipText(QStringLiteral("Добавить в Память 1"));
    ПХ4.setBackColor(kit::RGB(0, 255, 255));
    ПХ4.setToolTipText(QStringLiteral("Вывести из Памяти 1"));
    ХП2.setBackColor(kit::RGB(0, 255, 0));
    ХП2.setToolTipText(QStringLiteral("Занести в Память 2"));
    ПХ2.setBackColor(kit::RGB(0, 255, 255));
    ПХ2.setToolTipText(QStringLiteral("Вывести из Памяти 2"));
    for (kit::CommandButton* b : {&ХП4, &ПХ4, &ХП2, &ПХ2}) шрифт(*b, "Arial", 8.25);

    // ---- functions (their load colours replace these design ones)
    const QColor сирень = kit::RGB(255, 192, 255);
    for (kit::CommandButton* b : {&К_sin, &К_cos, &К_tg, &Кнопка22, &Кнопка23, &Кнопка24, &К_1_a, &K_ln, &K_log}) {
        шрифт(*b, "Arial", 9.75);
        b->setBackColor(сирень);
    }
    К_cos.setBackColor(kit::RGB(255, 192, 128));
    К_tg.setBackColor(kit::RGB(192, 255, 255));
    картинка(P_2x, "Форма1.X2", серый);
    картинка(P_2y, "Форма1.Y2", серый);
    картинка(Р_2_x, "Форма1.корень.X", серый);
    картинка(Р_2_y, "Форма1.корень.Y", серый);
    картинка(P_3x, "Форма1.X3", серый);
    картинка(P_3y, "Форма1.Y3", серый);
    картинка(P_3_x, "Форма1.кубкорень.X", серый);
    картинка(P_3_y, "Форма1.кубкорень.Y", серый);
    картинка(Р_х, "Форма1.Xa", серый);
    картинка(Р_y, "Форма1.Ya", серый);
    // The Y keys start hidden and their X twins visible. Each pair shares one handler, wired
    // below.
    for (kit::CommandButton* b : {&P_2y, &Р_2_y, &P_3y, &P_3_y, &Р_y}) b->hide();

    // ---- keypad
    kit::CommandButton* цифры[10] = {&К_0, &К_1, &К_2, &К_3, &К_4, &К_5, &К_6, &К_7, &К_8, &К_9};
    // The index in the array is the digit itself: it picks the picture here and is the value
    // К_Click receives below, so the order of the array matters.
    for (int d = 0; d < 10; ++d) {
        // The temporary byte array lives until the call returns, so the pointer into it stays
        // valid. For d = 7 the name is Форма1.цифра7.
        картинка(*цифры[d], (QStringLiteral("Форма1.цифра") + QString::number(d)).toUtf8().constData(), серый);
    }
    картинка(Кнопка25, "Форма1.плюс", серый);
    Кнопка25.setToolTipText(QStringLiteral("Сложение"));
    картинка(К_минус, "Форма1.минус", серый);
    К_минус.setToolTipText(QStringLiteral("Вычитание"));
    картинка(К_делить, "Форма1.делить", серый);
    К_делить.setToolTipText(QStringLiteral("Деление"));
    картинка(К_умножить, "Форма1.умножить", серый);
    К_умножить.setToolTipText(QStringLiteral("Умножение"));
    картинка(К_процент, "Форма1.процент", серый);
    К_процент.setToolTipText(QStringLiteral("Процент"));
    картинка(К_равно, "Форма1.равно", серый);
    К_равно.setToolTipText(QStringLiteral("Итог"));
    картинка(Комманда2, "Форма1.пи", серый);
    Комманда2.setToolTipText(QStringLiteral("Число Пи (3,14...)"));
    картинка(К_25, "Форма1.дюйм", серый);
    К_25.setToolTipText(QStringLiteral("Дюйм (25,4)"));
    картинка(Комманда8, "Форма1.запятая", серый);
    Комманда8.setToolTipText(QStringLiteral("Знак, отделяющий дробную часть числа"));

    // ---- hidden state
    for (QWidget* w :
         std::initializer_list<QWidget*>{&Проверка1, &Picture1, &picDocument, &Поле4, &Поле44, &ПолеА, &ПолеБ, &ПолеВ})
        w->hide();
    picDocument.setPicture(kit::picture(QStringLiteral("Форма1.документ")));

    // ---- handlers
    for (int d = 0; d < 10; ++d) цифры[d]->Click = [this, d] { К_Click(d); };
    Комманда8.Click = [this] { Комманда8_Click(); };
    KX.Click = [this] { KX_Click(); };
    KY.Click = [this] { KY_Click(); };
    Кнопка_степень.Click = [this] { Кнопка_степень_Click(); };
    Кнопка_степень1.Click = [this] { Кнопка_степень1_Click(); };
    Комманда2.Click = [this] { Комманда2_Click(); };
    К_25.Click = [this] { К_25_Click(); };
    Кнопка25.Click = [this] { Кнопка25_Click(); };
    К_минус.Click = [this] { К_минус_Click(); };
    К_делить.Click = [this] { К_делить_Click(); };
    К_умножить.Click = [this] { К_умножить_Click(); };
    К_равно.Click = [this] { К_равно_Click(); };
    К_процент.Click = [this] { К_процент_Click(); };
    Возврат.Click = [this] { Возврат_Click(); };
    Кнопка_Cx.Click = [this] { Кнопка_Cx_Click(); };
    Кнопка28.Click = [this] { Кнопка28_Click(); };
    Знак.Click = [this] { Знак_Click(); };
    Знак.Change = [this] { Знак_Change(); };

    K_ln.Click = [this] { K_ln_Click(); };
    K_log.Click = [this] { K_log_Click(); };
    К_1_a.Click = [this] { К_1_a_Click(); };
    // Both keys of a pair get the same function, and the handler is not told which one was
    // pressed. The four pairs below work alike.
    P_2x.Click = P_2y.Click = [this] { Квадрат_Click(); };
    P_3x.Click = P_3y.Click = [this] { Куб_Click(); };
    Р_2_x.Click = Р_2_y.Click = [this] { Корень_Click(); };
    P_3_x.Click = P_3_y.Click = [this] { КореньКуб_Click(); };
    Р_х.Click = Р_y.Click = [this] { СтепеньN_Click(); };
    К_sin.Click = [this] { К_sin_Click(); };
    К_cos.Click = [this] { К_cos_Click(); };
    К_tg.Click = [this] { К_tg_Click(); };
    Комманда1.Click = [this] { Комманда1_Click(); };
    градусы.Click = [this] { градусы_Click(); };
    Кнопка22.Click = [this] { Кнопка22_Click(); };
    Кнопка23.Click = [this] { Кнопка23_Click(); };
    Кнопка24.Click = [this] { Кнопка24_Click(); };

    X_Y.Click = [this] { X_Y_Click(); };
    ХП4.Click = [this] { ХП4_Click(); };
    ПХ4.Click = [this] { ПХ4_Click(); };
    ХП2.Click = [this] { ХП2_Click(); };
    ПХ2.Click = [this] { ПХ2_Click(); };
    КнопкаСП.Click = [this] { КнопкаСП_Click(); };
    Список1.DblClick = [this] { Список1_DblClick(); };
    Список1.MouseDown = [this](int b, int s, double x, double y) { Список1_MouseDown(b, s, x, y); };
    Список1.MouseUp = [this](int b, int s, double x, double y) { Список1_MouseUp(b, s, x, y); };
    Список1.MouseMove = [this](int b, int, double x, double y) {
        // While m_тянемСписок is set, pointer moves over the list must not drag the window, so
        // fMove is not called and its drag state stays as it was.
        if (!m_тянемСписок) fMove(b, x, y);
    };
    Строка.Click = [this] { Строка_Click(); };

    // The registers, memory 1, the sign box and the exponents take no typed
    // character: the window's key preview turns keys into calculator keys.
    // Backspace is dropped too, as the window's own Backspace has already
    // edited the entry.
    for (kit::TextBox* t : {&Поле1, &Поле2, &П4, &Поле_знак, &Степень, &Степень1}) {
        t->KeyPress = [](int& k) {
            k = Модуль1::ФильтрКлавиш(k, Модуль1::НаборПусто);
            if (k == 8) k = 0;
        };
    }

    // An angle label describes its register's number: whatever changes the
    // number (a key, a paste, a memory, a send) takes the label away, except
    // the inverse key that writes the angle and shows it.
    Поле1.Change = [this] {
        // m_пишемУгол holds the address of the label whose angle is being written. That label
        // survives the change, while a change in the other register still hides its own label.
        if (m_пишемУгол != &ГМС) ГМС.hide();
    };
    Поле2.Change = [this] {
        if (m_пишемУгол != &ГМС1) ГМС1.hide();
    };

    buildMenus();
}

// The keys' captions on their faces and the registers' letters on the
// window's tiles, drawn once and kept as the keys' symbols are: a start
// shows them without laying out or rasterising their letters. Kept on the
// faces' colours of the load.
void MainWindow::сохранитьНадписи()
{
    // The work takes two passes: надписи collects what is to be drawn, отдать the steps that give
    // each finished picture to its control.
    std::vector<kit::KeptPicture> надписи;
    std::vector<std::function<void()>> отдать;
    const auto надпись = [&](auto& c) {
        kit::KeptCaption k = c.captionToKeep();
        const QString id = QStringLiteral("Форма1.надпись.") + c.objectName();
        // The drawing function holds its own copy of k, so it can run after this lambda has
        // returned.
        надписи.push_back({id, k.room, [k] { return kit::drawnCaption(k); }});
        // The control is held by reference, which is sound because it is a member of the window.
        // The copy of k is changed when the step runs, hence mutable.
        отдать.push_back([&c, k, id]() mutable {
            k.picture = kit::picture(id);
            c.setKeptCaption(k);
        });
    };
    for (kit::CommandButton* b : {&Комманда1, &Кнопка_Cx, &Кнопка28, &КнопкаСП, &ХП4, &ПХ4, &ХП2, &ПХ2, &К_sin, &К_cos,
                                  &К_tg, &Кнопка22, &Кнопка23, &Кнопка24, &К_1_a, &K_ln, &K_log})
        надпись(*b);
    надпись(X_Y);
    надпись(градусы);
    // The registers' letters on the window's tiles: the Y is condensed to
    // fit, in a font of its own.
    for (kit::Label* l : {&Метка1, &Метка2}) {
        // These labels are transparent, so their letters are kept together with the window colour
        // and the tile behind them. Picture1 must have its picture by now.
        kit::KeptCaption k = l->captionToKeep(BackColor(), Picture1.picture());
        const QString id = QStringLiteral("Форма1.надпись.") + l->objectName();
        надписи.push_back({id, k.room, [k] { return kit::drawnCaption(k); }});
        // The pointer l is captured by value, since the loop variable is gone when the step runs.
        отдать.push_back([l, k, id]() mutable {
            k.picture = kit::picture(id);
            l->setKeptCaption(k);
        });
    }
    // The list is moved away here and must not be used afterwards. This call has to come before
    // the steps below, as each of them looks up by name a picture from that list.
    сохранитьНадписиФормы1(std::move(надписи));
    for (const auto& f : отдать) f();
}

// ---------------------------------------------------------------- start-up

void MainWindow::Form_Load()
{
    // Not on top, whatever the last run left.
    пин.начать(false);

    // Function key colours.
    К_sin.setBackColor(kit::RGB(245, 245, 235));
    // The colours are copied from key to key, so the order counts: К_sin passes its colour to
    // К_cos, К_tg and Кнопка22, and Кнопка22 to Кнопка23 and Кнопка24. A new colour for К_sin
    // reaches all five.
    К_cos.setBackColor(К_sin.BackColor());
    К_tg.setBackColor(К_sin.BackColor());
    Кнопка22.setBackColor(К_sin.BackColor());
    Кнопка23.setBackColor(Кнопка22.BackColor());
    Кнопка24.setBackColor(Кнопка22.BackColor());
    К_1_a.setBackColor(kit::RGB(240, 240, 200));
    K_ln.setBackColor(kit::RGB(245, 235, 250));
    K_log.setBackColor(K_ln.BackColor());

    Picture1.setPicture(kit::picture(QStringLiteral("bitmap101")));
    Picture1.setAutoSize(true);

    // The value reads the other way round: 1 means the window is not on top, so the first menu
    // click puts it there.
    Проверка1.setValue(1);
    // The window opens at its normal height, so the command for that height has nothing to do yet.
    if (kit::Menu* m = findMenu(QStringLiteral("norm"))) m->setEnabled(false);

    // Only the width is remembered between runs; a window closed at the small height opens at the
    // normal one.
    setWidth(сохранённаяШирина());
    setHeight(ВысотаНормальная);
    // The window opens with the focus where every key leaves it: Space
    // switches the register from the start.
    X_Y.setFocus();
    // Comes after the colours and the tile above, because the captions are kept as drawn on them.
    сохранитьНадписи();

    // A second copy gives its message first and ends afterwards, as End closes the program.
    if (kit::anotherCopyRunning()) {
        ошибка(QStringLiteral("калькулятор уже загружен!"));
        kit::forms::End();
    }
}

// The width passes through single precision before it is stored as a double. Whole numbers up to
// 16777216 survive that unchanged, so 7000 is read back as 7000. The cancel argument is left
// untouched, so closing is not refused here.
void MainWindow::Form_Unload(int&) { kit::datafile::writeDouble(ПозицияШирины, double(float(Width()))); }

// Picture1 is hidden and serves as the holder of the tile picture.
void MainWindow::Form_Paint(QPainter& p) { ФонПлиткой(p, *this, Picture1.picture()); }

void MainWindow::Form_MouseMove(int button, int, double x, double y) { fMove(button, x, y); }

// Drags the window by its surface. The first move with button 1 stores the grab point, and each
// move shifts the window by the pointer's distance from it: grabbed at x = 500 with the pointer
// now at 620, Left grows by 120.
void MainWindow::fMove(int button, double x, double y)
{
    // Any value but 1 ends the drag, so the next press takes a fresh grab point.
    if (button != 1) {
        m_тянем = false;
        return;
    }
    if (!m_тянем) {
        try {
            // If the second conversion fails, the first value is already stored, but m_тянем is
            // still false and the next move stores both again.
            m_захватX = kit::CInt(x);
            m_захватY = kit::CInt(y);
        } catch (const kit::RuntimeError&) {
            return;  // a point beyond the 16-bit range starts no drag
        }
        m_тянем = true;
    }
    setTop(int(Top() + y - m_захватY));
    setLeft(int(Left() + x - m_захватX));
}

// ---------------------------------------------------------------- menu "&Файл"

void MainWindow::Поверх_Click()
{
    // The lookup may give null; the window and Проверка1 still change state then, and only the
    // caption is left alone.
    kit::Menu* m = findMenu(QStringLiteral("Поверх"));
    if (Проверка1.Value() == 1) {
        Поверх::ПоверхОкон(*this, true);
        Проверка1.setValue(0);
        // The caption names what the next click will do, not the present state.
        if (m) m->setCaption(QStringLiteral("Поверх всех окон /отключить"));
    } else {
        Поверх::ПоверхОкон(*this, false);
        Проверка1.setValue(1);
        if (m) m->setCaption(QStringLiteral("Поверх всех окон /включить"));
    }
}

void MainWindow::Copy_Y_Click()
{
    kit::clearClipboard();
    // The text of the register is copied as it stands, with no parsing or formatting.
    kit::setClipboardText(Поле2.Text());
}

void MainWindow::Paste_X_Click()
{
    // The text goes into the register before it is checked, so the former X is lost even when the
    // paste is refused. The tests below read it back from the box.
    Поле1.setText(kit::clipboardText());
    double x = 0;
    // A number grouped or signed as other programs write it reads as typed here.
    if (kit::tryParseNumber(Поле1.Text(), &x) || kit::tryParseNumber(kit::numberAsTyped(Поле1.Text()), &x)) {
        // Writes the parsed value back in the calculator's own format, so the register does not
        // keep the spelling of the other program.
        Поле1.setText(kit::formatNumber(x));
        m_введено = true;
    } else {
        ошибка(QStringLiteral("вставлять можно только числа!"));
        // A refused paste leaves 0 in the register, and m_введено keeps its earlier value.
        Поле1.setText(QStringLiteral("0"));
    }
}

void MainWindow::minim_Click()
{
    // Only the height changes. The two menu commands are switched together, so that just the one
    // leading to the other height can be chosen.
    setHeight(ВысотаМалая);
    if (kit::Menu* m = findMenu(QStringLiteral("minim"))) m->setEnabled(false);
    if (kit::Menu* m = findMenu(QStringLiteral("norm"))) m->setEnabled(true);
}

void MainWindow::norm_Click()
{
    setHeight(ВысотаНормальная);
    if (kit::Menu* m = findMenu(QStringLiteral("minim"))) m->setEnabled(true);
    if (kit::Menu* m = findMenu(QStringLiteral("norm"))) m->setEnabled(false);
}

void MainWindow::Выход_Click()
{
    // Written here as well as in Form_Unload, so that keeping the width does not depend on what
    // End does with open windows.
    kit::datafile::writeDouble(ПозицияШирины, double(float(Width())));
    kit::forms::End();
}

// ---------------------------------------------------------------- the line calculator

void MainWindow::Строка_Click()
{
    // Puts the focus back on the register switch, where it also stands after loading.
    X_Y.SetFocus();
    try {
        kit::Form* f = kit::forms::instance(QStringLiteral("Форма46"));
        // A missing form is turned into the same run-time error that a failing Show may raise, so
        // one handler reports both.
        if (!f) kit::raise(kit::ErrInvalidCall);
        f->Show();
        // Unloads only after the other window is shown: if that step raises an error, this line is
        // not reached and the calculator stays open.
        Unload();
    } catch (const kit::RuntimeError&) {
        ошибка(QStringLiteral("У Вас старая версия MicrosoftOffice!") + QChar(13)
               + QStringLiteral("или отсутствует Microsoft Access"));
    }
}

// ---------------------------------------------------------------- register X from outside

void MainWindow::принять(const QString& text)
{
    // The text is taken as given, without the number check a paste goes through, so the sender
    // must supply a number in the register's own format.
    Поле1.setText(text);
    m_введено = true;
}

namespace {

// The section windows reach register X and the angle unit through the
// shared link, loading the main window when it is closed.
const struct СвязьСКалькулятором {
    // The functions handed over touch the window only when they are called, so none is needed
    // while statics are being initialised.
    СвязьСКалькулятором()
    {
        linkCalculator({
            .send =
                [](const QString& text) {
                    MainWindow& f = kit::form<MainWindow>();
                    // The window is shown before the number is written, so a send to a closed or
                    // hidden calculator brings it into view.
                    f.Show();
                    f.принять(text);
                },
            .inRadians = [] { return kit::form<MainWindow>().градусы.Value() == 1; },
            .showDms =
                [](const QString& text) {
                    MainWindow& f = kit::form<MainWindow>();
                    // Must follow the send that wrote the number: a change of register X hides
                    // this label, so in the reverse order the angle would vanish at once.
                    f.ГМС.setCaption(text);
                    f.ГМС.show();
                },
        });
    }
} связь;

}  // namespace
